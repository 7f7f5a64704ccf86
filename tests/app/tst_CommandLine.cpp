/*
 * Tests the command-line functions against a scratch folder tree: ParseCommandLine on one line of
 * text, ParseArguments on an argument list, CommandLineText and AsksForAutoRun on a raw argument
 * vector, and ShouldWarnAboutFontSize. initTestCase has to run first, because the data functions
 * build their paths inside m_dir and many rows expect those folders and files to exist. Each data
 * function gives a table of rows to the test function of the same name. That function compares the
 * request's kind and then only the fields that kind fills.
 */
#include "app/CommandLine.h"

#include <QtTest>

using Kind = CommandLineRequest::Kind;
// QTest::addColumn<Kind> and QFETCH need the enum registered as a metatype.
Q_DECLARE_METATYPE(CommandLineRequest::Kind)

class tst_CommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Sets up a folder with a blank in its name, a plain folder and a folder with a double quote
    // in its name. It also makes three empty files: a jpg, a txt, and a jpg with a blank in its
    // name inside the folder with the blank.
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("My Photos"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("plain"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("a\"b"))));
        QFile file(m_dir.filePath(QStringLiteral("file.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QFile notes(m_dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        QFile blanks(m_dir.filePath(QStringLiteral("My Photos/a b.jpg")));
        QVERIFY(blanks.open(QIODevice::WriteOnly));
    }

    // In every AutoRun row the expected folder ends in "/", whether the input has one or not. The
    // "-AUTO" and "-auto"+folder rows expect None, so the switch must match in lower case and be
    // followed by a blank. A single line naming a file, two folders, or a missing folder also
    // gives None: the text after the switch is taken as one folder that must exist.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("folder");
        const QString photos = m_dir.filePath(QStringLiteral("My Photos"));
        const QString plain = m_dir.filePath(QStringLiteral("plain"));
        QTest::newRow("empty") << "" << Kind::None << "";
        QTest::newRow("blanks only") << "   " << Kind::None << "";
        QTest::newRow("quoted folder with blanks") << "  \"" + photos + "\"  " << Kind::AddFolder << photos;
        QTest::newRow("auto without trailing separator") << "-auto " + plain << Kind::AutoRun << plain + "/";
        QTest::newRow("auto with separator") << "-auto " + plain + "/" << Kind::AutoRun << plain + "/";
        QTest::newRow("auto quoted folder") << "-auto \"" + photos + "\"" << Kind::AutoRun << photos + "/";
        QTest::newRow("auto in capitals is no auto") << "-AUTO " + plain << Kind::None << "";
        QTest::newRow("auto without blank") << "-auto" + plain << Kind::None << "";
        QTest::newRow("auto with a missing folder") << "-auto " + plain + "/gone" << Kind::None << "";
        QTest::newRow("a file") << m_dir.filePath(QStringLiteral("file.jpg")) << Kind::None << "";
        QTest::newRow("two folders") << plain + " " + plain << Kind::None << "";
        QTest::newRow("missing folder") << plain + "/gone" << Kind::None << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(QString, folder);
        const CommandLineRequest request = ParseCommandLine(text);
        QCOMPARE(request.kind, kind);
        // The expected folder goes through QDir::toNativeSeparators, so on Windows "/" becomes
        // "\"; an empty expected folder stays empty.
        QCOMPARE(request.folder, QDir::toNativeSeparators(folder));
    }

    // The found column means a different field for each kind (see the switch in arguments()). The
    // rows show what ParseArguments must do: rejoin arguments that a blank split, keep a quote
    // inside a name, strip quotes that surround a whole argument, and keep existing paths in order
    // while missing ones go to missing.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("found"); // folder, paths or text
        QTest::addColumn<QStringList>("missing");
        const QString photos = m_dir.filePath(QStringLiteral("My Photos"));
        const QString plain = m_dir.filePath(QStringLiteral("plain"));
        const QString quoted = m_dir.filePath(QStringLiteral("a\"b"));
        const QString file = m_dir.filePath(QStringLiteral("file.jpg"));
        const QString notes = m_dir.filePath(QStringLiteral("notes.txt"));
        const QString blanks = m_dir.filePath(QStringLiteral("My Photos/a b.jpg"));
        const QString gone = plain + "/gone";
        const QStringList none;
        QTest::newRow("nothing") << QStringList{} << Kind::None << none << none;
        QTest::newRow("a folder as passed")
            << QStringList{photos} << Kind::AddFolder << QStringList{photos} << none;
        // For example ".../My" and "Photos" are joined back with one blank into the existing
        // ".../My Photos", which gives AddFolder.
        QTest::newRow("a folder split at its blank")
            << photos.split(QLatin1Char(' ')) << Kind::AddFolder << QStringList{photos} << none;
        QTest::newRow("a file split at its blanks")
            << blanks.split(QLatin1Char(' ')) << Kind::AddPaths << QStringList{blanks} << none;
        QTest::newRow("a quote that belongs to the name")
            << QStringList{quoted} << Kind::AddFolder << QStringList{quoted} << none;
        QTest::newRow("auto with a quote in the name")
            << QStringList{"-auto", quoted} << Kind::AutoRun << QStringList{quoted + "/"} << none;
        QTest::newRow("quotes kept by the system are removed")
            << QStringList{"\"" + plain + "\""} << Kind::AddFolder << QStringList{plain} << none;
        QTest::newRow("one file from a file manager")
            << QStringList{file} << Kind::AddPaths << QStringList{file} << none;
        QTest::newRow("files and folders")
            << QStringList{file, plain} << Kind::AddPaths << QStringList{file, plain} << none;
        // A single missing path gives NotFound with nothing found; row "one of two" shows that one
        // existing path is enough for AddPaths.
        QTest::newRow("something that is not there")
            << QStringList{gone} << Kind::NotFound << QStringList{} << QStringList{gone};
        QTest::newRow("one of two is not there")
            << QStringList{file, gone} << Kind::AddPaths << QStringList{file} << QStringList{gone};
        QTest::newRow("each argument on its own")
            << QStringList{file, "/no/such.jpg", notes, "/no/other.png"} << Kind::AddPaths
            << QStringList{file, notes} << QStringList{"/no/such.jpg", "/no/other.png"};
        QTest::newRow("none of several is there") << QStringList{"/no/such.jpg", gone} << Kind::NotFound
                                                  << QStringList{} << QStringList{"/no/such.jpg", gone};
        // A missing auto folder is not counted as missing: it comes back whole in request.text,
        // with no trailing "/" added.
        QTest::newRow("auto with a folder that is not there")
            << QStringList{"-auto", gone} << Kind::AutoRunNotFound << QStringList{gone} << none;
        // After --clean-now both a file and a folder are kept as paths, and the kind stays
        // CleanNow rather than AddPaths.
        QTest::newRow("clean now") << QStringList{"--clean-now", file, plain} << Kind::CleanNow
                                   << QStringList{file, plain} << none;
        // A file manager passes each selected file as one argument, blanks and all.
        QTest::newRow("clean now, each path whole")
            << QStringList{"--clean-now", blanks, gone} << Kind::CleanNow << QStringList{blanks}
            << QStringList{gone};
    }

    // missing is compared for every kind. folder is compared in native separators, while paths and
    // text are compared as given.
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Kind, kind);
        QFETCH(QStringList, found);
        QFETCH(QStringList, missing);
        const CommandLineRequest request = ParseArguments(arguments);
        QCOMPARE(request.kind, kind);
        QCOMPARE(request.missing, missing);
        switch (kind) {
        case Kind::AddFolder:
        case Kind::AutoRun:
            QCOMPARE(request.folder, QDir::toNativeSeparators(found.at(0)));
            break;
        case Kind::AddPaths:
        case Kind::CleanNow:
        case Kind::NotFound:
            QCOMPARE(request.paths, found);
            break;
        case Kind::AutoRunNotFound:
            QCOMPARE(request.text, found.at(0));
            break;
        case Kind::None:
            break;
        }
    }

    // CommandLineText drops the program name and joins the remaining arguments with single blanks;
    // a program name alone gives an empty string.
    void argumentsAreJoinedWithBlanks()
    {
        QCOMPARE(CommandLineText({"pelaro", "-auto", "/a b/c"}), QStringLiteral("-auto /a b/c"));
        QCOMPARE(CommandLineText({"pelaro"}), QString());
        QVERIFY(AsksForAutoRun({"pelaro", "-auto", "/nowhere"}));
        // A quote in front of -auto still counts as an auto request. "-auto" with no folder after
        // it does not, and "/nowhere" counts even though it does not exist.
        QVERIFY(AsksForAutoRun({"pelaro", "\"-auto", "/x\""}));
        QVERIFY(!AsksForAutoRun({"pelaro", "/x"}));
        QVERIFY(!AsksForAutoRun({"pelaro", "-auto"}));
    }

    // Only two rows expect a warning. Both are on Windows 7 at 96 dpi, not shown before, with a
    // registered file name that starts with SSERIFF.FON in any letter case. Changing any one of
    // these conditions turns the warning off.
    void fontWarning_data()
    {
        QTest::addColumn<bool>("win7");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("warn");
        QTest::newRow("the problem") << true << "SSERIFF.FON" << 96 << false << true;
        QTest::newRow("any letter case, longer name") << true << "sseriff.fon_x" << 96 << false << true;
        QTest::newRow("already shown") << true << "SSERIFF.FON" << 96 << true << false;
        QTest::newRow("before Windows 7") << false << "SSERIFF.FON" << 96 << false << false;
        QTest::newRow("120 dpi") << true << "SSERIFF.FON" << 120 << false << false;
        QTest::newRow("the small-font file") << true << "SSERIFE.FON" << 96 << false << false;
        QTest::newRow("nothing registered") << true << "" << 96 << false << false;
    }

    void fontWarning()
    {
        QFETCH(bool, win7);
        QFETCH(QString, file);
        QFETCH(int, dpi);
        QFETCH(bool, shown);
        QFETCH(bool, warn);
        QCOMPARE(ShouldWarnAboutFontSize(win7, file, dpi, shown), warn);
    }
};

// The tests need no widgets, so the test main runs them under a core application. The .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
