/*
 * Compares a label's pixels before and after its text is drawn and stores the changed part, so
 * that the text can be put back by copying. KeepOnlyFor has to come before Find and Keep, as the
 * key holds neither the client size nor the pixel ratio. Keep measures in device pixels and
 * converts to logical units only for the picture's rect.
 */
#include "framework/qt/painting/LabelPictures.h"
#include <algorithm>
#include <utility>

namespace framework {
namespace {

const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// The smallest rectangle holding every pixel that differs between two 32-bit images of a size.
QRect ChangedBounds(const QImage& before, const QImage& after) {
    QRect bounds;
    for (int y = 0; y < before.height(); ++y) {
        const QRgb* was = Row(before, y);
        const QRgb* now = Row(after, y);
        const int nWidth = before.width();
        int nFirst = 0;
        while (nFirst < nWidth && was[nFirst] == now[nFirst])
            ++nFirst;
        if (nFirst == nWidth)
            continue;
        int nLast = nWidth - 1;
        // Needs no bound: the pixel at nFirst differs, so the scan stops there at the latest. With
        // differences at 3 and 6 the row gives 3 to 6, both included.
        while (was[nLast] == now[nLast])
            --nLast;
        bounds |= QRect(QPoint(nFirst, y), QPoint(nLast, y));
    }
    return bounds;
}

bool IsOneColour(const QImage& image, const QRect& rect, QRgb rgb) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb* row = Row(image, y);
        if (!std::all_of(row + rect.left(), row + rect.right() + 1,
                         [&](QRgb pixel) { return pixel == rgb; }))
            return false;
    }
    return true;
}

bool Is32Bit(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void LabelPictures::KeepOnlyFor(QSize clientSize, qreal dpr) {
    if (clientSize == m_clientSize && dpr == m_dpr)
        return;
    m_pictures.clear();
    m_clientSize = clientSize;
    m_dpr = dpr;
}

// The pointer holds until the map is cleared or Keep replaces that key's picture.
const LabelPictures::Picture* LabelPictures::Find(const Key& key) const {
    const auto it = m_pictures.find(key);
    return it != m_pictures.end() ? &it->second : nullptr;
}

bool LabelPictures::Keep(Key key, const QRect& area, const QImage& before, const QImage& after) {
    if (!Is32Bit(before) || after.format() != before.format() || after.size() != before.size())
        return false;
    if (m_pictures.size() >= 256)
        m_pictures.clear(); // a board needs a few dozen; more means the layout changed
    const QRect changed = ChangedBounds(before, after);
    const qreal dpr = after.devicePixelRatio();
    const QPoint areaAt = (QPointF(area.topLeft()) * dpr).toPoint();
    Picture picture{QRect(), 0, QImage(), areaAt};
    // A text that changed nothing is still kept, with null ink, so that Find tells it from one not
    // kept.
    if (!changed.isEmpty()) {
        picture.on = Row(before, changed.top())[changed.left()];
        if (!IsOneColour(before, changed, picture.on))
            return false;
        picture.ink = after.copy(changed);
        picture.ink.setDevicePixelRatio(dpr);
        picture.at = areaAt + changed.topLeft();
        // Rounded outwards to cover every ink pixel: at ratio 1.5, 4 pixels from 15 span 10 to
        // 12.67, which becomes 3 units from 10.
        picture.rect =
            QRectF(QPointF(picture.at) / dpr, picture.ink.deviceIndependentSize()).toAlignedRect();
    }
    m_pictures.insert_or_assign(std::move(key), std::move(picture));
    return true;
}

} // namespace framework
