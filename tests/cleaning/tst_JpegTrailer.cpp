// Finding the data after the end of a JPEG image: counted on hand-made files, and the count
// checked against the trailer ExifTool itself reads from the same file.
#include "engine/JpegTrailer.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A noisy picture: its compressed data holds many 0xFF bytes, each stuffed with 0x00.
QByteArray Jpeg(bool progressive)
{
    QImage image(96, 64, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(95);
    return writer.write(image) ? bytes : QByteArray();
}

// A comment segment right after the start of the image, holding what looks like an end marker.
QByteArray WithEndMarkerInAComment(QByteArray jpeg)
{
    const QByteArray comment("\xFF\xFE\x00\x06\xFF\xD9\xFF\xD9", 8);
    return jpeg.insert(2, comment);
}

} // namespace

class tst_JpegTrailer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;

private slots:
    void trailingBytes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("expected");

        const QByteArray baseline = Jpeg(false);
        const QByteArray progressive = Jpeg(true);
        QVERIFY(baseline.startsWith("\xFF\xD8") && progressive.startsWith("\xFF\xD8"));
        QVERIFY(progressive != baseline);

        QTest::newRow("nothing after the image") << baseline << qint64(0);
        QTest::newRow("text appended") << baseline + "TRAILER" << qint64(7);
        QTest::newRow("a second image appended") << baseline + baseline << qint64(baseline.size());
        QTest::newRow("an end marker appended") << baseline + QByteArray("\xFF\xD9zz", 4) << qint64(4);
        QTest::newRow("progressive, several scans") << progressive << qint64(0);
        QTest::newRow("progressive, text appended") << progressive + "TRAIL" << qint64(5);
        QTest::newRow("end marker inside a comment") << WithEndMarkerInAComment(baseline) + "AB" << qint64(2);
        QTest::newRow("cut off in the image data") << baseline.left(baseline.size() / 2) << qint64(-1);
        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\0", 12) << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
    }

    void trailingBytes()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, expected);
        QCOMPARE(JpegTrailingBytes(reinterpret_cast<const uchar*>(data.constData()), data.size()), expected);

        const QString path = m_dir.filePath(QStringLiteral("t%1.jpg").arg(++m_serial));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), qint64(data.size()));
        file.close();
        QCOMPARE(JpegTrailingBytes(path), expected);

        // ExifTool, asked for the trailer of a JPEG it can read, finds as many bytes (FileType only
        // so that it has something to say when there is none).
        if (expected >= 0) {
            QString error;
            const QString answer = TestImages::ExifTool(
                {QStringLiteral("-api"), QStringLiteral("RequestTags=Trailer"), QStringLiteral("-s3"),
                 QStringLiteral("-FileType"), QStringLiteral("-Trailer"), path},
                &error);
            QVERIFY2(!answer.isNull(), qPrintable(error));
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("Binary data (\\d+) bytes")).match(answer);
            QCOMPARE(match.hasMatch() ? match.captured(1).toLongLong() : qint64(0), expected);
        }
    }

    // A file of several gigabytes, almost all of it a hole in the compressed data, is read under
    // an address-space limit far below its size: the check must never hold the whole file.
    void hugeSparseFileIsReadInBoundedMemory()
    {
        const QByteArray head = Jpeg(false);
        const qsizetype end = head.lastIndexOf(QByteArray("\xFF\xD9", 2));
        QVERIFY(end > 0);
        constexpr qint64 kHole = qint64(3) * 1024 * 1024 * 1024;
        const QString path = m_dir.filePath(QStringLiteral("huge.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The image up to its last scan's data, a hole of zeros (scan data without a marker),
        // then the end marker and a trailer.
        QCOMPARE(file.write(head.left(end)), qint64(end));
        QVERIFY(file.seek(end + kHole));
        QCOMPARE(file.write(QByteArray("\xFF\xD9TRAIL", 7)), qint64(7));
        file.close();
        QCOMPARE(QFileInfo(path).size(), end + kHole + 7);

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_AS, &old), 0);
        // What the test program uses now, and 512 MB more.
        QFile statm(QStringLiteral("/proc/self/statm"));
        QVERIFY(statm.open(QIODevice::ReadOnly));
        const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
        QVERIFY(pages > 0);
        rlimit limited = old;
        limited.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + 512LL * 1024 * 1024);
        QCOMPARE(setrlimit(RLIMIT_AS, &limited), 0);
        const qint64 trailing = JpegTrailingBytes(path);
        setrlimit(RLIMIT_AS, &old);
        QFile::remove(path);
        QCOMPARE(trailing, qint64(5));
    }

    void aMissingFileHasNoEnd()
    {
        QCOMPARE(JpegTrailingBytes(m_dir.filePath(QStringLiteral("none.jpg"))), -1);
    }
};

QTEST_GUILESS_MAIN(tst_JpegTrailer)
#include "tst_JpegTrailer.moc"
