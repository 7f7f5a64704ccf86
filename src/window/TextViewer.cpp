#include "window/TextViewer.h"

#include "window/Prompt.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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
        consolas.setPointSizeF(9.75);
        return consolas;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

} // namespace

TextViewer::TextViewer(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)), m_findBar(new QWidget(this)),
      m_findField(new QLineEdit(m_findBar))
{
    setWindowTitle(title);
    setWindowModality(Qt::NonModal);
    setSizeGripEnabled(true);
    m_text->setReadOnly(true);
    // Read-only, but the keyboard can still move through it and select.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(FixedFont());
    m_text->setPlainText(text);

    auto* findLabel = new QLabel(tr("&Find:"), m_findBar);
    findLabel->setBuddy(m_findField);
    m_findField->setObjectName(QStringLiteral("txtFind"));
    auto* findNext = new QPushButton(tr("&Next"), m_findBar);
    auto* findBar = new QHBoxLayout(m_findBar);
    findBar->setContentsMargins(6, 4, 6, 0);
    findBar->addWidget(findLabel);
    findBar->addWidget(m_findField, 1);
    findBar->addWidget(findNext);
    m_findBar->hide();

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

    connect(copy, &QPushButton::clicked, this, [this] {
        // The selection when there is one, otherwise everything.
        const QString selected = m_text->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        QApplication::clipboard()->setText(selected.isEmpty() ? m_text->toPlainText() : selected);
    });
    connect(save, &QPushButton::clicked, this, &TextViewer::SaveAs);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(findNext, &QPushButton::clicked, this, [this] { FindText(m_findField->text()); });
    connect(m_findField, &QLineEdit::returnPressed, this, [this] { FindText(m_findField->text()); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &TextViewer::ShowFindBar);
    auto* next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, [this] { FindText(m_findField->text()); });
    auto* previous = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previous, &QShortcut::activated, this, [this] { FindText(m_findField->text(), true); });
    resize(745, 593);
}

void TextViewer::ShowFindBar()
{
    m_findBar->show();
    m_findField->setFocus();
    m_findField->selectAll();
}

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
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    m_text->setTextCursor(cursor);
    return m_text->find(text, flags);
}

bool TextViewer::SaveAs()
{
    const QString path =
        Prompts().SaveFile(this, tr("Save As"), QDir::homePath(), tr("Text files (*.txt);;All files (*)"));
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    const QByteArray bytes = m_text->toPlainText().toUtf8();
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
    // Escape closes the find bar first, the window after.
    if (event->key() == Qt::Key_Escape && m_findBar->isVisible()) {
        m_findBar->hide();
        m_text->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}
