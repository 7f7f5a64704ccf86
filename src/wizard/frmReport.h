#pragma once

#include <QDialog>

class QPlainTextEdit;

// The metadata viewer: every tag ExifTool finds in one file, in a read-only monospace box.
class frmReport : public QDialog
{
    Q_OBJECT

public:
    // output is ExifTool's standard output; its first line (the file's own header) is dropped.
    explicit frmReport(const QString& output, QWidget* parent = nullptr);

    // The text ExifTool's output shows in the viewer: everything after its first line break.
    static QString ReportText(const QString& output);

private:
    QPlainTextEdit* m_txtReport;
};

// Runs ExifTool on path with "-a -G1 -s" and shows the viewer, modal over parent; a failing
// call shows "There was an error reading the file..." instead. Returns the viewer (it deletes
// itself when closed), or nullptr when none was shown.
frmReport* ShowMetadataViewer(QWidget* parent, const QString& path);
