/*
 * Measures how far two pictures lie apart, judging each pixel by its most deviant colour channel.
 */
#include "tests/view/PixelDifference.h"
#include <algorithm>
#include <cstdlib>

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The loops run over the bounds of a, so b must be at least as large.
PixelDifference DifferenceOf(const QImage& a, const QImage& b) {
    PixelDifference difference;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int nDistance = ChannelDistance(a.pixel(x, y), b.pixel(x, y));
            if (nDistance == 0)
                continue;
            ++difference.nPixels;
            // A tie does not replace the earlier pixel.
            if (nDistance > difference.nWorst) {
                difference.nWorst = nDistance;
                difference.worstAt = QPoint(x, y);
            }
        }
    return difference;
}
