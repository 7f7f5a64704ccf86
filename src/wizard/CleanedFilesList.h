#pragma once

#include <QListWidget>
#include <QStringList>

class QAction;
class QMimeData;

// Page 8's list of the files of a run. A cleaned file is taken on from here as a file: dragged
// out (to a browser's upload field, a file manager) or copied to the clipboard from the context
// menu or with Ctrl+C. Only items that can be dragged (ResultList::Fill leaves that to the files
// whose cleaned copy is in place) are taken, only while the file is still the one the run wrote,
// and only ever as a copy: a drop never moves the user's file away.
class CleanedFilesList : public QListWidget
{
    Q_OBJECT

public:
    explicit CleanedFilesList(QWidget* parent);
    Q_DISABLE_COPY(CleanedFilesList)

    // The selected files that can be taken on, in list order: the cleaned files that are still
    // the very files the run left in place.
    QStringList SelectedFiles() const;

    // What a drag of files carries: their file URLs, as file managers drag files.
    static QMimeData* DragData(const QStringList& files);
    // What the clipboard gets for files: their URLs for file managers (GNOME's form included,
    // marked as a copy) and, for a single file, its picture for image editors.
    static QMimeData* ClipboardData(const QStringList& files);

    QAction* actCopy = nullptr;         // the selected files to the clipboard (Ctrl+C)
    QAction* actShowMetadata = nullptr; // the current file's metadata, as a double-click shows it

signals:
    void MetadataRequested(const QString& path);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QList<QListWidgetItem*> SelectedInOrder() const;
    // Says which selected cleaned files are no longer what the run left in place; false when
    // there is none.
    bool TellChangedSelected();
    void CopySelected();
    void UpdateActions();
};
