// The start-up baseline: the least a Qt Widgets program does to put the game's picture on
// the screen, a main window with the same menu bar over a grid of sixteen squares, fifteen of
// them with their numbers, in the colour of the game's squares, which is what the start-up
// benchmark looks for on the screen in either program.
#include "board/CBloqArray.h"
#include <QApplication>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class Grid : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        constexpr COLORREF colour = CBloqArray::DEFAULT_COLOR;
        const QColor square(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        QFont font;
        font.setBold(true);
        font.setPixelSize(std::max(1, height() / 4 * 2 / 3 * 6 / 7));
        painter.setFont(font);
        const int w = width() / 4, h = height() / 4;
        for (int i = 0; i < 16; ++i) {
            const QRect cell((i % 4) * w, (i / 4) * h, w, h);
            painter.fillRect(cell.adjusted(1, 1, -1, -1), square);
            if (i < 15)
                painter.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
        }
    }
};

void AddMenu(QMenuBar& bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar.addMenu(QString::fromLatin1(title));
    for (const char* item : items) {
        if (item == nullptr)
            menu->addSeparator();
        else
            menu->addAction(QString::fromLatin1(item));
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("baseline"));
    AddMenu(*window.menuBar(), "&File",
            {"&New Game\tCtrl+N", "&Load Game...\tCtrl+O", nullptr, "&Save Game\tCtrl+S",
             "Save Game &As...", nullptr, "E&xit"});
    AddMenu(*window.menuBar(), "&View", {"&Demo Mode", nullptr, "S&et Color"});
    AddMenu(*window.menuBar(), "&Help", {"&About..."});
    auto* edge = new QFrame;
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(edge);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Grid);
    window.setCentralWidget(edge);
    window.resize(404, 400); // the game's opening size, so both back as many pixels
    window.show();
    return QApplication::exec();
}
