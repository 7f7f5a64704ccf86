/*
 * Runs whole cleaning runs with the real ExifTool on images made for each test and checks what
 * comes out. It covers progress and status sequences, chunking, failed, skipped and declined
 * files, names with unusual characters, permissions of copies, the check of what is left,
 * cancelling, start-up errors and the summary text. A test either calls CleanImages, which returns
 * the finished CleanResult, or drives a CleaningRun through a QEventLoop when it must cancel
 * midway. A RecordingView stands in for the window and records statuses, progress and overwrite
 * questions, and gives a set answer. initTestCase makes one tagged JPEG as the template, and init
 * empties the image, work, failed and trash folders before every test.
 */
#include "CleaningFixture.h"

#include "engine/CleaningPlan.h"
#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "engine/ProblemLog.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QtTest>

class tst_CleaningRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // m_images holds the inputs; m_temp is the work folder where the problem log and the run's
    // work files go. init resets both before every test.
    QString m_images;
    QString m_temp;
    // The bytes of the template JPEG. They are written to every input and compared with the inputs
    // after a run, showing that the originals were left as they were.
    QByteArray m_template;
    // Cache for DistinctImage by index, so each image is made and tagged only once per test run.
    QMap<int, QByteArray> m_distinct;

    // The first three values are the ExifTool found on the system, the work folder and the test
    // root. Tests change single fields of this copy, such as workers, batched, perChunk or
    // checkWhatIsLeft.
    CleanEnvironment Environment() const
    {
        CleanEnvironment environment{FindExifTool(), m_temp, m_root.path()};
        // One worker: chunks finish in order, as the tests below expect of the log.
        environment.workers = 1;
        return environment;
    }

    // count copies of one JPEG with Exif and GPS; the one at corrupt (if any) is no image.
    QStringList MakeImages(int count, int corrupt = -1, const QStringList& names = {})
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            // Without a given name, files are named img000.jpg, img001.jpg and so on: three
            // digits, zero-padded, in base 10. Index 70 is therefore img070.jpg. A names list
            // shorter than count names only the first files.
            const QString name =
                i < names.size() ? names.at(i) : QStringLiteral("img%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
            const QString path = QDir(m_images).filePath(name);
            TestSupport::WriteAll(path, i == corrupt ? QByteArray("this is not a picture") : m_template);
            paths << path;
        }
        return paths;
    }

    // A JPEG with Exif and GPS, different for every i, so that outputs cannot pass for each
    // other.
    QByteArray DistinctImage(int i)
    {
        if (!m_distinct.contains(i)) {
            const QString path = m_root.filePath(QStringLiteral("distinct%1.jpg").arg(i));
            // Each index gets its own width, 64 + i pixels, so the images and their cleaned
            // outputs all differ. A failure returns an empty array and caches nothing, so a later
            // call tries again.
            if (!TestImages::MakeImage(path, "JPEG", QSize(64 + i, 48)) || !TestImages::AddExifAndGps(path))
                return QByteArray();
            m_distinct.insert(i, TestSupport::ReadAll(path));
        }
        return m_distinct.value(i);
    }

    // The problem log is read from ProblemLogPath of the work folder and decoded as UTF-8.
    QString Log() const { return QString::fromUtf8(TestSupport::ReadAll(ProblemLogPath(m_temp))); }

    // Used to print the progress counts in a failure message, e.g. {0, 5, 101} gives "0 5 101".
    static QString Join(const QList<int>& numbers)
    {
        QStringList texts;
        for (int number : numbers)
            texts << QString::number(number);
        return texts.join(QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        // Every test needs ExifTool; without it the class fails at once, with
        // ExifToolMissingMessage as the reason.
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        const QString path = m_root.filePath(QStringLiteral("template.jpg"));
        QVERIFY(TestImages::MakeImage(path));
        QString error;
        QVERIFY2(TestImages::AddExifAndGps(path, &error), qPrintable(error));
        m_template = TestSupport::ReadAll(path);
        // The trash lives under XDG_DATA_HOME; keep it inside the test folder.
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_HOME", m_root.filePath(QStringLiteral("data")).toUtf8());
    }

    void init()
    {
        m_images = m_root.filePath(QStringLiteral("images"));
        m_temp = m_root.filePath(QStringLiteral("temp"));
        QDir(m_images).removeRecursively();
        QDir(m_temp).removeRecursively();
        QDir(m_root.filePath(QStringLiteral("failed"))).removeRecursively();
        // Trash/files under XDG_DATA_HOME is where trashed files land, as the corrupt-image test
        // expects. Emptying it keeps an earlier row's img070.jpg from passing that check.
        QDir(m_root.filePath(QStringLiteral("data/Trash"))).removeRecursively();
        QDir().mkpath(m_images);
        QDir().mkpath(m_temp);
    }

    // 65 files need a second chunk and 130 need a third, so a chunk holds fewer than 65 files.
    void chunksAndProgress_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("chunks");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("65") << 65 << 2;
        QTest::newRow("130") << 130 << 3;
    }

    void chunksAndProgress()
    {
        QFETCH(int, files);
        QFETCH(int, chunks);
        const QStringList inputs = MakeImages(files);
        RecordingView view;
        // GpsOnly(3) uses output mode 3, a suffix, so every output ends in _cleaned.jpg beside its
        // input.
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), Environment(), view);
        QVERIFY2(!result.internalError, qPrintable(result.errorMessage));
        // The count starts at none of all, ends at all of all, and the check counts the same files.
        QVERIFY(view.progress.size() >= 2);
        QCOMPARE(view.progress.first().phase, CleanProgress::Phase::Cleaning);
        QCOMPARE(view.progress.first().done, 0);
        QCOMPARE(view.progress.first().total, files);
        QCOMPARE(view.progress.last().done, files);
        QCOMPARE(view.progress.last().total, files);
        // Percent is done over total, so all files done gives 100.
        QCOMPARE(view.progress.last().Percent(), 100);
        QCOMPARE(result.chunks, chunks);
        // The third "Checking files..." is the check of what is left in the outputs.
        QCOMPARE(view.statuses, QStringList({"", "Preparing...", "Cleaning images...", "Checking files...",
                                             "Checking files...", "Checking files...", "Finished!"}));
        QCOMPARE(WhatIsLeftOf(result).size(), size_t(files));
        // The camera tags and dates stay by choice (only GPS was ticked): no alarm, but not "free".
        QCOMPARE(result.whatIsLeftSummary,
                 files == 1 ? QStringLiteral("1 file keeps data you chose to keep.")
                            : QStringLiteral("%1 files keep data you chose to keep.").arg(files));
        QCOMPARE(result.problems, 0);
        QCOMPARE(result.processed, files);
        QVERIFY(result.remainingFiles.isEmpty());
        QVERIFY(!result.showLogLink);
        // With no problem, no log file is written at all and the page shows no link to one.
        QVERIFY(!QFileInfo::exists(ProblemLogPath(m_temp)));
        QVERIFY(result.summary.startsWith(
            QStringLiteral("%1 image%2 processed (").arg(files).arg(files == 1 ? "" : "s")));
        // No work file is left behind, and no staging name beside the outputs.
        QCOMPARE(QDir(m_temp).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(m_images).entryList({QStringLiteral(".pelaro-*")},
                                          QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());

        // Every output lost its GPS tags and kept its camera tags; every original is untouched.
        QStringList outputs;
        for (const CleanedFile& file : CleanedFiles(result))
            outputs << file.path;
        QCOMPARE(outputs.size(), files);
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles(outputs);
        QCOMPARE(tags.size(), files);
        for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
            QVERIFY2(!HasGps(it.value()), qPrintable(it.key()));
            QVERIFY(it.value().contains(QStringLiteral("IFD0:Make")));
            QVERIFY(it.key().endsWith(QLatin1String("_cleaned.jpg")));
        }
        for (const QString& input : inputs)
            QCOMPARE(TestSupport::ReadAll(input), m_template);
    }

    // JPEGs Pelaro cleans itself, PNGs and TIFFs ExifTool cleans, one of each it cannot clean and
    // one file that is gone: the count covers exactly the files to clean, goes up file by file
    // (in one chunk, so not only when chunks end), never back nor past them, and ends with all of
    // them; the check then counts the files it reads the same way.
    void progressCountsEveryFileOnce()
    {
        // Inputs: 40 JPEGs with index 7 corrupt, and 60 pictures where the 20 with i % 3 == 0 are
        // TIFFs and the other 40 are PNGs. Then one unreadable PNG and one path that is never
        // written, making 102 entries.
        QStringList inputs = MakeImages(40, 7);
        for (int i = 0; i < 60; ++i) {
            const QString path =
                QDir(m_images).filePath(QStringLiteral("pic%1.%2").arg(i).arg(i % 3 ? "png" : "tif"));
            QVERIFY(TestImages::MakeImage(path, i % 3 ? "PNG" : "TIFF"));
            inputs << path;
        }
        const QString broken = QDir(m_images).filePath(QStringLiteral("broken.png"));
        TestSupport::WriteAll(broken, "this is not a picture");
        inputs << broken << QDir(m_images).filePath(QStringLiteral("gone.png"));
        CleanOptions options = GpsOnly(3);
        options.chkCleanAll = true;
        CleanEnvironment environment = Environment();
        // perChunk of 1000 puts all 101 existing files in one chunk, so a count strictly between
        // 40 and 101 can only come from progress inside a chunk.
        environment.perChunk = 1000;
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, environment, view);
        QVERIFY2(!result.internalError, qPrintable(result.errorMessage));
        // gone.png is skipped, the corrupt JPEG and broken.png fail, and 102 − 1 − 2 = 99 files
        // are processed.
        QCOMPARE(result.skipped, 1);
        QCOMPARE(result.failed, 2);
        QCOMPARE(result.processed, 99);

        const int toClean = 101; // all but the one that is gone
        QList<int> cleaning;
        QList<int> checking;
        for (const CleanProgress& progress : std::as_const(view.progress)) {
            const bool isCleaning = progress.phase == CleanProgress::Phase::Cleaning;
            QVERIFY2(isCleaning || !checking.isEmpty() || !cleaning.isEmpty(),
                     "the check counts after the cleaning");
            QList<int>& counts = isCleaning ? cleaning : checking;
            // The cleaning count covers the 101 files that exist; the check covers only the 99
            // that were cleaned.
            QCOMPARE(progress.total, isCleaning ? toClean : 99);
            QVERIFY2(progress.done >= 0 && progress.done <= progress.total,
                     qPrintable(QString::number(progress.done)));
            QVERIFY2(counts.isEmpty() || progress.done >= counts.last(), "never back");
            if (isCleaning)
                QVERIFY2(checking.isEmpty(), "no cleaning count after the check began");
            counts << progress.done;
        }
        QCOMPARE(cleaning.first(), 0);
        QCOMPARE(cleaning.last(), toClean);
        QCOMPARE(checking.last(), 99);
        // ExifTool's files begin after Pelaro's own (the corrupt JPEG goes to ExifTool too), in one
        // command: a count between the two ends shows the count follows ExifTool file by file.
        const bool between = std::any_of(cleaning.begin(), cleaning.end(),
                                         [](int done) { return done > 40 && done < toClean; });
        QVERIFY2(between, qPrintable(QStringLiteral("counts: %1").arg(Join(cleaning))));
    }

    // With dispose set, failMode picks where the failed file goes: 0 moves it to the trash, 1 to
    // txtProcessingFailFolder, as the expected paths below show.
    void corruptImageInTheSecondChunk_data()
    {
        QTest::addColumn<bool>("dispose");
        QTest::addColumn<int>("failMode");
        QTest::addColumn<QString>("errorInfo");
        QTest::newRow("kept") << false << 0 << QString();
        QTest::newRow("moved to the trash") << true << 0 << "1 problem file was moved to the trash.";
        QTest::newRow("moved to a folder") << true << 1 << "1 problem file was moved to the folder %1.";
    }

    void corruptImageInTheSecondChunk()
    {
        QFETCH(bool, dispose);
        QFETCH(int, failMode);
        QFETCH(QString, errorInfo);
        // 130 files make three chunks, and the corrupt file, index 70, falls in the second, so
        // only the second command ends with a non-zero status.
        const QStringList inputs = MakeImages(130, 70);
        const QString bad = inputs.at(70);
        CleanOptions options = GpsOnly(2);
        options.chkDeleteFileOnFail = dispose;
        options.optProcessingFail = failMode;
        options.txtProcessingFailFolder = m_root.filePath(QStringLiteral("failed"));

        // Record every command's error output to compare the log with.
        ExifToolSetup setup;
        setup.program = FindExifTool();
        // Passing this pool to CleanImages lets the test listen to every reply of the run's single
        // ExifTool worker.
        ExifToolPool pool(setup, 1);
        QStringList errors;
        QList<int> statuses;
        connect(&pool, &IExifToolRunner::Finished, this, [&](int, const ExifToolReply& reply) {
            // Cleaning commands end with ExifTool's counts; the version question does not.
            if (!reply.output.contains(QLatin1String("image files")))
                return;
            errors << reply.errors;
            statuses << reply.status;
        });

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, Environment(), view, &pool);
        QCOMPARE(statuses.size(), 3);
        QCOMPARE(statuses.at(0), 0);
        QVERIFY(statuses.at(1) != 0);
        QCOMPARE(statuses.at(2), 0);
        QVERIFY(errors.at(1).contains(bad));
        // The log holds exactly the second command's error output followed by CRLF, with nothing
        // added and nothing from the other commands.
        QCOMPARE(Log(), errors.at(1) + QStringLiteral("\r\n"));

        QCOMPARE(result.problems, 1);
        QCOMPARE(result.failed, 1);
        // 129 of the 130 files are cleaned, and the corrupt one is the only failure.
        QCOMPARE(result.processed, 129);
        QVERIFY(result.showLogLink);
        // Only what is left to do stays for another attempt, and not when it was moved away.
        QCOMPARE(result.remainingFiles.size(), dispose ? 0 : 1);
        QCOMPARE(result.remainingFiles.contains(bad), !dispose);
        QVERIFY(result.summary.contains(QStringLiteral("\n1 file could not be cleaned.")));
        QVERIFY(result.summary.endsWith(QStringLiteral("\n\nProblems were reported. See log for details.")));
        // showErrorInfo is set only when the failed file was moved away.
        QCOMPARE(result.showErrorInfo, dispose);
        // The folder the files went to is named ("%1").
        QCOMPARE(result.errorInfo,
                 QString(errorInfo).replace(QStringLiteral("%1"),
                                            QDir::toNativeSeparators(options.txtProcessingFailFolder)));

        QCOMPARE(QFileInfo::exists(bad), !dispose);
        // A moved file keeps its name: img070.jpg ends up in failed/ or in the trash's files
        // folder, never in both, and nowhere when it is kept.
        const QString inFolder = m_root.filePath(QStringLiteral("failed/img070.jpg"));
        QCOMPARE(QFileInfo::exists(inFolder), dispose && failMode == 1);
        const QString inTrash = m_root.filePath(QStringLiteral("data/Trash/files/img070.jpg"));
        QCOMPARE(QFileInfo::exists(inTrash), dispose && failMode == 0);
        for (int i = 0; i < inputs.size(); ++i)
            if (i != 70)
                QCOMPARE(TestSupport::ReadAll(inputs.at(i)), m_template);
    }

    void hostileNamesAreCleanedWhereTheyBelong()
    {
        // Names that start with a dash or #, hold blanks, quotes, ExifTool's % codes, non-ASCII
        // letters or a line break; the prefix holds %d as well. Only the line-break name fails,
        // and the log writes its break as a backslash followed by n.
        const QStringList names = {
            "-rf.jpg",         "#comment.jpg", " lead blank.jpg", "quote \"d\" 's'.jpg",
            "100%d%f%e%c.jpg", "zoë 日本.jpg", "line\nbreak.jpg", "ok.jpg"};
        const QStringList inputs = MakeImages(names.size(), -1, names);
        CleanOptions options = GpsOnly(2);
        options.txtPrefix = QStringLiteral("100%d_");
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, Environment(), view);
        QVERIFY(!result.internalError);
        QVERIFY2(result.problems == 1, qPrintable(Log()));
        QCOMPARE(result.processed, names.size() - 1);
        QVERIFY(Log().contains(QStringLiteral("line\\nbreak.jpg")));

        QStringList expected;
        // Each expected output is the prefix joined to the unchanged name in the images folder, in
        // input order; the line-break name has none.
        for (const QString& name : names)
            if (!name.contains(QLatin1Char('\n')))
                expected << m_images + QStringLiteral("/100%d_") + name;
        QStringList outputs;
        for (const CleanedFile& file : CleanedFiles(result))
            outputs << file.path;
        QCOMPARE(outputs, expected);
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles(outputs);
        QCOMPARE(tags.size(), expected.size());
        for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
            QVERIFY2(!HasGps(it.value()), qPrintable(it.key()));
            QVERIFY(it.value().contains(QStringLiteral("IFD0:Make")));
        }
        // Nothing else appeared: no folders made from % codes, no staged leftovers.
        QStringList present =
            QDir(m_images).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList wanted = names;
        for (const QString& output : expected)
            wanted << QFileInfo(output).fileName();
        // Sorted, the folder must hold the inputs and their outputs and nothing more.
        present.sort();
        wanted.sort();
        QCOMPARE(present, wanted);
        for (const QString& input : inputs)
            QCOMPARE(TestSupport::ReadAll(input), m_template);
    }

    void overwriteModeReplacesOriginalsOnlyWithCompleteFiles()
    {
        // Mode 0 with the middle file corrupt. The corrupt file keeps its bytes, and the other two
        // lose their GPS tags but keep Make.
        const QStringList inputs = MakeImages(3, 1);
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(0), Environment(), view);
        QCOMPARE(result.problems, 1);
        // Only the files ExifTool really cleaned are counted and listed, though all three exist.
        QCOMPARE(result.processed, 2);
        QCOMPARE(CleanedFiles(result).size(), size_t(2));
        QCOMPARE(result.files.at(1).outcome, FileOutcome::Failed);
        QVERIFY(result.files.at(1).readError);
        QCOMPARE(TestSupport::ReadAll(inputs.at(1)), QByteArray("this is not a picture"));
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles({inputs.at(0), inputs.at(2)});
        for (const QStringList& t : tags) {
            QVERIFY(!HasGps(t));
            QVERIFY(t.contains(QStringLiteral("IFD0:Make")));
        }
        // Three files and no more: no staged copy or other extra file is left beside the
        // originals.
        QCOMPARE(QDir(m_images).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    // A private photo stays private: a cleaned copy is never readable by more people than its
    // original, whether Pelaro or ExifTool wrote it.
    void copiesAreNeverMoreOpenThanTheirOriginals_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("allSupported");
        QTest::newRow("into a folder, cleaned by Pelaro") << 1 << true;
        QTest::newRow("with a prefix, cleaned by ExifTool") << 2 << false;
        QTest::newRow("with a suffix, cleaned by ExifTool") << 3 << false;
    }

    void copiesAreNeverMoreOpenThanTheirOriginals()
    {
        QFETCH(int, mode);
        QFETCH(bool, allSupported);
        // The first input is readable by its owner only; the second is also readable by its group.
        const QStringList inputs = MakeImages(2);
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const QFileDevice::Permissions group = ownerOnly | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(inputs.at(0), ownerOnly));
        QVERIFY(QFile::setPermissions(inputs.at(1), group));
        // The folder row uses a default CleanOptions, which its row name says the program cleans
        // itself. The other rows tick only GPS, so ExifTool writes the copy.
        CleanOptions options = allSupported ? CleanOptions() : GpsOnly(mode);
        options.optOutputMode = mode;
        options.txtOutput = m_root.filePath(QStringLiteral("out"));
        options.txtPrefix = QStringLiteral("cleaned_");
        options.txtSuffix = QStringLiteral("_cleaned");
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, Environment(), view);
        QCOMPARE(result.processed, 2);
        const QFileDevice::Permissions others = QFileDevice::ReadOther | QFileDevice::WriteOther;
        // For the owner-only original, the copy must have no group read and no read or write for
        // others.
        QCOMPARE(QFile::permissions(result.files.at(0).output) & (others | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(result.files.at(1).output) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(result.files.at(1).output) & QFileDevice::ReadGroup);
    }

    void whatIsLeftIsCheckedAfterTheRun()
    {
        // A serial number in a TIFF's first directory, which ExifTool cannot delete from a TIFF:
        // the check says so even with every category ticked.
        const QString tiff = QDir(m_images).filePath(QStringLiteral("scan.tif"));
        QVERIFY(TestImages::MakeImage(tiff, "TIFF"));
        QString error;
        // A null result from TestImages::ExifTool means the write failed, with the reason in
        // error.
        QVERIFY2(!TestImages::ExifTool({QStringLiteral("-overwrite_original"),
                                        QStringLiteral("-IFD0:CameraSerialNumber=SN 42"), tiff},
                                       &error)
                      .isNull(),
                 qPrintable(error));
        const QStringList jpegs = MakeImages(2);
        CleanOptions options = GpsOnly(3);
        options.chkCleanAll = true;
        RecordingView view;
        const CleanResult result =
            CleanImages(ListOf(QStringList{tiff} + jpegs), options, Environment(), view);
        // All three files are cleaned, yet the TIFF still holds its serial number.
        QCOMPARE(result.processed, 3);
        QCOMPARE(result.whatIsLeftSummary, QStringLiteral("1 file holds data that could not be removed."));
        const std::vector<FileFindings> whatIsLeft = WhatIsLeftOf(result);
        QCOMPARE(whatIsLeft.size(), size_t(3));
        // Each file's findings travel with its result.
        QCOMPARE(VerdictOf(result.files[0]), FileVerdict::NotRemoved);
        QCOMPARE(VerdictOf(result.files[1]), FileVerdict::Clean);
        QCOMPARE(result.files[0].findings.findings.size(), whatIsLeft[0].findings.size());
        QCOMPARE(whatIsLeft[0].path, CleanedFiles(result)[0].path);
        bool serial = false;
        for (const Finding& finding : whatIsLeft[0].findings)
            serial = serial || (finding.tag == QLatin1String("CameraSerialNumber") && !finding.keptByChoice);
        QVERIFY(serial);
        QVERIFY(whatIsLeft[1].findings.empty());

        // Switched off, nothing is read.
        CleanEnvironment environment = Environment();
        environment.checkWhatIsLeft = false;
        // The same RecordingView is reused; only the result of this second run is checked.
        const CleanResult unchecked = CleanImages(ListOf(jpegs), GpsOnly(2), environment, view);
        QVERIFY(WhatIsLeftOf(unchecked).empty());
        QVERIFY(unchecked.whatIsLeftSummary.isEmpty());
    }

    void sameNameFromTwoFoldersGetsAFreeName()
    {
        // Both inputs are named IMG.jpg, so in folder mode the second output becomes IMG (2).jpg.
        const QString a = QDir(m_images).filePath(QStringLiteral("a/IMG.jpg"));
        const QString b = QDir(m_images).filePath(QStringLiteral("b/IMG.jpg"));
        TestSupport::MakeFile(a, m_template);
        TestSupport::MakeFile(b, m_template);
        CleanOptions options = GpsOnly(1);
        options.txtOutput = m_root.filePath(QStringLiteral("out"));
        // Neither file fails, so neither may be moved away.
        options.chkDeleteFileOnFail = true;
        RecordingView view;
        const CleanResult result = CleanImages(ListOf({a, b}), options, Environment(), view);
        QCOMPARE(result.processed, 2);
        QCOMPARE(result.problems, 0);
        QStringList outputs;
        for (const CleanedFile& file : CleanedFiles(result))
            outputs << file.path;
        QCOMPARE(outputs, (QStringList{m_root.filePath(QStringLiteral("out/IMG.jpg")),
                                       m_root.filePath(QStringLiteral("out/IMG (2).jpg"))}));
        for (const QString& output : outputs)
            QVERIFY(!HasGps(TestImages::Tags(output)));
        // The log says which file got another name; the summary has no problem to report.
        QVERIFY(result.showLogLink);
        // The log line gives the new output path.
        QVERIFY(Log().contains(QStringLiteral("saved as ") + outputs.at(1)));
        QVERIFY(!result.summary.contains(QStringLiteral("Problems")));
        QCOMPARE(TestSupport::ReadAll(a), m_template);
        QCOMPARE(TestSupport::ReadAll(b), m_template);
    }

    void batchedRunMatchesOneCommandPerFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("nameOrFolder");
        QTest::addColumn<QStringList>("names");
        const QStringList plain{"a.jpg", "b.JPG", "c.d.jpeg"};
        // Files the pattern cannot name: no extension, "%" in the name, a clash renamed.
        const QStringList awkward{"noext", "50%.jpg", "sub/a.jpg", "a.jpg"};
        // Settings holding % keep the folder, prefix or suffix out of the shared pattern. In
        // folder mode, sub/a.jpg and a.jpg share one output name, so one of them is renamed.
        QTest::newRow("over the originals") << 0 << QString() << plain + QStringList{"noext", "50%.jpg"};
        QTest::newRow("into a folder") << 1 << "out" << plain + awkward;
        QTest::newRow("into a folder holding %") << 1 << "out%d" << plain;
        QTest::newRow("prefix") << 2 << "cleaned_" << plain + awkward;
        QTest::newRow("prefix holding %") << 2 << "%f_" << plain;
        QTest::newRow("suffix") << 3 << "_cleaned" << plain + awkward;
        QTest::newRow("suffix holding %") << 3 << "_%e" << plain;
    }

    // One command per chunk must give exactly what one command per file gives.
    void batchedRunMatchesOneCommandPerFile()
    {
        QFETCH(int, mode);
        QFETCH(QString, nameOrFolder);
        QFETCH(QStringList, names);
        // trees[0] is the run with one command per file and trees[1] the batched run. Each run has
        // its own root, same0 or same1, holding the same inputs.
        QMap<QString, QByteArray> trees[2];
        for (int batched = 0; batched < 2; ++batched) {
            const QString root = m_root.filePath(QStringLiteral("same%1").arg(batched));
            QDir(root).removeRecursively();
            QStringList inputs;
            // DistinctImage(i) gives file i its own content, so two outputs swapped by a batched
            // run would show up in the byte comparison.
            for (int i = 0; i < names.size(); ++i)
                inputs << TestSupport::MakeFile(QDir(root).filePath(QStringLiteral("in/") + names.at(i)),
                                                DistinctImage(i));
            CleanOptions options = GpsOnly(mode);
            options.txtOutput = QDir(root).filePath(nameOrFolder);
            if (mode == 2)
                options.txtPrefix = nameOrFolder;
            if (mode == 3)
                options.txtSuffix = nameOrFolder;
            CleanEnvironment environment = Environment();
            environment.batched = batched == 1;
            RecordingView view;
            const CleanResult result = CleanImages(ListOf(inputs), options, environment, view);
            QVERIFY2(!result.internalError, qPrintable(result.errorMessage));
            QCOMPARE(result.processed, names.size());
            QCOMPARE(result.problems, 0);
            for (const CleanedFile& file : CleanedFiles(result))
                QVERIFY2(!HasGps(TestImages::Tags(file.path)), qPrintable(file.path));
            trees[batched] = TestSupport::FileTree(root);
        }
        // The keys are compared across two different roots, so FileTree keys are paths relative to
        // the root. Names and bytes must both match.
        QCOMPARE(trees[1].keys(), trees[0].keys());
        for (auto it = trees[0].cbegin(); it != trees[0].cend(); ++it)
            QVERIFY2(trees[1].value(it.key()) == it.value(), qPrintable(it.key()));
    }

    void theWebsAndPhonesFormatsGoThroughARun_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("batched");
        QTest::newRow("into a folder, in batches") << 1 << true;
        QTest::newRow("into a folder, a command per file") << 1 << false;
        QTest::newRow("over the originals") << 0 << true;
    }

    void theWebsAndPhonesFormatsGoThroughARun()
    {
        // Photos and videos in one list: the videos get a command of their own, whose lines
        // reach the position in their atoms and XMP; each output is complete and checked.
        QFETCH(int, mode);
        QFETCH(bool, batched);
        QString error;
        const QStringList inputs =
            MakeImages(1) + QStringList{QDir(m_images).filePath(QStringLiteral("b.webp")),
                                        QDir(m_images).filePath(QStringLiteral("c.mp4")),
                                        QDir(m_images).filePath(QStringLiteral("d.MOV"))};
        // The first input is the template JPEG. The WebP then gets Exif and GPS, and the two
        // videos get video metadata.
        for (int i = 1; i < inputs.size(); ++i)
            QVERIFY2(TestImages::MakeWithTools(inputs.at(i), &error), qPrintable(error));
        QVERIFY2(TestImages::AddExifAndGps(inputs.at(1), &error), qPrintable(error));
        QVERIFY2(TestImages::AddVideoMetadata(inputs.at(2), &error), qPrintable(error));
        QVERIFY2(TestImages::AddVideoMetadata(inputs.at(3), &error), qPrintable(error));
        // Read before the run, because in mode 0 the input c.mp4 itself is replaced. -s3 prints
        // the bare value.
        const QString mediaBefore =
            TestImages::ExifTool({QStringLiteral("-s3"), QStringLiteral("-MediaDataSize"), inputs.at(2)});
        CleanOptions options = GpsOnly(mode);
        options.txtOutput = m_root.filePath(QStringLiteral("out"));
        CleanEnvironment environment = Environment();
        environment.batched = batched;
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, environment, view);
        QVERIFY2(!result.internalError, qPrintable(result.errorMessage));
        QCOMPARE(result.processed, 4);
        QVERIFY2(result.problems == 0, qPrintable(Log()));
        // whatIsLeft follows the input order, so index 2 is the c.mp4 output.
        const std::vector<FileFindings> whatIsLeft = WhatIsLeftOf(result);
        QCOMPARE(whatIsLeft.size(), size_t(4));
        for (size_t i = 0; i < whatIsLeft.size(); ++i) {
            const FileFindings& checked = whatIsLeft[i];
            const QStringList tags = TestImages::Tags(checked.path);
            QVERIFY2(!HasGps(tags), qPrintable(checked.path));
            // Besides the Exif GPS tags, the position in the videos' Keys atoms and in XMP must be
            // gone as well.
            QVERIFY2(!tags.contains(QStringLiteral("Keys:GPSCoordinates")), qPrintable(checked.path));
            QVERIFY2(!tags.contains(QStringLiteral("XMP-exif:GPSLatitude")), qPrintable(checked.path));
            QVERIFY2(checked.error.isEmpty(), qPrintable(checked.error));
            for (const Finding& finding : checked.findings) {
                QVERIFY2(finding.kind != QLatin1String("location"), qPrintable(checked.path + finding.tag));
                // What stays unasked in a video are the dates of its headers.
                if (!finding.keptByChoice)
                    QCOMPARE(finding.why,
                             QStringLiteral("could not be removed (part of the video's structure)"));
            }
        }
        // The video stream is the one that went in: cleaned of metadata, not re-encoded.
        QVERIFY(!mediaBefore.trimmed().isEmpty());
        QCOMPARE(TestImages::ExifTool(
                     {QStringLiteral("-s3"), QStringLiteral("-MediaDataSize"), whatIsLeft[2].path}),
                 mediaBefore);
    }

    void savedBytesCountOnlyCleanedFiles()
    {
        // Three damaged files of 50,000 bytes and one good image: only the good one's bytes
        // count, so the damaged ones add nothing to what was saved.
        QStringList inputs = MakeImages(1);
        for (int i = 0; i < 3; ++i)
            inputs << TestSupport::MakeFile(QDir(m_images).filePath(QStringLiteral("bad%1.jpg").arg(i)),
                                            QByteArray(50000, 'x'));
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), Environment(), view);
        QCOMPARE(result.processed, 1);
        QCOMPARE(result.failed, 3);
        // inputBytes counts only the cleaned file, and outputBytes only its output.
        QCOMPARE(result.inputBytes, qint64(m_template.size()));
        QCOMPARE(result.outputBytes, QFileInfo(CleanedFiles(result).at(0).path).size());
        // A saved part is shown only when the saving is above zero, yet here it rounds to 0 KB.
        QVERIFY2(result.summary.startsWith(QStringLiteral("1 image processed (0 KB saved)\nin ")),
                 qPrintable(result.summary));
        QVERIFY(result.summary.contains(QStringLiteral("\n3 files could not be cleaned.")));
    }

    void declinedOutputsAreListedButNotCounted()
    {
        // Twelve outputs already exist holding "old", and the view answers no to the single
        // overwrite question.
        const QStringList inputs = MakeImages(12);
        QStringList outputs;
        for (const QString& input : inputs) {
            outputs << QString(input).replace(QLatin1String(".jpg"), QLatin1String("_cleaned.jpg"));
            TestSupport::WriteAll(outputs.constLast(), "old");
        }
        RecordingView view;
        view.answer = false;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), Environment(), view);
        QCOMPARE(view.questions, 1);
        // The question names the outputs it is about: the first ten, and how many more.
        QCOMPARE(view.existing, outputs);
        const QString question = OverwriteQuestionText(view.existing);
        QVERIFY2(question.startsWith(QStringLiteral("12 output files exist already.")), qPrintable(question));
        QVERIFY(question.contains(QDir::toNativeSeparators(outputs.at(9))));
        QVERIFY(!question.contains(QDir::toNativeSeparators(outputs.at(10))));
        // Ten outputs are named in the question; the other two are counted as "and 2 more".
        QVERIFY2(question.contains(QStringLiteral("\nand 2 more\n")), qPrintable(question));
        QCOMPARE(result.declined, 12);
        QCOMPARE(result.processed, 0);
        // Old outputs the user kept are not this run's outputs: they are not listed as cleaned.
        QCOMPARE(CleanedFiles(result).size(), size_t(0));
        // But the page says what became of the files, and they stay for the next run.
        QCOMPARE(result.summary,
                 QStringLiteral("0 images processed\n12 files were not cleaned: their existing "
                                "outputs were kept."));
        QCOMPARE(result.remainingFiles, inputs);
        for (const FileResult& file : result.files)
            QCOMPARE(VerdictOf(file), FileVerdict::Declined);
        for (const QString& output : outputs)
            QCOMPARE(TestSupport::ReadAll(output), QByteArray("old"));
    }

    void cancelDuringTheCleaningStillChecksWhatWasCleaned()
    {
        const QStringList inputs = MakeImages(130);
        CleaningRun* running = nullptr;
        RecordingView view;
        // Files of the first chunk are done: the cancel comes, as a click would, while ExifTool works
        // on the others of that chunk and the other chunks wait. (ExifTool cleans them all, so that
        // the run lasts long enough for a count in between.)
        view.onProgress = [&](const CleanProgress& progress) {
            // The cancel is queued with a zero timer on the run, so it arrives from the event loop
            // and not from inside the progress callback. A done count strictly between 0 and total
            // means some files are finished and some are not.
            if (progress.done > 0 && progress.done < progress.total && running)
                QTimer::singleShot(0, running, &CleaningRun::Cancel);
        };
        CleanEnvironment environment = Environment();
        environment.nativeJpeg = false;
        CleaningRun run(ListOf(inputs), GpsOnly(3), environment, view);
        running = &run;
        QEventLoop loop;
        connect(&run, &CleaningRun::Finished, &loop, &QEventLoop::quit);
        run.Start();
        loop.exec();
        const CleanResult& result = run.Result();

        QVERIFY(result.cancelled);
        QVERIFY(view.statuses.contains(QStringLiteral("Cancelling...")));
        // At least 64 files, the first chunk by the comment above, are cleaned before the cancel
        // takes effect, and not all 130.
        QVERIFY2(result.processed >= 64 && result.processed < 130,
                 qPrintable(QString::number(result.processed)));
        // Every file is either cleaned or counted as not cleaned.
        QCOMPARE(result.processed + result.notCleaned, 130);
        QVERIFY2(
            result.summary.contains(QStringLiteral("\nCancelled.\n%1 files were not cleaned and are still in "
                                                   "the list.")
                                        .arg(result.notCleaned)),
            qPrintable(result.summary));
        // What was cleaned was checked, each file with its own findings; what was not stays listed.
        QCOMPARE(WhatIsLeftOf(result).size(), size_t(result.processed));
        QStringList notCleaned;
        for (const FileResult& file : result.files) {
            if (file.outcome == FileOutcome::Cleaned) {
                QVERIFY(file.checked);
                QCOMPARE(file.findings.path, file.output);
                QCOMPARE(VerdictOf(file), FileVerdict::KeptByChoice);
            } else {
                QCOMPARE(VerdictOf(file), FileVerdict::NotCleaned);
                // A file that was not cleaned keeps its original bytes and has no output.
                QCOMPARE(TestSupport::ReadAll(file.listed), m_template);
                QVERIFY(!QFileInfo::exists(file.output));
                notCleaned << file.listed;
            }
        }
        QCOMPARE(result.remainingFiles, notCleaned);
        QCOMPARE(result.whatIsLeftSummary,
                 QStringLiteral("%1 files keep data you chose to keep.").arg(result.processed));
    }

    void cancelDuringTheCheckLeavesTheRunFinished()
    {
        const QStringList inputs = MakeImages(130);
        CleaningRun* running = nullptr;
        RecordingView view;
        // Every "Checking files..." status queues a cancel, the first one included; cleaning has
        // ended by the time the check reads files.
        view.onStatus = [&](const QString& status) {
            if (status == QLatin1String("Checking files...") && running)
                QTimer::singleShot(0, running, &CleaningRun::Cancel);
        };
        CleaningRun run(ListOf(inputs), GpsOnly(3), Environment(), view);
        running = &run;
        QEventLoop loop;
        connect(&run, &CleaningRun::Finished, &loop, &QEventLoop::quit);
        run.Start();
        loop.exec();
        const CleanResult& result = run.Result();

        // Every file was cleaned: the run is not called cancelled, and no file is called failed.
        QVERIFY(!result.cancelled);
        QVERIFY(result.checkStopped);
        QCOMPARE(result.processed, 130);
        QCOMPARE(result.notCleaned, 0);
        QVERIFY2(!result.summary.contains(QStringLiteral("Cancelled")), qPrintable(result.summary));
        QVERIFY(result.remainingFiles.isEmpty());
        // One worker reads one command at a time: the commands still waiting were not sent.
        qint64 unread = 0;
        for (const FileResult& file : result.files) {
            QCOMPARE(file.outcome, FileOutcome::Cleaned);
            QVERIFY(file.findings.error.isEmpty());
            // unread counts the files whose check never ran; it must be neither none nor all.
            unread += !file.checked;
            QCOMPARE(VerdictOf(file), file.checked ? FileVerdict::KeptByChoice : FileVerdict::Unchecked);
        }
        QVERIFY(unread > 0 && unread < 130);
        QCOMPARE(result.whatIsLeftSummary,
                 QStringLiteral("%1 files keep data you chose to keep. The check was "
                                "stopped before %2 files were read.")
                     .arg(130 - unread)
                     .arg(unread));
        // Said once, not per file.
        QCOMPARE(WhatIsLeftReport(WhatIsLeftOf(result)).count(QStringLiteral("stopped")), 1);
        // A stopped check is not written to the problem log as a cancel.
        QVERIFY(!Log().contains(QStringLiteral("Cancelled")));
    }

    void exifToolThatCannotStartStopsTheRun()
    {
        const QStringList inputs = MakeImages(2);
        CleanEnvironment environment = Environment();
        // A path where no program exists stands as the ExifTool to start.
        environment.exifTool = m_root.filePath(QStringLiteral("no-such-exiftool"));
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), environment, view);
        QVERIFY(result.internalError);
        QVERIFY(result.summary.startsWith(QStringLiteral("Internal program error!\n")));
        QVERIFY(result.summary.contains(QStringLiteral("no-such-exiftool")));
        QCOMPARE(result.processed, 0);
        QVERIFY(Log().contains(QStringLiteral("no-such-exiftool")));
        // The list stays as it was.
        QCOMPARE(result.remainingFiles, inputs);
        for (const QString& input : inputs)
            QCOMPARE(TestSupport::ReadAll(input), m_template);
    }

    void missingWorkFolderEndsTheRun()
    {
        const QStringList inputs = MakeImages(1);
        CleanEnvironment environment = Environment();
        // An empty work folder.
        environment.tempFolder.clear();
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), environment, view);
        QVERIFY(result.internalError);
        QVERIFY(result.summary.startsWith(QStringLiteral("Internal program error!\n")));
        // The message refers to TEMP.
        QVERIFY(result.summary.contains(QStringLiteral("TEMP")));
        QCOMPARE(TestSupport::ReadAll(inputs.at(0)), m_template);
    }

    void missingExifToolSaysWhereItLooked()
    {
        CleanEnvironment environment = Environment();
        // With an empty ExifTool path, both the summary and errorMessage say where to get
        // ExifTool.
        environment.exifTool.clear();
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(MakeImages(1)), GpsOnly(3), environment, view);
        QVERIFY(result.internalError);
        QVERIFY(result.summary.startsWith(QStringLiteral("Internal program error!\n")));
        QVERIFY(result.summary.contains(QStringLiteral("libimage-exiftool-perl")));
        QVERIFY(result.errorMessage.contains(QStringLiteral("libimage-exiftool-perl")));
    }

    void summaryText_data()
    {
        // Saved bytes are shown as saved/1024 KB, rounded half to even. 122880 gives 120; 512
        // gives 0.5 and so 0; 1536 gives 1.5 and so 2; 2560 gives 2.5 and so 2; 5000000000 gives
        // 4882812.5 and so 4882812. The saved part appears only when files were processed and the
        // saving is above zero.
        QTest::addColumn<qint64>("processed");
        QTest::addColumn<qint64>("saved");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<qint64>("notCleaned");
        QTest::addColumn<bool>("problems");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("text");
        // 3000 ms over 5 images is 600 ms each, shown as 0.6 sec avg. Averages drop trailing
        // zeros, so 2000 ms for one image reads 2 sec.
        QTest::newRow("example") << 5LL << 122880LL << 3000LL << 0LL << false << false
                                 << "5 images processed (120 KB saved)\nin 3.0 seconds (0.6 sec avg)";
        QTest::newRow("one image") << 1LL << 0LL << 2000LL << 0LL << false << false
                                   << "1 image processed\nin 2.0 seconds (2 sec avg)";
        QTest::newRow("half rounds to even 0, one second")
            << 2LL << 512LL << 1000LL << 0LL << false << false
            << "2 images processed (0 KB saved)\nin 1.0 seconds (0.5 sec avg)";
        QTest::newRow("one byte") << 2LL << 1LL << 0LL << 0LL << false << false
                                  << "2 images processed (0 KB saved)\nin 0.0 seconds (0 sec avg)";
        // 1000 ms over 3 images is about 333 ms, shown as 0.33.
        QTest::newRow("1536 gives 2") << 3LL << 1536LL << 1000LL << 0LL << false << false
                                      << "3 images processed (2 KB saved)\nin 1.0 seconds (0.33 sec avg)";
        // 1000 ms over 8 images is 125 ms, shown as 0.12.
        QTest::newRow("2560 gives 2") << 8LL << 2560LL << 1000LL << 0LL << false << false
                                      << "8 images processed (2 KB saved)\nin 1.0 seconds (0.12 sec avg)";
        QTest::newRow("grown files") << 2LL << -50LL << 4000LL << 0LL << false << false
                                     << "2 images processed\nin 4.0 seconds (2 sec avg)";
        // With nothing processed, the time line is left out as well as the saving.
        QTest::newRow("nothing") << 0LL << 9000LL << 5000LL << 0LL << false << false << "0 images processed";
        // Problems add a blank line and the log hint. Failed files add their own line before it,
        // in the singular for one file.
        QTest::newRow("problems") << 0LL << 0LL << 0LL << 0LL << true << false
                                  << "0 images processed\n\nProblems were reported. See log for details.";
        QTest::newRow("failed files are said") << 2LL << 2048LL << 2000LL << 3LL << true << false
                                               << "2 images processed (2 KB saved)\nin 2.0 seconds (1 sec "
                                                  "avg)\n3 files could not be cleaned.\n\n"
                                                  "Problems were reported. See log for details.";
        QTest::newRow("one failed file") << 0LL << 0LL << 0LL << 1LL << true << false
                                         << "0 images processed\n1 file could not be cleaned.\n\n"
                                            "Problems were reported. See log for details.";
        QTest::newRow("cancelled") << 4LL << 0LL << 2000LL << 0LL << false << true
                                   << "4 images processed\nin 2.0 seconds (0.5 sec avg)\nCancelled.";
        QTest::newRow("under a second in tenths") << 2LL << 0LL << 400LL << 0LL << false << false
                                                  << "2 images processed\nin 0.4 seconds (0.2 sec avg)";
        // Totals under ten seconds show one decimal, so 9940 ms reads 9.9. From ten seconds on
        // they show whole seconds, so 9960 ms reads 10 while the average keeps 9.96.
        QTest::newRow("tenths just below ten seconds") << 1LL << 0LL << 9940LL << 0LL << false << false
                                                       << "1 image processed\nin 9.9 seconds (9.94 sec avg)";
        QTest::newRow("whole seconds from ten") << 1LL << 0LL << 9960LL << 0LL << false << false
                                                << "1 image processed\nin 10 seconds (9.96 sec avg)";
        // Values beyond 32 bits: 5000000000 bytes, and 7200000 ms over 40000 images, which is 180
        // ms each and shows as 0.18.
        QTest::newRow("beyond 2 GiB")
            << 40000LL << 5000000000LL << 7200000LL << 0LL << false << false
            << "40000 images processed (4882812 KB saved)\nin 7200 seconds (0.18 sec avg)";
    }

    void summaryText()
    {
        QFETCH(qint64, processed);
        QFETCH(qint64, saved);
        QFETCH(qint64, milliseconds);
        QFETCH(qint64, notCleaned);
        QFETCH(bool, problems);
        QFETCH(bool, cancelled);
        QFETCH(QString, text);
        QCOMPARE(SummaryText(processed, saved, milliseconds, notCleaned, problems, cancelled), text);
    }

    void summaryUsesTheUserDecimalSeparator()
    {
        // The default locale is restored before the comparison, because a failing QCOMPARE returns
        // from the slot and would leave the German locale in place for later tests.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = SummaryText(4, 0, 3000, 0, false, false);
        QLocale::setDefault(saved);
        QCOMPARE(text, QStringLiteral("4 images processed\nin 3,0 seconds (0,75 sec avg)"));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; the moc include supplies the
// Q_OBJECT code for this class.
QTEST_GUILESS_MAIN(tst_CleaningRun)
#include "tst_CleaningRun.moc"
