// Reads a screenshot of the game window and prints facts the end-to-end script can compare
// with plain shell: where the board is, and per square whether it is blank or labelled.
// Loading a PNG with QImage needs no application object, so this stays a plain tool.
//
//   e2e_pixel_probe hash PNG    one line: md5 of the pixels (PNG files carry timestamps,
//                               so the files themselves cannot be compared)
//   e2e_pixel_probe board PNG   the board, or exit 1 with the reason:
//       size W H                the image's size
//       top T                   rows above the board (the frame's width if no menu bar)
//       border B                columns left/right of it and rows below it
//       frame sunken|raised|flat|none
//       gap R G B               colour of the lines between squares
//       square ROW COL CX CY blank|label|other DIGITS MD5
//                               rows and columns count from 1; CX CY is the square's
//                               centre in image coordinates; DIGITS the label's digit count
//   e2e_pixel_probe ink PNG X Y W H [EX EY EW EH]
//                               one line "WHITE DARK TOTAL MD5" about the pixels of the
//                               rectangle, less the optional second one (a window over
//                               it): how many are pure white, how many dark as text
//                               cores, how many there are, and the md5 of them
//   e2e_pixel_probe diff PNG OTHER
//                               one line "X Y W H COUNT": the smallest rectangle that
//                               holds every pixel in which the two images of one size
//                               differ, and how many those are; "0 0 0 0 0" for none

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr QRgb kTile = qRgb(235, 235, 235);
// Squares draw a 2-pixel 3-D edge; one more pixel keeps the interior test clear of it.
constexpr int kInteriorInset = 3;
// Antialiased label edges are grey; only the strokes' cores count as the label.
constexpr int kDarkMax = 64;
constexpr int kMinLabelPixels = 30;

QRgb at(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xff000000u;
}

QByteArray regionHash(const QImage& image, const QRect& r) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = r.top(); y <= r.bottom(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)) +
                                        4 * qsizetype{r.left()},
                                    4 * qsizetype{r.width()}));
    return hash.result().toHex();
}

struct Board {
    int top = 0;
    int border = 0;
    QRect rect; // image coordinates
    QRgb gap = 0;
};

// The square's own rectangle: one line of gap on each side inside its w x h cell.
QRect squareRect(const Board& b, int row, int col) {
    const int w = b.rect.width() / 4;
    const int h = b.rect.height() / 4;
    return QRect(b.rect.left() + (col - 1) * w + 1, b.rect.top() + (row - 1) * h + 1, w - 2, h - 2);
}

// A board at this place shows uniform gap lines of one colour, not the tile colour, on
// both sides of every cell boundary, and plain tile colour just inside each square's
// corners. Off by one pixel, the lines cut through the squares' edges instead.
std::optional<Board> boardAt(const QImage& image, int top, int border) {
    const int width = image.width() - 2 * border;
    const int height = image.height() - top - border;
    if (width < 40 || height < 40)
        return std::nullopt;
    const int w = width / 4;
    const int h = height / 4;
    Board b{top, border, QRect(border, top, 4 * w, 4 * h), at(image, border, top)};
    if (b.gap == kTile)
        return std::nullopt;
    for (int k = 0; k <= 4; ++k) {
        for (int offset : {-1, 0}) {
            const int x = k * w + offset;
            const int y = k * h + offset;
            if (x >= 0 && x < 4 * w)
                for (int yy = 0; yy < 4 * h; ++yy)
                    if (at(image, border + x, top + yy) != b.gap)
                        return std::nullopt;
            if (y >= 0 && y < 4 * h)
                for (int xx = 0; xx < 4 * w; ++xx)
                    if (at(image, border + xx, top + y) != b.gap)
                        return std::nullopt;
        }
    }
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) {
            const QRect inner =
                squareRect(b, row, col)
                    .adjusted(kInteriorInset, kInteriorInset, -kInteriorInset, -kInteriorInset);
            if (at(image, inner.left(), inner.top()) != kTile ||
                at(image, inner.right(), inner.bottom()) != kTile)
                return std::nullopt;
        }
    return b;
}

int luminanceSum(const QImage& image, const QRect& r) {
    int sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += qGray(at(image, x, y));
    return sum;
}

// A sunken frame is darker along the top and left than along the bottom and right.
const char* frameKind(const QImage& image, const Board& b) {
    if (b.border == 0 || b.top == 0)
        return "none";
    const int n = b.border;
    const QRect inside = b.rect;
    // Strips of equal size: the frame beside the board's left and right edges.
    const int left =
        luminanceSum(image, QRect(inside.left() - n, inside.top(), n, inside.height()));
    const int right =
        luminanceSum(image, QRect(inside.right() + 1, inside.top(), n, inside.height()));
    const int above =
        luminanceSum(image, QRect(inside.left(), inside.top() - n, inside.width(), n));
    const int below =
        luminanceSum(image, QRect(inside.left(), inside.bottom() + 1, inside.width(), n));
    if (left < right && above < below)
        return "sunken";
    if (left > right && above > below)
        return "raised";
    return "flat";
}

struct SquareFacts {
    const char* state = "other";
    int digits = 0;
};

// Every digit of a bold label is one connected stroke, so counting the dark blobs reads
// a label's digit count without knowing the font or its size.
SquareFacts squareFacts(const QImage& image, const QRect& square) {
    const QRect inner =
        square.adjusted(kInteriorInset, kInteriorInset, -kInteriorInset, -kInteriorInset);
    const int w = inner.width();
    const int h = inner.height();
    // Pixels by their place y * w + x in the square.
    std::vector<char> dark(static_cast<size_t>(w * h), 0);
    const auto cell = [&dark](int place) -> char& { return dark[static_cast<size_t>(place)]; };
    int darkCount = 0;
    bool uniform = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = at(image, inner.left() + x, inner.top() + y);
            uniform = uniform && p == kTile;
            if (qRed(p) <= kDarkMax && qGreen(p) <= kDarkMax && qBlue(p) <= kDarkMax) {
                cell(y * w + x) = 1;
                ++darkCount;
            }
        }
    SquareFacts facts;
    if (uniform) {
        facts.state = "blank";
        return facts;
    }
    if (darkCount < kMinLabelPixels)
        return facts;
    facts.state = "label";
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (cell(start) != 1)
            continue;
        int size = 0;
        stack.push_back(start);
        cell(start) = 2;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            const int x = i % w;
            const int y = i / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && nx < w && ny >= 0 && ny < h && cell(ny * w + nx) == 1) {
                        cell(ny * w + nx) = 2;
                        stack.push_back(ny * w + nx);
                    }
                }
        }
        // Specks of a few pixels are antialiasing, not strokes.
        if (size >= kMinLabelPixels)
            ++facts.digits;
    }
    return facts;
}

struct Ink {
    long white = 0;
    long dark = 0;
    long total = 0;
    QByteArray md5;
};

Ink inkIn(const QImage& image, const QRect& area, const QRect& excluded) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    Ink ink;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (excluded.contains(x, y))
                continue;
            const QRgb p = at(image, x, y);
            ++ink.total;
            if (p == qRgb(255, 255, 255))
                ++ink.white;
            else if (qRed(p) <= kDarkMax && qGreen(p) <= kDarkMax && qBlue(p) <= kDarkMax)
                ++ink.dark;
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&p), sizeof p));
        }
    ink.md5 = hash.result().toHex();
    return ink;
}

std::optional<QRect> rectArg(char** argv) {
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = QByteArray(argv[i]).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

std::optional<QImage> load(const char* path) {
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "e2e_pixel_probe: cannot read %s\n", path);
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Where two screenshots of one size differ.
void printDifference(const QImage& a, const QImage& b) {
    QRect box;
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (at(a, x, y) != at(b, x, y)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
    std::printf("%d %d %d %d %ld\n", box.x(), box.y(), box.width(), box.height(), count);
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray command(argc > 1 ? argv[1] : "");
    const bool inkArgs = command == "ink" && (argc == 7 || argc == 11);
    const bool diffArgs = command == "diff" && argc == 4;
    if (argc != 3 && !inkArgs && !diffArgs) {
        std::fprintf(stderr, "usage: e2e_pixel_probe hash|board PNG\n"
                             "       e2e_pixel_probe ink PNG X Y W H [EX EY EW EH]\n"
                             "       e2e_pixel_probe diff PNG OTHER\n");
        return 2;
    }
    const std::optional<QImage> image = load(argv[2]);
    if (!image)
        return 2;

    if (diffArgs) {
        const std::optional<QImage> other = load(argv[3]);
        if (!other)
            return 2;
        if (other->size() != image->size()) {
            std::fprintf(stderr, "e2e_pixel_probe: %s and %s differ in size\n", argv[2], argv[3]);
            return 2;
        }
        printDifference(*image, *other);
        return 0;
    }

    if (inkArgs) {
        const std::optional<QRect> area = rectArg(argv + 3);
        const std::optional<QRect> excluded = argc == 11 ? rectArg(argv + 7) : QRect();
        if (!area || !excluded) {
            std::fprintf(stderr, "e2e_pixel_probe: rectangles are four integers\n");
            return 2;
        }
        const Ink ink = inkIn(*image, *area, *excluded);
        std::printf("%ld %ld %ld %s\n", ink.white, ink.dark, ink.total, ink.md5.constData());
        return 0;
    }

    if (command == "hash") {
        std::printf("%s\n", regionHash(*image, image->rect()).constData());
        return 0;
    }
    if (command != "board") {
        std::fprintf(stderr, "e2e_pixel_probe: unknown command %s\n", argv[1]);
        return 2;
    }

    // Room for a menu bar above the board; the frame around it is a few pixels at most.
    std::optional<Board> board;
    for (int border = 0; border <= 16 && !board; ++border)
        for (int top = border; top <= border + 64 && !board; ++top)
            board = boardAt(*image, top, border);
    if (!board) {
        std::fprintf(stderr, "e2e_pixel_probe: no 4x4 board with gap lines found in %s (%dx%d)\n",
                     argv[2], image->width(), image->height());
        return 1;
    }

    std::printf("size %d %d\n", image->width(), image->height());
    std::printf("top %d\nborder %d\nframe %s\ngap %d %d %d\n", board->top, board->border,
                frameKind(*image, *board), qRed(board->gap), qGreen(board->gap), qBlue(board->gap));
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) {
            const QRect square = squareRect(*board, row, col);
            const QPoint centre = QRect(board->rect.left() + (col - 1) * board->rect.width() / 4,
                                        board->rect.top() + (row - 1) * board->rect.height() / 4,
                                        board->rect.width() / 4, board->rect.height() / 4)
                                      .center();
            const SquareFacts facts = squareFacts(*image, square);
            std::printf("square %d %d %d %d %s %d %s\n", row, col, centre.x(), centre.y(),
                        facts.state, facts.digits, regionHash(*image, square).constData());
        }
    return 0;
}
