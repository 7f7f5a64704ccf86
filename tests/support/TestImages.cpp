/*
 * Makes and inspects the media the tests run on. Plain images are drawn with QPainter, while
 * video, APNG and other formats come from the external ffmpeg and convert programs. Metadata is
 * written and read through ExifTool, taken from PELARO_EXIFTOOL or else found as "exiftool" on the
 * PATH. ExifTool() runs a single command and returns its standard output, or a null string on
 * failure. ExifToolCommands batches many commands into one process through an argument file, and
 * Tags, TagCountOf and TagsOfFiles turn ExifTool's text or JSON output into "group:tag" names.
 */
#include "TestImages.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TestImages {

bool MakeImage(const QString& path, const char* format, QSize size)
{
    // A corner-to-corner gradient with an outlined ellipse, so the picture is not a single colour.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(1, QColor(230, 200, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    // The ellipse's box starts at (4,4) and is half the image; for 64x48 it is 32x24.
    painter.drawEllipse(QRect(QPoint(4, 4), size / 2));
    // The painter must end before save(), so it no longer holds the image while it is written.
    painter.end();
    // Quality 90; a null format lets Qt choose the format by the path's suffix.
    return image.save(path, format, 90);
}

namespace {

bool RunTool(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 120000 ms; a timeout, a crash or a nonzero exit code all count as failure.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error)
            *error = program + QStringLiteral(": ") + QString::fromUtf8(process.readAllStandardError()) +
                     process.errorString();
        return false;
    }
    return true;
}

} // namespace

bool MakeWithTools(const QString& path, QString* error, bool animated)
{
    // Lower-cased, so "MOV" matches "mov".
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QStringList videos = {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("m4v"),
                                QStringLiteral("3gp"), QStringLiteral("3g2")};
    // Options given before -i apply to the input: "-f lavfi" makes the input a generated test
    // source, -y overwrites an existing path, and -nostdin keeps ffmpeg off the terminal.
    const QStringList quiet = {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                               QStringLiteral("error"),    QStringLiteral("-y"),
                               QStringLiteral("-f"),       QStringLiteral("lavfi")};
    if (videos.contains(suffix)) {
        // MPEG-4 Part 2 is the one codec every one of these containers takes.
        return RunTool(QStringLiteral("ffmpeg"),
                       quiet + QStringList{QStringLiteral("-i"),
                                           QStringLiteral("testsrc=size=64x48:rate=10:duration=0.3"),
                                           QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                                           QStringLiteral("-metadata"),
                                           QStringLiteral("creation_time=2021-05-06T07:08:09Z"), path},
                       error);
    }
    // animated forces APNG output through "-f apng" whatever the suffix, and "-plays 0" makes it
    // loop without end.
    if (suffix == QLatin1String("apng") || animated) {
        return RunTool(QStringLiteral("ffmpeg"),
                       quiet + QStringList{QStringLiteral("-i"),
                                           QStringLiteral("testsrc=size=32x24:rate=5:duration=1"),
                                           QStringLiteral("-plays"), QStringLiteral("0"),
                                           QStringLiteral("-f"), QStringLiteral("apng"), path},
                       error);
    }
    // Any other suffix goes to convert, which picks the output format by the path's suffix.
    return RunTool(
        QStringLiteral("convert"),
        {QStringLiteral("-size"), QStringLiteral("32x24"), QStringLiteral("gradient:navy-gold"), path},
        error);
}

// Writes the GPS position into three QuickTime groups and into XMP, together with title, make,
// model, creation date and author. True when ExifTool succeeded.
bool AddVideoMetadata(const QString& path, QString* error)
{
    // "#": the ISO 6709 numbers as they are stored.
    return !ExifTool({QStringLiteral("-overwrite_original"),
                      QStringLiteral("-Keys:GPSCoordinates#=48.8584 2.2945 35"),
                      QStringLiteral("-ItemList:GPSCoordinates#=48.8584 2.2945"),
                      QStringLiteral("-UserData:GPSCoordinates#=48.8584 2.2945"),
                      QStringLiteral("-XMP-exif:GPSLatitude=48.8584"),
                      QStringLiteral("-XMP-exif:GPSLongitude=2.2945"),
                      QStringLiteral("-XMP-dc:Title=Secret place"), QStringLiteral("-Keys:Make=PelaroPhone"),
                      QStringLiteral("-Keys:Model=Tester 1"),
                      QStringLiteral("-Keys:CreationDate=2021:05:06 09:08:09+02:00"),
                      QStringLiteral("-UserData:Author=Jane Doe"), path},
                     error)
                .isNull();
}

QString ExifToolProgram()
{
    // An unset or empty variable falls back to the program name, so it is looked up on the PATH.
    const QString chosen = qEnvironmentVariable("PELARO_EXIFTOOL");
    return chosen.isEmpty() ? QStringLiteral("exiftool") : chosen;
}

QString ExifToolVersion()
{
    // Cached in a static on the first call, so a later change of PELARO_EXIFTOOL is not seen, and
    // a failed first call caches an empty string.
    static const QString version = ExifTool({QStringLiteral("-ver")}).trimmed();
    return version;
}

QString ChosenExifToolMissing()
{
    const QString chosen = qEnvironmentVariable("PELARO_EXIFTOOL");
    // QFileInfo::exists resolves a bare name against the working directory, so
    // PELARO_EXIFTOOL=exiftool is reported missing unless such a file is in that directory.
    if (chosen.isEmpty() || QFileInfo::exists(chosen))
        return QString();
    return QStringLiteral("%1 is not there (tools/get-exiftool.sh could not fetch it)").arg(chosen);
}

QString ExifTool(const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(ExifToolProgram(), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(process.readAllStandardError()) + process.errorString();
        return QString();
    }
    // A null QString is the failure signal, and callers test isNull() rather than isEmpty().
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool AddExifAndGps(const QString& path, QString* error)
{
    // The group prefixes pin where each tag is written: make and model in IFD0, the original date
    // in the Exif IFD, and the GPS position with explicit N and E references.
    return !ExifTool({QStringLiteral("-overwrite_original"), QStringLiteral("-IFD0:Make=PelaroCam"),
                      QStringLiteral("-IFD0:Model=Tester 1"),
                      QStringLiteral("-ExifIFD:DateTimeOriginal=2019:05:04 10:11:12"),
                      QStringLiteral("-GPSLatitude=48.8584"), QStringLiteral("-GPSLatitudeRef=N"),
                      QStringLiteral("-GPSLongitude=2.2945"), QStringLiteral("-GPSLongitudeRef=E"), path},
                     error)
                .isNull();
}

namespace {

// The files AddRichMetadata copies tags from, made once into a folder for any number of images.
struct RichSources
{
    // Members are initialised in declaration order, so work exists before the three paths are
    // built from it; the folder and its files are removed when the struct goes.
    QTemporaryDir work;
    QString thumb = work.filePath(QStringLiteral("thumb.jpg"));
    QString icc = work.filePath(QStringLiteral("profile.icc"));
    QString app14 = work.filePath(QStringLiteral("app14.bin"));

    bool Make()
    {
        // The 16x12 JPEG becomes the embedded thumbnail.
        if (!work.isValid() || !MakeImage(thumb, "JPEG", QSize(16, 12)))
            return false;
        QFile iccFile(icc);
        // write() returns -1 on error and 0 for an empty profile, and both count as failure.
        if (!iccFile.open(QIODevice::WriteOnly) ||
            iccFile.write(QColorSpace(QColorSpace::SRgb).iccProfile()) <= 0)
            return false;
        // An Adobe APP14 segment: "Adobe", DCT encode version 100, two flag words, transform 1.
        QFile app14File(app14);
        return app14File.open(QIODevice::WriteOnly) &&
               app14File.write(QByteArray("Adobe\x00\x64\x00\x00\x00\x00\x01", 12)) == 12;
    }

    QStringList Arguments(const QString& path) const
    {
        // "<=" makes ExifTool read the tag's value from the named file.
        QStringList args = {QStringLiteral("-overwrite_original"),
                            QStringLiteral("-IFD0:Make=PelaroCam"),
                            QStringLiteral("-IFD0:Model=Tester 1"),
                            QStringLiteral("-ExifIFD:DateTimeOriginal=2019:05:04 10:11:12"),
                            QStringLiteral("-GPSLatitude=48.8584"),
                            QStringLiteral("-GPSLatitudeRef=N"),
                            QStringLiteral("-GPSLongitude=2.2945"),
                            QStringLiteral("-GPSLongitudeRef=E"),
                            QStringLiteral("-ThumbnailImage<=") + thumb,
                            QStringLiteral("-XMP-dc:Title=Secret place"),
                            QStringLiteral("-IPTC:City=Paris"),
                            QStringLiteral("-IPTC:Keywords=holiday"),
                            QStringLiteral("-Photoshop:CopyrightFlag=True"),
                            QStringLiteral("-Photoshop:URL=http://example.invalid/"),
                            QStringLiteral("-ICC_Profile<=") + icc,
                            QStringLiteral("-Comment=taken at home")};
        // The APP14 segment is added only for ".jpg" (in any case); ".jpeg" does not match.
        if (path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            args << QStringLiteral("-Adobe<=") + app14;
        args << path;
        return args;
    }
};

} // namespace

bool AddRichMetadata(const QString& path, QString* error)
{
    // Each call makes a fresh temporary folder of sources and runs ExifTool once.
    RichSources sources;
    return sources.Make() && !ExifTool(sources.Arguments(path), error).isNull();
}

bool AddRichMetadata(const QStringList& paths, QString* error)
{
    // One set of sources serves every path, and all the commands run in a single ExifTool process.
    RichSources sources;
    if (!sources.Make())
        return false;
    QList<QStringList> commands;
    for (const QString& path : paths)
        commands << sources.Arguments(path);
    return ExifToolCommands(commands, error);
}

bool ExifToolCommands(const QList<QStringList>& commands, QString* error)
{
    // No commands means success without starting ExifTool.
    if (commands.isEmpty())
        return true;
    // One argument a line; each command reports its own exit status on standard error, marked
    // with its place, since ExifTool's own exit status is only that of the last one.
    QTemporaryDir work;
    QFile list(work.filePath(QStringLiteral("commands.args")));
    if (!work.isValid() || !list.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write the argument file");
        return false;
    }
    for (qsizetype i = 0; i < commands.size(); ++i) {
        for (const QString& argument : commands.at(i))
            list.write(argument.toUtf8() + '\n');
        // For two commands the file holds A's arguments, "-echo4", "pelaro-command 0 ${status}",
        // "-execute", then the same for B with 1.
        list.write("-echo4\npelaro-command " + QByteArray::number(i) + " ${status}\n-execute\n");
    }
    list.close();
    QProcess process;
    process.start(ExifToolProgram(), {QStringLiteral("-@"), list.fileName()});
    // Waits up to 600000 ms. The exit code is not checked here, because only the markers tell
    // which command failed.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit) {
        if (error)
            *error = process.errorString();
        return false;
    }
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QStringList failed;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const QString passed = QStringLiteral("pelaro-command %1 0").arg(i);
        // The line must be exactly "pelaro-command i 0". A command that reports "pelaro-command 1
        // 1", or reports no marker at all, is listed by its joined arguments.
        if (!errors.split(QLatin1Char('\n')).contains(passed))
            failed << commands.at(i).join(QLatin1Char(' '));
    }
    if (!failed.isEmpty() && error)
        *error = failed.join(QLatin1Char('\n')) + QLatin1Char('\n') + errors;
    return failed.isEmpty();
}

QStringList Tags(const QString& path)
{
    // -a keeps duplicate tags, -G1 prefixes each line with its group, -s prints short tag names,
    // and -u adds unknown tags.
    const QString out = ExifTool(
        {QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-s"), QStringLiteral("-u"), path});
    QStringList tags;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "[IFD0]          Make                            : PelaroCam"
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        const qsizetype colon = line.indexOf(QLatin1String(" : "));
        // Lines without a group in brackets or a " : " separator are skipped. A failed ExifTool
        // gives a null string and so an empty list, the same as a file without tags.
        if (!line.startsWith(QLatin1Char('[')) || close < 0 || colon < 0)
            continue;
        // For "[IFD0]   Make   : X", close is 5, giving "IFD0", and the text between the bracket
        // and the colon, trimmed, gives "Make", so the result is "IFD0:Make".
        tags << line.mid(1, close - 1) + QLatin1Char(':') + line.mid(close + 1, colon - close - 1).trimmed();
    }
    return tags;
}

int TagCountOf(const QString& path)
{
    // -G0:1 prints groups as "[EXIF:IFD0]"; -fast lets ExifTool skip scanning to the end of the
    // file.
    const QString out = ExifTool({QStringLiteral("-a"), QStringLiteral("-G0:1"), QStringLiteral("-s"),
                                  QStringLiteral("-u"), QStringLiteral("-fast"), path});
    // -1 tells failure apart from a file with no tags.
    if (out.isNull())
        return -1;
    int count = 0;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "[EXIF:IFD0]      Artist                          : Ann"
        if (!line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1String("[ExifTool")) ||
            line.startsWith(QLatin1String("[File")) || line.startsWith(QLatin1String("[Composite")))
            continue;
        ++count;
    }
    return count;
}

// Keyed by absolute path, so callers look files up by absoluteFilePath. The map is empty when the
// list is empty, the argument file cannot be written, or ExifTool fails.
QMap<QString, QStringList> TagsOfFiles(const QStringList& paths)
{
    QMap<QString, QStringList> result;
    if (paths.isEmpty())
        return result;
    // Through an argument file, so any name reaches ExifTool unchanged.
    QTemporaryDir work;
    QFile list(work.filePath(QStringLiteral("files.txt")));
    if (!list.open(QIODevice::WriteOnly))
        return result;
    for (const QString& path : paths)
        list.write(path.toUtf8() + "\n");
    list.close();
    const QString out = ExifTool({QStringLiteral("-j"), QStringLiteral("-a"), QStringLiteral("-G1"),
                                  QStringLiteral("-@"), list.fileName()});
    // With -j each file is a JSON object whose keys are "Group:Tag" names under -G1, plus
    // SourceFile, which is removed from the tag list and used as the key.
    const QJsonArray files = QJsonDocument::fromJson(out.toUtf8()).array();
    for (const QJsonValue& file : files) {
        const QJsonObject object = file.toObject();
        QStringList tags = object.keys();
        tags.removeAll(QStringLiteral("SourceFile"));
        // A path listed twice yields one entry, because insert replaces the earlier value.
        result.insert(QFileInfo(object.value(QStringLiteral("SourceFile")).toString()).absoluteFilePath(),
                      tags);
    }
    return result;
}

} // namespace TestImages
