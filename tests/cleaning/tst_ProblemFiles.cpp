#include "engine/ProblemFiles.h"

#include "support/TestSupport.h"

#include <QtTest>

class tst_ProblemFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Touch(const QString& relative, const QByteArray& bytes = "x")
    {
        return TestSupport::MakeFile(m_dir.filePath(relative), bytes);
    }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
    }

    void errorLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("error line") << "Error: File format error - /p/a.jpg\n" << QStringList{"/p/a.jpg"};
        QTest::newRow("capitals, CR LF") << "ERROR: bad - /p/a.jpg\r\nerror: worse - /p/b.jpg\r\n"
                                         << QStringList{"/p/a.jpg", "/p/b.jpg"};
        QTest::newRow("warnings never count") << "Warning: odd - /p/a.jpg\n" << QStringList{};
        QTest::newRow("path with a dash part") << "Error: x - /p/a - b.jpg\n" << QStringList{};
        QTest::newRow("no separator") << "Error: no path here\n" << QStringList{};
        QTest::newRow("summary lines ignored")
            << "    1 image files updated\n    1 files weren't updated due to errors\nError: y - /q.jpg"
            << QStringList{"/q.jpg"};
    }

    void errorLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, paths);
        QStringList native;
        for (const QString& path : paths)
            native << QDir::toNativeSeparators(path);
        QCOMPARE(ProblemFilePaths(text), native);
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
        QCOMPARE(GetFileNameFromPath(QDir::toNativeSeparators(path)), name);
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unique");
        QTest::newRow("free") << QStringList{} << "photo.jpg"
                              << "photo.jpg";
        QTest::newRow("taken gives (2)") << QStringList{"photo.jpg"} << "photo.jpg"
                                         << "photo (2).jpg";
        QTest::newRow("then (3)") << QStringList{"a.jpg", "a (2).jpg"} << "a.jpg"
                                  << "a (3).jpg";
        QTest::newRow("a folder counts too") << QStringList{"b.jpg/"} << "b.jpg"
                                             << "b (2).jpg";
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
        const QString folder = m_dir.filePath(QStringLiteral("f")) + QDir::separator();
        QDir().mkpath(folder);
        for (const QString& p : present)
            p.endsWith(QLatin1Char('/')) ? void(QDir().mkpath(folder + p))
                                         : void(Touch(QStringLiteral("f/") + p));
        QCOMPARE(GetUniqueFileName(folder, name), unique);
    }

    void moveToFolder()
    {
        const QString a = Touch(QStringLiteral("in/a.jpg"), "new a");
        const QString noext = Touch(QStringLiteral("in/noext"), "new n");
        const QString warned = Touch(QStringLiteral("in/w.jpg"), "w");
        Touch(QStringLiteral("failed/a.jpg"), "old a");
        Touch(QStringLiteral("failed/a (2).jpg"), "old a2");
        Touch(QStringLiteral("failed/noext"), "old n");
        CleanOptions options;
        options.optProcessingFail = 1;
        options.txtProcessingFailFolder = m_dir.filePath(QStringLiteral("failed"));
        const QString text =
            QStringLiteral("Error: bad - %1\nError: bad - %2\nWarning: meh - %3\n").arg(a, noext, warned);
        QCOMPARE(DisposeProblemFiles(text, options),
                 QStringLiteral("Problem files were moved to specified folder."));
        QCOMPARE(TestSupport::ReadAll(m_dir.filePath(QStringLiteral("failed/a (3).jpg"))),
                 QByteArray("new a"));
        QVERIFY(!QFileInfo::exists(a));
        // The name without extension is taken, so that file stays where it was.
        QCOMPARE(TestSupport::ReadAll(noext), QByteArray("new n"));
        QCOMPARE(TestSupport::ReadAll(m_dir.filePath(QStringLiteral("failed/noext"))), QByteArray("old n"));
        QVERIFY(QFileInfo::exists(warned));
    }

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
        DisposeProblemFiles(QStringLiteral("Error: bad - ") + a, options);
        QCOMPARE(QFileInfo::exists(a), !moved);
        QCOMPARE(QFileInfo::exists(m_dir.filePath(folder + QStringLiteral("/a.jpg"))), moved);
    }

    void trashIsRestorable()
    {
        const QString a = Touch(QStringLiteral("in/a.jpg"), "keep me");
        CleanOptions options;
        options.optProcessingFail = 0;
        QCOMPARE(DisposeProblemFiles(QStringLiteral("Error: bad - ") + a, options),
                 QStringLiteral("Problem files were moved to recycle bin."));
        QVERIFY(!QFileInfo::exists(a));
        QCOMPARE(TestSupport::ReadAll(m_dir.filePath(QStringLiteral("data/Trash/files/a.jpg"))),
                 QByteArray("keep me"));
        // The trash records where it came from, so the file can be put back.
        const QByteArray info =
            TestSupport::ReadAll(m_dir.filePath(QStringLiteral("data/Trash/info/a.jpg.trashinfo")));
        QVERIFY(info.contains("Path=") && info.contains("a.jpg"));
    }

    void noErrorLinesStillSetsTheInfo()
    {
        CleanOptions options;
        options.optProcessingFail = 1;
        options.txtProcessingFailFolder = m_dir.filePath(QStringLiteral("failed"));
        QCOMPARE(DisposeProblemFiles(QStringLiteral("Warning: x - /a.jpg"), options),
                 QStringLiteral("Problem files were moved to specified folder."));
    }
};

QTEST_GUILESS_MAIN(tst_ProblemFiles)
#include "tst_ProblemFiles.moc"
