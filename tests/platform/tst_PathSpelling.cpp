// Paths Pelaro hands ExifTool come back in ExifTool's spelling: on Windows with slashes where
// Pelaro wrote backslashes, in error lines and in the -efile lists. These rules decide whether
// the two spellings name the same file; the Windows rows run on every system, and the same
// program runs under Wine with the Windows build.
#include "engine/ExifToolErrors.h"
#include "platform/Platform.h"

#include <QTest>

using Platform::PathSpelling;

// Lets PathSpelling values sit in QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Platform::PathSpelling)

namespace {

// Both rules are on, so slashes and backslashes count as alike and letter case is ignored, as
// NativeRules expects on Windows; kPosix turns both rules off.
const PathSpelling kWindows{true, true};
const PathSpelling kPosix{false, false};

} // namespace

class tst_PathSpelling : public QObject
{
    Q_OBJECT

private slots:
    void SameName_data();
    void SameName();
    void EndsWithPath_data();
    void EndsWithPath();
    void NativeRules();
    void ErrorLineInExifToolSpelling();
};

void tst_PathSpelling::SameName_data()
{
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("exifTools");
    QTest::addColumn<PathSpelling>("spelling");
    QTest::addColumn<bool>("same");

    QTest::newRow("windows: slashes for backslashes") << "Z:\\photos\\broken.jpg"
                                                      << "Z:/photos/broken.jpg" << kWindows << true;
    QTest::newRow("windows: letter case") << "C:\\Photos\\IMG.JPG"
                                          << "c:/photos/img.jpg" << kWindows << true;
    // Case folding must reach beyond ASCII: ë and Ë, and ä and Ä, match, while the CJK letters are
    // the same on both sides.
    QTest::newRow("windows: non-ASCII letter case") << "C:\\Zoë 東京\\Ärger.jpg"
                                                    << "C:/ZOË 東京/ärger.JPG" << kWindows << true;
    QTest::newRow("windows: another name") << "Z:\\photos\\a.jpg"
                                           << "Z:/photos/b.jpg" << kWindows << false;
    // The same letters separated differently must differ, so separators are compared, not dropped.
    QTest::newRow("windows: another folder") << "Z:\\photos\\a.jpg"
                                             << "Z:/photo/s/a.jpg" << kWindows << false;
    // Under POSIX rules a backslash is a letter of the name and never matches a slash.
    QTest::newRow("posix: a backslash is a letter") << "/p/a\\b.jpg"
                                                    << "/p/a/b.jpg" << kPosix << false;
    QTest::newRow("posix: letter case counts") << "/p/IMG.jpg"
                                               << "/p/img.jpg" << kPosix << false;
    QTest::newRow("posix: the same text") << "/p/Zoë 東京.jpg"
                                          << "/p/Zoë 東京.jpg" << kPosix << true;
}

void tst_PathSpelling::SameName()
{
    QFETCH(QString, ours);
    QFETCH(QString, exifTools);
    QFETCH(PathSpelling, spelling);
    QFETCH(bool, same);
    // Each row checks both functions: equal keys, and the ExifTool spelling ending with ours,
    // which for names of equal length means the same name, so the two functions must agree.
    QCOMPARE(Platform::PathSpellingKey(ours, spelling) == Platform::PathSpellingKey(exifTools, spelling),
             same);
    QCOMPARE(Platform::EndsWithPath(exifTools, ours, spelling), same);
}

void tst_PathSpelling::EndsWithPath_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<PathSpelling>("spelling");
    QTest::addColumn<bool>("ends");

    QTest::newRow("windows error line")
        << "Error: Not a valid JPEG (looks more like a TXT) - Z:/photos/notes.jpg"
        << " - Z:\\photos\\notes.jpg" << kWindows << true;
    // old-notes.jpg ends with notes.jpg as text, but the tail begins with " - ", so the extra
    // letters break the match: the whole tail must match, separator included.
    QTest::newRow("windows: a longer name ending the same")
        << "Error: Not a valid JPEG - Z:/photos/old-notes.jpg"
        << " - Z:\\photos\\notes.jpg" << kWindows << false;
    // A tail longer than the line can never be its end.
    QTest::newRow("windows: tail longer than the line") << "jpg"
                                                        << "Z:\\a.jpg" << kWindows << false;
    QTest::newRow("posix error line") << "Error: Not a valid JPEG - /photos/notes.jpg"
                                      << " - /photos/notes.jpg" << kPosix << true;
    // Under POSIX rules the tail's backslashes are letters and do not match the line's slashes.
    QTest::newRow("posix: other slashes") << "Error: Not a valid JPEG - /photos/notes.jpg"
                                          << " - \\photos\\notes.jpg" << kPosix << false;
    // An empty tail is expected not to match, even though every text ends with the empty string.
    QTest::newRow("empty tail") << "Error: x"
                                << "" << kWindows << false;
}

void tst_PathSpelling::EndsWithPath()
{
    QFETCH(QString, line);
    QFETCH(QString, tail);
    QFETCH(PathSpelling, spelling);
    QFETCH(bool, ends);
    QCOMPARE(Platform::EndsWithPath(line, tail, spelling), ends);
}

void tst_PathSpelling::NativeRules()
{
    // The native rules must follow the platform the binary runs on: both on under Windows and both
    // off elsewhere.
    const PathSpelling native = Platform::NativePathSpelling();
    QCOMPARE(native.slashesAlike, Platform::IsWindows());
    QCOMPARE(native.caseBlind, Platform::IsWindows());
}

// ExifTool's reason reaches the file it is about, however ExifTool spells the name.
void tst_PathSpelling::ErrorLineInExifToolSpelling()
{
    // On Windows our name uses backslashes and ExifTool's uses slashes; elsewhere both are the
    // same text, so the check comes down to an exact match.
    const QString ours =
        Platform::IsWindows() ? QStringLiteral("Z:\\photos\\Notes.jpg") : QStringLiteral("/photos/Notes.jpg");
    const QString exifTools = Platform::IsWindows() ? QStringLiteral("Z:/photos/Notes.jpg") : ours;
    // A warning line and an error line about the same file; the expected message is the error's
    // reason, without "Error: " and without the " - path" tail.
    const QString errors =
        QStringLiteral("Warning: something - %1\nError: Not a valid JPEG (looks more like a "
                       "TXT) - %1\n")
            .arg(exifTools);
    // The result is keyed by our spelling of the name, although the lines use ExifTool's.
    const QHash<QString, QString> messages = ErrorMessagesByFile(errors, {ours});
    QCOMPARE(messages.value(ours), QStringLiteral("Not a valid JPEG (looks more like a TXT)"));
}

QTEST_GUILESS_MAIN(tst_PathSpelling)
#include "tst_PathSpelling.moc"
