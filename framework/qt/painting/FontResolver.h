#pragma once
#include "framework/drawing/LOGFONT.h"
#include <QFont>

namespace framework {

// Turns a font description into a Qt font whose ascent plus descent is the asked cell height.
// Only outline (TrueType-like) faces are used; an empty face name means the default sans face.
QFont ResolveFont(const LOGFONT& lf);

} // namespace framework
