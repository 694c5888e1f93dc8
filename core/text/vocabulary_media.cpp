// FM radio, settings-page names, captions, camera, lights and the option tables. Order of every list: English,
// French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
#include "core/text/vocabulary.h"

namespace zt::text {

// FM radio, settings pages and captions.
constexpr LocalizedTextTable FmRadioTable = {"FM Radio", "Radio FM", "UKW-Radio", "Radio FM", "FMラジオ",
                                             "FM 라디오", "Radio FM", "FM-radio", "FM-радио", "FM 收音机",
                                             "FM-radio", "Rádio FM", "Radio FM"};
// The position alone decides the language. A forgotten comma joins two neighbouring literals into
// one text and moves each later language down a place, so count thirteen texts after an edit.
// German says "UKW" where the other languages keep "FM".
constexpr LocalizedTextTable FmRadioPresetsTable = {
    "FM Radio Presets", "Présélections radio FM", "UKW-Senderspeicher", "Preselezioni radio FM",
    "FMラジオのプリセット", "FM 라디오 프리셋", "Presintonías de radio FM", "FM-radiovoorkeuzes",
    "Предустановки FM-радио", "FM 收音机预设", "FM-radion esiasetukset", "Předvolby rádia FM",
    "Zapisane stacje radia FM"};
// The short form without the radio. It is stored in full because it cannot be cut out of
// FmRadioPresetsTable by one rule: French has the word first in "Présélections radio FM", Finnish
// has it last in "FM-radion esiasetukset".
constexpr LocalizedTextTable PresetsTable = {
    "Presets", "Présélections", "Senderspeicher", "Preselezioni", "プリセット", "프리셋", "Presintonías",
    "Voorkeuzes", "Предустановки", "预设", "Esiasetukset", "Předvolby", "Zapisane stacje"};
// The wording for region matches RegionTable language by language, for example "Oblast rádia" and
// "Oblast" in Czech, so change the two together.
constexpr LocalizedTextTable RadioRegionTable = {
    "Radio Region", "Région radio", "Radioregion", "Regione radio", "ラジオの地域", "라디오 지역",
    "Región de radio", "Radioregio", "Регион радио", "收音机地区", "Radion alue", "Oblast rádia", "Region radia"};
// English, German and Polish (0, 2 and 12) share the text "Region". Equal texts in one table are
// therefore normal and no sign of an untranslated place.
constexpr LocalizedTextTable RegionTable = {"Region", "Région", "Region", "Regione", "地域",  "지역",   "Región",
                                            "Regio",  "Регион", "地区",   "Alue",    "Oblast", "Region"};
// "RDS AF" stays as it is in each language and only the explanation is translated. Japanese and
// Chinese use full-width brackets without a space before them, Korean uses ordinary brackets
// without a space, and the other ten have a space and ordinary brackets.
constexpr LocalizedTextTable RdsAfTable = {
    "RDS AF (Alternative Frequencies)", "RDS AF (Fréquences alternatives)", "RDS AF (Alternative Frequenzen)",
    "RDS AF (Frequenze alternative)", "RDS AF（代替周波数）", "RDS AF(대체 주파수)",
    "RDS AF (Frecuencias alternativas)", "RDS AF (Alternatieve frequenties)", "RDS AF (Альтернативные частоты)",
    "RDS AF（备选频率）", "RDS AF (Vaihtoehtoiset taajuudet)", "RDS AF (Alternativní frekvence)",
    "RDS AF (Częstotliwości alternatywne)"};
// Not word-for-word translations: German speaks of a station announcement and Russian of station
// hints, while the French and Italian texts do say guide.
constexpr LocalizedTextTable FmStationGuideTable = {
    "FM Station Guide", "Guide des stations FM", "UKW-Senderansage", "Guida stazioni FM", "FM局ガイド",
    "FM 방송국 안내", "Guía de emisoras FM", "FM-zendergids", "Подсказки FM-станций", "FM 电台指南",
    "FM-asemaopas", "Průvodce stanicemi FM", "Przewodnik stacji FM"};
// GetSettingPageName returns these for kind 1. French, German and Italian say "general" instead of
// "basic", so kind 1 in language 2 reads "Allgemein". Japanese and Chinese have the same two
// characters, at 4 and 9.
constexpr LocalizedTextTable BasicTable = {"Basic", "Général",   "Allgemein", "Generale", "基本", "기본",
                                           "Básico", "Basis",    "Основные",  "基本",     "Perus", "Základní",
                                           "Podstawowe"};
// GetSettingPageName returns these for kind 2; with language 9 it gives "快速拨号".
constexpr LocalizedTextTable SpeedDialTable = {
    "Speed Dial", "Numérotation rapide", "Kurzwahl", "Chiamata rapida", "短縮ダイヤル", "단축 다이얼",
    "Marcación rápida", "Snelkiezen", "Быстрый набор", "快速拨号", "Pikavalinta", "Rychlá volba",
    "Szybkie wybieranie"};
// A word to show for something that holds nothing. No place is an empty string, so a reader cannot
// test these texts for emptiness to find out whether there is content.
constexpr LocalizedTextTable EmptyTable = {"Empty", "Vide", "Leer",  "Vuoto", "空き",    "비어 있음", "Vacío",
                                           "Leeg",  "Пусто", "空",   "Tyhjä", "Prázdné", "Puste"};
// The three dots are part of each text, written as separate full stops. A reader that adds its own
// would show six.
constexpr LocalizedTextTable MoreTable = {"More...", "Plus...", "Mehr...", "Altro...", "その他...",
                                          "더 보기...", "Más...", "Meer...", "Ещё...", "更多...",
                                          "Lisää...", "Další...", "Więcej..."};
// Thirteen places hold only nine different texts: "Date" stands at 0 and 1, "Datum" at 2, 7 and
// 11, and "Data" at 3 and 12. The language cannot be told from the text.
constexpr LocalizedTextTable DateTable = {"Date",  "Date", "Datum", "Data",       "日付",  "날짜", "Fecha",
                                          "Datum", "Дата", "日期",  "Päivämäärä", "Datum", "Data"};

// Camera.
constexpr LocalizedTextTable AutoStartRecordingTable = {
    "Auto-start Recording", "Enregistrement automatique", "Automatischer Aufnahmestart",
    "Avvio automatico registrazione", "自動録画開始", "자동 녹화 시작", "Inicio automático de grabación",
    "Automatisch opnemen", "Автозапуск записи", "自动开始录像", "Automaattinen tallennuksen aloitus",
    "Automatické spuštění nahrávání", "Automatyczne rozpoczęcie nagrywania"};
// German and Dutch share "Fotomodus", at 2 and 7.
constexpr LocalizedTextTable PhotoModeTable = {
    "Photo Mode", "Mode photo", "Fotomodus", "Modalità foto", "写真モード", "사진 모드", "Modo foto", "Fotomodus",
    "Режим фото", "拍照模式", "Valokuvatila", "Režim fotografií", "Tryb zdjęć"};
// One picture per release, the counterpart of BurstShotTable. The texts name the kind of shot and
// leave out the word for mode, unlike PhotoModeTable.
constexpr LocalizedTextTable SingleShotTable = {
    "Single Shot", "Photo unique", "Einzelbild", "Scatto singolo", "シングルショット", "단일 촬영",
    "Disparo único", "Enkele opname", "Одиночный снимок", "单拍", "Yksittäiskuva", "Jednotlivý snímek",
    "Pojedyncze zdjęcie"};
// A series of pictures. French and Spanish manage with one word, "Rafale" and "Ráfaga", while
// Italian needs "Scatto a raffica", so widths vary widely within the table.
constexpr LocalizedTextTable BurstShotTable = {
    "Burst Shot", "Rafale", "Serienbild", "Scatto a raffica", "連写", "연속 촬영", "Ráfaga", "Serieopname",
    "Серийная съёмка", "连拍", "Sarjakuvaus", "Sériové snímání", "Zdjęcia seryjne"};
// German and Dutch share "Videomodus", at 2 and 7, just as they share the photo text.
constexpr LocalizedTextTable VideoModeTable = {
    "Video Mode", "Mode vidéo", "Videomodus", "Modalità video", "ビデオモード", "비디오 모드", "Modo vídeo",
    "Videomodus", "Режим видео", "视频模式", "Videotila", "Režim videa", "Tryb wideo"};
// The term chosen for timelapse returns in TimelapseIntervalTable: French "accéléré", German
// "Zeitraffer", Polish "poklatkowy". Change both tables together, or one screen language ends up
// with two words for the same thing.
constexpr LocalizedTextTable TimelapseModeTable = {
    "Timelapse Mode", "Mode accéléré", "Zeitraffermodus", "Modalità timelapse", "タイムラプスモード",
    "타임랩스 모드", "Modo timelapse", "Timelapsemodus", "Режим таймлапс", "延时摄影模式", "Aikavälikuvaustila",
    "Režim časosběru", "Tryb poklatkowy"};
// LoopRecordingIntervalTable uses the same terms, for example "en boucle" in French and "w pętli"
// in Polish, so the wording of the two has to stay in step.
constexpr LocalizedTextTable LoopRecordingModeTable = {
    "Loop Recording Mode", "Mode enregistrement en boucle", "Loop-Aufnahmemodus",
    "Modalità registrazione in loop", "ループ録画モード", "루프 녹화 모드", "Modo grabación en bucle",
    "Lusopnamemodus", "Режим циклической записи", "循环录像模式", "Silmukkatallennustila",
    "Režim smyčkového nahrávání", "Tryb nagrywania w pętli"};
// Caption only; the resolutions themselves are whole texts in the three tables that follow.
constexpr LocalizedTextTable VideoResolutionTable = {
    "Video Resolution", "Résolution vidéo", "Videoauflösung", "Risoluzione video", "ビデオ解像度",
    "비디오 해상도", "Resolución de vídeo", "Videoresolutie", "Разрешение видео", "视频分辨率",
    "Videon tarkkuus", "Rozlišení videa", "Rozdzielczość wideo"};
// Ten languages share "1080p/30fps". French (1) writes "i/s", Russian (8) "кадр/с" and Chinese (9)
// "帧/秒" for the frames per second, which is why even this technical label has a table.
constexpr LocalizedTextTable Video1080p30fpsTable = {
    "1080p/30fps", "1080p/30 i/s", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps",
    "1080p/30fps", "1080p/30 кадр/с", "1080p/30帧/秒", "1080p/30fps", "1080p/30fps", "1080p/30fps"};
// The same three languages differ as in the 1080p table. The higher frame rate goes with the lower
// resolution here: 60 frames at 720 lines.
constexpr LocalizedTextTable Video720p60fpsTable = {
    "720p/60fps", "720p/60 i/s", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps",
    "720p/60fps", "720p/60 кадр/с", "720p/60帧/秒", "720p/60fps", "720p/60fps", "720p/60fps"};
// Differs from Video720p60fpsTable only in the rate. Both begin with "720p/", so a comparison of
// the first characters cannot tell the two choices apart.
constexpr LocalizedTextTable Video720p30fpsTable = {
    "720p/30fps", "720p/30 i/s", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps",
    "720p/30fps", "720p/30 кадр/с", "720p/30帧/秒", "720p/30fps", "720p/30fps", "720p/30fps"};
// Names the time between pictures. It repeats the term of TimelapseModeTable, so French reads
// "Intervalle du mode accéléré".
constexpr LocalizedTextTable TimelapseIntervalTable = {
    "Timelapse Interval", "Intervalle du mode accéléré", "Zeitrafferintervall", "Intervallo timelapse",
    "タイムラプス間隔", "타임랩스 간격", "Intervalo de timelapse", "Timelapse-interval", "Интервал таймлапса",
    "延时摄影间隔", "Aikavälikuvauksen väli", "Interval časosběru", "Interwał poklatkowy"};
// Number and unit are one text because the spacing depends on the language: Japanese and Korean
// join them ("1秒"), Chinese has a space ("1 秒"). Seven languages share "1 s"; the Russian unit
// looks similar but is a Cyrillic letter.
constexpr LocalizedTextTable Interval1SecTable = {"1 sec", "1 s",  "1 Sek.", "1 s", "1秒", "1초", "1 s",
                                                  "1 s",   "1 с",  "1 秒",   "1 s", "1 s", "1 s"};
// English alone changes its unit for the plural, from "1 sec" to "10 secs". The other twelve texts
// are those of Interval1SecTable with the number replaced.
constexpr LocalizedTextTable Interval10SecsTable = {"10 secs", "10 s", "10 Sek.", "10 s", "10秒", "10초", "10 s",
                                                    "10 s",    "10 с", "10 秒",   "10 s", "10 s", "10 s"};
// Its terms follow LoopRecordingModeTable, with the word for mode replaced by the one for
// interval: "Tryb nagrywania w pętli" becomes "Interwał nagrywania w pętli".
constexpr LocalizedTextTable LoopRecordingIntervalTable = {
    "Loop Recording Interval", "Intervalle d'enregistrement en boucle", "Loop-Aufnahmeintervall",
    "Intervallo registrazione in loop", "ループ録画間隔", "루프 녹화 간격", "Intervalo de grabación en bucle",
    "Lusopname-interval", "Интервал циклической записи", "循环录像间隔", "Silmukkatallennuksen väli",
    "Interval smyčkového nahrávání", "Interwał nagrywania w pętli"};
// Concerns marks set in a video, not loop recording, although both captions speak of an interval.
// The position of that word varies: first in Dutch "Interval videomarkering", last in English.
constexpr LocalizedTextTable VideoTaggingIntervalTable = {
    "Video Tagging Interval", "Intervalle de marquage vidéo", "Video-Markierungsintervall", "Intervallo tag video",
    "ビデオタグ間隔", "비디오 태그 간격", "Intervalo de etiquetado de vídeo", "Interval videomarkering",
    "Интервал меток видео", "视频标记间隔", "Videon merkintäväli", "Interval značkování videa",
    "Interwał oznaczania wideo"};
// Eight languages share "1 min". German has a capital and a full stop, "1 Min.", and that stop
// belongs to the abbreviation, not to the end of a sentence.
constexpr LocalizedTextTable Interval1MinTable = {"1 min", "1 min", "1 Min.", "1 min", "1分",  "1분",  "1 min",
                                                  "1 min", "1 мин", "1 分钟", "1 min", "1 min", "1 min"};
// English takes the plural "3 mins" and so leaves the group that shares "1 min" in the table
// above; seven languages still agree on "3 min".
constexpr LocalizedTextTable Interval3MinsTable = {"3 mins", "3 min", "3 Min.", "3 min", "3分",  "3분",  "3 min",
                                                   "3 min",  "3 мин", "3 分钟", "3 min", "3 min", "3 min"};
// Same pattern as the three-minute table with the number 5. A further interval needs its own table
// in this form, a declaration in the header and a line in kTables.
constexpr LocalizedTextTable Interval5MinsTable = {"5 mins", "5 min", "5 Min.", "5 min", "5分",  "5분",  "5 min",
                                                   "5 min",  "5 мин", "5 分钟", "5 min", "5 min", "5 min"};
// Each text names video, which keeps this gain apart from other microphone settings. Russian is
// the longest with 34 characters, because it spells out "during video recording".
constexpr LocalizedTextTable VideoMicrophoneGainTable = {
    "Video Microphone Gain", "Gain du micro vidéo", "Mikrofonverstärkung für Video", "Guadagno microfono video",
    "ビデオのマイクゲイン", "비디오 마이크 게인", "Ganancia del micrófono de vídeo", "Microfoonversterking video",
    "Усиление микрофона при видеозаписи", "视频麦克风增益", "Videon mikrofonin vahvistus",
    "Zisk mikrofonu pro video", "Wzmocnienie mikrofonu wideo"};
// The caption for showing a date, whereas DateTable is the bare word. Several languages say
// display rather than caption, such as French "Affichage de la date" and Czech "Zobrazení data".
constexpr LocalizedTextTable DateCaptionTable = {
    "Date Caption", "Affichage de la date", "Datumseinblendung", "Didascalia data", "日付表示", "날짜 표시",
    "Leyenda de fecha", "Datumweergave", "Отметка даты", "日期标注", "Päivämäärämerkintä", "Zobrazení data",
    "Znacznik daty"};
// The French text has 39 characters against 23 in English. A label sized for the English text
// would not hold it.
constexpr LocalizedTextTable SpeakerSoundRecordingTable = {
    "Speaker Sound Recording", "Enregistrement du son des haut-parleurs", "Lautsprecherton aufnehmen",
    "Registrazione audio altoparlanti", "スピーカー音声の録音", "스피커 소리 녹음",
    "Grabación del sonido de los altavoces", "Luidsprekergeluid opnemen", "Запись звука динамиков",
    "扬声器声音录制", "Kaiutinäänen tallennus", "Nahrávání zvuku z reproduktorů", "Nagrywanie dźwięku z głośników"};
// The marker is in the text itself. In UTF-8 "▶" takes three bytes and the space one, so the word
// starts at byte 4, not at byte 2.
constexpr LocalizedTextTable SoundRecordingMusicTable = {
    "▶ Music", "▶ Musique", "▶ Musik", "▶ Musica", "▶ 音楽", "▶ 음악", "▶ Música", "▶ Muziek", "▶ Музыка",
    "▶ 音乐", "▶ Musiikki", "▶ Hudba", "▶ Muzyka"};
// After the marker each text equals the one in FmRadioTable, for example "▶ UKW-Radio" and
// "UKW-Radio". No code ties the two together, so an edit must be made in both.
constexpr LocalizedTextTable SoundRecordingFmRadioTable = {
    "▶ FM Radio", "▶ Radio FM", "▶ UKW-Radio", "▶ Radio FM", "▶ FMラジオ", "▶ FM 라디오", "▶ Radio FM",
    "▶ FM-radio", "▶ FM-радио", "▶ FM 收音机", "▶ FM-radio", "▶ Rádio FM", "▶ Radio FM"};
// English, French, German and Dutch share "▶ Intercom"; Czech and Polish share the spelling with
// k.
constexpr LocalizedTextTable SoundRecordingIntercomTable = {
    "▶ Intercom", "▶ Intercom", "▶ Intercom", "▶ Interfono", "▶ インターコム", "▶ 인터콤", "▶ Intercomunicador",
    "▶ Intercom", "▶ Интерком", "▶ 对讲", "▶ Sisäpuhelin", "▶ Interkom", "▶ Interkom"};
// German, Czech and Polish share "▶ Telefon", at 2, 11 and 12.
constexpr LocalizedTextTable SoundRecordingPhoneTable = {
    "▶ Phone", "▶ Téléphone", "▶ Telefon", "▶ Telefono", "▶ 電話", "▶ 전화", "▶ Teléfono", "▶ Telefoon",
    "▶ Телефон", "▶ 电话", "▶ Puhelin", "▶ Telefon", "▶ Telefon"};
// Shares no common part with AutoStartRecordingTable, since the word for automatic follows the
// noun's gender: Spanish has "Suspensión automática" here but "Inicio automático" there. Captions
// are therefore stored whole and not put together from pieces.
constexpr LocalizedTextTable AutoCameraSleepTable = {
    "Auto Camera Sleep", "Mise en veille auto de la caméra", "Automatischer Kamera-Ruhemodus",
    "Sospensione automatica videocamera", "カメラの自動スリープ", "카메라 자동 절전",
    "Suspensión automática de la cámara", "Automatische slaapstand camera", "Автоматический спящий режим камеры",
    "相机自动休眠", "Kameran automaattinen lepotila", "Automatický spánek kamery", "Automatyczne usypianie kamery"};

// Lights (ESS). French, German, Italian, Spanish and Dutch translate; the seven other languages hold English
// texts of their own that name the light modes of the lighting unit.
constexpr LocalizedTextTable EssConfigurationTable = {
    "ESS Configuration", "Configuration ESS", "ESS-Konfiguration", "Configurazione ESS", "ESS STATUS",
    "ESS STATUS", "Configuración ESS", "ESS-configuratie", "ESS STATUS", "ESS STATUS", "ESS STATUS", "ESS STATUS",
    "ESS STATUS"};
// German and Dutch share "ESS-LICHT". The seven untranslated languages read "ESS ON", which states
// a condition, while English at 0 names the light.
constexpr LocalizedTextTable EssLightTable = {"ESS LIGHT", "FEU ESS", "ESS-LICHT", "LUCE ESS", "ESS ON",
                                              "ESS ON",    "LUZ ESS", "ESS-LICHT", "ESS ON",   "ESS ON",
                                              "ESS ON",    "ESS ON",  "ESS ON"};
// The seven untranslated languages speak of a position light where English says headlight, so
// copying place 0 into them would change what their users read. Italian and Spanish share "Faro +
// ESS".
constexpr LocalizedTextTable HeadlightEssTable = {
    "Headlight + ESS", "Phare + ESS", "Scheinwerfer + ESS", "Faro + ESS", "Position Light + ESS ON",
    "Position Light + ESS ON", "Faro + ESS", "Koplamp + ESS", "Position Light + ESS ON", "Position Light + ESS ON",
    "Position Light + ESS ON", "Position Light + ESS ON", "Position Light + ESS ON"};
// Here the two wordings differ most: "Flashing light + ESS" in English, "Fog Light + ESS ON" in
// the seven untranslated languages. Keep the two groups apart when editing.
constexpr LocalizedTextTable FlashingLightEssTable = {
    "Flashing light + ESS", "Feu clignotant + ESS", "Blinklicht + ESS", "Luce lampeggiante + ESS",
    "Fog Light + ESS ON", "Fog Light + ESS ON", "Luz intermitente + ESS", "Knipperlicht + ESS",
    "Fog Light + ESS ON", "Fog Light + ESS ON", "Fog Light + ESS ON", "Fog Light + ESS ON", "Fog Light + ESS ON"};
// The six translated texts, English included, end with a full stop, and the seven "ESS OFF" texts
// do not. A reader that adds a stop would double it in the first group.
constexpr LocalizedTextTable DisabledFunctionTable = {
    "Disabled function.", "Fonction désactivée.", "Funktion deaktiviert.", "Funzione disattivata.", "ESS OFF",
    "ESS OFF", "Función desactivada.", "Functie uitgeschakeld.", "ESS OFF", "ESS OFF", "ESS OFF", "ESS OFF",
    "ESS OFF"};
// Unlike the four ESS tables above, the seven untranslated languages simply repeat the English
// text of place 0.
constexpr LocalizedTextTable EssSensitivityTable = {
    "ESS Sensitivity", "Sensibilité ESS", "ESS-Empfindlichkeit", "Sensibilità ESS", "ESS Sensitivity",
    "ESS Sensitivity", "Sensibilidad ESS", "ESS-gevoeligheid", "ESS Sensitivity", "ESS Sensitivity",
    "ESS Sensitivity", "ESS Sensitivity", "ESS Sensitivity"};

// Option tables.
constexpr LocalizedOptionTable<3> LowMediumHighTable = {{
    {"Low", "Medium", "High"},
    {"Faible", "Moyen", "Élevé"},
    {"Niedrig", "Mittel", "Hoch"},
    {"Bassa", "Media", "Alta"},
    {"低", "中", "高"},
    {"낮음", "중간", "높음"},
    {"Baja", "Media", "Alta"},
    {"Laag", "Gemiddeld", "Hoog"},
    {"Низкая", "Средняя", "Высокая"},
    {"低", "中", "高"},
    {"Matala", "Keskitaso", "Korkea"},
    {"Nízká", "Střední", "Vysoká"},
    {"Niska", "Średnia", "Wysoka"},
}};

// Row r is FM region value r.
constexpr LocalizedOptionTable<6> FmRegionTable = {{
    {"Worldwide", "Americas", "Asia", "Australia", "Europe", "Japan"},
    {"Monde", "Amériques", "Asie", "Australie", "Europe", "Japon"},
    {"Weltweit", "Amerika", "Asien", "Australien", "Europa", "Japan"},
    {"Mondo", "Americhe", "Asia", "Australia", "Europa", "Giappone"},
    {"全世界", "南北アメリカ", "アジア", "オーストラリア", "ヨーロッパ", "日本"},
    {"전 세계", "아메리카", "아시아", "오스트레일리아", "유럽", "일본"},
    {"Mundial", "América", "Asia", "Australia", "Europa", "Japón"},
    {"Wereldwijd", "Amerika", "Azië", "Australië", "Europa", "Japan"},
    {"Весь мир", "Америка", "Азия", "Австралия", "Европа", "Япония"},
    {"全球", "美洲", "亚洲", "澳大利亚", "欧洲", "日本"},
    {"Maailmanlaajuinen", "Amerikka", "Aasia", "Australia", "Eurooppa", "Japani"},
    {"Celosvětově", "Amerika", "Asie", "Austrálie", "Evropa", "Japonsko"},
    {"Cały świat", "Ameryka", "Azja", "Australia", "Europa", "Japonia"},
}};

// Row r reads level r + 1, so [9][2] is "3 级". The number cannot be appended to a common word,
// because Chinese puts it first. French and Dutch have identical rows, and the ten rows of each
// language run in rising order, as the row index demands.
constexpr LocalizedOptionTable<10> LevelTable = {{
    {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8", "Level 9", "Level 10"},
    {"Niveau 1", "Niveau 2", "Niveau 3", "Niveau 4", "Niveau 5", "Niveau 6", "Niveau 7", "Niveau 8", "Niveau 9",
     "Niveau 10"},
    {"Stufe 1", "Stufe 2", "Stufe 3", "Stufe 4", "Stufe 5", "Stufe 6", "Stufe 7", "Stufe 8", "Stufe 9", "Stufe 10"},
    {"Livello 1", "Livello 2", "Livello 3", "Livello 4", "Livello 5", "Livello 6", "Livello 7", "Livello 8",
     "Livello 9", "Livello 10"},
    {"レベル 1", "レベル 2", "レベル 3", "レベル 4", "レベル 5", "レベル 6", "レベル 7", "レベル 8", "レベル 9",
     "レベル 10"},
    {"레벨 1", "레벨 2", "레벨 3", "레벨 4", "레벨 5", "레벨 6", "레벨 7", "레벨 8", "레벨 9", "레벨 10"},
    {"Nivel 1", "Nivel 2", "Nivel 3", "Nivel 4", "Nivel 5", "Nivel 6", "Nivel 7", "Nivel 8", "Nivel 9", "Nivel 10"},
    {"Niveau 1", "Niveau 2", "Niveau 3", "Niveau 4", "Niveau 5", "Niveau 6", "Niveau 7", "Niveau 8", "Niveau 9",
     "Niveau 10"},
    {"Уровень 1", "Уровень 2", "Уровень 3", "Уровень 4", "Уровень 5", "Уровень 6", "Уровень 7", "Уровень 8",
     "Уровень 9", "Уровень 10"},
    {"1 级", "2 级", "3 级", "4 级", "5 级", "6 级", "7 级", "8 级", "9 级", "10 级"},
    {"Taso 1", "Taso 2", "Taso 3", "Taso 4", "Taso 5", "Taso 6", "Taso 7", "Taso 8", "Taso 9", "Taso 10"},
    {"Úroveň 1", "Úroveň 2", "Úroveň 3", "Úroveň 4", "Úroveň 5", "Úroveň 6", "Úroveň 7", "Úroveň 8", "Úroveň 9",
     "Úroveň 10"},
    {"Poziom 1", "Poziom 2", "Poziom 3", "Poziom 4", "Poziom 5", "Poziom 6", "Poziom 7", "Poziom 8", "Poziom 9",
     "Poziom 10"},
}};

// Only the word in brackets of row 0 is translated.
constexpr LocalizedOptionTable<6> ChannelCommon0Table = {{
    {"CH 0 (Common)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Commun)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Gemeinsam)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Comune)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0（共通）", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (공통)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Común)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Gemeenschappelijk)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Общий)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0（公共）", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Yhteinen)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Společný)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
    {"CH 0 (Wspólny)", "CH 1", "CH 2", "CH 3", "CH 4", "CH 5"},
}};

// Expands to eight texts that need no translation. Together with the first text of a row they fill
// the nine places of the table, so "CH 2" lands in row 1 and "CH 9" in row 8. It has no comma at
// its end; the braces of each row close directly after it.
#define ZT_CHANNELS_2_TO_9 "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"
// Only row 0 differs between languages. The first channel is number 1, so row r reads channel r +
// 1: "CH 5" is row 4 here but row 5 in ChannelCommon0Table. Japanese and Chinese have full-width
// brackets without a space, as in that table.
constexpr LocalizedOptionTable<9> ChannelCommon1Table = {{
    {"CH 1 (Common)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Commun)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Gemeinsam)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Comune)", ZT_CHANNELS_2_TO_9},
    {"CH 1（共通）", ZT_CHANNELS_2_TO_9},
    {"CH 1 (공통)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Común)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Gemeenschappelijk)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Общий)", ZT_CHANNELS_2_TO_9},
    {"CH 1（公共）", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Yhteinen)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Společný)", ZT_CHANNELS_2_TO_9},
    {"CH 1 (Wspólny)", ZT_CHANNELS_2_TO_9},
}};
#undef ZT_CHANNELS_2_TO_9

// The headsets' voice-prompt languages; which device language code a row stands for is the reader's choice per
// product. "Slovene" is the English text in every language.
constexpr LocalizedOptionTable<23> VoicePromptLanguageTable = {{
    {"English", "French", "Spanish", "Italian", "German", "Dutch", "Russian", "Chinese", "Korean", "Japanese",
     "Finnish", "Czech", "Brazilian Portuguese", "Danish", "Norwegian", "Swedish", "Polish", "Turkish", "Hungarian",
     "European Portuguese", "Hebrew", "Greek", "Slovene"},
    {"Anglais", "Français", "Espagnol", "Italien", "Allemand", "Néerlandais", "Russe", "Chinois", "Coréen",
     "Japonais", "Finnois", "Tchèque", "Portugais brésilien", "Danois", "Norvégien", "Suédois", "Polonais", "Turc",
     "Hongrois", "Portugais européen", "Hébreu", "Grec", "Slovene"},
    {"Englisch", "Französisch", "Spanisch", "Italienisch", "Deutsch", "Niederländisch", "Russisch", "Chinesisch",
     "Koreanisch", "Japanisch", "Finnisch", "Tschechisch", "Portugiesisch (Brasilien)", "Dänisch", "Norwegisch",
     "Schwedisch", "Polnisch", "Türkisch", "Ungarisch", "Portugiesisch (Europa)", "Hebräisch", "Griechisch",
     "Slovene"},
    {"Inglese", "Francese", "Spagnolo", "Italiano", "Tedesco", "Olandese", "Russo", "Cinese", "Coreano",
     "Giapponese", "Finlandese", "Ceco", "Portoghese brasiliano", "Danese", "Norvegese", "Svedese", "Polacco",
     "Turco", "Ungherese", "Portoghese europeo", "Ebraico", "Greco", "Slovene"},
    {"英語", "フランス語", "スペイン語", "イタリア語", "ドイツ語", "オランダ語", "ロシア語", "中国語", "韓国語",
     "日本語", "フィンランド語", "チェコ語", "（ブラジル） ポルトガル語", "デンマーク語", "ノルウェー語",
     "スウェーデン語", "ポーランド語", "トルコ語", "ハンガリー語", "（ヨーロッパ） ポルトガル語", "ヘブライ語",
     "ギリシャ語", "Slovene"},
    {"영어", "프랑스어", "스페인어", "이탈리아어", "독일어", "네덜란드어", "러시아어", "중국어", "한국어", "일본어",
     "핀란드어", "체코어", "브라질 포르투갈어", "덴마크어", "노르웨이어", "스웨덴어", "폴란드어", "터키어",
     "헝가리어", "유럽 포르투갈어", "히브리어", "그리스어", "Slovene"},
    {"Inglés", "Francés", "Español", "Italiano", "Alemán", "Neerlandés", "Ruso", "Chino", "Coreano", "Japonés",
     "Finlandés", "Checo", "Portugués de Brasil", "Danés", "Noruego", "Sueco", "Polaco", "Turco", "Húngaro",
     "Portugués de Europa", "Hebreo", "Griego", "Slovene"},
    {"Engels", "Frans", "Spaans", "Italiaans", "Duits", "Nederlands", "Russisch", "Chinees", "Koreaans", "Japans",
     "Fins", "Tsjechisch", "Portugees (Brazilië)", "Deens", "Noors", "Zweeds", "Pools", "Turks", "Hongaars",
     "Portugees (Europa)", "Hebreeuws", "Grieks", "Slovene"},
    {"Английский", "Французский", "Испанский", "Итальянский", "Немецкий", "Нидерландский", "Русский", "Китайский",
     "Корейский", "Японский", "Финский", "Чешский", "Португальский (Бразилия)", "Датский", "Норвежский", "Шведский",
     "Польский", "Турецкий", "Венгерский", "Португальский (Европа)", "Иврит", "Греческий", "Slovene"},
    {"英语", "法语", "西班牙语", "意大利语", "德语", "荷兰语", "俄语", "中文", "韩语", "日语", "芬兰语", "捷克语",
     "巴西葡语", "丹麦语", "挪威语", "瑞典语", "波兰语", "土耳其语", "匈牙利语", "欧洲葡语", "希伯来语", "希腊语",
     "Slovene"},
    {"Englanti", "Ranska", "Espanja", "Italia", "Saksa", "Hollanti", "Venäjä", "Kiina", "Korea", "Japani",
     "Suomi", "Tšekki", "Portugali (Brasilia)", "Tanska", "Norja", "Ruotsi", "Puola", "Turkki", "Unkari",
     "Portugali (Eurooppa)", "Heprea", "Kreikka", "Slovene"},
    {"Angličtina", "Francouzština", "Španělština", "Italština", "Němčina", "Nizozemština", "Ruština", "Čínština",
     "Korejština", "Japonština", "Finština", "Čeština", "Portugalština (brazilská)", "Dánština", "Norština",
     "Švédština", "Polština", "Turečtina", "Maďarština", "Portugalština (evropská)", "Hebrejština", "Řečtina",
     "Slovene"},
    {"Angielski", "Francuski", "Hiszpański", "Włoski", "Niemiecki", "Niderlandzki", "Rosyjski", "Chiński",
     "Koreański", "Japoński", "Fiński", "Czeski", "Portugalski brazylijski", "Duński", "Norweski", "Szwedzki",
     "Polski", "Turecki", "Węgierski", "Portugalski europejski", "Hebrajski", "Grecki", "Slovene"},
}};

}  // namespace zt::text
