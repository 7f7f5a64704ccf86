#pragma once

#include "window/Theme.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QLabel;

// The maker's web host; the home page, the redirect page and every help link are built on it.
inline const QString MakerHost = QStringLiteral("http://www.corvane.example");

// The address behind the home-page link: the maker's redirect page for Pelaro.
QUrl HomePageUrl();

// What the destination-folder link opens: the folder typed in txtOutput when the cleaned
// images go to a folder of their own (folderMode), otherwise the folder of the first file of
// the last run. Empty when there is nothing to open.
QString DestinationFolderTarget(bool folderMode, const QString& txtOutput, const QString& sFirstFileFolder);

// Opens a web address ("http..."), or a file or folder path (a relative one from the current
// folder), with whatever the desktop associates with it. An empty target opens nothing. Whatever the desktop
// makes of a target it cannot open is all the user sees; the result only says whether it was handed over.
bool OpenLinkTarget(const QString& target);

// Plain labels that behave like hyperlinks: drawn in the link colour, red with the hand
// cursor while the mouse is over them, and clicked like buttons. A 50 ms timer,
// tmrRestoreLinkLabels, turns a link back once the mouse has left it, also when the mouse left
// the window so fast that the label never saw it go.
class LinkLabels : public QObject
{
    Q_OBJECT

public:
    // The colours under a light palette; a dark one gets lighter ones (see Theme).
    static inline const QColor LinkColor = Theme::kLightLink;
    static inline const QColor HoverColor = Theme::kLightHover;

    explicit LinkLabels(QObject* parent = nullptr);

    // Takes label over as link index (the window keeps owning the label). A link that is
    // disabled gets no mouse events and so neither hovers nor clicks.
    void AddLink(int index, QLabel* label);
    QLabel* Link(int index) const;

    // A link counts as hovered exactly while its text colour differs from the link colour.
    bool IsHovered(int index) const;

    QTimer* tmrRestoreLinkLabels() { return &m_restoreTimer; }

    // Where the mouse is, in global coordinates; tests give their own.
    void SetCursorSource(std::function<QPoint()> source);

public slots:
    // One tick of tmrRestoreLinkLabels: restores every hovered link the mouse has left and
    // stops the timer once none is hovered.
    void RestoreTick();

signals:
    void LinkClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hover(QLabel* label);
    void Click(QLabel* label);
    static void SetColor(QLabel* label, const QColor& color);
    static QColor ColorOf(const QLabel* label);

    QMap<int, QPointer<QLabel>> m_links;
    QTimer m_restoreTimer;
    std::function<QPoint()> m_cursor;
};
