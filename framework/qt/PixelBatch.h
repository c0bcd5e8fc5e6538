#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace framework {

// Plain writes of 32-bit pixels, held back and then made together: every pixel once, row by
// row down the image, the order its memory is laid out in. A board's squares written one
// after another go down the picture sixteen times in short pieces of rows, and their edges
// and labels write again over what the fills wrote.
class PixelBatch {
public:
    // A write held, until the writes are made or cleared.
    struct Held {
        std::uint64_t nBatch;
        std::size_t nWrite;
    };

    // The rectangles are in the image's pixels and inside it. Later writes cover earlier
    // ones where they overlap.
    std::optional<Held> Fill(const QRect& area, QRgb rgb);
    // Copies the source's pixels from the given point onto the area; the source must be in
    // the image's format and stay unchanged until the writes are made.
    void Copy(const QRect& area, const QImage& source, QPoint from);

    // A picture of ink on one colour, as a label's picture is, kept as each row's runs of one
    // colour: written from those, the picture is not read at all. Each row keeps where its ink
    // starts and ends (nLeft == nRight where it has none) and its runs between, none wider than
    // INK_RUN.
    static constexpr int INK_RUN = 16;
    struct InkRun {
        QRgb rgb;
        int nWidth;
    };
    struct InkRow {
        int nLeft;
        int nRight; // one past the last
        std::uint32_t nFirst;
        std::uint32_t nEnd; // the row's runs in Ink::runs
    };
    struct Ink {
        std::vector<InkRow> rows;
        std::vector<InkRun> runs;
    };
    static Ink InkOf(const QImage& picture, QRgb blank);
    // Writes the colour over the area, and the ink where it lies inside the area, its top left
    // at the given point. A label written with the face it stands on costs the face's fill and
    // its ink, and the rows of the face above and below the label are one band with it.
    void DrawInk(const QRect& area, QRgb rgb, QPoint at, std::shared_ptr<const Ink> ink);
    // Puts the ink over a fill still held in that colour, in the fill's place among the writes,
    // and tells whether it could: a label on its face adds no write, and a board repainted then
    // makes the same rectangles whichever squares bear labels. Whatever was written after the
    // fill must leave the ink's pixels untouched.
    bool InkFill(const Held& fill, QRgb rgb, QPoint at, std::shared_ptr<const Ink> ink);

    bool IsEmpty() const { return m_writes.empty(); }
    // Makes every write held, as if one after another in the order given, and forgets them.
    void WriteTo(QImage& image);
    void Clear();

private:
    struct Write {
        QRect area;
        QRgb rgb;
        const uchar* pSource; // the source's pixel for the area's top left; null for a fill
        qsizetype nSourceStep;
        const Ink* pInk; // for ink, with its top left here
        QPoint at;
    };
    using WriteIndex = std::uint32_t;
    // A piece of a band's rows where one write shows, the last given over it.
    struct Piece {
        int nLeft;
        int nRight; // one past the last
        WriteIndex nWrite;
    };
    // One piece of every row of a band, as plain pixels.
    struct Run {
        enum Kind : std::uint8_t {
            COLOUR, // one colour
            FEW,    // a few pixels, the same in every row
            COPY,   // pixels copied from a source that moves down a row with every row
            INKED,  // one colour, and in some rows ink over it
        };
        Kind kind;
        int nLeft;
        int nWidth;
        QRgb rgb = 0;
        const uchar* pSource = nullptr; // for the band's first row
        qsizetype nSourceStep = 0;
        // For INKED: the ink's rows and runs, and its top left in the image.
        const InkRow* pInkRows = nullptr;
        int nInkRows = 0;
        const InkRun* pInkRuns = nullptr;
        QPoint at = {};
        // A few pixels right after the run, the same in every row, written with it: the
        // edges' lines and the gaps that follow each square's face.
        const uchar* pTail = nullptr;
        int nTail = 0;
    };

    bool LaidOutAlready() const;
    void KeepLayout(std::span<const Piece> pieces);
    void MakeBands(int nHeight);
    void UpdateCrossing(std::size_t nBand);
    void LayPieces();
    void Lay(int nLeft, int nRight, WriteIndex nWrite);
    void MakeRuns(int nTop, std::span<const Piece> pieces);
    void AttachTails();
    void WriteRows(uchar* bits, qsizetype nStep, int nTop, int nEnd);
    static void WriteInked(uchar* row, const Run& run, int y);

    std::vector<Write> m_writes;
    std::uint64_t m_nBatch = 0;    // how many times the writes held were made or cleared
    std::vector<QImage> m_sources; // held until written, so that their pixels stay
    std::vector<std::shared_ptr<const Ink>> m_inks; // held until written
    // Kept from paint to paint and band to band, so that a band costs no allocation.
    std::vector<int> m_edges; // the rows where bands start, and where the last ends
    // Zero between writes; while they are laid out, which band starts at each row where one does.
    std::vector<WriteIndex> m_bandOfRow;
    std::vector<WriteIndex> m_byTop;    // the writes grouped by the band their first row starts
    std::vector<WriteIndex> m_bandEnds; // where each band's group ends in m_byTop
    std::vector<WriteIndex> m_crossing; // the writes crossing the band, in the order given
    std::vector<WriteIndex> m_merged;
    // As many as a band can need; the first m_nPieces and m_nRuns are the band's.
    std::vector<Piece> m_pieces;
    std::size_t m_nPieces = 0;
    std::vector<Run> m_runs;
    std::size_t m_nRuns = 0;
    std::vector<QRgb> m_short; // the band's short pieces laid side by side, to copy at once
    // The pieces of every band as last laid out, and the rectangles they were laid out for, in
    // their order: a window repainted whole draws the same rectangles every time, and only
    // their colours, pictures and ink change. Empty when the last layout was too large to keep.
    std::vector<QRect> m_laidAreas;
    std::vector<Piece> m_laidPieces;
    std::vector<std::size_t> m_laidBandEnds; // where each band's pieces end in m_laidPieces
    bool m_bKeepingLayout = false;
};

} // namespace framework
