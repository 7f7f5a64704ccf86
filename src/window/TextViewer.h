#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// A read-only text in a window of its own: monospaced, scrollable both ways, with search
// (Ctrl+F, then Return or F3 for the next match and Shift+F3 for the one before), Copy and Save
// As. It does not block the window it belongs to, so several can be open side by side.
class TextViewer : public QDialog
{
    Q_OBJECT

public:
    TextViewer(const QString& title, const QString& text, QWidget* parent = nullptr);
    Q_DISABLE_COPY(TextViewer)

    QPlainTextEdit* Text() const { return m_text; }
    // Finds text after (or before) the cursor, going round the end; false when it is nowhere.
    bool FindText(const QString& text, bool backwards = false);
    // Writes the whole text to a file the user chooses; false when cancelled or not written.
    bool SaveAs();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowFindBar();

    QPlainTextEdit* m_text;
    QWidget* m_findBar;
    QLineEdit* m_findField;
};
