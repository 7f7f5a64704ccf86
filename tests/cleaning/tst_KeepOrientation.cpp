// Keeping photos upright, proven with the real ExifTool: "All supported" with the orientation box
// ticked keeps IFD0's Orientation and nothing else that the category removes.
#include "engine/ConsoleRunner.h"
#include "engine/OptionRules.h"

#include "support/TestImages.h"

#include <QtTest>

namespace {

CleanOptions AllSupported(bool keepOrientation)
{
    CleanOptions o;
    o.chkCleanAll = true;
    o.chkKeepOrientation = keepOrientation;
    return o;
}

// What may stay after "All supported": ExifTool's own and derived tags, what the file type
// and image data say, the JPEG's Adobe APP14 segment (which All supported keeps on purpose) and
// the image directory of a TIFF, which ExifTool cannot delete.
bool AllowedAfterAllSupported(const QString& tag)
{
    static const QStringList groups = {QStringLiteral("System:"), QStringLiteral("File:"),
                                       QStringLiteral("ExifTool:"), QStringLiteral("Composite:"),
                                       QStringLiteral("Adobe:")};
    static const QStringList tiffStructure = {QStringLiteral("IFD0:ImageWidth"),
                                              QStringLiteral("IFD0:ImageHeight"),
                                              QStringLiteral("IFD0:BitsPerSample"),
                                              QStringLiteral("IFD0:Compression"),
                                              QStringLiteral("IFD0:PhotometricInterpretation"),
                                              QStringLiteral("IFD0:StripOffsets"),
                                              QStringLiteral("IFD0:Orientation"),
                                              QStringLiteral("IFD0:SamplesPerPixel"),
                                              QStringLiteral("IFD0:RowsPerStrip"),
                                              QStringLiteral("IFD0:StripByteCounts"),
                                              QStringLiteral("IFD0:XResolution"),
                                              QStringLiteral("IFD0:YResolution"),
                                              QStringLiteral("IFD0:PlanarConfiguration"),
                                              QStringLiteral("IFD0:ResolutionUnit")};
    for (const QString& group : groups) {
        if (tag.startsWith(group))
            return true;
    }
    return tiffStructure.contains(tag);
}

} // namespace

class tst_KeepOrientation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A picture of format with every kind of metadata and Orientation 6 (rotate 90 clockwise).
    QString Fixture(const QString& extension)
    {
        const QString path = m_dir.filePath(QStringLiteral("rich.") + extension);
        if (QFile::exists(path))
            return path;
        const char* format = extension == QLatin1String("png")   ? "PNG"
                             : extension == QLatin1String("tif") ? "TIFF"
                                                                 : "JPEG";
        QString error;
        if (!TestImages::MakeImage(path, format) || !TestImages::AddRichMetadata(path, &error) ||
            TestImages::ExifTool(
                {QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"), path}, &error)
                .isNull()) {
            qWarning("fixture: %s", qPrintable(error));
            return QString();
        }
        return path;
    }

    // Cleans fixture with options into a new file; returns its path, or empty on failure.
    QString Clean(const QString& fixture, const CleanOptions& options, const QString& name)
    {
        const QString output = m_dir.filePath(name + QLatin1Char('.') + QFileInfo(fixture).suffix());
        QFile::remove(output);
        QString error;
        const QStringList arguments = CategoryArguments(options) << QStringLiteral("-o") << output << fixture;
        if (TestImages::ExifTool(arguments, &error).isNull() || !QFile::exists(output)) {
            qWarning("cleaning failed: %s", qPrintable(error));
            return QString();
        }
        return output;
    }

    // IFD0's Orientation as a number; empty when the file has none.
    static QString Orientation(const QString& path)
    {
        return TestImages::ExifTool(
                   {QStringLiteral("-n"), QStringLiteral("-s3"), QStringLiteral("-IFD0:Orientation"), path})
            .trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        QVERIFY(m_dir.isValid());
    }

    void allSupportedKeepsOrientationOnlyWhenTicked_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("orientation");
        QTest::newRow("JPEG, ticked") << "jpg" << true << "6";
        QTest::newRow("JPEG, clear") << "jpg" << false << "";
        QTest::newRow("PNG, ticked") << "png" << true << "6";
        QTest::newRow("PNG, clear") << "png" << false << "";
        QTest::newRow("TIFF, ticked") << "tif" << true << "6";
        // ExifTool cannot delete a TIFF's IFD0, the image's own directory, and no line names
        // Orientation: a TIFF stays upright either way.
        QTest::newRow("TIFF, clear") << "tif" << false << "6";
    }

    void allSupportedKeepsOrientationOnlyWhenTicked()
    {
        QFETCH(QString, extension);
        QFETCH(bool, keep);
        QFETCH(QString, orientation);
        const QString fixture = Fixture(extension);
        QVERIFY(!fixture.isEmpty());
        QCOMPARE(Orientation(fixture), QStringLiteral("6"));
        const QString output =
            Clean(fixture, AllSupported(keep), keep ? QStringLiteral("kept") : QStringLiteral("clear"));
        QVERIFY(!output.isEmpty());
        QCOMPARE(Orientation(output), orientation);
    }

    void nothingElseIsKept_data()
    {
        QTest::addColumn<QString>("extension");
        // Writing Orientation into a JPEG that has no Exif left makes ExifTool create IFD0 with
        // the tags Exif requires there (and say which byte order it chose).
        QTest::addColumn<QStringList>("addedWithOrientation");
        QTest::newRow("JPEG") << "jpg" << QStringList{"IFD0:Orientation",      "IFD0:XResolution",
                                                      "IFD0:YResolution",      "IFD0:ResolutionUnit",
                                                      "IFD0:YCbCrPositioning", "File:ExifByteOrder"};
        QTest::newRow("TIFF") << "tif" << QStringList();
    }

    void nothingElseIsKept()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, addedWithOrientation);
        const QString fixture = Fixture(extension);
        QVERIFY(!fixture.isEmpty());
        const QString clear = Clean(fixture, AllSupported(false), QStringLiteral("base"));
        const QString kept = Clean(fixture, AllSupported(true), QStringLiteral("upright"));
        QVERIFY(!clear.isEmpty() && !kept.isEmpty());

        QStringList base = TestImages::Tags(clear);
        for (const QString& tag : std::as_const(base))
            QVERIFY2(AllowedAfterAllSupported(tag),
                     qPrintable(tag + QStringLiteral(" survived All supported")));

        QStringList upright = TestImages::Tags(kept);
        // From 13.23 on ExifTool leaves out the resolution tags Exif 3.0 made optional.
        if (TestImages::ExifToolVersion().toDouble() >= 13.23) {
            for (const char* optional : {"IFD0:XResolution", "IFD0:YResolution", "IFD0:ResolutionUnit"})
                addedWithOrientation.removeAll(QString::fromLatin1(optional));
        }
        QStringList expected = base + addedWithOrientation;
        expected.sort();
        upright.sort();
        QCOMPARE(upright, expected);
        QCOMPARE(Orientation(kept), QStringLiteral("6"));
    }
};

QTEST_GUILESS_MAIN(tst_KeepOrientation)
#include "tst_KeepOrientation.moc"
