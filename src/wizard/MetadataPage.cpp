/*
 * Builds the page of checkboxes that choose which kinds of metadata to remove, with an "All
 * supported" box above them, a hint for when nothing is chosen, and a disclaimer for non-JPEG
 * files. One box per category rule is created in page order and named by the rule's objectName,
 * and Box later finds a box by that name. Every toggle emits OptionsChanged. UpdateSection turns
 * the ticks into CleanOptions, so the engine's rules decide which boxes are enabled and whether
 * Next is disabled.
 */
#include "wizard/MetadataPage.h"

#include "engine/ImageFiles.h"
#include "engine/OptionRules.h"
#include "engine/clsListEmu.h"
#include "window/Icons.h"
#include "wizard/OptionWidgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>

namespace {

// A category box with its information icon just left of it.
QHBoxLayout* WithIcon(QWidget* box, int icon, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(OptionWidgets::InfoIcon(icon, parent));
    row->addWidget(box);
    row->addStretch();
    return row;
}

} // namespace

MetadataPage::MetadataPage(QWidget* parent) : QWidget(parent)
{
    using namespace OptionWidgets;
    setObjectName(QStringLiteral("picFrameOptions"));

    chkCleanAll = CheckBox(QStringLiteral("chkCleanAll"), tr("&All supported"), this);
    // m_categories is filled in the order of CategoryRulesInPageOrder, and the grid loop below
    // indexes it by the same sequence, so the two must stay in step.
    for (const CategoryRule* rule : CategoryRulesInPageOrder())
        m_categories.push_back(CheckBox(QString::fromLatin1(rule->objectName),
                                        QCoreApplication::translate("MetadataPage", rule->boxCaption), this));

    lblDisclaimer = new QLabel(
        tr("Disclaimer: This program can not guarantee full support for all above tags in image formats "
           "other than JPEG. RAW images are especially complicated. You should check the produced "
           "images to make sure that undesired metadata has been removed. See the manual for more "
           "information."),
        this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    QFont small = lblDisclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.82);
    lblDisclaimer->setFont(small);
    imgDisclaimer = new QLabel(this);
    imgDisclaimer->setObjectName(QStringLiteral("imgDisclaimer"));
    imgDisclaimer->setFixedSize(16, 16);
    Icons::ShowPicture(imgDisclaimer, QStringLiteral("warning"));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 0, 0, 0);
    grid->setVerticalSpacing(6);
    // "All supported" spans the four columns of grid row 0; the category boxes start at row 1.
    grid->addLayout(WithIcon(chkCleanAll, 10, this), 0, 0, 1, 4);
    // Four to a line under "All supported", in the order the page is designed to read.
    const std::vector<const CategoryRule*> shown = CategoryRulesInPageOrder();
    for (size_t i = 0; i < shown.size(); ++i) {
        const int place = shown[i]->pageOrder;
        // The cell comes from the rule's pageOrder, not from i: pageOrder 0 to 3 fill row 1, and
        // pageOrder 5 goes to row 2, column 1.
        grid->addLayout(WithIcon(m_categories[i], shown[i]->icon, this), 1 + place / 4, place % 4);
    }

    lblMetadataProblem = new QLabel(tr("Choose at least one kind of metadata to remove."), this);
    lblMetadataProblem->setObjectName(QStringLiteral("lblMetadataProblem"));
    lblMetadataProblem->setWordWrap(true);
    lblMetadataProblem->hide();

    auto* disclaimer = new QHBoxLayout;
    disclaimer->setContentsMargins(8, 0, 0, 0);
    disclaimer->addWidget(imgDisclaimer, 0, Qt::AlignTop);
    disclaimer->addWidget(lblDisclaimer, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 16, 8);
    layout->addWidget(Heading(tr("Metadata to remove:"), this));
    layout->addLayout(grid);
    auto* problemRow = new QHBoxLayout;
    problemRow->setContentsMargins(8, 0, 0, 0);
    problemRow->addWidget(lblMetadataProblem);
    layout->addLayout(problemRow);
    layout->addStretch();
    layout->addLayout(disclaimer);

    // A change of any box, by click or from the settings load, runs the enabling update.
    connect(chkCleanAll, &QCheckBox::toggled, this, &MetadataPage::OptionsChanged);
    for (QCheckBox* box : Categories())
        connect(box, &QCheckBox::toggled, this, &MetadataPage::OptionsChanged);
}

QCheckBox* MetadataPage::Box(CategoryBox box) const
{
    // The box is found among the page's children by the rule's objectName, so a rule whose name
    // matches no box yields null here.
    return findChild<QCheckBox*>(QLatin1String(CategoryRuleFor(box).objectName));
}

void MetadataPage::UpdateDisclaimer(const clsListEmu& files)
{
    bool allJpeg = true;
    // The loop stops at the first non-JPEG path. An empty list counts as all JPEG, so the
    // disclaimer stays hidden.
    for (int i = 0; i < files.ListCount() && allJpeg; ++i)
        allJpeg = ImageFiles::IsJpegPath(files.List(i));
    lblDisclaimer->setVisible(!allJpeg);
    imgDisclaimer->setVisible(!allJpeg);
}

void MetadataPage::ShowNothingChosen(bool nothing)
{
    lblMetadataProblem->setVisible(nothing);
}

bool MetadataPage::UpdateSection(QPushButton& cmdNext)
{
    // The boxes as options, so the engine's category rules decide what may be changed.
    CleanOptions ticks;
    ticks.chkCleanAll = chkCleanAll->isChecked();
    // Every tick is recorded before any box is enabled or disabled, so each box's state is judged
    // against the whole set of ticks.
    for (const CategoryRule& rule : CategoryRules())
        ticks.categories.Set(rule.box, Box(rule.box)->isChecked());
    for (const CategoryRule& rule : CategoryRules())
        Box(rule.box)->setEnabled(CategoryBoxEnabled(ticks, rule.box));
    // Next is only ever disabled here, never enabled, so a section checked elsewhere can still
    // keep it off.
    if (!CheckCategories(ticks).Ok()) {
        cmdNext.setEnabled(false);
        return false;
    }
    return true;
}
