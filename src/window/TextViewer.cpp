/*
 * Shows text in a non-modal dialog around a read-only plain-text editor, with a find bar and Copy,
 * Save As and Close buttons. Typing in the find field calls MarkMatches, which highlights every
 * occurrence; Return, Next and the find shortcuts call FindText, which moves the selection to the
 * neighbouring match with one wrap-around. SaveAs writes through QSaveFile, and
 * WithReadableBinaryData rewrites tool hints for display.
 */
#include "window/TextViewer.h"

#include "window/Prompt.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

QFont FixedFont()
{
    // Consolas where the system has it, the system's fixed font otherwise.
    if (QFontDatabase::families().contains(QStringLiteral("Consolas"))) {
        QFont consolas(QStringLiteral("Consolas"));
        // The point size is set only for the named font; the fallback keeps the system's own size.
        consolas.setPointSizeF(9.75);
        return consolas;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

} // namespace

TextViewer::TextViewer(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)), m_findBar(new QWidget(this)),
      m_findField(new QLineEdit(m_findBar)), m_findResult(new QLabel(m_findBar))
{
    setWindowTitle(title);
    setWindowModality(Qt::NonModal);
    setSizeGripEnabled(true);
    m_text->setReadOnly(true);
    // Read-only, but the keyboard can still move through it and select.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A path has no blanks to break at: it breaks anywhere rather than run out of view.
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A permanent vertical bar keeps the wrap width fixed, so lines do not reflow when the text
    // grows past one page.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(FixedFont());
    m_text->setPlainText(text);

    auto* findLabel = new QLabel(tr("&Find:"), m_findBar);
    findLabel->setBuddy(m_findField);
    m_findField->setObjectName(QStringLiteral("txtFind"));
    m_findField->setClearButtonEnabled(true);
    m_findResult->setObjectName(QStringLiteral("lblFindResult"));
    auto* findNext = new QPushButton(tr("&Next"), m_findBar);
    findNext->setObjectName(QStringLiteral("cmdFindNext"));
    auto* findBar = new QHBoxLayout(m_findBar);
    findBar->setContentsMargins(6, 4, 6, 0);
    findBar->addWidget(findLabel);
    findBar->addWidget(m_findField, 1);
    findBar->addWidget(m_findResult);
    findBar->addWidget(findNext);

    auto* copy = new QPushButton(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    auto* save = new QPushButton(tr("&Save As..."), this);
    save->setObjectName(QStringLiteral("cmdSaveAs"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_findBar);
    layout->addLayout(buttons);

    // selectedText returns line breaks as Unicode paragraph separators; they are turned into
    // newlines so pasted text keeps ordinary lines.
    connect(copy, &QPushButton::clicked, this, [this] {
        // The selection when there is one, otherwise everything.
        const QString selected = m_text->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        QApplication::clipboard()->setText(selected.isEmpty() ? m_text->toPlainText() : selected);
    });
    connect(save, &QPushButton::clicked, this, &TextViewer::SaveAs);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Next, Return and the find-next shortcut all search forward from the current cursor; only the
    // find-previous shortcut passes backwards.
    connect(findNext, &QPushButton::clicked, this, [this] { FindText(m_findField->text()); });
    connect(m_findField, &QLineEdit::returnPressed, this, [this] { FindText(m_findField->text()); });
    // Every edit re-marks, so the highlights and the no-match label follow each keystroke.
    connect(m_findField, &QLineEdit::textChanged, this, &TextViewer::MarkMatches);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &TextViewer::ShowFindBar);
    auto* next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, [this] { FindText(m_findField->text()); });
    auto* previous = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previous, &QShortcut::activated, this, [this] { FindText(m_findField->text(), true); });
    resize(745, 593);
}

// Selecting the field's text means typing right after the shortcut replaces the old search.
void TextViewer::ShowFindBar()
{
    m_findField->setFocus();
    m_findField->selectAll();
}

// An empty search returns false without touching the cursor.
bool TextViewer::FindText(const QString& text, bool backwards)
{
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_text->find(text, flags))
        return true;
    // Go round: from the other end once.
    QTextCursor cursor = m_text->textCursor();
    // With the cursor after the last match, a forward search jumps to the start and selects the
    // first match; if the text is nowhere, the cursor is left at that end.
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    m_text->setTextCursor(cursor);
    return m_text->find(text, flags);
}

int TextViewer::MarkMatches(const QString& text)
{
    QList<QTextEdit::ExtraSelection> marks;
    QTextCursor first;
    if (!text.isEmpty()) {
        QTextCharFormat format;
        // The lightened highlight keeps marks distinct from the real selection, with normal text
        // colour on top.
        format.setBackground(palette().color(QPalette::Highlight).lighter(160));
        format.setForeground(palette().color(QPalette::Text));
        QTextDocument* document = m_text->document();
        // A search starting from a cursor with a selection begins after that selection, so matches
        // never overlap: "aa" in "aaaa" is found twice, not three times.
        for (QTextCursor found = document->find(text); !found.isNull(); found = document->find(text, found)) {
            if (first.isNull())
                first = found;
            marks.append(QTextEdit::ExtraSelection{found, format});
        }
    }
    m_text->setExtraSelections(marks);
    if (first.isNull()) {
        // An old match must not look like an answer to the new text.
        QTextCursor cursor = m_text->textCursor();
        cursor.clearSelection();
        m_text->setTextCursor(cursor);
    } else {
        m_text->setTextCursor(first);
    }
    // The label says "no match" only for a non-empty search; clearing the field empties it.
    m_findResult->setText(!text.isEmpty() && marks.isEmpty() ? tr("no match") : QString());
    return static_cast<int>(marks.size());
}

bool TextViewer::SaveAs()
{
    // The title as a file name: characters no file name may hold become blanks.
    QString name = windowTitle();
    // A title "Log: a/b" becomes "Log  a b" here and "Log a b" after simplified.
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 ||
            QStringLiteral("<>:\"|?*").contains(c))
            c = QLatin1Char(' ');
    }
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Pelaro");
    QString path = Prompts().SaveFile(this, tr("Save As"),
                                      QDir(QDir::homePath()).filePath(name + QStringLiteral(".txt")),
                                      tr("Text files (*.txt);;All files (*)"));
    if (path.isEmpty())
        return false;
    // "notes" becomes "notes.txt", "notes.log" keeps its extension, and "notes." is kept exactly
    // as typed.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).fileName().endsWith(QLatin1Char('.')))
        path += QStringLiteral(".txt");
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file intact.
    QSaveFile file(path);
    const QByteArray bytes = m_text->toPlainText().toUtf8();
    // A short write counts as a failure along with open and commit errors.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Prompts().Message(this,
                          tr("The text could not be saved to %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()),
                          IPrompt::Icon::Warning);
        return false;
    }
    return true;
}

void TextViewer::keyPressEvent(QKeyEvent* event)
{
    // Escape clears the search first, closes the window after.
    if (event->key() == Qt::Key_Escape && !m_findField->text().isEmpty()) {
        m_findField->clear();
        m_text->setFocus();
        return;
    }
    // Any other key, and Escape with an empty field, goes to QDialog, where Escape rejects the
    // dialog.
    QDialog::keyPressEvent(event);
}

// Text between hints is copied unchanged and each hint becomes the translated phrase with the
// captured byte count; the trailing option advice is optional, so both hint forms match.
QString WithReadableBinaryData(QString text)
{
    static const QRegularExpression hint(
        QStringLiteral(R"(\(Binary data (\d+) bytes(?:, use -b option to extract)?\))"));
    QString result;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = hint.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += QCoreApplication::translate("TextViewer", "(binary data, %1 bytes)").arg(match.captured(1));
        done = match.capturedEnd();
    }
    // No match leaves done at 0, and the input is returned as it came.
    if (done == 0)
        return text;
    result += QStringView(text).mid(done);
    return result;
}
