// Build tool: turns the icon's XPM images into the PNG files desktops look for.
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xpm_to_png IMAGE.xpm IMAGE.png\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "xpm_to_png: cannot convert %s\n", argv[1]);
        return 1;
    }
    return 0;
}
