/*
 * Copies values between a SettingsRecord and frmMain's controls and string members through tables
 * of member pointers filled once in the constructor. ToWindow walks each table into the widgets,
 * places the window and replays the date and failure reactions. FromWindow walks the same tables
 * back and turns the window position into twips. Pixel–twip conversion uses the primary screen's
 * logical DPI, with 96 assumed when no screen exists. The widget pointers are taken at
 * construction, so the pages must already exist then.
 */
#include "wizard/SettingsBinding.h"

#include "wizard/AdditionalOptionsPage.h"
#include "wizard/MetadataPage.h"
#include "wizard/OutputPage.h"
#include "wizard/ReadyPage.h"
#include "wizard/frmMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <cmath>

namespace {

using R = SettingsRecord;

// Window positions are stored in twips, 1/1440 inch: 15 per pixel at 96 dots per inch.
double TwipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // This guards against a zero or negative DPI; 96 dpi gives 15 twips per pixel, and 144 dpi
    // gives 10.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the window is placed as if on an 800×600 screen.
    return screen ? screen->geometry().size() : QSize(800, 600);
}

// Places one edge, then keeps the window on the screen: first a negative edge becomes 0, then
// a window reaching past the far edge moves back (a window larger than the screen therefore
// ends with a negative edge).
int ClampedEdge(int edge, int windowExtent, int screenExtent)
{
    if (edge < 0)
        edge = 0;
    // Example: edge 1600 with a window 500 wide on a 1920 screen gives 1420; a window 2000 wide
    // gives -80.
    if (edge + windowExtent > screenExtent)
        edge = screenExtent - windowExtent;
    return edge;
}

int PlacedEdge(const std::optional<double>& twips, int windowExtent, int screenExtent)
{
    // With no stored position the window is centred: a window 800 wide on a 1920 screen gives 560.
    if (!twips)
        return (screenExtent - windowExtent) / 2;
    // Twips go back to the nearest pixel: 3007 twips at 96 dpi is 200.47, so 200.
    return ClampedEdge(static_cast<int>(std::lround(*twips / TwipsPerPixel())), windowExtent, screenExtent);
}

double PixelsAsTwips(int pixels)
{
    // The result is rounded to whole twips though returned as a double: 201 px at 96 dpi gives
    // 3015.
    return static_cast<double>(std::lround(pixels * TwipsPerPixel()));
}

} // namespace

SettingsBinding::SettingsBinding(frmMain& window) : m_window(window)
{
    const MetadataPage& metadata = *window.metadataPage();
    const AdditionalOptionsPage& additional = *window.additionalOptionsPage();
    const OutputPage& output = *window.outputPage();
    // chkCleanAll is bound to a bool member; it comes first and keeps the default kNoBox category.
    m_checks = {{metadata.chkCleanAll, &R::chkCleanAll}};
    // Each category box is bound by its CategoryBox with a null member, so ToWindow and FromWindow
    // test category before touching member.
    for (const CategoryRule& rule : CategoryRules())
        m_checks.push_back({metadata.Box(rule.box), nullptr, rule.box});
    m_checks.insert(m_checks.end(), {
                                        {additional.chkResetFileDates, &R::chkResetFileDates},
                                        {window.readyPage()->chkSkipReadyPage, &R::chkSkipReadyPage},
                                        {additional.chkIgnoreMinorWarnings, &R::chkIgnoreMinorWarnings},
                                        {additional.chkDeleteFileOnFail, &R::chkDeleteFileOnFail},
                                        {additional.chkKeepOrientation, &R::chkKeepOrientation},
                                    });
    m_texts = {
        {output.txtOutput, &R::txtOutput},
        {output.txtPrefix, &R::txtPrefix},
        {output.txtSuffix, &R::txtSuffix},
        {additional.txtProcessingFailFolder, &R::txtProcessingFailFolder},
    };
    m_groups = {
        {output.optOutputMode, &R::optOutputMode},
        {additional.optDate, &R::SetDate_Mode},
        {additional.optProcessingFail, &R::optProcessingFail},
    };
    m_combos = {
        {output.cboRename, &R::optRename},
        {output.cboSideFiles, &R::optSideFiles},
    };
    m_values = {
        {&window.sLastDir, &R::sLastDir},
        {&window.sLastAddDir, &R::sLastAddDir},
        {&window.SetDate.SetDate_Year, &R::SetDate_Year},
        {&window.SetDate.SetDate_Month, &R::SetDate_Month},
        {&window.SetDate.SetDate_Day, &R::SetDate_Day},
        {&window.SetDate.SetDate_Hour, &R::SetDate_Hour},
        {&window.SetDate.SetDate_Min, &R::SetDate_Min},
        {&window.SetDate.SetDate_Sec, &R::SetDate_Sec},
    };
}

void SettingsBinding::ToWindow(const SettingsRecord& record)
{
    for (const GroupBinding& binding : m_groups) {
        // A stored id with no matching button leaves the group as it is.
        if (QAbstractButton* button = binding.group->button(record.*binding.member))
            button->setChecked(true);
    }
    for (const ComboBinding& binding : m_combos)
        binding.combo->setCurrentIndex(record.*binding.member);
    for (const TextBinding& binding : m_texts)
        binding.edit->setText(record.*binding.member);
    for (const CheckBinding& binding : m_checks)
        binding.box->setChecked(binding.category != kNoBox ? record.categories.Has(binding.category)
                                                           : record.*binding.member);
    for (const ValueBinding& binding : m_values)
        *binding.value = record.*binding.member;
    m_window.bFontSizeWarningShown = record.bFontSizeWarningShown;
    m_window.resizableWindow = record.resizableWindow;
    // Placement reads the window's current frame size, so it clamps against whatever size the
    // window has at this point.
    PlaceWindow(record);

    // Run once whatever changed, so the dependent controls match their boxes.
    m_window.additionalOptionsPage()->ResetFileDatesChanged();
    m_window.additionalOptionsPage()->DeleteFileOnFailChanged();
}

SettingsRecord SettingsBinding::FromWindow() const
{
    SettingsRecord record;
    for (const GroupBinding& binding : m_groups)
        record.*binding.member = binding.group->checkedId();
    // The date source is stored as 0 for the fixed date and 1 for anything else.
    record.SetDate_Mode = record.SetDate_Mode == 0 ? 0 : 1;
    for (const ComboBinding& binding : m_combos)
        record.*binding.member = binding.combo->currentIndex();
    for (const TextBinding& binding : m_texts)
        record.*binding.member = binding.edit->text();
    for (const CheckBinding& binding : m_checks) {
        if (binding.category != kNoBox)
            record.categories.Set(binding.category, binding.box->isChecked());
        else
            record.*binding.member = binding.box->isChecked();
    }
    for (const ValueBinding& binding : m_values)
        record.*binding.member = *binding.value;
    record.bFontSizeWarningShown = m_window.bFontSizeWarningShown;
    record.resizableWindow = m_window.resizableWindow;
    // x() and y() include the frame; only the top-left is stored, in twips, and the size is not.
    record.Left = PixelsAsTwips(m_window.x());
    record.Top = PixelsAsTwips(m_window.y());
    return record;
}

void SettingsBinding::PlaceWindow(const SettingsRecord& record)
{
    const QSize window = m_window.frameGeometry().size();
    const QSize screen = ScreenSize();
    m_window.move(PlacedEdge(record.Left, window.width(), screen.width()),
                  PlacedEdge(record.Top, window.height(), screen.height()));
}
