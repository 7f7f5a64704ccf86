#pragma once

#include <QString>

// What ExifTool can do from some version on, from its change log. Code that depends on the
// ExifTool at hand asks here instead of writing the number itself.
enum class ExifToolFact
{
    // Safe to run: older versions run code hidden in crafted files (before 12.24) or commands in
    // file names ending in "|" (before 12.38). Every category line works from here on.
    RunsSafely,
    // Deletes content credentials (JUMBF) as a group, "-JUMBF:all=".
    DeletesJumbf,
    // Deletes C2PA content credentials from a PNG.
    DeletesJumbfFromPng,
    // Deletes them from TIFF-based, QuickTime-based (MP4, HEIC) and WebP files.
    DeletesJumbfFromTiffVideoAndWebp,
};

struct ExifToolSinceRow
{
    ExifToolFact fact;
    // The first version that has it, in hundredths: 1264 is 12.64.
    int since;
};

// Every fact with its version, one row each.
inline constexpr ExifToolSinceRow kExifToolSince[] = {
    {ExifToolFact::RunsSafely, 1238},
    {ExifToolFact::DeletesJumbf, 1264},
    {ExifToolFact::DeletesJumbfFromPng, 1268},
    {ExifToolFact::DeletesJumbfFromTiffVideoAndWebp, 1270},
};

// The first version that has fact, as a number (12.64).
constexpr double ExifToolSince(ExifToolFact fact)
{
    for (const ExifToolSinceRow& row : kExifToolSince) {
        if (row.fact == fact)
            return row.since / 100.0;
    }
    return 0.0;
}

// The first version that has fact as ExifTool writes it ("12.70").
QString ExifToolSinceText(ExifToolFact fact);

// Whether the ExifTool that reports version ("12.57") has fact; false when the version is no
// number.
bool ExifToolHas(ExifToolFact fact, const QString& version);
