#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport {

// The folder where the build puts its programs (pelaro, the test helpers).
QString BinDir();

QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);
// Writes bytes to path, making its folders first; returns path.
QString MakeFile(const QString& path, const QByteArray& bytes);

} // namespace TestSupport
