/*
 * Translates accelerator table entries into Qt key sequences, modifiers and key separately.
 */
#include "framework/qt/windows/ShortcutKeys.h"

namespace framework {
namespace {

Qt::Key KeyOf(UINT nVirtualKey) {
    // Only capitals count as letters: a small p has the code 0x70, which is VK_F1.
    if ((nVirtualKey >= 'A' && nVirtualKey <= 'Z') || (nVirtualKey >= '0' && nVirtualKey <= '9'))
        return static_cast<Qt::Key>(nVirtualKey); // Qt's letter and digit keys are their codes
    // Both ranges run without gaps, so VK_F1 + 4 gives Key_F5; the last one taken is F24.
    if (nVirtualKey >= VK_F1 && nVirtualKey < VK_F1 + 24)
        return static_cast<Qt::Key>(Qt::Key_F1 + (nVirtualKey - VK_F1));
    switch (nVirtualKey) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

QKeySequence KeySequenceOf(const ACCEL& accel) {
    Qt::KeyboardModifiers modifiers;
    if (accel.fVirt & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (accel.fVirt & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (accel.fVirt & FALT)
        modifiers |= Qt::AltModifier;
    // An entry with FCONTROL and key 'Z' becomes Ctrl+Z.
    return QKeySequence(QKeyCombination(modifiers, KeyOf(accel.key)));
}

} // namespace framework
