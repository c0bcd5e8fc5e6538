#include "framework/qt/PixelBatch.h"
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <numeric>
#include <span>

namespace framework {
namespace {

constexpr qsizetype PIXEL_BYTES = sizeof(QRgb);
// Colours at most this wide (an edge's lines, the gap between squares) are copied together
// with their neighbours: a call for each would cost more than its pixels.
constexpr int SHORT_RUN = 8;
// The most pixels that CopyFew copies.
constexpr int FEW_PIXELS = 16;

// Up to FEW_PIXELS pixels copied without a call: two overlapping moves of 32, 16, 8 or 4
// bytes, which the compiler makes plain loads and stores. The board's rows hold thousands of
// such runs, edge lines and the gaps between squares, and a call each costs more than they do.
inline void CopyFew(uchar* to, const uchar* from, int nPixels) {
    const std::size_t nBytes = std::size_t(nPixels) * PIXEL_BYTES;
    auto copyEnds = [&](auto width) {
        std::memcpy(to, from, width);
        std::memcpy(to + nBytes - width, from + nBytes - width, width);
    };
    if (nBytes >= 32)
        copyEnds(std::integral_constant<std::size_t, 32>());
    else if (nBytes >= 16)
        copyEnds(std::integral_constant<std::size_t, 16>());
    else if (nBytes >= 8)
        copyEnds(std::integral_constant<std::size_t, 8>());
    else
        std::memcpy(to, from, PIXEL_BYTES);
}

// A run of one colour, by the C library's fill of 32-bit units: its stores are as wide as
// the processor allows.
inline void FillColour(uchar* to, QRgb rgb, int nPixels) {
    static_assert(sizeof(wchar_t) == sizeof(QRgb), "wmemset fills 32-bit pixels");
    std::wmemset(reinterpret_cast<wchar_t*>(to), static_cast<wchar_t>(rgb), std::size_t(nPixels));
}

} // namespace

std::optional<PixelBatch::Held> PixelBatch::Fill(const QRect& area, QRgb rgb) {
    if (area.isEmpty())
        return std::nullopt;
    m_writes.push_back({area, rgb, nullptr, 0, nullptr, {}});
    return Held{m_nBatch, m_writes.size() - 1};
}

void PixelBatch::Copy(const QRect& area, const QImage& source, QPoint from) {
    if (area.isEmpty())
        return;
    const qsizetype nSourceStep = source.bytesPerLine();
    const uchar* pSource = source.constBits() + from.y() * nSourceStep + from.x() * PIXEL_BYTES;
    m_writes.push_back({area, 0, pSource, nSourceStep, nullptr, {}});
    if (m_sources.empty() || m_sources.back().constBits() != source.constBits())
        m_sources.push_back(source);
}

// Each row's ink, from its first pixel that is not the blank one to its last, cut into runs of
// one colour.
PixelBatch::Ink PixelBatch::InkOf(const QImage& picture, QRgb blank) {
    Ink ink;
    ink.rows.reserve(std::size_t(std::max(picture.height(), 0)));
    const int nWidth = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto isInk = [&](QRgb pixel) { return pixel != blank; };
        const auto nFirst = std::uint32_t(ink.runs.size());
        const QRgb* first = std::find_if(row, row + nWidth, isInk);
        if (first == row + nWidth) {
            ink.rows.push_back({0, 0, nFirst, nFirst});
            continue;
        }
        const QRgb* end = std::find_if(std::make_reverse_iterator(row + nWidth),
                                       std::make_reverse_iterator(first), isInk)
                              .base();
        for (const QRgb* pixel = first; pixel != end;) {
            const QRgb* next = std::find_if(pixel, std::min(pixel + INK_RUN, end),
                                            [&](QRgb other) { return other != *pixel; });
            ink.runs.push_back({*pixel, int(next - pixel)});
            pixel = next;
        }
        ink.rows.push_back(
            {int(first - row), int(end - row), nFirst, std::uint32_t(ink.runs.size())});
    }
    return ink;
}

void PixelBatch::DrawInk(const QRect& area, QRgb rgb, QPoint at, std::shared_ptr<const Ink> ink) {
    if (area.isEmpty())
        return;
    m_writes.push_back({area, rgb, nullptr, 0, ink.get(), at});
    m_inks.push_back(std::move(ink));
}

bool PixelBatch::InkFill(const Held& fill, QRgb rgb, QPoint at, std::shared_ptr<const Ink> ink) {
    if (fill.nBatch != m_nBatch || fill.nWrite >= m_writes.size())
        return false;
    Write& write = m_writes[fill.nWrite];
    if (write.pSource != nullptr || write.pInk != nullptr || write.rgb != rgb)
        return false;
    write.pInk = ink.get();
    write.at = at;
    m_inks.push_back(std::move(ink));
    return true;
}

void PixelBatch::Clear() {
    ++m_nBatch;
    m_writes.clear();
    m_sources.clear();
    m_inks.clear();
}

// The picture is cut into bands of rows that the same writes cross; every row of a band
// holds the same runs. Going down, a band takes the writes crossing the one above, less those
// that ended and with those that start. The bands' pieces depend on the writes' rectangles
// alone: when those are the last ones laid out, the pieces laid then serve again.
void PixelBatch::WriteTo(QImage& image) {
    if (m_writes.empty())
        return;
    uchar* bits = image.bits();
    const qsizetype nStep = image.bytesPerLine();
    const bool bLaidOut = LaidOutAlready();
    if (!bLaidOut) {
        MakeBands(image.height());
        m_crossing.clear();
        m_laidAreas.clear();
        m_laidPieces.clear();
        m_laidBandEnds.clear();
        m_bKeepingLayout = true;
    }
    // Each write laid adds at most two pieces, and a piece is at most one run.
    m_pieces.resize(2 * m_writes.size() + 1);
    m_runs.resize(m_pieces.size());
    m_short.resize(std::size_t(SHORT_RUN) * m_pieces.size());
    for (std::size_t nBand = 0; nBand + 1 < m_edges.size(); ++nBand) {
        std::span<const Piece> pieces;
        if (bLaidOut) {
            const std::size_t nFirst = nBand == 0 ? 0 : m_laidBandEnds[nBand - 1];
            pieces = std::span(m_laidPieces).subspan(nFirst, m_laidBandEnds[nBand] - nFirst);
        } else {
            UpdateCrossing(nBand);
            LayPieces();
            pieces = std::span(m_pieces.data(), m_nPieces);
            KeepLayout(pieces);
        }
        MakeRuns(m_edges[nBand], pieces);
        WriteRows(bits, nStep, m_edges[nBand], m_edges[nBand + 1]);
    }
    if (m_bKeepingLayout && !bLaidOut)
        for (const Write& write : m_writes)
            m_laidAreas.push_back(write.area);
    Clear();
}

bool PixelBatch::LaidOutAlready() const {
    return !m_laidAreas.empty() &&
           std::equal(m_writes.begin(), m_writes.end(), m_laidAreas.begin(), m_laidAreas.end(),
                      [](const Write& write, const QRect& area) { return write.area == area; });
}

// A band's pieces, kept for the next writes while all the bands' pieces stay few: writes at
// random would need as many for every band as there are writes.
void PixelBatch::KeepLayout(std::span<const Piece> pieces) {
    constexpr std::size_t MOST_PIECES_KEPT = 1 << 14;
    if (!m_bKeepingLayout)
        return;
    if (m_laidPieces.size() + pieces.size() > MOST_PIECES_KEPT) {
        m_bKeepingLayout = false;
        m_laidPieces.clear();
        m_laidBandEnds.clear();
        return;
    }
    m_laidPieces.insert(m_laidPieces.end(), pieces.begin(), pieces.end());
    m_laidBandEnds.push_back(m_laidPieces.size());
}

// Every row where a write starts or ends, marked in a table of the picture's rows and read
// back in order, which costs less than sorting them; and the writes grouped by the band their
// first row starts, each group in the order given.
void PixelBatch::MakeBands(int nHeight) {
    if (m_bandOfRow.size() < std::size_t(nHeight) + 1)
        m_bandOfRow.resize(std::size_t(nHeight) + 1);
    int nFirst = nHeight, nLast = 0;
    for (const Write& write : m_writes) {
        m_bandOfRow[write.area.top()] = 1;
        m_bandOfRow[write.area.bottom() + 1] = 1;
        nFirst = std::min(nFirst, write.area.top());
        nLast = std::max(nLast, write.area.bottom() + 1);
    }
    m_edges.clear();
    for (int y = nFirst; y <= nLast; ++y)
        if (m_bandOfRow[y] != 0) {
            m_bandOfRow[y] = WriteIndex(m_edges.size());
            m_edges.push_back(y);
        }
    // Counted, then placed: m_bandEnds[b] ends up where band b's writes end in m_byTop.
    m_bandEnds.assign(m_edges.size(), 0);
    for (const Write& write : m_writes)
        ++m_bandEnds[m_bandOfRow[write.area.top()] + 1];
    std::partial_sum(m_bandEnds.begin(), m_bandEnds.end(), m_bandEnds.begin());
    m_byTop.resize(m_writes.size());
    for (WriteIndex n = 0; n < m_writes.size(); ++n)
        m_byTop[m_bandEnds[m_bandOfRow[m_writes[n].area.top()]]++] = n;
    for (int y : m_edges)
        m_bandOfRow[std::size_t(y)] = 0;
}

// The writes crossing the given band, kept in the order given: those of the band above that
// go on, and those whose first row starts it.
void PixelBatch::UpdateCrossing(std::size_t nBand) {
    const int y = m_edges[nBand];
    std::erase_if(m_crossing, [&](WriteIndex n) { return m_writes[n].area.bottom() < y; });
    const auto first = m_byTop.begin() + (nBand == 0 ? 0 : std::ptrdiff_t(m_bandEnds[nBand - 1]));
    const auto last = m_byTop.begin() + std::ptrdiff_t(m_bandEnds[nBand]);
    if (first == last)
        return;
    m_merged.clear();
    std::merge(m_crossing.begin(), m_crossing.end(), first, last, std::back_inserter(m_merged));
    m_crossing.swap(m_merged);
}

// What the band's rows show, left to right: each write crossing them laid over those before.
void PixelBatch::LayPieces() {
    m_nPieces = 0;
    for (WriteIndex n : m_crossing) {
        const QRect& area = m_writes[n].area;
        Lay(area.left(), area.right() + 1, n);
    }
}

// Lays a piece over the pieces, keeping what still shows on either side of it. The board's
// writes land left to right, each over the last few pieces, so the search goes from the end.
void PixelBatch::Lay(int nLeft, int nRight, WriteIndex nWrite) {
    Piece* pieces = m_pieces.data();
    std::size_t nLast = m_nPieces;
    while (nLast > 0 && pieces[nLast - 1].nLeft >= nRight)
        --nLast;
    std::size_t nFirst = nLast;
    while (nFirst > 0 && pieces[nFirst - 1].nRight > nLeft)
        --nFirst;
    // [nFirst, nLast) is what the piece overlaps; what sticks out on either side stays. The
    // pieces are written in place: copied through a small array, they would be read back
    // before their stores had landed.
    const bool bLeftStays = nFirst != nLast && pieces[nFirst].nLeft < nLeft;
    const bool bRightStays = nFirst != nLast && pieces[nLast - 1].nRight > nRight;
    const Piece right =
        bRightStays ? Piece{nRight, pieces[nLast - 1].nRight, pieces[nLast - 1].nWrite} : Piece{};
    // What lies to the right moves up or down to make room: a few pieces, moved one by one
    // rather than by a call.
    const std::size_t nAfter = nFirst + 1 + std::size_t(bLeftStays) + std::size_t(bRightStays);
    if (nAfter > nLast)
        for (std::size_t i = m_nPieces; i-- > nLast;)
            pieces[i + (nAfter - nLast)] = pieces[i];
    else if (nAfter < nLast)
        for (std::size_t i = nLast; i < m_nPieces; ++i)
            pieces[i - (nLast - nAfter)] = pieces[i];
    m_nPieces = m_nPieces + nAfter - nLast;
    std::size_t nAt = nFirst;
    if (bLeftStays)
        pieces[nAt++].nRight = nLeft; // the part on the left keeps its place and its write
    pieces[nAt++] = {nLeft, nRight, nWrite};
    if (bRightStays)
        pieces[nAt] = right;
}

// Short colours side by side become one run copied from their pixels laid once.
void PixelBatch::MakeRuns(int nTop, std::span<const Piece> pieces) {
    m_nRuns = 0;
    QRgb* pShort = m_short.data();
    Run* previous = nullptr;
    for (const Piece& piece : pieces) {
        const Write& write = m_writes[piece.nWrite];
        const int nWidth = piece.nRight - piece.nLeft;
        Run& run = m_runs[m_nRuns];
        if (write.pInk != nullptr) {
            run = {.kind = Run::INKED,
                   .nLeft = piece.nLeft,
                   .nWidth = nWidth,
                   .rgb = write.rgb,
                   .pInkRows = write.pInk->rows.data(),
                   .nInkRows = int(write.pInk->rows.size()),
                   .pInkRuns = write.pInk->runs.data(),
                   .at = write.at};
        } else if (write.pSource != nullptr) {
            run = {.kind = Run::COPY,
                   .nLeft = piece.nLeft,
                   .nWidth = nWidth,
                   .pSource = write.pSource + (nTop - write.area.top()) * write.nSourceStep +
                              (piece.nLeft - write.area.left()) * PIXEL_BYTES,
                   .nSourceStep = write.nSourceStep};
        } else if (nWidth > SHORT_RUN) {
            run = {.kind = Run::COLOUR, .nLeft = piece.nLeft, .nWidth = nWidth, .rgb = write.rgb};
        } else {
            std::fill_n(pShort, nWidth, write.rgb);
            const bool bJoins = previous != nullptr && previous->kind == Run::FEW &&
                                previous->nLeft + previous->nWidth == piece.nLeft;
            if (bJoins) {
                previous->nWidth += nWidth;
                pShort += nWidth;
                continue;
            }
            run = {.kind = Run::FEW,
                   .nLeft = piece.nLeft,
                   .nWidth = nWidth,
                   .pSource = reinterpret_cast<const uchar*>(pShort)};
            pShort += nWidth;
        }
        previous = &run;
        ++m_nRuns;
    }
    AttachTails();
}

// A few pixels that follow a longer run are written as its tail: a run less to go through in
// every row.
void PixelBatch::AttachTails() {
    std::size_t nKept = 0;
    for (std::size_t i = 0; i < m_nRuns; ++i) {
        Run& run = m_runs[i];
        if (run.kind == Run::FEW && run.nWidth > FEW_PIXELS)
            run.kind = Run::COPY; // the same pixels in every row: a source that stays put
        Run* previous = nKept > 0 ? &m_runs[nKept - 1] : nullptr;
        // Runs of a few pixels side by side were joined, and what follows a tail starts after
        // it: a run that ends where this starts is a longer one, with no tail yet.
        const bool bTail = run.kind == Run::FEW && previous != nullptr &&
                           previous->nLeft + previous->nWidth == run.nLeft;
        if (bTail) {
            previous->pTail = run.pSource;
            previous->nTail = run.nWidth;
        } else {
            m_runs[nKept++] = run;
        }
    }
    m_nRuns = nKept;
}

namespace {

// The ink's runs, each written INK_RUN pixels at a time from where it starts: what goes past
// a run's end is written over by the next, and past the last by what follows in the row. Runs
// of sixteen pixels at most cost a few stores and no test of their widths.
inline void WriteInkRuns(uchar* to, const PixelBatch::InkRun* run, const PixelBatch::InkRun* end) {
    constexpr int QUAD = 4;
    static_assert(PixelBatch::INK_RUN % QUAD == 0);
    for (; run != end; ++run) {
        const QRgb quad[QUAD] = {run->rgb, run->rgb, run->rgb, run->rgb};
        for (int i = 0; i < PixelBatch::INK_RUN / QUAD; ++i)
            std::memcpy(to + i * sizeof(quad), quad, sizeof(quad));
        to += std::ptrdiff_t(run->nWidth) * PIXEL_BYTES;
    }
}

} // namespace

// The run's colour, and the ink's row over it.
inline void PixelBatch::WriteInked(uchar* row, const Run& run, int y) {
    const int nLeft = run.nLeft, nRight = run.nLeft + run.nWidth;
    auto fill = [&](int nFrom, int nTo) {
        FillColour(row + nFrom * PIXEL_BYTES, run.rgb, nTo - nFrom);
    };
    const int nRow = y - run.at.y();
    if (nRow < 0 || nRow >= run.nInkRows || run.pInkRows[nRow].nFirst == run.pInkRows[nRow].nEnd) {
        fill(nLeft, nRight);
        return;
    }
    const InkRow& ink = run.pInkRows[nRow];
    const InkRun* first = run.pInkRuns + ink.nFirst;
    const InkRun* end = run.pInkRuns + ink.nEnd;
    const int nInkLeft = run.at.x() + ink.nLeft, nInkRight = run.at.x() + ink.nRight;
    // The last run written whole must end inside the run, before its colour that follows.
    if (nInkLeft >= nLeft && nInkRight + INK_RUN - 1 <= nRight) {
        fill(nLeft, nInkLeft);
        WriteInkRuns(row + nInkLeft * PIXEL_BYTES, first, end);
        fill(nInkRight, nRight);
        return;
    }
    // Cut by the run's ends, or too near its right end: each part inside, exactly.
    fill(nLeft, nRight);
    for (int x = nInkLeft; first != end; x += first->nWidth, ++first) {
        const int nFrom = std::max(x, nLeft), nTo = std::min(x + first->nWidth, nRight);
        if (nFrom < nTo)
            FillColour(row + nFrom * PIXEL_BYTES, first->rgb, nTo - nFrom);
    }
}

// Each row is written left to right, in the order of its memory.
void PixelBatch::WriteRows(uchar* bits, qsizetype nStep, int nTop, int nEnd) {
    const std::span runs(m_runs.data(), m_nRuns);
    for (int y = nTop; y < nEnd; ++y) {
        uchar* row = bits + y * nStep;
        for (Run& run : runs) {
            uchar* pixel = row + run.nLeft * PIXEL_BYTES;
            switch (run.kind) {
            case Run::COLOUR:
                FillColour(pixel, run.rgb, run.nWidth);
                break;
            case Run::FEW:
                CopyFew(pixel, run.pSource, run.nWidth);
                break;
            case Run::COPY:
                std::memcpy(pixel, run.pSource, std::size_t(run.nWidth) * PIXEL_BYTES);
                run.pSource += run.nSourceStep;
                break;
            case Run::INKED:
                WriteInked(row, run, y);
                break;
            }
            if (run.nTail != 0)
                CopyFew(pixel + run.nWidth * PIXEL_BYTES, run.pTail, run.nTail);
        }
    }
}

} // namespace framework
