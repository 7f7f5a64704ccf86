/*
 * Describes the main window's help balloons as one table of target object names, titles and texts,
 * and attaches them. TooltipTable builds the table once, translating each entry at that moment.
 * CreateTooltips makes one CTooltip per entry and hands it the child widget whose object name
 * matches, while SetPictureButtonTooltips gives four buttons ordinary Qt tooltips. Numbered
 * entries name their targets through TooltipIconName, so an index must match the object name of a
 * widget in the window, or the entry gets no target.
 */
#include "window/TooltipSetup.h"

#include "window/CTooltip.h"

#include <QCoreApplication>
#include <QWidget>

// Index 3 gives "picTooltip3"; the index is not checked, and a name with no widget behind it is
// simply not found later.
QString TooltipIconName(int index)
{
    return QStringLiteral("picTooltip") + QString::number(index);
}

const std::vector<TooltipEntry>& TooltipTable()
{
    // The function-local static is built once, on the first call, and C++ makes that
    // initialization thread-safe; the translations are therefore fixed in whatever language is
    // loaded at that moment, and a later language switch does not change the table.
    static const std::vector<TooltipEntry> table = [] {
        // icon builds an entry for a numbered target from its index, translating title and text in
        // the "Tooltips" context.
        const auto icon = [](int index, const char* title, const char* text) {
            // QT_TRANSLATE_NOOP below only marks the literals for the translation tools and leaves
            // them untranslated; this translate call does the lookup, and its context must equal
            // the one in each mark for the lookup to find the translation.
            return TooltipEntry{TooltipIconName(index), QCoreApplication::translate("Tooltips", title),
                                QCoreApplication::translate("Tooltips", text)};
        };
        // The table has 20 entries in this order: numbered targets 0 to 16, the two buttons named
        // directly, then numbered target 17; CreateTooltips creates the tips in this order. The
        // button entries call translate themselves with literals, which the translation tools also
        // extract.
        return std::vector<TooltipEntry>{
            icon(0, QT_TRANSLATE_NOOP("Tooltips", "Exif"),
                 QT_TRANSLATE_NOOP(
                     "Tooltips",
                     "Exif is the standard metadata tag used by digital cameras to store information about "
                     "the "
                     "image, location, camera settings etc. It can be found in JPG, TIFF, PNG, MIFF and HDP "
                     "images, as "
                     "well as many TIFF-based RAW images.")),
            icon(1, QT_TRANSLATE_NOOP("Tooltips", "Exif GPS"),
                 QT_TRANSLATE_NOOP("Tooltips", "GeoLocation data is used to store information about the "
                                               "location where the photo was taken. "
                                               "The GPS tags are part of the EXIF standard, and are stored "
                                               "in a separate section within the "
                                               "EXIF "
                                               "information.")),
            icon(2, QT_TRANSLATE_NOOP("Tooltips", "Exif thumbnail image"),
                 QT_TRANSLATE_NOOP("Tooltips", "A thumbnail is a small representation of the image that can "
                                               "be used to quickly display a "
                                               "preview "
                                               "of the image.")),
            icon(
                3, QT_TRANSLATE_NOOP("Tooltips", "ICC Color Profile"),
                QT_TRANSLATE_NOOP(
                    "Tooltips",
                    "ICC profile information is used in many different file types including JPEG, TIFF, PDF, "
                    "Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color "
                    "appearance "
                    "of the image.")),
            icon(4, QT_TRANSLATE_NOOP("Tooltips", "XMP"),
                 QT_TRANSLATE_NOOP("Tooltips", "XMP is a metadata format which is being pushed by Adobe. "
                                               "Information in this format can be "
                                               "embedded in many different image file types including JPG, "
                                               "JP2, TIFF, GIF, EPS, PDF, PSD, "
                                               "DNG, "
                                               "PNG, DJVU and MIFF, as well as videos and audio formats.")),
            icon(5, QT_TRANSLATE_NOOP("Tooltips", "IPTC"),
                 QT_TRANSLATE_NOOP(
                     "Tooltips",
                     "This is an older meta information format that is slowly being phased out in favor of "
                     "XMP. "
                     "IPTC "
                     "information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.")),
            icon(6, QT_TRANSLATE_NOOP("Tooltips", "All other supported"),
                 QT_TRANSLATE_NOOP("Tooltips", "This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, "
                                               "PhotoMechanic, MIE, Ducky and "
                                               "MakerNotes.")),
            icon(7, QT_TRANSLATE_NOOP("Tooltips", "Prefix"),
                 QT_TRANSLATE_NOOP("Tooltips", "The prefix text is added IN FRONT of the current filename, "
                                               "in order to create a new image "
                                               "file.")),
            icon(8, QT_TRANSLATE_NOOP("Tooltips", "Suffix"),
                 QT_TRANSLATE_NOOP(
                     "Tooltips",
                     "The suffix text is added AFTER of the current filename, in order to create a new image "
                     "file.")),
            icon(9, QT_TRANSLATE_NOOP("Tooltips", "Photoshop Tag & Thumbnail"),
                 QT_TRANSLATE_NOOP("Tooltips", "Photoshop tags are found in PSD files, as well as inside "
                                               "embedded Photoshop information in "
                                               "many "
                                               "other file types (JPEG, TIFF, PDF, PNG to name a few). "
                                               "Removing this tag will also remove "
                                               "the IPTC "
                                               "tag.")),
            icon(10, QT_TRANSLATE_NOOP("Tooltips", "Remove all supported tags"),
                 QT_TRANSLATE_NOOP(
                     "Tooltips",
                     "Use this option to make sure that you remove as much metadata information as possible! "
                     "There is "
                     "one exception: The Adobe APP14 is not removed because doing so may change the image "
                     "apperance.")),
            icon(
                11, QT_TRANSLATE_NOOP("Tooltips", "Remove Tiff IFD0 data"),
                QT_TRANSLATE_NOOP(
                    "Tooltips",
                    "Tiff images can contain information in the first data chunk (IFD0), separate from other "
                    "tags. "
                    "This applies to TIFF files as well as image types based on the TIFF file format: ARQ, "
                    "ARW, "
                    "CR2, "
                    "DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, "
                    "SR2 "
                    "& SRW.")),
            icon(12, QT_TRANSLATE_NOOP("Tooltips", "Obfuscate file dates"),
                 QT_TRANSLATE_NOOP(
                     "Tooltips",
                     "The date of the image file can potentially reveal information about when the image was "
                     "taken "
                     "and/or modified. This option will set the file's Created, Modified and Accessed dates "
                     "to a "
                     "new "
                     "date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific "
                     "date). "
                     "Please "
                     "note that dates may change when the file is later altered, move, copied etc.")),
            icon(
                13, QT_TRANSLATE_NOOP("Tooltips", "Move erroneous files"),
                QT_TRANSLATE_NOOP(
                    "Tooltips",
                    "If there was an error and the file could not be processed (as indicated by the logs), "
                    "this "
                    "allows "
                    "you to move the original file to a folder or delete it. Note that if you choose to move "
                    "the file "
                    "to a folder, and another file with the same name already exists, the file will not be "
                    "moved. "
                    "Note: This does not apply to warnings, only errors. Files with warnings will still be "
                    "processed, "
                    "but may be visible in the logs.")),
            icon(14, "", ""),
            icon(15, QT_TRANSLATE_NOOP("Tooltips", "GeoTIFF"),
                 QT_TRANSLATE_NOOP(
                     "Tooltips",
                     "GeoLocation data is used to store information about the location where the photo was "
                     "taken. "
                     "GeoTIFF is used by TIFF files or image formats based on the TIFF file format.")),
            icon(16, QT_TRANSLATE_NOOP("Tooltips", "Adobe APP14"),
                 QT_TRANSLATE_NOOP(
                     "Tooltips",
                     "This tag is present in JPEG files and contains encoding information. If removed, the "
                     "image "
                     "apperance may be altered. Because of this it is not recommended to remove. It contains "
                     "no "
                     "personal information, but does indicate that an Adobe product has been used.")),
            TooltipEntry{QStringLiteral("cmdInput"), QCoreApplication::translate("Tooltips", "Add Images"),
                         QCoreApplication::translate(
                             "Tooltips",
                             "Click here to add images, or drag and drop them onto the file list to the "
                             "right.\r\n\r\nThis program is primarily designed to work on JPEG images, "
                             "but also works with other file formats, including: ARQ, ARW, CR2, CR3, "
                             "CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, "
                             "HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, "
                             "ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, "
                             "WebP, AVIF, GIF & APNG.\r\n\r\nVideos (MP4, MOV, M4V, 3GP & 3G2) are "
                             "cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the "
                             "picture and sound stay exactly as they are.")},
            TooltipEntry{QStringLiteral("cmdAddFolder"),
                         QCoreApplication::translate("Tooltips", "Add Images from Folder"),
                         QCoreApplication::translate(
                             "Tooltips",
                             "Same as above, but you choose a folder and the program will add all "
                             "images found in this folder and its sub-folders.")},
            icon(17, QT_TRANSLATE_NOOP("Tooltips", "Keep image orientation"),
                 QT_TRANSLATE_NOOP("Tooltips", "A photo taken with the camera turned is stored on its side, "
                                               "with a tag (Orientation) that "
                                               "tells viewers to turn it upright. Removing all metadata "
                                               "removes that tag too, and the photo "
                                               "then appears on its side. When this is ticked, the "
                                               "Orientation tag is written back into the "
                                               "cleaned file, and nothing else is kept.")),
        };
    }();
    // The reference stays valid for the whole program, since the table is a static that is never
    // rebuilt.
    return table;
}

// Appends one tooltip per table entry to tooltips, 20 per call, whether or not its target is
// found; a second call appends another full set beside the first. The vector owns the tips through
// unique_ptr, so they live exactly as long as the caller keeps them in it.
void CreateTooltips(QWidget* window, std::vector<std::unique_ptr<CTooltip>>& tooltips)
{
    // TooltipTable is called here, so the first CreateTooltips call may be what fixes the table's
    // language.
    for (const TooltipEntry& entry : TooltipTable()) {
        auto tip = std::make_unique<CTooltip>();
        // Every tip gets the same style, icon and timing values; only title and text come from the
        // entry.
        tip->SetStyle(1);
        tip->SetIcon(1);
        tip->SetVisibleTime(30000);
        tip->SetDelayTime(200);
        tip->SetTitle(entry.title);
        tip->SetTipText(entry.text);
        // findChild searches all descendants by object name, not only direct children, so a target
        // may sit inside container widgets; a null window leaves every tip without a target.
        QWidget* target = window ? window->findChild<QWidget*>(entry.target) : nullptr;
        // Create is called only with a widget that was found; an entry without one still keeps its
        // configured tip.
        if (target)
            tip->Create(target);
        // Pushing unconditionally keeps the vector's positions equal to the table's order.
        tooltips.push_back(std::move(tip));
    }
}

// Unlike CreateTooltips, this uses the widgets' own setToolTip, and it does nothing for a null
// window.
void SetPictureButtonTooltips(QWidget* window)
{
    if (!window)
        return;
    // Name and text pairs; the texts are only marked with QT_TRANSLATE_NOOP here and translated
    // inside the loop, in the "Tooltips" context, so the lookup follows the language loaded at
    // each call.
    const struct
    {
        const char* name;
        const char* tip;
    } plain[] = {
        {"cmdRemoveAll", QT_TRANSLATE_NOOP("Tooltips", "Clear the file list")},
        {"cmdRemoveSelected", QT_TRANSLATE_NOOP("Tooltips", "Remove selected files")},
        {"cmdOutputBrowse",
         QT_TRANSLATE_NOOP("Tooltips", "Browse for a folder to put the cleaned images in...")},
        {"cmdProcessingFailBrowse",
         QT_TRANSLATE_NOOP("Tooltips", "Browse for a folder to put the cleaned images in...")},
    };
    // The two browse buttons share one text, so both get the same translation. A button not
    // present in window is skipped; a found one has any earlier tooltip replaced.
    for (const auto& entry : plain) {
        if (QWidget* button = window->findChild<QWidget*>(QString::fromUtf8(entry.name)))
            button->setToolTip(QCoreApplication::translate("Tooltips", entry.tip));
    }
}
