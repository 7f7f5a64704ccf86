#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// ExifTool's error output, read file by file.

// The first message ExifTool's error output gives for each of files: the lines
// "Error: MESSAGE - FILE" (any letter case), matched by their end, so a file name that itself
// holds " - " is found too, and "Error: MESSAGE: FILE_exiftool_tmp", which names the temporary
// file in the way of overwriting FILE. Warnings are left out: they never make a file fail.
QHash<QString, QString> ErrorMessagesByFile(const QString& errors, const QStringList& files);

// True when an ExifTool error is about the original itself (damaged, not an image, a format
// ExifTool cannot write), as opposed to where its output goes (a folder that cannot be written,
// a full disk, a name that is taken). Only such originals are ever moved away.
bool IsReadError(const QString& message);

// What went wrong, in plain words, followed by ExifTool's own message when there is one. With
// the file ExifTool was given, a file it could not open is told apart from a missing one when
// another program holds it.
QString PlainReason(const QString& message, const QString& file = QString());
