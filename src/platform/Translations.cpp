/*
 * Installs Pelaro's translation and then Qt's own, both parented to app. Pelaro's is tried in the
 * installed folder before the built-in ":/i18n" resources, and Qt's is tried only once Pelaro's
 * has loaded, so a window left in English gets no Qt translation either.
 */
#include "platform/Translations.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Platform {

QString InstalledTranslationsFolder()
{
    return QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/pelaro/translations"));
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* own = new QTranslator(&app);
    const bool loaded =
        own->load(locale, QStringLiteral("pelaro"), QStringLiteral("_"), InstalledTranslationsFolder()) ||
        own->load(locale, QStringLiteral("pelaro"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (!loaded) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);

    // Qt's buttons ("Yes", "Cancel") and dialogs speak the same language where Qt has it.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // The language is the one Pelaro's translator loaded, not Qt's.
    return own->language();
}

} // namespace Platform
