#include "framework/qt/painting/FontResolver.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace framework {
namespace {

QFont BaseFont(const LOGFONT& lf) {
    QFont font;
    std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    if (face.empty()) {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif, QFont::ForceOutline);
    } else {
        font.setFamily(QString::fromStdString(face));
        font.setStyleHint(QFont::AnyStyle, QFont::ForceOutline);
    }
    font.setWeight(lf.lfWeight > 0 ? QFont::Weight(std::clamp<int>(lf.lfWeight, 1, 1000))
                                   : QFont::Normal);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setKerning(false);
    return font;
}

// A face's ascent and descent per pixel of size, as measured at one size: Qt gives them in
// 64ths of a pixel, so the larger that size, the closer they are.
struct FaceProportions {
    double dAscent = 0;
    double dDescent = 0;
    int nMeasuredAt = 0;
};

// The cell height of one size, and the proportions it shows: one font of that size, the one
// that is then drawn with when it fits.
struct Measured {
    int nCell;
    FaceProportions proportions;
};

Measured Measure(QFont font, int nPixelSize) {
    font.setPixelSize(nPixelSize);
    const QFontMetrics metrics(font);
    const QFontMetricsF precise(font);
    return {metrics.ascent() + metrics.descent(),
            {precise.ascent() / nPixelSize, precise.descent() / nPixelSize, nPixelSize}};
}

// The cell height Qt gives a size, as its rounding of the face's proportions gives it.
int ExpectedCellHeight(const FaceProportions& face, int nPixelSize) {
    return static_cast<int>(std::lround(face.dAscent * nPixelSize)) +
           static_cast<int>(std::lround(face.dDescent * nPixelSize));
}

// The largest size whose expected cell fits.
int ExpectedSize(const FaceProportions& face, int nCell) {
    const double dPerPixel = face.dAscent + face.dDescent;
    int nSize = dPerPixel > 0 ? std::max(1, static_cast<int>(nCell / dPerPixel)) : nCell;
    while (ExpectedCellHeight(face, nSize + 1) <= nCell)
        ++nSize;
    while (nSize > 1 && ExpectedCellHeight(face, nSize) > nCell)
        --nSize;
    return nSize;
}

// The largest pixel size whose cell still fits the asked height. A face seen for the first
// time is measured at the size a common sans face would need, usually the one it needs; after
// that, its proportions give the size, and one measurement of it confirms it. Another is
// needed only where rounding made it a pixel too tall, or where a much larger size than any
// measured before makes the proportions more precise.
int PixelSizeForCell(const QFont& font, std::optional<FaceProportions>& face, int nCell) {
    constexpr double COMMON_CELL_PER_PIXEL = 1.164; // DejaVu Sans, ascent and descent
    // A new face's first measurement, used again if it is of the size chosen.
    std::optional<Measured> first;
    if (!face) {
        first = Measure(font,
                        std::max(1, static_cast<int>(std::lround(nCell / COMMON_CELL_PER_PIXEL))));
        face = first->proportions;
    }
    int nSize = ExpectedSize(*face, nCell);
    for (;;) {
        const Measured measured =
            first && first->proportions.nMeasuredAt == nSize ? *first : Measure(font, nSize);
        const bool bCloser = nSize > face->nMeasuredAt;
        if (bCloser)
            face = measured.proportions;
        if (measured.nCell > nCell && nSize > 1) {
            --nSize;
            continue;
        }
        if (const int nLarger = ExpectedSize(*face, nCell); bCloser && nLarger > nSize) {
            nSize = nLarger;
            continue;
        }
        return nSize;
    }
}

} // namespace

QFont ResolveFont(const LOGFONT& lf) {
    // Kept by description without the height, as the same few faces come at every new size.
    using FaceKey = std::tuple<std::string, LONG, BYTE, BYTE, BYTE>;
    static std::map<FaceKey, std::optional<FaceProportions>> faces;
    // The fonts of the sizes in use: every paint asks for them again. A resize asks for new
    // ones, so only the few used last stay.
    using Key = std::tuple<FaceKey, LONG>;
    static std::deque<std::pair<Key, QFont>> recent;
    constexpr std::size_t RECENT_FONTS = 8;

    FaceKey face{std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)), lf.lfWeight,
                 lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut};
    Key key{face, lf.lfHeight};
    auto found = std::find_if(recent.begin(), recent.end(),
                              [&](const auto& entry) { return entry.first == key; });
    if (found != recent.end()) {
        std::rotate(recent.begin(), found, std::next(found)); // the most recent first
        return recent.front().second;
    }

    QFont font = BaseFont(lf);
    const int nCell = lf.lfHeight > 0 ? lf.lfHeight : 16;
    if (lf.lfHeight < 0) {
        font.setPixelSize(-lf.lfHeight);
    } else {
        font.setPixelSize(PixelSizeForCell(font, faces[face], nCell));
    }
    if (recent.size() == RECENT_FONTS)
        recent.pop_back();
    recent.emplace_front(std::move(key), font);
    return font;
}

} // namespace framework
