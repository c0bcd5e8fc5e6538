#pragma once
#include "framework/objects/AfxTypes.h"
#include "framework/qt/accessibility/AccessibleChangeReporter.h"
#include "framework/qt/painting/BackingSurface.h"
#include <QBasicTimer>
#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <map>
#include <optional>

class CWnd;

namespace framework {

// A view's client area. Device contexts draw through its surface straight into the window's
// pixels; a paint event erases and redraws through the view's OnDraw only what was
// invalidated, and otherwise leaves the pixels as they are.
class ViewWidget : public QWidget {
public:
    ViewWidget(CWnd& owner, QWidget* parent);
    void Detach();
    // The view's window; null once it has let go of this widget.
    const CWnd* Owner() const { return m_pOwner; }

    BackingSurface& Surface() { return m_surface; }
    void Invalidate(bool bErase);
    void StartTimer(UINT_PTR nIDEvent, UINT nElapse);
    bool StopTimer(UINT_PTR nIDEvent);
    QSize sizeHint() const override { return {400, 400}; }

    void ReportAccessiblePartChanged(int nPart);
    void ReportAccessibleContentChanged();
    // A press of a part through the accessibility layer: delivered from the event loop, as
    // the windowing system delivers a click, and only if a click could reach the view then.
    void PostAccessiblePress(int nPart);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void LeftButtonPressed(const QMouseEvent& event);
    void DispatchLeftButton(UINT message, const QMouseEvent& event);
    bool IsBlockedByModalWindow() const;

    // The press on the board that a second one close to it would make a double-click.
    struct Press {
        quint64 nTimestamp; // the windowing system's, in milliseconds
        QPointF place;      // on the screen
    };
    std::optional<Press> m_firstPress;

    CWnd* m_pOwner;
    BackingSurface m_surface;
    QRegion m_invalid;
    bool m_bErase = true;
    std::map<UINT_PTR, QBasicTimer> m_timers;
    AccessibleChangeReporter m_accessibleChanges{*this};
};

} // namespace framework
