#pragma once

#include "platform/Categories.h"

#include <QWidget>

#include <vector>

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
    QLabel* lblDisclaimer = nullptr;
    QLabel* imgDisclaimer = nullptr;
    // Why Next is not offered: no kind of metadata is chosen.
    QLabel* lblMetadataProblem = nullptr;

    // The category boxes (all but chkCleanAll), one per row of the category table, in the order
    // the page shows them; each is named after its row's objectName.
    const std::vector<QCheckBox*>& Categories() const { return m_categories; }
    // The box of a category.
    QCheckBox* Box(CategoryBox box) const;

    // Shows the disclaimer unless every listed file is a JPEG (also when the list is empty).
    void UpdateDisclaimer(const clsListEmu& files);

    // Shows or hides the line that says why Next is not offered.
    void ShowNothingChosen(bool nothing);

    // The metadata section of UpdateControls, run on page 4; false when it disabled cmdNext.
    // Boxes are only enabled and disabled here, never ticked or cleared.
    bool UpdateSection(QPushButton& cmdNext);

private:
    std::vector<QCheckBox*> m_categories;
};
