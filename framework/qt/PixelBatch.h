#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <vector>

namespace framework {

// Plain writes of 32-bit pixels, held back and then made together: every pixel once, row by
// row down the image, the order its memory is laid out in. A board's squares written one
// after another go down the picture sixteen times in short pieces of rows, and their edges
// and labels write again over what the fills wrote.
class PixelBatch {
public:
    // The rectangles are in the image's pixels and inside it. Later writes cover earlier
    // ones where they overlap.
    void Fill(const QRect& area, QRgb rgb);
    // Copies the source's pixels from the given point onto the area; the source must be in
    // the image's format and stay unchanged until the writes are made.
    void Copy(const QRect& area, const QImage& source, QPoint from);

    bool IsEmpty() const { return m_writes.empty(); }
    // Makes every write held, as if one after another in the order given, and forgets them.
    void WriteTo(QImage& image);
    void Clear();

private:
    struct Write {
        QRect area;
        QRgb rgb = 0;
        QImage source; // null for a fill
        QPoint from;
    };
    // A piece of a band's rows where one write shows, the last given over it.
    struct Piece {
        int nLeft;
        int nRight; // one past the last
        const Write* pWrite;
    };
    // One piece of every row of a band, as plain pixels: a colour, or pixels copied from a
    // source that moves down a row with every row.
    struct Run {
        int nLeft;
        int nWidth;
        QRgb rgb;
        const uchar* pSource; // for the band's first row; null for a colour
        qsizetype nSourceStep;
    };

    std::vector<int> BandEdges() const;
    void LayPieces(int y);
    void Lay(const Piece& piece);
    void MakeRuns(int nTop);
    void WriteRows(uchar* bits, qsizetype nStep, int nTop, int nEnd);

    std::vector<Write> m_writes;
    // Kept from band to band, so that a band costs no allocation.
    std::vector<Piece> m_pieces, m_laid;
    std::vector<Run> m_runs;
    std::vector<QRgb> m_short; // the band's short pieces laid side by side, to copy at once
};

} // namespace framework
