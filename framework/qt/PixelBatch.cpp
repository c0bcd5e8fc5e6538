#include "framework/qt/PixelBatch.h"
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>

namespace framework {
namespace {

constexpr qsizetype PIXEL_BYTES = sizeof(QRgb);
// Colours at most this wide (an edge's lines, the gap between squares) are copied together
// with their neighbours: a call for each would cost more than its pixels.
constexpr int SHORT_RUN = 8;

} // namespace

void PixelBatch::Fill(const QRect& area, QRgb rgb) {
    if (!area.isEmpty())
        m_writes.push_back({area, rgb, {}, {}});
}

void PixelBatch::Copy(const QRect& area, const QImage& source, QPoint from) {
    if (!area.isEmpty())
        m_writes.push_back({area, 0, source, from});
}

void PixelBatch::Clear() {
    m_writes.clear();
}

// The picture is cut into bands of rows that the same writes cross; every row of a band
// holds the same runs.
void PixelBatch::WriteTo(QImage& image) {
    if (m_writes.empty())
        return;
    uchar* bits = image.bits();
    const qsizetype nStep = image.bytesPerLine();
    const std::vector<int> edges = BandEdges();
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        LayPieces(edges[i]);
        MakeRuns(edges[i]);
        WriteRows(bits, nStep, edges[i], edges[i + 1]);
    }
    m_writes.clear();
}

// Every row where a write starts or ends.
std::vector<int> PixelBatch::BandEdges() const {
    std::vector<int> edges;
    edges.reserve(2 * m_writes.size());
    for (const Write& write : m_writes) {
        edges.push_back(write.area.top());
        edges.push_back(write.area.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// What the band's rows show, left to right: each write crossing them laid over those before.
void PixelBatch::LayPieces(int y) {
    m_pieces.clear();
    for (const Write& write : m_writes)
        if (write.area.top() <= y && y <= write.area.bottom())
            Lay({write.area.left(), write.area.right() + 1, &write});
}

// Lays a piece over the pieces, keeping what still shows on either side of it. Most pieces
// land to the right of all so far, or over a few at the end.
void PixelBatch::Lay(const Piece& piece) {
    auto first = std::upper_bound(m_pieces.begin(), m_pieces.end(), piece.nLeft,
                                  [](int nLeft, const Piece& laid) { return nLeft < laid.nRight; });
    auto last = first;
    while (last != m_pieces.end() && last->nLeft < piece.nRight)
        ++last;
    // [first, last) is what the piece overlaps; what sticks out on either side stays.
    std::optional<Piece> before, after;
    if (first != last && first->nLeft < piece.nLeft)
        before = Piece{first->nLeft, piece.nLeft, first->pWrite};
    if (first != last && std::prev(last)->nRight > piece.nRight)
        after = Piece{piece.nRight, std::prev(last)->nRight, std::prev(last)->pWrite};
    m_laid.clear();
    if (before)
        m_laid.push_back(*before);
    m_laid.push_back(piece);
    if (after)
        m_laid.push_back(*after);
    const auto nOverlapped = std::distance(first, last);
    const auto nLaid = static_cast<std::ptrdiff_t>(m_laid.size());
    if (nLaid > nOverlapped)
        first = m_pieces.insert(first, std::size_t(nLaid - nOverlapped), piece);
    else
        first = m_pieces.erase(first, first + (nOverlapped - nLaid));
    std::copy(m_laid.begin(), m_laid.end(), first);
}

// Short colours side by side become one run copied from their pixels laid once.
void PixelBatch::MakeRuns(int nTop) {
    m_runs.clear();
    m_short.clear();
    m_short.reserve(std::size_t(SHORT_RUN) * m_pieces.size()); // never moves while in use
    for (const Piece& piece : m_pieces) {
        const Write& write = *piece.pWrite;
        const int nWidth = piece.nRight - piece.nLeft;
        if (!write.source.isNull()) {
            const qsizetype nSourceStep = write.source.bytesPerLine();
            const uchar* pSource = write.source.constBits() +
                                   (write.from.y() + nTop - write.area.top()) * nSourceStep +
                                   (write.from.x() + piece.nLeft - write.area.left()) * PIXEL_BYTES;
            m_runs.push_back({piece.nLeft, nWidth, 0, pSource, nSourceStep});
            continue;
        }
        if (nWidth > SHORT_RUN) {
            m_runs.push_back({piece.nLeft, nWidth, write.rgb, nullptr, 0});
            continue;
        }
        Run* previous = m_runs.empty() ? nullptr : &m_runs.back();
        const bool bJoins = previous != nullptr && previous->nSourceStep == 0 &&
                            previous->pSource != nullptr &&
                            previous->nLeft + previous->nWidth == piece.nLeft;
        const uchar* pShort = reinterpret_cast<const uchar*>(m_short.data() + m_short.size());
        m_short.insert(m_short.end(), std::size_t(nWidth), write.rgb);
        if (bJoins)
            previous->nWidth += nWidth;
        else
            m_runs.push_back({piece.nLeft, nWidth, 0, pShort, 0});
    }
}

void PixelBatch::WriteRows(uchar* bits, qsizetype nStep, int nTop, int nEnd) {
    static_assert(sizeof(wchar_t) == sizeof(QRgb), "wmemset fills 32-bit pixels");
    for (int y = nTop; y < nEnd; ++y) {
        uchar* row = bits + y * nStep;
        for (Run& run : m_runs) {
            auto* pixel = reinterpret_cast<QRgb*>(row + run.nLeft * PIXEL_BYTES);
            if (run.pSource == nullptr) {
                std::wmemset(reinterpret_cast<wchar_t*>(pixel), static_cast<wchar_t>(run.rgb),
                             std::size_t(run.nWidth));
                continue;
            }
            std::memcpy(pixel, run.pSource, std::size_t(run.nWidth) * PIXEL_BYTES);
            run.pSource += run.nSourceStep;
        }
    }
}

} // namespace framework
