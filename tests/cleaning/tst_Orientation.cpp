// Orientation read before cleaning and written back as a value must give the very bytes that
// copying it back from the file gives, for every value and for files without one; where it
// cannot be read for certain the reader says so, and the copy stays.
#include "engine/ConsoleRunner.h"
#include "engine/OptionRules.h"
#include "engine/Orientation.h"
#include "engine/WhatIsLeft.h"

#include "support/TestImages.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// A one-pixel grey TIFF written by hand in either byte order, with Orientation when it is 1 to 8.
QByteArray MakeTiff(bool bigEndian, int orientation)
{
    QByteArray out;
    auto put16 = [&out, bigEndian](int value) {
        const char low = char(value & 0xff);
        const char high = char((value >> 8) & 0xff);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    auto put32 = [&put16, bigEndian](quint32 value) {
        if (bigEndian) {
            put16(int(value >> 16));
            put16(int(value & 0xffff));
        } else {
            put16(int(value & 0xffff));
            put16(int(value >> 16));
        }
    };
    struct Entry
    {
        int tag;
        int type;
        quint32 value;
    };
    std::vector<Entry> entries = {{256, 3, 1}, {257, 3, 1}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                                  {273, 4, 0}, {277, 3, 1}, {278, 3, 1}, {279, 4, 1}};
    if (orientation >= 1 && orientation <= 8)
        entries.insert(entries.begin() + 6, Entry{274, 3, quint32(orientation)});
    const quint32 pixel = 8 + 2 + quint32(entries.size()) * 12 + 4;
    out += bigEndian ? QByteArrayLiteral("MM") : QByteArrayLiteral("II");
    put16(42);
    put32(8);
    put16(int(entries.size()));
    for (const Entry& entry : entries) {
        put16(entry.tag);
        put16(entry.type);
        put32(1);
        const quint32 value = entry.tag == 273 ? pixel : entry.value;
        if (entry.type == 3) {
            put16(int(value));
            put16(0);
        } else {
            put32(value);
        }
    }
    put32(0);
    out += char(0x80);
    return out;
}

CleanOptions AllSupported()
{
    return CleanOptions();
}

// Only Exif (not the whole file) is removed, and the orientation goes back into what is left.
CleanOptions ExifOnly()
{
    CleanOptions o;
    o.chkCleanAll = false;
    o.categories.Set(kBoxOther, false);
    o.categories.Set(kBoxXmp, false);
    o.categories.Set(kBoxIptc, false);
    o.categories.Set(kBoxIcc, false);
    o.categories.Set(kBoxPhotoshop, false);
    o.categories.Set(kBoxThumbnail, false);
    o.categories.Set(kBoxTiffIfd0, false);
    o.categories.Set(kBoxGeoTiff, false);
    return o;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList kKinds = {"jpeg-rich", "jpeg-plain", "jpeg-II", "tiff-II", "tiff-MM",
                            "png",       "webp",       "heic",    "mp4",     "mov"};

bool IsMovie(const QString& kind)
{
    return kind == QLatin1String("mp4") || kind == QLatin1String("mov");
}

QString Extension(const QString& kind)
{
    if (kind.startsWith(QLatin1String("tiff")))
        return QStringLiteral("tif");
    return kind.startsWith(QLatin1String("jpeg")) ? QStringLiteral("jpg") : kind;
}

// A box of an ISO base media file (HEIF, MP4, MOV): four bytes of size, four of type, the payload.
QByteArray Box(const char* type, const QByteArray& payload)
{
    const quint32 size = quint32(payload.size()) + 8;
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((size >> (24 - 8 * i)) & 0xff);
    return out + type + payload;
}

// A camera's IFD0 in a movie, the way Casio's cameras keep Exif in a MOV (a QVMI box in the user
// data), which ExifTool reads but cannot write: appended to ffmpeg's movie box, which comes last.
bool AddCameraIfd0(const QString& path, int orientation)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    // Ten bytes of the maker's own, then a big-endian directory with Orientation alone.
    const QByteArray ifd = QByteArray(10, '\0') + QByteArray("\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01", 10) +
                           char(0) + char(orientation) + QByteArray(6, '\0');
    const QByteArray userData = Box("udta", Box("QVMI", ifd));
    qint64 last = -1;
    for (qint64 pos = 0; pos + 8 <= data.size();) {
        last = pos;
        pos += (quint32(quint8(data[pos])) << 24) | (quint32(quint8(data[pos + 1])) << 16) |
               (quint32(quint8(data[pos + 2])) << 8) | quint32(quint8(data[pos + 3]));
    }
    if (last < 0 || data.mid(last + 4, 4) != "moov")
        return false;
    const QByteArray moov = Box("moov", data.mid(last + 8) + userData);
    data = data.left(last) + moov;
    return file.seek(0) && file.write(data) == data.size() && file.flush();
}

QString FileName(const QString& kind, int orientation)
{
    return QStringLiteral("%1-o%2.%3").arg(kind).arg(orientation).arg(Extension(kind));
}

} // namespace

class tst_Orientation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_originals;
    // IFD0's Orientation of each fixture as ExifTool reads it (0: none), by file name.
    QHash<QString, int> m_exifToolReads;

    bool RunExifTool(const QList<QStringList>& commands)
    {
        QString error;
        if (!TestImages::ExifToolCommands(commands, &error)) {
            qWarning("ExifTool: %s", qPrintable(error));
            return false;
        }
        return true;
    }

    // Every kind with every orientation (0: none), the tags written by ExifTool. Each file is
    // written by a command of its own, as if ExifTool ran once for it, but one ExifTool runs
    // them all.
    bool MakeFixtures()
    {
        QStringList byOrientation[9];
        QStringList littleEndian;
        QStringList rich;
        QHash<QString, QString> made;
        for (const QString& kind : kKinds) {
            for (int orientation = 0; orientation <= 8; ++orientation) {
                const QString path = m_originals + QLatin1Char('/') + FileName(kind, orientation);
                if (kind.startsWith(QLatin1String("tiff-"))) {
                    QFile file(path);
                    if (!file.open(QIODevice::WriteOnly) ||
                        file.write(MakeTiff(kind.endsWith(QLatin1String("MM")), orientation)) < 0)
                        return false;
                    continue;
                }
                if (kind == QLatin1String("webp") || kind == QLatin1String("heic") || IsMovie(kind)) {
                    // Qt cannot write these; the one file convert or ffmpeg makes serves every orientation.
                    const QString first = made.value(kind);
                    if (first.isEmpty() ? !TestImages::MakeWithTools(path) : !QFile::copy(first, path))
                        return false;
                    if (first.isEmpty())
                        made.insert(kind, path);
                    if (IsMovie(kind)) {
                        if (orientation && !AddCameraIfd0(path, orientation))
                            return false;
                        continue;
                    }
                } else if (!TestImages::MakeImage(path, kind == QLatin1String("png") ? "PNG" : "JPEG")) {
                    return false;
                }
                if (kind == QLatin1String("jpeg-rich") || kind == QLatin1String("png") ||
                    kind == QLatin1String("heic"))
                    rich << path;
                byOrientation[orientation] << path;
                if (kind == QLatin1String("jpeg-II"))
                    littleEndian << path;
            }
        }
        if (!TestImages::AddRichMetadata(rich))
            return false;
        const QString folder = m_originals;
        // Something to remove besides the TIFFs' own directory; a little-endian Exif.
        QList<QStringList> commands = {
            {"-overwrite_original", "-IFD0:Artist=Me", "-XMP-dc:Title=T", "-ext", "tif", folder},
            QStringList{"-overwrite_original", "-ExifByteOrder=II", "-IFD0:Make=Cam"} << littleEndian};
        for (int orientation = 0; orientation <= 8; ++orientation) {
            QStringList arguments = {QStringLiteral("-overwrite_original")};
            arguments << (orientation ? QStringLiteral("-IFD0:Orientation#=%1").arg(orientation)
                                      : QStringLiteral("-IFD0:Orientation="))
                      << byOrientation[orientation];
            commands << arguments;
        }
        return RunExifTool(commands);
    }

    // The command that cleans the files with lines into folder; none without files.
    static QList<QStringList> Clean(const QStringList& files, const QStringList& lines, const QString& folder)
    {
        QDir().mkpath(folder);
        if (files.isEmpty())
            return {};
        QStringList arguments = lines;
        arguments << QStringLiteral("-P") << QStringLiteral("-o") << folder + QStringLiteral("/%f.%e")
                  << files;
        return {arguments};
    }

    // The commands that clean every fixture with options twice: into copied/ with the lines
    // that copy the orientation from the file, into written/ with the value read beforehand
    // (one command for each value, as a run groups them).
    QList<QStringList> CleanBothWays(const CleanOptions& options, const QString& name)
    {
        const QString base = m_dir.filePath(name);
        const QStringList all = QDir(m_originals).entryList(QDir::Files);
        QStringList paths;
        QMap<int, QStringList> byValue;
        QStringList unknown;
        for (const QString& file : all) {
            const QString path = m_originals + QLatin1Char('/') + file;
            paths << path;
            const int read = Orientation::Read(path);
            if (read == Orientation::Unknown)
                unknown << path;
            else
                byValue[read] << path;
        }
        // What Pelaro cannot read itself it asks ExifTool for, in one read, as a run does.
        if (!unknown.isEmpty()) {
            const QString json = TestImages::ExifTool(Orientation::ReadArguments(unknown));
            const std::vector<std::optional<QJsonObject>> entries =
                EntriesOfFiles(QJsonDocument::fromJson(json.toUtf8()).array(), unknown);
            for (qsizetype i = 0; i < unknown.size(); ++i)
                byValue[entries[size_t(i)] ? Orientation::FromExifToolEntry(*entries[size_t(i)])
                                           : Orientation::Unknown]
                    << unknown.at(i);
        }
        QList<QStringList> commands =
            Clean(paths, CategoryArguments(options), base + QStringLiteral("/copied"));
        for (auto it = byValue.cbegin(); it != byValue.cend(); ++it)
            commands << Clean(it.value(), CategoryArguments(options, it.key()),
                              base + QStringLiteral("/written"));
        return commands;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        QVERIFY(m_dir.isValid());
        m_originals = m_dir.filePath(QStringLiteral("originals"));
        QVERIFY(QDir().mkpath(m_originals));
        QVERIFY(MakeFixtures());
        const QJsonArray read =
            QJsonDocument::fromJson(
                TestImages::ExifTool({"-j", "-n", "-IFD0:Orientation", m_originals}).toUtf8())
                .array();
        for (const QJsonValue& entry : read) {
            const QJsonObject tags = entry.toObject();
            m_exifToolReads.insert(QFileInfo(tags.value(QStringLiteral("SourceFile")).toString()).fileName(),
                                   tags.value(QStringLiteral("Orientation")).toInt());
        }
        QVERIFY(RunExifTool(CleanBothWays(AllSupported(), QStringLiteral("all")) +
                            CleanBothWays(ExifOnly(), QStringLiteral("exif"))));
    }

    void valueGivesTheCopysBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("orientation");
        for (const QString& kind : kKinds) {
            for (int orientation = 0; orientation <= 8; ++orientation) {
                const QString name = orientation ? QString::number(orientation) : QStringLiteral("none");
                QTest::addRow("%s, %s", qPrintable(kind), qPrintable(name)) << kind << orientation;
            }
        }
    }

    void valueGivesTheCopysBytes()
    {
        QFETCH(QString, kind);
        QFETCH(int, orientation);
        const QString name = FileName(kind, orientation);
        const QString original = m_originals + QLatin1Char('/') + name;
        QCOMPARE(m_exifToolReads.value(name, -1), orientation);
        // Every kind here is read in Pelaro, as ExifTool reads it; a movie's IFD0 is lost with
        // Exif whatever the lines say, so it needs no orientation step.
        QCOMPARE(Orientation::Read(original), IsMovie(kind) ? Orientation::None : orientation);
        for (const QString& options : {QStringLiteral("all"), QStringLiteral("exif")}) {
            const QString base = m_dir.filePath(options);
            const QByteArray copied = ReadAll(base + QStringLiteral("/copied/") + name);
            QVERIFY(!copied.isEmpty());
            QCOMPARE(ReadAll(base + QStringLiteral("/written/") + name), copied);
        }
    }

    // Structures the reader does not take for certain.
    void doubtfulFilesAreUnknown_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray tiff = MakeTiff(true, 6);
        QByteArray wrongType = tiff;
        wrongType[10 + 6 * 12 + 3] = 4; // Orientation as a LONG
        QByteArray outOfRange = MakeTiff(false, 6);
        outOfRange[10 + 6 * 12 + 8] = 9;
        QTest::newRow("TIFF, Orientation not a SHORT") << wrongType;
        QTest::newRow("TIFF, value 9") << outOfRange;
        QTest::newRow("TIFF, directory past the end") << tiff.left(40);
        QTest::newRow("BigTIFF") << QByteArray("II\x2b\x00\x08\x00\x00\x00", 8);
        const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff.left(tiff.size() - 1);
        const QByteArray app1 =
            QByteArray("\xff\xe1", 2) + char((exif.size() + 2) >> 8) + char((exif.size() + 2) & 0xff) + exif;
        const QByteArray sos("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
        QTest::newRow("JPEG, two Exif segments") << QByteArray("\xff\xd8", 2) + app1 + app1 + sos;
        QTest::newRow("JPEG, bytes between segments") << QByteArray("\xff\xd8", 2) + app1 + "x" + sos;
        QTest::newRow("JPEG, Exif identifier with another second zero")
            << QByteArray("\xff\xd8\xff\xe1\x00\x0a"
                          "Exif\0Xxy",
                          12) +
                   app1 + sos;
        QTest::newRow("JPEG, Photoshop's copy of Exif") << QByteArray("\xff\xd8\xff\xed\x00\x16"
                                                                      "Photoshop 3.0\0"
                                                                      "8BIM\x04\x22",
                                                                      24) +
                                                               app1 + sos;
        QTest::newRow("JPEG, segment past the end") << QByteArray("\xff\xd8", 2) + app1.left(40);
        const QByteArray heic = Box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
        const QByteArray exifItem = Box("infe", QByteArray("\x02\0\0\0\0\x01\0\0Exif\0", 13));
        auto meta = [](const QByteArray& items, quint16 count) {
            return Box("meta", QByteArray(4, '\0') + Box("iinf", QByteArray(4, '\0') + char(count >> 8) +
                                                                     char(count & 0xff) + items));
        };
        QTest::newRow("HEIF, Canon's uuid box beside the metadata")
            << heic + meta({}, 0) + Box("uuid", QByteArray(16, 'x')) + Box("mdat", "x");
        QTest::newRow("HEIF, two Exif items") << heic + meta(exifItem + exifItem, 2) + Box("mdat", "x");
        QTest::newRow("HEIF, Exif item nowhere") << heic + meta(exifItem, 1) + Box("mdat", "x");
        QTest::newRow("CR3") << Box("ftyp", QByteArray("crx \0\0\0\x01crx isom", 16)) + Box("moov", {});
        QTest::newRow("QuickTime without ftyp") << Box("moov", {}) + Box("mdat", "x");
        QTest::newRow("JPEG, Exif after junk")
            << QByteArray("\xff\xd8\xff\xe1\x00\x0a\x00Exif\0\0x", 12) + sos;
    }

    // The segments cameras and programs add beside Exif hold no IFD0 of the image's own: the
    // reader passes over them and reads what ExifTool reads.
    void readPastEveryAppKind()
    {
        const QByteArray tiff = MakeTiff(true, 6);
        const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
        auto segment = [](int marker, const QByteArray& payload) {
            const int length = int(payload.size()) + 2;
            return QByteArray(1, char(0xff)) + char(marker) + char(length >> 8) + char(length & 0xff) +
                   payload;
        };
        QImage picture(QSize(8, 8), QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPEG"));
        const QByteArray image = buffer.data().mid(2);
        const QList<QByteArray> kinds = {
            segment(0xec, QByteArray("Ducky\0\x01\0\x04\0\0\0\x3c\0\0", 15)),
            segment(0xec, QByteArray("OLYMPUS OPTICAL CO.,LTD.\0", 25)),
            segment(0xe3, QByteArray("Meta\0\0MM\0\x2a\0\0\0\x08\0\0\0\0\0\0", 20)),
            segment(0xe0, QByteArray("II\x1a\0\0\0HEAPJPGS\0\x01", 16)),
            segment(0xe1, QByteArray("QVCI\0\0\0\0", 8)),
            segment(0xe1, QByteArray("FLIR\0\x01\x01\x01", 8)),
            segment(0xe2, QByteArray("FPXR\0\0\x01\0\x01", 9)),
            segment(0xe5, QByteArray("RMETA\0II\x2a\0\x08\0\0\0", 14)),
            segment(0xe6, QByteArray("GoPro\0DEVC", 10)),
            segment(0xe8, QByteArray("SPIFF\0\x01\0", 8)),
            segment(0xcc, QByteArray("\x00\x11", 2)),
            QByteArray("\xff\xff\xff", 3) + segment(0xfe, "fill bytes before a comment"),
        };
        QTemporaryDir dir;
        QStringList paths;
        QList<int> read;
        for (int i = 0; i < kinds.size(); ++i) {
            const QString path = dir.filePath(QStringLiteral("kind%1.jpg").arg(i));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("\xff\xd8", 2) + kinds.at(i) + segment(0xe1, exif) + image);
            file.close();
            paths << path;
            read << Orientation::Read(path);
        }
        const QString json = TestImages::ExifTool(QStringList{"-j", "-n", "-IFD0:Orientation"} + paths);
        const QJsonArray entries = QJsonDocument::fromJson(json.toUtf8()).array();
        QCOMPARE(entries.size(), paths.size());
        for (int i = 0; i < paths.size(); ++i) {
            QCOMPARE(read.at(i), 6);
            QCOMPARE(entries.at(i).toObject().value(QStringLiteral("Orientation")).toInt(), read.at(i));
        }
    }

    void doubtfulFilesAreUnknown()
    {
        QFETCH(QByteArray, data);
        const Orientation::ByteSource source = [&data](qint64 offset, qint64 length) {
            return data.mid(offset, length);
        };
        const int read = data.startsWith("\xff\xd8") ? Orientation::FromJpeg(data)
                         : data.mid(4, 4) == "ftyp" || data.mid(4, 4) == "moov"
                             ? Orientation::FromQuickTime(source, data.size())
                             : Orientation::FromTiff(data);
        QCOMPARE(read, Orientation::Unknown);
    }
};

QTEST_GUILESS_MAIN(tst_Orientation)
#include "tst_Orientation.moc"
