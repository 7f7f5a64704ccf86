#pragma once

#include "platform/FileOps.h"

#include <QHash>
#include <QString>

// The originals ExifTool reads, made safe from a swap. In a folder where other users may write,
// a name that was a plain photo when the run looked at it can be a link to a file only this user
// may read by the time ExifTool opens it, and ExifTool would clean that file into an output
// anybody can read. Such an original is opened once, never through a link, and ExifTool is given
// a pin of what was opened (a hard link or a copy) in the user's private work folder instead.
// Originals nobody else can replace are read where they are.
class InputPins
{
public:
    // folder is private to the user; tag keeps the names apart from other runs'.
    InputPins(QString folder, QString tag);
    ~InputPins();
    InputPins(const InputPins&) = delete;
    InputPins& operator=(const InputPins&) = delete;

    // The name ExifTool should read for input: input itself, or a pin made now (once; later
    // calls give the same). Empty, with error saying why, when a pin was needed and none could
    // be made.
    QString ReadName(const QString& input, QString* error);
    // The identity of the file a pin was made of; invalid for an input read where it is.
    Platform::FileIdentity PinnedIdentity(const QString& input) const;
    // Removes input's pin, if it has one.
    void Drop(const QString& input);

private:
    struct Pin
    {
        QString path;
        Platform::FileIdentity identity;
    };

    QString m_folder;
    QString m_tag;
    int m_made = 0;
    QHash<QString, Pin> m_pins;
};
