#pragma once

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
};

// The rows in the order they are tried; the first that matches a tag decides.
const std::vector<LeftoverRule>& LeftoverRules();
