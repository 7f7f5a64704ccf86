#pragma once

#include "engine/CleaningRun.h"
#include "engine/Orientation.h"
#include "engine/WhatIsLeft.h"
#include "engine/clsListEmu.h"
#include "support/TestImages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>

#include <functional>

// Options that remove only GPS, writing in output mode with the usual prefix and suffix.
inline CleanOptions GpsOnly(int mode)
{
    CleanOptions o;
    o.chkCleanAll = false;
    o.categories = CategoryFlags();
    o.categories.Set(kBoxGps, true);
    o.optOutputMode = mode;
    o.txtPrefix = QStringLiteral("cleaned_");
    o.txtSuffix = QStringLiteral("_cleaned");
    return o;
}

// Whether any of the "Group:Tag" names is a GPS tag.
inline bool HasGps(const QStringList& tags)
{
    for (const QString& tag : tags)
        if (tag.startsWith(QLatin1String("GPS:")))
            return true;
    return false;
}

// A file list holding paths, in order.
inline clsListEmu ListOf(const QStringList& paths)
{
    clsListEmu list;
    for (const QString& path : paths)
        list.AddItem(path);
    return list;
}

// Records what a cleaning run shows and answers its question.
class RecordingView : public ICleanView
{
public:
    QStringList statuses;
    QList<CleanProgress> progress;
    int questions = 0;
    QStringList existing; // the outputs the last question named
    bool answer = true;

    // Called with each status and each progress value as it comes, to act at that moment.
    std::function<void(const QString&)> onStatus;
    std::function<void(const CleanProgress&)> onProgress;

    void SetStatus(const QString& text) override
    {
        statuses << text;
        if (onStatus)
            onStatus(text);
    }
    void SetProgress(const CleanProgress& shown) override
    {
        progress << shown;
        if (onProgress)
            onProgress(shown);
    }
    bool AskOverwrite(const QStringList& outputs) override
    {
        ++questions;
        existing = outputs;
        return answer;
    }
};

// The orientation a run's read finds in each file, by path, as ExifTool reports it.
inline QMap<QString, int> Orientations(const QStringList& paths)
{
    QProcess process;
    process.start(TestImages::ExifToolProgram(), Orientation::ReadArguments(paths));
    process.waitForFinished(600000);
    QMap<QString, int> found;
    for (const QJsonValue& entry : QJsonDocument::fromJson(process.readAllStandardOutput()).array())
        found.insert(entry.toObject().value(QStringLiteral("SourceFile")).toString(),
                     Orientation::FromExifToolEntry(entry.toObject()));
    return found;
}

// ExifTool's reads of files as the run's check reads them, by path, without what says
// nothing of the file's content (ExifTool's version, the file system's facts, composites).
inline QMap<QString, QJsonObject> ExifToolReads(const QStringList& paths)
{
    QProcess process;
    process.start(TestImages::ExifToolProgram(), WhatIsLeftReadArguments(paths) + paths);
    process.waitForFinished(600000);
    QMap<QString, QJsonObject> read;
    for (const QJsonValue& entry : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QJsonObject tags = entry.toObject();
        const QString path = tags.take(QStringLiteral("SourceFile")).toString();
        for (const QString& key : tags.keys()) {
            if (key.startsWith(QLatin1String("ExifTool:")) || key.startsWith(QLatin1String("Composite:")) ||
                key.startsWith(QLatin1String("File:System:")))
                tags.remove(key);
        }
        read.insert(path, tags);
    }
    return read;
}
