/*
 * Tests the wizard's file list: which names count as supported images, how AddFile treats folders,
 * missing paths and repeated paths, and how the count label, the Next button and the removal
 * controls keep in step with the list. Each test builds its own WizardFixture and opens frmMain
 * through it, so no state carries over between tests. Checks look at both the FileList model
 * (ListCount) and the lwFiles widget, since the two must always agree. Tests that send keys or
 * mouse clicks show the window first, and f.Next() steps from the welcome page to the files page
 * before that page's controls are used.
 */
#include "WizardFixture.h"

#include "wizard/FileAdding.h"
#include "wizard/FilesPage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

class tst_FileList : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin down the rule: case is ignored, only the suffix after the last dot counts, and
    // it must equal a whole entry, so "gps" does not match "ps" and "mpeg" does not match "jpeg".
    // A name with no dot, such as "apng" or "p", is unsupported, and so is a dot that sits only in
    // a folder part.
    void extensionRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        QTest::newRow("JPG") << "a.JPG" << true;
        QTest::newRow("jpeg") << "a.jpeg" << true;
        QTest::newRow("Cr2") << "a.Cr2" << true;
        QTest::newRow("ps") << "a.ps" << true;
        QTest::newRow("PS") << "a.PS" << true;
        QTest::newRow("gps is not ps") << "a.gps" << false;
        QTest::newRow("txt") << "a.txt" << false;
        QTest::newRow("mpeg is not jpeg") << "clip.mpeg" << false;
        QTest::newRow("xjpg is not jpg") << "photo.xjpg" << false;
        QTest::newRow("last suffix counts") << "notes.tif.txt" << false;
        QTest::newRow("image suffix after another") << "notes.txt.tif" << true;
        QTest::newRow("qtif") << "a.qtif" << true;
        QTest::newRow("x3f") << "a.x3f" << true;
        QTest::newRow("heic") << "a.heic" << true;
        QTest::newRow("no extension, tail png") << "apng" << false;
        QTest::newRow("dot in a folder, none in the name") << "sub.jpg/photo" << false;
        QTest::newRow("gif") << "a.gif" << true;
        QTest::newRow("WebP") << "a.WebP" << true;
        QTest::newRow("avif") << "a.avif" << true;
        QTest::newRow("apng") << "a.apng" << true;
        QTest::newRow("mp4") << "a.mp4" << true;
        QTest::newRow("MOV") << "a.MOV" << true;
        QTest::newRow("m4v") << "a.m4v" << true;
        QTest::newRow("3gp") << "a.3gp" << true;
        QTest::newRow("3g2") << "a.3g2" << true;
        QTest::newRow("mkv") << "a.mkv" << false;
        QTest::newRow("short name") << "p" << false;
    }

    void extensionRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, supported);
        // The same rule is checked twice, once on the static helper and once through AddFile into
        // the real list.
        QCOMPARE(FileAdding::IsSupportedImagePath(name), supported);

        WizardFixture f;
        frmMain& w = f.Open();
        // AddFile returns true even when it leaves the file out, so the outcome is judged by the
        // list, not by the return value.
        QVERIFY(w.AddFile(f.MakeFile(name)));
        QCOMPARE(w.FileList.ListCount(), supported ? 1 : 0);
        QCOMPARE(f.ListedNames(), supported ? QStringList{name} : QStringList());
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(),
                 supported ? QStringLiteral("1 images") : QStringLiteral("0 images"));
    }

    void extensionListNamesEachEntryOnce()
    {
        // "hdp" and "HDP" are the one entry the list has always written twice.
        const QStringList entries =
            QString::fromLatin1(FileAdding::kSupportedExtensions).split(QLatin1Char(','));
        // After upper-casing, 71 entries must leave 70 distinct ones, so exactly one pair differs
        // only in case. "FFF" must appear only once.
        QCOMPARE(entries.size(), 71);
        QCOMPARE(entries.count(QStringLiteral("FFF")), 1);
        QStringList upper;
        for (const QString& entry : entries)
            upper << entry.toUpper();
        upper.removeDuplicates();
        QCOMPARE(upper.size(), entries.size() - 1);
    }

    void foldersMissingFilesAndDuplicates()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        // A folder whose name looks like an image and a path that does not exist are both accepted
        // without being listed.
        QVERIFY(w.AddFile(f.MakeFolder(QStringLiteral("folder.jpg"))));
        QVERIFY(w.AddFile(f.Path(QStringLiteral("missing.jpg"))));
        QCOMPARE(w.FileList.ListCount(), 0);
        const QString a = f.MakeFile(QStringLiteral("sub/a.jpg"));
        QVERIFY(w.AddFile(a));
        QVERIFY(w.AddFile(a));
        // Adding the same file twice lists it twice, so AddFile does no duplicate check.
        QCOMPARE(f.ListedPaths(), (QStringList{a, a}));
        QCOMPARE(f.ListedNames(), (QStringList{"a.jpg", "a.jpg"}));
    }

    // The label is singular only for one file and plural for zero or more than one. Next stays
    // enabled only while the list has entries.
    void countLabelAndNextFollowTheList()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        QLabel* label = w.filesPage()->lblNumFileAdded;
        QCOMPARE(label->text(), QStringLiteral("0 images"));
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        QCOMPARE(label->text(), QStringLiteral("1 image"));
        QVERIFY(w.cmdNext->isEnabled());
        f.AddFiles({f.MakeFile(QStringLiteral("b.jpg"))});
        QCOMPARE(label->text(), QStringLiteral("2 images"));
        f.Click(QStringLiteral("cmdRemoveAll"));
        QCOMPARE(label->text(), QStringLiteral("0 images"));
        QVERIFY(!w.cmdNext->isEnabled());
        QCOMPARE(w.FileList.ListCount(), 0);
        QCOMPARE(w.filesPage()->lwFiles->count(), 0);
    }

    void removeSelected_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Delete key") << true;
        QTest::newRow("rem. button") << false;
    }

    // Rows 1, 2 and 4 of five are selected, which leaves rows 0 and 3 ("1.jpg" and "4.jpg"). The
    // Delete key and the button must give the same result, with the remaining paths kept in their
    // original order.
    void removeSelected()
    {
        QFETCH(bool, byKey);
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        f.Next();
        QStringList paths;
        for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"})
            paths.append(f.MakeFile(QString::fromLatin1(name)));
        f.AddFiles(paths);
        QListWidget* list = w.filesPage()->lwFiles;
        for (int row : {1, 2, 4})
            list->item(row)->setSelected(true);
        if (byKey)
            QTest::keyClick(list, Qt::Key_Delete);
        else
            f.Click(QStringLiteral("cmdRemoveSelected"));
        QCOMPARE(f.ListedNames(), (QStringList{"1.jpg", "4.jpg"}));
        QCOMPARE(f.ListedPaths(), (QStringList{paths[0], paths[3]}));
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(), QStringLiteral("2 images"));

        // Nothing selected: nothing removed, the label and Next are refreshed.
        list->clearSelection();
        // The label is overwritten so that a refresh after a Delete with nothing selected can be
        // seen.
        w.filesPage()->lblNumFileAdded->setText(QStringLiteral("stale"));
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.ListedPaths(), (QStringList{paths[0], paths[3]}));
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(), QStringLiteral("2 images"));
        QVERIFY(w.cmdNext->isEnabled());
    }

    void removingTheLastFileDisablesNext()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        w.filesPage()->lwFiles->item(0)->setSelected(true);
        f.Click(QStringLiteral("cmdRemoveSelected"));
        QCOMPARE(w.filesPage()->lblNumFileAdded->text(), QStringLiteral("0 images"));
        QVERIFY(!w.cmdNext->isEnabled());
    }

    void longAdditionsLetTheWindowRunEvery49Files()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        // The 120 names are zero-padded to three digits, for example 7 becomes "007.jpg".
        for (int i = 0; i < 120; ++i)
            f.MakeFile(QStringLiteral("many/%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QList<int> seen;
        // Both zero-delay timers are queued before AddFolderFiles starts, so they can only run
        // when the addition lets the event loop turn.
        QTimer::singleShot(0, &w, [&] { seen.append(w.FileList.ListCount()); });
        QTimer::singleShot(0, &w, [&] { seen.append(w.filesPage()->lwFiles->count()); });
        w.AddFolderFiles(f.Path(QStringLiteral("many")));
        // Both events ran at the first turn of the loop, with both lists 49 long.
        QCOMPARE(seen, (QList<int>{49, 49}));
        QCOMPARE(w.FileList.ListCount(), 120);
    }

    // The single click selects row 1 before the double click. The callback must then receive the
    // full path of "sub/b.jpg", not the name shown in the list.
    void doubleClickShowsTheFullPath()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        f.Next();
        const QString b = f.MakeFile(QStringLiteral("sub/b.jpg"));
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg")), b});
        QString shown;
        w.SetShowMetadata([&](const QString& path) { shown = path; });
        QListWidget* list = w.filesPage()->lwFiles;
        const QPoint at = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(shown, b);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because a Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(tst_FileList)
#include "tst_FileList.moc"
