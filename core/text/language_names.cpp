/*
 * Converts between a language's index, its English name and its name in a UI language, all from
 * one constant table with a column per UI language. Searches read the English column alone, and
 * translation finds the row there and then reads the same row in the requested column. A language
 * must therefore keep its row in every column, and the English names must differ from each other,
 * since the search stops at the first match.
 */
#include "core/text/language_names.h"

namespace zt::text {

namespace {

using NameColumn = std::array<const char*, kLanguageNameCount>;

// One column per UI language, rows in language-name order: English, French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish, Danish, Norwegian, Swedish, Turkish, Hungarian,
// Portuguese, Hebrew, Greek, Slovene. Portuguese is European Portuguese in every column but English; Slovene has
// a name of its own in the English column only.
constexpr std::array<NameColumn, kLanguageCount> kNames = {{
    {"English", "French", "German", "Italian", "Japanese", "Korean", "Spanish", "Dutch", "Russian", "Chinese",
     "Finnish", "Czech", "Polish", "Danish", "Norwegian", "Swedish", "Turkish", "Hungarian", "Portuguese",
     "Hebrew", "Greek", "Slovene"},
    {"Anglais", "Français", "Allemand", "Italien", "Japonais", "Coréen", "Espagnol", "Néerlandais", "Russe",
     "Chinois", "Finnois", "Tchèque", "Polonais", "Danois", "Norvégien", "Suédois", "Turc", "Hongrois",
     "Portugais européen", "Hébreu", "Grec", "Slovene"},
    {"Englisch", "Französisch", "Deutsch", "Italienisch", "Japanisch", "Koreanisch", "Spanisch", "Niederländisch",
     "Russisch", "Chinesisch", "Finnisch", "Tschechisch", "Polnisch", "Dänisch", "Norwegisch", "Schwedisch",
     "Türkisch", "Ungarisch", "Portugiesisch (Europa)", "Hebräisch", "Griechisch", "Slovene"},
    {"Inglese", "Francese", "Tedesco", "Italiano", "Giapponese", "Coreano", "Spagnolo", "Olandese", "Russo",
     "Cinese", "Finlandese", "Ceco", "Polacco", "Danese", "Norvegese", "Svedese", "Turco", "Ungherese",
     "Portoghese europeo", "Ebraico", "Greco", "Slovene"},
    {"英語", "フランス語", "ドイツ語", "イタリア語", "日本語", "韓国語", "スペイン語", "オランダ語", "ロシア語",
     "中国語", "フィンランド語", "チェコ語", "ポーランド語", "デンマーク語", "ノルウェー語", "スウェーデン語",
     "トルコ語", "ハンガリー語", "（ヨーロッパ） ポルトガル語", "ヘブライ語", "ギリシャ語", "Slovene"},
    {"영어", "프랑스어", "독일어", "이탈리아어", "일본어", "한국어", "스페인어", "네덜란드어", "러시아어", "중국어",
     "핀란드어", "체코어", "폴란드어", "덴마크어", "노르웨이어", "스웨덴어", "터키어", "헝가리어",
     "유럽 포르투갈어", "히브리어", "그리스어", "Slovene"},
    {"Inglés", "Francés", "Alemán", "Italiano", "Japonés", "Coreano", "Español", "Neerlandés", "Ruso", "Chino",
     "Finlandés", "Checo", "Polaco", "Danés", "Noruego", "Sueco", "Turco", "Húngaro", "Portugués de Europa",
     "Hebreo", "Griego", "Slovene"},
    {"Engels", "Frans", "Duits", "Italiaans", "Japans", "Koreaans", "Spaans", "Nederlands", "Russisch", "Chinees",
     "Fins", "Tsjechisch", "Pools", "Deens", "Noors", "Zweeds", "Turks", "Hongaars", "Portugees (Europa)",
     "Hebreeuws", "Grieks", "Slovene"},
    {"Английский", "Французский", "Немецкий", "Итальянский", "Японский", "Корейский", "Испанский",
     "Нидерландский", "Русский", "Китайский", "Финский", "Чешский", "Польский", "Датский", "Норвежский",
     "Шведский", "Турецкий", "Венгерский", "Португальский (Европа)", "Иврит", "Греческий", "Slovene"},
    {"英语", "法语", "德语", "意大利语", "日语", "韩语", "西班牙语", "荷兰语", "俄语", "中文", "芬兰语", "捷克语",
     "波兰语", "丹麦语", "挪威语", "瑞典语", "土耳其语", "匈牙利语", "欧洲葡语", "希伯来语", "希腊语", "Slovene"},
    {"Englanti", "Ranska", "Saksa", "Italia", "Japani", "Korea", "Espanja", "Hollanti", "Venäjä", "Kiina",
     "Suomen kieli", "Tšekki", "Puola", "Tanska", "Norja", "Ruotsi", "Turkki", "Unkari", "Portugali (Eurooppa)",
     "Heprea", "Kreikka", "Slovene"},
    {"Angličtina", "Francouzština", "Němčina", "Italština", "Japonština", "Korejština", "Španělština",
     "Nizozemština", "Ruština", "Čínština", "Finština", "Čeština", "Polština", "Dánština", "Norština",
     "Švédština", "Turečtina", "Maďarština", "Portugalština (evropská)", "Hebrejština", "Řečtina", "Slovene"},
    {"Angielski", "Francuski", "Niemiecki", "Włoski", "Japoński", "Koreański", "Hiszpański", "Niderlandzki",
     "Rosyjski", "Chiński", "Fiński", "Czeski", "Polski", "Duński", "Norweski", "Szwedzki", "Turecki",
     "Węgierski", "Portugalski europejski", "Hebrajski", "Grecki", "Slovene"},
}};

// Folds A to Z by arithmetic, so the result does not depend on the process locale: 'R' becomes 'R'
// - 'A' + 'a' = 'r'. Bytes of multi-byte UTF-8 characters lie outside that range and have to match
// exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Besides settling unequal lengths early, this keeps b[i] in range, as the loop is bounded by
    // a alone.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string GetLanguageName(int nLanguage, int nUiLanguage) {
    // The UI index picks the column and the language index the row: UI language 9 with language 1
    // gives "法语".
    const auto& column = kNames[(nUiLanguage >= 1 && nUiLanguage < kLanguageCount) ? nUiLanguage : kEnglish];
    // The bound is the 22 names, not the 13 UI languages, so 13..21 pass. The column is already
    // chosen, so index 22 in German gives "Englisch".
    if (nLanguage < 0 || nLanguage >= kLanguageNameCount) nLanguage = kEnglish;
    return column[static_cast<std::size_t>(nLanguage)];
}

// Inverse of FindLanguageIndex within the table: 13 gives "Danish", which is found again at 13.
std::string GetLanguageNameEnglish(int nLanguage) { return GetLanguageName(nLanguage, kEnglish); }

// The result can be as high as 21. A caller that wants a UI language must check it against
// kLanguageCount, as "Swedish" gives 15.
int FindLanguageIndex(const std::string& name, int bDefaultToEnglish) {
    for (int i = 0; i < kLanguageNameCount; ++i)
        if (EqualsIgnoringAsciiCase(name, kNames[kEnglish][static_cast<std::size_t>(i)])) return i;
    return bDefaultToEnglish ? 0 : -1;
}

std::string TranslateLanguageName(const std::string& name, int nUiLanguage) {
    // Passing 0 keeps an unknown name apart from English; with the default on, it would be
    // translated as "English".
    const int index = FindLanguageIndex(name, 0);
    // "swedish" in German finds row 15 and gives "Schwedisch". "Deutsch" is no English name and
    // returns as it came.
    return index < 0 ? name : GetLanguageName(index, nUiLanguage);
}

}  // namespace zt::text
