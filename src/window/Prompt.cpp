#include "window/Prompt.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

// Not owned here; null means the real dialogs. Whoever installs a prompt must reset this before
// that prompt is destroyed, as ScopedPrompt's destructor does.
IPrompt* g_prompt = nullptr;

// Both the real dialogs and ScriptedPrompt::Record go through this, so tests see the title the
// user would see, "Pelaro" for an empty one.
QString TitleOr(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Pelaro") : title;
}

// Icon::None and any value not listed in the switch fall out of it and give NoIcon.
QMessageBox::Icon ToBoxIcon(IPrompt::Icon icon)
{
    switch (icon) {
    case IPrompt::Icon::Information:
        return QMessageBox::Information;
    case IPrompt::Icon::Warning:
        return QMessageBox::Warning;
    case IPrompt::Icon::Critical:
        return QMessageBox::Critical;
    case IPrompt::Icon::Question:
        return QMessageBox::Question;
    case IPrompt::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

IPrompt& Prompts()
{
    // Built on the first call and kept until the program exits, even while a test prompt is
    // installed, so going back with SetPrompts(nullptr) needs no new object.
    static DialogPrompt real;
    return g_prompt ? *g_prompt : real;
}

void SetPrompts(IPrompt* prompt)
{
    g_prompt = prompt;
}

void DialogPrompt::Message(QWidget* parent, const QString& text, Icon icon, const QString& title)
{
    QMessageBox box(ToBoxIcon(icon), TitleOr(title), text, QMessageBox::Ok, parent);
    box.exec();
}

QMessageBox::StandardButton DialogPrompt::Question(QWidget* parent, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton, Icon icon,
                                                   const QString& title)
{
    QMessageBox box(ToBoxIcon(icon), TitleOr(title), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    const int answer = box.exec();
    // Turns a box that reports no button into defaultButton, so callers always get an answer they
    // can compare against.
    return answer == QMessageBox::NoButton ? defaultButton : static_cast<QMessageBox::StandardButton>(answer);
}

std::optional<QString> DialogPrompt::Input(QWidget* parent, const QString& prompt, const QString& title,
                                           const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, TitleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    // On cancel, ok is false and the text is dropped even if the user typed something, which keeps
    // a cancel apart from an empty entry.
    if (!ok)
        return std::nullopt;
    return text;
}

DateTimeDialog::DateTimeDialog(QWidget* parent, const QString& prompt, const QString& title,
                               const QDateTime& initial, const QDateTime& earliest, const QDateTime& latest)
    : QDialog(parent)
{
    setWindowTitle(TitleOr(title));
    auto* label = new QLabel(prompt, this);
    label->setWordWrap(true);
    m_editor = new QDateTimeEdit(this);
    m_editor->setObjectName(QStringLiteral("dteDateTime"));
    // The same form as the date shown on the page, the same in every language.
    m_editor->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_editor->setCalendarPopup(true);
    // The limits are set before the value, so the initial date and time is taken within the
    // caller's range rather than the editor's own default one.
    m_editor->setDateTimeRange(earliest, latest);
    m_editor->setDateTime(initial);
    label->setBuddy(m_editor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_editor);
    layout->addWidget(buttons);
    // The editor takes the focus for when the dialog shows. Together with the label's buddy, this
    // lets the user type a date at once.
    m_editor->setFocus();
}

std::optional<QDateTime> DialogPrompt::DateTime(QWidget* parent, const QString& prompt, const QString& title,
                                                const QDateTime& initial, const QDateTime& earliest,
                                                const QDateTime& latest)
{
    DateTimeDialog dialog(parent, prompt, title, initial, earliest, latest);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The editor is read after exec returns, while the dialog still lives on the stack, so the
    // pointer is still good.
    return dialog.Editor()->dateTime();
}

QStringList DialogPrompt::OpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
                                    const QString& filter, bool multiple)
{
    if (multiple)
        return QFileDialog::getOpenFileNames(parent, TitleOr(title), startFolder, filter);
    const QString file = QFileDialog::getOpenFileName(parent, TitleOr(title), startFolder, filter);
    // The single-file dialog gives an empty text on cancel. Turning it into an empty list makes
    // both modes report a cancel the same way.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

QString DialogPrompt::Folder(QWidget* parent, const QString& title, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(parent, TitleOr(title), startFolder);
}

QString DialogPrompt::SaveFile(QWidget* parent, const QString& title, const QString& startFolder,
                               const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, TitleOr(title), startFolder, filter);
}

int ScriptedPrompt::Count(const QString& kind) const
{
    // Counts by kind over the whole history. For example, asked kinds message, question, message
    // give Count("message") == 2.
    int n = 0;
    for (const Asked& a : asked)
        n += a.kind == kind ? 1 : 0;
    return n;
}

const ScriptedPrompt::Asked* ScriptedPrompt::Last(const QString& kind) const
{
    // Searches newest first. The pointer it returns points into asked and is no longer valid once
    // a later prompt is pushed and the vector grows.
    for (auto it = asked.rbegin(); it != asked.rend(); ++it) {
        if (it->kind == kind)
            return &*it;
    }
    return nullptr;
}

void ScriptedPrompt::Record(const QString& kind, const QString& title, const QString& text,
                            const QString& extra, Icon icon)
{
    // Records with defaultButton NoButton; Question fills it in only after this returns. So an
    // onAsk callback sees NoButton for a question.
    asked.push_back(Asked{kind, TitleOr(title), text, extra, icon, QMessageBox::NoButton});
    if (onAsk)
        onAsk(asked.back());
}

void ScriptedPrompt::Message(QWidget*, const QString& text, Icon icon, const QString& title)
{
    Record(QStringLiteral("message"), title, text, QString(), icon);
}

QMessageBox::StandardButton ScriptedPrompt::Question(QWidget*, const QString& text,
                                                     QMessageBox::StandardButtons,
                                                     QMessageBox::StandardButton defaultButton, Icon icon,
                                                     const QString& title)
{
    Record(QStringLiteral("question"), title, text, QString(), icon);
    asked.back().defaultButton = defaultButton;
    // With no scripted answer, the question gets defaultButton, just as a closed real box would.
    if (questionAnswers.empty()) {
        qWarning("ScriptedPrompt: unexpected question: %s", qPrintable(text));
        return defaultButton;
    }
    const QMessageBox::StandardButton answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompt::Input(QWidget*, const QString& prompt, const QString& title,
                                             const QString& defaultText)
{
    Record(QStringLiteral("input"), title, prompt, defaultText, Icon::None);
    if (inputAnswers.empty()) {
        qWarning("ScriptedPrompt: unexpected input box: %s", qPrintable(prompt));
        return std::nullopt;
    }
    // A queued std::nullopt scripts a cancel, while an empty queue gives the same result with a
    // warning.
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<QDateTime> ScriptedPrompt::DateTime(QWidget*, const QString& prompt, const QString& title,
                                                  const QDateTime& initial, const QDateTime& earliest,
                                                  const QDateTime& latest)
{
    // The three limits are joined with '|' in ISO form into extra, so a test can check all of them
    // with one comparison.
    Record(QStringLiteral("datetime"), title, prompt,
           QStringList{initial.toString(Qt::ISODate), earliest.toString(Qt::ISODate),
                       latest.toString(Qt::ISODate)}
               .join(QLatin1Char('|')),
           Icon::None);
    if (dateTimeAnswers.empty()) {
        qWarning("ScriptedPrompt: unexpected date dialog: %s", qPrintable(prompt));
        return std::nullopt;
    }
    const std::optional<QDateTime> answer = dateTimeAnswers.front();
    dateTimeAnswers.pop_front();
    return answer;
}

QStringList ScriptedPrompt::OpenFiles(QWidget*, const QString& title, const QString& startFolder,
                                      const QString& filter, bool multiple)
{
    // For open, text says "multiple" or "single", and extra is startFolder|filter. An empty start
    // folder with filter "*.png" gives "|*.png".
    Record(QStringLiteral("open"), title, multiple ? QStringLiteral("multiple") : QStringLiteral("single"),
           startFolder + QLatin1Char('|') + filter, Icon::None);
    if (openAnswers.empty()) {
        qWarning("ScriptedPrompt: unexpected open-file dialog");
        return QStringList();
    }
    const QStringList answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

QString ScriptedPrompt::Folder(QWidget*, const QString& title, const QString& startFolder)
{
    // The folder dialog has no filter, so extra holds the start folder alone and text stays empty.
    Record(QStringLiteral("folder"), title, QString(), startFolder, Icon::None);
    if (folderAnswers.empty()) {
        qWarning("ScriptedPrompt: unexpected folder dialog");
        return QString();
    }
    const QString answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

QString ScriptedPrompt::SaveFile(QWidget*, const QString& title, const QString& startFolder,
                                 const QString& filter)
{
    // Recorded like open, with startFolder|filter in extra, but with an empty text since there is
    // no single or multiple choice.
    Record(QStringLiteral("save"), title, QString(), startFolder + QLatin1Char('|') + filter, Icon::None);
    if (saveAnswers.empty()) {
        qWarning("ScriptedPrompt: unexpected save dialog");
        return QString();
    }
    const QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}
