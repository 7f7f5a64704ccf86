// The cleaning, the viewer and the command line as a user meets them in the real window.
#include "../wizard/WizardFixture.h"

#include "app/FirstActivation.h"
#include "engine/CleaningRun.h"
#include "engine/ProblemLog.h"
#include "settings/SystemFolders.h"
#include "support/RunOutcomes.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"
#include "window/LinkLabels.h"
#include "window/TextViewer.h"
#include "wizard/ExecutePage.h"
#include "wizard/FilesPage.h"
#include "wizard/MetadataViewer.h"
#include "wizard/OutputPage.h"
#include "wizard/ReadyPage.h"
#include "wizard/ResultList.h"
#include "wizard/TrailingTextDelegate.h"
#include "wizard/frmReport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QUrl>

class tst_WizardCleaning : public QObject
{
    Q_OBJECT

    QTemporaryDir m_shared;
    QByteArray m_image;
    std::unique_ptr<WizardFixture> m_fixture;

    frmMain& Open(const QByteArray& ini = QByteArray())
    {
        frmMain& window = m_fixture->Open(ini);
        window.show();
        return window;
    }

    QStringList MakeImages(const QStringList& names, const QString& corrupt = QString())
    {
        QStringList paths;
        for (const QString& name : names)
            paths << m_fixture->MakeFile(QStringLiteral("images/") + name,
                                         name == corrupt ? QByteArray("not an image") : m_image);
        return paths;
    }

    QListWidget* Listed() { return m_fixture->Find<QListWidget>(QStringLiteral("lwFiles")); }

    // Waits until page 2 has read the tag count of every listed file.
    bool WaitForCounts()
    {
        return QTest::qWaitFor(
            [this] {
                if (m_fixture->Window().filesPage()->IsCounting())
                    return false;
                for (int row = 0; row < Listed()->count(); ++row) {
                    if (!Listed()->item(row)->data(FilesPage::kTagCountRole).isValid())
                        return false;
                }
                return true;
            },
            60000);
    }

    QString Text(const QString& label) { return m_fixture->Find<QLabel>(label)->text(); }
    QListWidget* Cleaned() { return m_fixture->Find<QListWidget>(QStringLiteral("lwFilesCleaned")); }

    frmReport* Viewer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<frmReport*>(widget); viewer && viewer->isVisible())
                return viewer;
        return nullptr;
    }

    void CloseViewer()
    {
        if (frmReport* viewer = Viewer())
            viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void DoubleClick(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        QVERIFY(item);
        list->setCurrentItem(item);
        // A real double-click: a click, then the second press that the system reports as one.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // INI text choosing an output mode and only the GPS category.
    static QByteArray GpsOnlyIni(int mode, bool exifToo = false)
    {
        QByteArray ini = "[Pelaro]\r\noptOutputMode=" + QByteArray::number(mode) + "\r\ntxtPrefix=clean_\r\n";
        for (const char* key : {"chkCleanAll", "chkCleanThumbnail", "chkCleanXMP", "chkCleanIPTC",
                                "chkCleanICC", "chkCleanOther", "chkCleanTiffIdf0", "chkCleanPhotoshop",
                                "chkCleanGeoTiff", "chkCleanAdobeApp14"})
            ini += QByteArray(key) + "=0\r\n";
        return ini + "chkCleanExif=" + (exifToo ? "1" : "0") + "\r\nchkCleanExifGPS=1\r\n";
    }

private slots:
    void initTestCase()
    {
        const QString path = m_shared.filePath(QStringLiteral("t.jpg"));
        QVERIFY(TestImages::MakeImage(path));
        QVERIFY(TestImages::AddExifAndGps(path));
        m_image = TestSupport::ReadAll(path);
    }

    void init()
    {
        m_fixture = std::make_unique<WizardFixture>();
        qputenv("TEMP", m_fixture->MakeFolder(QStringLiteral("temp")).toUtf8());
        SetAutoRunSettingsForTesting(AutoRunSettings{});
    }

    void cleanup()
    {
        CloseViewer();
        m_fixture.reset();
        qunsetenv("TEMP");
    }

    void threeImagesEndOnTheFinishedPage()
    {
        frmMain& window = Open();
        const QStringList inputs = MakeImages({"a.jpg", "b.jpg", "c.jpg"});
        m_fixture->AddFiles(inputs);
        m_fixture->GoToPage(8);
        QCOMPARE(window.iCurrentPage, 8);
        QVERIFY2(Text(QStringLiteral("lblExecuteInfo")).startsWith(QStringLiteral("3 images processed")),
                 qPrintable(Text(QStringLiteral("lblExecuteInfo"))));
        QCOMPARE(Text(QStringLiteral("lblProcessing")), QStringLiteral("Finished!"));
        QCOMPARE(m_fixture->Find<QProgressBar>(QStringLiteral("ProgressBar"))->value(), 100);
        QCOMPARE(Cleaned()->count(), 3);
        QCOMPARE(Cleaned()->item(0)->text(),
                 QStringLiteral("a_cleaned.jpg \u2013 ") + VerdictText(FileVerdict::Clean));
        QCOMPARE(Cleaned()->item(2)->data(Qt::UserRole).toString(),
                 m_fixture->Path(QStringLiteral("images/c_cleaned.jpg")));
        QVERIFY(!m_fixture->Find<QLabel>(QStringLiteral("lblLinkButton3"))->isVisibleTo(&window));
        QVERIFY(!m_fixture->Find<QLabel>(QStringLiteral("lblErrorInfo"))->isVisibleTo(&window));
        QCOMPARE(window.FileList.ListCount(), 0);
        QCOMPARE(m_fixture->Find<QListWidget>(QStringLiteral("lwFiles"))->count(), 0);
        QCOMPARE(window.sFirstFileFolder, m_fixture->Path(QStringLiteral("images/")));
        // Back leads to the files page for another batch.
        m_fixture->Back();
        QCOMPARE(window.iCurrentPage, 2);
    }

    // A run of many files that ExifTool cleans: the page counts them as they are done, names the
    // file in hand, fills the bar, and then counts the check's files the same way.
    void theCleaningPageCountsFileByFile()
    {
        frmMain& window = Open(GpsOnlyIni(3));
        constexpr int kFiles = 150;
        QStringList names;
        for (int i = 0; i < kFiles; ++i)
            names << QStringLiteral("photo-%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        m_fixture->AddFiles(MakeImages(names));
        ExecutePage& page = *window.executePage();
        // What the page shows each time the bar moves (the lines under it are set first).
        struct Shown
        {
            QString status;
            QString count;
            QString file;
            int bar;
        };
        QList<Shown> shown;
        connect(page.ProgressBar, &QProgressBar::valueChanged, this, [&](int value) {
            shown.append({page.lblProcessing->text(), page.lblProgressCount->text(),
                          page.lblCurrentFile->text(), value});
        });
        m_fixture->GoToPage(8);

        static const QRegularExpression countText(QStringLiteral("^(\\d+) of (\\d+) files$"));
        QList<int> cleaning;
        QList<int> checking;
        QSet<QString> files;
        for (const Shown& at : std::as_const(shown)) {
            // The empty page of a new run, before it knows its files.
            if (at.count.isEmpty() && at.bar == 0)
                continue;
            const QRegularExpressionMatch match = countText.match(at.count);
            QVERIFY2(match.hasMatch(), qPrintable(at.count));
            QCOMPARE(match.captured(2).toInt(), kFiles);
            const int done = match.captured(1).toInt();
            QCOMPARE(at.bar, done * 100 / kFiles);
            QList<int>& counts = at.status == QLatin1String("Checking files...") ? checking : cleaning;
            QVERIFY2(counts.isEmpty() || done >= counts.last(), qPrintable(at.count));
            counts << done;
            if (!at.file.isEmpty())
                files.insert(at.file);
        }
        // File by file, not in chunks of 64 (chunk ends: 64, 128, 150): counts in between appear.
        const auto between = std::count_if(cleaning.begin(), cleaning.end(),
                                           [](int done) { return done % 64 != 0 && done != kFiles; });
        QVERIFY2(between >= 2, qPrintable(QStringLiteral("%1 counts in between").arg(between)));
        QCOMPARE(cleaning.last(), kFiles);
        QVERIFY(!checking.isEmpty());
        QCOMPARE(checking.last(), kFiles);
        QVERIFY(!files.isEmpty());
        for (const QString& file : std::as_const(files))
            QVERIFY2(names.contains(file), qPrintable(file));

        QCOMPARE(window.iCurrentPage, 8);
        QCOMPARE(page.ProgressBar->value(), 100);
        QCOMPARE(page.lblProgressCount->text(), QStringLiteral("150 of 150 files"));
        QVERIFY(page.lblTimeLeft->text().isEmpty());
        QVERIFY(page.lblCurrentFile->text().isEmpty());
        QVERIFY2(Text(QStringLiteral("lblExecuteInfo")).startsWith(QStringLiteral("150 images processed")),
                 qPrintable(Text(QStringLiteral("lblExecuteInfo"))));
    }

    void aCorruptImageShowsTheLogAndStaysInTheList()
    {
        frmMain& window = Open();
        m_fixture->AddFiles(MakeImages({"a.jpg", "bad.jpg", "c.jpg"}, QStringLiteral("bad.jpg")));
        m_fixture->GoToPage(8);
        QLabel* link = m_fixture->Find<QLabel>(QStringLiteral("lblLinkButton3"));
        QVERIFY(link->isVisibleTo(&window));
        QCOMPARE(link->text(), QStringLiteral("Open problem log..."));
        QVERIFY(Text(QStringLiteral("lblExecuteInfo"))
                    .endsWith(QStringLiteral("Problems were reported. See log for details.")));
        // Only the file that could not be cleaned stays for the next run.
        QCOMPARE(window.FileList.ListCount(), 1);
        QCOMPARE(m_fixture->Find<QListWidget>(QStringLiteral("lwFiles"))->count(), 1);
        QCOMPARE(window.FileList.List(0), m_fixture->Path(QStringLiteral("images/bad.jpg")));
        // The log is in the user's own folder inside TEMP, never directly in a shared one.
        const QString work = WorkFolder();
        QVERIFY(work.startsWith(m_fixture->Path(QStringLiteral("temp/pelaro-"))));
        QVERIFY(QFileInfo::exists(ProblemLogPath(work)));
        QVERIFY(
            Text(QStringLiteral("lblExecuteInfo")).contains(QStringLiteral("1 file could not be cleaned.")));
    }

    void viewerShowsTheCleanedOutputNotTheInput()
    {
        frmMain& window = Open(GpsOnlyIni(2));
        const QStringList inputs = MakeImages({"a.jpg", "b.jpg"});
        m_fixture->AddFiles(inputs);
        m_fixture->GoToPage(2);
        DoubleClick(m_fixture->Find<QListWidget>(QStringLiteral("lwFiles")), 1);
        // ExifTool reads the file on a worker of its own; the viewer opens when it is done.
        QTRY_VERIFY(Viewer());
        QCOMPARE(Viewer()->windowTitle(), QStringLiteral("Metadata Viewer - b.jpg"));
        QVERIFY(Viewer()
                    ->findChild<QPlainTextEdit*>(QStringLiteral("txtReport"))
                    ->toPlainText()
                    .contains(QStringLiteral("[GPS]")));
        CloseViewer();

        m_fixture->GoToPage(8);
        QCOMPARE(Cleaned()->item(0)->text(),
                 QStringLiteral("clean_a.jpg \u2013 ") + VerdictText(FileVerdict::KeptByChoice));
        DoubleClick(Cleaned(), 0);
        QTRY_VERIFY(Viewer());
        auto* text = Viewer()->findChild<QPlainTextEdit*>(QStringLiteral("txtReport"));
        QVERIFY(text->isReadOnly());
        const QString report = text->toPlainText();
        QVERIFY2(report.contains(QStringLiteral("clean_a.jpg")), qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("PelaroCam")));
        QVERIFY(!report.contains(QStringLiteral("[GPS]")));
        // ExifTool's first line (its version) is not shown.
        QVERIFY(!report.startsWith(QStringLiteral("[ExifTool]")));
        // The viewer does not block the window: an original and its copy can be side by side.
        QVERIFY(window.isEnabled());
        QVERIFY(!Viewer()->isModal());
        CloseViewer();

        // Another file afterwards shows that file.
        DoubleClick(Cleaned(), 1);
        QTRY_VERIFY(Viewer());
        QVERIFY(Viewer()
                    ->findChild<QPlainTextEdit*>(QStringLiteral("txtReport"))
                    ->toPlainText()
                    .contains(QStringLiteral("clean_b.jpg")));
    }

    void viewerReportsAFileItCannotRead()
    {
        Open();
        const QStringList inputs = MakeImages({"gone.jpg"});
        m_fixture->AddFiles(inputs);
        QFile::remove(inputs.at(0));
        m_fixture->GoToPage(2);
        DoubleClick(m_fixture->Find<QListWidget>(QStringLiteral("lwFiles")), 0);
        QTRY_VERIFY(m_fixture->prompt.Last(QStringLiteral("message")));
        QVERIFY(!Viewer());
        // The message names the file and ExifTool's reason.
        const QString text = m_fixture->prompt.Last(QStringLiteral("message"))->text;
        QVERIFY(text.startsWith(QStringLiteral("There was an error reading the file...")));
        QVERIFY2(text.contains(inputs.at(0)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Error")), qPrintable(text));
    }

    void viewerDropsOnlyTheFirstLine()
    {
        QCOMPARE(frmReport::ReportText(QStringLiteral("one\ntwo\nthree")), QStringLiteral("two\nthree"));
        QCOMPARE(frmReport::ReportText(QStringLiteral("one\r\ntwo\r\n")), QStringLiteral("two\r\n"));
        QCOMPARE(frmReport::ReportText(QStringLiteral("single")), QStringLiteral("single"));
    }

    void closingDuringARunCancelsItAndClosesWhenDone()
    {
        frmMain& window = Open();
        const QStringList inputs = MakeImages({"a.jpg", "b.jpg"});
        m_fixture->MakeFile(QStringLiteral("images/a_cleaned.jpg"), "old");
        m_fixture->AddFiles(inputs);
        bool closedDuringRun = true;
        int pageDuringRun = 0;
        m_fixture->prompt.questionAnswers.push_back(QMessageBox::Yes);
        m_fixture->prompt.onAsk = [&](const ScriptedPrompt::Asked& asked) {
            if (asked.kind != QLatin1String("question"))
                return;
            pageDuringRun = window.iCurrentPage;
            closedDuringRun = window.close();
        };
        m_fixture->GoToPage(6);
        m_fixture->Next();
        // The question comes once the run has looked at the files, while the window answers.
        QTRY_COMPARE_WITH_TIMEOUT(pageDuringRun, 7, 30000);
        // Closing half-way cancels the run as the Cancel button does; the window goes once the
        // run has wound down, saving its settings on the way out.
        QVERIFY(!closedDuringRun);
        QCOMPARE(m_fixture->prompt.Last(QStringLiteral("question"))->text,
                 OverwriteQuestionText({m_fixture->Path(QStringLiteral("images/a_cleaned.jpg"))}));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 60000);
        QVERIFY(window.LastCleanResult());
        QVERIFY(window.LastCleanResult()->cancelled);
        QVERIFY(Text(QStringLiteral("lblExecuteInfo")).contains(QStringLiteral("Cancelled.")));
        QVERIFY(QFileInfo::exists(m_fixture->Ini()));
        // Nothing was half done: the originals and the old output are as they were.
        for (const QString& input : inputs)
            QCOMPARE(TestSupport::ReadAll(input), m_image);
        QCOMPARE(TestSupport::ReadAll(m_fixture->Path(QStringLiteral("images/a_cleaned.jpg"))),
                 QByteArray("old"));
        QCOMPARE(
            QDir(m_fixture->Path(QStringLiteral("images")))
                .entryList({".pelaro-*"}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }

    void cancelOnTheCleaningPage_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("the Cancel button") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelOnTheCleaningPage()
    {
        QFETCH(bool, escape);
        frmMain& window = Open();
        QStringList names;
        for (int i = 0; i < 150; ++i)
            names << QStringLiteral("img%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        const QStringList inputs = MakeImages(names);
        m_fixture->AddFiles(inputs);
        m_fixture->GoToPage(6);
        m_fixture->Next();
        QCOMPARE(window.iCurrentPage, 7);
        // During a run the Close button cancels it.
        QCOMPARE(window.cmdCancel->text(), QStringLiteral("&Cancel"));
        QVERIFY(window.cmdCancel->isEnabled());
        QVERIFY(!window.cmdBack->isEnabled() && !window.cmdNext->isEnabled());
        if (escape) {
            // Escape cancels the run; it does not ask whether to close Pelaro while the run goes on.
            QTest::keyClick(&window, Qt::Key_Escape);
            QVERIFY(!window.cmdCancel->isEnabled());
            QCOMPARE(m_fixture->prompt.Count(QStringLiteral("question")), 0);
        } else {
            m_fixture->Click(QStringLiteral("cmdCancel"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(window.iCurrentPage, 8, 60000);
        QCOMPARE(m_fixture->prompt.Count(QStringLiteral("question")), 0);
        QVERIFY(window.isVisible());
        const CleanResult* result = window.LastCleanResult();
        QVERIFY(result && result->cancelled);
        QVERIFY(Text(QStringLiteral("lblExecuteInfo")).contains(QStringLiteral("Cancelled.")));
        // The page's title does not call a cancelled run finished.
        QCOMPARE(Text(QStringLiteral("Label15")), QStringLiteral("Cancelled"));
        // Every file is listed with what became of it; what was not cleaned stays for another run,
        // and the page says how many that are.
        QCOMPARE(Cleaned()->count(), 150);
        QVERIFY(result->notCleaned > 0);
        QCOMPARE(window.FileList.ListCount(), int(result->notCleaned));
        QVERIFY(Text(QStringLiteral("lblExecuteInfo"))
                    .contains(QStringLiteral("%1 files were not cleaned and are still in the list.")
                                  .arg(result->notCleaned)));
        int notCleaned = 0;
        for (int row = 0; row < Cleaned()->count(); ++row)
            notCleaned += Cleaned()->item(row)->data(ResultList::kVerdictRole).toInt() ==
                          static_cast<int>(FileVerdict::NotCleaned);
        QCOMPARE(notCleaned, int(result->notCleaned));
    }

    void everyOutcomeIsListedAndCountedAlike()
    {
        frmMain& window = Open(GpsOnlyIni(3, true));
        const QString folder = m_fixture->MakeFolder(QStringLiteral("mixed"));
        const QStringList inputs = RunOutcomes::Make(folder);
        QVERIFY(!inputs.isEmpty());
        // The window lists only files that exist: the one to be skipped goes once it is listed.
        TestSupport::MakeFile(inputs.at(4), m_image);
        m_fixture->AddFiles(inputs);
        QVERIFY(QFile::remove(inputs.at(4)));
        m_fixture->prompt.questionAnswers.push_back(QMessageBox::No);
        m_fixture->GoToPage(8);

        // The question named the one existing output and offered No first.
        const ScriptedPrompt::Asked* question = m_fixture->prompt.Last(QStringLiteral("question"));
        QVERIFY(question);
        QVERIFY2(question->text.contains(RunOutcomes::DeclinedOutput(folder)), qPrintable(question->text));
        QCOMPARE(question->defaultButton, QMessageBox::No);

        // Every file is on page 8 once, with its outcome; what needs a look comes first.
        const CleanResult* result = window.LastCleanResult();
        QVERIFY(result);
        QCOMPARE(Cleaned()->count(), int(RunOutcomes::Table().size()));
        int previous = -1;
        QStringList listed;
        for (int row = 0; row < Cleaned()->count(); ++row) {
            const QListWidgetItem* item = Cleaned()->item(row);
            const auto verdict = static_cast<FileVerdict>(item->data(ResultList::kVerdictRole).toInt());
            QVERIFY(static_cast<int>(verdict) >= previous);
            previous = static_cast<int>(verdict);
            QVERIFY2(item->text().endsWith(VerdictText(verdict)), qPrintable(item->text()));
            QVERIFY(!item->icon().isNull());
            listed << VerdictName(verdict);
        }
        QStringList expected;
        for (const RunOutcomes::OutcomeFile& file : RunOutcomes::Table()) {
            expected << file.verdict;
            const auto found =
                std::find_if(result->files.begin(), result->files.end(), [&](const FileResult& f) {
                    return QFileInfo(f.listed).fileName() == file.name;
                });
            QVERIFY(found != result->files.end());
            QCOMPARE(VerdictName(VerdictOf(*found)), file.verdict);
        }
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, expected);

        // The summary counts the same files.
        const QString summary = Text(QStringLiteral("lblExecuteInfo"));
        QVERIFY2(summary.startsWith(QStringLiteral("3 images processed")), qPrintable(summary));
        QVERIFY2(
            summary.contains(QStringLiteral("\n2 files could not be cleaned.\n1 file was not cleaned: its "
                                            "existing output was kept.\n")),
            qPrintable(summary));
        QCOMPARE(Text(QStringLiteral("lblWhatIsLeft")),
                 QStringLiteral(
                     "1 file keeps data you chose to keep. 1 file holds data that could not be removed."));
        // The log names the failed and the skipped file.
        const QString log = QString::fromUtf8(TestSupport::ReadAll(ProblemLogPath(WorkFolder())));
        QVERIFY2(log.contains(inputs.at(3)) && log.contains(inputs.at(4)), qPrintable(log));
        QCOMPARE(TestSupport::ReadAll(RunOutcomes::DeclinedOutput(folder)), QByteArray("old"));

        // Back leaves only what is left to do and still exists: the broken and the declined file.
        m_fixture->Back();
        QCOMPARE(window.iCurrentPage, 2);
        QCOMPARE(window.FileList.ListCount(), 2);
        QCOMPARE(window.FileList.List(0), inputs.at(3));
        QCOMPARE(window.FileList.List(1), inputs.at(5));
    }

    void commandLineFolderIsAddedAndTheWizardGoesOn()
    {
        frmMain& window = Open();
        MakeImages({"a.jpg", "b.jpg"});
        m_fixture->MakeFile(QStringLiteral("images/notes.txt"));
        HandleCommandLine(window, {QStringLiteral("  \"") + m_fixture->Path(QStringLiteral("images")) +
                                   QStringLiteral("\" ")});
        QCOMPARE(window.iCurrentPage, 2);
        QCOMPARE(window.FileList.ListCount(), 2);
        QVERIFY(!window.bAutoRun);
        QVERIFY(window.cmdNext->isEnabled());
    }

    void returnOnTheFilesPageGoesOn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder named on the command line") << "command line folder";
        QTest::newRow("files named on the command line") << "command line files";
        QTest::newRow("files chosen in the open dialog") << "open dialog";
        QTest::newRow("a folder chosen in the folder dialog") << "folder dialog";
    }

    // However the images came, once they are listed Return goes on to the next page, as it
    // does in every wizard; it never opens an add dialog again.
    void returnOnTheFilesPageGoesOn()
    {
        QFETCH(QString, how);
        frmMain& window = Open();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QStringList images = MakeImages({"a.jpg", "b.jpg"});
        const QString folder = m_fixture->Path(QStringLiteral("images"));
        if (how == QLatin1String("command line folder")) {
            HandleCommandLine(window, {folder});
        } else if (how == QLatin1String("command line files")) {
            HandleCommandLine(window, images);
        } else {
            m_fixture->Next();
            QCOMPARE(window.iCurrentPage, 2);
            if (how == QLatin1String("open dialog")) {
                m_fixture->prompt.openAnswers.push_back(images);
                m_fixture->Click(QStringLiteral("cmdInput"));
            } else {
                m_fixture->prompt.folderAnswers.push_back(folder);
                m_fixture->Click(QStringLiteral("cmdAddFolder"));
            }
        }
        QCOMPARE(window.iCurrentPage, 2);
        QCOMPARE(window.FileList.ListCount(), 2);
        const int asked = int(m_fixture->prompt.asked.size());

        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(window.iCurrentPage, 3);
        QCOMPARE(int(m_fixture->prompt.asked.size()), asked);
    }

    void theFinishedPageSaysWhereBackLeads_data()
    {
        QTest::addColumn<QString>("corrupt");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("listedAfterBack");
        QTest::newRow("every image cleaned")
            << ""
            << "The cleaned images are no longer listed: Back starts a new batch." << 0;
        QTest::newRow("one image could not be cleaned")
            << "b.jpg"
            << "Back returns to the list, which holds the images still to clean." << 1;
    }

    // The cleaned images leave the list when the run ends; page 8 says so before Back shows the
    // list, in words on the page itself.
    void theFinishedPageSaysWhereBackLeads()
    {
        QFETCH(QString, corrupt);
        QFETCH(QString, said);
        QFETCH(int, listedAfterBack);
        frmMain& window = Open();
        m_fixture->AddFiles(MakeImages({"a.jpg", "b.jpg"}, corrupt));
        m_fixture->GoToPage(8);
        QLabel* where = m_fixture->Find<QLabel>(QStringLiteral("lblBackInfo"));
        QVERIFY(where);
        QVERIFY(where->isVisibleTo(&window));
        QCOMPARE(where->text(), said);

        m_fixture->Back();
        QCOMPARE(window.iCurrentPage, 2);
        QCOMPARE(window.FileList.ListCount(), listedAfterBack);
        QCOMPARE(Listed()->count(), listedAfterBack);
    }

    // A drop on page 8 adds to the list Back leads to; the page says so at once.
    void aDropOnTheFinishedPageChangesWhereBackLeads()
    {
        frmMain& window = Open();
        m_fixture->AddFiles(MakeImages({"a.jpg"}));
        m_fixture->GoToPage(8);
        QLabel* where = m_fixture->Find<QLabel>(QStringLiteral("lblBackInfo"));
        QVERIFY(where);
        QVERIFY(where->text().contains(QStringLiteral("new batch")));
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(MakeImages({"more.jpg"}).first())});
        QVERIFY(WizardFixture::Drop(window.picSplash, data));
        delete data;
        QCOMPARE(window.iCurrentPage, 8);
        QCOMPARE(window.FileList.ListCount(), 1);
        QCOMPARE(where->text(),
                 QStringLiteral("Back returns to the list, which holds the images still to clean."));
    }

    void aMissingOutputFolderIsNeverMadeUnasked_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("-auto") << "-auto";
        QTest::newRow("--clean-now") << "--clean-now";
    }

    // The output folder of the stored options is made only when the user asks for it: the
    // unattended run says it is missing and ends with 2; Clean Now says so on page 3, where
    // "Create Folder" offers to make it.
    void aMissingOutputFolderIsNeverMadeUnasked()
    {
        QFETCH(QString, option);
        const QString out = m_fixture->Path(QStringLiteral("gone/out"));
        frmMain& window = Open("[Pelaro]\r\noptOutputMode=1\r\ntxtOutput=" + out.toUtf8() + "\r\n");
        const QStringList images = MakeImages({"a.jpg"});
        const QByteArray original = TestSupport::ReadAll(images.at(0));
        int ended = 0;
        int exitCode = -1;
        SetAutoRunSettingsForTesting(AutoRunSettings{[&](int code) {
                                                         ++ended;
                                                         exitCode = code;
                                                     },
                                                     0, 0});
        const QStringList given = option == QLatin1String("-auto")
                                      ? QStringList{option, m_fixture->Path(QStringLiteral("images"))}
                                      : QStringList{option, images.at(0)};
        HandleCommandLine(window, given);
        if (option == QLatin1String("-auto")) {
            QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 60000);
            QCOMPARE(exitCode, 2);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_fixture->prompt.Count(QStringLiteral("message")), 1, 60000);
            const QString message = m_fixture->prompt.Last(QStringLiteral("message"))->text;
            QVERIFY2(message.contains(QDir::toNativeSeparators(out)) &&
                         message.contains(QStringLiteral("does not exist")),
                     qPrintable(message));
            QVERIFY(window.outputPage()->cmdCreateOutputFolder->isVisibleTo(&window));
            QVERIFY(!window.bAutoRun);
            QCOMPARE(ended, 0);
        }
        QCOMPARE(window.iCurrentPage, 3);
        QVERIFY(window.LastCleanResult() == nullptr);
        QVERIFY(!QFileInfo::exists(out));
        QVERIFY(!QFileInfo::exists(m_fixture->Path(QStringLiteral("gone"))));
        QCOMPARE(TestSupport::ReadAll(images.at(0)), original);
    }

    void theFinishedPageSaysWhatIsLeft()
    {
        // Only GPS removed: the camera tags stay by the user's choice, which is no alarm, and
        // the report lists them.
        frmMain& window = Open(GpsOnlyIni(3));
        m_fixture->AddFiles(MakeImages({"a.jpg", "b.jpg"}));
        m_fixture->GoToPage(8);
        QCOMPARE(Text(QStringLiteral("lblWhatIsLeft")),
                 QStringLiteral("2 files keep data you chose to keep."));
        QLabel* link = m_fixture->Find<QLabel>(QStringLiteral("lblLinkButton7"));
        QVERIFY(link->isVisibleTo(&window));
        QCOMPARE(link->text(), QStringLiteral("Show what is left..."));
        window.Links().LinkClicked(7);
        auto* report = window.findChild<TextViewer*>(QStringLiteral("frmWhatIsLeft"));
        QVERIFY(report);
        const QString text = report->Text()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("a_cleaned.jpg")) &&
                     text.contains(QStringLiteral("kept by your choice")),
                 qPrintable(text));
        report->close();
    }

    // A name that tells the day is marked on the files page; numbered names chosen on the output
    // page (by keyboard, as its label offers) give copies that tell nothing, and the originals
    // stay as they were.
    void numberedNamesLeaveTheDateBehind()
    {
        frmMain& window = Open();
        const QStringList inputs = MakeImages({"IMG_20250723_183512.jpg", "b.jpg"});
        m_fixture->AddFiles(inputs);
        QVERIFY(WaitForCounts());
        QVERIFY(Listed()->item(0)->data(FilesPage::kDatedNameRole).toBool());
        QVERIFY2(Listed()
                     ->item(0)
                     ->data(TrailingTextDelegate::kTextRole)
                     .toString()
                     .contains(QStringLiteral("the file name holds a date")),
                 qPrintable(Listed()->item(0)->data(TrailingTextDelegate::kTextRole).toString()));
        QVERIFY(!Listed()->item(1)->data(FilesPage::kDatedNameRole).toBool());

        m_fixture->GoToPage(3);
        auto* names = m_fixture->Find<QComboBox>(QStringLiteral("cboRename"));
        QCOMPARE(names->currentIndex(), 0);
        QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), names);
        QTest::keyClick(names, Qt::Key_Down);
        QCOMPARE(names->currentIndex(), 1);
        // Over the originals there are no copies to name.
        window.outputPage()->SetOutputMode(0);
        QVERIFY(!names->isEnabled());
        window.outputPage()->SetOutputMode(3);
        QVERIFY(names->isEnabled());

        m_fixture->GoToPage(8);
        QCOMPARE(Cleaned()->count(), 2);
        QCOMPARE(Cleaned()->item(0)->data(Qt::UserRole).toString(),
                 m_fixture->Path(QStringLiteral("images/photo-0001_cleaned.jpg")));
        QCOMPARE(Cleaned()->item(1)->data(Qt::UserRole).toString(),
                 m_fixture->Path(QStringLiteral("images/photo-0002_cleaned.jpg")));
        QCOMPARE(Text(QStringLiteral("lblWhatIsLeft")),
                 QStringLiteral("All cleaned files are free of identifying metadata."));
        for (const QString& input : inputs)
            QCOMPARE(TestSupport::ReadAll(input), m_image);
        QCOMPARE(window.CurrentSettings().optRename, 1);
    }

    // The files page names the side files under their photo; "Clean them too" on the output page
    // writes a cleaned XMP beside the copy, keeps the AAE out of it, and the finished page says so.
    void sideFilesAreListedCleanedAndReported()
    {
        frmMain& window = Open();
        const QStringList inputs = MakeImages({"IMG_0001.jpg", "b.jpg"});
        const QString xmp = m_fixture->Path(QStringLiteral("images/IMG_0001.xmp"));
        QVERIFY(!TestImages::ExifTool({QStringLiteral("-o"), xmp, QStringLiteral("-GPSLatitude=22.5432"),
                                       QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-Make=SkyMaker")})
                     .isNull());
        const QString aae = m_fixture->MakeFile(QStringLiteral("images/IMG_0001.AAE"), "<plist/>");
        const QByteArray xmpBefore = TestSupport::ReadAll(xmp);
        m_fixture->AddFiles(inputs);
        QVERIFY(WaitForCounts());
        const QString remark = Listed()->item(0)->data(TrailingTextDelegate::kTextRole).toString();
        QVERIFY2(remark.contains(QStringLiteral("+ IMG_0001.AAE, IMG_0001.xmp")), qPrintable(remark));
        QVERIFY(Listed()->item(0)->toolTip().contains(QStringLiteral("+ IMG_0001.AAE, IMG_0001.xmp")));
        QVERIFY(!Listed()->item(1)->data(FilesPage::kSideFilesRole).isValid());

        m_fixture->GoToPage(3);
        auto* sideFiles = m_fixture->Find<QComboBox>(QStringLiteral("cboSideFiles"));
        QCOMPARE(sideFiles->currentIndex(), 0);
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), sideFiles);
        QTest::keyClick(sideFiles, Qt::Key_Down);
        QCOMPARE(sideFiles->currentIndex(), 1);

        m_fixture->GoToPage(6);
        QVERIFY2(window.readyPage()->lblReadySummary->text().contains(
                     QStringLiteral("SRT side files are cleaned")),
                 qPrintable(window.readyPage()->lblReadySummary->text()));
        m_fixture->GoToPage(8);
        const QString summary = Text(QStringLiteral("lblExecuteInfo"));
        QVERIFY2(summary.contains(QStringLiteral("Side files cleaned: IMG_0001_cleaned.xmp")),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Side files left out: IMG_0001.AAE (never rewritten)")),
                 qPrintable(summary));
        const QString cleaned = m_fixture->Path(QStringLiteral("images/IMG_0001_cleaned.xmp"));
        const QStringList tags = TestImages::Tags(cleaned);
        QVERIFY(tags.contains(QStringLiteral("File:FileType")));
        QVERIFY2(tags.filter(QStringLiteral("GPS")).isEmpty() &&
                     tags.filter(QStringLiteral(":Make")).isEmpty(),
                 qPrintable(tags.join(QLatin1Char(' '))));
        QVERIFY(!QFileInfo::exists(m_fixture->Path(QStringLiteral("images/IMG_0001_cleaned.AAE"))));
        QCOMPARE(TestSupport::ReadAll(xmp), xmpBefore);
        QCOMPARE(TestSupport::ReadAll(aae), QByteArray("<plist/>"));
        QCOMPARE(window.CurrentSettings().optSideFiles, 1);
    }

    // A text file with an image's name is said to be no image, not shown as an image without
    // tags, which would read as one already clean.
    void aTextFileNamedLikeAnImageIsNoImage()
    {
        Open();
        const QString text = m_fixture->MakeFile(QStringLiteral("images/notes.jpg"), "shopping list\n");
        m_fixture->AddFiles({text});
        QVERIFY(QTest::qWaitFor([this] { return !m_fixture->Window().filesPage()->IsCounting(); }, 60000));
        QCOMPARE(Listed()->item(0)->data(TrailingTextDelegate::kTextRole).toString(),
                 QStringLiteral("not an image ExifTool can read"));
        QVERIFY(!Listed()->item(0)->data(FilesPage::kTagCountRole).isValid());
    }

    // Page 2 shows each file's tag count as it is read in the background; page 8 shows how many
    // the file held before and how many its cleaned copy holds.
    void tagCountsBeforeAndAfter()
    {
        Open(GpsOnlyIni(3));
        // c's cleaned copy exists and is kept: of c only the count before is known. d is empty:
        // ExifTool cannot read it, so nothing is known of it.
        QStringList inputs = MakeImages({"a.jpg", "b.jpg", "c.jpg"});
        inputs << m_fixture->MakeFile(QStringLiteral("images/d.jpg"), QByteArray());
        m_fixture->MakeFile(QStringLiteral("images/c_cleaned.jpg"), m_image);
        m_fixture->prompt.questionAnswers.push_back(QMessageBox::No);
        const int before = TestImages::TagCountOf(inputs.at(0));
        QVERIFY(before > 0);
        m_fixture->AddFiles(inputs);
        QVERIFY(QTest::qWaitFor([this] { return !m_fixture->Window().filesPage()->IsCounting(); }, 60000));
        QVERIFY(!Listed()->item(3)->data(FilesPage::kTagCountRole).isValid());
        QVERIFY(Listed()->item(3)->data(TrailingTextDelegate::kTextRole).toString().isEmpty());
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(Listed()->item(row)->data(FilesPage::kTagCountRole).toInt(), before);
            QCOMPARE(Listed()->item(row)->data(TrailingTextDelegate::kTextRole).toString(),
                     QStringLiteral("%1 tags").arg(before));
        }
        m_fixture->GoToPage(8);
        QCOMPARE(Cleaned()->count(), 4);
        // Only GPS went: its version, the latitude and longitude and their references.
        const int after = TestImages::TagCountOf(m_fixture->Path(QStringLiteral("images/a_cleaned.jpg")));
        QCOMPARE(after, before - 5);
        QMap<QString, QString> shown;
        for (int row = 0; row < Cleaned()->count(); ++row)
            shown.insert(QFileInfo(Cleaned()->item(row)->data(ResultList::kPathRole).toString()).fileName(),
                         Cleaned()->item(row)->data(TrailingTextDelegate::kTextRole).toString());
        const QString both = QStringLiteral("%1 \u2192 %2 tags").arg(before).arg(after);
        QCOMPARE(shown, (QMap<QString, QString>{
                            {QStringLiteral("a_cleaned.jpg"), both},
                            {QStringLiteral("b_cleaned.jpg"), both},
                            {QStringLiteral("c.jpg"), QStringLiteral("tags before: %1").arg(before)},
                            {QStringLiteral("d.jpg"), QString()}}));
        // Back on page 2 the files left to do keep their counts.
        m_fixture->Back();
        QCOMPARE(m_fixture->Window().iCurrentPage, 2);
        QCOMPARE(Listed()->count(), 2);
        QCOMPARE(Listed()->item(0)->data(FilesPage::kTagCountRole).toInt(), before);
        QVERIFY(!Listed()->item(1)->data(FilesPage::kTagCountRole).isValid());
    }

    // Files removed or cleared while their counts are on their way never lend them to another
    // row; a count arriving for a file no longer listed is dropped.
    void removingWhileCountingKeepsCountsOnTheirRows()
    {
        Open();
        // Plain pictures hold fewer tags than the ones with Exif and GPS, so a count on the
        // wrong row shows.
        QStringList inputs;
        QHash<QString, int> expected;
        for (int i = 0; i < 8; ++i) {
            const QString path = m_fixture->Path(QStringLiteral("images/p%1.jpg").arg(i));
            if (i % 2 == 0) {
                m_fixture->MakeFile(QStringLiteral("images/p%1.jpg").arg(i), m_image);
            } else {
                QDir().mkpath(QFileInfo(path).absolutePath());
                QVERIFY(TestImages::MakeImage(path));
            }
            inputs << path;
            expected.insert(path, TestImages::TagCountOf(path));
        }
        QVERIFY(expected.value(inputs.at(0)) != expected.value(inputs.at(1)));
        m_fixture->AddFiles(inputs);
        // At once, while ExifTool still reads them.
        QVERIFY(m_fixture->Window().filesPage()->IsCounting());
        Listed()->item(0)->setSelected(true);
        Listed()->item(3)->setSelected(true);
        m_fixture->Click(QStringLiteral("cmdRemoveSelected"));
        QCOMPARE(Listed()->count(), 6);
        QVERIFY(WaitForCounts());
        frmMain& window = m_fixture->Window();
        for (int row = 0; row < Listed()->count(); ++row)
            QCOMPARE(Listed()->item(row)->data(FilesPage::kTagCountRole).toInt(),
                     expected.value(window.FileList.List(row)));

        // Cleared while counting, then one plain picture added: it shows its own count only.
        m_fixture->Click(QStringLiteral("cmdRemoveAll"));
        m_fixture->AddFiles({inputs.at(0)});
        m_fixture->Click(QStringLiteral("cmdRemoveAll"));
        m_fixture->AddFiles({inputs.at(1)});
        QVERIFY(WaitForCounts());
        QCOMPARE(Listed()->count(), 1);
        QCOMPARE(Listed()->item(0)->data(FilesPage::kTagCountRole).toInt(), expected.value(inputs.at(1)));
        QTest::qWait(300);
        QCOMPARE(Listed()->item(0)->data(FilesPage::kTagCountRole).toInt(), expected.value(inputs.at(1)));
    }

    void commandLineNamingNothingSaysSo()
    {
        frmMain& window = Open();
        HandleCommandLine(window, {m_fixture->Path(QStringLiteral("no/such/folder"))});
        const ScriptedPrompt::Asked* said = m_fixture->prompt.Last(QStringLiteral("message"));
        QVERIFY(said);
        QVERIFY(said->text.contains(m_fixture->Path(QStringLiteral("no/such/folder"))));
        QVERIFY(said->text.contains(QStringLiteral("cannot find")));
        QCOMPARE(window.iCurrentPage, 1);
    }

    void commandLineAddsWhatExistsAndNamesTheRestOnce()
    {
        frmMain& window = Open();
        const QStringList images = MakeImages({"a.jpg"});
        const QString notes = m_fixture->MakeFile(QStringLiteral("images/notes.txt"));
        const QString gone1 = m_fixture->Path(QStringLiteral("no/such.jpg"));
        const QString gone2 = m_fixture->Path(QStringLiteral("no/other.png"));
        HandleCommandLine(window, {images.at(0), gone1, notes, gone2});
        QCOMPARE(window.iCurrentPage, 2);
        QCOMPARE(m_fixture->ListedPaths(), images);
        QCOMPARE(m_fixture->prompt.Count(QStringLiteral("message")), 1);
        const ScriptedPrompt::Asked* said = m_fixture->prompt.Last(QStringLiteral("message"));
        QVERIFY(said);
        const QStringList lines = said->text.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(gone1) && lines.contains(gone2), qPrintable(said->text));
        QVERIFY2(!said->text.contains(images.at(0)) && !said->text.contains(notes), qPrintable(said->text));
    }

    void cleanNowRunsTheStoredOptionsAndShowsTheResult()
    {
        // A file manager's "Clean now with my settings": no question even where an output
        // exists, the result page stays open, and a later run asks again.
        const QString out = m_fixture->MakeFolder(QStringLiteral("out"));
        frmMain& window = Open("[Pelaro]\r\noptOutputMode=1\r\ntxtOutput=" + out.toUtf8() + "\r\n");
        const QStringList images = MakeImages({"a.jpg", "b.jpg"});
        m_fixture->MakeFile(QStringLiteral("out/a.jpg"), "old");
        int ended = 0;
        SetAutoRunSettingsForTesting(AutoRunSettings{[&](int) { ++ended; }, 0, 0});
        HandleCommandLine(window, {QStringLiteral("--clean-now"), images.at(0), images.at(1)});
        QTRY_COMPARE_WITH_TIMEOUT(window.iCurrentPage, 8, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(window.LastCleanResult() != nullptr, 60000);
        QCOMPARE(window.LastCleanResult()->processed, 2);
        // Two good files cleaned of everything: nothing for the problem log to offer.
        QVERIFY(!window.LastCleanResult()->showLogLink);
        QVERIFY(TestSupport::ReadAll(m_fixture->Path(QStringLiteral("out/a.jpg"))) != "old");
        QVERIFY(QFileInfo::exists(m_fixture->Path(QStringLiteral("out/b.jpg"))));
        QCOMPARE(m_fixture->prompt.Count(QStringLiteral("question")), 0);
        QTest::qWait(50);
        QCOMPARE(ended, 0);
        QVERIFY(window.isVisible());
        QVERIFY(!window.bAutoRun);
    }

    void filesFromAFileManagerAreAdded()
    {
        // "Open with" hands over several files and folders; the images among them are added,
        // and the add dialogs then open where they came from.
        frmMain& window = Open();
        const QStringList images = MakeImages({"a.jpg", "b.jpg"});
        const QString folder = m_fixture->MakeFolder(QStringLiteral("more"));
        m_fixture->MakeFile(QStringLiteral("more/c.jpg"), m_image);
        m_fixture->MakeFile(QStringLiteral("more/notes.txt"));
        HandleCommandLine(window, {images.at(1), images.at(0), folder});
        QCOMPARE(window.iCurrentPage, 2);
        QCOMPARE(m_fixture->ListedPaths(),
                 (QStringList{images.at(0), images.at(1), folder + QStringLiteral("/c.jpg")}));
        QCOMPARE(window.sLastDir, m_fixture->Path(QStringLiteral("images")));
    }

    void unattendedRunOverwritesWithoutAskingAndEnds_data()
    {
        QTest::addColumn<bool>("withImages");
        QTest::newRow("images") << true;
        QTest::newRow("no images") << false;
    }

    void unattendedRunOverwritesWithoutAskingAndEnds()
    {
        QFETCH(bool, withImages);
        // Into a folder of their own, so the old output is not one of the images to clean.
        const QString out = m_fixture->MakeFolder(QStringLiteral("out"));
        frmMain& window = Open("[Pelaro]\r\noptOutputMode=1\r\ntxtOutput=" + out.toUtf8() + "\r\n");
        const QString folder = m_fixture->MakeFolder(QStringLiteral("images"));
        if (withImages) {
            MakeImages({"a.jpg"});
            m_fixture->MakeFile(QStringLiteral("out/a.jpg"), "old");
        }
        int ended = 0;
        int pageAtEnd = 0;
        int exitCode = -1;
        SetAutoRunSettingsForTesting(AutoRunSettings{[&](int code) {
                                                         ++ended;
                                                         exitCode = code;
                                                         pageAtEnd = window.iCurrentPage;
                                                     },
                                                     0, 0});
        HandleCommandLine(window, {QStringLiteral("-auto"), folder});
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 60000);
        QCOMPARE(exitCode, 0);
        QVERIFY(window.bAutoRun);
        QCOMPARE(m_fixture->prompt.Count(QStringLiteral("question")), 0);
        if (withImages) {
            QCOMPARE(pageAtEnd, 8);
            QVERIFY(TestSupport::ReadAll(m_fixture->Path(QStringLiteral("out/a.jpg"))) != "old");
        } else {
            QCOMPARE(pageAtEnd, 2);
            QCOMPARE(Text(QStringLiteral("lblNumFileAdded")), QStringLiteral("No files to process..."));
        }
    }
};

QTEST_MAIN(tst_WizardCleaning)
#include "tst_WizardCleaning.moc"
