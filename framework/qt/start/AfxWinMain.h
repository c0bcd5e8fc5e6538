#pragma once

// The program's entry: runs the application object's InitInstance, message loop and
// ExitInstance on Qt, and returns the exit code.
int AfxWinMain(int argc, char** argv);
