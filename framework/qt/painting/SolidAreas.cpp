#include "framework/qt/painting/SolidAreas.h"
#include <algorithm>

namespace framework {

void SolidAreas::Filled(const QRect& rect, QRgb rgb) {
    Touched(rect);
    if (!rect.isEmpty())
        m_solids.push_back({rect, rgb});
}

void SolidAreas::Touched(std::span<const QRect> touched) {
    bool bAnyGone = false;
    for (Solid& solid : m_solids) {
        for (const QRect& drawn : touched)
            if (solid.rect.intersects(drawn)) // false once nothing of it is left
                solid.rect = LargestUntouched(solid.rect, drawn);
        bAnyGone = bAnyGone || solid.rect.isEmpty();
    }
    if (bAnyGone)
        std::erase_if(m_solids, [](const Solid& solid) { return solid.rect.isEmpty(); });
}

// The one asked about is mostly the last filled: the search goes from the end.
std::optional<SolidAreas::Solid> SolidAreas::Holding(const QRect& rect) const {
    const auto it = std::find_if(m_solids.rbegin(), m_solids.rend(),
                                 [&](const Solid& solid) { return solid.rect.contains(rect); });
    return it != m_solids.rend() ? std::optional(*it) : std::nullopt;
}

// What is left of a solid rectangle that a drawing touched: the largest of the parts above,
// below, to the left and to the right of it.
QRect SolidAreas::LargestUntouched(const QRect& solid, const QRect& touched) {
    const QRect parts[] = {
        QRect(QPoint(solid.left(), solid.top()), QPoint(solid.right(), touched.top() - 1)),
        QRect(QPoint(solid.left(), touched.bottom() + 1), solid.bottomRight()),
        QRect(QPoint(solid.left(), solid.top()), QPoint(touched.left() - 1, solid.bottom())),
        QRect(QPoint(touched.right() + 1, solid.top()), solid.bottomRight()),
    };
    QRect largest;
    for (const QRect& part : parts)
        if (part.isValid() && part.width() * part.height() > largest.width() * largest.height())
            largest = part;
    return largest;
}

} // namespace framework
