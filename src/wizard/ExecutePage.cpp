/*
 * Builds the cleaning page and keeps its progress lines current while a run lasts. The constructor
 * lays out the picture, the title, the status line, the bar, the count and time-left row, and the
 * current-file line. ShowProgress fills them from one CleanProgress, and ResetProgress empties
 * them before a new run. TimeLeftText turns a seconds estimate into a rounded clock text.
 */
#include "wizard/ExecutePage.h"

#include "engine/CleaningRun.h"
#include "window/Icons.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

#include <algorithm>

namespace {

// A one-line label that shows as much of its text as fits, cut in the middle: the start and
// the end of a file name tell files apart best. It never asks for more width than it gets.
class MiddleElidedLabel : public QLabel
{
public:
    explicit MiddleElidedLabel(QWidget* parent) : QLabel(parent)
    {
        // Ignored width lets the layout give the label any width, so a long file name never widens
        // the page; the text is cut to fit instead.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Plain text, so a file name with markup characters is shown as typed.
        setTextFormat(Qt::PlainText);
    }
    void SetFullText(const QString& text)
    {
        m_full = text;
        Elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The text that fits depends on the width, so it is cut again after each resize.
        QLabel::resizeEvent(event);
        Elide();
    }

private:
    void Elide()
    {
        // Before the first layout the width can be negative; clamping to 0 keeps elidedText from
        // getting a negative width.
        const QString shown =
            fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(0, contentsRect().width()));
        setText(shown);
        // The tooltip holds the full name only when the label shows a cut version; otherwise it is
        // cleared.
        setToolTip(shown == m_full ? QString() : m_full);
    }

    QString m_full;
};

} // namespace

ExecutePage::ExecutePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picFrameExecute"));

    imgProcessing = new QLabel(this);
    imgProcessing->setObjectName(QStringLiteral("imgProcessing"));
    imgProcessing->setFixedSize(55, 53);
    Icons::ShowPicture(imgProcessing, QStringLiteral("processing"));
    Label2 = new QLabel(tr("Processing images, please wait..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    Label2->setFont(titleFont);
    lblProcessing = new QLabel(this);
    lblProcessing->setObjectName(QStringLiteral("lblProcessing"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    lblProgressCount = new QLabel(this);
    lblProgressCount->setObjectName(QStringLiteral("lblProgressCount"));
    lblTimeLeft = new QLabel(this);
    lblTimeLeft->setObjectName(QStringLiteral("lblTimeLeft"));
    lblTimeLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCurrentFile = new MiddleElidedLabel(this);
    lblCurrentFile->setObjectName(QStringLiteral("lblCurrentFile"));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(Label2);
    auto* status = new QHBoxLayout;
    status->setContentsMargins(8, 0, 0, 0);
    status->addWidget(lblProcessing);
    texts->addLayout(status);

    auto* counts = new QHBoxLayout;
    counts->addWidget(lblProgressCount);
    counts->addStretch(1);
    counts->addWidget(lblTimeLeft);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 24, 8);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(12);
    layout->addWidget(imgProcessing, 0, 0, Qt::AlignTop);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(ProgressBar, 1, 1);
    auto* below = new QVBoxLayout;
    below->setSpacing(4);
    below->addLayout(counts);
    below->addWidget(lblCurrentFile);
    layout->addLayout(below, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}

void ExecutePage::ResetProgress()
{
    ProgressBar->setValue(0);
    lblProgressCount->clear();
    lblTimeLeft->clear();
    // The cast holds because the constructor creates lblCurrentFile as a MiddleElidedLabel.
    static_cast<MiddleElidedLabel*>(lblCurrentFile)->SetFullText(QString());
}

void ExecutePage::ShowProgress(const CleanProgress& progress)
{
    const QLocale locale;
    // A total of zero or less has no count to show; exactly one file takes the singular text.
    if (progress.total <= 0)
        lblProgressCount->clear();
    else if (progress.total == 1)
        lblProgressCount->setText(tr("%1 of 1 file").arg(locale.toString(progress.done)));
    else
        lblProgressCount->setText(
            tr("%1 of %2 files").arg(locale.toString(progress.done), locale.toString(progress.total)));
    lblTimeLeft->setText(TimeLeftText(progress.secondsLeft));
    // Only the file name is shown, not its folder; an empty current path clears the line.
    static_cast<MiddleElidedLabel*>(lblCurrentFile)
        ->SetFullText(progress.current.isEmpty() ? QString() : QFileInfo(progress.current).fileName());
    // Last, so that whoever follows the bar finds the lines under it up to date.
    ProgressBar->setValue(progress.Percent());
}

QString ExecutePage::TimeLeftText(int secondsLeft)
{
    // A negative value means the run has no estimate yet, so the label stays empty.
    if (secondsLeft < 0)
        return QString();
    if (secondsLeft < 10)
        return tr("A few seconds left");
    // Coarse steps, so the figure does not flicker: 5 seconds under a minute, 10 above.
    const int step = secondsLeft < 60 ? 5 : 10;
    // Rounds to the nearest step: 47 s gives (47 + 2) / 5 * 5 = 45, shown as "0:45"; 127 s gives
    // (127 + 5) / 10 * 10 = 130, shown as "2:10".
    const int rounded = (secondsLeft + step / 2) / step * step;
    const int hours = rounded / 3600;
    const int minutes = rounded / 60 % 60;
    const int seconds = rounded % 60;
    // Hours appear only from 3600 s up: 3725 s rounds to 3730 and shows as "1:02:10", with minutes
    // and seconds padded to two digits.
    const QString clock = hours > 0
                              ? QStringLiteral("%1:%2:%3")
                                    .arg(hours)
                                    .arg(minutes, 2, 10, QLatin1Char('0'))
                                    .arg(seconds, 2, 10, QLatin1Char('0'))
                              : QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
    return tr("About %1 left").arg(clock);
}
