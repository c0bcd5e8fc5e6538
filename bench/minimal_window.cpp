// The start-up baseline: the least a Qt Widgets program does to put one painted window on
// screen. Like the game, it prints "first-frame" after its first paint when
// MORLISK_REPORT_FIRST_FRAME is set.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
        if (!m_bReported && qEnvironmentVariableIsSet("MORLISK_REPORT_FIRST_FRAME")) {
            m_bReported = true;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        }
    }

private:
    bool m_bReported = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.resize(404, 404); // the game's opening size, so both back as many pixels
    window.show();
    return QApplication::exec();
}
