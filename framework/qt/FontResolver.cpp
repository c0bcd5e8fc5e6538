#include "framework/qt/FontResolver.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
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

int CellHeight(QFont font, int nPixelSize) {
    font.setPixelSize(nPixelSize);
    QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// A face's ascent and descent per pixel of size, read once at a size large enough that their
// rounding does not matter.
struct FaceProportions {
    double dAscent = 0;
    double dDescent = 0;
};

FaceProportions ProportionsOf(QFont font) {
    constexpr int LARGE_SIZE = 4096;
    font.setPixelSize(LARGE_SIZE);
    const QFontMetricsF metrics(font);
    return {metrics.ascent() / LARGE_SIZE, metrics.descent() / LARGE_SIZE};
}

// The cell height Qt gives a size, as its rounding of the face's proportions gives it; Qt's
// own is never less, and at most one pixel more.
int ExpectedCellHeight(const FaceProportions& face, int nPixelSize) {
    return static_cast<int>(std::lround(face.dAscent * nPixelSize)) +
           static_cast<int>(std::lround(face.dDescent * nPixelSize));
}

// The largest pixel size whose cell still fits the asked height. The expected heights give
// the largest size that can fit; one measurement of it confirms it, and only a size that the
// rounding made a pixel too tall costs another.
int PixelSizeForCell(const QFont& font, const FaceProportions& face, int nCell) {
    const double dPerPixel = face.dAscent + face.dDescent;
    int nSize = dPerPixel > 0 ? std::max(1, static_cast<int>(nCell / dPerPixel)) : nCell;
    while (ExpectedCellHeight(face, nSize + 1) <= nCell)
        ++nSize;
    while (nSize > 1 && ExpectedCellHeight(face, nSize) > nCell)
        --nSize;
    while (nSize > 1 && CellHeight(font, nSize) > nCell)
        --nSize;
    return nSize;
}

} // namespace

QFont ResolveFont(const LOGFONT& lf) {
    // Kept by description without the height, as the same few faces come at every new size.
    using FaceKey = std::tuple<std::string, LONG, BYTE, BYTE, BYTE>;
    static std::map<FaceKey, FaceProportions> faces;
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
        auto known = faces.find(face);
        if (known == faces.end())
            known = faces.emplace(face, ProportionsOf(font)).first;
        font.setPixelSize(PixelSizeForCell(font, known->second, nCell));
    }
    if (recent.size() == RECENT_FONTS)
        recent.pop_back();
    recent.emplace_front(std::move(key), font);
    return font;
}

} // namespace framework
