// The start-up baseline: the least a Qt Widgets program does to put one painted window on
// screen. It is painted in the colour of the game's squares, which is what the start-up
// benchmark looks for on the screen in either program.
#include "board/CBloqArray.h"
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        constexpr COLORREF colour = CBloqArray::DEFAULT_COLOR;
        QPainter(this).fillRect(rect(),
                                QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    }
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
