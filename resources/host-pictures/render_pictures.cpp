// Draws SVG artwork into PNG files for a build whose Qt cannot draw SVG at run time.
//   render_pictures IN.svg OUT.png SIZE [IN.svg OUT.png SIZE]...
// SIZE is "x1" or "x2" (the drawing's own size, or twice it for screens scaled 200 %) or a
// number N for an N x N image. One run draws them all: starting Qt once per picture would
// cost more than the drawing.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool Draw(const QString& svg, const QString& png, const QString& sizeText)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", qPrintable(svg));
        return false;
    }
    QSize size;
    if (sizeText == QLatin1String("x1") || sizeText == QLatin1String("x2")) {
        size = renderer.defaultSize() * (sizeText == QLatin1String("x2") ? 2 : 1);
    } else {
        bool ok = false;
        const int side = sizeText.toInt(&ok);
        if (ok && side > 0 && side <= 1024)
            size = QSize(side, side);
    }
    if (size.isEmpty() || size.width() > 2048 || size.height() > 2048) {
        std::fprintf(stderr, "render_pictures: not a size: %s\n", qPrintable(sizeText));
        return false;
    }
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    if (!QDir().mkpath(QFileInfo(png).absolutePath()) || !image.save(png, "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(png));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing into an image needs no screen; the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4 || (argc - 1) % 3 != 0) {
        std::fprintf(stderr, "usage: render_pictures IN.svg OUT.png x1|x2|SIDE...\n");
        return 2;
    }
    for (int i = 1; i + 2 < argc; i += 3) {
        if (!Draw(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]),
                  QString::fromLocal8Bit(argv[i + 2])))
            return 1;
    }
    return 0;
}
