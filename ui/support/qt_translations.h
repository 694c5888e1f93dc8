#pragma once
// Qt's own texts (the standard file dialogs' buttons, columns and places, the edit fields' context menus) in the
// program's UI language, from the translations installed with Qt (Debian's qt6-translations-l10n). Where a
// language has no translation file, Qt's texts stay English.
#include <QString>

namespace zt::ui {

// The locale name of Qt's translation files for a UI language ("de", "zh_CN"); empty for English.
QString QtTranslationLocale(int nLanguage);

// Installs Qt's translation for the language in the application, replacing the one installed before; English
// removes it. True when the language's texts are in use (always for English).
bool UseQtTranslations(int nLanguage);

}  // namespace zt::ui
