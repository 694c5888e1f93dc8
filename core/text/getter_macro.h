#pragma once
// Defines a getter of the GetText family over its 13 constant texts (English first, then languages 1..12).
#include "core/text/localized.h"

#define ZT_LOCALIZED_GETTER(Name, ...)                                  \
    namespace {                                                         \
    constexpr ::zt::text::LocalizedText k##Name##Texts = {__VA_ARGS__}; \
    }                                                                   \
    std::string Name(int nLanguage) { return ::zt::text::PickText(k##Name##Texts, nLanguage); }
