#pragma once

#include "window/Icons.h"
#include "window/Theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QToolButton>

// Small builders shared by the option pages, so every control gets its object name.
namespace OptionWidgets {

inline QCheckBox* CheckBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// Button index of group groupName, named groupName + index ("optOutputMode1").
inline QRadioButton* Option(QButtonGroup* group, const QString& groupName, int index, const QString& caption,
                            QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(groupName + QString::number(index));
    group->addButton(button, index);
    return button;
}

// A group of options is one Tab stop, as the desktop's option groups are: Tab lands on the
// checked button (on each while none is checked), never on an unchecked one where Space would
// pick it; the arrow keys move between the buttons and check them.
inline QButtonGroup* Group(const QString& name, QWidget* parent)
{
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    group->setExclusive(true);
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group] {
        const bool anyChecked = group->checkedButton() != nullptr;
        for (QAbstractButton* button : group->buttons())
            button->setFocusPolicy(!anyChecked || button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return group;
}

// A summary shown whole where the window has room, scrolled where it has not: a Tab stop only
// while it has something to scroll, since a stop that shows and does nothing seems to lose the
// focus.
inline void TabStopWhileScrolling(QScrollArea* area)
{
    area->setFocusPolicy(Qt::NoFocus);
    QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area, [area](int, int maximum) {
        area->setFocusPolicy(maximum > 0 ? Qt::StrongFocus : Qt::NoFocus);
    });
}

// The small information icon whose balloon explains a control ("picTooltip7").
inline QLabel* InfoIcon(int index, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("picTooltip") + QString::number(index));
    icon->setFixedSize(17, 17);
    icon->setAlignment(Qt::AlignCenter);
    Icons::ShowPicture(icon, QStringLiteral("info"), QSize(15, 15));
    // In the Tab order: Space or Return shows its explanation; a dotted frame shows the focus.
    icon->setFocusPolicy(Qt::StrongFocus);
    icon->setStyleSheet(QStringLiteral("QLabel { border: 1px solid transparent; }"
                                       "QLabel:focus { border: 1px dotted palette(window-text); }"));
    return icon;
}

// The white background of the header band, the welcome page and the finished page, with
// dark text on it; under a dark palette, the palette's own page colours.
inline void WhiteBackground(QWidget* widget)
{
    Theme::PageBackground(widget);
}

inline QLabel* Heading(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The small folder button beside a folder box; its tooltip comes with the window's other
// picture-button tooltips.
inline PictureButton* BrowseButton(const QString& name, QWidget* parent)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->SetPicture(QStringLiteral("browse"));
    button->setFixedSize(25, 25);
    return button;
}

} // namespace OptionWidgets
