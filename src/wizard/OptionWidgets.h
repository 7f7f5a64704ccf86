#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QToolButton>

// Small builders shared by the option pages, so every control gets its design name.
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

inline QButtonGroup* Group(const QString& name, QWidget* parent)
{
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    group->setExclusive(true);
    return group;
}

// The small information icon whose balloon explains a control ("picTooltip7").
inline QLabel* InfoIcon(int index, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("picTooltip") + QString::number(index));
    icon->setFixedSize(15, 15);
    return icon;
}

inline QLabel* Heading(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

inline QToolButton* BrowseButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(QStringLiteral("Browse for a folder to put the cleaned images in..."));
    button->setText(QStringLiteral("..."));
    button->setFixedSize(25, 25);
    return button;
}

} // namespace OptionWidgets
