/*
 * Gives ExifTool, for each original, either the original's own name or a pin made once in the
 * private folder and remembered by input name. Each pin stays on disk until Drop or the destructor
 * removes its file.
 */
#include "engine/InputPins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

InputPins::InputPins(QString folder, QString tag) : m_folder(std::move(folder)), m_tag(std::move(tag)) {}

InputPins::~InputPins()
{
    for (const Pin& pin : std::as_const(m_pins))
        QFile::remove(pin.path);
}

QString InputPins::ReadName(const QString& input, QString* error)
{
    const auto found = m_pins.constFind(input);
    if (found != m_pins.constEnd())
        return found->path;
    if (!Platform::OthersMayReplace(input))
        return input;
    if (m_folder.isEmpty()) {
        Platform::SetError(error,
                           QCoreApplication::translate("InputPins", "there is no private work folder"));
        return QString();
    }
    // The extension stays: ExifTool goes by it for a few kinds of file.
    const QString suffix = QFileInfo(input).suffix();
    Pin pin;
    // The counter goes up before use, so pins are numbered from 1: the third pin of tag "abc" for
    // "x.jpg" is "pelaro-abc-in-3.jpg".
    pin.path = QDir::toNativeSeparators(
        QDir(m_folder).filePath(QStringLiteral("pelaro-%1-in-%2").arg(m_tag).arg(++m_made) +
                                (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix)));
    // On failure nothing is remembered, so a later call tries again under the next number.
    if (!Platform::PinFile(input, pin.path, &pin.identity, error))
        return QString();
    m_pins.insert(input, pin);
    return pin.path;
}

Platform::FileIdentity InputPins::PinnedIdentity(const QString& input) const
{
    // An input with no pin yields a default-constructed identity.
    return m_pins.value(input).identity;
}

void InputPins::Drop(const QString& input)
{
    const auto found = m_pins.find(input);
    if (found == m_pins.end())
        return;
    QFile::remove(found->path);
    m_pins.erase(found);
}
