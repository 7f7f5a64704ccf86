// The window in another language: started with LANG=de_DE.UTF-8 (CTest sets it), it loads the
// German translation the way the program does and shows German on every page. In English and
// in every translation Pelaro ships, each page shows its captions translated, no two controls
// of a page share a keyboard mnemonic, and no caption is cut off.
#include "WizardFixture.h"

#include "engine/CleaningRun.h"
#include "platform/Translations.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/ExecutePage.h"
#include "wizard/FinishedPage.h"
#include "wizard/OutputPage.h"
#include "wizard/ReadyPage.h"
#include "wizard/WelcomePage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

namespace {

// The languages Pelaro ships beside English, as the translations/pelaro_<language>.ts files
// name them.
const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ja", "zh_CN"};

// The window's language as the test needs it: none (the English of the sources) or the one
// InstallTranslations finds for locale.
void UseLanguage(const QString& language)
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (!language.isEmpty()) {
        // The translation names its language as its translator wrote it ("de_DE", "zh_CN").
        const QString loaded = Platform::InstallTranslations(*qApp, QLocale(language));
        QVERIFY2(!loaded.isEmpty() && QLocale(loaded).language() == QLocale(language).language(),
                 qPrintable(loaded));
    }
}

// Rows "<language>" for English (an empty language) and every translation.
void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const char* language : kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A language whose translation is not among the program's resources yet is skipped, not failed:
// the translations test already fails for a text a translation lacks.
#define SKIP_UNLESS_TRANSLATED(language)                                                                     \
    if (!(language).isEmpty() && !QFile::exists(QStringLiteral(":/i18n/pelaro_%1.qm").arg(language)))        \
    QSKIP(qPrintable(QStringLiteral("no translation for %1").arg(language)))

// The captions a user reads on the shown page, by the name of their control: labels and buttons,
// the button row included.
QMap<QString, QString> Captions(frmMain& w)
{
    QMap<QString, QString> captions;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(&w))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            captions.insert(widget->objectName(), label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty())
            captions.insert(widget->objectName(), button->text());
    }
    return captions;
}

// A caption is words when it holds a run of four lower-case letters; names (Exif, GeoTIFF,
// APP14), numbers and web addresses read the same in every language.
bool IsWords(const QString& caption)
{
    static const QRegularExpression word(QStringLiteral("[a-z]{4}"));
    return !caption.contains(QLatin1String("://")) &&
           word.match(QString(caption).remove(QLatin1Char('&'))).hasMatch();
}

// Where a caption does not show all of its text at the size the window gives it; empty when it fits.
QString CutOff(QWidget* widget)
{
    QString text;
    QSize needs;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->pixmap().isNull())
            return QString();
        text = label->text();
        // A label that wraps needs its height for its width; one that does not, its one line.
        needs =
            label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->minimumSizeHint();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
        needs = button->minimumSizeHint().expandedTo(button->sizeHint());
    }
    if (text.isEmpty() || (needs.width() <= widget->width() && needs.height() <= widget->height()))
        return QString();
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(widget->width())
        .arg(widget->height());
}

// The letter after a single "&", upper case; none when the caption has no mnemonic.
QChar Mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i;
    }
    return QChar();
}

// Where two buttons of the shown page share a mnemonic; empty when none do. letters counts the
// mnemonics found.
QString MnemonicClash(frmMain& w, int* letters)
{
    QMap<QChar, QString> taken;
    QString clash;
    for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&w))
            continue;
        const QChar letter = Mnemonic(button->text());
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            clash += QStringLiteral("%1 in \"%2\" and \"%3\"\n")
                         .arg(letter)
                         .arg(taken.value(letter), button->text());
        taken.insert(letter, button->text());
    }
    *letters = int(taken.size());
    return clash;
}

// Every caption of the shown page that does not show its whole text.
QStringList CutOffCaptions(frmMain& w)
{
    QStringList cut;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&w))
            continue;
        const QString problem = CutOff(widget);
        if (!problem.isEmpty())
            cut << widget->objectName() + QStringLiteral(": ") + problem;
    }
    return cut;
}

// What one page showed in the walk below.
struct PageSeen
{
    QMap<QString, QString> captions;
    QString mnemonicClash;
    int mnemonics = 0;
    QStringList cutOff;
};

// Every page as a user meets it, in one window: one image listed, each page reached with Next
// from the one before; page 7, which a run leaves by itself, shown on its own where the run
// would start; page 8 after the run (the image is no JPEG, so the run reports a failure and its
// log link). Page 5 shows "Start" when the ready page is skipped: its mnemonics are taken with
// both captions.
QMap<int, PageSeen> WalkEveryPage()
{
    QMap<int, PageSeen> seen;
    WizardFixture f;
    frmMain& w = f.Open();
    w.show();
    f.AddFiles({f.MakeFile(QStringLiteral("photos/IMG_0001.jpg"))});
    auto look = [&w, &seen](int page) {
        QCoreApplication::processEvents();
        PageSeen& at = seen[page];
        at.captions = Captions(w);
        at.mnemonicClash = MnemonicClash(w, &at.mnemonics);
        at.cutOff = CutOffCaptions(w);
    };
    for (int page = 1; page <= 6; ++page) {
        f.GoToPage(page);
        if (QTest::currentTestFailed())
            return {};
        look(page);
        if (page == 5) {
            w.readyPage()->chkSkipReadyPage->setChecked(true);
            w.ShowPage();
            int letters = 0;
            seen[5].mnemonicClash += MnemonicClash(w, &letters);
            seen[5].mnemonics = std::min(seen[5].mnemonics, letters);
            w.readyPage()->chkSkipReadyPage->setChecked(false);
            w.ShowPage();
        }
    }
    w.iCurrentPage = 7;
    w.ShowPage();
    look(7);
    w.iCurrentPage = 6;
    w.ShowPage();
    f.GoToPage(8);
    if (QTest::currentTestFailed())
        return {};
    look(8);
    return seen;
}

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

    // Every page in English, the captions the translations are compared with.
    QMap<int, PageSeen> m_english;

private slots:
    // main() loaded the translation for the environment's locale before any test ran.
    void germanFromTheEnvironment()
    {
        QCOMPARE(qgetenv("LANG"), QByteArray("de_DE.UTF-8"));
        QCOMPARE(QLocale().language(), QLocale::German);

        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        f.AddFiles({f.MakeFile(QStringLiteral("photos/IMG_0001.jpg"))});
        QCOMPARE(f.Find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("Willkommen bei Pelaro!"));
        QCOMPARE(w.cmdNext->text(), QStringLiteral("&Weiter >"));
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("S&chließen"));

        // Every page, reached as a user reaches it; the image is no JPEG, so the run fails and
        // the finished page reports that in German too.
        const struct
        {
            int page;
            const char* widget;
            const char* german;
        } pages[] = {
            {2, "lblTopTitle", "Bilddateien auswählen"},
            {2, "cmdInput", "Bilder &hinzufügen"},
            {3, "lblTopTitle", "Optionen (1/3)"},
            {3, "optOutputMode0", "&Original überschreiben"},
            {4, "lblTopTitle", "Optionen (2/3)"},
            {4, "chkCleanAll", "Alle &unterstützten"},
            {5, "lblTopTitle", "Optionen (3/3)"},
            {5, "chkKeepOrientation", "Bildausrichtung &erhalten"},
            {6, "lblTopTitle", "Bereit zum Start"},
            {6, "Label29", "Bereit zum Start"},
        };
        for (const auto& expected : pages) {
            f.GoToPage(expected.page);
            auto* widget = f.Find<QWidget>(QString::fromLatin1(expected.widget));
            QVERIFY(widget);
            const QString text = qobject_cast<QLabel*>(widget)
                                     ? qobject_cast<QLabel*>(widget)->text()
                                     : qobject_cast<QAbstractButton*>(widget)->text();
            QCOMPARE(text, QString::fromUtf8(expected.german));
        }
        QVERIFY(w.readyPage()->lblReadySummary->text().startsWith(QStringLiteral("1 Bild wird bereinigt.")));
        QCOMPARE(w.cmdNext->text(), QStringLiteral("&Starten >"));

        f.GoToPage(8);
        QCOMPARE(w.finishedPage()->Label15->text(), QStringLiteral("Fertig!"));
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("&Beenden"));
        const QString summary = w.finishedPage()->lblExecuteInfo->text();
        QVERIFY2(summary.contains(QStringLiteral("1 Datei konnte nicht bereinigt werden.")),
                 qPrintable(summary));
        QVERIFY2(w.finishedPage()->lblLinkButton3->text() != QStringLiteral("Open problem log..."),
                 qPrintable(w.finishedPage()->lblLinkButton3->text()));

        // Page 7 is gone by now; its caption is checked on its own.
        w.iCurrentPage = 7;
        w.ShowPage();
        QCOMPARE(w.executePage()->Label2->text(),
                 QStringLiteral("Bilder werden verarbeitet, bitte warten..."));
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("&Abbrechen"));
    }

    void everyPage_data() { AddLanguageRows(); }

    // Each language gets one window, walked through every page; on each page:
    // - no two controls share a keyboard mnemonic: two with one mnemonic make Alt+letter a guess,
    //   and a translation must keep them apart as the English does, the button row included;
    // - every caption of words reads differently from the English, so a text that lost its
    //   translation (a caption set before the translator was installed, a context renamed)
    //   shows up; a word that a language writes as English does ("Options" in French) is listed;
    // - the longest translation decides the widths: every label and button shows its whole
    //   caption at the window's size (offscreen, the default font at 100 %).
    void everyPage()
    {
        QFETCH(QString, language);
        SKIP_UNLESS_TRANSLATED(language);
        static const QMap<QString, QStringList> sameAsEnglish = {
            {QStringLiteral("de"), {QStringLiteral("Homepage:")}},
            {QStringLiteral("fr"),
             {QStringLiteral("Options (1/3)"), QStringLiteral("Options (2/3)"),
              QStringLiteral("Options (3/3)"), QStringLiteral("1 image")}},
        };
        if (m_english.isEmpty()) {
            UseLanguage(QString());
            m_english = WalkEveryPage();
            QCOMPARE(m_english.size(), 8);
        }
        QMap<int, PageSeen> seen = language.isEmpty() ? m_english : QMap<int, PageSeen>();
        if (!language.isEmpty()) {
            UseLanguage(language);
            seen = WalkEveryPage();
        }
        QCOMPARE(seen.size(), 8);
        for (int page = 1; page <= 8; ++page) {
            const PageSeen& at = seen.value(page);
            const QString where = QStringLiteral("page %1: ").arg(page);
            QVERIFY2(at.mnemonicClash.isEmpty(), qPrintable(where + at.mnemonicClash));
            QVERIFY2(at.mnemonics > 0, qPrintable(where + QStringLiteral("no mnemonic")));
            QVERIFY2(at.cutOff.isEmpty(), qPrintable(where + at.cutOff.join(QLatin1Char('\n'))));
            if (language.isEmpty())
                continue;
            const QMap<QString, QString>& english = m_english.value(page).captions;
            QVERIFY2(!english.isEmpty(), qPrintable(where + QStringLiteral("no English captions")));
            int words = 0;
            for (auto it = english.cbegin(); it != english.cend(); ++it) {
                if (!IsWords(it.value()) || sameAsEnglish.value(language).contains(it.value()))
                    continue;
                ++words;
                QVERIFY2(
                    at.captions.value(it.key()) != it.value(),
                    qPrintable(where + QStringLiteral("%1 still reads \"%2\"").arg(it.key(), it.value())));
            }
            QVERIFY2(words > 0, qPrintable(where + QStringLiteral("no caption of words")));
        }
    }

    void readySummaryShowsWhole_data() { AddLanguageRows(); }

    // The longest summary the ready page can hold (overwriting, a date, the failed-files rule, a
    // RAW file) shows every line without scrolling, in every language.
    void readySummaryShowsWhole()
    {
        QFETCH(QString, language);
        SKIP_UNLESS_TRANSLATED(language);
        UseLanguage(language);
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        f.AddFiles({f.MakeFile(QStringLiteral("photos/IMG_0001.jpg")),
                    f.MakeFile(QStringLiteral("photos/IMG_0002.CR2"))});
        w.outputPage()->SetOutputMode(0);
        w.additionalOptionsPage()->chkResetFileDates->setChecked(true);
        w.additionalOptionsPage()->chkDeleteFileOnFail->setChecked(true);
        w.additionalOptionsPage()->optProcessingFailButton[1]->setChecked(true);
        w.additionalOptionsPage()->txtProcessingFailFolder->setText(
            QStringLiteral("/home/user/Pictures/failed"));
        f.GoToPage(6);
        QCoreApplication::processEvents();
        QVERIFY2(w.readyPage()->lblReadySummary->text().contains(QStringLiteral("RAW")),
                 qPrintable(w.readyPage()->lblReadySummary->text()));
        QCOMPARE(w.readyPage()->SummaryShortfall(), 0);
    }

    void resultListMenu_data() { AddLanguageRows(); }

    // The context menu of page 8's list is its own set of mnemonics: translated, each entry with
    // a letter of its own.
    void resultListMenu()
    {
        QFETCH(QString, language);
        SKIP_UNLESS_TRANSLATED(language);
        UseLanguage(language);
        WizardFixture f;
        f.Open();
        const QStringList english{QStringLiteral("&Copy"), QStringLiteral("Show &Metadata")};
        QStringList captions;
        QMap<QChar, QString> taken;
        for (const QAction* action : f.Find<QWidget>(QStringLiteral("lwFilesCleaned"))->actions()) {
            const QString caption = action->text();
            captions << caption;
            const QChar letter = Mnemonic(caption);
            QVERIFY2(!letter.isNull() && !taken.contains(letter), qPrintable(caption));
            taken.insert(letter, caption);
            QVERIFY2(english.contains(caption) == language.isEmpty(), qPrintable(caption));
        }
        QCOMPARE(captions.size(), english.size());
    }

    void cleanupTestCase() { UseLanguage(QString()); }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // As the program does at its start.
    Platform::InstallTranslations(app);
    tst_Languages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Languages.moc"
