#include "engine/WhatIsLeftTable.h"

#include <QCoreApplication>

// Tag names that appear in several groups (macros, so rows can join them to other names).
#define CAPTURE_DATES                                                                                        \
    "DateTimeOriginal|CreateDate|DateTimeDigitized|SubSecTimeOriginal|SubSecTimeDigitized|"                  \
    "OffsetTimeOriginal|OffsetTimeDigitized|DateCreated|TimeCreated|DigitalCreationDate|"                    \
    "DigitalCreationTime|CreationTime"
#define EMBEDDED_IMAGES                                                                                      \
    "ThumbnailImage|PreviewImage|JpgFromRaw|OtherImage|PreviewTIFF|ThumbnailTIFF|PreviewPNG|ThumbnailPNG"
#define OWNERS "Artist|Author|Creator|By-line|Copyright|CopyrightNotice|Rights|OwnerName|CameraOwnerName"
#define PLACES                                                                                               \
    "City|Sub-location|Sublocation|Province-State|State|Country|Country-PrimaryLocationName|Location"
// The video containers ExifTool reads as QuickTime (its FileType).
#define VIDEOS "MP4|MOV|M4V|3GP|3G2"
// Every kind built on QuickTime's boxes whose movie and track headers carry dates: the videos,
// Canon's CR3 and CRM, and image sequences in HEIF and AVIF.
#define QUICKTIME_KINDS VIDEOS "|CR3|CRM|HEIC|HEIF|AVIF"
// The names of a camera, a lens or the program that wrote a file.
#define DEVICE_NAMES                                                                                         \
    "Make|Model|LensMake|LensModel|LensInfo|LensType|LensID|Lens|UniqueCameraModel|LocalizedCameraModel|"    \
    "CameraModelName|HostComputer"
// The dates of a video's movie, track and media headers.
#define HEADER_DATES "CreateDate|ModifyDate|TrackCreateDate|TrackModifyDate|MediaCreateDate|MediaModifyDate"
#define DOCUMENT_IDS                                                                                         \
    "DocumentID|InstanceID|OriginalDocumentID|DerivedFrom(Document|Instance|OriginalDocument)ID|"            \
    "DocumentAncestors|ImageUniqueID|RawDataUniqueID|OriginalRawFileName"

namespace {

// What a finding is, as the report names it.
const char* const kComment = QT_TRANSLATE_NOOP("WhatIsLeft", "comment");
const char* const kContentCredentials = QT_TRANSLATE_NOOP("WhatIsLeft", "content credentials");
const char* const kDate = QT_TRANSLATE_NOOP("WhatIsLeft", "date");
const char* const kDevice = QT_TRANSLATE_NOOP("WhatIsLeft", "device");
const char* const kDownloadOrigin = QT_TRANSLATE_NOOP("WhatIsLeft", "download origin");
const char* const kEditHistory = QT_TRANSLATE_NOOP("WhatIsLeft", "edit history");
const char* const kEmbeddedImage = QT_TRANSLATE_NOOP("WhatIsLeft", "embedded image");
const char* const kGeneratorText = QT_TRANSLATE_NOOP("WhatIsLeft", "generator text");
const char* const kIdentifier = QT_TRANSLATE_NOOP("WhatIsLeft", "identifier");
const char* const kLocation = QT_TRANSLATE_NOOP("WhatIsLeft", "location");
const char* const kPerson = QT_TRANSLATE_NOOP("WhatIsLeft", "person");
const char* const kTrailingData = QT_TRANSLATE_NOOP("WhatIsLeft", "trailing data");

const char* const kCannotWriteHere =
    QT_TRANSLATE_NOOP("WhatIsLeft", "ExifTool cannot remove it from this kind of file");
const char* const kVideoStructure = QT_TRANSLATE_NOOP("WhatIsLeft", "part of the video's structure");
const char* const kPsdStructure = QT_TRANSLATE_NOOP("WhatIsLeft", "part of the Photoshop file's structure");
const char* const kInsideImageData =
    QT_TRANSLATE_NOOP("WhatIsLeft", "ExifTool cannot remove a segment inside the image data");
const char* const kHiddenSegment = QT_TRANSLATE_NOOP("WhatIsLeft", "metadata inside the image data");

} // namespace

// Groups: Exif's IFDs are family 1 (IFD0, ExifIFD, GPS, IFD1) inside family 0 EXIF; a maker's
// notes are family 0 MakerNotes. What a box removes follows CategoryArguments: Exif removes its
// GPS and thumbnail too, Photoshop its IPTC, and the "-CommonIFD0=" line of the IFD0 box names
// Artist, Copyright and the XP tags.
const std::vector<LeftoverRule>& LeftoverRules()
{
    static const std::vector<LeftoverRule> rules = {
        // A photo kept upright is the point of keeping Orientation.
        {".*", "Orientation", "", kNoBox},
        // ExifTool's warning about data after the image, then its own and derived tags (the tags
        // they come from are reported themselves).
        {"ExifTool", "Warning", kTrailingData, kBoxOther, "(?i)trailer"},
        {"ExifTool|System|Composite", ".*", "", kNoBox},

        // APP segments between the scans of a progressive image, where no reader of metadata looks
        // and no writer reaches.
        {"ImageData", ".*", kHiddenSegment, kNoBox, nullptr, nullptr, kInsideImageData},

        // Blocks reported whole.
        {"JUMBF", ".*", kContentCredentials, kBoxOther, nullptr, "All", kCannotWriteHere},
        {"Trailer|AFCP|CanonVRD|FotoStation|Insta360|NikonApp|PhotoMechanic", ".*", kTrailingData, kBoxOther,
         nullptr, "All"},
        {"MPF", "MPImage\\d+", kTrailingData, kBoxOther},
        {"MPF", "PreviewImage", kEmbeddedImage, kBoxOther},

        // Videos. The headers of the movie and its tracks hold fields for when they were made,
        // which ExifTool can change but not delete; a header that records none holds zeros.
        {"QuickTime|Track\\d+", HEADER_DATES, kDate, kNoBox, "[1-9]", "Dates", kVideoStructure,
         QUICKTIME_KINDS},
        {"QuickTime|Track\\d+", HEADER_DATES, "", kNoBox, nullptr, nullptr, nullptr, QUICKTIME_KINDS},
        // The name of the encoder in a track's sample description, part of the track itself; a
        // bare codec name tells nothing of the device.
        {"QuickTime|Track\\d+", "CompressorName", kDevice, kNoBox,
         "^(?!\\s*(?i:lavc|avc coding|hevc coding|h\\.26[45]|hevc|avc|mpeg-4 video|jpeg|photo - jpeg|apple "
         "prores))",
         nullptr, kVideoStructure, QUICKTIME_KINDS},
        // A phone's position and capture date live in the metadata atoms; the GPS box removes
        // the position there and in XMP (KindArguments), and "-all=" removes every atom.
        {"Keys|ItemList|UserData", "GPSCoordinates|Location.*", kLocation, kBoxGps | kBoxOther, nullptr,
         nullptr, nullptr, VIDEOS},
        {"XMP", "GPS.*", kLocation, kBoxXmp | kBoxGps, nullptr, nullptr, nullptr, VIDEOS},
        {"Keys|ItemList|UserData", "CreationDate|ContentCreateDate|DateTimeOriginal", kDate, kBoxOther,
         nullptr, nullptr, nullptr, VIDEOS},

        // Places.
        {"GPS", ".*", kLocation, kBoxExif | kBoxGps},
        {"XMP", "GPS.*", kLocation, kBoxXmp},
        {"MakerNotes", "GPS.*", kLocation, kBoxExif},
        {"GeoTiff", ".*", kLocation, kBoxGeoTiff},
        {"EXIF", "GeoTiff.*|ModelTiePoint|ModelTransform|ModelPixelScale|PixelScale", kLocation,
         kBoxExif | kBoxGeoTiff},
        {"IPTC", PLACES, kLocation, kBoxIptc},
        {"XMP", PLACES "|LocationCreated.*|LocationShown.*", kLocation, kBoxXmp},
        {".*", "GPS.*|LocationInformation|.*ISO6709.*", kLocation, kBoxOther},

        // People and owners.
        {"IFD0", "Artist|Copyright|XPAuthor", kPerson, kBoxExif | kBoxTiffIfd0},
        {"IFD0", "XPComment", kComment, kBoxExif | kBoxTiffIfd0},
        {"EXIF|MakerNotes", OWNERS, kPerson, kBoxExif},
        {"EXIF|MakerNotes", "UserComment", kComment, kBoxExif},
        {"XMP-mwg-rs|XMP-MP", "RegionName|RegionPersonDisplayName", kPerson, kBoxXmp},
        {"XMP-mwg-rs|XMP-MP", "Region.*", kPerson, kBoxXmp, nullptr, "Regions"},
        {"XMP", OWNERS "|PersonInImage.*|CreatorContactInfo.*", kPerson, kBoxXmp},
        {"XMP", "UserComment", kComment, kBoxXmp},
        {"IPTC", OWNERS "|Writer-Editor|Contact", kPerson, kBoxIptc},

        // Text of the programs that made a picture (image generators put their prompt here).
        {"PNG",
         "Parameters|Prompt|Workflow|Software|Comment|Sd-metadata|Invokeai_metadata|Dream|Generation_data",
         kGeneratorText, kBoxOther},
        {".*", OWNERS, kPerson, kBoxOther},
        {".*", "Comment|UserComment|XPComment", kComment, kBoxOther},

        // Devices: the names of camera, lens and program, and serial numbers. Make and Model are
        // among the tags the IFD0 box names.
        {"IFD0", "Make|Model", kDevice, kBoxExif | kBoxTiffIfd0},
        {"EXIF", DEVICE_NAMES, kDevice, kBoxExif},
        {"XMP", DEVICE_NAMES, kDevice, kBoxXmp},
        {"Photoshop", "WriterName|ReaderName", kDevice, kBoxPhotoshop, nullptr, nullptr, kPsdStructure,
         "PSD|PSB"},
        {"Photoshop", "WriterName|ReaderName", kDevice, kBoxPhotoshop},
        {"EXIF|MakerNotes", ".*SerialNumber", kDevice, kBoxExif},
        {"XMP", ".*SerialNumber", kDevice, kBoxXmp},
        {".*", ".*SerialNumber|" DEVICE_NAMES, kDevice, kBoxOther},

        // Dates of capture.
        {"EXIF|MakerNotes", CAPTURE_DATES, kDate, kBoxExif},
        {"XMP", CAPTURE_DATES, kDate, kBoxXmp},
        {"IPTC", CAPTURE_DATES, kDate, kBoxIptc},
        {".*", CAPTURE_DATES, kDate, kBoxOther},

        // Unique identifiers and edit history.
        {"EXIF", DOCUMENT_IDS, kIdentifier, kBoxExif},
        {"XMP", DOCUMENT_IDS, kIdentifier, kBoxXmp},
        {"XMP", "History.*", kEditHistory, kBoxXmp, nullptr, "History"},
        {".*", DOCUMENT_IDS, kIdentifier, kBoxOther},

        // Embedded pictures, which may carry metadata of their own.
        {"EXIF|MakerNotes", EMBEDDED_IMAGES, kEmbeddedImage, kBoxExif | kBoxThumbnail},
        {"Photoshop", "PhotoshopThumbnail|" EMBEDDED_IMAGES, kEmbeddedImage, kBoxPhotoshop},
        {"XMP", "Thumbnails.*|" EMBEDDED_IMAGES, kEmbeddedImage, kBoxXmp},
        {".*", EMBEDDED_IMAGES, kEmbeddedImage, kBoxOther},

        // What is left of a maker's notes: settings and ids of one camera body and lens.
        {"MakerNotes", ".*", kDevice, kBoxExif, nullptr, "All"},
        {"EXIF", "MakerNote.*", kDevice, kBoxExif, nullptr, "MakerNotes"},

        // Where a download came from, recorded by browsers beside the file.
        {"xattr", "user\\.xdg\\.(origin|referrer)\\..*", kDownloadOrigin, kNoBox},
    };
    return rules;
}

// C2PA content credentials (JUMBF) can be deleted from PNG and from TIFF-based, QuickTime-based
// (MP4, HEIC) and WebP files from some version on; from a GIF no version deletes them yet.
const std::vector<RemovableSince>& RemovableSinceRows()
{
    static const std::vector<RemovableSince> rows = {
        {"JUMBF", "PNG|APNG", ExifToolFact::DeletesJumbfFromPng},
        {"JUMBF", "TIFF|BTF|DNG|WEBP|HEIC|HEIF|AVIF|" VIDEOS, ExifToolFact::DeletesJumbfFromTiffVideoAndWebp},
    };
    return rows;
}

#undef CAPTURE_DATES
#undef EMBEDDED_IMAGES
#undef OWNERS
#undef PLACES
#undef DOCUMENT_IDS
#undef VIDEOS
#undef QUICKTIME_KINDS
#undef DEVICE_NAMES
#undef HEADER_DATES
