#include "core/text/settings_page_texts.h"

#include "core/text/getter_macro.h"

namespace zt::text {

ZT_LOCALIZED_GETTER(GetTextDefault, "DEFAULT", "PAR DÉFAUT", "STANDARD", "PREDEFINITO", "初期設定", "기본값",
                    "PREDET.", "STANDAARD", "ПО УМОЛЧ.", "默认", "OLETUS", "VÝCHOZÍ", "DOMYŚLNE")

}  // namespace zt::text
