#include "engine/WhatIsLeftTable.h"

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
#define DOCUMENT_IDS                                                                                         \
    "DocumentID|InstanceID|OriginalDocumentID|DerivedFrom(Document|Instance|OriginalDocument)ID|"            \
    "DocumentAncestors|ImageUniqueID"

namespace {

const char* const kCannotWriteHere = "ExifTool cannot remove it from this kind of file";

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
        {"ExifTool", "Warning", "trailing data", kBoxOther, "(?i)trailer"},
        {"ExifTool|System|Composite", ".*", "", kNoBox},

        // Blocks reported whole.
        {"JUMBF", ".*", "content credentials", kBoxOther, nullptr, "All", kCannotWriteHere},
        {"Trailer|AFCP|CanonVRD|FotoStation|Insta360|NikonApp|PhotoMechanic", ".*", "trailing data",
         kBoxOther, nullptr, "All"},
        {"MPF", "MPImage\\d+", "trailing data", kBoxOther},
        {"MPF", "PreviewImage", "embedded image", kBoxOther},

        // Places.
        {"GPS", ".*", "location", kBoxExif | kBoxGps},
        {"XMP", "GPS.*", "location", kBoxXmp},
        {"MakerNotes", "GPS.*", "location", kBoxExif},
        {"GeoTiff", ".*", "location", kBoxGeoTiff},
        {"EXIF", "GeoTiff.*|ModelTiePoint|ModelTransform|ModelPixelScale|PixelScale", "location",
         kBoxExif | kBoxGeoTiff},
        {"IPTC", PLACES, "location", kBoxIptc},
        {"XMP", PLACES "|LocationCreated.*|LocationShown.*", "location", kBoxXmp},
        {".*", "GPS.*|LocationInformation|.*ISO6709.*", "location", kBoxOther},

        // People and owners.
        {"IFD0", "Artist|Copyright|XPAuthor", "person", kBoxExif | kBoxTiffIfd0},
        {"IFD0", "XPComment", "comment", kBoxExif | kBoxTiffIfd0},
        {"EXIF|MakerNotes", OWNERS, "person", kBoxExif},
        {"EXIF|MakerNotes", "UserComment", "comment", kBoxExif},
        {"XMP-mwg-rs|XMP-MP", "RegionName|RegionPersonDisplayName", "person", kBoxXmp},
        {"XMP-mwg-rs|XMP-MP", "Region.*", "person", kBoxXmp, nullptr, "Regions"},
        {"XMP", OWNERS "|PersonInImage.*|CreatorContactInfo.*", "person", kBoxXmp},
        {"XMP", "UserComment", "comment", kBoxXmp},
        {"IPTC", OWNERS "|Writer-Editor|Contact", "person", kBoxIptc},

        // Text of the programs that made a picture (image generators put their prompt here).
        {"PNG",
         "Parameters|Prompt|Workflow|Software|Comment|Sd-metadata|Invokeai_metadata|Dream|Generation_data",
         "generator text", kBoxOther},
        {".*", OWNERS, "person", kBoxOther},
        {".*", "Comment|UserComment|XPComment", "comment", kBoxOther},

        // Devices.
        {"EXIF|MakerNotes", ".*SerialNumber", "device", kBoxExif},
        {"XMP", ".*SerialNumber", "device", kBoxXmp},
        {".*", ".*SerialNumber", "device", kBoxOther},

        // Dates of capture.
        {"EXIF|MakerNotes", CAPTURE_DATES, "date", kBoxExif},
        {"XMP", CAPTURE_DATES, "date", kBoxXmp},
        {"IPTC", CAPTURE_DATES, "date", kBoxIptc},
        {".*", CAPTURE_DATES, "date", kBoxOther},

        // Unique identifiers and edit history.
        {"EXIF", DOCUMENT_IDS, "identifier", kBoxExif},
        {"XMP", DOCUMENT_IDS, "identifier", kBoxXmp},
        {"XMP", "History.*", "edit history", kBoxXmp, nullptr, "History"},
        {".*", DOCUMENT_IDS, "identifier", kBoxOther},

        // Embedded pictures, which may carry metadata of their own.
        {"EXIF|MakerNotes", EMBEDDED_IMAGES, "embedded image", kBoxExif | kBoxThumbnail},
        {"Photoshop", "PhotoshopThumbnail|" EMBEDDED_IMAGES, "embedded image", kBoxPhotoshop},
        {"XMP", "Thumbnails.*|" EMBEDDED_IMAGES, "embedded image", kBoxXmp},
        {".*", EMBEDDED_IMAGES, "embedded image", kBoxOther},

        // What is left of a maker's notes: settings and ids of one camera body and lens.
        {"MakerNotes", ".*", "device", kBoxExif, nullptr, "All"},
        {"EXIF", "MakerNote.*", "device", kBoxExif, nullptr, "MakerNotes"},

        // Where a download came from, recorded by browsers beside the file.
        {"xattr", "user\\.xdg\\.(origin|referrer)\\..*", "download origin", kNoBox},
    };
    return rules;
}

#undef CAPTURE_DATES
#undef EMBEDDED_IMAGES
#undef OWNERS
#undef PLACES
#undef DOCUMENT_IDS
