#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// A read-only text in a window of its own: monospaced, long lines wrapped so the end of a path
// stays in view, with a search field that marks every match as the user types and says when
// there is none (Ctrl+F goes to it; Return or F3 for the next match, Shift+F3 for the one
// before), Copy and Save As. It does not block the window it belongs to, so several can be
// open side by side.
class TextViewer : public QDialog
{
    Q_OBJECT

public:
    TextViewer(const QString& title, const QString& text, QWidget* parent = nullptr);
    Q_DISABLE_COPY(TextViewer)

    QPlainTextEdit* Text() const { return m_text; }
    // Finds text after (or before) the cursor, going round the end; false when it is nowhere.
    bool FindText(const QString& text, bool backwards = false);
    // Writes the whole text to a file the user chooses, offered under the window's title with
    // ".txt", which a name typed without an extension gets too; false when cancelled or not
    // written.
    bool SaveAs();
    // The matches of text, marked in the text; the first one after the start is selected.
    // Returns how many there are; with none, nothing stays selected and the field says so.
    int MarkMatches(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowFindBar();

    QPlainTextEdit* m_text;
    QWidget* m_findBar;
    QLineEdit* m_findField;
    QLabel* m_findResult;
};

// ExifTool's hints for a console user made readable in a window: "(Binary data 351 bytes, use
// -b option to extract)" becomes "(binary data, 351 bytes)".
QString WithReadableBinaryData(QString text);
