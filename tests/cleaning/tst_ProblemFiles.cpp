/*
 * Tests how problem files are handled: ExifTool's error text is parsed into one message per file,
 * read errors are told apart from other errors, file names and free names in a folder are worked
 * out, and problem files are moved to a chosen folder or to the trash. Every test works inside one
 * temporary folder, which init() empties before each case. XDG_DATA_HOME points into that folder,
 * so the trash is written there and not into the real account. Each function ending in _data feeds
 * rows, through QFETCH, to the test of the same name.
 */
#include "engine/ExifToolErrors.h"
#include "engine/ProblemFiles.h"

#include "support/TestSupport.h"

#include <QtTest>

class tst_ProblemFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Makes a file at a path relative to the temporary folder and returns what
    // TestSupport::MakeFile returns, which the tests use as that file's path.
    QString Touch(const QString& relative, const QByteArray& bytes = "x")
    {
        return TestSupport::MakeFile(m_dir.filePath(relative), bytes);
    }

private slots:
    void init()
    {
        // Emptying the folder keeps files from an earlier case, such as failed/a (3).jpg, from
        // changing which names are free in the next case.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("data"))));
        // The trash tests expect the trash under data/Trash, so this has to be set again before
        // every case.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
    }

    // Each row lists the files to ask about and, in the same order, the message expected for each
    // one; an empty message means the file has no entry.
    void errorLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("error line") << "Error: File format error - /p/a.jpg\n"
                                    << QStringList{"/p/a.jpg"} << QStringList{"File format error"};
        QTest::newRow("capitals, CR LF")
            << "ERROR: bad - /p/a.jpg\r\nerror: worse - /p/b.jpg\r\n"
            << QStringList{"/p/a.jpg", "/p/b.jpg"} << QStringList{"bad", "worse"};
        QTest::newRow("warnings never count") << "Warning: odd - /p/a.jpg\n"
                                              << QStringList{"/p/a.jpg"} << QStringList{""};
        // The message is only "x", so the known file name is matched at the end of the line and is
        // not split at the last " - ".
        QTest::newRow("path with a dash part is found by its end")
            << "Error: x - /p/a - b.jpg\n"
            << QStringList{"/p/a - b.jpg"} << QStringList{"x"};
        QTest::newRow("no path") << "Error: no path here\n" << QStringList{"/p/a.jpg"} << QStringList{""};
        // The whole message is kept and is filed under /p/a.jpg, the file that was given, not
        // under the temporary name.
        QTest::newRow("a leftover temporary file names itself, not the original")
            << "Error: Temporary file already exists: /p/a.jpg_exiftool_tmp\n"
            << QStringList{"/p/a.jpg"} << QStringList{"Temporary file already exists: /p/a.jpg_exiftool_tmp"};
        // The second error for /q.jpg does not replace the first. The last line has no newline,
        // and a summary line that names no file is skipped.
        QTest::newRow("summary lines ignored, first message wins")
            << "    1 image files updated\nError: y - /q.jpg\nError: z - /q.jpg" << QStringList{"/q.jpg"}
            << QStringList{"y"};
    }

    void errorLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, files);
        QFETCH(QStringList, messages);
        // QHash::value gives an empty string for a missing key, so rows that expect "" pass when
        // the file has no entry at all.
        const QHash<QString, QString> found = ErrorMessagesByFile(text, files);
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(found.value(files.at(i)), messages.at(i));
    }

    // true marks a complaint about the original's own content; false marks a problem with the
    // output, the disk, a leftover temporary file or a missing file.
    void onlyErrorsAboutTheOriginalMoveIt_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("readError");
        QTest::newRow("format error") << "File format error" << true;
        QTest::newRow("not an image") << "Not a valid JPG (looks more like a PNG)" << true;
        QTest::newRow("damaged") << "Corrupted JPEG image" << true;
        QTest::newRow("unsupported") << "Writing of this type of file is not supported" << true;
        QTest::newRow("output exists") << "'/o/a.jpg' already exists" << false;
        QTest::newRow("output folder not writable") << "Error creating /o/a.jpg" << false;
        QTest::newRow("disk full") << "Error writing output file" << false;
        QTest::newRow("leftover temporary file")
            << "Temporary file already exists: /p/a.jpg_exiftool_tmp" << false;
        QTest::newRow("missing") << "Error opening file" << false;
    }

    void onlyErrorsAboutTheOriginalMoveIt()
    {
        QFETCH(QString, message);
        QFETCH(bool, readError);
        QCOMPARE(IsReadError(message), readError);
        // Whatever wording PlainReason adds, it must keep ExifTool's full message.
        QVERIFY(PlainReason(message).contains(message));
    }

    void fileNameFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << "/p/q/a.jpg"
                              << "a.jpg";
        QTest::newRow("trailing separator") << "/p/q/"
                                            << "q";
        QTest::newRow("no separator") << "a.jpg"
                                      << "a.jpg";
    }

    void fileNameFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        // The path is turned into native separators first, so the function is tested with the
        // separators the platform really uses.
        QCOMPARE(GetFileNameFromPath(QDir::toNativeSeparators(path)), name);
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unique");
        QTest::newRow("free") << QStringList{} << "photo.jpg"
                              << "photo.jpg";
        // A taken name gets " (2)" before its extension, and then the next free number: "a.jpg"
        // with "a (2).jpg" also present gives "a (3).jpg".
        QTest::newRow("taken gives (2)") << QStringList{"photo.jpg"} << "photo.jpg"
                                         << "photo (2).jpg";
        QTest::newRow("then (3)") << QStringList{"a.jpg", "a (2).jpg"} << "a.jpg"
                                  << "a (3).jpg";
        QTest::newRow("a folder counts too") << QStringList{"b.jpg/"} << "b.jpg"
                                             << "b (2).jpg";
        // A name with no extension, or only a leading dot, comes back unchanged even when it is
        // taken; no number is added.
        QTest::newRow("no extension is unchanged") << QStringList{"noext"} << "noext"
                                                   << "noext";
        QTest::newRow("leading dot only is unchanged") << QStringList{".hidden"} << ".hidden"
                                                       << ".hidden";
    }

    void uniqueNames()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, name);
        QFETCH(QString, unique);
        // The folder is passed with a trailing separator.
        const QString folder = m_dir.filePath(QStringLiteral("f")) + QDir::separator();
        QDir().mkpath(folder);
        // Entries ending in '/' become folders, and the rest become files under f/. The void casts
        // give both branches of the ?: the same type.
        for (const QString& p : present)
            p.endsWith(QLatin1Char('/')) ? void(QDir().mkpath(folder + p))
                                         : void(Touch(QStringLiteral("f/") + p));
        QCOMPARE(GetUniqueFileName(folder, name), unique);
    }

    // Both a.jpg and a (2).jpg are taken in failed/, so the new a.jpg must arrive as a (3).jpg.
    // noext is taken too and cannot be numbered, so it stays where it is. w.jpg is never passed
    // in.
    void moveToFolder()
    {
        const QString a = Touch(QStringLiteral("in/a.jpg"), "new a");
        const QString noext = Touch(QStringLiteral("in/noext"), "new n");
        const QString warned = Touch(QStringLiteral("in/w.jpg"), "w");
        Touch(QStringLiteral("failed/a.jpg"), "old a");
        Touch(QStringLiteral("failed/a (2).jpg"), "old a2");
        Touch(QStringLiteral("failed/noext"), "old n");
        CleanOptions options;
        // 1 sends problem files to the folder named below; trashIsRestorable uses 0 for the trash.
        options.optProcessingFail = 1;
        options.txtProcessingFailFolder = m_dir.filePath(QStringLiteral("failed"));
        const Disposal disposal = DisposeProblemFiles({a, noext}, options);
        QCOMPARE(disposal.moved, 1);
        // The message shows the folder with native separators and counts only the file that really
        // moved.
        QCOMPARE(disposal.info, QStringLiteral("1 problem file was moved to the folder %1.")
                                    .arg(QDir::toNativeSeparators(options.txtProcessingFailFolder)));
        // The file that could not be moved is named in the log.
        QCOMPARE(disposal.problemLines.size(), 1);
        QVERIFY(disposal.problemLines.at(0).endsWith(noext));
        QCOMPARE(TestSupport::ReadAll(m_dir.filePath(QStringLiteral("failed/a (3).jpg"))),
                 QByteArray("new a"));
        QVERIFY(!QFileInfo::exists(a));
        // The name without extension is taken, so that file stays where it was.
        QCOMPARE(TestSupport::ReadAll(noext), QByteArray("new n"));
        QCOMPARE(TestSupport::ReadAll(m_dir.filePath(QStringLiteral("failed/noext"))), QByteArray("old n"));
        QVERIFY(QFileInfo::exists(warned));
    }

    // A missing destination folder is made only when its parent already exists.
    void folderIsCreatedOneLevelOnly_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("moved");
        QTest::newRow("missing folder, parent present") << "failed" << true;
        QTest::newRow("parent missing too") << "nothere/failed" << false;
    }

    void folderIsCreatedOneLevelOnly()
    {
        QFETCH(QString, folder);
        QFETCH(bool, moved);
        const QString a = Touch(QStringLiteral("in/a.jpg"));
        CleanOptions options;
        options.optProcessingFail = 1;
        options.txtProcessingFailFolder = m_dir.filePath(folder);
        DisposeProblemFiles({a}, options);
        QCOMPARE(QFileInfo::exists(a), !moved);
        QCOMPARE(QFileInfo::exists(m_dir.filePath(folder + QStringLiteral("/a.jpg"))), moved);
    }

    // The trash follows the freedesktop.org layout: the file goes in files/, and
    // info/<name>.trashinfo holds a Path= line naming where it came from.
    void trashIsRestorable()
    {
        const QString a = Touch(QStringLiteral("in/a.jpg"), "keep me");
        CleanOptions options;
        options.optProcessingFail = 0;
        QCOMPARE(DisposeProblemFiles({a}, options).info,
                 QStringLiteral("1 problem file was moved to the trash."));
        QVERIFY(!QFileInfo::exists(a));
        QCOMPARE(TestSupport::ReadAll(m_dir.filePath(QStringLiteral("data/Trash/files/a.jpg"))),
                 QByteArray("keep me"));
        // The trash records where it came from, so the file can be put back.
        const QByteArray info =
            TestSupport::ReadAll(m_dir.filePath(QStringLiteral("data/Trash/info/a.jpg.trashinfo")));
        QVERIFY(info.contains("Path=") && info.contains("a.jpg"));
    }

    // A file that no longer exists counts as not moved, and with nothing moved the message is
    // empty.
    void nothingMovedSaysNothing()
    {
        CleanOptions options;
        options.optProcessingFail = 1;
        options.txtProcessingFailFolder = m_dir.filePath(QStringLiteral("failed"));
        const Disposal disposal = DisposeProblemFiles({m_dir.filePath(QStringLiteral("gone.jpg"))}, options);
        QCOMPARE(disposal.moved, 0);
        QVERIFY(disposal.info.isEmpty());
    }

    void trashIsMadeWhereTheAccountHasNone()
    {
        // A fresh account has no data folder at all; the trash is made there (owner-only), never
        // beside the program or in the current folder.
        const QString home = m_dir.filePath(QStringLiteral("freshhome"));
        // HOME points to an empty folder and XDG_DATA_HOME is removed, so the trash has to fall
        // back to HOME/.local/share/Trash. The current folder is "in", so any files/ or info/ made
        // relative to it would show up there.
        QDir().mkpath(home);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.toUtf8());
        qunsetenv("XDG_DATA_HOME");
        const QString a = Touch(QStringLiteral("in/b.jpg"), "keep me too");
        const QString before = QDir::currentPath();
        QDir::setCurrent(m_dir.filePath(QStringLiteral("in")));
        CleanOptions options;
        options.optProcessingFail = 0;
        const Disposal disposal = DisposeProblemFiles({a}, options);
        // The environment is restored before any check, because a failing QCOMPARE returns at once
        // and would leave HOME changed for the tests after it.
        QDir::setCurrent(before);
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
        QCOMPARE(disposal.moved, 1);
        const QString trash = home + QStringLiteral("/.local/share/Trash");
        QCOMPARE(TestSupport::ReadAll(trash + QStringLiteral("/files/b.jpg")), QByteArray("keep me too"));
        QVERIFY(QFileInfo::exists(trash + QStringLiteral("/info/b.jpg.trashinfo")));
        // Neither the group nor others may read the trash's files folder.
        QCOMPARE(QFileInfo(trash + QStringLiteral("/files")).permissions() &
                     (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("in/files"))));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("in/info"))));
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_ProblemFiles)
#include "tst_ProblemFiles.moc"
