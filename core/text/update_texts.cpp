#include "core/text/update_texts.h"

#include "core/text/getter_macro.h"

namespace zt::text {

// Order of every list: English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese,
// Finnish, Czech, Polish.

ZT_LOCALIZED_GETTER(GetTextNoFirmwareForDeviceOnServer, "The server has no firmware for this device",
                    "Le serveur ne propose aucun micrologiciel pour cet appareil",
                    "Auf dem Server gibt es keine Firmware für dieses Gerät",
                    "Il server non offre alcun firmware per questo dispositivo",
                    "サーバーにこのデバイス用のファームウェアがありません", "서버에 이 장치용 펌웨어가 없습니다",
                    "El servidor no tiene firmware para este dispositivo",
                    "De server heeft geen firmware voor dit apparaat", "На сервере нет прошивки для этого устройства",
                    "服务器上没有此设备的固件", "Palvelimella ei ole laiteohjelmistoa tälle laitteelle",
                    "Na serveru není firmware pro toto zařízení",
                    "Na serwerze nie ma oprogramowania sprzętowego dla tego urządzenia")
ZT_LOCALIZED_GETTER(GetTextCannotConnectToServer, "Cannot connect to the server",
                    "Impossible de se connecter au serveur", "Keine Verbindung zum Server möglich",
                    "Impossibile connettersi al server", "サーバーに接続できません", "서버에 연결할 수 없습니다",
                    "No se puede conectar con el servidor", "Kan geen verbinding maken met de server",
                    "Не удается подключиться к серверу", "无法连接到服务器", "Palvelimeen ei saada yhteyttä",
                    "Nelze se připojit k serveru", "Nie można połączyć się z serwerem")

ZT_LOCALIZED_GETTER(GetTextCannotOpenFile, "Cannot open file", "Impossible d'ouvrir le fichier",
                    "Datei kann nicht geöffnet werden", "Impossibile aprire il file", "ファイルを開けません",
                    "파일을 열 수 없습니다", "No se puede abrir el archivo", "Kan bestand niet openen",
                    "Не удается открыть файл", "无法打开文件", "Tiedostoa ei voi avata", "Soubor nelze otevřít",
                    "Nie można otworzyć pliku")

ZT_LOCALIZED_GETTER(GetTextDownloadNotVerified, "The download could not be verified",
                    "Le téléchargement n'a pas pu être vérifié", "Der Download konnte nicht überprüft werden",
                    "Impossibile verificare il download", "ダウンロードしたファイルを検証できませんでした",
                    "다운로드한 파일을 확인할 수 없습니다", "No se pudo verificar la descarga",
                    "De download kon niet worden geverifieerd", "Не удалось проверить загруженный файл",
                    "无法验证下载的文件", "Latausta ei voitu varmentaa", "Stažený soubor nelze ověřit",
                    "Nie można zweryfikować pobranego pliku")

ZT_LOCALIZED_GETTER(
    GetTextUpdateOfferTemplate,
    "Newer version of %s is available. Would you like to update %s to v%s.%s%s?\n\nPressing the [%s] button will "
    "close this program, start downloading the update and guide to installation.\nPressing the [%s] button will "
    "start %s v%s.%s%s without updating.",
    "Une nouvelle version de %s est disponible. Voulez-vous mettre à jour %s vers la v%s.%s%s ?\n\nLe bouton [%s] "
    "télécharge la mise à jour, vous guide pour l'installation et ferme ce programme.\nLe bouton [%s] démarre %s "
    "v%s.%s%s sans mise à jour.",
    "Eine neuere Version von %s ist verfügbar. Möchten Sie %s auf v%s.%s%s aktualisieren?\n\nMit [%s] wird dieses "
    "Programm geschlossen, das Update heruntergeladen und die Installation gestartet.\nMit [%s] wird %s v%s.%s%s "
    "ohne Update gestartet.",
    "È disponibile una nuova versione di %s. Aggiornare %s alla v%s.%s%s?\n\nIl pulsante [%s] chiude il programma, "
    "scarica l'aggiornamento e guida all'installazione.\nIl pulsante [%s] avvia %s v%s.%s%s senza aggiornare.",
    "%sの新しいバージョンがあります。%sをv%s.%s%sにアップデートしますか？\n\n[%s]ボタンを押すと、このプログラムを"
    "終了してアップデートのダウンロードを開始し、インストールを案内します。\n[%s]ボタンを押すと、アップデートせずに"
    "%s v%s.%s%sを起動します。",
    "%s의 새 버전이 있습니다. %s을(를) v%s.%s%s(으)로 업데이트하시겠습니까?\n\n[%s] 버튼을 누르면 이 프로그램이 "
    "종료되고 업데이트 다운로드와 설치 안내가 시작됩니다.\n[%s] 버튼을 누르면 업데이트하지 않고 %s v%s.%s%s을(를) "
    "시작합니다.",
    "Hay una nueva versión de %s disponible. ¿Desea actualizar %s a la v%s.%s%s?\n\nEl botón [%s] cierra este "
    "programa, descarga la actualización y le guía en la instalación.\nEl botón [%s] inicia %s v%s.%s%s sin "
    "actualizar.",
    "Er is een nieuwere versie van %s beschikbaar. Wilt u %s bijwerken naar v%s.%s%s?\n\nMet [%s] wordt dit "
    "programma gesloten, de update gedownload en de installatie gestart.\nMet [%s] start %s v%s.%s%s zonder "
    "bijwerken.",
    "Доступна новая версия %s. Обновить %s до v%s.%s%s?\n\nКнопка [%s] закроет программу, загрузит обновление и "
    "поможет его установить.\nКнопка [%s] запустит %s v%s.%s%s без обновления.",
    "%s有新版本可用。是否将%s更新到v%s.%s%s？\n\n按[%s]按钮将关闭本程序，开始下载更新并引导安装。\n按[%s]按钮将"
    "不更新直接启动%s v%s.%s%s。",
    "Ohjelmasta %s on saatavilla uudempi versio. Haluatko päivittää %s-ohjelman versioon v%s.%s%s?\n\n[%s]-painike "
    "sulkee tämän ohjelman, lataa päivityksen ja opastaa asennuksessa.\n[%s]-painike käynnistää %s v%s.%s%s "
    "-version ilman päivitystä.",
    "Je k dispozici novější verze %s. Chcete aktualizovat %s na v%s.%s%s?\n\nTlačítko [%s] zavře tento program, "
    "stáhne aktualizaci a provede vás instalací.\nTlačítko [%s] spustí %s v%s.%s%s bez aktualizace.",
    "Dostępna jest nowsza wersja %s. Czy zaktualizować %s do v%s.%s%s?\n\nPrzycisk [%s] zamknie ten program, "
    "pobierze aktualizację i przeprowadzi przez instalację.\nPrzycisk [%s] uruchomi %s v%s.%s%s bez aktualizacji.")

ZT_LOCALIZED_GETTER(GetTextCheckingProgramUpdate, "Checking for a program update...",
                    "Recherche d'une mise à jour du programme...", "Suche nach einem Programm-Update...",
                    "Ricerca di un aggiornamento del programma...", "プログラムのアップデートを確認しています...",
                    "프로그램 업데이트를 확인하는 중...", "Buscando una actualización del programa...",
                    "Zoeken naar een programma-update...", "Проверка обновления программы...", "正在检查程序更新...",
                    "Tarkistetaan ohjelman päivitystä...", "Hledání aktualizace programu...",
                    "Sprawdzanie aktualizacji programu...")

ZT_LOCALIZED_GETTER(GetTextDownloadingUpdateFile, "Downloading the update file.",
                    "Téléchargement du fichier de mise à jour.", "Update-Datei wird heruntergeladen.",
                    "Download del file di aggiornamento.", "アップデートファイルをダウンロードしています。",
                    "업데이트 파일을 다운로드하는 중입니다.", "Descargando el archivo de actualización.",
                    "Het updatebestand wordt gedownload.", "Загрузка файла обновления.", "正在下载更新文件。",
                    "Ladataan päivitystiedostoa.", "Stahování souboru aktualizace.", "Pobieranie pliku aktualizacji.")

ZT_LOCALIZED_GETTER(GetTextUpdateFileDownloaded, "Successfully downloaded the update file.",
                    "Fichier de mise à jour téléchargé.", "Update-Datei erfolgreich heruntergeladen.",
                    "File di aggiornamento scaricato.", "アップデートファイルのダウンロードが完了しました。",
                    "업데이트 파일을 다운로드했습니다.", "Archivo de actualización descargado correctamente.",
                    "Het updatebestand is gedownload.", "Файл обновления успешно загружен.", "更新文件下载成功。",
                    "Päivitystiedosto ladattu.", "Soubor aktualizace byl stažen.", "Plik aktualizacji został pobrany.")

ZT_LOCALIZED_GETTER(GetTextNewFirmwareAvailable,
                    "New firmware is now available.\nWould you like to download it from the server and update onto "
                    "it?",
                    "Un nouveau micrologiciel est disponible.\nVoulez-vous le télécharger et mettre à jour "
                    "l'appareil ?",
                    "Neue Firmware ist verfügbar.\nMöchten Sie sie vom Server herunterladen und installieren?",
                    "È disponibile un nuovo firmware.\nScaricarlo dal server e aggiornare?",
                    "新しいファームウェアがあります。\nサーバーからダウンロードしてアップデートしますか？",
                    "새 펌웨어가 있습니다.\n서버에서 다운로드하여 업데이트하시겠습니까?",
                    "Hay un nuevo firmware disponible.\n¿Desea descargarlo del servidor y actualizar?",
                    "Er is nieuwe firmware beschikbaar.\nWilt u deze downloaden en installeren?",
                    "Доступна новая прошивка.\nЗагрузить ее с сервера и обновить устройство?",
                    "有新固件可用。\n是否从服务器下载并更新？",
                    "Uusi laiteohjelmisto on saatavilla.\nHaluatko ladata sen palvelimelta ja päivittää?",
                    "Je k dispozici nový firmware.\nChcete jej stáhnout ze serveru a aktualizovat?",
                    "Dostępne jest nowe oprogramowanie sprzętowe.\nCzy pobrać je z serwera i zaktualizować?")

ZT_LOCALIZED_GETTER(GetTextCurrentVersion, "Current version: v", "Version actuelle : v", "Aktuelle Version: v",
                    "Versione attuale: v", "現在のバージョン: v", "현재 버전: v", "Versión actual: v",
                    "Huidige versie: v", "Текущая версия: v", "当前版本：v", "Nykyinen versio: v", "Aktuální verze: v",
                    "Obecna wersja: v")

ZT_LOCALIZED_GETTER(GetTextNewVersion, "New version: v", "Nouvelle version : v", "Neue Version: v", "Nuova versione: v",
                    "新しいバージョン: v", "새 버전: v", "Nueva versión: v", "Nieuwe versie: v", "Новая версия: v",
                    "新版本：v", "Uusi versio: v", "Nová verze: v", "Nowa wersja: v")

}  // namespace zt::text
