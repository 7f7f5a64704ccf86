#pragma once

#include "engine/ConsoleRunner.h"

#include <QString>

#include <functional>
#include <vector>

// Runs the argument-file texts of a cleaning run through ExifTool. Kept behind an interface
// so the run does not care whether chunks go one after the other or to several workers.
class IChunkRunner
{
public:
    virtual ~IChunkRunner() = default;

    // Runs every text, reporting each result through done in the order of the texts.
    // Returns false when an argument file could not be written; the run then stops.
    virtual bool RunChunks(const std::vector<QString>& texts,
                           const std::function<void(int index, const ConsoleResult& result)>& done) = 0;
};

// One ExifTool process per chunk, one chunk after the other: each text goes into a fresh
// argument file that only this user can read, created exclusively in tempFolder (so nothing
// planted there can redirect it), and removed once ExifTool is done with it.
class ExifToolChunkRunner : public IChunkRunner
{
public:
    ExifToolChunkRunner(QString exifTool, QString tempFolder, std::function<void()> idle = {});

    bool RunChunks(const std::vector<QString>& texts,
                   const std::function<void(int index, const ConsoleResult& result)>& done) override;

    // The arguments ExifTool gets for one argument file.
    static QStringList Arguments(const QString& argumentFile);

private:
    QString m_exifTool;
    QString m_tempFolder;
    std::function<void()> m_idle;
};
