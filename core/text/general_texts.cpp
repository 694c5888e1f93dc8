/*
 * Gives the general interface texts by language index and holds the two caption pairs that readers
 * index themselves. Each macro use below makes a constant list of 13 texts and a getter that
 * passes the list to PickText, where an index outside 1..12 turns into English. The four caption
 * tables have no such guard, so a reader must bring the index into 0..12 first and take both lines
 * of a pair at the same index. Longer messages are built from some of these getters, such as the
 * button names and the OK caption. Nothing here changes at run time, so calls may come in any
 * order.
 */
#include "core/text/general_texts.h"

#include "core/text/getter_macro.h"

namespace zt::text {

// Order of every list: English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese,
// Finnish, Czech, Polish.

constexpr LocalizedTextTable NoDeviceCaptionTable = {
    "No device",   "Aucun appareil",     "Kein Gerät",    "Nessun dispositivo", "デバイスが",
    "장치 인식",   "Ningún dispositivo", "Geen apparaat", "Устройство",         "未识别到",
    "Laitetta ei", "Žádné zařízení",     "Nie rozpoznano"};
// Completes the line at the same index of NoDeviceCaptionTable. Index 2 gives "Kein Gerät" and
// "erkannt", while index 9 gives "未识别到" and "设备", so the word for the device may stand in either
// line and one line cannot be reused as a text of its own. Like the other three tables it can be
// read from other source files because the header declares it extern first; a constexpr object at
// namespace scope would otherwise have internal linkage, and those readers would fail to link.
constexpr LocalizedTextTable RecognizedCaptionTable = {
    "recognized", "n'est reconnu", "erkannt", "riconosciuto", "ありません",   "안됨",      "reconocido",
    "herkend",    "не распознано", "设备",    "tunnistettu",  "nerozpoznáno", "urządzenia"};
// Holds whichever word the language puts first, which is not the firmware word throughout. French,
// Italian, Spanish, Russian, Czech and Polish have the word for management here and the firmware
// word in the second table; the other seven start with firmware. The hyphen of "Firmware-" in
// German and Dutch belongs to a compound that runs on into the next line, so index 2 reads
// "Firmware-" and then "Verwaltung". Dropping the hyphen would break that compound.
constexpr LocalizedTextTable FirmwareCaptionTable = {
    "Firmware",  "Gestion",    "Firmware-", "Gestione",         "ファームウェア", "펌웨어",     "Gestión de",
    "Firmware-", "Управление", "固件",      "Laiteohjelmiston", "Správa",         "Zarządzanie"};
// Grammar carries across the line break. Index 6 joins "Gestión de" with "firmware", where the
// preposition closes the first line, and index 8 joins "Управление" with "прошивкой", whose case
// ending depends on the word before it. A change to one half must therefore be checked against the
// other half at the same index.
constexpr LocalizedTextTable ManagementCaptionTable = {
    "Management", "du micrologiciel", "Verwaltung", "firmware", "管理",     "관리",           "firmware",
    "beheer",     "прошивкой",        "管理",       "hallinta", "firmwaru", "oprogramowaniem"};

// Each list needs exactly 13 texts in the order given above. Neighbouring literals with no comma
// between them join into one text, which lets long wordings span lines; a comma lost between two
// languages would do the same, move the later ones down a slot and leave the last element null,
// from which PickText would build a std::string. A 14th text does not compile. GetTextCancel(6)
// reads "CANC." and GetTextCancel(13) falls back to "CANCEL". Texts of two getters can coincide:
// Enable and Enabled are both "有効" in Japanese, so a state must not be read back from its caption.
ZT_LOCALIZED_GETTER(GetTextManagerLanguage, "Manager Software Language", "Langue du logiciel", "Sprache der Software",
                    "Lingua del software", "ソフトウェアの言語", "소프트웨어 언어", "Idioma del software",
                    "Taal van de software", "Язык программы", "软件语言", "Ohjelmiston kieli", "Jazyk programu",
                    "Język programu")
ZT_LOCALIZED_GETTER(GetTextOk, "OK", "OK", "OK", "OK", "OK", "확인", "OK", "OK", "OK", "OK", "OK", "OK", "OK")
ZT_LOCALIZED_GETTER(GetTextSendEmail, "SEND Email", "ENVOYER UN E-MAIL", "E-MAIL SENDEN", "INVIA E-MAIL", "メール送信",
                    "이메일 보내기", "ENVIAR CORREO", "E-MAIL STUREN", "ОТПРАВИТЬ E-MAIL", "发送邮件",
                    "LÄHETÄ SÄHKÖPOSTI", "ODESLAT E-MAIL", "WYŚLIJ E-MAIL")
ZT_LOCALIZED_GETTER(GetTextCancel, "CANCEL", "ANNULER", "ABBRECHEN", "ANNULLA", "キャンセル", "취소", "CANC.",
                    "ANNULEREN", "ОТМЕНА", "取消", "PERUUTA", "ZRUŠIT", "ANULUJ")
ZT_LOCALIZED_GETTER(GetTextYes, "YES", "OUI", "JA", "SÌ", "はい", "예", "SÍ", "JA", "ДА", "是", "KYLLÄ", "ANO", "TAK")
ZT_LOCALIZED_GETTER(GetTextNo, "NO", "NON", "NEIN", "NO", "いいえ", "아니요", "NO", "NEE", "НЕТ", "否", "EI", "NE",
                    "NIE")
ZT_LOCALIZED_GETTER(GetTextBack, "BACK", "PRÉCÉDENT", "ZURÜCK", "INDIETRO", "戻る", "이전", "ANT.", "VORIGE", "НАЗАД",
                    "上一步", "EDELLINEN", "ZPĚT", "WSTECZ")
ZT_LOCALIZED_GETTER(GetTextNext, "NEXT", "SUIVANT", "WEITER", "AVANTI", "次へ", "다음", "SGTE.", "VOLGENDE", "ДАЛЕЕ",
                    "下一步", "SEURAAVA", "DALŠÍ", "DALEJ")
ZT_LOCALIZED_GETTER(GetTextNewDevice, "NEW DEVICE", "NOUV. PÉRIPH", "NEUES GERÄT", "NUOVO DISP.", "新しいデバイス",
                    "새 장치", "NUEVO DISP.", "NW.APPAR.", "НОВОЕ УСТР.", "新设备", "UUSI LAITE", "NOVÉ ZAŘÍZ.",
                    "NOWE URZ.")
ZT_LOCALIZED_GETTER(GetTextUpdate, "UPDATE", "MISE À JOUR", "UPDATE", "AGGIORNA", "アップデート", "업데이트", "ACTUAL.",
                    "BIJWERKEN", "ОБНОВИТЬ", "更新", "PÄIVITÄ", "AKTUALIZOVAT", "AKTUALIZUJ")
ZT_LOCALIZED_GETTER(GetTextRestore, "RESTORE", "RESTAURER", "WIEDERHERST.", "RIPRISTINA", "復元", "복원", "REST.",
                    "HERSTELLEN", "ВОССТАНОВИТЬ", "恢复", "PALAUTA", "OBNOVIT", "PRZYWRÓĆ")

ZT_LOCALIZED_GETTER(GetTextJogDial, "Jog Dial", "Molette", "Jog-Dial-Taste", "Selettore rotante", "ジョグダイヤル",
                    "조그 다이얼", "Mando giratorio", "Draaiknop", "колесико", "旋钮", "Kiertovalitsin",
                    "Otočný ovladač", "Pokrętło")
ZT_LOCALIZED_GETTER(GetTextPhoneButton, "Phone Button", "le Bouton Téléphone", "Telefontaste", "Tasto Telefono",
                    "電話ボタン", "전화 버튼", "Botón Teléfono", "Telefoonknop", "кнопку телефона", "电话按钮",
                    "Puhelinpainike", "Tlačítko telefonu", "Przycisk telefonu")
ZT_LOCALIZED_GETTER(GetTextCenterButton, "Center Button", "le Bouton Central", "Mitteltaste", "Tasto Centrale",
                    "センターボタン", "가운데 버튼", "Botón Central", "Middelste knop", "центральную кнопку",
                    "中央按钮", "Keskipainike", "Prostřední tlačítko", "Przycisk środkowy")
ZT_LOCALIZED_GETTER(GetTextPlusButton, "[+] Button", "le Bouton [+]", "[+]-Taste", "Tasto [+]", "[+]ボタン", "[+] 버튼",
                    "Botón [+]", "[+]-knop", "кнопку [+]", "[+] 按钮", "[+] -painike", "Tlačítko [+]", "Przycisk [+]")
ZT_LOCALIZED_GETTER(GetTextMinusButton, "[-] Button", "le Bouton [-]", "[-]-Taste", "Tasto [-]", "[-]ボタン",
                    "[-] 버튼", "Botón [-]", "[-]-knop", "кнопку [-]", "[-] 按钮", "[-] -painike", "Tlačítko [-]",
                    "Przycisk [-]")
ZT_LOCALIZED_GETTER(GetTextLeftButton, "[L] Button", "le Bouton [G]", "[L]-Taste", "Tasto [S]", "[L]ボタン", "[L] 버튼",
                    "Botón [I]", "[L]-knop", "кнопку [Л]", "[L] 按钮", "[Vasen] -painike", "Tlačítko [L]",
                    "Przycisk [L]")
ZT_LOCALIZED_GETTER(GetTextRightButton, "[R] Button", "le Bouton [D]", "[R]-Taste", "Tasto [D]", "[R]ボタン",
                    "[R] 버튼", "Botón [D]", "[R]-knop", "кнопку [П]", "[R] 按钮", "[Oikea] -painike", "Tlačítko [P]",
                    "Przycisk [P]")
ZT_LOCALIZED_GETTER(GetTextPttButton, "PTT Button", "le Bouton PTT", "PTT-Taste", "Tasto PTT", "PTTボタン", "PTT 버튼",
                    "Botón PTT", "PTT-knop", "кнопку PTT", "PTT 按钮", "PTT-painike", "Tlačítko PTT", "Przycisk PTT")
ZT_LOCALIZED_GETTER(GetTextPairingButton, "Pairing Button", "le Bouton Couplage", "Kopplungstaste",
                    "Tasto di abbinamento", "ペアリングボタン", "페어링 버튼", "Botón de emparejamiento", "Koppelknop",
                    "кнопку сопряжения", "配对按钮", "Pariliitospainike", "Tlačítko párování", "Przycisk parowania")

ZT_LOCALIZED_GETTER(GetTextCannotOpenUsb, "Cannot open USB", "Impossible d'ouvrir l'USB",
                    "USB kann nicht geöffnet werden", "Impossibile aprire la porta USB", "USBを開けません",
                    "USB를 열 수 없습니다", "No se puede abrir el USB", "Kan USB niet openen", "Не удаётся открыть USB",
                    "无法打开 USB", "USB:tä ei voi avata", "Nelze otevřít USB", "Nie można otworzyć USB")
ZT_LOCALIZED_GETTER(GetTextFirmwareManagementMode, "Firmware management mode", "Mode de gestion du micrologiciel",
                    "Firmware-Verwaltungsmodus", "Modalità di gestione firmware", "ファームウェア管理モード",
                    "펌웨어 관리 모드", "Modo de gestión de firmware", "Firmwarebeheermodus",
                    "Режим управления прошивкой", "固件管理模式", "Laiteohjelmiston hallintatila",
                    "Režim správy firmwaru", "Tryb zarządzania oprogramowaniem sprzętowym")
ZT_LOCALIZED_GETTER(GetTextCheckSdCard, "Check your SD Card.", "Vérifiez votre carte SD.",
                    "Überprüfen Sie Ihre SD-Karte.", "Controllare la scheda SD.", "SDカードを確認してください。",
                    "SD 카드를 확인하십시오.", "Compruebe la tarjeta SD.", "Controleer uw SD-kaart.",
                    "Проверьте SD-карту.", "请检查 SD 卡。", "Tarkista SD-kortti.", "Zkontrolujte kartu SD.",
                    "Sprawdź kartę SD.")
ZT_LOCALIZED_GETTER(GetTextTryAgain, "Try again", "Réessayez", "Erneut versuchen", "Riprovare",
                    "もう一度お試しください", "다시 시도하십시오", "Vuelva a intentarlo", "Probeer het opnieuw",
                    "Повторите попытку", "请重试", "Yritä uudelleen", "Zkuste to znovu", "Spróbuj ponownie")
ZT_LOCALIZED_GETTER(GetTextCameraUpdateFailed, "Camera firmware update failed",
                    "Échec de la mise à jour du micrologiciel de la caméra",
                    "Aktualisierung der Kamera-Firmware fehlgeschlagen",
                    "Aggiornamento del firmware della videocamera non riuscito",
                    "カメラのファームウェアのアップデートに失敗しました", "카메라 펌웨어 업데이트에 실패했습니다",
                    "Error al actualizar el firmware de la cámara", "Bijwerken van camerafirmware mislukt",
                    "Не удалось обновить прошивку камеры", "相机固件更新失败",
                    "Kameran laiteohjelmiston päivitys epäonnistui", "Aktualizace firmwaru kamery se nezdařila",
                    "Aktualizacja oprogramowania sprzętowego kamery nie powiodła się")
ZT_LOCALIZED_GETTER(GetTextNotRecognizedDevice, "Not the recognized device", "Ce n'est pas l'appareil reconnu",
                    "Nicht das erkannte Gerät", "Non è il dispositivo riconosciuto", "認識されたデバイスではありません",
                    "인식된 장치가 아닙니다", "No es el dispositivo reconocido", "Niet het herkende apparaat",
                    "Это не распознанное устройство", "不是已识别的设备", "Tämä ei ole tunnistettu laite",
                    "Nejedná se o rozpoznané zařízení", "To nie jest rozpoznane urządzenie")
ZT_LOCALIZED_GETTER(GetTextFirmwareWord, "firmware", "micrologiciel", "firmware", "firmware", "ファームウェア",
                    "펌웨어", "firmware", "firmware", "прошивки", "固件", "laiteohjelmisto", "firmwaru",
                    "oprogramowania sprzętowego")
// Each language's own order of day, month and year.
ZT_LOCALIZED_GETTER(GetTextDateTimeFormat, "%m/%d/%Y %H:%M:%S", "%d/%m/%Y %H:%M:%S", "%d.%m.%Y %H:%M:%S",
                    "%d/%m/%Y %H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y.%m.%d %H:%M:%S", "%d/%m/%Y %H:%M:%S",
                    "%d-%m-%Y %H:%M:%S", "%d.%m.%Y %H:%M:%S", "%Y/%m/%d %H:%M:%S", "%d.%m.%Y %H:%M:%S",
                    "%d/%m/%Y %H:%M:%S", "%d/%m/%Y %H:%M:%S")
ZT_LOCALIZED_GETTER(GetTextEnable, "Enable", "Activer", "Aktivieren", "Attiva", "有効", "사용", "Activar",
                    "Inschakelen", "Включить", "启用", "Ota käyttöön", "Povolit", "Włącz")
ZT_LOCALIZED_GETTER(GetTextDisable, "Disable", "Désactiver", "Deaktivieren", "Disattiva", "無効", "사용 안 함",
                    "Desactivar", "Uitschakelen", "Выключить", "禁用", "Poista käytöstä", "Zakázat", "Wyłącz")
ZT_LOCALIZED_GETTER(GetTextEnabled, "Enabled", "Activé", "Aktiviert", "Attivato", "有効", "사용함", "Activado",
                    "Ingeschakeld", "Включено", "已启用", "Käytössä", "Povoleno", "Włączone")
ZT_LOCALIZED_GETTER(GetTextDisabled, "Disabled", "Désactivé", "Deaktiviert", "Disattivato", "無効", "사용 안 함",
                    "Desactivado", "Uitgeschakeld", "Выключено", "已禁用", "Ei käytössä", "Zakázáno", "Wyłączone")
ZT_LOCALIZED_GETTER(GetTextSeconds, "seconds", "secondes", "Sekunden", "secondi", "秒", "초", "segundos", "seconden",
                    "секунд", "秒", "sekuntia", "sekund", "sekund")
ZT_LOCALIZED_GETTER(
    GetTextWrongDeviceConnected,
    "Recognized device is not connected or is not the same as the connected device.\nSelect appropriate device.\n",
    "L'appareil reconnu n'est pas connecté ou n'est pas celui qui est connecté.\nSélectionnez l'appareil "
    "approprié.\n",
    "Das erkannte Gerät ist nicht angeschlossen oder stimmt nicht mit dem angeschlossenen Gerät überein.\nWählen "
    "Sie das passende Gerät aus.\n",
    "Il dispositivo riconosciuto non è collegato o non corrisponde al dispositivo collegato.\nSelezionare il "
    "dispositivo appropriato.\n",
    "認識されたデバイスが接続されていないか、接続されているデバイスと異なります。\n適切なデバイスを選択してください。\n",
    "인식된 장치가 연결되어 있지 않거나 연결된 장치와 다릅니다.\n올바른 장치를 선택하십시오.\n",
    "El dispositivo reconocido no está conectado o no coincide con el dispositivo conectado.\nSeleccione el "
    "dispositivo adecuado.\n",
    "Het herkende apparaat is niet aangesloten of is niet hetzelfde als het aangesloten apparaat.\nSelecteer het "
    "juiste apparaat.\n",
    "Распознанное устройство не подключено или не совпадает с подключённым устройством.\nВыберите нужное "
    "устройство.\n",
    "已识别的设备未连接，或与已连接的设备不同。\n请选择正确的设备。\n",
    "Tunnistettu laite ei ole liitettynä tai se ei ole sama kuin liitetty laite.\nValitse oikea laite.\n",
    "Rozpoznané zařízení není připojeno nebo se liší od připojeného zařízení.\nVyberte správné zařízení.\n",
    "Rozpoznane urządzenie nie jest podłączone lub różni się od podłączonego urządzenia.\nWybierz właściwe "
    "urządzenie.\n")
ZT_LOCALIZED_GETTER(GetTextVersion, "Version", "Version", "Version", "Versione", "バージョン", "버전", "Versión",
                    "Versie", "Версия", "版本", "Versio", "Verze", "Wersja")

namespace {
// Fixed text: the year range changes only when this literal is edited, as no clock is read. The ©
// sign lies outside ASCII and takes two bytes in UTF-8, so the string's size is one more than its
// number of characters, and a cut at a byte offset could split the sign.
constexpr const char* kRightsLine = "Copyright © 2014-2026 Zarn. All rights reserved.";
// The maker's name followed by the program's short name. The backup notice in
// main_window_texts.cpp uses a short name written as a literal of its own, so a rename here does
// not reach that message and both literals have to change together.
constexpr const char* kProductTitle = "Zarn Tessivar";
}  // namespace

// The parameter has no name because the index is not read: a negative value or one past the last
// language gives the same line. The signature matches the macro getters, so a caller can treat
// this text like the others, and the literal is copied into a new string that the caller owns.
std::string GetRightsLineText(int) { return kRightsLine; }
// Does not go through PickText, as there is one spelling and no list to pick from. A title that
// differs by language would need a 13-text list, which the macro could define in place of this
// function and its constant.
std::string GetProductTitle(int) { return kProductTitle; }

}  // namespace zt::text
