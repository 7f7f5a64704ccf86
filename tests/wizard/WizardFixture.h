#pragma once

#include "window/Prompt.h"
#include "wizard/frmMain.h"

#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class QMimeData;

// A main window started the way the program starts it, but out of a program folder of the
// test's own (portable mode, so settings.ini lives there), with every dialog answered by a
// ScriptedPrompt and HOME pointed at the temporary folder.
class WizardFixture
{
public:
    WizardFixture();
    ~WizardFixture();
    Q_DISABLE_COPY(WizardFixture)

    QString ProgramFolder() const { return m_dir.filePath(QStringLiteral("app")); }
    QString Ini() const { return m_dir.filePath(QStringLiteral("app/settings.ini")); }
    QString Path(const QString& relative) const { return m_dir.filePath(relative); }

    // Makes a file (and its folders) below the temporary folder; returns its full path.
    QString MakeFile(const QString& relative, const QByteArray& bytes = "data");
    QString MakeFolder(const QString& relative);

    // Creates the window; settings.ini is written first when iniText is given.
    frmMain& Open(const QByteArray& iniText = QByteArray());
    frmMain& Window() { return *m_window; }
    // Closes the window (the unload step saves the settings).
    void Close();

    template <typename T = QWidget> T* Find(const QString& name)
    {
        T* widget = m_window->findChild<T*>(name);
        if (!widget)
            qWarning("no widget named %s", qPrintable(name));
        return widget;
    }

    void Click(const QString& buttonName);
    void Next() { Click(QStringLiteral("cmdNext")); }
    void Back() { Click(QStringLiteral("cmdBack")); }
    // Adds files straight through AddFile and runs the update, as an add action does.
    void AddFiles(const QStringList& paths);
    // Walks forward with cmdNext until page is shown.
    void GoToPage(int page);
    // Sends a drag-enter and a drop carrying data to widget.
    static bool Drop(QWidget* widget, QMimeData* data);
    // Names shown by lwFiles and paths held by FileList, for comparing the two.
    QStringList ListedNames();
    QStringList ListedPaths();

    // A dark palette as a dark desktop theme or Fusion's usual dark setup gives it; its own
    // link colour is too dark to read on its window colour.
    static QPalette DarkPalette();

    ScriptedPrompt prompt;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    ScopedPrompt m_scoped{&prompt};
    std::unique_ptr<frmMain> m_window;
};
