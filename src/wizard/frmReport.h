#pragma once

#include "window/TextViewer.h"

// The metadata viewer: every tag ExifTool finds in one file, in a read-only monospace text.
class frmReport : public TextViewer
{
    Q_OBJECT

public:
    // output is ExifTool's standard output for path; its first line (the file's own header) is
    // dropped. A note (what the last run made of the file) stands above the tags.
    frmReport(const QString& path, const QString& output, QWidget* parent = nullptr,
              const QString& note = QString());

    // The text ExifTool's output shows in the viewer: everything after its first line break,
    // binary data described for a window user.
    static QString ReportText(const QString& output);
};
