#pragma once

class QLocale;

// The program speaks the user's language where it has a translation (German, French and Spanish
// so far), and so do Qt's own dialogs and buttons through Qt's translations on the system.
// English needs no translation: without one, every text stays as written in the program.
//
// Installs the translations for the locale's languages (QLocale::system() follows LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG), replacing any installed before; tells whether the program's own
// was found for one of them.
bool InstallProgramTranslation(const QLocale &locale);

// Takes back what InstallProgramTranslation installed, so the texts are English again.
void RemoveProgramTranslation();
