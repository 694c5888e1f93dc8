/*
 * Keeps at most one Qt translator installed in the application and swaps it when the UI language
 * changes. The translator and its language live in one function-local static, which owns the
 * translator for as long as Qt uses it.
 */
#include "ui/support/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <memory>

#include "core/text/localized.h"

namespace zt::ui {

namespace {

// In the order of the UI languages.
constexpr std::array<const char*, text::kLanguageCount> kLocales = {
    "", "fr", "de", "it", "ja", "ko", "es", "nl", "ru", "zh_CN", "fi", "cs", "pl",
};

struct Installed {
    std::unique_ptr<QTranslator> translator;
    int language = 0;
};

Installed& installed() {
    static Installed current;
    return current;
}

}  // namespace

QString QtTranslationLocale(int nLanguage) {
    // A number outside the table gives an empty locale, which is then treated like English.
    if (nLanguage < 0 || nLanguage >= text::kLanguageCount) return {};
    return QString::fromLatin1(kLocales[static_cast<std::size_t>(nLanguage)]);
}

bool UseQtTranslations(int nLanguage) {
    Installed& now = installed();
    const QString locale = QtTranslationLocale(nLanguage);
    if (now.translator && now.language == nLanguage) return true;
    if (now.translator) {
        QCoreApplication::removeTranslator(now.translator.get());
        now.translator.reset();
    }
    // Cleared before loading, so a failed load leaves Qt's texts in English and the next call for
    // that language tries again.
    now.language = 0;
    if (locale.isEmpty()) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    now.translator = std::move(translator);
    now.language = nLanguage;
    return true;
}

}  // namespace zt::ui
