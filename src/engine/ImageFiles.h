#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class clsListEmu;
struct CleanOptions;

// Which files count as images and how a folder is walked for them: the rules the window's
// add-folder uses, kept here so the command line adds exactly the same files.
namespace ImageFiles {

// The supported extensions, one comma-separated literal, each entry once (case aside: "hdp"
// and "HDP" are one entry written twice). The web's image formats and the video containers of
// phones and cameras come last; videos are cleaned of their metadata, never re-encoded.
inline constexpr char kSupportedExtensions[] =
    "jpg,jpe,jpeg,jp2,tif,tiff,png,miff,hdp,ps,psd,dng,CR2,CRW,CIFF,CS1,ERF,FFF,HDP,WDP,MEF,MIE,MOS,MRW,NEF,"
    "ORF,ORI,PEF,RAF,RAW,DCP,NRW,RW2,RWL,ARW,IND,INDD,INDT,MPO,PSB,SR2,SRW,EPS,EPSF,JPX,THM,VRD,ARQ,CR3,EXIF,"
    "EXV,FLIF,HEIC,HEIF,HIF,IIQ,INSP,JXL,QTIF,QTI,QIF,X3F,WEBP,AVIF,GIF,APNG,MP4,MOV,M4V,3GP,3G2";

// The video containers among them (their metadata lives in QuickTime atoms, not in Exif).
inline constexpr char kVideoExtensions[] = "MP4,MOV,M4V,3GP,3G2";

// The names in folder that pass filters, in name order (in order's sense of case; names equal
// but for case, by case). QDir's own sorted listing keeps a file information object per entry
// while it sorts, about a kilobyte each: too much for a folder of 100,000 photos.
QStringList SortedNames(const QString& folder, QDir::Filters filters, Qt::CaseSensitivity order);

// The suffix of path: what follows the last dot of its file name, or empty when the name has
// no dot ("a.b/file" has none).
QString Suffix(const QString& path);

// True when the suffix of path, in any case, is one of kSupportedExtensions: "clip.mpeg",
// "photo.xjpg" and "notes.tif.txt" are not images.
bool IsSupportedImagePath(const QString& path);

// True when the suffix of path is one of kVideoExtensions.
bool IsVideoPath(const QString& path);

// True when the suffix of path, in any case, is a JPEG's: jpg, jpeg or jpe.
bool IsJpegPath(const QString& path);

// True when the suffix of path, in any case, is png.
bool IsPngPath(const QString& path);

// True when the suffix of path, in any case, is webp.
bool IsWebpPath(const QString& path);

// True for a file the add-folder lists: a regular file (or one whose name could not be decoded,
// which is listed so the run can say why it is not cleaned) with a supported extension.
bool IsListableImage(const QString& path);

// Appends folder's files (not hidden ones) and/or sub-folders to list: a folder's own files
// first (name order, case-insensitive), then each sub-folder, depth first when recurse.
// Unreadable folders add nothing and the walk goes on; a folder reached a second time (a link
// cycle) is not entered, and a link to a folder outside folder is not followed.
void WalkFolder(const QString& folder, clsListEmu& list, bool files, bool folders, bool recurse);

// What an add-folder leaves out besides what is no image.
struct FolderRules
{
    // Symbolic links to files are left out unless followLinks: inside a folder they may have
    // been put there by anybody who can write to it, and lead anywhere on the disk.
    bool followLinks = false;
    // Files whose name is exactly what the output naming of options makes from another image of
    // the same folder (Pelaro's own earlier outputs) are left out unless includeOutputs; with
    // no options, none are.
    bool includeOutputs = false;
    const CleanOptions* options = nullptr;
};

// The images an add-folder adds for folder, and how many it left out and why.
struct FolderImages
{
    QStringList images;
    int links = 0;   // links to files left out
    int outputs = 0; // earlier outputs left out
};

// Takes the images out of candidates (paths of one walk, in its order) as rules say.
FolderImages SelectImages(const QStringList& candidates, const FolderRules& rules);

// The line that tells the user what an add-folder left out; empty when nothing was.
QString LeftOutText(const FolderImages& found);

// The images the add-folder adds for folder, in the order it adds them.
FolderImages ImagesInFolder(const QString& folder, const FolderRules& rules);

} // namespace ImageFiles
