#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class clsListEmu;

// Page 4: the kinds of metadata to remove, with the master box "All supported".
class MetadataPage : public QWidget
{
    Q_OBJECT

signals:
    // A box was ticked or cleared: the window runs its enabling update.
    void OptionsChanged();

public:
    explicit MetadataPage(QWidget* parent);
    Q_DISABLE_COPY(MetadataPage)

    QCheckBox* chkCleanAll = nullptr;
    QCheckBox* chkCleanExif = nullptr;
    QCheckBox* chkCleanExifGPS = nullptr;
    QCheckBox* chkCleanThumbnail = nullptr;
    QCheckBox* chkCleanXMP = nullptr;
    QCheckBox* chkCleanIPTC = nullptr;
    QCheckBox* chkCleanICC = nullptr;
    QCheckBox* chkCleanPhotoshop = nullptr;
    QCheckBox* chkCleanGeoTiff = nullptr;
    QCheckBox* chkCleanTiffIdf0 = nullptr;
    QCheckBox* chkCleanAdobeApp14 = nullptr;
    QCheckBox* chkCleanOther = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* imgDisclaimer = nullptr;
    // Why Next is not offered: no kind of metadata is chosen.
    QLabel* lblMetadataProblem = nullptr;

    // The eleven category boxes (all but chkCleanAll).
    std::array<QCheckBox*, 11> Categories() const;

    // Shows the disclaimer unless every listed file is a JPEG (also when the list is empty).
    void UpdateDisclaimer(const clsListEmu& files);

    // Shows or hides the line that says why Next is not offered.
    void ShowNothingChosen(bool nothing);

    // The metadata section of UpdateControls, run on page 4; false when it disabled cmdNext.
    // Boxes are only enabled and disabled here, never ticked or cleared.
    bool UpdateSection(QPushButton& cmdNext);
};
