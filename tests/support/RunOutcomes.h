#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One run that ends in a different outcome for each of its files, for the tests that check that
// the window's list, its summary, pelaro-cli's --json and the problem log tell the same story.
// The run removes Exif (and its GPS) only and writes "<name>_cleaned.<ext>" beside each file; the
// overwrite question is answered No.
namespace RunOutcomes {

struct OutcomeFile
{
    QString name;    // in the folder
    QString verdict; // VerdictName of what the run makes of it
};

// The files, in list order: each verdict once.
const std::vector<OutcomeFile>& Table();

// Makes the files of Table() in folder (which must exist) and returns their paths in list order.
// The one to be skipped is made and removed again, so the list names a file that is gone; the
// one to be declined gets an output that exists already. Empty on failure.
QStringList Make(const QString& folder);

// The output that stood before the run and must stay as it was.
QString DeclinedOutput(const QString& folder);

} // namespace RunOutcomes
