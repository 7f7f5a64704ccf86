#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace TestSupport {

// The folder where the build puts its programs (pelaro, the test helpers).
QString BinDir();

QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);
// Writes bytes to path, making its folders first; returns path.
QString MakeFile(const QString& path, const QByteArray& bytes);
// Every file under folder, hidden ones too, by its path relative to folder, with its bytes.
QMap<QString, QByteArray> FileTree(const QString& folder);

} // namespace TestSupport
