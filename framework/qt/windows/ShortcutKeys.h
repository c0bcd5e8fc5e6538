#pragma once
#include "framework/resources/AcceleratorResource.h"
#include <QKeySequence>

namespace framework {

// The key sequence of one shortcut: its key with exactly its modifiers.
QKeySequence KeySequenceOf(const ACCEL& accel);

} // namespace framework
