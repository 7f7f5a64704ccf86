#include "wizard/MetadataPage.h"

#include "engine/ImageFiles.h"
#include "engine/OptionRules.h"
#include "engine/clsListEmu.h"
#include "window/Icons.h"
#include "wizard/OptionWidgets.h"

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
    chkCleanExif = CheckBox(QStringLiteral("chkCleanExif"), tr("&Exif"), this);
    chkCleanExifGPS = CheckBox(QStringLiteral("chkCleanExifGPS"), tr("Exif &GPS"), this);
    chkCleanThumbnail = CheckBox(QStringLiteral("chkCleanThumbnail"), tr("Exif &Thumb"), this);
    chkCleanXMP = CheckBox(QStringLiteral("chkCleanXMP"), tr("&XMP"), this);
    chkCleanIPTC = CheckBox(QStringLiteral("chkCleanIPTC"), tr("&IPTC"), this);
    chkCleanICC = CheckBox(QStringLiteral("chkCleanICC"), tr("ICC &Profile"), this);
    // "&&" shows one ampersand: the caption reads "PS Tag & Thumb".
    chkCleanPhotoshop = CheckBox(QStringLiteral("chkCleanPhotoshop"), tr("P&S Tag && Thumb"), this);
    chkCleanGeoTiff = CheckBox(QStringLiteral("chkCleanGeoTiff"), tr("Ge&oTIFF"), this);
    chkCleanTiffIdf0 = CheckBox(QStringLiteral("chkCleanTiffIdf0"), tr("Tiff IFD&0"), this);
    chkCleanAdobeApp14 = CheckBox(QStringLiteral("chkCleanAdobeApp14"), tr("APP1&4"), this);
    chkCleanOther = CheckBox(QStringLiteral("chkCleanOther"), tr("All Ot&her"), this);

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
    grid->addLayout(WithIcon(chkCleanAll, 10, this), 0, 0, 1, 4);
    // Rows and columns as the page is designed to read.
    grid->addLayout(WithIcon(chkCleanExif, 0, this), 1, 0);
    grid->addLayout(WithIcon(chkCleanPhotoshop, 9, this), 1, 1);
    grid->addLayout(WithIcon(chkCleanTiffIdf0, 11, this), 1, 2);
    grid->addLayout(WithIcon(chkCleanAdobeApp14, 16, this), 1, 3);
    grid->addLayout(WithIcon(chkCleanExifGPS, 1, this), 2, 0);
    grid->addLayout(WithIcon(chkCleanIPTC, 5, this), 2, 1);
    grid->addLayout(WithIcon(chkCleanGeoTiff, 15, this), 2, 2);
    grid->addLayout(WithIcon(chkCleanOther, 6, this), 2, 3);
    grid->addLayout(WithIcon(chkCleanThumbnail, 2, this), 3, 0);
    grid->addLayout(WithIcon(chkCleanXMP, 4, this), 3, 1);
    grid->addLayout(WithIcon(chkCleanICC, 3, this), 3, 2);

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

std::array<QCheckBox*, 11> MetadataPage::Categories() const
{
    return {chkCleanExif,     chkCleanExifGPS,    chkCleanThumbnail, chkCleanXMP,
            chkCleanIPTC,     chkCleanICC,        chkCleanPhotoshop, chkCleanGeoTiff,
            chkCleanTiffIdf0, chkCleanAdobeApp14, chkCleanOther};
}

void MetadataPage::UpdateDisclaimer(const clsListEmu& files)
{
    bool allJpeg = true;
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
    for (const CategoryRule& rule : CategoryRules())
        ticks.*rule.field = findChild<QCheckBox*>(QLatin1String(rule.objectName))->isChecked();
    for (const CategoryRule& rule : CategoryRules())
        findChild<QCheckBox*>(QLatin1String(rule.objectName))
            ->setEnabled(CategoryBoxEnabled(ticks, rule.box));
    if (!CheckCategories(ticks).Ok()) {
        cmdNext.setEnabled(false);
        return false;
    }
    return true;
}
