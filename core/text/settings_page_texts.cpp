#include "core/text/settings_page_texts.h"

#include "core/text/getter_macro.h"

namespace zt::text {

ZT_LOCALIZED_GETTER(GetTextDefault, "DEFAULT", "DÉFAUT", "STANDARD", "DEFAULT", "初期設定", "기본값", "PREDEF.",
                    "STANDAARD", "ПО УМОЛЧ.", "默认", "OLETUS", "VÝCHOZÍ", "DOMYŚLNIE")

}  // namespace zt::text
