#pragma once
#include <QMainWindow>

class CWnd;

namespace framework {

// The main window's widget: hands the close request to its CWnd, which decides.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(CWnd& owner);
    void Detach() { m_pOwner = nullptr; }
    CWnd* Owner() const { return m_pOwner; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CWnd* m_pOwner;
};

} // namespace framework
