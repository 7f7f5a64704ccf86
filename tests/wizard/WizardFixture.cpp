/*
 * Sets up each test's main window inside a QTemporaryDir of its own: the constructor points HOME
 * and XDG_CONFIG_HOME into it, makes home/Pictures and the program folder, and writes an empty
 * PORTABLE file there. Open then writes settings.ini when given text, resets portable-mode
 * detection and builds frmMain from that program folder. The destructor undoes these steps, window
 * first, before the temporary folder itself is removed. The remaining methods drive the window as
 * a user would (clicks, page walks, drag and drop) or read its file list back for comparison.
 */
#include "WizardFixture.h"

#include "engine/clsListEmu.h"
#include "settings/SettingsStore.h"
#include "support/TestSupport.h"
#include "wizard/FilesPage.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

WizardFixture::WizardFixture()
{
    // Saved before anything is changed, so the destructor can put them back.
    m_oldHome = qgetenv("HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("home/.config")).toUtf8());
    QDir().mkpath(m_dir.filePath(QStringLiteral("home/Pictures")));
    QDir().mkpath(ProgramFolder());
    // Only the presence of this file is written; it has no content.
    TestSupport::WriteAll(QDir(ProgramFolder()).filePath(QStringLiteral("PORTABLE")), QByteArray());
}

WizardFixture::~WizardFixture()
{
    // The window goes first, while its folders and environment still exist; m_dir is destroyed
    // only after this body ends.
    m_window.reset();
    ResetPortableModeForTesting();
    // Leaves the temporary folder as current directory so that folder can be removed.
    QDir::setCurrent(QDir::tempPath());
    qputenv("HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QString WizardFixture::MakeFile(const QString& relative, const QByteArray& bytes)
{
    return TestSupport::MakeFile(m_dir.filePath(relative), bytes);
}

QString WizardFixture::MakeFolder(const QString& relative)
{
    const QString path = m_dir.filePath(relative);
    QDir().mkpath(path);
    return path;
}

frmMain& WizardFixture::Open(const QByteArray& iniText)
{
    // isNull, not isEmpty: the default argument writes nothing, while an explicit "" is not null
    // and writes an empty settings.ini.
    if (!iniText.isNull())
        TestSupport::WriteAll(Ini(), iniText);
    // Reset before every window, so each one decides portable mode afresh.
    ResetPortableModeForTesting();
    StartupOptions options;
    options.programFolder = ProgramFolder();
    // A second Open builds the new window before make_unique's result replaces and destroys the
    // old one.
    m_window = std::make_unique<frmMain>(options);
    return *m_window;
}

void WizardFixture::Close()
{
    m_window->close();
}

void WizardFixture::Click(const QString& buttonName)
{
    QAbstractButton* button = Find<QAbstractButton>(buttonName);
    QVERIFY(button);
    // Check boxes and option buttons take clicks on their indicator and caption only, which
    // start at the left edge.
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    // Six pixels in from the left edge at mid-height falls on the indicator.
    const QPoint at = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void WizardFixture::AddFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        m_window->AddFile(path);
    m_window->UpdateControls();
}

void WizardFixture::GoToPage(int page)
{
    // At most 10 steps, so a page that never moves on cannot loop forever.
    for (int guard = 0; m_window->iCurrentPage < page && guard < 10; ++guard) {
        // Page 7 is left to finish by itself, waiting up to 120 seconds.
        if (m_window->iCurrentPage == 7) {
            // The cleaning runs on while the window goes on answering; it moves on by itself.
            QTRY_VERIFY_WITH_TIMEOUT(m_window->iCurrentPage != 7, 120000);
            continue;
        }
        // The failure message names the page where cmdNext was disabled.
        QVERIFY2(m_window->cmdNext->isEnabled(), qPrintable(QString::number(m_window->iCurrentPage)));
        Next();
    }
    QCOMPARE(m_window->iCurrentPage, page);
}

bool WizardFixture::Drop(QWidget* widget, QMimeData* data)
{
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    // As in a real drag, the drop is sent only once the drag-enter is accepted.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

QStringList WizardFixture::ListedNames()
{
    QStringList names;
    QListWidget* list = m_window->filesPage()->lwFiles;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

QStringList WizardFixture::ListedPaths()
{
    QStringList paths;
    // Reads the FileList model, not the widget, unlike ListedNames.
    for (int i = 0; i < m_window->FileList.ListCount(); ++i)
        paths.append(m_window->FileList.List(i));
    return paths;
}

QPalette WizardFixture::DarkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    // Disabled text in all three text roles is the same mid grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}
