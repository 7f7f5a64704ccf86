// The window in another language: started with LANG=de_DE.UTF-8 (CTest sets it), it loads the
// German translation the way the program does and shows German on every page; in English and
// in German, no two controls of a page share a keyboard mnemonic.
#include "WizardFixture.h"

#include "engine/CleaningRun.h"
#include "platform/Translations.h"
#include "wizard/ExecutePage.h"
#include "wizard/FinishedPage.h"
#include "wizard/ReadyPage.h"
#include "wizard/WelcomePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTranslator>

namespace {

// The window's language as the test needs it: none (the English of the sources) or the one
// InstallTranslations finds for locale.
void UseLanguage(const QString& language)
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (!language.isEmpty())
        QVERIFY(Platform::InstallTranslations(*qApp, QLocale(language)).startsWith(language));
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

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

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

    void mnemonicsDifferOnEveryPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        for (const char* language : {"", "de"}) {
            for (int page = 1; page <= 8; ++page)
                QTest::addRow("%s page %d", *language ? language : "en", page)
                    << QString::fromLatin1(language) << page;
        }
    }

    // Two controls with one mnemonic make Alt+letter a guess; a translation must keep them apart
    // as the English does, the button row included.
    void mnemonicsDifferOnEveryPage()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        UseLanguage(language);
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        // Page 5 shows "Start" when the ready page is skipped; both captions count there.
        w.readyPage()->chkSkipReadyPage->setChecked(page == 5);
        w.iCurrentPage = page;
        w.ShowPage();

        QMap<QChar, QString> taken;
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&w))
                continue;
            const QChar letter = Mnemonic(button->text());
            if (letter.isNull())
                continue;
            QVERIFY2(!taken.contains(letter), qPrintable(QStringLiteral("%1 in \"%2\" and \"%3\"")
                                                             .arg(letter)
                                                             .arg(taken.value(letter), button->text())));
            taken.insert(letter, button->text());
        }
        QVERIFY(!taken.isEmpty());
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
