#pragma once

// Runs the real pelaro-cli as a script would, in a folder of its own with its own home and
// TEMP, on images the test makes itself.

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

// What one run of pelaro-cli left: its exit code and both output streams.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QString Errors() const { return QString::fromUtf8(err); }
    QStringList OutLines() const
    {
        return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Every line of standard output as a JSON object; empty when a line is no JSON object.
    QList<QJsonObject> Json() const
    {
        QList<QJsonObject> objects;
        for (const QByteArray& line : out.split('\n')) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(line, &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                return {};
            objects << document.object();
        }
        return objects;
    }
    // The file objects of a --json run by their input path.
    QMap<QString, QJsonObject> JsonFiles() const
    {
        QMap<QString, QJsonObject> files;
        for (const QJsonObject& object : Json()) {
            if (object.value(QStringLiteral("type")).toString() == QLatin1String("file"))
                files.insert(object.value(QStringLiteral("input")).toString(), object);
        }
        return files;
    }
    QJsonObject JsonSummary() const
    {
        const QList<QJsonObject> objects = Json();
        return objects.isEmpty() ? QJsonObject() : objects.constLast();
    }
};

class CliFixture
{
public:
    CliFixture()
    {
        QDir().mkpath(Path(QStringLiteral("temp")));
        QDir().mkpath(Path(QStringLiteral("home")));
    }

    QString Path(const QString& name) const { return QDir::cleanPath(m_dir.filePath(name)); }

    static QString Program() { return TestSupport::BinDir() + QStringLiteral("/pelaro-cli"); }

    // The system's environment with a home and TEMP of the test's own, so no run touches the
    // developer's settings, trash or work files.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TEMP"), Path(QStringLiteral("temp")));
        environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.remove(QStringLiteral("PELARO_EXIFTOOL"));
        return environment;
    }

    // Runs pelaro-cli in the fixture's folder with arguments and input on standard input.
    CliRun Run(const QStringList& arguments, const QByteArray& input = QByteArray()) const
    {
        return Run(arguments, input, Environment());
    }

    CliRun Run(const QStringList& arguments, const QByteArray& input,
               const QProcessEnvironment& environment) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(Path(QStringLiteral(".")));
        process.start(Program(), arguments);
        CliRun run;
        if (!process.waitForStarted(30000))
            return run;
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(180000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        return run;
    }

    // A small photo with Exif (IFD0:Make, ExifIFD:DateTimeOriginal) and GPS at name, its
    // folders made first; rich adds a thumbnail, XMP, IPTC, Photoshop, ICC and a comment.
    QString MakePhoto(const QString& name, bool rich = false, const char* format = "JPEG") const
    {
        const QString path = Path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!TestImages::MakeImage(path, format))
            return QString();
        const bool written = rich ? TestImages::AddRichMetadata(path) : TestImages::AddExifAndGps(path);
        return written ? path : QString();
    }

    // Every file below folder, hidden ones too: relative path -> contents.
    static QMap<QString, QByteArray> Contents(const QString& folder)
    {
        QMap<QString, QByteArray> contents;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            contents.insert(QDir(folder).relativeFilePath(path), TestSupport::ReadAll(path));
        }
        return contents;
    }

    static bool HasGps(const QStringList& tags)
    {
        for (const QString& tag : tags) {
            if (tag.startsWith(QLatin1String("GPS:")))
                return true;
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
};
