#include "wizard/CleanedFilesList.h"

#include "platform/FileOps.h"
#include "window/Prompt.h"
#include "wizard/ResultList.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
// Nautilus, Nemo and Caja paste files from this: "copy" or "cut", then one URL a line.
const QString kGnomeCopiedFiles = QStringLiteral("x-special/gnome-copied-files");

// The largest picture the clipboard is given, in pixels: a 40-megapixel photo decodes to 160 MB.
// A bigger one is still copied as a file.
constexpr qint64 kMaxPicturePixels = 40'000'000;

// True for an item of a file the run cleaned.
bool IsCleaned(const QListWidgetItem* item)
{
    return item && (item->flags() & Qt::ItemIsDragEnabled);
}

// The item's file when it can be taken on: one the run cleaned that is still the very file the
// run left in place. A file copied or moved over its name since, edited, or put there as a link
// is not what the run cleaned and may hold anything.
QString FileOf(const QListWidgetItem* item)
{
    if (!IsCleaned(item))
        return QString();
    const QString path = item->data(ResultList::kPathRole).toString();
    const auto written = item->data(ResultList::kWrittenRole).value<Platform::FileIdentity>();
    if (!written.valid || Platform::IdentityOf(path) != written)
        return QString();
    return QFileInfo(path).absoluteFilePath();
}

// The paths of the cleaned files among items that are no longer what the run left in place.
QStringList ChangedSinceTheRun(const QList<QListWidgetItem*>& items)
{
    QStringList names;
    for (const QListWidgetItem* listItem : items) {
        if (IsCleaned(listItem) && FileOf(listItem).isEmpty())
            names << QDir::toNativeSeparators(listItem->data(ResultList::kPathRole).toString());
    }
    return names;
}

// The files of items that can be taken on, in the order of items.
QStringList FilesOf(const QList<QListWidgetItem*>& items)
{
    QStringList files;
    for (const QListWidgetItem* listItem : items) {
        const QString file = FileOf(listItem);
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

QList<QUrl> UrlsOf(const QStringList& files)
{
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    return urls;
}

// The picture of file as a viewer shows it (turned upright), or none when it is not one Qt
// reads or too big to hold in memory for a paste.
QImage PictureOf(const QString& file)
{
    QImageReader reader(file);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return QImage();
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

CleanedFilesList::CleanedFilesList(QWidget* parent) : QListWidget(parent)
{
    // Several cleaned files go to an upload form or a folder together.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);

    actCopy = new QAction(tr("&Copy"), this);
    actCopy->setObjectName(QStringLiteral("actCopy"));
    actCopy->setShortcut(QKeySequence::Copy);
    actCopy->setShortcutContext(Qt::WidgetShortcut);
    actCopy->setShortcutVisibleInContextMenu(true);
    connect(actCopy, &QAction::triggered, this, &CleanedFilesList::CopySelected);
    addAction(actCopy);

    actShowMetadata = new QAction(tr("Show &Metadata"), this);
    actShowMetadata->setObjectName(QStringLiteral("actShowMetadata"));
    connect(actShowMetadata, &QAction::triggered, this, [this] {
        if (const QListWidgetItem* item = currentItem())
            emit MetadataRequested(item->data(ResultList::kPathRole).toString());
    });
    addAction(actShowMetadata);

    connect(this, &QListWidget::itemSelectionChanged, this, &CleanedFilesList::UpdateActions);
    connect(this, &QListWidget::currentItemChanged, this, &CleanedFilesList::UpdateActions);
    UpdateActions();
}

QList<QListWidgetItem*> CleanedFilesList::SelectedInOrder() const
{
    // In the list's order, not the order they were selected in.
    QList<QListWidgetItem*> selected;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            selected << item(row);
    }
    return selected;
}

QStringList CleanedFilesList::SelectedFiles() const
{
    return FilesOf(SelectedInOrder());
}

bool CleanedFilesList::TellChangedSelected()
{
    QStringList changed = ChangedSinceTheRun(SelectedInOrder());
    if (changed.isEmpty())
        return false;
    // A whole folder replaced since would make a box taller than the screen.
    constexpr int kShown = 20;
    if (changed.size() > kShown) {
        changed.erase(changed.begin() + kShown, changed.end());
        changed << QStringLiteral("\u2026");
    }
    Prompts().Message(this,
                      tr("Not offered: no longer the file this run cleaned (changed, replaced or removed "
                         "since):\n\n%1")
                          .arg(changed.join(QLatin1Char('\n'))),
                      IPrompt::Icon::Warning);
    return true;
}

QMimeData* CleanedFilesList::DragData(const QStringList& files)
{
    auto* data = new QMimeData;
    data->setUrls(UrlsOf(files));
    return data;
}

QMimeData* CleanedFilesList::ClipboardData(const QStringList& files)
{
    QMimeData* data = DragData(files);
    QByteArray copied = "copy";
    for (const QUrl& url : data->urls())
        copied += '\n' + url.toEncoded();
    data->setData(kGnomeCopiedFiles, copied);
    // One picture at a time: an editor pastes one, and many would all be read into memory.
    if (files.size() == 1) {
        const QImage picture = PictureOf(files.first());
        if (!picture.isNull())
            data->setImageData(picture);
    }
    return data;
}

QStringList CleanedFilesList::mimeTypes() const
{
    return {kUriList};
}

QMimeData* CleanedFilesList::mimeData(const QList<QListWidgetItem*>& items) const
{
    const QStringList files = FilesOf(items);
    return files.isEmpty() ? nullptr : DragData(files);
}

Qt::DropActions CleanedFilesList::supportedDropActions() const
{
    // The model reports these as the actions a drag offers too: a copy only.
    return Qt::CopyAction;
}

void CleanedFilesList::startDrag(Qt::DropActions supportedActions)
{
    // A move would let the target take the cleaned file away and the view drop its row.
    if (!(supportedActions & Qt::CopyAction))
        return;
    // The user learns why a file stays behind; the others still go.
    TellChangedSelected();
    if (!SelectedFiles().isEmpty())
        QListWidget::startDrag(Qt::CopyAction);
}

void CleanedFilesList::contextMenuEvent(QContextMenuEvent* event)
{
    // From the mouse, the menu is about the item clicked (the view has selected it); from the
    // keyboard (the Menu key, Shift+F10), about the current item, and opens beside it.
    const bool fromMouse = event->reason() == QContextMenuEvent::Mouse;
    QListWidgetItem* at = fromMouse ? itemAt(event->pos()) : currentItem();
    if (!at)
        return;
    UpdateActions();
    // A file removed or replaced since the run is not offered, and the menu says why.
    const bool changed = !ChangedSinceTheRun(SelectedInOrder()).isEmpty();
    if (actCopy->isEnabled() && SelectedFiles().isEmpty())
        actCopy->setEnabled(false);
    if (!fromMouse)
        scrollToItem(at);
    const QRect rect = visualItemRect(at);
    const QPoint where = fromMouse
                             ? event->globalPos()
                             : viewport()->mapToGlobal(QPoint(rect.left() + rect.height(), rect.bottom()));
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuFilesCleaned"));
    menu.addAction(actCopy);
    menu.addAction(actShowMetadata);
    if (changed) {
        menu.addSeparator();
        menu.addAction(tr("Changed since the run: not offered"))->setEnabled(false);
    }
    menu.exec(where);
}

void CleanedFilesList::keyPressEvent(QKeyEvent* event)
{
    // With nothing to copy, Ctrl+C does nothing: the view would put the row's caption on the
    // clipboard in place of what was there.
    if (event->matches(QKeySequence::Copy)) {
        CopySelected();
        event->accept();
        return;
    }
    // Shift+F10 opens the context menu as the Menu key does, for keyboards without that key.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menuEvent);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CleanedFilesList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Come to by the keyboard, the list offers a row to act on at once (Ctrl+C, the Menu key):
    // the view makes a row current without selecting it, and a copy would then take nothing.
    // A click selects what it hits itself; coming back from another window or a menu keeps
    // the selection the user left.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason && reason != Qt::OtherFocusReason)
        return;
    if (count() == 0 || !selectedItems().isEmpty())
        return;
    if (!currentItem())
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
    currentItem()->setSelected(true);
}

void CleanedFilesList::CopySelected()
{
    // What was on the clipboard stays when nothing can be copied; a file the run no longer
    // vouches for is named, so the user is not left wondering.
    TellChangedSelected();
    const QStringList files = SelectedFiles();
    if (files.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(ClipboardData(files));
}

void CleanedFilesList::UpdateActions()
{
    // Whether the files still exist is asked when the menu opens and when they are copied, not
    // at every change of a selection that may hold a whole big run.
    const QList<QListWidgetItem*> selected = selectedItems();
    actCopy->setEnabled(std::any_of(selected.begin(), selected.end(), [](const QListWidgetItem* listItem) {
        return bool(listItem->flags() & Qt::ItemIsDragEnabled);
    }));
    const QListWidgetItem* current = currentItem();
    actShowMetadata->setEnabled(current && !current->data(ResultList::kPathRole).toString().isEmpty());
}
