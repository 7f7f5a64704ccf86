#pragma once

#include "engine/CleanOptions.h"
#include "engine/SideFiles.h"

#include <QHash>
#include <QIcon>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QPushButton;
class QToolButton;
class ExifToolPool;
class TagCountRead;
class clsListEmu;

// Page 2: the list of images to clean and every way of adding to it and removing from it.
// lwFiles shows the names; the window's FileList holds the full paths, item for item. The page
// keeps the two in step and says so by FilesChanged(); the window decides what follows.
class FilesPage : public QWidget
{
    Q_OBJECT

signals:
    // The list changed: the window runs its enabling update and leaves the focus where it is.
    void FilesChanged();
    // An add by dialog or drop ended: the window runs its enabling update and may offer Next.
    void FilesAdded();
    // A listed file was double-clicked, or Return pressed on it.
    void MetadataRequested(const QString& path);

public:
    // An lwFiles item's tag count (TagCount) as an int, once it has been read.
    static constexpr int kTagCountRole = Qt::UserRole + 1;
    // True on an item whose file name holds a date (NameHoldsDate).
    static constexpr int kDatedNameRole = Qt::UserRole + 2;
    // The remark naming the side files that travel with the item's image ("+ IMG_0001.xmp").
    static constexpr int kSideFilesRole = Qt::UserRole + 3;

    // files: the window's list of full paths; lastDir, lastAddDir: the start folders of the
    // open-file and add-folder dialogs, which the page remembers in the window's state.
    FilesPage(clsListEmu& files, QString& lastDir, QString& lastAddDir, QWidget* parent);
    ~FilesPage() override;
    Q_DISABLE_COPY(FilesPage)

    // Where a folder add learns the output naming in force, so that earlier cleaned copies
    // are left out.
    void SetOptionsSource(std::function<CleanOptions()> currentOptions);

    QListWidget* lwFiles = nullptr;
    QToolButton* cmdInput = nullptr;
    QToolButton* cmdAddFolder = nullptr;
    QToolButton* cmdRemoveSelected = nullptr;
    QToolButton* cmdRemoveAll = nullptr;
    QLabel* lblShowMetadataTip = nullptr;
    QLabel* lblNumFileAdded = nullptr;
    // Under the list: what the last folder add left out, and why; hidden when nothing was.
    QLabel* lblLeftOut = nullptr;

    // The single entry through which a file joins the list: existing files with a supported
    // extension are added, anything else is skipped silently. False only after an unexpected
    // error, which has been reported.
    bool AddFile(const QString& path);
    // True for a THM whose photo or video is listed already.
    bool IsListedThumbnail(const QString& path) const;
    void AddFolderFiles(const QString& folder);
    void AddDroppedFiles(const QMimeData& data);
    // Files and folders given at once (dropped, or named on the command line): sorted, each
    // folder walked, files already listed skipped; stops at a file that cannot be added.
    void AddPaths(const QStringList& paths);

    void OpenFileAction();
    void AddFolderAction();
    void RemoveSelected();
    void RemoveAll();
    // Lists exactly paths (as they are, in this order), replacing what was listed.
    void ReplaceAll(const QStringList& paths);

    // The small picture every list item shows.
    void SetItemIcon(const QIcon& icon) { m_itemIcon = icon; }

    // Names files that share their name by their folders too, when the list changed since the
    // last time.
    void RefreshNamesIfStale()
    {
        if (m_namesStale)
            RefreshNames();
    }

    // The tag counts read so far, by the path as listed.
    QHash<QString, int> TagCounts() const;
    // Stops reading tag counts (a run is about to change the files); those read are kept.
    void StopCounting();
    // Reads the tag counts of the listed files that have none yet.
    void CountMissing();
    // True while tag counts of listed files are still being read.
    bool IsCounting() const;
    // "24 tags", as the list shows a count.
    static QString TagCountText(int count);
    // The note beside a file whose name holds a date.
    static QString DatedNameText();

    // The page-2 section of UpdateControls; false when it disabled cmdNext.
    bool UpdateSection(QPushButton& cmdNext);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCount(const QString& format); // "%1 images", %1 the number listed
    // A list item for path: its name, with the full path as its tooltip.
    QListWidgetItem* NewItem(const QString& path) const;
    // Names files that share their name by their folders too.
    void RefreshNames();
    void ReportAddingError(int number, const QString& description);
    // Starts counting what the folder adds of one action leave out.
    void ForgetLeftOut();
    // Asks for the tag counts of files, read in the background.
    void Count(const QStringList& paths);
    void OnCounted(const QStringList& paths, const QList<int>& counts);
    static void ShowTagCount(QListWidgetItem& item, int count);
    // Keeps only the counts of listed files.
    void ForgetUnlistedCounts();

    clsListEmu& m_fileList;
    QString& m_lastDir;
    QString& m_lastAddDir;
    QIcon m_itemIcon;
    // The list changed since its names were last told apart.
    bool m_namesStale = false;
    // What the folder adds of the current action left out.
    int m_leftOutLinks = 0;
    int m_leftOutOutputs = 0;
    std::function<CleanOptions()> m_currentOptions;
    // How many tags each listed file holds, by its path as listed, read on workers of their own.
    QHash<QString, int> m_tagCounts;
    std::unique_ptr<ExifToolPool> m_countPool;
    std::unique_ptr<TagCountRead> m_counting;
    bool m_noExifTool = false;
    // The rows of each listed path, rebuilt when the list changed since.
    QHash<QString, QList<int>> m_rowsOf;
    bool m_rowsStale = true;
    // Lists each folder once for the side files of the images added from it.
    mutable SideFileFinder m_sideFiles;
};
