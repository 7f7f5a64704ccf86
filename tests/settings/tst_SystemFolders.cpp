/*
 * Tests the Windows version checks on hand-made OsVersionRecord values and, elsewhere, how
 * GetSystemFolders fills a SystemFolders record. TEMP wins when it is set; without it a private
 * folder under the cache home is made, owned by the user, with mode 0700 restored on each call;
 * user folders end in the path separator.
 */
#include "settings/SystemFolders.h"

#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using Platform::OsVersionRecord;

// Lets OsVersionRecord be used in QTest data columns.
Q_DECLARE_METATYPE(OsVersionRecord)

class tst_SystemFolders : public QObject
{
    Q_OBJECT

private slots:
    void versions_data()
    {
        QTest::addColumn<OsVersionRecord>("version");
        QTest::addColumn<bool>("win2000MeOrLater");
        QTest::addColumn<bool>("windows7OrLater");
        // Fields in order are the read flag, platform, major and minor. Platform 1 passes the
        // first check only at 4.90; platform 2 passes it from 5.0, and the second check from 6.1
        // or any higher major, so Vista at 6.0 fails it.
        auto v = [](int platform, int major, int minor) {
            return OsVersionRecord{true, platform, major, minor};
        };
        QTest::newRow("Windows 95") << v(1, 4, 0) << false << false;
        QTest::newRow("Windows 98") << v(1, 4, 10) << false << false;
        QTest::newRow("Windows ME") << v(1, 4, 90) << true << false;
        QTest::newRow("NT 4.0") << v(2, 4, 0) << false << false;
        QTest::newRow("Windows 2000") << v(2, 5, 0) << true << false;
        QTest::newRow("Windows XP") << v(2, 5, 1) << true << false;
        QTest::newRow("Vista") << v(2, 6, 0) << true << false;
        QTest::newRow("Windows 7") << v(2, 6, 1) << true << true;
        QTest::newRow("Windows 8") << v(2, 6, 2) << true << true;
        QTest::newRow("Windows 10") << v(2, 10, 0) << true << true;
        // Platform 3, or a record whose read flag is false, gives false for both checks whatever
        // the numbers.
        QTest::newRow("unknown platform") << v(3, 10, 0) << false << false;
        QTest::newRow("version not read") << OsVersionRecord{false, 2, 10, 0} << false << false;
    }

    void versions()
    {
        QFETCH(OsVersionRecord, version);
        QFETCH(bool, win2000MeOrLater);
        QFETCH(bool, windows7OrLater);
        QCOMPARE(IsWin2000MeOrLater(version), win2000MeOrLater);
        QCOMPARE(IsWindows7OrLater(version), windows7OrLater);
    }

    void notWindowsHereSoBothAreFalse()
    {
#ifndef Q_OS_WIN
        QVERIFY(!IsWindows7OrLater());
        QVERIFY(!IsWin2000MeOrLater());
        QVERIFY(GetSansSerifFontFile().isEmpty());
#endif
    }

    void tempDirIsTempWhenSet()
    {
        qputenv("TEMP", "/some/where");
        SystemFolders folders;
        GetSystemFolders(folders);
        QCOMPARE(folders.TempDir, QStringLiteral("/some/where"));
        qunsetenv("TEMP");
    }

    void tempDirWithoutTempIsPrivate()
    {
        QTemporaryDir home;
        qputenv("XDG_CACHE_HOME", home.path().toUtf8());
        qunsetenv("TEMP");
        SystemFolders folders;
        GetSystemFolders(folders);
        QVERIFY(folders.TempDir.startsWith(home.path()));
        QFileInfo info(folders.TempDir);
        QVERIFY(info.isDir());
#ifndef Q_OS_WIN
        struct stat st;
        QCOMPARE(stat(QFile::encodeName(folders.TempDir).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        QCOMPARE(st.st_uid, geteuid());
        // A folder that others could write is closed again on the next start.
        chmod(QFile::encodeName(folders.TempDir).constData(), 0777);
        GetSystemFolders(folders);
        QCOMPARE(stat(QFile::encodeName(folders.TempDir).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
#endif
    }

    void userFoldersEndInSeparator()
    {
        // Test mode makes QStandardPaths give test locations instead of the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        SystemFolders folders;
        GetSystemFolders(folders);
        QVERIFY(!folders.MyPicturesDir.isEmpty());
        QVERIFY(folders.MyPicturesDir.endsWith(QDir::separator()));
        QVERIFY(folders.MyDocumentsDir.endsWith(QDir::separator()));
#ifndef Q_OS_WIN
        QVERIFY(folders.NetHoodDir.isEmpty());
#endif
    }
};

QTEST_GUILESS_MAIN(tst_SystemFolders)
#include "tst_SystemFolders.moc"
