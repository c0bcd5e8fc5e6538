/*
 * Converts colours between COLORREF and QColor channel by channel; alpha is dropped one way and
 * opaque the other.
 */
#pragma once
#include "framework/objects/AfxTypes.h"
#include <QColor>

namespace framework {

inline QColor ToQColor(COLORREF cr) {
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

inline COLORREF ToColorRef(const QColor& color) {
    return RGB(static_cast<BYTE>(color.red()), static_cast<BYTE>(color.green()),
               static_cast<BYTE>(color.blue()));
}

} // namespace framework
