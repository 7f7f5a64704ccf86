/*
 * Defines the table of persisted settings keys and the load and save passes over it. Each
 * SettingKey row holds a key, a function giving its default from the window, and a load function
 * that applies stored text and reports whether it was accepted. It also holds a save function that
 * yields the text to store or nothing, plus a save rank. LoadSettings walks the rows in table
 * order, which matters because some loads fire page reactions that read earlier rows; SaveSettings
 * walks them sorted by rank. The row builders capture accessor functions rather than widget
 * pointers, so each call looks up the widget on the frmMain it is given.
 */
#include "wizard/SettingsKeys.h"

#include "settings/SettingsBackend.h"
#include "settings/SystemFolders.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/MetadataPage.h"
#include "wizard/OutputPage.h"
#include "wizard/ReadyPage.h"
#include "wizard/frmMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using CheckOf = QCheckBox* (*)(frmMain&);
using TextOf = QString& (*)(frmMain&);

QString Number(int value)
{
    return QString::number(value);
}

// Window positions are stored in twips, 1/1440 inch: 15 per pixel at 96 dots per inch.
double TwipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // This is the same conversion as in SettingsBinding: 96 dpi gives 15 twips per pixel, and a
    // zero DPI falls back to 15.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, an 800×600 screen is assumed.
    return screen ? screen->geometry().size() : QSize(800, 600);
}

// Places one edge, then keeps the window on the screen: first a negative edge becomes 0,
// then a window reaching past the far edge moves back (a window larger than the screen
// therefore ends with a negative edge).
int ClampedEdge(int edge, int windowExtent, int screenExtent)
{
    if (edge < 0)
        edge = 0;
    // Example: a window 500 wide saved at 1600 on a 1920 screen comes back at 1420; one 2000 wide
    // ends at -80.
    if (edge + windowExtent > screenExtent)
        edge = screenExtent - windowExtent;
    return edge;
}

std::optional<int> ParseTwipsAsPixels(const QString& text)
{
    bool ok = false;
    const double twips = text.trimmed().toDouble(&ok);
    // Rejects non-numbers, infinities and NaN, and anything beyond a billion twips in either sign,
    // so the division and the int cast stay in range.
    if (!ok || !std::isfinite(twips) || std::abs(twips) > 1e9)
        return std::nullopt;
    // Example at 96 dpi: "3000" gives 200 pixels, and "-45" gives -3.
    return static_cast<int>(std::lround(twips / TwipsPerPixel()));
}

QString PixelsAsTwips(int pixels)
{
    // Written as a whole number: 201 pixels at 96 dpi is "3015".
    return QString::number(std::lround(pixels * TwipsPerPixel()));
}

SettingKey CheckRow(const QString& key, int defaultState, CheckOf box, int saveRank)
{
    return SettingKey{
        key, [defaultState](frmMain&) { return Number(defaultState); },
        [box](frmMain& w, const QString& text) {
            // After trimming, only 0 or 1 is accepted; "2" or "yes" returns false and the box
            // keeps its state.
            const std::optional<int> state = ParseWholeNumber(text);
            if (!state || (*state != 0 && *state != 1))
                return false;
            box(w)->setChecked(*state == 1);
            return true;
        },
        [box](frmMain& w) -> std::optional<QString> { return Number(box(w)->isChecked() ? 1 : 0); },
        saveRank};
}

SettingKey TextRow(const QString& key, const QString& defaultText, QLineEdit* (*edit)(frmMain&), int saveRank,
                   void (*after)(frmMain&) = nullptr)
{
    return SettingKey{key, [defaultText](frmMain&) { return defaultText; },
                      [edit, after](frmMain& w, const QString& text) {
                          // Any text is accepted, empty included; the optional after hook runs
                          // once the text is in the edit.
                          edit(w)->setText(text);
                          if (after)
                              after(w);
                          return true;
                      },
                      [edit](frmMain& w) -> std::optional<QString> { return edit(w)->text(); }, saveRank};
}

SettingKey GroupRow(const QString& key, int defaultIndex, QButtonGroup* (*group)(frmMain&), int saveRank)
{
    return SettingKey{key, [defaultIndex](frmMain&) { return Number(defaultIndex); },
                      [group](frmMain& w, const QString& text) {
                          const std::optional<int> index = ParseWholeNumber(text);
                          // An id the group has no button for is rejected just like unparsable
                          // text.
                          QAbstractButton* button = index ? group(w)->button(*index) : nullptr;
                          if (!button)
                              return false;
                          button->setChecked(true);
                          return true;
                      },
                      [group](frmMain& w) -> std::optional<QString> {
                          const int index = group(w)->checkedId();
                          // With no button checked, nothing is returned, so SaveSettings writes
                          // nothing for this key.
                          if (index < 0)
                              return std::nullopt;
                          return Number(index);
                      },
                      saveRank};
}

// A remembered folder is taken only while it still exists (a removed drive, a deleted folder).
SettingKey FolderRow(const QString& key, TextOf value, int saveRank)
{
    // The default is the pictures folder that AppSystemFolders reports.
    return SettingKey{key, [](frmMain&) { return AppSystemFolders().MyPicturesDir; },
                      [value](frmMain& w, const QString& text) {
                          // An empty or vanished path keeps the current value but still reports
                          // success.
                          if (!text.isEmpty() && QFileInfo::exists(text))
                              value(w) = text;
                          return true;
                      },
                      [value](frmMain& w) -> std::optional<QString> { return value(w); }, saveRank};
}

SettingKey DateRow(const QString& key, const QString& defaultText, TextOf value, int saveRank)
{
    return SettingKey{key, [defaultText](frmMain&) { return defaultText; },
                      [value](frmMain& w, const QString& text) {
                          // Date parts are kept as text with no check; any string is taken.
                          value(w) = text;
                          return true;
                      },
                      [value](frmMain& w) -> std::optional<QString> { return value(w); }, saveRank};
}

SettingKey EdgeRow(const QString& key, bool horizontal, int saveRank)
{
    // Picks the width for Left and the height for Top, so one builder serves both edges.
    auto extent = [horizontal](const QSize& size) { return horizontal ? size.width() : size.height(); };
    return SettingKey{key,
                      [extent](frmMain& w) {
                          // The default is the centred edge in pixels, turned into twips, using
                          // the window's current frame size.
                          const int centred = (extent(ScreenSize()) - extent(w.frameGeometry().size())) / 2;
                          return PixelsAsTwips(centred);
                      },
                      [extent, horizontal](frmMain& w, const QString& text) {
                          const std::optional<int> pixels = ParseTwipsAsPixels(text);
                          // Unparsable or out-of-range text leaves the window where it is.
                          if (!pixels)
                              return false;
                          // The loaded edge is kept on screen along this axis only; the other
                          // coordinate stays where it was.
                          const int edge =
                              ClampedEdge(*pixels, extent(w.frameGeometry().size()), extent(ScreenSize()));
                          if (horizontal)
                              w.move(edge, w.y());
                          else
                              w.move(w.x(), edge);
                          return true;
                      },
                      [horizontal](frmMain& w) -> std::optional<QString> {
                          // Saves the current coordinate, so a clamped position is what gets
                          // written back.
                          return PixelsAsTwips(horizontal ? w.x() : w.y());
                      },
                      saveRank};
}

MetadataPage& Meta(frmMain& w)
{
    return *w.metadataPage();
}

AdditionalOptionsPage& More(frmMain& w)
{
    return *w.additionalOptionsPage();
}

std::vector<SettingKey> BuildTable()
{
    // Save ranks give the unload step's order: rows 1-7, 10-22, 8, 9, 23, 35, 32, 31, 33, 34,
    // 24-29, 30.
    std::vector<SettingKey> t;
    // Ranks 0 to 34 each appear once over the 35 rows, so the unstable sort in RowsInSaveOrder
    // always gives one fixed order.
    t.push_back(GroupRow(
        QStringLiteral("optOutputMode"), 3, [](frmMain& w) { return w.outputPage()->optOutputMode; }, 0));
    t.push_back(TextRow(
        QStringLiteral("txtOutput"), QString(), [](frmMain& w) { return w.outputPage()->txtOutput; }, 1));
    t.push_back(TextRow(
        QStringLiteral("txtPrefix"), QStringLiteral("cleaned_"),
        [](frmMain& w) { return w.outputPage()->txtPrefix; }, 2));
    t.push_back(TextRow(
        QStringLiteral("txtSuffix"), QStringLiteral("_cleaned"),
        [](frmMain& w) { return w.outputPage()->txtSuffix; }, 3));
    t.push_back(FolderRow(
        QStringLiteral("sLastDir"), [](frmMain& w) -> QString& { return w.sLastDir; }, 4));
    t.push_back(FolderRow(
        QStringLiteral("sLastAddDir"), [](frmMain& w) -> QString& { return w.sLastAddDir; }, 5));
    // Stored as True or False; loading also accepts any letter case or a number, where nonzero
    // means true.
    t.push_back(
        SettingKey{QStringLiteral("bFontSizeWarningShown"), [](frmMain&) { return QStringLiteral("False"); },
                   [](frmMain& w, const QString& text) {
                       const std::optional<bool> value = ParseBoolean(text);
                       if (!value)
                           return false;
                       w.bFontSizeWarningShown = *value;
                       return true;
                   },
                   [](frmMain& w) -> std::optional<QString> {
                       return w.bFontSizeWarningShown ? QStringLiteral("True") : QStringLiteral("False");
                   },
                   6});
    // Left and Top load before the category boxes but save after them, at ranks 20 and 21.
    t.push_back(EdgeRow(QStringLiteral("Left"), true, 20));
    t.push_back(EdgeRow(QStringLiteral("Top"), false, 21));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanAll"), 1, [](frmMain& w) { return Meta(w).chkCleanAll; }, 7));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanExif"), 1, [](frmMain& w) { return Meta(w).chkCleanExif; }, 8));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanExifGPS"), 1, [](frmMain& w) { return Meta(w).chkCleanExifGPS; }, 9));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanXMP"), 1, [](frmMain& w) { return Meta(w).chkCleanXMP; }, 10));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanIPTC"), 1, [](frmMain& w) { return Meta(w).chkCleanIPTC; }, 11));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanThumbnail"), 1, [](frmMain& w) { return Meta(w).chkCleanThumbnail; }, 12));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanICC"), 1, [](frmMain& w) { return Meta(w).chkCleanICC; }, 13));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanOther"), 1, [](frmMain& w) { return Meta(w).chkCleanOther; }, 14));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanTiffIdf0"), 1, [](frmMain& w) { return Meta(w).chkCleanTiffIdf0; }, 15));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanPhotoshop"), 1, [](frmMain& w) { return Meta(w).chkCleanPhotoshop; }, 16));
    t.push_back(CheckRow(
        QStringLiteral("chkCleanGeoTiff"), 1, [](frmMain& w) { return Meta(w).chkCleanGeoTiff; }, 17));
    // AdobeApp14 is the only category box whose default is off.
    t.push_back(CheckRow(
        QStringLiteral("chkCleanAdobeApp14"), 0, [](frmMain& w) { return Meta(w).chkCleanAdobeApp14; }, 18));
    t.push_back(CheckRow(
        QStringLiteral("chkResetFileDates"), 0, [](frmMain& w) { return More(w).chkResetFileDates; }, 19));
    t.push_back(CheckRow(
        QStringLiteral("chkSkipReadyPage"), 0, [](frmMain& w) { return w.readyPage()->chkSkipReadyPage; },
        22));
    t.push_back(DateRow(
        QStringLiteral("SetDate_Year"), QStringLiteral("1980"),
        [](frmMain& w) -> QString& { return w.SetDate.SetDate_Year; }, 28));
    t.push_back(DateRow(
        QStringLiteral("SetDate_Month"), QStringLiteral("1"),
        [](frmMain& w) -> QString& { return w.SetDate.SetDate_Month; }, 29));
    t.push_back(DateRow(
        QStringLiteral("SetDate_Day"), QStringLiteral("1"),
        [](frmMain& w) -> QString& { return w.SetDate.SetDate_Day; }, 30));
    t.push_back(DateRow(
        QStringLiteral("SetDate_Hour"), QStringLiteral("0"),
        [](frmMain& w) -> QString& { return w.SetDate.SetDate_Hour; }, 31));
    t.push_back(DateRow(
        QStringLiteral("SetDate_Min"), QStringLiteral("0"),
        [](frmMain& w) -> QString& { return w.SetDate.SetDate_Min; }, 32));
    t.push_back(DateRow(
        QStringLiteral("SetDate_Sec"), QStringLiteral("0"),
        [](frmMain& w) -> QString& { return w.SetDate.SetDate_Sec; }, 33));
    // The date mode loads after chkResetFileDates, so the reaction its load fires sees that box
    // already loaded.
    SettingKey dateMode = GroupRow(
        QStringLiteral("SetDate_Mode"), 1, [](frmMain& w) { return More(w).optDate; }, 34);
    dateMode.load = [base = dateMode.load](frmMain& w, const QString& text) {
        const bool ok = base(w, text);
        // Run once whatever the outcome, so the date controls match the check box even when
        // nothing changed.
        More(w).ResetFileDatesChanged();
        return ok;
    };
    // Saves 0 for the fixed-date button and 1 for anything else, including no button checked (-1),
    // so this row always yields text.
    dateMode.save = [](frmMain& w) -> std::optional<QString> {
        return Number(More(w).optDate->checkedId() == 0 ? 0 : 1);
    };
    t.push_back(dateMode);
    // The hidden box is stored under a key of its own name plus "2".
    t.push_back(CheckRow(
        QStringLiteral("chkIgnoreMinorWarnings2"), 1,
        [](frmMain& w) { return More(w).chkIgnoreMinorWarnings; }, 25));
    t.push_back(CheckRow(
        QStringLiteral("chkDeleteFileOnFail"), 0, [](frmMain& w) { return More(w).chkDeleteFileOnFail; },
        24));
    t.push_back(GroupRow(
        QStringLiteral("optProcessingFail"), 0, [](frmMain& w) { return More(w).optProcessingFail; }, 26));
    // Loaded after the delete-on-fail box and the failure-mode group, so DeleteFileOnFailChanged
    // sees both already set.
    t.push_back(TextRow(
        QStringLiteral("txtProcessingFailFolder"), QString(),
        [](frmMain& w) { return More(w).txtProcessingFailFolder; }, 27,
        [](frmMain& w) { More(w).DeleteFileOnFailChanged(); }));
    t.push_back(SettingKey{QStringLiteral("resizableWindow"), [](frmMain&) { return QStringLiteral("0"); },
                           [](frmMain& w, const QString& text) {
                               const std::optional<int> value = ParseWholeNumber(text);
                               if (!value)
                                   return false;
                               // Any whole number is taken, with no range check.
                               w.resizableWindow = *value;
                               return true;
                           },
                           [](frmMain& w) -> std::optional<QString> { return Number(w.resizableWindow); },
                           23});
    return t;
}

} // namespace

// Trims, then requires a plain integer: " 12 " gives 12, while "3.5" gives nothing.
std::optional<int> ParseWholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> ParseBoolean(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Words come first, in any case: "TRUE" and "false" both parse.
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Otherwise a number, nonzero meaning true: "-1" is true, "0.0" false, and "yes" gives
    // nothing.
    const double number = trimmed.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0.0;
}

const std::vector<SettingKey>& SettingKeys()
{
    // Built once on first use and shared; the rows hold only accessors, so one table serves
    // whichever frmMain is passed.
    static const std::vector<SettingKey> table = BuildTable();
    return table;
}

namespace {

std::vector<const SettingKey*> RowsInSaveOrder()
{
    std::vector<const SettingKey*> rows;
    for (const SettingKey& row : SettingKeys())
        rows.push_back(&row);
    // Sorts pointers to the rows; the table itself keeps load order.
    std::sort(rows.begin(), rows.end(),
              [](const SettingKey* a, const SettingKey* b) { return a->saveRank < b->saveRank; });
    return rows;
}

} // namespace

QStringList KeysInSaveOrder()
{
    QStringList keys;
    for (const SettingKey* row : RowsInSaveOrder())
        keys.append(row->key);
    return keys;
}

void LoadSettings(frmMain& window, SettingsBackend& store)
{
    // Rows go in table order, not rank order; each default is computed from the window as it
    // stands before that row is applied.
    for (const SettingKey& row : SettingKeys()) {
        try {
            const std::optional<QString> text = store.Read(row.key, row.defaultValue(window));
            // Whether load accepted the text is ignored; a rejected value leaves the control as it
            // was.
            if (text)
                row.load(window, *text);
        } catch (const std::exception&) {
            // One key that cannot be applied must not keep the window from opening.
        }
    }
}

// Returns how many keys were written; a row that yields no text, or whose write the store refuses,
// is not counted.
int SaveSettings(frmMain& window, SettingsBackend& store)
{
    int written = 0;
    for (const SettingKey* row : RowsInSaveOrder()) {
        try {
            const std::optional<QString> text = row->save(window);
            if (text && store.Write(row->key, *text))
                ++written;
        } catch (const std::exception&) {
            // A failing write skips that key; the others are still saved.
        }
    }
    return written;
}
