#pragma once

#include <QWidget>

// Pelaro's main window: the wizard that takes a batch of images from adding to cleaning.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
};
