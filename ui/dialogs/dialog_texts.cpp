/*
 * Defines the caption getter that the header declares, from one list of texts by language.
 */
#include "ui/dialogs/dialog_texts.h"

#include "core/text/getter_macro.h"

namespace zt::ui {

// The texts are told apart by position alone, so one added or dropped in the middle shifts those
// after it. Dutch and the languages after it repeat the English text, which keeps their places
// filled.
ZT_LOCALIZED_GETTER(GetTextApplyToVoicePromptLanguage,
                    "Apply To Voice Prompt Language",  // English
                    "Appliquer au Language du Message Guidé Parlé",  // French
                    "Auf Sprachansage Sprachwahl anwenden",  // German
                    "Appl. a Lingua Messaggio Vocale",  // Italian
                    "音声プロンプト言語に適用",  // Japanese
                    "음성안내 언어에 적용",  // Korean
                    "Aplicar a idioma del mensaje de voz",  // Spanish
                    "Apply To Voice Prompt Language",  // Dutch
                    "Apply To Voice Prompt Language",  // Russian
                    "Apply To Voice Prompt Language",  // Chinese
                    "Apply To Voice Prompt Language",  // Finnish
                    "Apply To Voice Prompt Language",  // Czech
                    "Apply To Voice Prompt Language")  // Polish

}  // namespace zt::ui
