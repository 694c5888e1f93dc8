#pragma once
// Every user-visible text of the program in the 13 UI languages (0 English ... 12 Polish). Getters give English
// for 0 and for any index outside 1..12; the vocabulary tables are indexed directly with 0..12.
#include "core/text/catalogue.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/language_names.h"
#include "core/text/localized.h"
#include "core/text/main_window_texts.h"
#include "core/text/setting_help.h"
#include "core/text/status_texts.h"
#include "core/text/vocabulary.h"
