// Renders every page of the real main window into PNG files, so the look can be reviewed
// without a display: tools/render-pages.sh runs it offscreen at the default scale and at 150%.
//
// The window is started like the tests start it (a program folder of its own in a temporary
// folder, every dialog answered by a script), so rendering never touches real settings.
//
// Usage: pelaro_render_pages <output folder> <name suffix> [dark] [LANGUAGE]
//   dark      Fusion with a dark palette, as a dark desktop theme gives it
//   LANGUAGE  the translation to show ("de"), loaded as the program loads it

#include "wizard/WizardFixture.h"

#include "engine/CleaningRun.h"
#include "platform/Translations.h"

#include "window/BalloonTip.h"
#include "window/CTooltip.h"
#include "window/Icons.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/ExecutePage.h"
#include "wizard/FilesPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/OutputPage.h"
#include "wizard/ResultList.h"
#include "wizard/TrailingTextDelegate.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTextStream>

namespace {

QString g_folder;
QString g_suffix;
QList<QImage> g_sheet; // every page of one window, for the overview

bool Save(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents();
    const QString path = QDir(g_folder).filePath(QStringLiteral("%1@%2.png").arg(name, g_suffix));
    const QImage image = widget->grab().toImage();
    const bool saved = image.save(path);
    g_sheet.append(image);
    QTextStream(stdout) << (saved ? "wrote " : "FAILED ") << path << Qt::endl;
    return saved;
}

void ShowPage(frmMain& w, int page)
{
    w.iCurrentPage = page;
    w.ShowPage();
}

// Twenty files of a run that went every way, as the finished page lists them.
CleanResult MixedRun()
{
    CleanResult result;
    struct Made
    {
        FileOutcome outcome;
        int finding; // 0: none, 1: kept by choice, 2: could not be removed
        const char* reason;
    };
    const Made kinds[] = {
        {FileOutcome::Cleaned, 0, ""},
        {FileOutcome::Cleaned, 1, ""},
        {FileOutcome::Cleaned, 2, ""},
        {FileOutcome::Failed, 0, "File format error"},
        {FileOutcome::Declined, 0, ""},
        {FileOutcome::Cancelled, 0, ""},
        {FileOutcome::Skipped, 0, "File not found, not cleaned"},
    };
    for (int i = 0; i < 20; ++i) {
        const Made& made = kinds[i % 7];
        FileResult file;
        file.listed = QStringLiteral("/home/user/Pictures/IMG_%1.jpg").arg(1000 + i);
        file.input = file.listed;
        file.output = QStringLiteral("/home/user/Pictures/IMG_%1_cleaned.jpg").arg(1000 + i);
        file.outcome = made.outcome;
        file.reason = QString::fromUtf8(made.reason);
        // What page 2 read before the run; nothing of a file ExifTool could not read.
        if (made.outcome != FileOutcome::Failed && made.outcome != FileOutcome::Skipped)
            file.tagsBefore = 38 + i;
        if (made.outcome == FileOutcome::Cleaned) {
            file.checked = i != 14;
            file.findings.path = file.output;
            if (made.finding > 0)
                file.findings.findings.push_back(
                    Finding{QStringLiteral("IFD0"), QStringLiteral("Make"), QStringLiteral("PelaroCam"),
                            QStringLiteral("device"), made.finding == 1, QString()});
            if (file.checked)
                file.tagsAfter = made.finding == 0 ? 0 : made.finding == 1 ? 14 : 2;
        }
        result.files.push_back(file);
    }
    return result;
}

// The finished page as a run leaves it: with problems the error info and the log link show.
void FillFinished(frmMain& w, bool problems)
{
    FinishedPage* f = w.finishedPage();
    const CleanResult mixed = MixedRun();
    // The texts a run writes, in the window's language.
    f->lblExecuteInfo->setText(problems
                                   ? SummaryText(9, 1234 * 1024, 2, 5, problems, true, NotCleanedNotes(3, 3))
                                   : SummaryText(3, 1234 * 1024, 2, 0, false, false));
    f->lblErrorInfo->setVisible(problems);
    f->lblErrorInfo->setText(
        QCoreApplication::translate("ProblemFiles", "1 problem file was moved to recycle bin."));
    f->lblLinkButton3->setVisible(problems);
    f->lblLinkButton3->setText(QCoreApplication::translate("CleaningController", "Open problem log..."));
    f->lblWhatIsLeft->setText(problems
                                  ? WhatIsLeftSummary(WhatIsLeftOf(mixed))
                                  : QCoreApplication::translate(
                                        "WhatIsLeft", "All cleaned files are free of identifying metadata."));
    f->lblWhatIsLeft->show();
    f->lblLinkButton7->setVisible(problems);
    f->lblCleanedFiles->setText(QCoreApplication::translate(
        "CleaningController", "Files of this run (double-click one to see its metadata):"));
    if (problems) {
        ResultList::Fill(*f->lwFilesCleaned, mixed);
        return;
    }
    f->lwFilesCleaned->clear();
    const int before[] = {42, 57, 9};
    int n = 0;
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "holiday.png"}) {
        auto* item = new QListWidgetItem(
            Icons::Picture(QStringLiteral("result-clean")),
            QStringLiteral("%1 \u2013 %2").arg(QString::fromUtf8(name), VerdictText(FileVerdict::Clean)));
        item->setData(TrailingTextDelegate::kTextRole,
                      QCoreApplication::translate("ResultList", "%1 → %2 tags").arg(before[n++]).arg(0));
        f->lwFilesCleaned->addItem(item);
    }
}

// The files page once the tag counts are read: the made-up files hold none ExifTool can read, so
// the page's own reads are waited for and counts like a camera's are shown instead.
void ShowTagCounts(frmMain& w)
{
    FilesPage* page = w.filesPage();
    if (!QTest::qWaitFor([page] { return !page->IsCounting(); }, 30000))
        QTextStream(stderr) << "the tag counts were still being read" << Qt::endl;
    const int counts[] = {42, 1, 57};
    for (int row = 0; row < page->lwFiles->count(); ++row) {
        QListWidgetItem* item = page->lwFiles->item(row);
        const int count = counts[row % 3];
        item->setData(FilesPage::kTagCountRole, count);
        item->setData(TrailingTextDelegate::kTextRole, FilesPage::TagCountText(count));
    }
}

bool RenderAll(WizardFixture& f, frmMain& w, const QString& prefix)
{
    bool ok = true;
    ShowTagCounts(w);
    for (int page = 1; page <= 8; ++page) {
        if (page == 8)
            FillFinished(w, false);
        ShowPage(w, page);
        ok = Save(&w, QStringLiteral("%1page%2").arg(prefix).arg(page)) && ok;
    }
    // The variants a run or an option brings out.
    FillFinished(w, true);
    ShowPage(w, 8);
    ok = Save(&w, prefix + QStringLiteral("page8-problems")) && ok;
    w.additionalOptionsPage()->chkResetFileDates->setChecked(true);
    w.additionalOptionsPage()->chkDeleteFileOnFail->setChecked(true);
    // The folder for failed files chosen but missing: the page says so under the box.
    w.additionalOptionsPage()->optProcessingFailButton[1]->setChecked(true);
    w.additionalOptionsPage()->txtProcessingFailFolder->setText(QStringLiteral("/no/such/folder"));
    ShowPage(w, 5);
    ok = Save(&w, prefix + QStringLiteral("page5-ticked")) && ok;
    // The ready page with the longest summary: a date, the failed-files rule, overwriting, a
    // RAW file.
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "holiday.png", "IMG_0003.CR2"})
        w.AddFile(f.MakeFile(QString::fromUtf8(name)));
    w.outputPage()->SetOutputMode(0);
    w.additionalOptionsPage()->optProcessingFailButton[1]->setChecked(true);
    w.additionalOptionsPage()->txtProcessingFailFolder->setText(QStringLiteral("/home/user/Pictures/failed"));
    ShowPage(w, 6);
    ok = Save(&w, prefix + QStringLiteral("page6-full")) && ok;
    w.additionalOptionsPage()->chkResetFileDates->setChecked(false);
    w.additionalOptionsPage()->chkDeleteFileOnFail->setChecked(false);
    // Mid-run, with a name too long for the page, as a camera folder copied twice gives it.
    CleanProgress progress;
    progress.done = 612;
    progress.total = 1500;
    progress.current = QStringLiteral(
        "/home/user/Pictures/2024 Sommerurlaub Gardasee/"
        "IMG_20240714_183512_HDR_Panorama_Sonnenuntergang_Malcesine_Hafen_Kopie (2) - Kopie.jpg");
    progress.secondsLeft = 95;
    w.executePage()->ShowProgress(progress);
    w.executePage()->lblProcessing->setText(CleaningRun::tr("Cleaning images..."));
    ShowPage(w, 7);
    ok = Save(&w, prefix + QStringLiteral("page7-running")) && ok;
    return ok;
}

// The balloon of the date option, as resting the mouse on its information icon shows it.
bool RenderBalloon(frmMain& w)
{
    ShowPage(w, 5);
    for (const auto& tip : w.Tooltips()) {
        if (tip->Target() && tip->Target()->objectName() == QLatin1String("picTooltip12") &&
            tip->TipWindow()) {
            QWidget* icon = tip->Target();
            tip->TipWindow()->ShowAt(icon->mapToGlobal(QPoint(icon->width() / 2, icon->height())));
            const bool saved = Save(tip->TipWindow(), QStringLiteral("balloon"));
            tip->TipWindow()->hide();
            g_sheet.removeLast();
            return saved;
        }
    }
    QTextStream(stderr) << "no balloon for picTooltip12" << Qt::endl;
    return false;
}

// All pages of one window side by side, three to a row, to look at in one go.
bool SaveSheet(const QString& name)
{
    if (g_sheet.isEmpty())
        return true;
    const int columns = 3;
    const int gap = 8;
    QSize cell;
    for (const QImage& image : std::as_const(g_sheet))
        cell = cell.expandedTo(image.size());
    const int rows = (int(g_sheet.size()) + columns - 1) / columns;
    QImage sheet(columns * (cell.width() + gap), rows * (cell.height() + gap), QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    for (int i = 0; i < g_sheet.size(); ++i) {
        const QImage& image = g_sheet.at(i);
        painter.drawImage(QPoint((i % columns) * (cell.width() + gap), (i / columns) * (cell.height() + gap)),
                          image);
    }
    painter.end();
    g_sheet.clear();
    const QString path = QDir(g_folder).filePath(QStringLiteral("%1sheet@%2.png").arg(name, g_suffix));
    const bool saved = sheet.save(path);
    QTextStream(stdout) << (saved ? "wrote " : "FAILED ") << path << Qt::endl;
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: pelaro_render_pages <output folder> <name suffix> [dark] [LANGUAGE]"
                            << Qt::endl;
        return 2;
    }
    g_folder = args.at(1);
    g_suffix = args.at(2);
    for (const QString& option : args.mid(3)) {
        if (option == QLatin1String("dark")) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(WizardFixture::DarkPalette());
        } else if (Platform::InstallTranslations(app, QLocale(option)).isEmpty()) {
            QTextStream(stderr) << "no translation for " << option << Qt::endl;
            return 2;
        }
    }
    QDir().mkpath(g_folder);

    bool ok = true;
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.AddFiles({f.MakeFile(QStringLiteral("photos/IMG_0001.jpg")),
                    f.MakeFile(QStringLiteral("photos/IMG_0002.jpg")),
                    f.MakeFile(QStringLiteral("photos/holiday.png"))});
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return 1;
        ok = RenderAll(f, w, QString()) && ok;
        ok = SaveSheet(QString()) && ok;
        ok = RenderBalloon(w) && ok;
    }
    {
        // A sizable window made larger: what stretches and what keeps its place.
        WizardFixture f;
        frmMain& w = f.Open("[Pelaro]\r\nresizableWindow=1\r\n");
        f.AddFiles({f.MakeFile(QStringLiteral("photos/IMG_0001.jpg")),
                    f.MakeFile(QStringLiteral("photos/holiday.png"))});
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return 1;
        w.resize(w.size() + QSize(160, 90));
        ok = RenderAll(f, w, QStringLiteral("wide-")) && ok;
        ok = SaveSheet(QStringLiteral("wide-")) && ok;
    }
    return ok ? 0 : 1;
}
