#pragma once
// Every getter that takes only the UI language, by name, so that checks (placeholders, empty slots, untranslated
// slots) can run over all texts at once.
#include <span>
#include <string>

namespace zt::text {

struct TextGetterEntry {
    const char* name;
    std::string (*get)(int nLanguage);
};

std::span<const TextGetterEntry> TextGetterCatalogue();

}  // namespace zt::text
