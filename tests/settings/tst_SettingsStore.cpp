/*
 * Tests the settings store at two levels: the INI reader and writer behind ReadIniValue,
 * WriteIniValue and IniFile, and the layer above it that picks a portable settings.ini or a
 * per-user store and loads and saves a SettingsRecord. init removes settings.ini before every test
 * and row, so each case starts from the bytes it sets or from no file. Data-driven rows give exact
 * bytes before and after a write, which pins CR LF endings, key order, case rules and blank-line
 * handling byte for byte. Other tests change permissions, file-size limits, FIFOs and
 * XDG_CONFIG_HOME, and check that a failure leaves the old file whole.
 */
#include "settings/SettingsBackend.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include "support/TestSupport.h"

#include <QSettings>
#include <QtTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <thread>

namespace {

// Every test reads and writes this one section; the capitalised rows show that headers match it in
// any case.
const QString kSection = QStringLiteral("Pelaro");

} // namespace

class tst_SettingsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of settings.ini inside m_dir, set anew by init for every test.
    QString m_ini;

    QByteArray Ini() const { return TestSupport::ReadAll(m_ini); }
    void SetIni(const QByteArray& bytes) { QVERIFY(TestSupport::WriteAll(m_ini, bytes)); }
    // Wraps ReadIniValue so that an absent key and a failed read give different strings: the
    // default "<default>" for a missing key, and "<failed>" when ReadIniValue returns no value at
    // all; rows compare against these markers.
    QString Read(const QString& key, const QString& def = QStringLiteral("<default>"))
    {
        return ReadIniValue(m_ini, kSection, key, def).value_or(QStringLiteral("<failed>"));
    }

private slots:
    // Runs before every test function and every data row; removing the file means a write starts
    // only from the bytes a row sets, never from a previous test's file.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath(QStringLiteral("settings.ini"));
        QFile::remove(m_ini);
    }

    // Reading a missing file creates it with zero bytes (not even a header) and returns the
    // caller's default.
    void firstReadCreatesEmptyFileAndGivesDefault()
    {
        QCOMPARE(Read(QStringLiteral("txtPrefix"), QStringLiteral("cleaned_")), QStringLiteral("cleaned_"));
        QVERIFY(QFileInfo(m_ini).isFile());
        QCOMPARE(Ini(), QByteArray());
    }

    void allKeysInSaveOrderAreListedInReverse()
    {
        // Every key the program saves, written in the order the window writes them into a new
        // file, comes out listed in reverse: each new key goes right under the header.
        const QStringList& saveOrder = SaveOrder();
        QStringList tableKeys;
        for (const SettingKey& row : SettingKeys())
            tableKeys << row.key;
        // The set comparison proves SaveOrder and SettingKeys name the same keys; the size check
        // then rules out a duplicate in either list, which the sets alone would hide.
        QCOMPARE(QSet<QString>(saveOrder.begin(), saveOrder.end()),
                 QSet<QString>(tableKeys.begin(), tableKeys.end()));
        QCOMPARE(saveOrder.size(), tableKeys.size());
        QByteArray expected = "[Pelaro]\r\n";
        // Built from the end: for a save order a, b, c written as v0, v1, v2, the file reads c=v2,
        // b=v1, a=v0 under the header.
        for (qsizetype i = saveOrder.size() - 1; i >= 0; --i)
            expected += saveOrder.at(i).toUtf8() + "=v" + QByteArray::number(i) + "\r\n";
        for (qsizetype i = 0; i < saveOrder.size(); ++i)
            QVERIFY(WriteIniValue(m_ini, kSection, saveOrder.at(i), QStringLiteral("v%1").arg(i)));
        QCOMPARE(Ini(), expected);
    }

    // Each row is the file before one WriteIniValue, the key and value written, and the exact file
    // after. The rows fix these rules: header and key match in any case, and the key is rewritten
    // in the caller's spelling; a key line is exactly key= with no blanks; only the first matching
    // line in the section is replaced; a missing section is appended after one blank line; every
    // line ends in CR LF.
    void writes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("empty file") << QByteArray() << "optOutputMode"
                                    << "3" << QByteArray("[Pelaro]\r\noptOutputMode=3\r\n");
        QTest::newRow("new key goes right under the header")
            << QByteArray("[Pelaro]\r\noptOutputMode=3\r\n") << "txtPrefix"
            << "p_" << QByteArray("[Pelaro]\r\ntxtPrefix=p_\r\noptOutputMode=3\r\n");
        QTest::newRow("existing key keeps its place, found in capitals")
            << QByteArray("[PELARO]\r\na=1\r\nOPTOUTPUTMODE=1\r\nb=2\r\n") << "optOutputMode"
            << "2" << QByteArray("[PELARO]\r\na=1\r\noptOutputMode=2\r\nb=2\r\n");
        QTest::newRow("longer key does not match")
            << QByteArray("[Pelaro]\r\nchkCleanExifGPS=1\r\n") << "chkCleanExif"
            << "0" << QByteArray("[Pelaro]\r\nchkCleanExif=0\r\nchkCleanExifGPS=1\r\n");
        QTest::newRow("blanks around = are no key line")
            << QByteArray("[Pelaro]\r\ntxtPrefix = x\r\n") << "txtPrefix"
            << "y" << QByteArray("[Pelaro]\r\ntxtPrefix=y\r\ntxtPrefix = x\r\n");
        QTest::newRow("first of two lines is replaced") << QByteArray("[Pelaro]\r\nk=1\r\nk=2\r\n") << "k"
                                                        << "3" << QByteArray("[Pelaro]\r\nk=3\r\nk=2\r\n");
        QTest::newRow("key in another section is not ours")
            << QByteArray("[Other]\r\nk=1\r\n\r\n[Pelaro]\r\nx=1\r\n") << "k"
            << "2" << QByteArray("[Other]\r\nk=1\r\n\r\n[Pelaro]\r\nk=2\r\nx=1\r\n");
        QTest::newRow("missing section is appended after one blank line")
            << QByteArray("[Other]\r\nk=1\r\n") << "k"
            << "2" << QByteArray("[Other]\r\nk=1\r\n\r\n[Pelaro]\r\nk=2\r\n");
        // Two leading blank lines go, four blank lines between sections become one, and the two
        // after k=1 are trimmed, while the free text line outside any section is kept.
        QTest::newRow("blank runs shrink, ends are trimmed, foreign lines stay")
            << QByteArray(
                   "\r\n\r\nfree text\r\n[Other]\r\nz=9\r\n\r\n\r\n\r\n\r\n[Pelaro]\r\nk=1\r\n\r\n\r\n")
            << "k"
            << "2" << QByteArray("free text\r\n[Other]\r\nz=9\r\n\r\n[Pelaro]\r\nk=2\r\n");
        QTest::newRow("last line without line break is replaced to the end")
            << QByteArray("[Pelaro]\r\na=1\r\nk=old value") << "k"
            << "new" << QByteArray("[Pelaro]\r\na=1\r\nk=new\r\n");
        QTest::newRow("value with blanks, = and [")
            << QByteArray("[Pelaro]\r\n") << "txtOutput"
            << " a = b [c] " << QByteArray("[Pelaro]\r\ntxtOutput= a = b [c] \r\n");
        // A lone CR counts as a line break on reading, and the file is written back with CR LF
        // throughout.
        QTest::newRow("lone CR ends a line and is written as CR LF")
            << QByteArray("[Pelaro]\ra=1\rk=1") << "k"
            << "2" << QByteArray("[Pelaro]\r\na=1\r\nk=2\r\n");
        // A [ starts a header only at the start of a line, so txtOutput=/x[1] does not end the
        // section.
        QTest::newRow("key after a value holding [ is still in the section")
            << QByteArray("[Pelaro]\r\ntxtOutput=/x[1]\r\nk=1\r\n") << "k"
            << "2" << QByteArray("[Pelaro]\r\ntxtOutput=/x[1]\r\nk=2\r\n");
    }

    void writes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        SetIni(before);
        QVERIFY(WriteIniValue(m_ini, kSection, key, value));
        QCOMPARE(Ini(), after);
        // Reading the key back must give the value written, so each row also checks the reader
        // against the writer.
        QCOMPARE(Read(key), value);
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // One file holding every reading rule: a comment line, blank runs, a foreign section with
        // a shorter key, a capitalised header and key, blanks around =, values holding = and [, a
        // duplicate key, and a last line with no break. A row expecting "<default>" is a case
        // where no line counts as the key.
        const QByteArray handWritten =
            "; notes\r\n\r\n\r\n[Other]\r\nchkCleanExif=9\r\n\r\n\r\n\r\n\r\n"
            "[PELARO]\r\nOPTOUTPUTMODE=1\r\nchkCleanExifGPS=1\r\ntxtPrefix = x\r\n"
            "txtSuffix= _a=b \r\ntxtOutput=/p[1]\r\nk=first\r\nk=second\r\nlast=no break";
        QTest::newRow("capitalised header and key") << handWritten << "optOutputMode"
                                                    << "1";
        QTest::newRow("longer key is not a match") << handWritten << "chkCleanExif"
                                                   << "<default>";
        QTest::newRow("blanks around =") << handWritten << "txtPrefix"
                                         << "<default>";
        QTest::newRow("value kept untrimmed with =") << handWritten << "txtSuffix"
                                                     << " _a=b ";
        QTest::newRow("value with [") << handWritten << "txtOutput"
                                      << "/p[1]";
        QTest::newRow("first match wins") << handWritten << "k"
                                          << "first";
        QTest::newRow("last line without break") << handWritten << "last"
                                                 << "no break";
        QTest::newRow("header in the middle of a line is no header")
            << QByteArray("x [Pelaro]\r\nk=1\r\n") << "k"
            << "<default>";
        // Only CR LF or a lone CR ends a line, so "a=1\nk=2" is one line whose key is a, and k is
        // never found.
        QTest::newRow("lone LF stays inside the line") << QByteArray("[Pelaro]\r\na=1\nk=2\r\n") << "k"
                                                       << "<default>";
    }

    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        SetIni(file);
        QCOMPARE(Read(key), expected);
    }

    void lineBreaksNeverReachTheFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row could add or break a line if it were written: a value holding a line break, a
        // key holding CR or =, or a key starting with [.
        QTest::newRow("LF in value") << "txtOutput"
                                     << "a\nchkCleanGPS=0";
        QTest::newRow("CR LF in value") << "txtOutput"
                                        << "a\r\n[Pelaro]\r\nk=evil";
        QTest::newRow("CR in key") << "k\r[x]"
                                   << "1";
        QTest::newRow("= in key") << "a=b"
                                  << "1";
        QTest::newRow("key that is a header") << "[Pelaro]"
                                              << "1";
    }

    void lineBreaksNeverReachTheFile()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QByteArray before = "[Pelaro]\r\nk=1\r\nchkCleanGPS=1\r\n";
        SetIni(before);
        // The write is refused and the file stays byte for byte as it was, so the refusal comes
        // before anything is written.
        QVERIFY(!WriteIniValue(m_ini, kSection, key, value));
        QCOMPARE(Ini(), before);
    }

    // A 100000-character value is written, a key after it, then the value is replaced by one a
    // character longer; both read back, so neither the reader nor the replacement stops at a fixed
    // length.
    void noLengthLimit()
    {
        const QString big(100000, QLatin1Char('x'));
        QVERIFY(WriteIniValue(m_ini, kSection, QStringLiteral("big"), big));
        QVERIFY(WriteIniValue(m_ini, kSection, QStringLiteral("after"), QStringLiteral("1")));
        QVERIFY(WriteIniValue(m_ini, kSection, QStringLiteral("big"), big + QLatin1Char('y')));
        QCOMPARE(Read(QStringLiteral("big")), big + QLatin1Char('y'));
        QCOMPARE(Read(QStringLiteral("after")), QStringLiteral("1"));
    }

    void nonAsciiRoundTrips()
    {
        // A path with accented and CJK characters must round-trip unchanged through a write and a
        // read.
        const QString value = QStringLiteral("/home/zoë/Bilder/日本");
        QVERIFY(WriteIniValue(m_ini, kSection, QStringLiteral("sLastDir"), value));
        QCOMPARE(Read(QStringLiteral("sLastDir")), value);
    }

    void readOnlyFolderFailsWithoutTouchingAnything()
    {
#ifdef Q_OS_WIN
        QSKIP("POSIX permissions");
#else
        // Root ignores folder permissions, so under an effective user ID of 0 the read and write
        // below would succeed.
        if (geteuid() == 0)
            QSKIP("root can write into read-only folders");
        QTemporaryDir locked;
        // Owner read and search only: the read, which would create the file, gives no value, and
        // the write fails; permissions are restored at the end so QTemporaryDir can remove the
        // folder.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString ini = locked.filePath(QStringLiteral("settings.ini"));
        QVERIFY(!ReadIniValue(ini, kSection, QStringLiteral("k"), QStringLiteral("d")).has_value());
        QVERIFY(!WriteIniValue(ini, kSection, QStringLiteral("k"), QStringLiteral("1")));
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    }

    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("valueSize");
        // The two rows make the limit strike at different points of Save: a 64 KiB value against
        // 4096 bytes fails during writing, a 100-byte value against 16 bytes only when the
        // buffered data is flushed.
        QTest::addColumn<int>("limit");
        // More than a write buffer holds: the write itself fails.
        QTest::newRow("larger than the write buffer") << 64 * 1024 << 4096;
        // Small enough to sit in a write buffer: only the flush meets the full disk.
        QTest::newRow("held in the write buffer") << 100 << 16;
    }

    void fullDiskKeepsTheOldFile()
    {
#ifdef Q_OS_WIN
        QSKIP("file-size limits are POSIX");
#else
        QFETCH(int, valueSize);
        QFETCH(int, limit);
        // A file-size limit stands in for a full disk: writes past it fail with EFBIG.
        const QByteArray before = "[Pelaro]\r\ntxtPrefix=old_\r\n";
        SetIni(before);
        IniFile file;
        QVERIFY(file.Load(m_ini));
        QVERIFY(file.Set(kSection, QStringLiteral("big"), QString(valueSize, QLatin1Char('x'))));
        struct rlimit old;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Left at its default, SIGXFSZ would kill the test process once the limit is passed;
        // ignored, the write returns EFBIG instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = old;
        limited.rlim_cur = rlim_t(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString error;
        const bool saved = file.Save(m_ini, &error);
        // Limit and handler are put back right after Save, before any QVERIFY could return early
        // with them still in force.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        // The old file is whole, and no temporary file is left beside it.
        QCOMPARE(Ini(), before);
        // Hidden files are listed too, so a dot-named temporary file left behind would show up.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("settings.ini")});
#endif
    }

    void readingChangesNoPermissions()
    {
#ifdef Q_OS_WIN
        QSKIP("POSIX permissions");
#else
        // A settings.ini the user linked to a read-only file is read as it is; nothing makes the
        // file (or the file behind the link) writable.
        const QString target = m_dir.filePath(QStringLiteral("shared.ini"));
        QVERIFY(TestSupport::WriteAll(target, "[Pelaro]\r\ntxtPrefix=linked_\r\n"));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::link(target, m_ini));
        QCOMPARE(Read(QStringLiteral("txtPrefix")), QStringLiteral("linked_"));
        IniFile file;
        QVERIFY(file.Load(m_ini));
        // No write bit is added to the target by Read or Load.
        QCOMPARE(QFileInfo(target).permissions() &
                     (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        // The name is still a link, so reading did not replace it with a regular file.
        QVERIFY(QFileInfo(m_ini).isSymLink());
        // Owner write is given back so the temporary folder can be removed.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
#endif
    }

    void oneParseServesEveryKey()
    {
        // A settings file grown large (a pasted value, a foreign section) is read once for all
        // keys, and every key still comes out right.
        QByteArray text = "[Other]\r\n";
        // About 200000 lines of some 35 bytes each put several megabytes of a foreign section
        // before the Pelaro section.
        for (int i = 0; i < 200000; ++i)
            text += "filler" + QByteArray::number(i) + "=" + QByteArray(20, 'x') + "\r\n";
        text += "[Pelaro]\r\ntxtPrefix=p_\r\noptOutputMode=1\r\n";
        SetIni(text);
        IniFile file;
        QVERIFY(file.Load(m_ini));
        QCOMPARE(file.Value(kSection, QStringLiteral("txtPrefix")),
                 std::optional<QString>(QStringLiteral("p_")));
        QCOMPARE(file.Value(kSection, QStringLiteral("optOutputMode")),
                 std::optional<QString>(QStringLiteral("1")));
        // An absent key gives an empty optional, not an empty string.
        QCOMPARE(file.Value(kSection, QStringLiteral("txtSuffix")), std::optional<QString>());
    }

    void randomFilesRoundTrip()
    {
        // Whatever a settings file holds (random lines, headers, "=" and brackets anywhere),
        // reading never fails on it, and a value written is the value read back, also after the
        // file is written and read again. The seed makes a failure repeatable.
        QRandomGenerator random(20261216);
        // The alphabet holds the characters the parser cares about (=, [, ], ;, blank, tab and the
        // section name's letters) plus non-ASCII ones.
        const QString alphabet = QStringLiteral("ab=[]; Pelaro\t\u00e9\u65e5#");
        auto text = [&](int length) {
            QString result;
            for (int i = 0; i < length; ++i)
                result += alphabet.at(random.bounded(alphabet.size()));
            return result;
        };
        for (int round = 0; round < 300; ++round) {
            QString contents;
            const int lines = random.bounded(12);
            for (int i = 0; i < lines; ++i) {
                // One line in four is a bare section header, so the section often appears more
                // than once; about one break in three is a lone LF, which stays inside a line.
                contents += random.bounded(4) == 0 ? QStringLiteral("[Pelaro]") : text(random.bounded(16));
                contents += random.bounded(3) == 0 ? QStringLiteral("\n") : QStringLiteral("\r\n");
            }
            IniFile file;
            file.Parse(contents);
            QString key = text(1 + random.bounded(8));
            const QString value = text(random.bounded(16));
            if (!file.Set(kSection, key, value)) {
                // Only keys that could not be read back are refused.
                QVERIFY(key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char('[')));
                continue;
            }
            QCOMPARE(file.Value(kSection, key), std::optional<QString>(value));
            IniFile again;
            again.Parse(file.Text());
            QCOMPARE(again.Value(kSection, key), std::optional<QString>(value));
        }
    }

    void replacementIsAtomic()
    {
        // The new text lands through a rename, so the old inode is never truncated in place.
        SetIni("[Pelaro]\r\nk=1\r\n");
        // The handle opened before the write keeps reading the old inode; had the file been
        // truncated and rewritten in place, readAll would see the new text or nothing.
        QFile held(m_ini);
        QVERIFY(held.open(QIODevice::ReadOnly));
        QVERIFY(WriteIniValue(m_ini, kSection, QStringLiteral("k"), QStringLiteral("2")));
        QCOMPARE(held.readAll(), QByteArray("[Pelaro]\r\nk=1\r\n"));
        QCOMPARE(Ini(), QByteArray("[Pelaro]\r\nk=2\r\n"));
    }

    void portableMarker_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("portable");
        // Only a regular file named PORTABLE counts, read-only or not; a folder of that name does
        // not.
        QTest::newRow("none") << "none" << false;
        QTest::newRow("file") << "file" << true;
        QTest::newRow("read-only file") << "readonly" << true;
        QTest::newRow("folder") << "folder" << false;
    }

    void portableMarker()
    {
        QFETCH(QString, kind);
        QFETCH(bool, portable);
        QTemporaryDir program;
        const QString marker = program.filePath(QStringLiteral("PORTABLE"));
        if (kind == QLatin1String("file") || kind == QLatin1String("readonly"))
            QVERIFY(TestSupport::WriteAll(marker, QByteArray()));
        if (kind == QLatin1String("readonly"))
            QFile::setPermissions(marker, QFile::ReadOwner);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(marker));
        // Reset clears the decision made earlier so each row decides anew; the reset at the end
        // keeps later tests from inheriting portable mode.
        ResetPortableModeForTesting();
        InitPortableMode(program.path());
        QCOMPARE(IsPortableMode(), portable);
        // Decided once: a marker that appears later changes nothing.
        if (!portable && kind == QLatin1String("none")) {
            QVERIFY(TestSupport::WriteAll(marker, QByteArray()));
            InitPortableMode(program.path());
            QVERIFY(!IsPortableMode());
        }
        ResetPortableModeForTesting();
    }

    // A FIFO planted under the settings file's name (portable or per-user store) is neither
    // read nor written: reading it would wait for a writer that never comes.
    void fifoAsSettingsFileDoesNotBlock_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::newRow("settings.ini") << true;
        QTest::newRow("per-user store") << false;
    }

    void fifoAsSettingsFileDoesNotBlock()
    {
#ifdef Q_OS_WIN
        QSKIP("FIFOs are POSIX");
#else
        QFETCH(bool, portable);
        QTemporaryDir home;
        // Points the per-user store into a temporary folder, so its file is
        // home/<app>/Pelaro.conf.
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        const QString app = QStringLiteral("Corvane");
        const QString fifo = portable ? m_ini : home.filePath(QStringLiteral("Corvane/Pelaro.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(fifo).path()));
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

        std::atomic<bool> done{false};
        bool readGaveNothing = false;
        bool writeFailed = false;
        // The calls run on a worker thread so that an open that blocks cannot hang the test
        // thread.
        std::thread worker([&] {
            if (portable) {
                readGaveNothing = !ReadIniValue(m_ini, kSection, QStringLiteral("txtPrefix"), QString());
                writeFailed =
                    !WriteIniValue(m_ini, kSection, QStringLiteral("txtPrefix"), QStringLiteral("x"));
            } else {
                readGaveNothing = !ReadSetting(app, kSection, QStringLiteral("txtPrefix"), QString());
                writeFailed = !WriteSetting(app, kSection, QStringLiteral("txtPrefix"), QStringLiteral("x"));
            }
            done = true;
        });
        // A reader that blocked is set free by a writer that comes and goes, so the test ends
        // either way; the check is that it never needed one.
        const bool blocked = !QTest::qWaitFor([&] { return done.load(); }, 20000);
        // A non-blocking open for writing succeeds only while a reader waits on the FIFO; closing
        // it gives that reader end of file, so the worker finishes and can be joined. With no
        // reader the open fails and the loop just waits.
        while (!done) {
            const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                close(writer);
            QTest::qWait(50);
        }
        worker.join();
        QVERIFY(!blocked);
        QVERIFY(readGaveNothing);
        QVERIFY(writeFailed);
        struct stat info;
        // lstat shows the FIFO is still in place, not replaced by a regular file.
        QCOMPARE(lstat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QFile::remove(fifo);
        qunsetenv("XDG_CONFIG_HOME");
#endif
    }

    // With no PORTABLE marker, settings go to the per-user store under XDG_CONFIG_HOME: a missing
    // key gives the default, a value holding =, blanks and brackets round-trips, and no
    // settings.ini appears beside the program.
    void installedModeRoundTrips()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        ResetPortableModeForTesting();
        InitPortableMode(m_dir.path());
        QVERIFY(!IsPortableMode());
        const QString app = QStringLiteral("Corvane");
        QCOMPARE(ReadSetting(app, kSection, QStringLiteral("txtPrefix"), QStringLiteral("cleaned_")).value(),
                 QStringLiteral("cleaned_"));
        QVERIFY(WriteSetting(app, kSection, QStringLiteral("txtPrefix"), QStringLiteral("a=b [c]")));
        QCOMPARE(ReadSetting(app, kSection, QStringLiteral("txtPrefix"), QString()).value(),
                 QStringLiteral("a=b [c]"));
        QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("Corvane/Pelaro.conf"))));
        QVERIFY(!QFileInfo::exists(m_ini));
    }

    // A settings file far larger than Pelaro's settings ever take (one of another origin, or a
    // damaged one) is not read: a start gets the defaults at once, says why, and the file is
    // left as it is, also by the save at the end.
    void oversizedSettingsFileGivesTheDefaults_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("settings.ini of 50 MB") << true << qint64(50) * 1024 * 1024 << false;
        QTest::newRow("settings.ini one byte too large") << true << kMaxSettingsFileBytes + 1 << false;
        QTest::newRow("settings.ini just small enough") << true << kMaxSettingsFileBytes << true;
        QTest::newRow("per-user store of 50 MB") << false << qint64(50) * 1024 * 1024 << false;
        QTest::newRow("per-user store just small enough") << false << kMaxSettingsFileBytes << true;
    }

    void oversizedSettingsFileGivesTheDefaults()
    {
        QFETCH(bool, portable);
        QFETCH(qint64, size);
        QFETCH(bool, read);
#ifdef Q_OS_WIN
        if (!portable)
            QSKIP("The per-user store is the registry on Windows");
#endif
        QTemporaryDir home;
        QTemporaryDir program;
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        // QSettings keeps the folder it found first for the rest of the program.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        ResetPortableModeForTesting();
        if (portable)
            QVERIFY(TestSupport::WriteAll(program.filePath(QStringLiteral("PORTABLE")), QByteArray()));
        InitPortableMode(program.path());
        QCOMPARE(IsPortableMode(), portable);
        const QString file = portable ? program.filePath(QStringLiteral("settings.ini"))
                                      : home.filePath(QStringLiteral("Corvane/Pelaro.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        // A real setting first, then filler lines up to the size.
        QByteArray bytes = "[Pelaro]\r\ntxtPrefix=mine_\r\n[Filler]\r\n";
        const QByteArray line = "filler=" + QByteArray(64, 'x') + "\r\n";
        bytes.reserve(size);
        // Filler lines are added while they fit, then semicolons fill the exact rest; a row at
        // kMaxSettingsFileBytes gets a file of exactly that size, and the next row one byte more.
        while (bytes.size() + line.size() <= size)
            bytes += line;
        bytes += QByteArray(size - bytes.size(), ';');
        QCOMPARE(qint64(bytes.size()), size);
        QVERIFY(TestSupport::WriteAll(file, bytes));

        StoreSettingsBackend store(program.path());
        if (!read)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(SettingsFileTooLargeForReading(file)));
        const SettingsRecord record = LoadSettings(store, m_dir.path());
        // Small enough, the real setting mine_ is read; too large, the record keeps
        // SettingsRecord's default prefix.
        QCOMPARE(record.txtPrefix, read ? QStringLiteral("mine_") : SettingsRecord().txtPrefix);

        SettingsRecord changed = record;
        changed.txtPrefix = QStringLiteral("today_");
        const SaveOutcome outcome = SaveSettings(changed, store);
        if (read) {
            QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        } else {
            // Too large, the save names this error, and the file's bytes stay identical.
            QCOMPARE(outcome.error, SettingsFileTooLargeForWriting(file));
            QVERIFY(TestSupport::ReadAll(file) == bytes);
            // Nothing half-written beside it.
            QStringList expected{QFileInfo(file).fileName()};
            if (portable)
                expected << QStringLiteral("PORTABLE");
            expected.sort();
            QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     expected);
        }
        ResetPortableModeForTesting();
        qunsetenv("XDG_CONFIG_HOME");
    }
};

// The tests need a core application but no display.
QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
