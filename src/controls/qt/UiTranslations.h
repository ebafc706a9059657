// The user's language for the program: Qt's own catalogue for its dialogs and buttons
// (qtbase_<language>.qm from Qt's translations folder) and the program's catalogue
// (translations/tonvale_<language>.qm beside the program, built from translations/*.ts), both
// installed in the application, and the core units' Translate bound to them.
#pragma once

#include <QString>

// Installs the catalogues of strLanguage (a name of kUiLanguages; empty for English, which
// installs nothing) found in strProgramFolder. False when the program's own catalogue is missing
// or unreadable: the program then stays English. A missing catalogue of Qt's own only leaves
// Qt's dialogs in English.
bool InstallUiTranslations(const QString& strLanguage, const QString& strProgramFolder);

// Removes what InstallUiTranslations installed and unbinds Translate: English again.
void RemoveUiTranslations();

// The program's catalogue of a language, as a path under strProgramFolder.
QString UiCatalogueFile(const QString& strLanguage, const QString& strProgramFolder);

// The skin file painted for a language: "skin.dat" for English, "skin-<language>.dat" else.
QString SkinFileName(const QString& strLanguage);
