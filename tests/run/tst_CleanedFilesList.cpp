// Page 8 hands the cleaned files on: dragged out of its list or copied to the clipboard, always
// the cleaned copy, never a file the run did not clean, and never as a move.
#include "../wizard/WizardFixture.h"

#include "engine/CleaningRun.h"
#include "support/RunOutcomes.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"
#include "wizard/CleanedFilesList.h"
#include "wizard/ResultList.h"
#include "wizard/frmReport.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <cstdio>

namespace {

const QString kGnomeCopiedFiles = QStringLiteral("x-special/gnome-copied-files");

// The local files a drag or the clipboard names, in its order.
QStringList FilesOf(const QMimeData* data)
{
    QStringList files;
    if (data)
        for (const QUrl& url : data->urls())
            files << url.toLocalFile();
    return files;
}

// The text Nautilus and Nemo paste files from: a copy of files, one URL a line.
QByteArray GnomeCopy(const QStringList& files)
{
    QByteArray text = "copy";
    for (const QString& file : files)
        text += '\n' + QUrl::fromLocalFile(file).toEncoded();
    return text;
}

QString FileOfRow(const QListWidgetItem* item)
{
    return QFileInfo(item->data(ResultList::kPathRole).toString()).fileName();
}

} // namespace

class tst_CleanedFilesList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_shared;
    QByteArray m_image;
    std::unique_ptr<WizardFixture> m_fixture;

    CleanedFilesList* List() { return m_fixture->Find<CleanedFilesList>(QStringLiteral("lwFilesCleaned")); }

    // Opens the window with ini, cleans images of names made in images/ and ends on page 8 with
    // the list focused, as after a click into it.
    void Run(const QByteArray& ini, const QStringList& names)
    {
        frmMain& window = m_fixture->Open(ini);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QStringList paths;
        for (const QString& name : names)
            paths << m_fixture->MakeFile(QStringLiteral("images/") + name, m_image);
        m_fixture->AddFiles(paths);
        m_fixture->GoToPage(8);
        QCOMPARE(window.iCurrentPage, 8);
        List()->setFocus();
        QVERIFY(List()->hasFocus());
    }

    // Selects the rows whose shown file is one of names, the first of them current.
    void Select(const QStringList& names)
    {
        CleanedFilesList* list = List();
        list->clearSelection();
        bool current = false;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (!names.contains(FileOfRow(item)))
                continue;
            if (!current)
                list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
            current = true;
            item->setSelected(true);
        }
        QCOMPARE(list->selectedItems().size(), names.size());
    }

    void PressCopy() { QTest::keySequence(List(), QKeySequence(QKeySequence::Copy)); }

    // The drag the view would start for its selection, as the model hands it over.
    QMimeData* DragOfSelection()
    {
        return List()->model()->mimeData(List()->selectionModel()->selectedIndexes());
    }

    frmReport* Viewer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<frmReport*>(widget); viewer && viewer->isVisible())
                return viewer;
        return nullptr;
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
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        if (frmReport* viewer = Viewer())
            viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
        qunsetenv("TEMP");
    }

    void copyTakesTheCleanedCopy_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("cleanedA");
        QTest::addColumn<QString>("cleanedB");
        QTest::addColumn<QByteArray>("more"); // further settings
        QTest::newRow("overwritten in place") << 0 << "a.jpg"
                                              << "b.jpg" << QByteArray();
        QTest::newRow("with a prefix") << 2 << "clean_a.jpg"
                                       << "clean_b.jpg" << QByteArray();
        QTest::newRow("with a suffix") << 3 << "a_cleaned.jpg"
                                       << "b_cleaned.jpg" << QByteArray();
        // The new dates are the run's own doing: the files are still the ones it wrote.
        QTest::newRow("with new file dates") << 3 << "a_cleaned.jpg"
                                             << "b_cleaned.jpg" << QByteArray("chkResetFileDates=1\r\n");
    }

    // Ctrl+C puts the cleaned copy on the clipboard the way file managers copy files, with the
    // picture for an image editor; several files go together, without pictures.
    void copyTakesTheCleanedCopy()
    {
        QFETCH(int, mode);
        QFETCH(QString, cleanedA);
        QFETCH(QString, cleanedB);
        QFETCH(QByteArray, more);
        Run("[Pelaro]\r\noptOutputMode=" + QByteArray::number(mode) + "\r\ntxtPrefix=clean_\r\n" + more,
            {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
        const QString a = m_fixture->Path(QStringLiteral("images/") + cleanedA);
        const QString b = m_fixture->Path(QStringLiteral("images/") + cleanedB);
        QVERIFY(TestImages::Tags(a).filter(QStringLiteral("GPS:")).isEmpty());

        Select({cleanedA});
        QVERIFY(List()->actCopy->isEnabled());
        PressCopy();
        const QMimeData* one = QGuiApplication::clipboard()->mimeData();
        QVERIFY(one);
        QCOMPARE(FilesOf(one), QStringList{a});
        QCOMPARE(one->data(kGnomeCopiedFiles), GnomeCopy({a}));
        // Marked as a cut, KDE's file managers would move the file away on paste.
        QVERIFY(!one->hasFormat(QStringLiteral("application/x-kde-cutselection")));
        QVERIFY(one->hasImage());
        QCOMPARE(qvariant_cast<QImage>(one->imageData()).size(), QSize(64, 48));

        Select({cleanedA, cleanedB});
        PressCopy();
        const QMimeData* both = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(FilesOf(both), (QStringList{a, b}));
        QCOMPARE(both->data(kGnomeCopiedFiles), GnomeCopy({a, b}));
        QVERIFY(!both->hasImage());
    }

    // Of a run where every outcome happens, only the files the run cleaned are taken on, by
    // Ctrl+C and by a drag alike; a drag only ever copies.
    void onlyCleanedFilesAreTakenOn()
    {
        QByteArray ini = "[Pelaro]\r\noptOutputMode=3\r\n";
        for (const char* key : {"chkCleanAll", "chkCleanThumbnail", "chkCleanXMP", "chkCleanIPTC",
                                "chkCleanICC", "chkCleanOther", "chkCleanTiffIdf0", "chkCleanPhotoshop",
                                "chkCleanGeoTiff", "chkCleanAdobeApp14"})
            ini += QByteArray(key) + "=0\r\n";
        ini += "chkCleanExif=1\r\nchkCleanExifGPS=1\r\n";
        frmMain& window = m_fixture->Open(ini);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QString folder = m_fixture->MakeFolder(QStringLiteral("mixed"));
        const QStringList inputs = RunOutcomes::Make(folder);
        QVERIFY(!inputs.isEmpty());
        TestSupport::MakeFile(inputs.at(4), m_image);
        m_fixture->AddFiles(inputs);
        QVERIFY(QFile::remove(inputs.at(4)));
        m_fixture->prompt.questionAnswers.push_back(QMessageBox::No);
        m_fixture->GoToPage(8);
        List()->setFocus();

        // A row the run did not clean copies nothing: what was on the clipboard stays.
        QStringList notCleaned;
        for (int row = 0; row < List()->count(); ++row) {
            const QListWidgetItem* item = List()->item(row);
            const auto verdict = static_cast<FileVerdict>(item->data(ResultList::kVerdictRole).toInt());
            if (verdict == FileVerdict::Failed || verdict == FileVerdict::Skipped ||
                verdict == FileVerdict::Declined)
                notCleaned << FileOfRow(item);
        }
        QCOMPARE(notCleaned.size(), 3);
        for (const QString& name : notCleaned) {
            Select({name});
            QVERIFY2(!List()->actCopy->isEnabled(), qPrintable(name));
            QVERIFY(!(List()->currentItem()->flags() & Qt::ItemIsDragEnabled));
            QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
            PressCopy();
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
            QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasUrls());
            std::unique_ptr<QMimeData> drag(DragOfSelection());
            QVERIFY2(!drag, qPrintable(name));
        }

        // All of it selected: the three cleaned copies, not the output the user chose to keep.
        const QDir dir(folder);
        QStringList cleaned{dir.filePath(QStringLiteral("clean_cleaned.jpg")),
                            dir.filePath(QStringLiteral("kept_cleaned.jpg")),
                            dir.filePath(QStringLiteral("left_cleaned.tif"))};
        List()->selectAll();
        PressCopy();
        QStringList copied = FilesOf(QGuiApplication::clipboard()->mimeData());
        copied.sort();
        QCOMPARE(copied, cleaned);

        std::unique_ptr<QMimeData> drag(DragOfSelection());
        QVERIFY(drag);
        QCOMPARE(drag->formats(), QStringList{QStringLiteral("text/uri-list")});
        QStringList dragged = FilesOf(drag.get());
        dragged.sort();
        QCOMPARE(dragged, cleaned);
        QCOMPARE(List()->model()->supportedDragActions(), Qt::DropActions(Qt::CopyAction));
        QCOMPARE(List()->defaultDropAction(), Qt::CopyAction);
        QCOMPARE(List()->dragDropMode(), QAbstractItemView::DragOnly);

        // A cleaned copy deleted since the run is no longer offered.
        QVERIFY(QFile::remove(cleaned.takeFirst()));
        PressCopy();
        copied = FilesOf(QGuiApplication::clipboard()->mimeData());
        copied.sort();
        QCOMPARE(copied, cleaned);
        QCOMPARE(TestSupport::ReadAll(RunOutcomes::DeclinedOutput(folder)), QByteArray("old"));
    }

    void aFileReplacedSinceTheRunIsNotOffered_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the original copied over it") << "copy";
        QTest::newRow("another file moved onto its name") << "move";
        QTest::newRow("a link to the original in its place") << "link";
        QTest::newRow("edited in place, same size") << "edit";
    }

    // After the run the user (or another program) puts something else under a cleaned file's
    // name: the GPS-laden original, say. That file is not what the run cleaned: neither Ctrl+C,
    // nor the menu, nor a drag hands it on, and the user is told why; the other file of the run
    // still goes.
    void aFileReplacedSinceTheRunIsNotOffered()
    {
        QFETCH(QString, how);
        Run("[Pelaro]\r\noptOutputMode=3\r\n", {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
        const QString original = m_fixture->Path(QStringLiteral("images/a.jpg"));
        const QString a = m_fixture->Path(QStringLiteral("images/a_cleaned.jpg"));
        const QString b = m_fixture->Path(QStringLiteral("images/b_cleaned.jpg"));
        QVERIFY(TestImages::Tags(a).filter(QStringLiteral("GPS:")).isEmpty());
        QVERIFY(!TestImages::Tags(original).filter(QStringLiteral("GPS:")).isEmpty());

        if (how == QLatin1String("copy")) {
            // As cp does: the same file, truncated and written anew.
            QVERIFY(TestSupport::WriteAll(a, TestSupport::ReadAll(original)));
        } else if (how == QLatin1String("move")) {
            const QString other = m_fixture->Path(QStringLiteral("images/other.jpg"));
            QVERIFY(QFile::copy(original, other));
            QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(a).constData()) == 0);
        } else if (how == QLatin1String("link")) {
            QVERIFY(QFile::remove(a));
            QVERIFY(QFile::link(original, a));
        } else {
            // Another picture of the very same size (a byte of its picture data changed),
            // written into the same file.
            QByteArray bytes = TestSupport::ReadAll(a);
            bytes[bytes.size() - 10] = char(bytes[bytes.size() - 10] ^ 0x55);
            QFile file(a);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
        }

        Select({QStringLiteral("a_cleaned.jpg")});
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        const int messages = m_fixture->prompt.Count(QStringLiteral("message"));
        PressCopy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasUrls());
        QCOMPARE(m_fixture->prompt.Count(QStringLiteral("message")), messages + 1);
        QVERIFY2(m_fixture->prompt.Last(QStringLiteral("message"))->text.contains(a),
                 qPrintable(m_fixture->prompt.Last(QStringLiteral("message"))->text));
        std::unique_ptr<QMimeData> drag(DragOfSelection());
        QVERIFY(!drag);

        // The menu offers no Copy for it, and says why.
        QStringList offered;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    offered << action->text() +
                                   (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
            menu->close();
        });
        QTest::keyClick(List(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(!offered.isEmpty());
        QCOMPARE(offered, (QStringList{QStringLiteral("&Copy (disabled)"), QStringLiteral("Show &Metadata"),
                                       QStringLiteral("Changed since the run: not offered (disabled)")}));

        // With the other file of the run, only that one is copied and dragged.
        Select({QStringLiteral("a_cleaned.jpg"), QStringLiteral("b_cleaned.jpg")});
        PressCopy();
        QCOMPARE(FilesOf(QGuiApplication::clipboard()->mimeData()), QStringList{b});
        drag.reset(DragOfSelection());
        QCOMPARE(FilesOf(drag.get()), QStringList{b});

        // Its metadata can still be looked at, under a note that it is not what the run wrote
        // in place of the run's verdict on it.
        Select({QStringLiteral("a_cleaned.jpg")});
        List()->actShowMetadata->trigger();
        QTRY_VERIFY(Viewer());
        const QString report = Viewer()->Text()->toPlainText();
        QVERIFY2(report.startsWith(QStringLiteral("Changed since this run cleaned it")), qPrintable(report));
        QVERIFY2(!report.contains(QStringLiteral("This run:")), qPrintable(report));
    }

    void menuOpensFromTheKeyboard_data()
    {
        QTest::addColumn<bool>("menuKey");
        QTest::newRow("Menu key") << true;
        QTest::newRow("Shift+F10") << false;
    }

    // The context menu opens from the keyboard beside the current file and offers Copy and the
    // metadata a double-click shows; its mnemonic opens the viewer on the cleaned copy.
    void menuOpensFromTheKeyboard()
    {
        QFETCH(bool, menuKey);
        Run("[Pelaro]\r\noptOutputMode=3\r\n", {QStringLiteral("a.jpg")});
        Select({QStringLiteral("a_cleaned.jpg")});

        QStringList offered;
        QRect menuAt;
        // The menu runs its own loop: it is read and answered from there.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            menuAt = menu->geometry();
            for (const QAction* action : menu->actions())
                offered << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
            QTest::keyClick(menu, Qt::Key_M);
        });
        if (menuKey) {
            // The platform turns the Menu key into a keyboard context menu event for the focus.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                    List()->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(List(), &event);
        } else {
            QTest::keyClick(List(), Qt::Key_F10, Qt::ShiftModifier);
        }
        QTRY_VERIFY(!offered.isEmpty());
        QCOMPARE(offered, (QStringList{QStringLiteral("&Copy"), QStringLiteral("Show &Metadata")}));
        const QRect item = List()->visualItemRect(List()->currentItem());
        QVERIFY2(QRect(List()->viewport()->mapToGlobal(item.topLeft()), item.size() + QSize(0, 2))
                     .contains(menuAt.topLeft()),
                 "the menu opens beside the current file");

        QTRY_VERIFY(Viewer());
        QCOMPARE(Viewer()->windowTitle(), QStringLiteral("Metadata Viewer - a_cleaned.jpg"));
    }

    void tabbingIntoTheListSelectsARowToCopy_data()
    {
        QTest::addColumn<int>("current"); // the current row before, -1 for none
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Tab, first visit") << -1 << int(Qt::Key_Tab) << "a_cleaned.jpg";
        QTest::newRow("Shift+Tab, first visit") << -1 << int(Qt::Key_Backtab) << "a_cleaned.jpg";
        QTest::newRow("Tab back to a row left unselected") << 1 << int(Qt::Key_Tab) << "b_cleaned.jpg";
    }

    // The keyboard user who tabs into the list finds a row selected, so Ctrl+C copies it at once:
    // the current one, or the first when there is none.
    void tabbingIntoTheListSelectsARowToCopy()
    {
        QFETCH(int, current);
        QFETCH(int, key);
        QFETCH(QString, copied);
        Run("[Pelaro]\r\noptOutputMode=3\r\n", {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
        frmMain& window = m_fixture->Window();
        CleanedFilesList* list = List();
        window.cmdCancel->setFocus(Qt::TabFocusReason);
        list->clearSelection();
        if (current < 0)
            list->setCurrentIndex(QModelIndex());
        else
            list->setCurrentItem(list->item(current), QItemSelectionModel::NoUpdate);
        QVERIFY(list->selectedItems().isEmpty());

        for (int guard = 0; guard < 30 && QApplication::focusWidget() != list; ++guard)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), list);
        PressCopy();
        QCOMPARE(FilesOf(QGuiApplication::clipboard()->mimeData()),
                 QStringList{m_fixture->Path(QStringLiteral("images/") + copied)});
    }

    // Page 8's list is the result: the window makes room for more than a few of its rows, a
    // row is never scrolled sideways, and a row cut short keeps its whole text in its tooltip.
    void theResultListHasRoom()
    {
        QStringList names;
        for (int i = 0; i < 12; ++i)
            names << QStringLiteral("a_long_name_a_camera_gave_a_photo_on_a_trip_%1.jpg").arg(i);
        Run(QByteArray(), names);
        CleanedFilesList* list = List();
        QCOMPARE(list->count(), 12);
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(list->item(row)->toolTip().startsWith(list->item(row)->text()),
                     qPrintable(list->item(row)->toolTip()));
        QVERIFY2(list->viewport()->height() >= 6 * list->sizeHintForRow(0),
                 qPrintable(QStringLiteral("%1 px for rows of %2 px")
                                .arg(list->viewport()->height())
                                .arg(list->sizeHintForRow(0))));
    }

    // A picture too big to hold for a paste, or one Qt cannot read, goes as a file only.
    void aPictureTooBigOrUnreadableGoesAsAFile()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("big.png"));
        QImage huge(8000, 6000, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(big));
        const QString raw =
            TestSupport::MakeFile(dir.filePath(QStringLiteral("photo.nef")), "no picture Qt reads");
        for (const QString& file : {big, raw}) {
            std::unique_ptr<QMimeData> data(CleanedFilesList::ClipboardData({file}));
            QCOMPARE(FilesOf(data.get()), QStringList{file});
            QVERIFY2(!data->hasImage(), qPrintable(file));
        }
    }
};

QTEST_MAIN(tst_CleanedFilesList)
#include "tst_CleanedFilesList.moc"
