#include "framework/qt/FontResolver.h"
#include <QFontMetrics>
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

// The largest pixel size whose cell still fits the asked height.
int PixelSizeForCell(const QFont& font, int nCell) {
    int nFirst = CellHeight(font, nCell);
    int nSize = nFirst > 0 ? std::max(1, nCell * nCell / nFirst) : nCell;
    while (nSize > 1 && CellHeight(font, nSize) > nCell)
        --nSize;
    while (CellHeight(font, nSize + 1) <= nCell)
        ++nSize;
    return nSize;
}

} // namespace

QFont ResolveFont(const LOGFONT& lf) {
    using Key = std::tuple<std::string, LONG, LONG, BYTE, BYTE, BYTE>;
    static std::map<Key, QFont> cache; // the same few descriptions come on every paint
    Key key{std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)),
            lf.lfHeight,
            lf.lfWeight,
            lf.lfItalic,
            lf.lfUnderline,
            lf.lfStrikeOut};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    QFont font = BaseFont(lf);
    if (lf.lfHeight > 0)
        font.setPixelSize(PixelSizeForCell(font, lf.lfHeight));
    else if (lf.lfHeight < 0)
        font.setPixelSize(-lf.lfHeight);
    else
        font.setPixelSize(PixelSizeForCell(font, 16));
    return cache.emplace(key, font).first->second;
}

} // namespace framework
