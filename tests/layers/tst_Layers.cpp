/*
 * Checks, in two ways, the rule that a source layer may include headers only from layers below it.
 * checkJudgesPlantedInclude copies the whole src tree into a temporary folder and first confirms
 * that tools/check-layers.sh accepts the copy. It then plants one Planted.cpp holding a single
 * include line in a layer folder. The script's exit code, and whether it reports Planted.cpp:1:,
 * must both match whether that line should be refused. compilerRefusesUpwardInclude builds probe
 * targets through CMake and expects each refused probe to fail only because its header cannot be
 * found.
 */
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome
{
    int exitCode = -1;
    QString output; // both channels
};

// Merges both channels into one text and waits without a time limit; a failed start or a crash
// returns exitCode -1 with empty output, which no row expects.
Outcome Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// A copy of src/ to plant includes in, so the real tree is never touched.
bool CopySourceTree(const QString& to)
{
    // PELARO_SOURCE_DIR is a string-literal macro, joined to "/src" at compile time.
    const QString from = QStringLiteral(PELARO_SOURCE_DIR "/src");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path below src is appended to the target, so the copy keeps the same subfolders; an
        // empty result from MakeFile counts as failure and stops the copy.
        if (TestSupport::MakeFile(to + path.mid(from.size()), TestSupport::ReadAll(path)).isEmpty())
            return false;
    }
    return true;
}

} // namespace

class tst_Layers : public QObject
{
    Q_OBJECT

private slots:
    // The text check, run on a copy of the sources with one include planted in one layer.
    void checkJudgesPlantedInclude_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("refused");

        // The rows up to the CR LF one must all be refused: includes reaching an upper layer
        // however they are spelled, any absolute path, include_next, and names that come from
        // macros.
        QTest::newRow("quoted, upward") << "engine"
                                        << "#include \"wizard/frmMain.h\"" << true;
        QTest::newRow("angled, upward") << "engine"
                                        << "#include <wizard/frmMain.h>" << true;
        QTest::newRow("angled with blanks, upward") << "platform"
                                                    << "  #  include  <engine/CleanOptions.h>" << true;
        QTest::newRow("climbing through a lower layer")
            << "engine"
            << "#include \"platform/../wizard/frmMain.h\"" << true;
        QTest::newRow("climbing out of its own folder") << "engine"
                                                        << "#include \"../wizard/frmMain.h\"" << true;
        QTest::newRow("absolute path, upward")
            << "engine"
            << "#include \"" PELARO_SOURCE_DIR "/src/wizard/AppInfo.h\"" << true;
        // An absolute path is refused even when it leads to a system header outside the tree.
        QTest::newRow("absolute path, angled, to a system header")
            << "platform"
            << "#include </usr/include/stdio.h>" << true;
        QTest::newRow("absolute path, Windows drive") << "cli"
                                                      << "#include \"C:/pelaro/src/app/main.h\"" << true;
        QTest::newRow("climbing with backslashes") << "engine"
                                                   << "#include \"..\\wizard\\frmMain.h\"" << true;
        QTest::newRow("upward with backslashes") << "engine"
                                                 << "#include <wizard\\frmMain.h>" << true;
        QTest::newRow("upward behind ./") << "engine"
                                          << "#include \"./wizard/frmMain.h\"" << true;
        QTest::newRow("upward with include_next") << "engine"
                                                  << "#include_next <wizard/frmMain.h>" << true;
        // The header name comes from a macro that the text check cannot see through, so the row
        // expects a refusal.
        QTest::newRow("a name from a macro") << "engine"
                                             << "#include PELARO_HEADER" << true;
        QTest::newRow("absolute path, Windows share")
            << "engine"
            << "#include \"\\\\server\\src\\wizard\\frmMain.h\"" << true;
        QTest::newRow("upward, line ends with CR LF") << "engine"
                                                      << "#include \"../wizard/frmMain.h\"\r" << true;
        // Sideways counts too: the settings layer may not include the engine.
        QTest::newRow("sideways, settings to engine") << "settings"
                                                      << "#include \"engine/CleanOptions.h\"" << true;
        QTest::newRow("page to the window above it") << "window"
                                                     << "#include <wizard/frmMain.h>" << true;
        // The allowed rows: downward includes, one with a backslash, a folder name made of
        // characters special to bash, and system and Qt headers from outside the tree.
        QTest::newRow("quoted, downward") << "wizard"
                                          << "#include \"engine/CleanOptions.h\"" << false;
        QTest::newRow("angled, downward") << "app"
                                          << "#include <platform/Text.h>" << false;
        QTest::newRow("downward with a backslash") << "engine"
                                                   << "#include \"platform\\Text.h\"" << false;
        // Characters bash treats specially in a name are only characters.
        QTest::newRow("a folder named with ] @ * $") << "engine"
                                                     << "#include \"a]@*$(x)/b.h\"" << false;
        QTest::newRow("a system header") << "platform"
                                         << "#include <sys/stat.h>" << false;
        QTest::newRow("a Qt header") << "engine"
                                     << "#include <QtCore/QString>" << false;
    }

    void checkJudgesPlantedInclude()
    {
        QFETCH(QString, layer);
        QFETCH(QString, include);
        QFETCH(bool, refused);

        // Each row gets a fresh copy, so a file planted by one row never reaches the next.
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        QVERIFY(CopySourceTree(copy.path()));
        const QString script = QStringLiteral(PELARO_SOURCE_DIR "/tools/check-layers.sh");

        // The copy as it is passes, so whatever fails below fails for the planted line.
        const Outcome clean = Run(QStringLiteral("bash"), {script, copy.path()});
        QVERIFY2(clean.exitCode == 0, qPrintable(clean.output));

        // The layer is a folder directly under the copy's root; for example, engine gives
        // <copy>/engine/Planted.cpp.
        const QString planted = QStringLiteral("%1/%2/Planted.cpp").arg(copy.path(), layer);
        QVERIFY(!TestSupport::MakeFile(planted, include.toUtf8() + "\n").isEmpty());
        const Outcome checked = Run(QStringLiteral("bash"), {script, copy.path()});
        // Exit code 1 means refused and 0 means accepted, and the Planted.cpp:1: report must
        // appear exactly when the line is refused.
        QCOMPARE(checked.exitCode, refused ? 1 : 0);
        QCOMPARE(checked.output.contains(QStringLiteral("Planted.cpp:1:")), refused);
    }

    // The first line: the compiler, given only a layer's include roots, does not find a header
    // of a layer it may not use. The probes are built on demand from this build tree.
    void compilerRefusesUpwardInclude_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("builds");

        // The probe name completes the CMake target pelaro_layer_probe_<probe>, and header is the
        // text that a refusal must mention.
        QTest::newRow("engine includes the platform") << "down"
                                                      << "platform/Text.h" << true;
        QTest::newRow("engine includes the wizard") << "up"
                                                    << "wizard/frmMain.h" << false;
        QTest::newRow("settings include the engine") << "sideways"
                                                     << "engine/CleanOptions.h" << false;
    }

    void compilerRefusesUpwardInclude()
    {
        QFETCH(QString, probe);
        QFETCH(QString, header);
        QFETCH(bool, builds);

        // Builds the probe target in the configured build tree with the CMake command recorded at
        // configure time, and blocks until the build ends.
        const Outcome built =
            Run(QStringLiteral(PELARO_CMAKE_COMMAND),
                {QStringLiteral("--build"), QStringLiteral(PELARO_BUILD_DIR), QStringLiteral("--target"),
                 QStringLiteral("pelaro_layer_probe_") + probe});
        // Passes when the build's success equals the row's expectation, and shows the whole build
        // output on failure.
        QVERIFY2((built.exitCode == 0) == builds, qPrintable(built.output));
        if (!builds) {
            // Refused because the header is not there to find, not for some other error.
            QVERIFY2(built.output.contains(header), qPrintable(built.output));
            // Accepts either wording of a missing-header error: the GCC and Clang one or the MSVC
            // one.
            QVERIFY2(built.output.contains(QStringLiteral("No such file")) ||
                         built.output.contains(QStringLiteral("Cannot open include file")),
                     qPrintable(built.output));
        }
    }
};

QTEST_GUILESS_MAIN(tst_Layers)
#include "tst_Layers.moc"
