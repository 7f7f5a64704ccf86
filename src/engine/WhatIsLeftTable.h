#pragma once

#include "engine/ExifToolVersions.h"
#include "engine/OptionRules.h"

#include <vector>

// One kind of metadata that can identify a person, a device or a place. groups and tags are
// regular expressions for whole names: groups matches ExifTool's family 0 or family 1 group
// ("EXIF", "GPS", "XMP", "XMP-dc", "MakerNotes"; "xattr" for extended attributes).
struct LeftoverRule
{
    const char* groups;
    const char* tags;
    // What it reveals, as the report names it; empty: never reported.
    const char* kind;
    // The boxes that remove it, any one of them; kNoBox when no box does.
    unsigned boxes;
    // A pattern the value must hold, when the name alone says too little.
    const char* value = nullptr;
    // Set for a block of many tags: reported once per file, as "Family0Group:block" ("All" for
    // the whole group, as in ExifTool's "-MakerNotes:All").
    const char* block = nullptr;
    // Why it may stay although a box that removes it was ticked.
    const char* note = nullptr;
    // The kinds of file the row is limited to, a regular expression for ExifTool's FileType;
    // null: every kind.
    const char* fileTypes = nullptr;
};

// The rows in the order they are tried; the first that matches a tag decides.
const std::vector<LeftoverRule>& LeftoverRules();

// From which ExifTool version a group can be deleted from a kind of file (by "-all=" and by
// the group's own line); an older ExifTool leaves it there whatever is ticked. groups and
// fileTypes are regular expressions for whole names (family 0 group, ExifTool's FileType).
struct RemovableSince
{
    const char* groups;
    const char* fileTypes;
    ExifToolFact since;
};

// The rows in the order they are tried; the first that matches decides.
const std::vector<RemovableSince>& RemovableSinceRows();
