#include "platform/ExtendedAttributes.h"

#include <QByteArray>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/types.h>
#include <sys/xattr.h>
#endif

namespace Platform {

#ifdef Q_OS_LINUX

namespace {

// Larger values come back empty (the name still counts): nobody needs to read more of them.
constexpr ssize_t kMaxValueBytes = 64 * 1024;
constexpr ssize_t kMaxListBytes = 1024 * 1024;

// Asks read for the size (no buffer), then reads; again when the value grew in between.
template <typename Read> QByteArray ReadSized(Read read, ssize_t limit)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size <= 0 || size > limit)
            return QByteArray();
        QByteArray buffer(static_cast<qsizetype>(size), '\0');
        const ssize_t got = read(buffer.data(), static_cast<size_t>(size));
        if (got >= 0)
            return buffer.left(static_cast<qsizetype>(got));
        if (errno != ERANGE)
            return QByteArray();
    }
    return QByteArray();
}

} // namespace

QMap<QString, QString> ExtendedAttributes(const QString& path)
{
    QMap<QString, QString> attributes;
    const QByteArray name = QFile::encodeName(path);
    const QByteArray list =
        ReadSized([&name](char* buffer, size_t size) { return llistxattr(name.constData(), buffer, size); },
                  kMaxListBytes);
    // The list is the attribute names, each ending in a null byte.
    for (const QByteArray& attribute : list.split('\0')) {
        if (attribute.isEmpty())
            continue;
        const QByteArray value = ReadSized(
            [&name, &attribute](char* buffer, size_t size) {
                return lgetxattr(name.constData(), attribute.constData(), buffer, size);
            },
            kMaxValueBytes);
        attributes.insert(QString::fromUtf8(attribute), QString::fromUtf8(value));
    }
    return attributes;
}

#else

QMap<QString, QString> ExtendedAttributes(const QString&)
{
    return {};
}

#endif

} // namespace Platform
