#include "wizard/ButtonRow.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace {

// A button with room beside its caption: the style's own margin leaves a long caption ("<
// Précédent") touching the frame.
class RoomyButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        const QSize hint = QPushButton::sizeHint();
        return QSize(hint.width() + 2 * kRoom, hint.height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    static constexpr int kRoom = 6;
};

QPushButton* WizardButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new RoomyButton(caption, parent);
    button->setObjectName(name);
    // Never lower than its caption needs: a fallback font for Chinese or Japanese is taller than
    // the designed 25 pixels, and a layout short of room would squeeze the button to them.
    button->ensurePolished();
    button->setMinimumSize(73, std::max(25, button->sizeHint().height()));
    return button;
}

} // namespace

ButtonRow::ButtonRow(QWidget* parent) : QWidget(parent)
{
    cmdBack = WizardButton(QStringLiteral("cmdBack"), tr("< &Back"), this);
    cmdNext = WizardButton(QStringLiteral("cmdNext"), tr("&Next >"), this);
    cmdCancel = WizardButton(QStringLiteral("cmdCancel"), tr("&Close"), this);

    // The buttons sit 12 pixels below the lower separator and above the bottom edge, Close 8
    // pixels from the right edge; Back and Next side by side, Close a little apart.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 12, 8, 12);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(cmdBack);
    layout->addWidget(cmdNext);
    layout->addSpacing(38);
    layout->addWidget(cmdCancel);
}
