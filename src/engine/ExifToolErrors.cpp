/*
 * Turns ExifTool's error output into one message per file and then judges and words each message.
 * ErrorMessagesByFile splits the error text into lines, keeps only those starting with "error:",
 * and ties each to a listed file whose name ends the line. IsReadError and PlainReason then test
 * the message for case-insensitive substrings through the shared ContainsAny helper. PlainReason
 * walks an ordered rule table, so the first rule that matches decides the wording.
 */
#include "engine/ExifToolErrors.h"

#include "platform/FileOps.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// True when any of parts occurs in text, ignoring letter case; an empty list or no match gives
// false.
bool ContainsAny(const QString& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QHash<QString, QString> ErrorMessagesByFile(const QString& errors, const QStringList& files)
{
    QHash<QString, QString> messages;
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    // The pattern splits both CRLF and LF line ends, and SkipEmptyParts drops blank lines.
    for (const QString& line : errors.split(lineEnd, Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("error:"), Qt::CaseInsensitive))
            continue;
        // Each line is tried against the files in order and stops at its first match; the contains
        // checks keep only the first message a file gets.
        for (const QString& file : files) {
            const QString tail = QStringLiteral(" - ") + file;
            // ExifTool writes the name back in its own spelling (on Windows with slashes for backslashes).
            if (Platform::EndsWithPath(line, tail) && !messages.contains(file)) {
                // Cuts off the six characters of "Error:" and the tail. Example: "Error: Not a
                // valid JPG - a.jpg" (30 characters) with tail " - a.jpg" (8) gives mid(6, 16),
                // trimmed to "Not a valid JPG".
                messages.insert(file, line.mid(6, line.size() - 6 - tail.size()).trimmed());
                break;
            }
            // When overwriting, a temporary file left beside the original by an interrupted run
            // is named instead of the original: "Error: Temporary file already exists: FILE_exiftool_tmp".
            if (Platform::EndsWithPath(line, QStringLiteral(": ") + file + QStringLiteral("_exiftool_tmp")) &&
                !messages.contains(file)) {
                // Here the whole text after "Error:" is kept, because the temporary file's name is
                // part of what the user needs to see.
                messages.insert(file, line.mid(6).trimmed());
                break;
            }
        }
    }
    return messages;
}

// The output-side list is checked first, so a message matching both lists is not a read error. A
// missing file ("error opening") also never counts.
bool IsReadError(const QString& message)
{
    // Where the output goes or how it is written never counts, whatever else the text says.
    if (ContainsAny(message, {"already exists", "error creating", "error writing", "error renaming", "space",
                              "permission", "temporary file", "read-only", "error opening"}))
        return false;
    return ContainsAny(message, {"format error", "not a valid", "unknown file type", "corrupt", "truncated",
                                 "not yet supported", "not supported", "eoi marker", "garbage", "incorrect",
                                 "error reading", "can't delete all meta information", "bad "});
}

QString PlainReason(const QString& message, const QString& file)
{
    static const char* const kCouldNotOpen =
        QT_TRANSLATE_NOOP("ExifToolErrors", "the file could not be opened (was it moved or deleted?)");
    // ExifTool says "Error opening file" for a file another program keeps to itself (Windows)
    // just as for a missing one; only asking the system tells them apart.
    static const char* const kInUse = QT_TRANSLATE_NOOP(
        "ExifToolErrors", "the file is in use by another program, which lets no other program read it");
    // Each rule pairs the substrings that select it with untranslated words; QT_TRANSLATE_NOOP
    // only marks them, and translate() is called when a rule is used.
    struct Rule
    {
        std::initializer_list<const char*> parts;
        const char* words;
    };
    // Order matters: "temporary file already exists" must come before "already exists", or the
    // generic wording would win.
    static const Rule rules[] = {
        {{"temporary file already exists"},
         QT_TRANSLATE_NOOP("ExifToolErrors",
                           "a temporary file of an earlier, interrupted run is in the way")},
        {{"already exists"},
         QT_TRANSLATE_NOOP("ExifToolErrors", "a file of the output's name is in the way")},
        {{"no space", "error writing"},
         QT_TRANSLATE_NOOP("ExifToolErrors", "the cleaned copy could not be written (is the disk full?)")},
        {{"error creating", "permission", "read-only"},
         QT_TRANSLATE_NOOP("ExifToolErrors", "the output folder cannot be written to")},
        {{"error renaming"},
         QT_TRANSLATE_NOOP("ExifToolErrors", "the cleaned copy could not replace the original")},
        {{"error opening file", "file not found"}, kCouldNotOpen},
        {{"not yet supported", "not supported", "can't delete all meta information"},
         QT_TRANSLATE_NOOP("ExifToolErrors", "ExifTool cannot write this kind of file")},
        {{"format error", "not a valid", "unknown file type", "corrupt", "truncated", "eoi marker",
          "garbage"},
         QT_TRANSLATE_NOOP("ExifToolErrors", "the file is damaged or is not an image ExifTool can read")},
    };
    for (const Rule& rule : rules) {
        if (!ContainsAny(message, rule.parts))
            continue;
        const char* words = rule.words;
        // kCouldNotOpen is compared by pointer, since the table holds that same pointer; only then
        // is the file system asked whether another program holds the file.
        if (words == kCouldNotOpen && !file.isEmpty() && Platform::HeldByAnotherProgram(file))
            words = kInUse;
        // Example: "Error opening file" for a file another program holds gives "the file is in use
        // by another program, which lets no other program read it (ExifTool: Error opening file)".
        return QCoreApplication::translate("ExifToolErrors", "%1 (ExifTool: %2)")
            .arg(QCoreApplication::translate("ExifToolErrors", words), message);
    }
    // An empty message matches no rule, so it reaches this generic wording.
    if (message.isEmpty())
        return QCoreApplication::translate("ExifToolErrors", "ExifTool reported an error");
    return QCoreApplication::translate("ExifToolErrors", "ExifTool reported: %1").arg(message);
}
