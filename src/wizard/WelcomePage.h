#pragma once

#include <QWidget>

class QLabel;
class QMimeData;

// Page 1: the welcome text and the home page link. Files dropped anywhere on it are added
// and the wizard moves on to the file list.
class WelcomePage : public QWidget
{
    Q_OBJECT

signals:
    // Files or folders were dropped on the page.
    void FilesDropped(const QMimeData& data);

public:
    explicit WelcomePage(QWidget* parent);
    Q_DISABLE_COPY(WelcomePage)

    QLabel* Label3 = nullptr;         // title
    QLabel* Label7 = nullptr;         // welcome text
    QLabel* Label1 = nullptr;         // "Homepage:"
    QLabel* lblLinkButton2 = nullptr; // the home page link
};
