/*
 * Runs the built pelaro-launcher binary as a child process in a fresh temporary folder and checks
 * what it does with the app subfolder there. When app holds an executable program, the launcher
 * must start it from app with every argument passed on unchanged. When it does not, the launcher
 * must print its fixed failure text and still exit with 0. init makes a new folder before each
 * test function, and RunLauncher starts the launcher there with or without dialogs. The script in
 * kStandIn, written as app/pelaro, records where it was started and with which arguments.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// This text is compared as UTF-8 bytes against the launcher's standard error, so its wording and
// its line break must match exactly.
const QString kFailure = QStringLiteral("Launcher Error: Unable to launch application.\n"
                                        "Do it manually instead: Start the exe in the app folder.");

// A stand-in main program: records its working folder and each argument, NUL-terminated, and
// renames the record into place only when it is complete.
const QByteArray kStandIn =
    "#!/bin/sh\n"
    "{ pwd -P; printf '\\0'; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > record.tmp\n"
    "mv record.tmp record\n";

} // namespace

class tst_Launcher : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void passesArgumentsOn_data();
    void passesArgumentsOn();
    void withoutProgram_data();
    void withoutProgram();
    void withoutDisplayStillEndsNormally();

private:
    struct Result
    {
        // Stays -1 when the launcher fails to finish within 60 seconds or ends abnormally, and no
        // test accepts -1.
        int exitCode = -1;
        QByteArray errors;
    };
    Result RunLauncher(const QStringList& arguments, bool dialogs = false);

    // init recreates this before each test function, so files planted by one row never reach the
    // next; replacing the pointer deletes the previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Launcher::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

tst_Launcher::Result tst_Launcher::RunLauncher(const QStringList& arguments, bool dialogs)
{
    QProcess launcher;
    launcher.setProgram(TestSupport::BinDir() + QStringLiteral("/pelaro-launcher"));
    launcher.setArguments(arguments);
    launcher.setWorkingDirectory(m_dir->path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With dialogs, every variable that could point Qt at a display is removed, so the launcher
    // has to report its failure with no window system present.
    if (dialogs) {
        // No window system at all: nothing could show the box.
        for (const char* name :
             {"PELARO_LAUNCHER_NO_DIALOG", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
    } else {
        // Without dialogs, PELARO_LAUNCHER_NO_DIALOG=1 is set for the launcher to read.
        env.insert(QStringLiteral("PELARO_LAUNCHER_NO_DIALOG"), QStringLiteral("1"));
    }
    launcher.setProcessEnvironment(env);
    launcher.start();
    Result result;
    // A timeout or an abnormal end returns the default Result, whose exitCode of -1 fails each
    // caller's comparison with 0.
    if (!launcher.waitForFinished(60000) || launcher.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = launcher.exitCode();
    // Only standard error is kept, because the checks search it for the failure text.
    result.errors = launcher.readAllStandardError();
    return result;
}

void tst_Launcher::passesArgumentsOn_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("a folder") << QStringList{QStringLiteral("/home/me/Pictures")};
    QTest::newRow("spaces") << QStringList{QStringLiteral("/home/me/My Pictures/")};
    QTest::newRow("quoted text") << QStringList{QStringLiteral("\"/home/me/My Pictures\"")};
    // "-auto " keeps its trailing blank, which must arrive intact rather than trimmed.
    QTest::newRow("unattended run") << QStringList{QStringLiteral("-auto "), QStringLiteral("/media/card")};
    // The script ends each argument with a NUL, so the empty argument still arrives as its own
    // empty field, and quotes, $, backticks and backslashes must pass through without any shell
    // rewriting them.
    QTest::newRow("empty and odd characters")
        << QStringList{QString(), QStringLiteral("it's $HOME `x` \\ *"), QStringLiteral("Bilder Übersicht")};
}

void tst_Launcher::passesArgumentsOn()
{
    QFETCH(QStringList, arguments);

    const QString app = m_dir->filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(app));
    const QString program = app + QStringLiteral("/pelaro");
    QVERIFY(TestSupport::WriteAll(program, kStandIn));
    // Owner-only read, write and execute permissions, which are enough for the launcher, running
    // as the same user, to start the script.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const Result result = RunLauncher(arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(!result.errors.contains("Launcher Error"), result.errors.constData());

    // The launcher does not wait for the program; its record appears a moment later.
    const QString record = app + QStringLiteral("/record");
    // Waits up to 20 seconds because the record appears only after the launcher has returned; the
    // script renames the record into place once it is written, so its existence means it is
    // complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    // Splitting on NUL: for arguments x and y the record reads dir, newline, NUL, x, NUL, y, NUL,
    // giving the fields "dir\n", "x", "y" and a trailing empty one.
    QList<QByteArray> fields = TestSupport::ReadAll(record).split('\0');
    QVERIFY(!fields.isEmpty());
    fields.removeLast(); // after the last terminator
    // pwd ends its output with a newline, hence the trim, and -P resolves links, hence the
    // comparison with the canonical path of app.
    QCOMPARE(QString::fromUtf8(fields.takeFirst()).trimmed(), QFileInfo(app).canonicalFilePath());
    QStringList received;
    for (const QByteArray& field : fields)
        received << QString::fromUtf8(field);
    QCOMPARE(received, arguments);
}

void tst_Launcher::withoutProgram_data()
{
    QTest::addColumn<QString>("setup");

    // An empty setup creates nothing, so the launcher finds no app folder at all.
    QTest::newRow("no app folder") << "";
    QTest::newRow("empty app folder") << "folder";
    QTest::newRow("program not executable") << "plain file";
}

void tst_Launcher::withoutProgram()
{
    QFETCH(QString, setup);

    const QString app = m_dir->filePath(QStringLiteral("app"));
    if (!setup.isEmpty())
        QVERIFY(QDir().mkpath(app));
    // The program file exists but lacks the execute permission.
    if (setup == QLatin1String("plain file"))
        QVERIFY(TestSupport::WriteAll(app + QStringLiteral("/pelaro"), "not a program\n"));

    const Result result = RunLauncher({QStringLiteral("/some/folder")});
    // The failure is reported on standard error, while the exit code stays 0.
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.errors.contains(kFailure.toUtf8()), result.errors.constData());
}

void tst_Launcher::withoutDisplayStillEndsNormally()
{
    // No arguments, dialogs allowed, but no display; the fresh folder has no app either, so the
    // launcher must fail to start the program, still end normally with 0 and print the same text.
    const Result result = RunLauncher({}, true);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.errors.contains(kFailure.toUtf8()), result.errors.constData());
}

QTEST_GUILESS_MAIN(tst_Launcher)
#include "tst_Launcher.moc"
