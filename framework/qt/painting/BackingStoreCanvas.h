#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <span>
#include <tuple>

class QBackingStore;
class QWidget;

namespace framework {

// A widget's pixels in its top-level window's backing store, painted with QPainter in the
// widget's coordinates. In a paint event one painter serves every drawing, clipped to the paint's
// region. Outside one, each drawing opens the store for the rectangle it touches
// (beginPaint..endPaint) and draws there at once; what the drawings of one turn of the event
// loop touched is flushed to the screen together when that turn ends. Where the store clears
// what beginPaint is given (Qt's on Wayland), those pixels are put back before drawing.
class BackingStoreCanvas {
public:
    explicit BackingStoreCanvas(QWidget& widget);

    // Whether the window's pixels still hold what the last paint left: not when they were
    // made anew (a new size, pixel ratio or place in the window) or the store clears what
    // each paint repaints, as a store with an alpha channel does.
    bool HoldsLastPaint() const;
    void BeginPaint(const QRegion& region);
    void EndPaint();

    // Runs the drawing with a painter clipped to the rectangle; nothing where the window has
    // no pixels yet (before it is first shown: its first paint draws them all).
    template <typename Drawing> void Draw(const QRect& touched, const Drawing& drawing) {
        if (QPainter* painter = Open(touched, KEEP_STATE)) {
            drawing(*painter);
            Close(touched, KEEP_STATE);
        }
    }
    // Rectangles of one colour each, filled in turn, all inside the bounds.
    struct Patch {
        QRect rect;
        QColor colour;
    };
    void Fill(std::span<const Patch> patches, const QRect& bounds);
    // Copies the picture, which holds its own background, with its top left at the point.
    void Copy(const QImage& picture, QPointF at);
    // The part of the rectangle a drawing now reaches: in a paint event, what its region holds.
    QRegion Reached(const QRect& rect) const;
    // Inside a drawing: a copy of the pixels under the rectangle, at the screen's pixel ratio.
    QImage CopyOf(const QRect& rect) const;

private:
    // What identifies the window's pixels: when any of it changes, they were made anew.
    using PixelsKey = std::tuple<const uchar*, QSize, qreal, QPoint>;

    // In a paint event a drawing that sets the painter's state has it put back after it.
    enum StateKept : bool { STATE_AS_IS = false, KEEP_STATE = true };
    QPainter* Open(const QRect& touched, StateKept bKeep);
    void Close(const QRect& touched, StateKept bKeep);
    static bool HasPixels(QBackingStore* store);
    QImage* WindowPixels() const;
    QPoint Offset() const;
    PixelsKey KeyOf(const QImage& image) const;
    QImage PixelsClearedBy(const QRect& windowRect) const;
    void ScheduleFlush(const QRegion& windowRegion);
    void Flush();

    QWidget& m_widget;
    const bool m_bStoreClearsPainted; // Qt's Wayland store: see PixelsClearedBy
    QPainter m_painter;
    bool m_bInPaint = false;
    QRegion m_paintRegion;
    QImage* m_pPixels = nullptr; // the window's pixels while a drawing or paint has them open
    PixelsKey m_lastPaint;
    QRegion m_unflushed; // in the window's coordinates
};

} // namespace framework
