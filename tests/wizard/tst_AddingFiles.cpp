/*
 * Tests each way files enter the window's list: the open-file dialog behind cmdInput, the folder
 * dialog behind cmdAddFolder, drops on the files list and on welcome page widgets, and
 * FileAdding's folder walk, folder browser and folder-part helper called directly. Every dialog is
 * answered by the fixture's ScriptedPrompt: its queued answers are what each dialog returns, and
 * its Last record shows the title, text and extra the dialog was asked with. Results are read back
 * through FileList's paths, lwFiles' names, the image count label and the remembered folders
 * sLastDir and sLastAddDir.
 */
#include "WizardFixture.h"

#include "engine/clsListEmu.h"
#include "wizard/FileAdding.h"
#include "wizard/FilesPage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Copies a clsListEmu's entries in index order, for walks that fill a list of their own.
QStringList Items(const clsListEmu& list)
{
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
        items.append(list.List(i));
    return items;
}

} // namespace

class tst_AddingFiles : public QObject
{
    Q_OBJECT

private slots:
    void openDialogSingleFileIsAddedEvenWhenListed()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        const QString a = f.MakeFile(QStringLiteral("pics/a.jpg"));
        w.AddFile(a);
        w.sLastDir = f.MakeFolder(QStringLiteral("start"));
        f.prompt.openAnswers.push_back({a});
        f.Click(QStringLiteral("cmdInput"));

        // A single chosen file is added again although already listed, giving a twice; sLastDir
        // becomes its folder with a trailing separator.
        QCOMPARE(f.ListedPaths(), (QStringList{a, a}));
        QCOMPARE(w.sLastDir, f.Path(QStringLiteral("pics/")));
        const ScriptedPrompt::Asked* asked = f.prompt.Last(QStringLiteral("open"));
        QVERIFY(asked);
        QCOMPARE(asked->text, QStringLiteral("multiple"));
        QCOMPARE(asked->title, QStringLiteral("Pelaro"));
        // extra holds the start folder, then '|', then the full filter string.
        QCOMPARE(asked->extra,
                 f.Path(QStringLiteral("start")) + QLatin1Char('|') + FileAdding::OpenFileFilter());
        QVERIFY(asked->extra.contains(QStringLiteral("|Supported image types (*.jpg *.jpe *.jpeg *.jp2 ")));
        QVERIFY(asked->extra.endsWith(QStringLiteral(
            " *.X3F *.WEBP *.AVIF *.GIF *.APNG *.MP4 *.MOV *.M4V *.3GP *.3G2);;All files (*.*)")));
    }

    void openDialogMultiSelectionSkipsListedPaths()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        const QString a = f.MakeFile(QStringLiteral("pics/a.jpg"));
        const QString b = f.MakeFile(QStringLiteral("pics/b.png"));
        const QString t = f.MakeFile(QStringLiteral("pics/t.txt"));
        w.AddFile(a);
        f.prompt.openAnswers.push_back({a, t, b});
        f.Click(QStringLiteral("cmdInput"));
        // With several files chosen, the listed a is skipped and t.txt is left out, so only b is
        // added.
        QCOMPARE(f.ListedPaths(), (QStringList{a, b}));
        QCOMPARE(f.ListedNames(), (QStringList{"a.jpg", "b.png"}));
        QCOMPARE(w.sLastDir, f.Path(QStringLiteral("pics/")));
    }

    void cancellingTheOpenDialogChangesNothing()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        w.filesPage()->lblNumFileAdded->setText(QStringLiteral("untouched"));
        // An empty answer is a cancel; the untouched label shows no update ran at all, unlike a
        // cancelled folder add below.
        f.prompt.openAnswers.push_back({});
        f.Click(QStringLiteral("cmdInput"));
        QCOMPARE(w.FileList.ListCount(), 0);
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(), QStringLiteral("untouched"));
    }

    void addFolderWalksOwnFilesFirstAndSkipsHidden()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        const QString tree = f.MakeFolder(QStringLiteral("tree"));
        const QString a = f.MakeFile(QStringLiteral("tree/a.jpg"));
        f.MakeFile(QStringLiteral("tree/.b.jpg"));
        const QString c = f.MakeFile(QStringLiteral("tree/sub/c.png"));
        const QString z = f.MakeFile(QStringLiteral("tree/z.tif"));
        f.MakeFile(QStringLiteral("tree/notes.txt"));
        w.AddFile(z);
        w.sLastAddDir = f.MakeFolder(QStringLiteral("start")) + QLatin1Char('/');
        f.prompt.folderAnswers.push_back(tree);
        f.Click(QStringLiteral("cmdAddFolder"));

        // z.tif was listed before and is not offered again.
        QCOMPARE(f.ListedPaths(), (QStringList{z, a, c}));
        // sLastAddDir becomes the chosen folder with no trailing separator.
        QCOMPARE(w.sLastAddDir, tree);
        const ScriptedPrompt::Asked* asked = f.prompt.Last(QStringLiteral("folder"));
        QVERIFY(asked);
        QCOMPARE(asked->title, QStringLiteral("Select a folder with images to add:"));
        // The dialog starts in "start" without the trailing separator sLastAddDir was given.
        QCOMPARE(asked->extra, f.Path(QStringLiteral("start")));
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(), QStringLiteral("3 images"));
        QVERIFY(w.cmdNext->isEnabled());
    }

    // A folder add leaves out the links in it and the cleaned copies an earlier run made there
    // (as the output naming chosen now would name them), and the line under the list says so.
    void addFolderLeavesOutLinksAndEarlierOutputs()
    {
#ifdef Q_OS_WIN
        QSKIP("symbolic links need privileges on Windows");
#else
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        const QString tree = f.MakeFolder(QStringLiteral("tree"));
        const QString a = f.MakeFile(QStringLiteral("tree/a.jpg"));
        f.MakeFile(QStringLiteral("tree/a_cleaned.jpg"));
        // Together with a_cleaned.jpg, these make the two cleaned copies the message counts.
        f.MakeFile(QStringLiteral("tree/a_cleaned_cleaned.jpg"));
        const QString outside = f.MakeFile(QStringLiteral("outside/private.jpg"));
        // The link leads out of the tree; it is the one link the message counts.
        QVERIFY(QFile::link(outside, f.Path(QStringLiteral("tree/link.jpg"))));
        QLabel* leftOut = w.findChild<QLabel*>(QStringLiteral("lblLeftOut"));
        QVERIFY(leftOut);
        QVERIFY(leftOut->isHidden());

        f.prompt.folderAnswers.push_back(tree);
        f.Click(QStringLiteral("cmdAddFolder"));

        QCOMPARE(f.ListedPaths(), QStringList{a});
        QVERIFY(!leftOut->isHidden());
        QCOMPARE(leftOut->text(),
                 QStringLiteral("2 files left out that are cleaned copies of other images there; "
                                "1 link left out, as a link in a folder may lead anywhere."));

        // The next add that leaves nothing out clears the line.
        const QString plain = f.MakeFolder(QStringLiteral("plain"));
        // This add leaves nothing out, so the line under the list must be hidden again.
        const QString b = f.MakeFile(QStringLiteral("plain/b.jpg"));
        f.prompt.folderAnswers.push_back(plain);
        f.Click(QStringLiteral("cmdAddFolder"));
        QCOMPARE(f.ListedPaths(), (QStringList{a, b}));
        QVERIFY(leftOut->isHidden());
#endif
    }

    void cancellingTheFolderDialogStillUpdates()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        w.filesPage()->lblNumFileAdded->setText(QStringLiteral("stale"));
        f.prompt.folderAnswers.push_back(QString());
        f.Click(QStringLiteral("cmdAddFolder"));
        // Even after a cancel the count is recomputed, here "0 images".
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(), QStringLiteral("0 images"));
        QCOMPARE(w.FileList.ListCount(), 0);
    }

    void walkSurvivesLinkCyclesAndUnreadableFolders()
    {
        WizardFixture f;
        f.Open();
        const QString tree = f.MakeFolder(QStringLiteral("tree"));
        const QString a = f.MakeFile(QStringLiteral("tree/a.jpg"));
        const QString c = f.MakeFile(QStringLiteral("tree/sub/c.png"));
        const QString d = f.MakeFile(QStringLiteral("tree/sub2/d.png"));
        // tree/sub/loop leads back to tree, so a walk that followed it without limit would never
        // end.
        QVERIFY(QFile::link(tree, f.Path(QStringLiteral("tree/sub/loop"))));
        const QString locked = f.MakeFolder(QStringLiteral("tree/locked"));
        f.MakeFile(QStringLiteral("tree/locked/x.jpg"));
        // With no permissions the folder cannot be read, unless the test runs with rights that
        // ignore them.
        QFile::setPermissions(locked, QFileDevice::Permissions());

        clsListEmu found;
        // With these flags the walk returns files, including those of subfolders, as the expected
        // list shows.
        FileAdding::RecursiveGetFolderContent(tree, found, true, false, true);
        // Permissions come back before any check, so QTemporaryDir can remove the folder even if a
        // check fails.
        QFile::setPermissions(locked,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const bool lockedReadable = Items(found).contains(f.Path(QStringLiteral("tree/locked/x.jpg")));
        QStringList expected{a, c, d};
        if (lockedReadable) // running with rights that ignore permissions
            expected = QStringList{a, f.Path(QStringLiteral("tree/locked/x.jpg")), c, d};
        QCOMPARE(Items(found), expected);

        clsListEmu folders;
        // With these flags the walk returns folders only: locked, sub and sub2, and not the loop
        // link.
        FileAdding::RecursiveGetFolderContent(tree, folders, false, true, false);
        QCOMPARE(Items(folders), (QStringList{locked, f.Path(QStringLiteral("tree/sub")),
                                              f.Path(QStringLiteral("tree/sub2"))}));

        clsListEmu missing;
        // A folder that does not exist yields an empty list rather than a failure.
        FileAdding::RecursiveGetFolderContent(f.Path(QStringLiteral("nowhere")), missing, true, true, true);
        QCOMPARE(missing.ListCount(), 0);
    }

    void dialogsFirstOpenInThePicturesFolder_data()
    {
        QTest::addColumn<bool>("pictures");
        QTest::newRow("pictures folder") << true;
        QTest::newRow("no pictures folder: home") << false;
    }

    void dialogsFirstOpenInThePicturesFolder()
    {
        QFETCH(bool, pictures);
        WizardFixture f;
        frmMain& w = f.Open();
        // Without Pictures both dialogs are expected to fall back to home.
        if (!pictures)
            QDir(f.Path(QStringLiteral("home/Pictures"))).removeRecursively();
        const QString expected =
            pictures ? f.Path(QStringLiteral("home/Pictures")) : f.Path(QStringLiteral("home"));
        // Nothing remembered yet (a first run, or a remembered folder that is gone).
        w.sLastDir.clear();
        // A remembered add folder that no longer exists counts as nothing remembered.
        w.sLastAddDir = f.Path(QStringLiteral("gone"));
        f.prompt.openAnswers.push_back(QStringList());
        f.Click(QStringLiteral("cmdInput"));
        // The start folder is the part of extra before the first '|'.
        QCOMPARE(f.prompt.Last(QStringLiteral("open"))->extra.section(QLatin1Char('|'), 0, 0), expected);
        f.prompt.folderAnswers.push_back(QString());
        f.Click(QStringLiteral("cmdAddFolder"));
        QCOMPARE(f.prompt.Last(QStringLiteral("folder"))->extra, expected);
    }

    void walkStaysInsideTheFolderBeingAdded()
    {
#ifdef Q_OS_WIN
        QSKIP("symbolic links need privileges on Windows");
#else
        WizardFixture f;
        f.Open();
        const QString tree = f.MakeFolder(QStringLiteral("tree"));
        const QString a = f.MakeFile(QStringLiteral("tree/a.jpg"));
        const QString inside = f.MakeFile(QStringLiteral("tree/inner/b.jpg"));
        f.MakeFile(QStringLiteral("outside/secret.jpg"));
        // A link to a folder elsewhere is not followed; one to a folder inside the tree is
        // (and its files are listed once, under the link).
        QVERIFY(QFile::link(f.Path(QStringLiteral("outside")), f.Path(QStringLiteral("tree/away"))));
        QVERIFY(QFile::link(f.Path(QStringLiteral("tree/inner")), f.Path(QStringLiteral("tree/alias"))));
        clsListEmu found;
        FileAdding::RecursiveGetFolderContent(tree, found, true, false, true);
        // b.jpg appears only under tree/alias, and the outside file never.
        QCOMPARE(Items(found), (QStringList{a, f.Path(QStringLiteral("tree/alias/b.jpg"))}));
        // inside only creates the file; its path is never compared.
        Q_UNUSED(inside)
#endif
    }

    void aNameThatIsNotUtf8IsListed()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows file names are UTF-16");
#else
        // Latin-1 "café.jpg": the name reaches Pelaro with U+FFFD in it. It is listed, so the run
        // can say why it cannot be cleaned instead of leaving it out without a word.
        WizardFixture f;
        frmMain& w = f.Open();
        const QString folder = f.MakeFolder(QStringLiteral("latin"));
        const QByteArray raw = QFile::encodeName(folder) + "/caf\xe9.jpg";
        // POSIX open is used so the name reaches the file system as these raw bytes.
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        f.MakeFile(QStringLiteral("latin/ok.jpg"));
        w.AddFolderFiles(folder);
        ::unlink(raw.constData());
        QCOMPARE(w.FileList.ListCount(), 2);
        // The unreadable name is expected at index 1, with the replacement character in it.
        QVERIFY(w.FileList.List(1).contains(QChar(QChar::ReplacementCharacter)));
#endif
    }

    void dropOnListAddsSortedFoldersAndFiles()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        const QString folder = f.MakeFolder(QStringLiteral("drop/a-folder"));
        const QString inFolder = f.MakeFile(QStringLiteral("drop/a-folder/x.jpg"));
        const QString file = f.MakeFile(QStringLiteral("drop/B.jpg"));
        const QString listed = f.MakeFile(QStringLiteral("drop/c.jpg"));
        w.AddFile(listed);

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(listed), QUrl::fromLocalFile(file), QUrl::fromLocalFile(folder)});
        // The drop goes to the viewport, which receives drag events for a list widget.
        QVERIFY(WizardFixture::Drop(w.filesPage()->lwFiles->viewport(), &data));

        // The already listed c.jpg keeps its place and is not added twice; the folder's x.jpg
        // comes before the file B.jpg.
        QCOMPARE(f.ListedPaths(), (QStringList{listed, inFolder, file}));
        QCOMPARE(f.ListedNames(), (QStringList{"c.jpg", "x.jpg", "B.jpg"}));
        QCOMPARE(w.iCurrentPage, 2);
        // The count includes the file listed before the drop.
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(), QStringLiteral("3 images"));
    }

    void dropOnWelcomePageAdvances_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("withFile");
        // Text dropped on the welcome text still moves to page 2 but adds nothing, leaving cmdNext
        // disabled.
        QTest::newRow("text on the welcome text") << "Label7" << false;
        QTest::newRow("file on the page") << "picFrameWelcome" << true;
        QTest::newRow("file on the side picture") << "picSplash" << true;
        QTest::newRow("file on the home page link") << "lblLinkButton2" << true;
    }

    void dropOnWelcomePageAdvances()
    {
        QFETCH(QString, target);
        QFETCH(bool, withFile);
        WizardFixture f;
        frmMain& w = f.Open();
        QMimeData data;
        const QString a = f.MakeFile(QStringLiteral("a.jpg"));
        if (withFile)
            data.setUrls({QUrl::fromLocalFile(a)});
        else
            data.setText(QStringLiteral("some words"));
        QWidget* widget = f.Find(target);
        QVERIFY(widget);
        QVERIFY(WizardFixture::Drop(widget, &data));
        QCOMPARE(w.iCurrentPage, 2);
        QCOMPARE(w.FileList.ListCount(), withFile ? 1 : 0);
        QCOMPARE(w.cmdNext->isEnabled(), withFile);
    }

    void folderBrowserResolvesShortcuts()
    {
        WizardFixture f;
        f.Open();
        const QString target = f.MakeFolder(QStringLiteral("real"));
        const QString link = f.Path(QStringLiteral("to-real.lnk"));
        QVERIFY(QFile::link(target, link));
        const QString broken = f.MakeFile(QStringLiteral("plain.lnk"));
        const QString root = f.MakeFolder(QStringLiteral("nethood"));
        const QString shortcut = f.MakeFolder(QStringLiteral("nethood/server"));
        QVERIFY(QFile::link(target, shortcut + QStringLiteral("/target.lnk")));
        const QString plain = f.MakeFolder(QStringLiteral("plain"));

        // One answer for each call below, in order; the last, empty, is a cancel.
        f.prompt.folderAnswers = {link, broken, shortcut, plain, QString()};
        // A .lnk that is a link to a folder is followed to that folder.
        QCOMPARE(FileAdding::ShowFolderBrowser(nullptr, QString(), QString(), true, root), target);
        QCOMPARE(f.prompt.Last(QStringLiteral("folder"))->title, QStringLiteral("Select A Directory"));
        // A plain file named .lnk is returned as it is.
        QCOMPARE(FileAdding::ShowFolderBrowser(nullptr, QString(), QString(), true, root), broken);
        // A folder inside root that holds target.lnk is resolved through it.
        QCOMPARE(FileAdding::ShowFolderBrowser(nullptr, QString(), QString(), true, root), target);
        QCOMPARE(FileAdding::ShowFolderBrowser(nullptr, QString(), QString(), true, root), plain);
        QCOMPARE(FileAdding::ShowFolderBrowser(nullptr, QString(), QString(), true, root), QString());
    }

    void folderPart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        // Examples: "/a/b/c.jpg" keeps everything through the last separator, giving "/a/b/"; a
        // path ending in a separator gives its parent, so "/a/b/" gives "/a/".
        QTest::newRow("file") << "/a/b/c.jpg"
                              << "/a/b/";
        QTest::newRow("folder with separator") << "/a/b/"
                                               << "/a/";
        QTest::newRow("root file") << "/c.jpg"
                                   << "/";
        // A bare name or an empty path has no folder part and gives "".
        QTest::newRow("bare name") << "c.jpg"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void folderPart()
    {
        QFETCH(QString, path);
        // QTEST compares the result with the row's "folder" column.
        QTEST(FileAdding::GetFolderPart(path), "folder");
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_AddingFiles)
#include "tst_AddingFiles.moc"
