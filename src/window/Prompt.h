#pragma once

#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class QDateTimeEdit;
class QWidget;

// Every dialog Pelaro shows goes through this interface, so tests can answer them without a
// modal window. Titles default to "Pelaro".
class IPrompt
{
public:
    enum class Icon
    {
        None,
        Information,
        Warning,
        Critical,
        Question,
    };

    virtual ~IPrompt() = default;

    virtual void Message(QWidget* parent, const QString& text, Icon icon = Icon::None,
                         const QString& title = QString()) = 0;
    // Returns the button pressed (one of buttons), or defaultButton when the box is closed.
    virtual QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton,
                                                 Icon icon = Icon::Question,
                                                 const QString& title = QString()) = 0;
    // An input box; std::nullopt when cancelled.
    virtual std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // One date and time, from earliest to latest; std::nullopt when cancelled.
    virtual std::optional<QDateTime> DateTime(QWidget* parent, const QString& prompt, const QString& title,
                                              const QDateTime& initial, const QDateTime& earliest,
                                              const QDateTime& latest) = 0;
    // The open-file dialog; an empty list when cancelled.
    virtual QStringList OpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
                                  const QString& filter, bool multiple) = 0;
    // The folder dialog; an empty text when cancelled.
    virtual QString Folder(QWidget* parent, const QString& title, const QString& startFolder) = 0;
    // The save-file dialog; an empty text when cancelled.
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& startFolder,
                             const QString& filter) = 0;
};

// The prompt in use: the real dialogs unless a test installed its own.
IPrompt& Prompts();
// Installs prompt (not owned) for all later dialogs; nullptr goes back to the real dialogs.
void SetPrompts(IPrompt* prompt);

// Real Qt dialogs.
class DialogPrompt : public IPrompt
{
public:
    void Message(QWidget* parent, const QString& text, Icon icon, const QString& title) override;
    QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton, Icon icon,
                                         const QString& title) override;
    std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QDateTime> DateTime(QWidget* parent, const QString& prompt, const QString& title,
                                      const QDateTime& initial, const QDateTime& earliest,
                                      const QDateTime& latest) override;
    QStringList OpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
                          const QString& filter, bool multiple) override;
    QString Folder(QWidget* parent, const QString& title, const QString& startFolder) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& startFolder,
                     const QString& filter) override;
};

// The dialog behind DialogPrompt::DateTime: the prompt, one editor for date and time with a
// calendar to pick from, which takes nothing outside its limits, and OK and Cancel.
class DateTimeDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(DateTimeDialog)

public:
    DateTimeDialog(QWidget* parent, const QString& prompt, const QString& title, const QDateTime& initial,
                   const QDateTime& earliest, const QDateTime& latest);
    QDateTimeEdit* Editor() const { return m_editor; }

private:
    QDateTimeEdit* m_editor = nullptr;
};

// Answers prompts from queues that a test fills beforehand and records what was asked.
// A prompt with no queued answer fails loudly in the log and gets the "cancel" answer.
class ScriptedPrompt : public IPrompt
{
public:
    struct Asked
    {
        QString kind; // "message", "question", "input", "open", "folder", "save"
        QString title;
        QString text;
        QString extra; // default text, start folder or filter
        Icon icon = Icon::None;
        // What Return answers a question with.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    std::deque<QMessageBox::StandardButton> questionAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QDateTime>> dateTimeAnswers;
    std::deque<QStringList> openAnswers;
    std::deque<QString> folderAnswers;
    std::deque<QString> saveAnswers;
    std::vector<Asked> asked;
    // Called right after a prompt is recorded, e.g. to look at the window while it "shows".
    std::function<void(const Asked&)> onAsk;

    int Count(const QString& kind) const;
    const Asked* Last(const QString& kind) const;

    void Message(QWidget* parent, const QString& text, Icon icon, const QString& title) override;
    QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton, Icon icon,
                                         const QString& title) override;
    std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    // Recorded as "datetime" with extra "initial|earliest|latest" (ISO form).
    std::optional<QDateTime> DateTime(QWidget* parent, const QString& prompt, const QString& title,
                                      const QDateTime& initial, const QDateTime& earliest,
                                      const QDateTime& latest) override;
    QStringList OpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
                          const QString& filter, bool multiple) override;
    QString Folder(QWidget* parent, const QString& title, const QString& startFolder) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& startFolder,
                     const QString& filter) override;

private:
    void Record(const QString& kind, const QString& title, const QString& text, const QString& extra,
                Icon icon);
};

// Installs a ScriptedPrompt for the lifetime of the guard.
class ScopedPrompt
{
public:
    explicit ScopedPrompt(IPrompt* prompt) { SetPrompts(prompt); }
    ~ScopedPrompt() { SetPrompts(nullptr); }
    Q_DISABLE_COPY(ScopedPrompt)
};
