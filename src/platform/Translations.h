#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace Platform {

// Puts the program's texts, and Qt's own (dialog buttons, file dialogs), into the language of
// locale. Pelaro's translation is looked for first in the installed translations folder, so a
// packager can add a language without a rebuild, then among the program's resources. English
// needs nothing: it is the language the texts are written in. Returns the language loaded
// ("de_DE"), or an empty text when the window stays English.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

// The folder "share/pelaro/translations" beside the program's "bin" folder.
QString InstalledTranslationsFolder();

} // namespace Platform
