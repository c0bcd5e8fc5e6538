#pragma once
#include "framework/AfxTypes.h"
#include <string>

// Looks a string up in the program's table, then in the framework's own; FALSE if neither has it.
BOOL AfxLoadString(UINT nID, std::string& rString);
