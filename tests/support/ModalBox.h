#pragma once
#include <QMessageBox>
#include <functional>

// Waits, inside the modal loop of the next message box, until the box is on screen; runs
// `whileOpen` with it; then, unless whileOpen closed it, presses its OK button as a player would.
// Call before the code that opens the box.
void CloseNextMessageBox(std::function<void(QMessageBox&)> whileOpen = {});

// Waits, inside the modal loop of the next modal dialog of any kind, until it is on screen
// and has the keyboard, then runs `handle` with it, which closes it as a player would.
void HandleNextModal(std::function<void(QWidget&)> handle);
