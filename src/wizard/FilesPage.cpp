#include "wizard/FilesPage.h"

#include "engine/CleanOptions.h"
#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "engine/ImageFiles.h"
#include "engine/OutputNames.h"
#include "engine/TagCounts.h"

#include "engine/clsListEmu.h"
#include "settings/SystemFolders.h"
#include "window/Icons.h"
#include "window/Prompt.h"
#include "wizard/ErrorInfo.h"
#include "wizard/FileAdding.h"
#include "wizard/FileDropFilter.h"
#include "wizard/TrailingTextDelegate.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// Where an add dialog opens: where the user last added from, else the pictures folder, else
// home; never the program's own folder.
QString StartFolder(const QString& remembered)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString pictures = FileAdding::WithoutTrailingSeparator(AppSystemFolders().MyPicturesDir);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::toNativeSeparators(QDir::homePath());
}

PictureButton* FileButton(const QString& name, const QString& picture, const QString& caption,
                          QWidget* parent)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->SetPicture(picture, caption);
    return button;
}

// Shows the hourglass for as long as an add operation lasts, whichever way it ends.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY(WaitCursor)
};

} // namespace

FilesPage::FilesPage(clsListEmu& files, QString& lastDir, QString& lastAddDir, QWidget* parent)
    : QWidget(parent), m_fileList(files), m_lastDir(lastDir), m_lastAddDir(lastAddDir)
{
    setObjectName(QStringLiteral("picFrameInput"));

    // The window gives the remove buttons their plain tooltips and the add buttons their
    // balloons, once every page exists.
    cmdInput = FileButton(QStringLiteral("cmdInput"), QStringLiteral("add-images"), tr("Add &Images"), this);
    cmdAddFolder = FileButton(QStringLiteral("cmdAddFolder"), QStringLiteral("add-folder"),
                              tr("Add from &Folder"), this);
    // The two add buttons are as wide as each other and at least as large as designed (89 x
    // 49 pixels), taller when picture and caption need it.
    for (QToolButton* button : {cmdInput, cmdAddFolder}) {
        button->ensurePolished();
        button->setMinimumSize(QSize(89, 49).expandedTo(button->sizeHint()));
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    cmdRemoveSelected =
        FileButton(QStringLiteral("cmdRemoveSelected"), QStringLiteral("remove-selected"), QString(), this);
    cmdRemoveSelected->setFixedSize(41, 41);
    cmdRemoveAll = FileButton(QStringLiteral("cmdRemoveAll"), QStringLiteral("remove-all"), QString(), this);
    cmdRemoveAll->setFixedSize(41, 41);

    lwFiles = new QListWidget(this);
    lwFiles->setObjectName(QStringLiteral("lwFiles"));
    lwFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lwFiles->setSortingEnabled(false);
    // Adding thousands of names must not make the list measure every one of them.
    lwFiles->setUniformItemSizes(true);
    lwFiles->setItemDelegate(new TrailingTextDelegate(lwFiles));

    lblShowMetadataTip = new QLabel(tr("Doubleclick an image to view metadata"), this);
    lblShowMetadataTip->setObjectName(QStringLiteral("lblShowMetadataTip"));
    lblNumFileAdded = new QLabel(tr("0 images"), this);
    lblNumFileAdded->setObjectName(QStringLiteral("lblNumFileAdded"));
    lblNumFileAdded->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLeftOut = new QLabel(this);
    lblLeftOut->setObjectName(QStringLiteral("lblLeftOut"));
    lblLeftOut->setWordWrap(true);
    lblLeftOut->hide();

    auto* removeButtons = new QHBoxLayout;
    removeButtons->setSpacing(7);
    removeButtons->addWidget(cmdRemoveSelected);
    removeButtons->addWidget(cmdRemoveAll);
    removeButtons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->setHorizontalSpacing(15);
    layout->setVerticalSpacing(6);
    layout->addWidget(cmdInput, 0, 0);
    layout->addWidget(cmdAddFolder, 1, 0);
    layout->setRowStretch(2, 1);
    layout->addLayout(removeButtons, 3, 0, Qt::AlignBottom);
    layout->addWidget(lwFiles, 0, 1, 4, 2);
    layout->addWidget(lblShowMetadataTip, 4, 1, Qt::AlignLeft);
    layout->addWidget(lblNumFileAdded, 4, 2);
    layout->addWidget(lblLeftOut, 5, 1, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(cmdInput, &QToolButton::clicked, this, &FilesPage::OpenFileAction);
    connect(cmdAddFolder, &QToolButton::clicked, this, &FilesPage::AddFolderAction);
    connect(cmdRemoveSelected, &QToolButton::clicked, this, &FilesPage::RemoveSelected);
    connect(cmdRemoveAll, &QToolButton::clicked, this, &FilesPage::RemoveAll);
    connect(lwFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = lwFiles->row(item);
        if (row >= 0 && row < m_fileList.ListCount())
            emit MetadataRequested(m_fileList.List(row));
    });
    lwFiles->installEventFilter(this);

    auto* drops = new FileDropFilter([this](const QMimeData& data) { AddDroppedFiles(data); }, this);
    drops->Watch(lwFiles->viewport());
}

FilesPage::~FilesPage() = default;

bool FilesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lwFiles && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            RemoveSelected();
            return true;
        }
        // Return on an item opens the viewer, as a double-click does (and not Next).
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int row = lwFiles->currentRow();
            if (row >= 0 && row < m_fileList.ListCount())
                emit MetadataRequested(m_fileList.List(row));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QListWidgetItem* FilesPage::NewItem(const QString& path) const
{
    auto* item = new QListWidgetItem(m_itemIcon, FileAdding::FileNamePart(path));
    item->setToolTip(QDir::toNativeSeparators(path));
    // A date in the name outlives every tag: the list says so before the run, so the user can
    // choose numbered or random names on the output page.
    if (NameHoldsDate(item->text())) {
        item->setData(kDatedNameRole, true);
        item->setToolTip(item->toolTip() + QLatin1Char('\n') + DatedNameText());
        item->setData(TrailingTextDelegate::kTextRole, DatedNameText());
    }
    // Side files carry the photo's data too: the list names them under the image they go with.
    const QStringList sideFiles = m_sideFiles.Find(path);
    if (!sideFiles.isEmpty()) {
        QStringList names;
        for (const QString& side : sideFiles)
            names << FileAdding::FileNamePart(side);
        const QString remark =
            tr("+ %1", "the side files that travel with the image").arg(names.join(QStringLiteral(", ")));
        item->setData(kSideFilesRole, remark);
        item->setToolTip(item->toolTip() + QLatin1Char('\n') + remark);
        const QString shown = item->data(TrailingTextDelegate::kTextRole).toString();
        item->setData(TrailingTextDelegate::kTextRole,
                      shown.isEmpty()
                          ? remark
                          : tr("%1, %2", "tag count, then the note on a dated name").arg(shown, remark));
    }
    const auto count = m_tagCounts.constFind(path);
    if (count != m_tagCounts.constEnd())
        ShowTagCount(*item, count.value());
    return item;
}

void FilesPage::RefreshNames()
{
    m_namesStale = false;
    QStringList paths;
    paths.reserve(m_fileList.ListCount());
    for (int i = 0; i < m_fileList.ListCount(); ++i)
        paths << m_fileList.List(i);
    const QStringList names = FileAdding::DistinctNames(paths);
    for (int i = 0; i < names.size() && i < lwFiles->count(); ++i) {
        if (lwFiles->item(i)->text() != names.at(i))
            lwFiles->item(i)->setText(names.at(i));
    }
}

void FilesPage::ShowCount(const QString& format)
{
    lblNumFileAdded->setText(format.arg(m_fileList.ListCount()));
}

bool FilesPage::IsListedThumbnail(const QString& path) const
{
    // A THM beside a listed video or photo is its side file, cleaned or kept with it.
    if (SideKindOf(path) != SideKind::Thm)
        return false;
    for (int i = 0; i < m_fileList.ListCount(); ++i) {
        if (IsThumbnailOf(path, m_fileList.List(i)))
            return true;
    }
    return false;
}

bool FilesPage::AddFile(const QString& path)
{
    try {
        // A name that is not valid UTF-8 is listed all the same, so the run can say why it is
        // not cleaned instead of leaving it out without a word.
        if (ImageFiles::IsListableImage(path) && !IsListedThumbnail(path)) {
            lwFiles->addItem(NewItem(path));
            m_fileList.AddItem(path);
            m_namesStale = true;
            if (!m_rowsStale)
                m_rowsOf[path] << lwFiles->count() - 1;
            Count({path});
        }
        ShowCount(tr("%1 images"));
        // A turn of the event loop now and then keeps the window painted during long adds.
        if (lwFiles->count() % 49 == 0)
            QCoreApplication::processEvents();
        return true;
    } catch (...) {
        // Keep the two lists in step even when the error came between the two appends.
        m_rowsStale = true;
        while (lwFiles->count() > m_fileList.ListCount())
            delete lwFiles->takeItem(lwFiles->count() - 1);
        Prompts().Message(this, tr("Error adding file..."), IPrompt::Icon::Critical);
        return false;
    }
}

void FilesPage::AddFolderFiles(const QString& folder)
{
    clsListEmu walked;
    FileAdding::RecursiveGetFolderContent(folder, walked, true, false, true);
    QStringList candidates;
    for (int i = 0; i < walked.ListCount(); ++i)
        candidates << walked.List(i);
    // Links and the cleaned copies of an earlier run stay out, and the line under the list
    // says how many and why.
    const CleanOptions options = m_currentOptions ? m_currentOptions() : CleanOptions();
    ImageFiles::FolderRules rules;
    rules.options = &options;
    const ImageFiles::FolderImages found = ImageFiles::SelectImages(candidates, rules);
    const FileAdding::ListedPathSet listed(m_fileList);
    for (const QString& path : found.images) {
        if (!listed.Contains(path))
            AddFile(path);
    }
    m_leftOutLinks += found.links;
    m_leftOutOutputs += found.outputs;
    ImageFiles::FolderImages leftOut;
    leftOut.links = m_leftOutLinks;
    leftOut.outputs = m_leftOutOutputs;
    const QString text = ImageFiles::LeftOutText(leftOut);
    lblLeftOut->setText(text.isEmpty() ? QString() : text + QLatin1Char('.'));
    lblLeftOut->setVisible(!text.isEmpty());
}

void FilesPage::SetOptionsSource(std::function<CleanOptions()> currentOptions)
{
    m_currentOptions = std::move(currentOptions);
}

void FilesPage::ForgetLeftOut()
{
    m_leftOutLinks = 0;
    m_leftOutOutputs = 0;
    lblLeftOut->clear();
    lblLeftOut->hide();
}

void FilesPage::AddDroppedFiles(const QMimeData& data)
{
    WaitCursor wait;
    QStringList paths;
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls()) {
            if (url.isLocalFile())
                paths << url.toLocalFile();
        }
    }
    AddPaths(paths);
    emit FilesAdded();
}

void FilesPage::AddPaths(const QStringList& paths)
{
    // In the case-insensitive order of their full paths; a folder adds its images.
    ForgetLeftOut();
    const FileAdding::ListedPathSet listed(m_fileList);
    clsListEmu sorted;
    for (const QString& path : paths)
        sorted.AddItem(path);
    sorted.ShellSort();
    for (int i = 0; i < sorted.ListCount(); ++i) {
        const QString path = sorted.List(i);
        if (QFileInfo(path).isDir()) {
            AddFolderFiles(path);
        } else if (!listed.Contains(path)) {
            if (!AddFile(path))
                break;
        }
    }
}

void FilesPage::ReportAddingError(int number, const QString& description)
{
    Prompts().Message(this, tr("Error adding files: Error%1 (%2)").arg(number).arg(description),
                      IPrompt::Icon::Warning);
}

void FilesPage::OpenFileAction()
{
    for (QToolButton* button : {cmdInput, cmdAddFolder, cmdRemoveSelected, cmdRemoveAll})
        button->update();

    const QStringList chosen =
        Prompts().OpenFiles(window(), QString(), StartFolder(m_lastDir), FileAdding::OpenFileFilter(), true);
    if (chosen.isEmpty())
        return;

    WaitCursor wait;
    try {
        if (chosen.size() == 1) {
            // A single file is offered as it is, even when it is listed already.
            AddFile(chosen.first());
            m_lastDir = FileAdding::GetFolderPart(chosen.first());
        } else {
            const FileAdding::ListedPathSet listed(m_fileList);
            m_lastDir = FileAdding::GetFolderPart(chosen.first());
            for (const QString& path : chosen) {
                if (!listed.Contains(path))
                    AddFile(path);
            }
        }
    } catch (...) {
        const ErrorInfo info = DescribeCurrentError();
        ReportAddingError(info.number, info.description);
    }
    emit FilesAdded();
}

void FilesPage::AddFolderAction()
{
    std::optional<WaitCursor> wait;
    try {
        m_lastAddDir = FileAdding::WithoutTrailingSeparator(m_lastAddDir);
        const QString folder =
            FileAdding::ShowFolderBrowser(window(), tr("Select a folder with images to add:"),
                                          StartFolder(m_lastAddDir), true, AppSystemFolders().NetHoodDir);
        if (!folder.isEmpty()) {
            m_lastAddDir = folder;
            wait.emplace();
            lblNumFileAdded->setText(tr("Adding files..."));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            ForgetLeftOut();
            AddFolderFiles(folder);
        }
    } catch (...) {
        const ErrorInfo info = DescribeCurrentError();
        ReportAddingError(info.number, info.description);
    }
    emit FilesAdded();
}

void FilesPage::RemoveSelected()
{
    clsListEmu& files = m_fileList;
    for (int i = 0; i < files.ListCount(); ++i)
        files.Selected(i, false);
    // Asking every item whether it is selected searches the whole selection each time; the
    // selection's own list of rows is read once instead.
    bool any = false;
    int first = files.ListCount();
    const QModelIndexList selected = lwFiles->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (index.row() < files.ListCount()) {
            files.Selected(index.row(), true);
            any = true;
            first = std::min(first, index.row());
        }
    }
    if (any) {
        // One linear pass over both lists instead of a rescan after every removal; the
        // result is the same list in the same order.
        files.RemoveSelected();
        m_rowsStale = true;
        ForgetUnlistedCounts();
        const int scroll = lwFiles->verticalScrollBar()->value();
        lwFiles->setUpdatesEnabled(false);
        lwFiles->clearSelection();
        lwFiles->clear();
        for (int i = 0; i < files.ListCount(); ++i)
            lwFiles->addItem(NewItem(files.List(i)));
        m_namesStale = true;
        lwFiles->setUpdatesEnabled(true);
        lwFiles->verticalScrollBar()->setValue(scroll);
        // The file that moved up into the place of the first removed one is selected, so a
        // second Delete goes on removing from there.
        if (lwFiles->count() > 0)
            lwFiles->setCurrentRow(std::min(first, lwFiles->count() - 1));
    }
    emit FilesChanged();
}

void FilesPage::RemoveAll()
{
    lwFiles->clear();
    m_fileList.Clear();
    StopCounting();
    m_tagCounts.clear();
    m_rowsStale = true;
    m_noExifTool = false;
    emit FilesChanged();
}

void FilesPage::ReplaceAll(const QStringList& paths)
{
    lwFiles->setUpdatesEnabled(false);
    lwFiles->clear();
    m_fileList.Clear();
    // The files that stay after a run are the ones it did not change: their counts still hold.
    for (const QString& path : paths)
        m_fileList.AddItem(path);
    ForgetUnlistedCounts();
    for (const QString& path : paths)
        lwFiles->addItem(NewItem(path));
    m_rowsStale = true;
    RefreshNames();
    lwFiles->setUpdatesEnabled(true);
    CountMissing();
    emit FilesChanged();
}

QString FilesPage::TagCountText(int count)
{
    if (count == kNotAnImage)
        return tr("not an image ExifTool can read");
    return count == 1 ? tr("1 tag") : tr("%1 tags").arg(count);
}

void FilesPage::ShowTagCount(QListWidgetItem& item, int count)
{
    // A file that is no image has no count to hand to a run.
    if (count != kNotAnImage)
        item.setData(kTagCountRole, count);
    QString text = TagCountText(count);
    if (item.data(kDatedNameRole).toBool())
        text = tr("%1, %2", "tag count, then the note on a dated name").arg(text, DatedNameText());
    const QString sideFiles = item.data(kSideFilesRole).toString();
    if (!sideFiles.isEmpty())
        text = tr("%1, %2", "tag count, then the note on a dated name").arg(text, sideFiles);
    item.setData(TrailingTextDelegate::kTextRole, text);
}

QString FilesPage::DatedNameText()
{
    return tr("the file name holds a date");
}

QHash<QString, int> FilesPage::TagCounts() const
{
    return m_tagCounts;
}

bool FilesPage::IsCounting() const
{
    return m_counting && !m_counting->IsIdle();
}

void FilesPage::StopCounting()
{
    if (m_counting)
        m_counting->Clear();
}

void FilesPage::CountMissing()
{
    StopCounting();
    QStringList missing;
    for (int i = 0; i < m_fileList.ListCount(); ++i) {
        if (!m_tagCounts.contains(m_fileList.List(i)))
            missing << m_fileList.List(i);
    }
    Count(missing);
}

void FilesPage::Count(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (!m_counting) {
        // Without ExifTool there is nothing to count with; the run says what is missing. It is
        // looked for again once the list has been cleared, not for every file added.
        if (m_noExifTool)
            return;
        const QString exifTool = FindExifTool();
        m_noExifTool = exifTool.isEmpty();
        if (m_noExifTool)
            return;
        ExifToolSetup setup;
        setup.program = exifTool;
        // Workers of their own, so a double-click's viewer never waits behind a long list;
        // at most two, so counting never takes the whole machine.
        m_countPool = std::make_unique<ExifToolPool>(setup, std::clamp(QThread::idealThreadCount(), 1, 2));
        m_counting = std::make_unique<TagCountRead>(*m_countPool);
        connect(m_counting.get(), &TagCountRead::Counted, this, &FilesPage::OnCounted);
    }
    m_counting->Add(paths);
}

void FilesPage::OnCounted(const QStringList& paths, const QList<int>& counts)
{
    if (m_rowsStale) {
        m_rowsOf.clear();
        for (int i = 0; i < m_fileList.ListCount(); ++i)
            m_rowsOf[m_fileList.List(i)] << i;
        m_rowsStale = false;
    }
    for (int i = 0; i < paths.size(); ++i) {
        // A file removed meanwhile has no row any more, and its count is dropped.
        const auto rows = m_rowsOf.constFind(paths.at(i));
        if (rows == m_rowsOf.constEnd() || (counts.at(i) < 0 && counts.at(i) != kNotAnImage))
            continue;
        m_tagCounts.insert(paths.at(i), counts.at(i));
        for (int row : rows.value()) {
            if (QListWidgetItem* item = lwFiles->item(row))
                ShowTagCount(*item, counts.at(i));
        }
    }
}

void FilesPage::ForgetUnlistedCounts()
{
    QHash<QString, int> listed;
    for (int i = 0; i < m_fileList.ListCount(); ++i) {
        const auto count = m_tagCounts.constFind(m_fileList.List(i));
        if (count != m_tagCounts.constEnd())
            listed.insert(count.key(), count.value());
    }
    m_tagCounts = std::move(listed);
}

bool FilesPage::UpdateSection(QPushButton& cmdNext)
{
    const int count = m_fileList.ListCount();
    ShowCount(count == 1 ? tr("%1 image") : tr("%1 images"));
    if (count == 0) {
        cmdNext.setEnabled(false);
        return false;
    }
    return true;
}
