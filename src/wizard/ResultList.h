#pragma once

#include "platform/FileOps.h"

#include <QHash>
#include <QString>
#include <qnamespace.h>

class QListWidget;
struct CleanResult;
struct FileResult;

// The finished page's list of a run: every listed file with what it became, as an icon and a
// few words, the files that need a look first.
namespace ResultList {

// An item's path for the metadata viewer: the cleaned copy of a cleaned file, else the file.
inline constexpr int kPathRole = Qt::UserRole;
// An item's FileVerdict, as an int.
inline constexpr int kVerdictRole = Qt::UserRole + 1;
// A cleaned file's Platform::FileIdentity as the run left it; none for the other items.
inline constexpr int kWrittenRole = Qt::UserRole + 2;

// Fills list with the files of result (cleared first). Only the cleaned files' items can be dragged.
void Fill(QListWidget& list, const CleanResult& result);

// The path the viewer shows for a file: its cleaned copy when it was cleaned, else the file.
QString ShownPath(const FileResult& file);

// What the viewer shows above a file's metadata: its verdict, the reason and the findings.
QString Note(const FileResult& file);

// Note for every file of result that has a path to show, keyed by that path made absolute.
QHash<QString, QString> Notes(const CleanResult& result);

// The cleaned files of result as the run left them, keyed as Notes are.
QHash<QString, Platform::FileIdentity> Written(const CleanResult& result);

} // namespace ResultList
