/*
 * Supplies the wording of the firmware update and restore pages in thirteen languages, picked by a
 * language index: 0 is English and 12 is Polish. Fixed phrases go straight from their list to the
 * caller, while templates such as GetTextFirmwareNotFor and GetTextPowerCycleQivo come back with
 * %s still in them, for the caller to fill. The three Format functions do that step themselves:
 * they take a template and a button caption in the same language and return a finished sentence,
 * and the voice-prompt one builds on the restore one. The functions share no changing state, so
 * they can be called in any order.
 */
#include "core/text/firmware_texts.h"

#include "core/text/general_texts.h"
#include "core/text/getter_macro.h"
#include "core/text/restore_texts.h"

namespace zt::text {

// Order of every list: English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese,
// Finnish, Czech, Polish.

ZT_LOCALIZED_GETTER(GetTextBackupFirmwareInformation, "Backup Firmware Information",
                    "Info. micrologiciel de sauvegarde", "Backup-Firmware-Infos", "Informazioni Backup Firmware",
                    "バックアップファームウェア情報", "백업 펌웨어 정보", "Inform. Firmware Respaldo",
                    "Back-up-firmware-informatie", "Сведения о Резервной Копии Прошивки", "备份固件信息",
                    "Laiteohjelmiston varmuuskopion tiedot", "Informace o záloze firmwaru",
                    "Informacje o kopii zapasowej oprogramowania układowego")

ZT_LOCALIZED_GETTER(GetTextNoBackupFirmware, "NO backup firmware", "AUCUN micrologiciel de sauvegarde",
                    "KEINE Firmware-Sicherung", "NESSUN firmware di backup", "バックアップファームウェアがありません",
                    "백업 펌웨어가 없습니다", "NO hay firmware de copia de seguridad", "GEEN back-upfirmware",
                    "НЕТ резервной копии прошивки", "没有备份固件", "EI laiteohjelmiston varmuuskopiota",
                    "ŽÁDNÁ záloha firmwaru", "BRAK kopii zapasowej oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextNoBackupFirmwareOnServer, "No backup firmware on the server",
                    "Aucun micrologiciel de sauvegarde sur le serveur", "Keine Firmware-Sicherung auf dem Server",
                    "Nessun firmware di backup sul server", "サーバーにバックアップファームウェアがありません",
                    "서버에 백업 펌웨어가 없습니다", "No hay firmware de copia de seguridad en el servidor",
                    "Geen back-upfirmware op de server", "На сервере нет резервной копии прошивки",
                    "服务器上没有备份固件", "Palvelimella ei ole laiteohjelmiston varmuuskopiota",
                    "Na serveru není záloha firmwaru", "Brak kopii zapasowej oprogramowania sprzętowego na serwerze")

ZT_LOCALIZED_GETTER(GetTextCheckingFirmware, "Checking firmware", "Vérification du micrologiciel",
                    "Firmware wird geprüft", "Verifica del firmware", "ファームウェアを確認しています",
                    "펌웨어를 확인하는 중", "Comprobando el firmware", "Firmware wordt gecontroleerd",
                    "Проверка прошивки", "正在检查固件", "Tarkistetaan laiteohjelmistoa", "Kontrola firmwaru",
                    "Sprawdzanie oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextCheckingBackupFirmware, "Checking backup firmware",
                    "Vérification du micrologiciel de sauvegarde", "Firmware-Sicherung wird geprüft",
                    "Verifica del firmware di backup", "バックアップファームウェアを確認しています",
                    "백업 펌웨어를 확인하는 중", "Comprobando el firmware de copia de seguridad",
                    "Back-upfirmware wordt gecontroleerd", "Проверка резервной копии прошивки", "正在检查备份固件",
                    "Tarkistetaan laiteohjelmiston varmuuskopiota", "Kontrola zálohy firmwaru",
                    "Sprawdzanie kopii zapasowej oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextCannotGetStatus, "Cannot get status", "Impossible d'obtenir l'état",
                    "Status kann nicht abgefragt werden", "Impossibile ottenere lo stato", "ステータスを取得できません",
                    "상태를 가져올 수 없습니다", "No se puede obtener el estado", "Kan status niet ophalen",
                    "Не удается получить состояние", "无法获取状态", "Tilaa ei saada luettua", "Nelze zjistit stav",
                    "Nie można odczytać stanu")

ZT_LOCALIZED_GETTER(GetTextFirmwareCorrupted, "Firmware corrupted", "Micrologiciel endommagé", "Firmware beschädigt",
                    "Firmware danneggiato", "ファームウェアが破損しています", "펌웨어가 손상되었습니다",
                    "Firmware dañado", "Firmware beschadigd", "Прошивка повреждена", "固件已损坏",
                    "Laiteohjelmisto on vioittunut", "Firmware je poškozený",
                    "Oprogramowanie sprzętowe jest uszkodzone")

ZT_LOCALIZED_GETTER(GetTextFirmwareNotFor, "Firmware not for %s", "Micrologiciel non destiné à %s",
                    "Firmware nicht für %s", "Firmware non destinato a %s", "%s用のファームウェアではありません",
                    "%s용 펌웨어가 아닙니다", "Firmware no destinado a %s", "Firmware niet voor %s",
                    "Прошивка не для %s", "固件不适用于%s", "Laiteohjelmisto ei ole laitteelle %s",
                    "Firmware není určen pro %s", "Oprogramowanie sprzętowe nie jest przeznaczone dla %s")

ZT_LOCALIZED_GETTER(GetTextWithoutBackupFirmware, "without backup firmware", "sans sauvegarde du micrologiciel",
                    "ohne Firmware-Sicherung", "senza backup del firmware", "ファームウェアのバックアップなし",
                    "펌웨어 백업 없음", "sin copia de seguridad del firmware", "zonder back-up van de firmware",
                    "без резервной копии прошивки", "无固件备份", "ilman laiteohjelmiston varmuuskopiota",
                    "bez zálohy firmwaru", "bez kopii zapasowej oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextAboutToMakeBackupFirmware, "about to make backup firmware",
                    "préparation de la sauvegarde du micrologiciel", "Firmware-Sicherung wird vorbereitet",
                    "preparazione del backup del firmware", "ファームウェアのバックアップを作成します",
                    "펌웨어 백업을 준비하는 중", "preparando la copia de seguridad del firmware",
                    "back-up van de firmware wordt voorbereid", "подготовка резервной копии прошивки", "即将备份固件",
                    "valmistellaan laiteohjelmiston varmuuskopiota", "příprava zálohy firmwaru",
                    "przygotowanie kopii zapasowej oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextAboutToDownloadLatest, "about to download latest firmware",
                    "préparation du téléchargement du dernier micrologiciel",
                    "Download der neuesten Firmware wird vorbereitet",
                    "preparazione del download del firmware più recente", "最新のファームウェアをダウンロードします",
                    "최신 펌웨어 다운로드를 준비하는 중", "preparando la descarga del firmware más reciente",
                    "download van de nieuwste firmware wordt voorbereid", "подготовка к загрузке последней прошивки",
                    "即将下载最新固件", "valmistellaan uusimman laiteohjelmiston latausta",
                    "příprava stažení nejnovějšího firmwaru",
                    "przygotowanie pobierania najnowszego oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextAboutToDownloadBackup, "about to download backup firmware",
                    "préparation du téléchargement du micrologiciel de sauvegarde",
                    "Download der Firmware-Sicherung wird vorbereitet",
                    "preparazione del download del firmware di backup",
                    "バックアップファームウェアをダウンロードします", "백업 펌웨어 다운로드를 준비하는 중",
                    "preparando la descarga del firmware de copia de seguridad",
                    "download van de back-upfirmware wordt voorbereid",
                    "подготовка к загрузке резервной копии прошивки", "即将下载备份固件",
                    "valmistellaan laiteohjelmiston varmuuskopion latausta", "příprava stažení zálohy firmwaru",
                    "przygotowanie pobierania kopii zapasowej oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextCannotGetDevice, "Cannot get device", "Impossible d'accéder à l'appareil",
                    "Gerät nicht erreichbar", "Impossibile accedere al dispositivo", "デバイスにアクセスできません",
                    "장치에 액세스할 수 없습니다", "No se puede acceder al dispositivo", "Kan apparaat niet bereiken",
                    "Не удается получить доступ к устройству", "无法访问设备", "Laitteeseen ei saada yhteyttä",
                    "Nelze získat přístup k zařízení", "Brak dostępu do urządzenia")

ZT_LOCALIZED_GETTER(GetTextFailedToDownloadLatest, "Failed to download latest firmware",
                    "Échec du téléchargement du dernier micrologiciel",
                    "Neueste Firmware konnte nicht heruntergeladen werden",
                    "Impossibile scaricare il firmware più recente",
                    "最新のファームウェアをダウンロードできませんでした", "최신 펌웨어를 다운로드하지 못했습니다",
                    "No se pudo descargar el firmware más reciente", "Nieuwste firmware kon niet worden gedownload",
                    "Не удалось загрузить последнюю прошивку", "最新固件下载失败",
                    "Uusimman laiteohjelmiston lataus epäonnistui", "Nejnovější firmware se nepodařilo stáhnout",
                    "Nie udało się pobrać najnowszego oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextUsbNotMatch, "USB not match", "USB non concordant", "USB stimmt nicht überein",
                    "USB non corrispondente", "USBが一致しません", "USB가 일치하지 않습니다", "El USB no coincide",
                    "USB komt niet overeen", "Несоответствие USB", "USB 不匹配", "USB ei täsmää", "USB neodpovídá",
                    "Niezgodność USB")

ZT_LOCALIZED_GETTER(GetTextCannotUpdateFirmware, "Cannot update firmware",
                    "Impossible de mettre à jour le micrologiciel", "Firmware kann nicht aktualisiert werden",
                    "Il firmware non può essere aggiornato", "ファームウェアをアップデートできません",
                    "펌웨어를 업데이트할 수 없습니다", "No se puede actualizar el firmware",
                    "Kan firmware niet bijwerken", "Невозможно обновить прошивку", "无法更新固件",
                    "Laiteohjelmistoa ei voi päivittää", "Firmware nelze aktualizovat",
                    "Nie można zaktualizować oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(GetTextPreviousOperationNotEnded,
                    "The previous operation on the device has not ended yet. Try again in a moment",
                    "L'opération précédente sur l'appareil n'est pas encore terminée. Réessayez dans un instant",
                    "Der vorherige Vorgang am Gerät ist noch nicht beendet. Versuchen Sie es gleich noch einmal",
                    "L'operazione precedente sul dispositivo non è ancora terminata. Riprovare tra qualche istante",
                    "デバイスでの前の処理がまだ終わっていません。しばらくしてからもう一度お試しください",
                    "장치의 이전 작업이 아직 끝나지 않았습니다. 잠시 후 다시 시도하십시오",
                    "La operación anterior en el dispositivo aún no ha terminado. Vuelva a intentarlo en un momento",
                    "De vorige bewerking op het apparaat is nog niet klaar. Probeer het zo meteen opnieuw",
                    "Предыдущая операция с устройством ещё не завершена. Повторите попытку через несколько секунд",
                    "设备上的上一个操作尚未结束。请稍后重试",
                    "Edellinen laitteen toiminto ei ole vielä päättynyt. Yritä hetken kuluttua uudelleen",
                    "Předchozí operace se zařízením ještě neskončila. Zkuste to za chvíli znovu",
                    "Poprzednia operacja na urządzeniu jeszcze się nie zakończyła. Spróbuj ponownie za chwilę")

ZT_LOCALIZED_GETTER(GetTextPressButton, "Press the [%s] button", "Appuyez sur le bouton [%s]",
                    "Drücken Sie die Schaltfläche [%s]", "Premere il pulsante [%s]", "[%s]ボタンを押してください",
                    "[%s] 버튼을 누르십시오", "Pulse el botón [%s]", "Druk op de knop [%s]", "Нажмите кнопку [%s]",
                    "请按[%s]按钮", "Paina [%s]-painiketta", "Stiskněte tlačítko [%s]", "Naciśnij przycisk [%s]")

namespace {

// %s is the prompt of FormatTextPressRestoreButton; Japanese, Korean and Chinese put it after the condition.
constexpr LocalizedText kAfterVoicePromptLanguage = {
    "%s after selecting voice prompt language",
    "%s après avoir choisi la langue des messages vocaux",
    "%s, nachdem Sie die Sprache der Sprachansagen gewählt haben",
    "%s dopo aver selezionato la lingua dei messaggi vocali",
    "音声ガイドの言語を選択してから%s",
    "음성 안내 언어를 선택한 후 %s",
    "%s después de seleccionar el idioma de los avisos de voz",
    "%s nadat u de taal van de gesproken meldingen hebt gekozen",
    "%s после выбора языка голосовых подсказок",
    "选择语音提示语言后，%s",
    "%s, kun olet valinnut ääniopasteiden kielen",
    "%s po výběru jazyka hlasových výzev",
    "%s po wybraniu języka komunikatów głosowych",
};

}  // namespace

// Builds the restore prompt from two lookups, the sentence from GetTextPressButton and the caption
// from GetTextRestore, so the button's name is not typed a second time here. With the English
// template "Press the [%s] button" and a caption RESTORE the result is "Press the [RESTORE]
// button". The result stands alone as a prompt and is also the part that
// FormatTextAfterVoicePromptLanguage puts into its longer sentence, so a change to its form shows
// in both places.
std::string FormatTextPressRestoreButton(int nLanguage) {
    // Both lookups must get the same nLanguage, or a caption in one language would land in a
    // sentence of another. Each of the thirteen templates holds exactly one %s, which is why the
    // list has one element; a second %s in a translation would have no value here. The square
    // brackets belong to the template, so a caption with brackets of its own would show them
    // twice. The caption is not simply appended, because its place varies: Japanese, Korean and
    // Finnish have text after the closing bracket, and Chinese has it between two words.
    return FillPlaceholders(GetTextPressButton(nLanguage), {GetTextRestore(nLanguage)});
}

// The counterpart of FormatTextPressRestoreButton for the update button: same template, different
// caption. With index 0 and a caption UPDATE it gives "Press the [UPDATE] button"; with index 2
// the German frame "Drücken Sie die Schaltfläche [%s]" is used around the German caption.
// Rewording GetTextPressButton therefore changes the restore and the update prompt together, so a
// new wording has to suit both buttons.
std::string FormatTextPressUpdateButton(int nLanguage) {
    // The caption is looked up at each call, so a changed GetTextUpdate shows up here without an
    // edit. That does not hold for GetTextVoicePromptSteps below, where the button names are typed
    // into the text, for example [UPDATE] in English, [AGGIORNA] in Italian and [ACTUAL.] in
    // Spanish. Whoever renames the update button in a language must also change step 3 of that
    // text by hand, or the instructions will name a button that the page does not show.
    return FillPlaceholders(GetTextPressButton(nLanguage), {GetTextUpdate(nLanguage)});
}

// Nests one finished sentence in another, in two passes. For index 0 and a caption RESTORE, the
// inner call gives "Press the [RESTORE] button", and this text then replaces the %s of "%s after
// selecting voice prompt language", giving "Press the [RESTORE] button after selecting voice
// prompt language". For index 4 the same steps put the prompt at the end, since the Japanese
// template finishes with %s. The order of the words thus lies wholly in the table, and a
// translation can move the prompt without a change to this function.
std::string FormatTextAfterVoicePromptLanguage(int nLanguage) {
    // The inner prompt has to be complete before it is inserted: passing GetTextPressButton
    // directly would bring a second, unfilled %s into the sentence. The inner prompt must also end
    // without a full stop, as the press templates now do, because most languages continue after
    // it; German and Finnish go on with a comma right behind %s, so a stop there would give ".,"
    // in the middle of the sentence. The table is read through PickText because it is a constant
    // private to this source and has no getter of its own.
    return FillPlaceholders(PickText(kAfterVoicePromptLanguage, nLanguage), {FormatTextPressRestoreButton(nLanguage)});
}

// In these lists the position of a string is its language, so nothing but the order ties a text to
// its index: here 3 gives "Sfoglia..." and 12 gives "Wyszukiwanie...". Take care with commas,
// because C++ joins neighbouring string literals. Without the comma after "Sfoglia..." the Italian
// entry would become "Sfoglia...参照..." and each later text would move one place, so that Japanese
// users would get Korean. The long texts further down rely on this joining to spread one entry
// over several source lines; there a missing comma between two pieces is intended.
ZT_LOCALIZED_GETTER(GetTextBrowse, "Browse...", "Explorer...", "Durchsuchen...", "Sfoglia...", "参照...", "찾아보기...",
                    "Examinar...", "Bladeren...", "Обзор...", "浏览...", "Selaa…", "Procházet...", "Wyszukiwanie...")

ZT_LOCALIZED_GETTER(GetTextDownload, "Download...", "Télécharger...", "Herunterladen.", "Download...",
                    "ダウンロード...", "다운로드...", "Descargar...", "Downloaden...", "Загрузить...", "下载...",
                    "Lataa…", "Stáhnout...", "Pobieranie...")

ZT_LOCALIZED_GETTER(GetTextLatestVersion, "Latest Version", "Dernière version", "Neuste Version", "Ultima versione",
                    "最新のバージョン", "최신 버전", "Versión más Rcte.", "Nieuwste versie", "Последняя Версия",
                    "最新版本", "Uusin versio", "Nejnovější verze", "Najnowsza wersja")

ZT_LOCALIZED_GETTER(GetTextFirmwareToUpdate, "Firmware To Update", "Micrologiciel à mettre à jour",
                    "Zu aktualisierende Firmware", "Firmware da aggiornare", "更新するファームウェア",
                    "업데이트할 펌웨어", "Firmware que Actualizar", "Firmware om bij te werken",
                    "Прошивка, Подлежащая Обновлению", "固件将更新", "Laiteohjelmisto ladattavissa",
                    "Firmware k aktualizaci", "Oprogramowanie układowe do aktualizacji")

std::string GetTextFirmwareFileFilter(int) { return "Firmware Files(*.img)|"; }
// Gives just the name of the file type, with no pattern, so the caller has to add one.
// GetTextFirmwareFileFilter above differs: it ignores its language argument and already holds the
// (*.img) pattern and a closing bar. Further down, punctuation and line feeds are part of the
// texts too. GetTextPowerCycleQivo puts a full stop right after %s, so the success text must come
// without one: "Done" gives "Done." and then the power advice on a new line. The line breaks in
// GetTextVoicePromptSteps are set by hand, so rewording a step means placing them again.
ZT_LOCALIZED_GETTER(GetTextFirmwareFiles, "Firmware Files", "Fichiers de micrologiciel", "Firmware-Dateien",
                    "File firmware", "ファームウェア ファイル", "펌웨어 파일", "Archivos de firmware",
                    "Firmwarebestanden", "Файлы прошивки", "固件文件", "Laiteohjelmistotiedostot", "Soubory firmwaru",
                    "Pliki oprogramowania sprzętowego")

ZT_LOCALIZED_GETTER(
    GetTextVoicePromptSteps,
    "1. To change the language of the voice prompt, click on the drop down\n    menu to select your desired voice "
    "prompt language.\n2. Press [DOWNLOAD] to download the firmware for your desired voice\n    prompt language to "
    "your computer.\n3. Press [UPDATE] to proceed with the firmware update.",
    "1. Pour changer la langue des messages vocaux, choisissez la langue\n    souhaitée dans le menu déroulant.\n2. "
    "Appuyez sur [TÉLÉCHARGER] pour télécharger sur votre ordinateur le\n    micrologiciel dans la langue de messages "
    "vocaux souhaitée.\n3. Appuyez sur [MISE À JOUR] pour lancer la mise à jour du micrologiciel.",
    "1. Um die Sprache der Sprachansagen zu ändern, wählen Sie die\n    gewünschte Sprache im Dropdown-Menü.\n2. "
    "Drücken Sie [HERUNTERLADEN], um die Firmware mit der gewünschten\n    Sprache der Sprachansagen auf Ihren "
    "Computer herunterzuladen.\n3. Drücken Sie [UPDATE], um das Firmware-Update durchzuführen.",
    "1. Per cambiare la lingua dei messaggi vocali, selezionare la lingua\n    desiderata dal menu a discesa.\n2. "
    "Premere [DOWNLOAD] per scaricare sul computer il firmware nella\n    lingua dei messaggi vocali desiderata.\n3. "
    "Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    "1. 音声ガイドの言語を変更するには、ドロップダウンメニューから\n    希望の音声ガイドの言語を選択します。\n2. "
    "[ダウンロード]を押して、希望の音声ガイドの言語のファームウェアを\n    コンピューターにダウンロードします。\n3. "
    "[アップデート]を押して、ファームウェアのアップデートを開始します。",
    "1. 음성 안내 언어를 변경하려면 드롭다운 메뉴에서 원하는\n    음성 안내 언어를 선택하십시오.\n2. [다운로드]를 "
    "눌러 원하는 음성 안내 언어의 펌웨어를\n    컴퓨터에 다운로드하십시오.\n3. [업데이트]를 눌러 펌웨어 업데이트를 "
    "진행하십시오.",
    "1. Para cambiar el idioma de los avisos de voz, seleccione el idioma\n    deseado en el menú desplegable.\n2. "
    "Pulse [DESCARGAR] para descargar en su ordenador el firmware con el\n    idioma de avisos de voz deseado.\n3. "
    "Pulse [ACTUAL.] para continuar con la actualización del firmware.",
    "1. Kies in het vervolgkeuzemenu de gewenste taal om de taal van de\n    gesproken meldingen te wijzigen.\n2. Druk "
    "op [DOWNLOADEN] om de firmware met de gewenste taal van de\n    gesproken meldingen naar uw computer te "
    "downloaden.\n3. Druk op [BIJWERKEN] om de firmware bij te werken.",
    "1. Чтобы изменить язык голосовых подсказок, выберите нужный язык\n    в раскрывающемся меню.\n2. Нажмите "
    "[ЗАГРУЗИТЬ], чтобы загрузить на компьютер прошивку\n    с нужным языком голосовых подсказок.\n3. Нажмите "
    "[ОБНОВИТЬ], чтобы начать обновление прошивки.",
    "1. 要更改语音提示的语言，请在下拉菜单中\n    选择所需的语音提示语言。\n2. 按[下载]将所需语音提示语言的固件\n    "
    "下载到计算机。\n3. 按[更新]开始固件更新。",
    "1. Vaihda ääniopasteiden kieli valitsemalla haluamasi kieli\n    avattavasta valikosta.\n2. Lataa haluamasi "
    "ääniopastekielen laiteohjelmisto tietokoneellesi\n    painamalla [LATAA].\n3. Aloita laiteohjelmiston päivitys "
    "painamalla [PÄIVITÄ].",
    "1. Chcete-li změnit jazyk hlasových výzev, vyberte požadovaný jazyk\n    v rozevírací nabídce.\n2. Stisknutím "
    "[STÁHNOUT] stáhnete do počítače firmware s požadovaným\n    jazykem hlasových výzev.\n3. Stisknutím "
    "[AKTUALIZOVAT] spustíte aktualizaci firmwaru.",
    "1. Aby zmienić język komunikatów głosowych, wybierz żądany język\n    z menu rozwijanego.\n2. Naciśnij "
    "[POBIERANIE], aby pobrać na komputer oprogramowanie\n    sprzętowe z wybranym językiem komunikatów "
    "głosowych.\n3. Naciśnij [AKTUALIZUJ], aby zaktualizować oprogramowanie sprzętowe.")

ZT_LOCALIZED_GETTER(
    GetTextClearPairingAdvice,
    "It is strongly recommended to clear the existing pairing information from the phone and to perform a Bluetooth "
    "pairing again. You need to reconfigure the device setting again according to your original setting.",
    "Il est vivement recommandé d'effacer du téléphone les informations de couplage existantes et d'effectuer à "
    "nouveau un couplage Bluetooth. Vous devez reconfigurer les paramètres de l'appareil selon vos réglages "
    "d'origine.",
    "Es wird dringend empfohlen, die vorhandenen Kopplungsdaten auf dem Telefon zu löschen und die "
    "Bluetooth-Kopplung erneut durchzuführen. Die Geräteeinstellungen müssen Sie gemäß Ihren ursprünglichen "
    "Einstellungen neu vornehmen.",
    "Si consiglia vivamente di cancellare dal telefono le informazioni di abbinamento esistenti e di eseguire di "
    "nuovo l'abbinamento Bluetooth. È necessario riconfigurare le impostazioni del dispositivo secondo le "
    "impostazioni originali.",
    "電話から既存のペアリング情報を削除し、Bluetoothペアリングをやり直すことを強くお勧めします。デバイスの設定は、"
    "元の設定に合わせて再設定する必要があります。",
    "전화기에서 기존 페어링 정보를 삭제하고 Bluetooth 페어링을 다시 수행할 것을 강력히 권장합니다. 장치 설정을 원래 "
    "설정에 맞게 다시 구성해야 합니다.",
    "Se recomienda encarecidamente borrar del teléfono la información de emparejamiento existente y volver a "
    "realizar el emparejamiento Bluetooth. Deberá volver a configurar los ajustes del dispositivo según sus ajustes "
    "originales.",
    "Het wordt sterk aanbevolen de bestaande koppelingsgegevens op de telefoon te wissen en opnieuw een "
    "Bluetooth-koppeling uit te voeren. U moet de apparaatinstellingen opnieuw configureren volgens uw "
    "oorspronkelijke instellingen.",
    "Настоятельно рекомендуется удалить из телефона существующие данные сопряжения и заново выполнить сопряжение "
    "Bluetooth. Настройки устройства необходимо задать заново в соответствии с исходными настройками.",
    "强烈建议清除手机中现有的配对信息，然后重新进行 Bluetooth 配对。您需要按照原来的设置重新配置设备设置。",
    "On erittäin suositeltavaa poistaa puhelimesta nykyiset pariliitostiedot ja muodostaa Bluetooth-pariliitos "
    "uudelleen. Laitteen asetukset on määritettävä uudelleen alkuperäisten asetustesi mukaisesti.",
    "Důrazně doporučujeme vymazat z telefonu stávající informace o spárování a znovu provést párování Bluetooth. "
    "Nastavení zařízení je nutné znovu nakonfigurovat podle původního nastavení.",
    "Zdecydowanie zaleca się usunięcie z telefonu istniejących informacji o parowaniu i ponowne wykonanie parowania "
    "Bluetooth. Ustawienia urządzenia należy ponownie skonfigurować zgodnie z pierwotnymi ustawieniami.")

ZT_LOCALIZED_GETTER(
    GetTextJorvaReconnectSteps,
    "1. Disconnect the USB cable from the JORVA.\n2. Wait until the JORVA completes update and powers off.\n3. "
    "Connect USB cable to the JORVA and then power on it.\n4. Press [OK] button.\n",
    "1. Débranchez le câble USB du JORVA.\n2. Attendez que le JORVA termine la mise à jour et s'éteigne.\n3. "
    "Rebranchez le câble USB au JORVA, puis allumez-le.\n4. Appuyez sur le bouton [OK].\n",
    "1. Trennen Sie das USB-Kabel vom JORVA.\n2. Warten Sie, bis das JORVA das Update abgeschlossen hat und sich "
    "ausschaltet.\n3. Schließen Sie das USB-Kabel wieder am JORVA an und schalten Sie es ein.\n4. Drücken Sie die "
    "Schaltfläche [OK].\n",
    "1. Scollegare il cavo USB dal JORVA.\n2. Attendere che il JORVA completi l'aggiornamento e si spenga.\n3. "
    "Ricollegare il cavo USB al JORVA e accenderlo.\n4. Premere il pulsante [OK].\n",
    "1. JORVAからUSBケーブルを外します。\n2. JORVAのアップデートが完了して電源が切れるまで待ちます。\n3. "
    "JORVAにUSBケーブルを接続し、電源を入れます。\n4. [OK]ボタンを押します。\n",
    "1. JORVA에서 USB 케이블을 분리하십시오.\n2. JORVA의 업데이트가 완료되고 전원이 꺼질 때까지 기다리십시오.\n3. "
    "JORVA에 USB 케이블을 연결한 후 전원을 켜십시오.\n4. [확인] 버튼을 누르십시오.\n",
    "1. Desconecte el cable USB del JORVA.\n2. Espere a que el JORVA termine la actualización y se apague.\n3. "
    "Conecte el cable USB al JORVA y enciéndalo.\n4. Pulse el botón [OK].\n",
    "1. Koppel de USB-kabel los van de JORVA.\n2. Wacht tot de JORVA de update heeft voltooid en uitschakelt.\n3. "
    "Sluit de USB-kabel aan op de JORVA en schakel hem in.\n4. Druk op de knop [OK].\n",
    "1. Отсоедините USB-кабель от JORVA.\n2. Дождитесь, пока JORVA завершит обновление и выключится.\n3. "
    "Подключите USB-кабель к JORVA и включите устройство.\n4. Нажмите кнопку [OK].\n",
    "1. 从 JORVA 上拔下 USB 电缆。\n2. 等待 JORVA 完成更新并关机。\n3. 将 USB 电缆连接到 JORVA，然后开机。\n4. "
    "按[OK]按钮。\n",
    "1. Irrota USB-kaapeli JORVA-laitteesta.\n2. Odota, kunnes JORVA-laite on päivitetty ja sammuu.\n3. Liitä "
    "USB-kaapeli JORVA-laitteeseen ja käynnistä laite.\n4. Paina [OK]-painiketta.\n",
    "1. Odpojte kabel USB od zařízení JORVA.\n2. Počkejte, až zařízení JORVA dokončí aktualizaci a vypne se.\n3. "
    "Připojte kabel USB k zařízení JORVA a zapněte je.\n4. Stiskněte tlačítko [OK].\n",
    "1. Odłącz kabel USB od urządzenia JORVA.\n2. Poczekaj, aż urządzenie JORVA zakończy aktualizację i wyłączy "
    "się.\n3. Podłącz kabel USB do urządzenia JORVA, a następnie je włącz.\n4. Naciśnij przycisk [OK].\n")

ZT_LOCALIZED_GETTER(GetTextPowerCycleQivo, "%s.\nPower off and power on QIVO to apply new firmware.",
                    "%s.\nÉteignez puis rallumez le QIVO pour appliquer le nouveau micrologiciel.",
                    "%s.\nSchalten Sie das QIVO aus und wieder ein, um die neue Firmware zu übernehmen.",
                    "%s.\nSpegnere e riaccendere il QIVO per applicare il nuovo firmware.",
                    "%s。\nQIVOの電源を一度切ってから入れ直すと、新しいファームウェアが適用されます。",
                    "%s.\n새 펌웨어를 적용하려면 QIVO의 전원을 껐다가 다시 켜십시오.",
                    "%s.\nApague y vuelva a encender el QIVO para aplicar el nuevo firmware.",
                    "%s.\nSchakel de QIVO uit en weer in om de nieuwe firmware toe te passen.",
                    "%s.\nВыключите и снова включите QIVO, чтобы применить новую прошивку.",
                    "%s。\n请关闭 QIVO 电源后重新开启，以应用新固件。",
                    "%s.\nSammuta QIVO-laite ja käynnistä se uudelleen, jotta uusi laiteohjelmisto otetaan käyttöön.",
                    "%s.\nVypněte a znovu zapněte zařízení QIVO, aby se použil nový firmware.",
                    "%s.\nWyłącz i ponownie włącz urządzenie QIVO, aby zastosować nowe oprogramowanie sprzętowe.")

ZT_LOCALIZED_GETTER(GetTextFirmwareUpdateNotYet,
                    "The firmware file is valid. This version cannot update the device yet",
                    "Le fichier du micrologiciel est valide. Cette version ne peut pas encore mettre à jour l'appareil",
                    "Die Firmware-Datei ist gültig. Diese Version kann das Gerät noch nicht aktualisieren",
                    "Il file del firmware è valido. Questa versione non può ancora aggiornare il dispositivo",
                    "ファームウェアファイルは有効です。このバージョンではまだデバイスをアップデートできません",
                    "펌웨어 파일이 유효합니다. 이 버전에서는 아직 장치를 업데이트할 수 없습니다",
                    "El archivo de firmware es válido. Esta versión aún no puede actualizar el dispositivo",
                    "Het firmwarebestand is geldig. Deze versie kan het apparaat nog niet bijwerken",
                    "Файл прошивки исправен. Эта версия пока не может обновить устройство",
                    "固件文件有效。此版本暂时无法更新设备",
                    "Laiteohjelmistotiedosto on kelvollinen. Tämä versio ei vielä voi päivittää laitetta",
                    "Soubor firmwaru je platný. Tato verze zatím nemůže aktualizovat zařízení",
                    "Plik oprogramowania sprzętowego jest prawidłowy. Ta wersja nie może jeszcze zaktualizować urządzenia")

// The two-module unit's CAN step finds more than one USB serial bridge that could be the unit's own.
ZT_LOCALIZED_GETTER(GetTextSeveralSerialBridges,
                    "More than one USB serial adapter is connected beside the device. Disconnect the others",
                    "Plusieurs adaptateurs série USB sont connectés à côté de l'appareil. Débranchez les autres",
                    "Neben dem Gerät ist mehr als ein USB-Seriell-Adapter angeschlossen. Trennen Sie die anderen",
                    "Accanto al dispositivo è collegato più di un adattatore seriale USB. Scollegare gli altri",
                    "デバイスの横に複数のUSBシリアルアダプターが接続されています。他のアダプターを外してください",
                    "장치 옆에 USB 직렬 어댑터가 두 개 이상 연결되어 있습니다. 다른 어댑터를 분리하십시오",
                    "Hay más de un adaptador serie USB conectado junto al dispositivo. Desconecte los demás",
                    "Naast het apparaat is meer dan één USB-seriële adapter aangesloten. Koppel de andere los",
                    "Рядом с устройством подключено несколько USB-адаптеров последовательного порта. Отключите лишние",
                    "设备旁连接了多个 USB 串口适配器。请断开其他适配器",
                    "Laitteen rinnalla on useampi kuin yksi USB-sarjasovitin. Irrota muut",
                    "Vedle zařízení je připojeno více sériových adaptérů USB. Odpojte ostatní",
                    "Obok urządzenia podłączono więcej niż jeden adapter szeregowy USB. Odłącz pozostałe")

ZT_LOCALIZED_GETTER(GetTextVoicePromptLanguageNotSet, "The voice prompt language could not be set.",
                    "La langue des messages vocaux n'a pas pu être définie.",
                    "Die Sprache der Sprachansagen konnte nicht eingestellt werden.",
                    "Non è stato possibile impostare la lingua dei messaggi vocali.",
                    "音声ガイドの言語を設定できませんでした。", "음성 안내 언어를 설정할 수 없습니다.",
                    "No se ha podido establecer el idioma de los avisos de voz.",
                    "De taal van de gesproken meldingen kon niet worden ingesteld.",
                    "Не удалось установить язык голосовых подсказок.", "无法设置语音提示语言。",
                    "Ääniopasteiden kieltä ei voitu asettaa.", "Jazyk hlasových výzev se nepodařilo nastavit.",
                    "Nie udało się ustawić języka komunikatów głosowych.")

}  // namespace zt::text
