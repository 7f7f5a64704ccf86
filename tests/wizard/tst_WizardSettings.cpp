/*
 * Checks how the wizard loads and saves its settings. The tests cover the defaults on a first run,
 * the exact ini text written on close, bad or out-of-range values that fall back while later keys
 * still load, and the window frame and position. Most tests go through WizardFixture, which opens
 * the window on a given ini text and reads the file back afterwards. Two tests build frmMain
 * directly on a FakeBackend to make reads or writes fail. Key names and their order are checked
 * against PinnedKeys::SaveOrder, which the test expects to hold 38 keys.
 */
#include "WizardFixture.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "settings/SystemFolders.h"
#include "support/PinnedKeys.h"
#include "support/TestSupport.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/MetadataPage.h"
#include "wizard/OutputPage.h"
#include "wizard/ReadyPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace {

// A store that can be told to fail, recording what it was asked.
class FakeBackend : public SettingsBackend
{
public:
    // Keys whose Read gives nullopt, as a failed read.
    QStringList failReads;
    QStringList failWrites;
    // Makes every Read fail, whatever the key.
    bool failAllReads = false;
    // Keys whose Write succeeded, in call order; failed writes are not appended.
    QStringList written;

    // Without a failure, it returns the caller's default as if the key were absent, so the window
    // loads its defaults.
    std::optional<QString> Read(const QString& key, const QString& defaultValue) override
    {
        if (failAllReads || failReads.contains(key))
            return std::nullopt;
        return defaultValue;
    }
    // The value is ignored: only which keys were written, and in what order, is recorded.
    bool Write(const QString& key, const QString&) override
    {
        if (failWrites.contains(key))
            return false;
        written.append(key);
        return true;
    }
};

// Size of the primary screen, used to work out centred and clamped window positions.
QSize Screen()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace

class tst_WizardSettings : public QObject
{
    Q_OBJECT

private slots:
    void firstRunShowsTheDefaults()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        OutputPage* out = w.outputPage();
        MetadataPage* meta = w.metadataPage();
        AdditionalOptionsPage* more = w.additionalOptionsPage();

        QCOMPARE(out->OutputMode(), 3);
        QCOMPARE(out->txtOutput->text(), QString());
        QCOMPARE(out->txtPrefix->text(), QStringLiteral("cleaned_"));
        QCOMPARE(out->txtSuffix->text(), QStringLiteral("_cleaned"));
        QCOMPARE(out->cboRename->currentIndex(), 0);
        QCOMPARE(out->cboSideFiles->currentIndex(), 0);
        QVERIFY(meta->chkCleanAll->isChecked());
        // Every metadata category starts checked except AdobeApp14.
        for (QCheckBox* box : meta->Categories())
            QCOMPARE(box->isChecked(), box != meta->Box(kBoxAdobeApp14));
        QVERIFY(!more->chkResetFileDates->isChecked());
        QCOMPARE(more->optDate->checkedId(), 1);
        QVERIFY(!more->optDateButton[1]->isEnabled());
        // The default SetDate fields format as 1980-01-01 00:00:00.
        QCOMPARE(ResetDateText(w.SetDate), QStringLiteral("1980-01-01 00:00:00"));
        QVERIFY(more->chkIgnoreMinorWarnings->isChecked());
        QVERIFY(more->chkKeepOrientation->isChecked());
        QVERIFY(!more->chkDeleteFileOnFail->isChecked());
        QCOMPARE(more->optProcessingFail->checkedId(), 0);
        QVERIFY(!w.readyPage()->chkSkipReadyPage->isChecked());
        QCOMPARE(w.resizableWindow, 0);
        // With resizableWindow 0, the frame is fixed: minimum and maximum size are equal.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!w.bFontSizeWarningShown);
        QCOMPARE(w.sLastDir, AppSystemFolders().MyPicturesDir);
        QCOMPARE(w.sLastAddDir, AppSystemFolders().MyPicturesDir);
        QVERIFY(!w.sLastDir.isEmpty());
        // Centred with integer division. On a 1920x1080 screen, a 500x401 frame lands at (710,
        // 339).
        QCOMPARE(w.pos(), QPoint((Screen().width() - w.frameGeometry().width()) / 2,
                                 (Screen().height() - w.frameGeometry().height()) / 2));
        // The first read of a portable start creates the file, empty.
        QCOMPARE(TestSupport::ReadAll(f.Ini()), QByteArray());
    }

    // Left and Top are saved as the pixel position times 15, so x = 100 is written as Left=1500.
    void closingWritesEveryKeyInSaveOrder()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        w.outputPage()->txtPrefix->setText(QStringLiteral("pre_"));
        w.additionalOptionsPage()->chkResetFileDates->setChecked(true);
        w.additionalOptionsPage()->optDateButton[0]->setChecked(true);
        f.Close();

        // Written from scratch, the file lists the keys in the reverse of the save order.
        const QString pictures = AppSystemFolders().MyPicturesDir;
        // The value each key is written with; the keys and their order are the pinned ones.
        const QHash<QString, QString> values = {
            {QStringLiteral("optOutputMode"), QStringLiteral("3")},
            {QStringLiteral("txtOutput"), QStringLiteral("")},
            {QStringLiteral("txtPrefix"), QStringLiteral("pre_")},
            {QStringLiteral("txtSuffix"), QStringLiteral("_cleaned")},
            {QStringLiteral("sLastDir"), pictures},
            {QStringLiteral("sLastAddDir"), pictures},
            {QStringLiteral("bFontSizeWarningShown"), QStringLiteral("False")},
            {QStringLiteral("chkCleanAll"), QStringLiteral("1")},
            {QStringLiteral("chkCleanExif"), QStringLiteral("1")},
            {QStringLiteral("chkCleanExifGPS"), QStringLiteral("1")},
            {QStringLiteral("chkCleanXMP"), QStringLiteral("1")},
            {QStringLiteral("chkCleanIPTC"), QStringLiteral("1")},
            {QStringLiteral("chkCleanThumbnail"), QStringLiteral("1")},
            {QStringLiteral("chkCleanICC"), QStringLiteral("1")},
            {QStringLiteral("chkCleanOther"), QStringLiteral("1")},
            {QStringLiteral("chkCleanTiffIdf0"), QStringLiteral("1")},
            {QStringLiteral("chkCleanPhotoshop"), QStringLiteral("1")},
            {QStringLiteral("chkCleanGeoTiff"), QStringLiteral("1")},
            {QStringLiteral("chkCleanAdobeApp14"), QStringLiteral("0")},
            {QStringLiteral("chkResetFileDates"), QStringLiteral("1")},
            {QStringLiteral("Left"), QString::number(w.x() * 15)},
            {QStringLiteral("Top"), QString::number(w.y() * 15)},
            {QStringLiteral("chkSkipReadyPage"), QStringLiteral("0")},
            {QStringLiteral("resizableWindow"), QStringLiteral("0")},
            {QStringLiteral("chkDeleteFileOnFail"), QStringLiteral("0")},
            {QStringLiteral("chkIgnoreMinorWarnings2"), QStringLiteral("1")},
            {QStringLiteral("optProcessingFail"), QStringLiteral("0")},
            {QStringLiteral("txtProcessingFailFolder"), QStringLiteral("")},
            {QStringLiteral("SetDate_Year"), QStringLiteral("1980")},
            {QStringLiteral("SetDate_Month"), QStringLiteral("1")},
            {QStringLiteral("SetDate_Day"), QStringLiteral("1")},
            {QStringLiteral("SetDate_Hour"), QStringLiteral("0")},
            {QStringLiteral("SetDate_Min"), QStringLiteral("0")},
            {QStringLiteral("SetDate_Sec"), QStringLiteral("0")},
            {QStringLiteral("SetDate_Mode"), QStringLiteral("0")},
            {QStringLiteral("chkKeepOrientation"), QStringLiteral("1")},
            {QStringLiteral("optRename"), QStringLiteral("0")},
            {QStringLiteral("optSideFiles"), QStringLiteral("0")}};
        const QStringList& keys = PinnedKeys::SaveOrder();
        // The values table must cover each of the 38 pinned keys, no more and no fewer.
        QCOMPARE(keys.size(), 38);
        QCOMPARE(values.size(), keys.size());
        // Builds the expected file from the last key to the first, with a [Pelaro] header and CRLF
        // line ends.
        QByteArray expected = "[Pelaro]\r\n";
        for (qsizetype i = keys.size() - 1; i >= 0; --i) {
            // Names the first key missing from the values table.
            QVERIFY2(values.contains(keys[i]), qPrintable(keys[i]));
            expected += (keys[i] + QLatin1Char('=') + values.value(keys[i])).toUtf8() + "\r\n";
        }
        // The code's own save order must equal the pinned list, order included.
        QCOMPARE(SaveOrder(), keys);
        // Read are the same keys.
        QStringList read;
        // The SettingKeys rows must hold the same set of keys that are saved. Both lists are
        // sorted, so only membership is compared.
        for (const SettingKey& row : SettingKeys())
            read << row.key;
        read.sort();
        QStringList pinned = keys;
        pinned.sort();
        QCOMPARE(read, pinned);
        QCOMPARE(TestSupport::ReadAll(f.Ini()), expected);
    }

    // Each bad value falls back without stopping the load. optOutputMode=7 gives 3,
    // bFontSizeWarningShown=maybe gives false, and chkCleanExif=abc leaves the box checked. Yet
    // chkCleanXMP=0 further down still unchecks its box. The "deleted" path, unlike kept, is not
    // made with MakeFolder, and sLastDir comes back empty.
    void badValuesAreSkippedAndLaterKeysStillLoad()
    {
        WizardFixture f;
        const QString kept = f.MakeFolder(QStringLiteral("kept"));
        const QByteArray ini = "[Pelaro]\r\n"
                               "optOutputMode=7\r\n"
                               "txtPrefix=pre\r\n"
                               "sLastDir=" +
                               f.Path(QStringLiteral("deleted")).toUtf8() +
                               "\r\n"
                               "sLastAddDir=" +
                               kept.toUtf8() +
                               "\r\n"
                               "bFontSizeWarningShown=maybe\r\n"
                               "Left=99999\r\n"
                               "Top=-50\r\n"
                               "chkCleanAll=2\r\n"
                               "chkCleanExif=abc\r\n"
                               "chkCleanXMP=0\r\n"
                               "chkSkipReadyPage=1\r\n"
                               "SetDate_Year=19x\r\n"
                               "SetDate_Mode=5\r\n"
                               "chkIgnoreMinorWarnings=0\r\n"
                               "chkDeleteFileOnFail=1\r\n"
                               "optProcessingFail=x\r\n"
                               "txtProcessingFailFolder=/fail\r\n"
                               "resizableWindow=2\r\n"
                               "optRename=3\r\n"
                               "optSideFiles=3\r\n";
        frmMain& w = f.Open(ini);
        AdditionalOptionsPage* more = w.additionalOptionsPage();

        QCOMPARE(w.outputPage()->OutputMode(), 3);
        QCOMPARE(w.outputPage()->txtPrefix->text(), QStringLiteral("pre"));
        QCOMPARE(w.sLastDir, QString());
        QCOMPARE(w.sLastAddDir, kept);
        QVERIFY(!w.bFontSizeWarningShown);
        // Left=99999 is clamped to put the frame's right edge on the screen's edge: a 1920-wide
        // screen and 500-wide frame give x 1420. Top=-50 is clamped to 0.
        QCOMPARE(w.x(), Screen().width() - w.frameGeometry().width());
        QCOMPARE(w.y(), 0);
        QVERIFY(w.metadataPage()->chkCleanAll->isChecked());
        QVERIFY(w.metadataPage()->Box(kBoxExif)->isChecked());
        QVERIFY(!w.metadataPage()->Box(kBoxXmp)->isChecked());
        QVERIFY(w.readyPage()->chkSkipReadyPage->isChecked());
        // The year string is kept as read, even though it is not a number.
        QCOMPARE(w.SetDate.SetDate_Year, QStringLiteral("19x"));
        // SetDate_Mode=5 falls back to the default date option, id 1.
        QCOMPARE(more->optDate->checkedId(), 1);
        // The box reads chkIgnoreMinorWarnings2, so the old key's 0 does not uncheck it.
        QVERIFY(more->chkIgnoreMinorWarnings->isChecked());
        QVERIFY(more->chkDeleteFileOnFail->isChecked());
        // A failing optProcessingFail value falls back to 0, while the folder text and the
        // delete-on-fail box still load.
        QVERIFY(more->optProcessingFailButton[1]->isEnabled());
        QCOMPARE(more->optProcessingFail->checkedId(), 0);
        QCOMPARE(more->txtProcessingFailFolder->text(), QStringLiteral("/fail"));
        // resizableWindow=2 is kept as read, but the frame stays fixed (minimum equals maximum).
        QCOMPARE(w.resizableWindow, 2);
        QCOMPARE(w.outputPage()->cboRename->currentIndex(), 0);
        QCOMPARE(w.outputPage()->cboSideFiles->currentIndex(), 0);
        QCOMPARE(w.minimumSize(), w.maximumSize());

        f.Close();
        const QByteArray written = TestSupport::ReadAll(f.Ini());
        // Each search starts with CRLF so it matches a whole line, not the tail of a longer key.
        QVERIFY(written.contains("\r\noptOutputMode=3\r\n"));
        QVERIFY(written.contains("\r\nresizableWindow=2\r\n"));
        QVERIFY(written.contains("\r\nchkIgnoreMinorWarnings2=1\r\n"));
        // The old key is not the box's key: left as it was.
        QVERIFY(written.contains("\r\nchkIgnoreMinorWarnings=0\r\n"));
        QVERIFY(written.contains("\r\nsLastDir=\r\n"));
    }

    // resizableWindow=1 lets the width grow past a minimum of at least 457, and Left=-3000 is
    // clamped to x 0.
    void resizableWindowOneGivesASizableFrame()
    {
        WizardFixture f;
        frmMain& w = f.Open("[Pelaro]\r\nresizableWindow=1\r\nLeft=-3000\r\n");
        QCOMPARE(w.resizableWindow, 1);
        QVERIFY(w.maximumSize().width() > w.minimumSize().width());
        QVERIFY(w.minimumSize().width() >= 457);
        QCOMPARE(w.x(), 0);
    }

    // With every read failing, the window still opens on page 1 with its defaults, such as output
    // mode 3 and AdobeApp14 unchecked.
    void unreadableStoreStillOpensTheWindow()
    {
        WizardFixture f;
        auto store = std::make_shared<FakeBackend>();
        store->failAllReads = true;
        StartupOptions options;
        options.programFolder = f.ProgramFolder();
        options.settings = store;
        frmMain w(options);
        QCOMPARE(w.iCurrentPage, 1);
        QCOMPARE(w.outputPage()->OutputMode(), 3);
        QVERIFY(!w.metadataPage()->Box(kBoxAdobeApp14)->isChecked());
    }

    // Writes to txtPrefix and Left fail. Every other key is still written, in save order, and the
    // window still closes.
    void failingWriteSkipsOnlyThatKey()
    {
        WizardFixture f;
        auto store = std::make_shared<FakeBackend>();
        store->failWrites = {QStringLiteral("txtPrefix"), QStringLiteral("Left")};
        StartupOptions options;
        options.programFolder = f.ProgramFolder();
        options.settings = store;
        frmMain w(options);
        w.show();
        QVERIFY(w.close());
        // Expected writes are the save order minus the two failing keys, with the order kept.
        QStringList expected = SaveOrder();
        expected.removeAll(QStringLiteral("txtPrefix"));
        expected.removeAll(QStringLiteral("Left"));
        QCOMPARE(store->written, expected);
        QVERIFY(!w.isVisible());
    }

    // With saving switched off, closing leaves the ini byte for byte as it was, even after an
    // edited prefix.
    void closingWithoutSavingWritesNothing()
    {
        WizardFixture f;
        frmMain& w = f.Open("[Pelaro]\r\ntxtPrefix=before\r\n");
        w.outputPage()->txtPrefix->setText(QStringLiteral("after"));
        w.SetSaveOnClose(false);
        f.Close();
        QCOMPARE(TestSupport::ReadAll(f.Ini()), QByteArray("[Pelaro]\r\ntxtPrefix=before\r\n"));
    }
};

QTEST_MAIN(tst_WizardSettings)
#include "tst_WizardSettings.moc"
