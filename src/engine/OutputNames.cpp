#include "engine/OutputNames.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>

QString RenameModeName(int mode)
{
    switch (mode) {
    case static_cast<int>(RenameMode::Counter):
        return QStringLiteral("counter");
    case static_cast<int>(RenameMode::Random):
        return QStringLiteral("random");
    default:
        return QStringLiteral("keep");
    }
}

int RenameModeFromName(const QString& name)
{
    for (int mode = 0; mode <= kLastRenameMode; ++mode) {
        if (name == RenameModeName(mode))
            return mode;
    }
    return -1;
}

QString CounterBaseName(int number)
{
    // Four digits sort well in a file manager; a run of more files simply gets more digits.
    return QStringLiteral("photo-%1").arg(number, 4, 10, QLatin1Char('0'));
}

QString RandomBaseName()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz234567";
    constexpr int kLength = 12;
    // The name must not let anyone guess the next one or the order of a batch: the system's
    // generator, not a seeded one.
    QRandomGenerator* source = QRandomGenerator::system();
    QString name;
    name.reserve(kLength);
    for (int i = 0; i < kLength; ++i)
        name += QLatin1Char(kAlphabet[source->bounded(32)]);
    return name;
}

bool NameHoldsDate(const QString& fileName)
{
    // Year, month and day, written together or each pair parted by the same "-", "_" or "."; no
    // digit right before the year or right after the day, unless a time follows the date
    // directly ("20250723183512"), so a longer number is not read as one.
    static const QRegularExpression date(QStringLiteral(
        R"((?<!\d)(?:19|20)\d\d([-_.]?)(?:0[1-9]|1[0-2])\1(?:0[1-9]|[12]\d|3[01])(?:(?!\d)|\d{6}(?!\d)))"));
    return date.match(fileName).hasMatch();
}
