// Writes Pelaro's Windows icon file from the SVG window icon: 16 and 32 pixel images with
// 256 colours for old displays, and 16, 32, 48 and 256 pixel images with an alpha channel.
// Run by hand after the artwork changes:
//   cmake -S resources/make-ico -B /tmp/make-ico && cmake --build /tmp/make-ico
//   QT_QPA_PLATFORM=offscreen /tmp/make-ico/make_ico resources/icons/pelaro.svg resources/icons/pelaro.ico

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace {

// One image of the icon file: its side in pixels, the bits per pixel its directory entry gives,
// and the bytes stored for it, either a header-less BMP image or a whole PNG.
struct Entry
{
    int side;
    int bits;
    QByteArray data;
};

// The SVG is drawn to fill the whole square on a transparent background, so what lies outside the
// artwork stays clear.
QImage Render(QSvgRenderer& renderer, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// The PNG is kept in memory so its length is known before the directory entry giving its size and
// offset is written.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A classic icon image: BITMAPINFOHEADER, a 256-colour palette, the colour rows and the
// transparency mask, both bottom-up.
QByteArray Bmp8(const QImage& source)
{
    const int side = source.width();
    // Alpha is dropped before the palette is built, so the palette holds colours only;
    // transparency goes into the mask below instead.
    const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
    // ThresholdDither maps each pixel to a palette colour without scattering dither noise across
    // small icons.
    const QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Colour rows are one byte a pixel, padded to a multiple of 4 bytes: a side of 30 gives 32, a
    // side of 16 stays 16.
    const int colourRow = (side + 3) / 4 * 4;
    // Mask rows are one bit a pixel, padded to 32 bits: a side of 16 or 32 gives 4 bytes, a side
    // of 48 gives 8.
    const int maskRow = ((side + 31) / 32) * 4;
    // The height is doubled because an icon's bitmap height counts the colour rows and the mask
    // together. For a side of 32 the image size field is 32 * 32 + 4 * 32 = 1152.
    out << quint32(40) << qint32(side) << qint32(side * 2) << quint16(1) << quint16(8) << quint32(0)
        << quint32(colourRow * side + maskRow * side) << qint32(0) << qint32(0) << quint32(256) << quint32(0);
    const QVector<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        // A palette with fewer than 256 colours is padded with black, so the header's count of 256
        // always holds.
        const QRgb c = i < table.size() ? table[i] : 0;
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < colourRow; ++x)
            out << quint8(x < side ? indexed.pixelIndex(x, y) : 0);
    }
    for (int y = side - 1; y >= 0; --y) {
        std::vector<quint8> row(maskRow, 0);
        for (int x = 0; x < side; ++x) {
            // Pixels under half opacity get a set mask bit; the leftmost pixel of each group of 8
            // is the byte's highest bit.
            if (qAlpha(source.pixel(x, y)) < 128)
                row[x / 8] |= quint8(0x80 >> (x % 8));
        }
        for (quint8 b : row)
            out << b;
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_ico ICON.svg OUT.ico\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "make_ico: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Entry> entries;
    // The 8-bit images come first, before the 32-bit PNG ones.
    for (int side : {16, 32})
        entries.push_back({side, 8, Bmp8(Render(renderer, side))});
    for (int side : {16, 32, 48, 256})
        entries.push_back({side, 32, Png(Render(renderer, side))});

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The icon directory header: reserved 0, type 1 for an icon, then the number of images.
    out << quint16(0) << quint16(1) << quint16(entries.size());
    // The first image starts after the 6-byte header and one 16-byte entry per image: with 6
    // images, at 102.
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (const Entry& e : entries) {
        // A width or height byte of 0 stands for 256. The colour count and reserved bytes are 0,
        // and planes is 1.
        out << quint8(e.side == 256 ? 0 : e.side) << quint8(e.side == 256 ? 0 : e.side) << quint8(0)
            << quint8(0) << quint16(1) << quint16(e.bits) << quint32(e.data.size()) << offset;
        offset += quint32(e.data.size());
    }
    // The image data follows in the same order as the directory entries, so the offsets computed
    // above match.
    for (const Entry& e : entries)
        out.writeRawData(e.data.constData(), int(e.data.size()));

    QFile file(QString::fromLocal8Bit(argv[2]));
    // A short write counts as a failure, as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size()) {
        std::fprintf(stderr, "make_ico: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
