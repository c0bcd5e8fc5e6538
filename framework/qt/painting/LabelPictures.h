#pragma once
#include "framework/objects/AfxTypes.h"
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <map>
#include <string>
#include <tuple>

namespace framework {

// Pictures of labels as their text drew them, cut from the window's pixels: drawn again, a
// label is copied, as text of the board's size would be hinted and filled as outlines on every
// paint (Qt's glyph cache keeps no glyph that large). Kept per text, font, colours and
// rectangle size, each with the colour it stands on; all dropped when the client area's size
// or pixel ratio changes.
class LabelPictures {
public:
    // The text, the font's face, height, weight, italic, underline and strike-out, the
    // rectangle's width and height, the format, the text's colour and whether its background
    // is left as it is or else its colour.
    using Key = std::tuple<std::string, std::string, LONG, LONG, BYTE, BYTE, BYTE, int, int, UINT,
                           COLORREF, bool, COLORREF>;
    struct Picture {
        QRect rect; // what the text changed, from the rectangle's top left
        QRgb on;    // the one colour it changed there
        QImage ink; // what it left there, at the pixel ratio; null where it changed nothing
        QPoint at;  // the ink's top left in pixels, from the rectangle's top left
    };

    // Forgets every picture unless they were made for this size and pixel ratio.
    void KeepOnlyFor(QSize clientSize, qreal dpr);
    const Picture* Find(const Key& key) const;
    // Keeps what drawing the text changed in its area, from the area's pixels before and after,
    // where all it changed was of one colour before; and tells whether it did. Only 32-bit
    // pixels are compared.
    bool Keep(Key key, const QRect& area, const QImage& before, const QImage& after);

private:
    std::map<Key, Picture> m_pictures;
    QSize m_clientSize;
    qreal m_dpr = 0;
};

} // namespace framework
