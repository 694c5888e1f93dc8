// Names of the device settings and their single-text choices. Order of every list: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
#include "core/text/vocabulary.h"

namespace zt::text {

// Calls, link and microphone.
constexpr LocalizedTextTable VoxPhoneTable = {
    "VOX Phone",    "VOX téléphone",    "VOX-Telefon", "VOX telefono",  "VOX電話",     "VOX 전화",    "VOX teléfono",
    "VOX-telefoon", "VOX для телефона", "电话 VOX",    "Puhelimen VOX", "VOX telefon", "VOX telefonu"};
// The wording cannot be built from "VOX" plus an entry of IntercomTable. Word order changes, since
// Chinese and Finnish put VOX last, and the noun is inflected: position 12 here reads "VOX
// interkomu", while IntercomTable holds "Interkom" at 12. Store a whole phrase for each language.
constexpr LocalizedTextTable VoxIntercomTable = {
    "VOX Intercom",      "VOX intercom",         "VOX-Intercom", "VOX interfono",     "VOXインターコム",
    "VOX 인터콤",        "VOX intercomunicador", "VOX-intercom", "VOX для интеркома", "对讲 VOX",
    "Sisäpuhelimen VOX", "VOX interkom",         "VOX interkomu"};
// The word for sensitivity is the same, apart from capitals and compounding, in the microphone,
// motion sensor and intercom blend sensitivity tables. If a translation of it changes here, change
// it in those three as well, or one menu will use two words for one idea.
constexpr LocalizedTextTable VoxSensitivityTable = {
    "VOX Sensitivity", "Sensibilité VOX",  "VOX-Empfindlichkeit", "Sensibilità VOX",      "VOX感度",
    "VOX 감도",        "Sensibilidad VOX", "VOX-gevoeligheid",    "Чувствительность VOX", "VOX 灵敏度",
    "VOX-herkkyys",    "Citlivost VOX",    "Czułość VOX"};
// The three dots in the French, Dutch and Russian entries are stored text that replaces the end of
// the phrase and its closing bracket, so code cannot rely on the brackets being paired. Japanese
// and Chinese use full-width brackets and Korean has no space before its bracket, so a search for
// " (" misses positions 4, 5 and 9.
constexpr LocalizedTextTable EdrEnhancedDataRateTable = {"EDR (Enhanced Data Rate)",
                                                         "EDR (Débit de données...",
                                                         "EDR (Erhöhte Datenrate)",
                                                         "EDR (Velocità dati migliorata)",
                                                         "EDR（拡張データレート）",
                                                         "EDR(향상된 데이터 전송률)",
                                                         "EDR (Velocidad de datos mejorada)",
                                                         "EDR (Verbeterde gegevens...",
                                                         "EDR (Улучшенная скорость...",
                                                         "EDR（增强数据速率）",
                                                         "EDR (Parannettu tiedonsiirtonopeus)",
                                                         "EDR (Zvýšená přenosová rychlost)",
                                                         "EDR (Zwiększona szybkość transmisji)"};
// Holds only the abbreviation that opens each entry of the long form above. It is repeated
// thirteen times because an entry's language is known only by its position, so even a text that
// does not vary must fill each place.
constexpr LocalizedTextTable EdrTable = {"EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR",
                                         "EDR", "EDR", "EDR", "EDR", "EDR", "EDR"};
// The English entry is singular, but the European translations are plural, as in "Sprachansagen"
// and "Hlasové výzvy". The label therefore stands for the spoken announcements as a whole and not
// for a single message.
constexpr LocalizedTextTable VoicePromptTable = {
    "Voice Prompt", "Messages vocaux", "Sprachansagen",       "Messaggi vocali",     "音声ガイド",
    "음성 안내",    "Avisos de voz",   "Gesproken meldingen", "Голосовые подсказки", "语音提示",
    "Ääniopasteet", "Hlasové výzvy",   "Komunikaty głosowe"};
// German, Italian and Finnish keep the English expansion, so positions 2, 3 and 10 equal position
// 0. The text of an entry therefore cannot tell which language it belongs to. The bracket styles
// differ between languages in the same way as in the long EDR label.
constexpr LocalizedTextTable PlcTable = {"PLC (Packet Loss Concealment)",
                                         "PLC (Masquage de perte de paquets)",
                                         "PLC (Packet Loss Concealment)",
                                         "PLC (Packet Loss Concealment)",
                                         "PLC（パケットロス補正）",
                                         "PLC(패킷 손실 보정)",
                                         "PLC (Ocultación de pérdida de paquetes)",
                                         "PLC (Maskering van pakketverlies)",
                                         "PLC (Маскировка потери пакетов)",
                                         "PLC（丢包补偿）",
                                         "PLC (Packet Loss Concealment)",
                                         "PLC (Maskování ztráty paketů)",
                                         "PLC (Maskowanie utraty pakietów)"};
// A2DP is the Bluetooth profile for streaming audio, and its name stays in Latin letters in each
// entry. Its place moves: it opens the phrase at positions 1, 2, 3, 6, 7, 8 and 11 and closes it
// at the others, so the quality wording is not a fixed prefix or suffix. Positions 0 and 12 hold
// equal text.
constexpr LocalizedTextTable HighQualityA2dpTable = {"High Quality A2DP",
                                                     "A2DP haute qualité",
                                                     "A2DP in hoher Qualität",
                                                     "A2DP alta qualità",
                                                     "高音質A2DP",
                                                     "고음질 A2DP",
                                                     "A2DP de alta calidad",
                                                     "A2DP van hoge kwaliteit",
                                                     "A2DP высокого качества",
                                                     "高品质 A2DP",
                                                     "Korkealaatuinen A2DP",
                                                     "A2DP ve vysoké kvalitě",
                                                     "High Quality A2DP"};
// Boost and gain are separate words in some languages and one word in others. Czech has "Zesílení"
// here and "Zisk" in RadioTransmitGainTable, while Polish uses "Wzmocnienie" in both. Tell these
// settings apart by table and not by their first word.
constexpr LocalizedTextTable MicrophoneBoostingTable = {"Microphone Boosting",
                                                        "Amplification du micro",
                                                        "Mikrofonverstärkung",
                                                        "Amplificazione microfono",
                                                        "マイクブースト",
                                                        "마이크 증폭",
                                                        "Amplificación del micrófono",
                                                        "Microfoonversterking",
                                                        "Усиление микрофона",
                                                        "麦克风增强",
                                                        "Mikrofonin vahvistus",
                                                        "Zesílení mikrofonu",
                                                        "Wzmocnienie mikrofonu"};
// Sidetone is the wearer's own voice played back in the earpiece. Some entries describe that
// effect, such as French "Retour de voix" and Polish "Odsłuch własnego głosu", while Spanish,
// Chinese and Finnish translate the term literally. Both styles name the same setting.
constexpr LocalizedTextTable SidetoneTable = {"Sidetone",
                                              "Retour de voix",
                                              "Mithörton",
                                              "Ritorno della voce",
                                              "サイドトーン",
                                              "측음",
                                              "Tono lateral",
                                              "Meeluistertoon",
                                              "Самопрослушивание",
                                              "侧音",
                                              "Sivuääni",
                                              "Příposlech",
                                              "Odsłuch własnego głosu"};
// The name is the same in each language, and the trademark sign is part of the string. That sign
// is not ASCII, so even the English entry is longer in bytes than in characters: 15 characters
// take 17 bytes in UTF-8, as the sign alone needs three.
constexpr LocalizedTextTable MirrowendHushTable = {
    "Mirrowend Hush™", "Mirrowend Hush™", "Mirrowend Hush™", "Mirrowend Hush™", "Mirrowend Hush™",
    "Mirrowend Hush™", "Mirrowend Hush™", "Mirrowend Hush™", "Mirrowend Hush™", "Mirrowend Hush™",
    "Mirrowend Hush™", "Mirrowend Hush™", "Mirrowend Hush™"};
// The word for gain matches the one in RadioTransmitGainTable, but it is inflected here: Czech has
// "zisku" against "Zisk" there, and Polish "wzmocnienia" against "Wzmocnienie". Keep the two
// tables on the same term, but do not copy the word over unchanged.
constexpr LocalizedTextTable AutoGainControlTable = {"Auto Gain Control",
                                                     "Contrôle automatique du gain",
                                                     "Automatische Verstärkungsregelung",
                                                     "Controllo automatico del guadagno",
                                                     "オートゲインコントロール",
                                                     "자동 게인 조절",
                                                     "Control automático de ganancia",
                                                     "Automatische versterkingsregeling",
                                                     "Автоматическая регулировка усиления",
                                                     "自动增益控制",
                                                     "Automaattinen vahvistuksen säätö",
                                                     "Automatické řízení zisku",
                                                     "Automatyczna regulacja wzmocnienia"};
// Radio means a two-way radio here and not a broadcast receiver, as Russian "рацию", Czech
// "vysílačky" and Korean "무전기" show. A translation that suggests FM listening would change what
// the setting says it adjusts, which is the level sent out to that radio.
constexpr LocalizedTextTable RadioTransmitGainTable = {"Radio Transmit Gain",
                                                       "Gain d'émission radio",
                                                       "Funk-Sendeverstärkung",
                                                       "Guadagno trasmissione radio",
                                                       "無線送信ゲイン",
                                                       "무전기 송신 게인",
                                                       "Ganancia de transmisión de radio",
                                                       "Zendversterking radio",
                                                       "Усиление передачи на рацию",
                                                       "无线电发射增益",
                                                       "Radiolähetyksen vahvistus",
                                                       "Zisk vysílání do vysílačky",
                                                       "Wzmocnienie nadawania radia"};
// The label carries no duration or unit, so it stays right whatever time limit is shown beside it.
// Chinese says "通道" for this audio path but "频道" in ChannelTable and the two labels before it, so
// the word for channel must not be unified across these tables.
constexpr LocalizedTextTable AudioChannelTimeoutTable = {"Audio Channel Timeout",
                                                         "Délai d'expiration du canal audio",
                                                         "Zeitlimit des Audiokanals",
                                                         "Timeout canale audio",
                                                         "オーディオチャンネルのタイムアウト",
                                                         "오디오 채널 시간 제한",
                                                         "Tiempo de espera del canal de audio",
                                                         "Time-out audiokanaal",
                                                         "Тайм-аут аудиоканала",
                                                         "音频通道超时",
                                                         "Äänikanavan aikakatkaisu",
                                                         "Časový limit zvukového kanálu",
                                                         "Limit czasu kanału audio"};
// This boost concerns the sound in general, unlike the bass, mid and treble boosts among the
// equalizer presets. Several languages use the same noun for both, such as Italian "Potenziamento"
// and Spanish "Refuerzo", so the second word is what separates them on screen.
constexpr LocalizedTextTable AudioBoostTable = {
    "Audio Boost",    "Amplification audio", "Audio-Boost",        "Potenziamento audio", "オーディオブースト",
    "오디오 부스트",  "Refuerzo de audio",   "Audioversterking",   "Усиление звука",      "音频增强",
    "Äänen tehostus", "Zesílení zvuku",      "Wzmocnienie dźwięku"};
// The English entry has a lower-case "s" in its second word, unlike "Motion Sensor Sensitivity"
// and "VOX Sensitivity". A case-sensitive comparison with a title-case spelling fails at position
// 0.
constexpr LocalizedTextTable MicrophoneSensitivityTable = {"Microphone sensitivity",
                                                           "Sensibilité du micro",
                                                           "Mikrofonempfindlichkeit",
                                                           "Sensibilità microfono",
                                                           "マイク感度",
                                                           "마이크 감도",
                                                           "Sensibilidad del micrófono",
                                                           "Microfoongevoeligheid",
                                                           "Чувствительность микрофона",
                                                           "麦克风灵敏度",
                                                           "Mikrofonin herkkyys",
                                                           "Citlivost mikrofonu",
                                                           "Czułość mikrofonu"};
// All positions hold the same English text, so a change of language leaves this label as it is,
// whereas the sensitivity label above changes. To translate it, replace entries in place; removing
// the repeats would shift the later languages to wrong positions.
constexpr LocalizedTextTable MicGainTable = {"Mic Gain", "Mic Gain", "Mic Gain", "Mic Gain", "Mic Gain",
                                             "Mic Gain", "Mic Gain", "Mic Gain", "Mic Gain", "Mic Gain",
                                             "Mic Gain", "Mic Gain", "Mic Gain"};
// German, Italian, Korean, Russian and Chinese keep the English name, so positions 2, 3, 5, 8 and
// 9 equal position 0. The others translate the word for voice and leave HD as it is, before or
// after it: "HD-puhe" in Finnish, "Głos HD" in Polish.
constexpr LocalizedTextTable HdVoiceTable = {"HD Voice", "Voix HD", "HD Voice",  "HD Voice", "HDボイス",
                                             "HD Voice", "Voz HD",  "HD-spraak", "HD Voice", "HD Voice",
                                             "HD-puhe",  "HD hlas", "Głos HD"};
// The word for volume is inflected inside this phrase. Finnish has "äänenvoimakkuuden" here but
// "Äänenvoimakkuus" in VolumeTable, and Russian has "громкости" against "Громкость". Joining a
// prefix to an entry of that table would give wrong grammar.
constexpr LocalizedTextTable SmartVolumeControlTable = {"Smart Volume Control",
                                                        "Contrôle intelligent du volume",
                                                        "Intelligente Lautstärkeregelung",
                                                        "Controllo intelligente del volume",
                                                        "スマート音量調整",
                                                        "스마트 볼륨 조절",
                                                        "Control inteligente del volumen",
                                                        "Slimme volumeregeling",
                                                        "Умная регулировка громкости",
                                                        "智能音量控制",
                                                        "Älykäs äänenvoimakkuuden säätö",
                                                        "Inteligentní ovládání hlasitosti",
                                                        "Inteligentna regulacja głośności"};
// Volume is loudness here, as German "Lautstärke" and Russian "Громкость" confirm. English,
// French, Italian and Dutch share one spelling, and Japanese and Chinese share another, so the
// thirteen positions hold only nine different texts.
constexpr LocalizedTextTable VolumeTable = {
    "Volume", "Volume",    "Lautstärke", "Volume",          "音量",      "볼륨",    "Volumen",
    "Volume", "Громкость", "音量",       "Äänenvoimakkuus", "Hlasitost", "Głośność"};
// The phrase describes the state in which the setting is switched on, so a value shown next to it
// answers whether the light stays lit. Dutch writes "led" in lower case and Russian uses
// "светодиод", so a search for "LED" misses positions 7 and 8.
constexpr LocalizedTextTable WhiteLedAlwaysOnTable = {"White LED Always On",
                                                      "LED blanche toujours allumée",
                                                      "Weiße LED immer an",
                                                      "LED bianco sempre acceso",
                                                      "白色LED常時点灯",
                                                      "흰색 LED 항상 켜기",
                                                      "LED blanco siempre encendido",
                                                      "Witte led altijd aan",
                                                      "Белый светодиод всегда включён",
                                                      "白色 LED 常亮",
                                                      "Valkoinen LED aina päällä",
                                                      "Bílá LED vždy svítí",
                                                      "Biała dioda LED zawsze włączona"};
// Lengths vary widely between languages. English needs 25 characters, Spanish 37 and Chinese 8, so
// a field measured against the English text would be 12 characters too short for Spanish. Check
// the longest entry when fitting a label, not position 0.
constexpr LocalizedTextTable MotionSensorSensitivityTable = {"Motion Sensor Sensitivity",
                                                             "Sensibilité du capteur de mouvement",
                                                             "Empfindlichkeit des Bewegungssensors",
                                                             "Sensibilità del sensore di movimento",
                                                             "モーションセンサー感度",
                                                             "모션 센서 감도",
                                                             "Sensibilidad del sensor de movimiento",
                                                             "Gevoeligheid bewegingssensor",
                                                             "Чувствительность датчика движения",
                                                             "动作传感器灵敏度",
                                                             "Liiketunnistimen herkkyys",
                                                             "Citlivost pohybového senzoru",
                                                             "Czułość czujnika ruchu"};

// Intercom, audio mixing and channels.
constexpr LocalizedTextTable HdIntercomTable = {"HD Intercom",    "Intercom HD", "HD-Intercom",         "Interfono HD",
                                                "HDインターコム", "HD 인터콤",   "Intercomunicador HD", "HD-intercom",
                                                "HD-интерком",    "HD 对讲",     "HD-sisäpuhelin",      "HD interkom",
                                                "Interkom HD"};
// The number is part of each phrase: Japanese and Korean write the digit 8, and the others spell
// it out. It cannot be swapped for another number by itself, because the noun may change with it.
// Russian "на восемь участников" would become "на четыре участника" for four.
constexpr LocalizedTextTable EightWayIntercomTable = {"Eight-way Intercom",
                                                      "Intercom à huit",
                                                      "Achtfach-Intercom",
                                                      "Interfono a otto vie",
                                                      "8人インターコム",
                                                      "8인 인터콤",
                                                      "Intercomunicador de ocho vías",
                                                      "Achtvoudige intercom",
                                                      "Интерком на восемь участников",
                                                      "八方对讲",
                                                      "Kahdeksan hengen sisäpuhelin",
                                                      "Interkom pro osm účastníků",
                                                      "Interkom dla ośmiu osób"};
// This form carries the trademark sign in each language and has no other wording. The table below
// holds the same name without the sign, so the two never compare equal at any position.
constexpr LocalizedTextTable TandelwiseTable = {
    "Tandelwise™", "Tandelwise™", "Tandelwise™", "Tandelwise™", "Tandelwise™", "Tandelwise™", "Tandelwise™",
    "Tandelwise™", "Tandelwise™", "Tandelwise™", "Tandelwise™", "Tandelwise™", "Tandelwise™"};
// Without the trademark sign, French is the one language with an added word: position 1 reads
// "Fonction" before the name, while the other twelve entries hold the bare name. Do not reduce the
// table to one shared string, or the French wording is lost.
constexpr LocalizedTextTable Tandelwise2Table = {
    "Tandelwise", "Fonction Tandelwise", "Tandelwise", "Tandelwise", "Tandelwise", "Tandelwise", "Tandelwise",
    "Tandelwise", "Tandelwise",          "Tandelwise", "Tandelwise", "Tandelwise", "Tandelwise"};
// The name opens the label in French, Italian, Spanish, Russian, Czech and Polish and closes it in
// the other languages. Code that wants to highlight or cut off the name has to search for it, as
// it has no fixed offset.
constexpr LocalizedTextTable BluetoothIntercomTandelwiseTable = {"Bluetooth Intercom Tandelwise™",
                                                                 "Tandelwise™ de l'intercom Bluetooth",
                                                                 "Bluetooth-Intercom-Tandelwise™",
                                                                 "Tandelwise™ interfono Bluetooth",
                                                                 "Bluetoothインターコム Tandelwise™",
                                                                 "Bluetooth 인터콤 Tandelwise™",
                                                                 "Tandelwise™ del intercomunicador Bluetooth",
                                                                 "Bluetooth-intercom Tandelwise™",
                                                                 "Tandelwise™ для Bluetooth-интеркома",
                                                                 "Bluetooth 对讲 Tandelwise™",
                                                                 "Bluetooth-sisäpuhelimen Tandelwise™",
                                                                 "Tandelwise™ pro Bluetooth interkom",
                                                                 "Tandelwise™ interkomu Bluetooth"};
// The trademark sign is stored here, but the two labels that follow use the same name without it.
// A search for this entry's full text therefore finds nothing in them; search for the name without
// its sign to reach all three tables.
constexpr LocalizedTextTable SorvaneBlendTable = {
    "Sorvane Blend™", "Sorvane Blend™", "Sorvane Blend™", "Sorvane Blend™", "Sorvane Blend™",
    "Sorvane Blend™", "Sorvane Blend™", "Sorvane Blend™", "Sorvane Blend™", "Sorvane Blend™",
    "Sorvane Blend™", "Sorvane Blend™", "Sorvane Blend™"};
// The Finnish entry has a space before the hyphen in "-herkkyys". This is the Finnish spelling for
// joining a word to a name of several words, so it must not be trimmed as stray whitespace. The
// volume label below and the Finnish accessory names use the same form.
constexpr LocalizedTextTable IntercomSorvaneBlendSensitivityTable = {"Intercom-Sorvane Blend Sensitivity",
                                                                     "Sensibilité Sorvane Blend de l'intercom",
                                                                     "Intercom-Sorvane Blend-Empfindlichkeit",
                                                                     "Sensibilità Sorvane Blend interfono",
                                                                     "インターコム Sorvane Blend 感度",
                                                                     "인터콤 Sorvane Blend 감도",
                                                                     "Sensibilidad Sorvane Blend del intercomunicador",
                                                                     "Gevoeligheid intercom-Sorvane Blend",
                                                                     "Чувствительность Sorvane Blend интеркома",
                                                                     "对讲 Sorvane Blend 灵敏度",
                                                                     "Sisäpuhelimen Sorvane Blend -herkkyys",
                                                                     "Citlivost Sorvane Blend interkomu",
                                                                     "Czułość Sorvane Blend interkomu"};
// Japanese and Chinese hold the same text here, since both write volume management as "音量管理". This
// label is separate from SmartVolumeControlTable: the words there speak of intelligent control,
// and these speak of managing the level for one named feature.
constexpr LocalizedTextTable SorvaneBlendVolumeManagementTable = {"Sorvane Blend Volume Management",
                                                                  "Gestion du volume Sorvane Blend",
                                                                  "Sorvane Blend-Lautstärkeverwaltung",
                                                                  "Gestione volume Sorvane Blend",
                                                                  "Sorvane Blend 音量管理",
                                                                  "Sorvane Blend 볼륨 관리",
                                                                  "Gestión del volumen Sorvane Blend",
                                                                  "Volumebeheer Sorvane Blend",
                                                                  "Управление громкостью Sorvane Blend",
                                                                  "Sorvane Blend 音量管理",
                                                                  "Sorvane Blend -äänenvoimakkuuden hallinta",
                                                                  "Správa hlasitosti Sorvane Blend",
                                                                  "Zarządzanie głośnością Sorvane Blend"};
// Support means that such apps work with the device, and not that help is offered. Spanish
// "Compatibilidad" and Japanese "対応" make this plain. A translation taken from customer support
// would give the label another meaning.
constexpr LocalizedTextTable NavigationAppSupportTable = {"Navigation App Support",
                                                          "Prise en charge des applis de navigation",
                                                          "Unterstützung für Navigations-Apps",
                                                          "Supporto app di navigazione",
                                                          "ナビアプリ対応",
                                                          "내비게이션 앱 지원",
                                                          "Compatibilidad con apps de navegación",
                                                          "Ondersteuning navigatie-apps",
                                                          "Поддержка навигационных приложений",
                                                          "导航应用支持",
                                                          "Navigointisovellusten tuki",
                                                          "Podpora navigačních aplikací",
                                                          "Obsługa aplikacji nawigacyjnych"};
// The name is the same in each language and uses only ASCII letters and a space, with no trademark
// sign. Each entry is therefore 14 characters and also 14 bytes long in UTF-8, unlike the names
// that end in the sign.
constexpr LocalizedTextTable KestlynDorrowTable = {
    "Kestlyn Dorrow", "Kestlyn Dorrow", "Kestlyn Dorrow", "Kestlyn Dorrow", "Kestlyn Dorrow",
    "Kestlyn Dorrow", "Kestlyn Dorrow", "Kestlyn Dorrow", "Kestlyn Dorrow", "Kestlyn Dorrow",
    "Kestlyn Dorrow", "Kestlyn Dorrow", "Kestlyn Dorrow"};
// Priority means rank among sources, as Japanese "優先順位" and Korean "우선순위" show, and not loudness.
// French puts the sources in the plural, while other European entries speak of the source in the
// singular; the meaning is the same.
constexpr LocalizedTextTable AudioSourcePriorityTable = {"Audio Source Priority",
                                                         "Priorité des sources audio",
                                                         "Priorität der Audioquelle",
                                                         "Priorità sorgente audio",
                                                         "オーディオソースの優先順位",
                                                         "오디오 소스 우선순위",
                                                         "Prioridad de la fuente de audio",
                                                         "Prioriteit audiobron",
                                                         "Приоритет источника звука",
                                                         "音频源优先级",
                                                         "Äänilähteen etusija",
                                                         "Priorita zdroje zvuku",
                                                         "Priorytet źródła dźwięku"};
// This is the base form of the noun. The VOX, HD, eight-way, Bluetooth and sensitivity labels
// repeat it in their own grammar, so a new choice of word, for example in place of Italian
// "Interfono", has to be carried into those five tables by hand.
constexpr LocalizedTextTable IntercomTable = {
    "Intercom", "Intercom", "Intercom", "Interfono",   "インターコム", "인터콤",  "Intercomunicador",
    "Intercom", "Интерком", "对讲",     "Sisäpuhelin", "Interkom",     "Interkom"};
// Each entry here is also the first word of the same position in MusicBalanceTable and
// MusicEnhancedTable. Those tables store their own copies, so a change of word here does not reach
// the two presets.
constexpr LocalizedTextTable MusicTable = {"Music",  "Musique", "Musik", "Musica",   "音楽",  "음악",  "Música",
                                           "Muziek", "Музыка",  "音乐",  "Musiikki", "Hudba", "Muzyka"};
// German and Dutch have the same word, "Gastmodus", so positions 2 and 7 are equal although both
// are translated. A repeated text is therefore not by itself a sign that an entry was left
// untranslated.
constexpr LocalizedTextTable GuestModeTable = {
    "Guest Mode", "Mode invité",    "Gastmodus", "Modalità ospite", "ゲストモード", "게스트 모드", "Modo invitado",
    "Gastmodus",  "Гостевой режим", "访客模式",  "Vierastila",      "Režim hosta",  "Tryb gościa"};
// "Select" is translated as a noun for the act of choosing, as in "Sélection" and "Kanalwahl", and
// not as a command to the user. Keep that form, because the next table differs from this one only
// in that word.
constexpr LocalizedTextTable ChannelSelectTable = {
    "Channel Select",  "Sélection du canal", "Kanalwahl",   "Selezione canale", "チャンネル選択",
    "채널 선택",       "Selección de canal", "Kanaalkeuze", "Выбор канала",     "频道选择",
    "Kanavan valinta", "Výběr kanálu",       "Wybór kanału"};
// This names how a channel is set up, where the table above names the choice of one. German shows
// the contrast: "Kanaleinstellung" here against "Kanalwahl" there. Swapping the two would compile
// and still read as a plausible label.
constexpr LocalizedTextTable ChannelSettingTable = {
    "Channel Setting", "Réglage du canal", "Kanaleinstellung", "Impostazione canale", "チャンネル設定",
    "채널 설정",       "Ajuste de canal",  "Kanaalinstelling", "Настройка канала",    "频道设置",
    "Kanava-asetus",   "Nastavení kanálu", "Ustawienie kanału"};
// German "Kanal", Czech "Kanál" and Polish "Kanał" differ by one mark on a letter, and French and
// Spanish are equal. Saving the text in an encoding that drops such marks would make different
// languages look alike, so keep the letters exactly as they are.
constexpr LocalizedTextTable ChannelTable = {"Channel", "Canal", "Kanal", "Canale", "チャンネル", "채널", "Canal",
                                             "Kanaal",  "Канал", "频道",  "Kanava", "Kanál",      "Kanał"};

// Voice control, power, layout and languages.
constexpr LocalizedTextTable VoiceCommandTable = {
    "Voice Command", "Commande vocale", "Sprachbefehl",     "Comando vocale",    "音声コマンド",
    "음성 명령",     "Comando de voz",  "Spraakopdracht",   "Голосовая команда", "语音命令",
    "Äänikomento",   "Hlasový příkaz",  "Polecenie głosowe"};
// The assistant is the helper one talks to, while the table above names the spoken instruction
// itself: Italian has "Assistente" here and "Comando" there. Both share the word for voice, so the
// other word has to stay distinct in each language.
constexpr LocalizedTextTable VoiceAssistantTable = {
    "Voice Assistant", "Assistant vocal",  "Sprachassistent", "Assistente vocale",  "音声アシスタント",
    "음성 비서",       "Asistente de voz", "Spraakassistent", "Голосовой помощник", "语音助手",
    "Voice Assistant", "Hlasový asistent", "Asystent głosowy"};
// The text covers switching on as well as off, while the next table covers only switching off. The
// two look alike on a small screen and neither is translated, so the "On-" in the middle is the
// whole difference in each language.
constexpr LocalizedTextTable AutoOnOffTable = {
    "Auto On-Off", "Auto On-Off", "Auto On-Off", "Auto On-Off", "Auto On-Off", "Auto On-Off", "Auto On-Off",
    "Auto On-Off", "Auto On-Off", "Auto On-Off", "Auto On-Off", "Auto On-Off", "Auto On-Off"};
// This label stays English while OffTable is translated. With German chosen, position 2 gives
// "Auto Off" here and "Aus" there, so showing both together mixes languages. The English "Off" in
// this label is not taken from that table.
constexpr LocalizedTextTable AutoOffTable = {"Auto Off", "Auto Off", "Auto Off", "Auto Off", "Auto Off",
                                             "Auto Off", "Auto Off", "Auto Off", "Auto Off", "Auto Off",
                                             "Auto Off", "Auto Off", "Auto Off"};
// The same English phrase of 21 characters fills each position, so its width does not depend on
// the chosen language. AdvancedFeaturesTable below is translated throughout, so the two labels
// change differently when the language is switched.
constexpr LocalizedTextTable SimpleUserInterfaceTable = {
    "Simple User Interface", "Simple User Interface", "Simple User Interface", "Simple User Interface",
    "Simple User Interface", "Simple User Interface", "Simple User Interface", "Simple User Interface",
    "Simple User Interface", "Simple User Interface", "Simple User Interface", "Simple User Interface",
    "Simple User Interface"};
// The English entry has a lower-case "f", which matters to code that compares text exactly. The
// other entries are translated as complete phrases, with the adjective placed as each language
// needs: before the noun in German, after it in French.
constexpr LocalizedTextTable AdvancedFeaturesTable = {
    "Advanced features", "Fonctions avancées",  "Erweiterte Funktionen", "Funzioni avanzate",   "高度な機能",
    "고급 기능",         "Funciones avanzadas", "Geavanceerde functies", "Расширенные функции", "高级功能",
    "Lisäominaisuudet",  "Pokročilé funkce",    "Funkcje zaawansowane"};
// The text is one word of 13 characters with a lower-case "n" and no space. Line breaking at
// spaces has nowhere to split it, and an exact comparison must use this spelling, which is the
// same for each language.
constexpr LocalizedTextTable UiLayerNormalTable = {"UILayernormal", "UILayernormal", "UILayernormal", "UILayernormal",
                                                   "UILayernormal", "UILayernormal", "UILayernormal", "UILayernormal",
                                                   "UILayernormal", "UILayernormal", "UILayernormal", "UILayernormal",
                                                   "UILayernormal"};
// Like the table above, this is one unbroken word that ignores the chosen language, one character
// longer at 14. It shares no text with AdvancedFeaturesTable, so a search for "Advanced" does not
// find it.
constexpr LocalizedTextTable UiLayerAdvanceTable = {
    "UILayeradvance", "UILayeradvance", "UILayeradvance", "UILayeradvance", "UILayeradvance",
    "UILayeradvance", "UILayeradvance", "UILayeradvance", "UILayeradvance", "UILayeradvance",
    "UILayeradvance", "UILayeradvance", "UILayeradvance"};
// This is the language of the headset, and the next table that of the unit. Chinese separates them
// as "耳机" against "设备" and German as "Headset" against "Gerät". Keep the two nouns apart, since
// the rest of the phrase is nearly the same.
constexpr LocalizedTextTable HeadsetLanguageTable = {"Headset Language",
                                                     "Langue du casque",
                                                     "Headset-Sprache",
                                                     "Lingua auricolare",
                                                     "ヘッドセットの言語",
                                                     "헤드셋 언어",
                                                     "Idioma de los auriculares",
                                                     "Taal van de headset",
                                                     "Язык гарнитуры",
                                                     "耳机语言",
                                                     "Kuulokkeen kieli",
                                                     "Jazyk headsetu",
                                                     "Język zestawu słuchawkowego"};
// Unit means a piece of equipment and not a unit of measure. German, Dutch, Russian, Chinese,
// Finnish and Polish say device outright, while French, Italian, Spanish, Czech, Japanese and
// Korean keep a word for unit.
constexpr LocalizedTextTable UnitLanguageTable = {
    "Unit Language",  "Langue de l'unité",   "Gerätesprache",         "Lingua dell'unità", "ユニットの言語",
    "유닛 언어",      "Idioma de la unidad", "Taal van het apparaat", "Язык устройства",   "设备语言",
    "Laitteen kieli", "Jazyk jednotky",      "Język urządzenia"};

// Speakers and microphone accessories.
constexpr LocalizedTextTable HdSpeakerAccessoryTable = {"HD Speaker Accessory",      "Accessoire haut-parleurs HD",
                                                        "HD-Lautsprecherzubehör",    "Accessorio altoparlanti HD",
                                                        "HDスピーカーアクセサリー",  "HD 스피커 액세서리",
                                                        "Accesorio de altavoces HD", "HD-luidsprekeraccessoire",
                                                        "Аксессуар: HD-динамики",    "HD 扬声器配件",
                                                        "HD-kaiutinlisävaruste",     "Příslušenství: HD reproduktory",
                                                        "Akcesorium: głośniki HD"};
// These are loudspeakers and not people who speak, as "Lautsprecher" and "Динамики" show. The noun
// is plural wherever the language marks it, and the next three tables repeat it, so a change of
// term belongs in all four.
constexpr LocalizedTextTable SpeakersTable = {
    "Speakers",     "Haut-parleurs", "Lautsprecher", "Altoparlanti", "スピーカー",   "스피커",  "Altavoces",
    "Luidsprekers", "Динамики",      "扬声器",       "Kaiuttimet",   "Reproduktory", "Głośniki"};
// Six translations say standard, as in "Standardlautsprecher" and "标准扬声器", and six say basic, as
// in "Peruskaiuttimet". Either word suits a new language, provided it contrasts with the named
// speakers in the tables below.
constexpr LocalizedTextTable BasicSpeakersTable = {
    "Basic Speakers",  "Haut-parleurs standard", "Standardlautsprecher",  "Altoparlanti standard", "標準スピーカー",
    "기본 스피커",     "Altavoces básicos",      "Standaardluidsprekers", "Базовые динамики",      "标准扬声器",
    "Peruskaiuttimet", "Základní reproduktory",  "Głośniki podstawowe"};
// The name and HD are left untranslated, but their order changes: English has the name first,
// Russian puts HD first and the name last, and Polish starts with the noun. Insert a changed name
// into each phrase separately instead of adding it in front.
constexpr LocalizedTextTable ZarnHdSpeakersTable = {
    "Zarn HD Speakers",    "Haut-parleurs HD Zarn", "Zarn HD-Lautsprecher", "Altoparlanti HD Zarn", "Zarn HDスピーカー",
    "Zarn HD 스피커",      "Altavoces HD Zarn",     "Zarn HD-luidsprekers", "HD-динамики Zarn",     "Zarn HD 扬声器",
    "Zarn HD -kaiuttimet", "Reproduktory Zarn HD",  "Głośniki Zarn HD"};
// Entries are laid out three to a row here and five to a row in many other tables, so find a
// language by counting entries and not by column. Russian, position 8, ends the third row here but
// is fourth in the second row of OffTable.
constexpr LocalizedTextTable TuvrenOskaldSpeakersTable = {
    "Tuvren Oskald Speakers",     "Haut-parleurs Tuvren Oskald", "Tuvren Oskald-Lautsprecher",
    "Altoparlanti Tuvren Oskald", "Tuvren Oskaldスピーカー",     "Tuvren Oskald 스피커",
    "Altavoces Tuvren Oskald",    "Tuvren Oskald-luidsprekers",  "Динамики Tuvren Oskald",
    "Tuvren Oskald 扬声器",       "Tuvren Oskald -kaiuttimet",   "Reproduktory Tuvren Oskald",
    "Głośniki Tuvren Oskald"};
// This name contains its own shortened word for speakers and is the same 22 characters in each
// language. It does not follow SpeakersTable, so translating or renaming the noun there has no
// effect on this entry.
constexpr LocalizedTextTable JesKalAudioS1SpkrsTable = {
    "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs",
    "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs",
    "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs", "Jes-Kal Audio S1 Spkrs",
    "Jes-Kal Audio S1 Spkrs"};
// Czech and Polish form the name in the same way, so positions 11 and 12 are equal. English,
// French, Japanese and Korean use the short word for microphone and the others the full one. "Mic"
// in MicGainTable, by contrast, stays English throughout.
constexpr LocalizedTextTable TuvrenOskaldMicTable = {
    "Tuvren Oskald Mic",      "Micro Tuvren Oskald",  "Tuvren Oskald-Mikrofon",   "Microfono Tuvren Oskald",
    "Tuvren Oskaldマイク",    "Tuvren Oskald 마이크", "Micrófono Tuvren Oskald",  "Tuvren Oskald-microfoon",
    "Микрофон Tuvren Oskald", "Tuvren Oskald 麦克风", "Tuvren Oskald -mikrofoni", "Mikrofon Tuvren Oskald",
    "Mikrofon Tuvren Oskald"};

// Audio equalizer: the label and the two preset sets.
constexpr LocalizedTextTable AudioEqualizerTable = {
    "Audio Equalizer",      "Égaliseur audio",        "Audio-Equalizer",
    "Equalizzatore audio",  "オーディオイコライザー", "오디오 이퀄라이저",
    "Ecualizador de audio", "Audio-equalizer",        "Эквалайзер",
    "音频均衡器",           "Taajuuskorjain",         "Ekvalizér",
    "Korektor dźwięku"};
// French "Désactivé" and Polish "Wyłączony" are masculine, which agrees with "Égaliseur" and
// "Korektor" in the label above. Reused as the value of a setting with a feminine noun, such as
// Polish "Czułość", the form would be wrong. The full stop in Russian "Выкл." marks an
// abbreviation and belongs to the text.
constexpr LocalizedTextTable OffTable = {"Off",  "Désactivé",   "Aus",      "Disattivato", "オフ",
                                         "끄기", "Desactivado", "Uit",      "Выкл.",       "关闭",
                                         "Pois", "Vypnuto",     "Wyłączony"};
// This is an even tone and not the balance between left and right. Most translations say balanced,
// as in "Ausgewogen" and "Équilibré". Those that mark gender use the masculine, so they cannot be
// joined to the feminine word for music.
constexpr LocalizedTextTable BalanceTable = {"Balance",       "Équilibré",   "Ausgewogen",   "Bilanciato", "バランス",
                                             "밸런스",        "Equilibrado", "Gebalanceerd", "Баланс",     "平衡",
                                             "Tasapainoinen", "Vyvážený",    "Zrównoważony"};
// English "Bass Boost" is also position 0 of BassBoost2Table, but the other twelve entries differ:
// Spanish has "Refuerzo de graves" here and "Graves reforzados" there. Merging the two tables
// would look harmless in English and change the other languages.
constexpr LocalizedTextTable BassBoostTable = {
    "Bass Boost",    "Renfort des basses", "Bass Boost",       "Potenziamento bassi", "低音ブースト",
    "저음 강화",     "Refuerzo de graves", "Basversterking",   "Усиление басов",      "低音增强",
    "Bassokorostus", "Zesílení basů",      "Wzmocnienie basów"};
// Mid stands for the middle sound frequencies, as Russian "средних частот" states, and not for a
// medium strength of boost. The second group of presets has bass and treble entries but no
// counterpart to this one.
constexpr LocalizedTextTable MidBoostTable = {"Mid Boost",
                                              "Renfort des médiums",
                                              "Mitten-Boost",
                                              "Potenziamento medi",
                                              "中音ブースト",
                                              "중음 강화",
                                              "Refuerzo de medios",
                                              "Middenversterking",
                                              "Усиление средних частот",
                                              "中音增强",
                                              "Keskiäänikorostus",
                                              "Zesílení středů",
                                              "Wzmocnienie średnich tonów"};
// The wording runs parallel to the bass and mid presets above: Italian repeats "Potenziamento",
// Korean "강화" and Chinese "增强". French breaks the pattern with "Accentuation" in place of
// "Renfort". Keep the three in step when one of them is reworded.
constexpr LocalizedTextTable TrebleBoostTable = {"Treble Boost",
                                                 "Accentuation des aigus",
                                                 "Treble Boost",
                                                 "Potenziamento alti",
                                                 "高音ブースト",
                                                 "고음 강화",
                                                 "Refuerzo de agudos",
                                                 "Hogetonenversterking",
                                                 "Усиление высоких частот",
                                                 "高音增强",
                                                 "Diskanttikorostus",
                                                 "Zesílení výšek",
                                                 "Wzmocnienie wysokich tonów"};
// This is not MusicTable joined to BalanceTable. The adjective agrees with the word for music:
// French has "équilibrée" here and "Équilibré" there, Polish "zrównoważona" and "Zrównoważony".
// Russian avoids the join with a colon, "Музыка: баланс".
constexpr LocalizedTextTable MusicBalanceTable = {"Music Balance",      "Musique équilibrée",     "Musik ausgewogen",
                                                  "Musica bilanciata",  "音楽バランス",           "음악 밸런스",
                                                  "Música equilibrada", "Muziek gebalanceerd",    "Музыка: баланс",
                                                  "音乐平衡",           "Musiikki tasapainoinen", "Hudba vyvážená",
                                                  "Muzyka zrównoważona"};
// Enhanced is rendered mostly as improved, as in "améliorée" and "vylepšená", and not as louder.
// The adjective agrees with the word for music, and Russian keeps the colon form of the preset
// above, so the two entries read as a pair in a list.
constexpr LocalizedTextTable MusicEnhancedTable = {
    "Music Enhanced",      "Musique améliorée", "Musik optimiert",  "Musica migliorata",  "音楽強調",
    "음악 향상",           "Música mejorada",   "Muziek verbeterd", "Музыка: улучшенная", "音乐增强",
    "Musiikki tehostettu", "Hudba vylepšená",   "Muzyka wzmocniona"};
// Chinese uses "人声", the human voice as a sound, where the voice prompt, command and assistant
// labels use "语音". German "Sprache" means speech here, although the same word means language in
// HeadsetLanguageTable. Equal words do not make these tables interchangeable.
constexpr LocalizedTextTable VoiceTable = {"Voice",  "Voix",  "Sprache", "Voce", "音声", "음성", "Voz",
                                           "Spraak", "Голос", "人声",    "Puhe", "Hlas", "Głos"};
// Belongs with the music and voice presets and not with the mid boost, and uses another wording
// than BassBoostTable for all but English. German shows how small the gap can be: "Bassboost" here
// is one word, "Bass Boost" there is two.
constexpr LocalizedTextTable BassBoost2Table = {
    "Bass Boost",    "Basses renforcées", "Bassboost",     "Bassi potenziati", "バスブースト",
    "베이스 부스트", "Graves reforzados", "Basboost",      "Усиленные басы",   "重低音",
    "Bassotehostus", "Posílené basy",     "Podbicie basów"};
// As with the bass pair, only English matches TrebleBoostTable; German has "Höhenboost" here
// against "Treble Boost" there. Choosing the wrong table of the two therefore goes unnoticed in
// English, so check a change in a second language.
constexpr LocalizedTextTable TrebleBoost2Table = {
    "Treble Boost",           "Amplification des aigus", "Höhenboost",        "Alti potenziati",
    "トレブルブースト",       "트레블 부스트",           "Agudos reforzados", "Hogetonenboost",
    "Усиленные высокие",      "高音加强",                "Diskanttitehostus", "Posílené výšky",
    "Podbicie wysokich tonów"};

}  // namespace zt::text
