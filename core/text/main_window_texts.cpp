/*
 * Supplies the main window's captions and composes its longer messages from templates. Plain
 * captions come from macro getters that pick one of 13 constant texts. A composed message picks
 * its template with PickText, fetches its parts in the same language from other getters and joins
 * them through FillPlaceholders, which takes arguments strictly in order. The press-and-hold
 * prompts first map the product id to button names through a table with a default. The backup
 * notice joins two filled halves around a web address and swaps two arguments for some languages,
 * so a template and the code that fills it have to change together.
 */
#include "core/text/main_window_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/text/general_texts.h"
#include "core/text/getter_macro.h"
#include "core/text/status_texts.h"

namespace zt::text {

// These getters return their text unfilled. GetTextCannotOpenAddress still holds a "%s" for the
// address, which the caller has to put in with FillPlaceholders; inserted arguments are not
// scanned again, so a "%20" inside an address stays as it is.
ZT_LOCALIZED_GETTER(GetTextSave, "SAVE", "ENREGISTRER", "SPEICHERN", "SALVA", "保存", "저장", "GUARDAR", "OPSLAAN",
                    "СОХРАНИТЬ", "保存", "TALLENNA", "ULOŽIT", "ZAPISZ")
ZT_LOCALIZED_GETTER(GetTextAbout, "About...", "À propos...", "Info...", "Informazioni...", "バージョン情報...",
                    "정보...", "Acerca de...", "Info...", "О программе...", "关于...", "Tietoja...", "O programu...",
                    "O programie...")
ZT_LOCALIZED_GETTER(GetTextCannotOpenAddress,
                    "No web browser or e-mail program opened this address. Copy it and open it yourself:\n\n%s",
                    "Aucun navigateur web ni programme de messagerie n'a ouvert cette adresse. Copiez-la et "
                    "ouvrez-la vous-même :\n\n%s",
                    "Kein Webbrowser und kein E-Mail-Programm hat diese Adresse geöffnet. Kopieren Sie sie und "
                    "öffnen Sie sie selbst:\n\n%s",
                    "Nessun browser web o programma di posta elettronica ha aperto questo indirizzo. Copiarlo e "
                    "aprirlo manualmente:\n\n%s",
                    "このアドレスを開けるWebブラウザーまたはメールソフトがありません。コピーして手動で開いてください："
                    "\n\n%s",
                    "이 주소를 연 웹 브라우저나 이메일 프로그램이 없습니다. 주소를 복사하여 직접 여십시오:\n\n%s",
                    "Ningún navegador web ni programa de correo electrónico ha abierto esta dirección. Cópiela y "
                    "ábrala usted mismo:\n\n%s",
                    "Geen webbrowser of e-mailprogramma heeft dit adres geopend. Kopieer het en open het zelf:\n\n%s",
                    "Ни веб-браузер, ни почтовая программа не открыли этот адрес. Скопируйте его и откройте "
                    "вручную:\n\n%s",
                    "没有网页浏览器或电子邮件程序打开此地址。请复制该地址并手动打开：\n\n%s",
                    "Mikään verkkoselain tai sähköpostiohjelma ei avannut tätä osoitetta. Kopioi osoite ja avaa se "
                    "itse:\n\n%s",
                    "Tuto adresu neotevřel žádný webový prohlížeč ani poštovní program. Zkopírujte ji a otevřete ji "
                    "sami:\n\n%s",
                    "Żadna przeglądarka internetowa ani program pocztowy nie otworzyły tego adresu. Skopiuj go i "
                    "otwórz samodzielnie:\n\n%s")
ZT_LOCALIZED_GETTER(GetTextOnlineHelp, "Online Help", "Aide en ligne", "Online-Hilfe", "Guida in linea",
                    "オンラインヘルプ", "온라인 도움말", "Ayuda en línea", "Online-help", "Справка в интернете",
                    "在线帮助", "Verkko-ohje", "Nápověda online", "Pomoc online")
ZT_LOCALIZED_GETTER(GetTextDiagnosticLog, "Diagnostic Log", "Journal de diagnostic", "Diagnoseprotokoll",
                    "Registro diagnostico", "診断ログ", "진단 로그", "Registro de diagnóstico", "Diagnoselogboek",
                    "Журнал диагностики", "诊断日志", "Vianmääritysloki", "Diagnostický protokol",
                    "Dziennik diagnostyczny")
ZT_LOCALIZED_GETTER(GetTextClose, "Close", "Fermer", "Schließen", "Chiudi", "閉じる", "닫기", "Cerrar", "Sluiten",
                    "Закрыть", "关闭", "Sulje", "Zavřít", "Zamknij")
ZT_LOCALIZED_GETTER(GetTextCloseCaps, "CLOSE", "FERMER", "SCHLIESSEN", "CHIUDI", "閉じる", "닫기", "CERRAR", "SLUITEN",
                    "ЗАКРЫТЬ", "关闭", "SULJE", "CLOSE", "CLOSE")

ZT_LOCALIZED_GETTER(GetTextWaitBeforeClosing, "Wait until the current operation has ended before closing the program.",
                    "Attendez la fin de l'opération en cours avant de fermer le programme.",
                    "Warten Sie, bis der laufende Vorgang beendet ist, bevor Sie das Programm schließen.",
                    "Attendere il termine dell'operazione in corso prima di chiudere il programma.",
                    "プログラムを閉じる前に、実行中の処理が終わるまでお待ちください。",
                    "프로그램을 닫기 전에 진행 중인 작업이 끝날 때까지 기다리십시오.",
                    "Espere a que termine la operación en curso antes de cerrar el programa.",
                    "Wacht tot de lopende bewerking is voltooid voordat u het programma sluit.",
                    "Дождитесь завершения текущей операции, прежде чем закрыть программу.",
                    "请等待当前操作完成后再关闭程序。",
                    "Odota, että käynnissä oleva toiminto päättyy, ennen kuin suljet ohjelman.",
                    "Před zavřením programu počkejte, až probíhající operace skončí.",
                    "Przed zamknięciem programu poczekaj na zakończenie bieżącej operacji.")

std::string GetTextRecognizing(int) { return "The device is being recognized."; }
// The language index is not read, here or in the getter above.
std::string GetTextInstallingDriver(int) { return "The device driver is being installed."; }

namespace {

// Each wording has one slot, which GetTextSaveChangesPrompt fills with a page title. The Japanese
// and Korean texts begin with the slot, so the title cannot be appended or prefixed by the caller
// instead.
constexpr LocalizedText kSaveChangesPrompt = {
    "Would you like to save %s changes?",
    "Voulez-vous enregistrer les modifications de %s ?",
    "Möchten Sie die Änderungen unter %s speichern?",
    "Salvare le modifiche di %s?",
    "%sの変更を保存しますか？",
    "%s 변경 사항을 저장하시겠습니까?",
    "¿Desea guardar los cambios de %s?",
    "Wilt u de wijzigingen in %s opslaan?",
    "Сохранить изменения в разделе %s?",
    "是否保存%s的更改？",
    "Haluatko tallentaa kohdan %s muutokset?",
    "Chcete uložit změny v části %s?",
    "Czy zapisać zmiany w sekcji %s?",
};

// The words around the slot limit which button names fit. German fixes "die", so its names end in
// the feminine "Taste", the jog dial included; Italian "il" and Spanish "el" need masculine nouns.
// Korean writes the particle as "을(를)" because the right form depends on how the inserted name
// ends.
constexpr LocalizedText kPressAndHold = {
    "Press and hold the %s until this message disappears.",
    "Maintenez enfoncé %s jusqu'à ce que ce message disparaisse.",
    "Halten Sie die %s gedrückt, bis diese Meldung verschwindet.",
    "Tenere premuto il %s finché questo messaggio non scompare.",
    "このメッセージが消えるまで%sを押し続けてください。",
    "이 메시지가 사라질 때까지 %s을(를) 길게 누르십시오.",
    "Mantenga pulsado el %s hasta que desaparezca este mensaje.",
    "Houd de %s ingedrukt tot dit bericht verdwijnt.",
    "Нажмите и удерживайте %s, пока это сообщение не исчезнет.",
    "按住%s，直到此消息消失。",
    "Pidä %s painettuna, kunnes tämä viesti katoaa.",
    "Stiskněte a podržte %s, dokud tato zpráva nezmizí.",
    "Naciśnij i przytrzymaj %s, aż ten komunikat zniknie.",
};

// Both slots are filled in the same order in every language, first button then second, so no swap
// table is needed here. German, Italian, Spanish and Dutch repeat the article before the second
// name, which must fit it as well.
constexpr LocalizedText kPressAndHoldTwo = {
    "Press and hold the %s and %s until this message disappears.",
    "Maintenez enfoncés %s et %s jusqu'à ce que ce message disparaisse.",
    "Halten Sie die %s und die %s gedrückt, bis diese Meldung verschwindet.",
    "Tenere premuti il %s e il %s finché questo messaggio non scompare.",
    "このメッセージが消えるまで%sと%sを押し続けてください。",
    "이 메시지가 사라질 때까지 %s와(과) %s을(를) 길게 누르십시오.",
    "Mantenga pulsados el %s y el %s hasta que desaparezca este mensaje.",
    "Houd de %s en de %s ingedrukt tot dit bericht verdwijnt.",
    "Нажмите и удерживайте %s и %s, пока это сообщение не исчезнет.",
    "同时按住%s和%s，直到此消息消失。",
    "Pidä %s ja %s painettuna, kunnes tämä viesti katoaa.",
    "Stiskněte a podržte %s a %s, dokud tato zpráva nezmizí.",
    "Naciśnij i przytrzymaj %s oraz %s, aż ten komunikat zniknie.",
};

// The backup-failure notice in two halves around the web site's address. Placeholders, in order: the restore
// page title twice, the word "firmware", the update page title, the OK caption.
constexpr LocalizedText kBackupFailedHead = {
    "Creating a backup file for %s has failed. For %s, download the previous %s file from ",
    "La création du fichier de sauvegarde pour %s a échoué. Pour %s, téléchargez le fichier de %s précédent sur ",
    "Das Erstellen der Sicherungsdatei für %s ist fehlgeschlagen. Laden Sie für %s die vorherige %s-Datei von ",
    "La creazione del file di backup per %s non è riuscita. Per %s, scaricare il file %s precedente da ",
    "%s用のバックアップファイルを作成できませんでした。%sを行うには、以前の%sファイルを ",
    "%s용 백업 파일을 만들지 못했습니다. %s을(를) 하려면 이전 %s 파일을 ",
    "No se pudo crear el archivo de copia de seguridad para %s. Para %s, descargue el archivo de %s anterior de ",
    "Het maken van een back-upbestand voor %s is mislukt. Download voor %s het vorige %s-bestand van ",
    "Не удалось создать файл резервной копии для функции %s. Для функции %s загрузите предыдущий файл %s с сайта ",
    "无法为%s创建备份文件。要进行%s，请从以下网址下载之前的%s文件：",
    "Varmuuskopiotiedoston luominen kohteelle %s epäonnistui. Lataa kohdetta %s varten edellinen %s-tiedosto osoitteesta ",
    "Vytvoření záložního souboru pro %s se nezdařilo. Pro %s stáhněte předchozí soubor %s z adresy ",
    "Nie udało się utworzyć pliku kopii zapasowej dla funkcji %s. Aby wykonać %s, pobierz poprzedni plik %s ze strony ",
};

// Follows the address directly, so each text starts with its own separator: a comma, a space, or
// in Korean the particle "에서" with no space. The three slots are the program, the function and the
// OK caption, with the caption last throughout. French "%s de %s" names the function first, while
// Japanese "%sの%s" names the program first; a rewording that turns this order round must also flip
// the language's entry in kTailFunctionFirst.
constexpr LocalizedText kBackupFailedTail = {
    ", and update the file manually using the %s's %s. To continue, click the [%s] button below.",
    ", puis mettez à jour le fichier manuellement avec %s de %s. Pour continuer, cliquez sur le bouton [%s] ci-dessous.",
    " herunter und aktualisieren Sie die Datei manuell mit %s von %s. Klicken Sie zum Fortfahren unten auf [%s].",
    " e aggiornare il file manualmente con %s di %s. Per continuare, fare clic sul pulsante [%s] qui sotto.",
    " からダウンロードし、%sの%sで手動でアップデートしてください。続行するには、下の[%s]ボタンをクリックしてください。",
    "에서 다운로드한 후 %s의 %s에서 수동으로 업데이트하십시오. 계속하려면 아래의 [%s] 버튼을 클릭하십시오.",
    " y actualice el archivo manualmente con %s de %s. Para continuar, haga clic en el botón [%s] de abajo.",
    " en werk het bestand handmatig bij met %s van %s. Klik op de knop [%s] hieronder om door te gaan.",
    " и обновите файл вручную в разделе %s программы %s. Чтобы продолжить, нажмите кнопку [%s] ниже.",
    "，然后使用%s的%s手动更新该文件。要继续，请单击下面的[%s]按钮。",
    " ja päivitä tiedosto käsin ohjelman %s toiminnolla %s. Jatka napsauttamalla alla olevaa [%s]-painiketta.",
    " a aktualizujte soubor ručně pomocí funkce %s programu %s. Pokračujte kliknutím na tlačítko [%s] níže.",
    " i zaktualizuj plik ręcznie za pomocą funkcji %s programu %s. Aby kontynuować, kliknij poniżej przycisk [%s].",
};

// Languages whose tail names the function before the program ("%s of %s"): the arguments swap.
constexpr std::array<bool, kLanguageCount> kTailFunctionFirst = {false, true, true,  true,  false, false, true,
                                                                 true,  true, false, false, true,  true};

// The program's short name: the product title without the maker's name.
constexpr const char* kProgramShortName = "Tessivar";

// A new value needs a case in buttonName, or its prompt would show an empty name.
enum class Button : std::uint8_t { Jog, Phone, Center, Plus, Minus, Left, Right, Ptt, Pairing };

// The buttons that a product's prompts name: the first field serves GetTextPressAndHold, the other
// two GetTextPressAndHoldTwo.
struct ButtonNames {
    // Independent of the pair below: product 0x3300 has Minus here but Jog and Phone as its two.
    Button one;
    // Named first in the sentence, so swapping the pair changes the wording that the user reads.
    Button twoFirst;
    Button twoSecond;
};

// Products with the same buttons share a row, so a product with a known combination needs just its
// id added to that list.
struct PressAndHoldRow {
    // An initializer_list does not own its elements. The arrays behind these lists live as long as
    // the static table because the rows are braced in place; a row built in a local variable and
    // copied out would be left pointing at a dead array.
    std::initializer_list<int> productIds;
    ButtonNames names;
};

// First match wins; a product in no row uses kDefaultButtons.
const std::array<PressAndHoldRow, 6> kPressAndHoldRows = {{
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050, 0x4010, 0x4020, 0x4021,
      0x4030, 0x5522, 0x5524, 0x5536, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x6210},
     {Button::Minus, Button::Plus, Button::Minus}},
    {{0x3300, 0x5520, 0x5560, 0x5562}, {Button::Minus, Button::Jog, Button::Phone}},
    {{0x5526, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114}, {Button::Minus, Button::Center, Button::Plus}},
    {{0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121},
     {Button::Center, Button::Center, Button::Plus}},
    {{0x4040}, {Button::Left, Button::Left, Button::Right}},
    {{0x5210}, {Button::Pairing, Button::Ptt, Button::Pairing}},
}};
// Also covers ids such as 0 or a negative number, so a prompt names some button even for an
// unknown product.
constexpr ButtonNames kDefaultButtons = {Button::Phone, Button::Jog, Button::Phone};

// Scans the rows from the top and copies the names out. Product 0x4040 is missing from the first
// four lists, matches the fifth and gives Left for the single prompt and Left with Right for the
// pair.
ButtonNames buttonsOf(int nProductId) {
    for (const auto& row : kPressAndHoldRows)
        if (std::find(row.productIds.begin(), row.productIds.end(), nProductId) != row.productIds.end())
            return row.names;
    return kDefaultButtons;
}

// The switch has no default, so compilers that check enum switches can report a value without a
// case.
std::string buttonName(Button b, int nLanguage) {
    switch (b) {
        case Button::Jog: return GetTextJogDial(nLanguage);
        case Button::Phone: return GetTextPhoneButton(nLanguage);
        case Button::Center: return GetTextCenterButton(nLanguage);
        case Button::Plus: return GetTextPlusButton(nLanguage);
        case Button::Minus: return GetTextMinusButton(nLanguage);
        case Button::Left: return GetTextLeftButton(nLanguage);
        case Button::Right: return GetTextRightButton(nLanguage);
        case Button::Ptt: return GetTextPttButton(nLanguage);
        case Button::Pairing: return GetTextPairingButton(nLanguage);
    }
    // Reached only by a value that is none of the enumerators; the prompt would then have a gap
    // where the name belongs.
    return {};
}

}  // namespace

std::string GetTextSaveChangesPrompt(int nLanguage) {
    // The title is a temporary string seen through a string_view. It lives until the end of this
    // full expression, by which time FillPlaceholders has copied it into its result.
    return FillPlaceholders(PickText(kSaveChangesPrompt, nLanguage), {GetTextPageTitle(5, nLanguage)});
}

// Product 0x5210 in English maps to Pairing and gives "Press and hold the Pairing Button until
// this message disappears."
std::string GetTextPressAndHold(int nLanguage, int nProductId) {
    const ButtonNames names = buttonsOf(nProductId);
    return FillPlaceholders(PickText(kPressAndHold, nLanguage), {buttonName(names.one, nLanguage)});
}

// Product 0x3300 in German maps to Jog and Phone and gives "Halten Sie die Jog-Dial-Taste und die
// Telefontaste gedrückt, bis diese Meldung verschwindet."
std::string GetTextPressAndHoldTwo(int nLanguage, int nProductId) {
    const ButtonNames names = buttonsOf(nProductId);
    return FillPlaceholders(PickText(kPressAndHoldTwo, nLanguage),
                            {buttonName(names.twoFirst, nLanguage), buttonName(names.twoSecond, nLanguage)});
}

std::string GetTextBackupFailed(int nLanguage, const std::string& webSiteUrl) {
    // PickText has its own fallback, but l also indexes kTailFunctionFirst directly, so the index
    // has to be in 0..12 before that.
    const int l = (nLanguage >= 1 && nLanguage < kLanguageCount) ? nLanguage : 0;
    std::string site = webSiteUrl;
    // Three languages get a path of their own; for the others the address goes into the message as
    // passed in, trailing slashes included.
    const char* languagePath = l == kSpanish ? "/es" : l == kGerman ? "/de" : l == kFrench ? "/fr" : nullptr;
    // Trailing slashes go first, so that an address ending in "//" gets "/de" after a single
    // separator. The emptiness test guards back(), which is undefined on an empty string; an empty
    // address in German ends up as "/de".
    if (languagePath) {
        while (!site.empty() && site.back() == '/') site.pop_back();
        site += languagePath;
    }
    // Kept in a variable because the head names the restore page twice.
    const std::string restore = GetTextPageTitle(4, l);
    const std::string head =
        FillPlaceholders(PickText(kBackupFailedHead, l), {restore, restore, GetTextFirmwareWord(l)});
    const std::string update = GetTextPageTitle(3, l);
    // The swap touches the first two arguments only. French gets function, program, caption;
    // English gets program, function, caption.
    const std::string tail =
        kTailFunctionFirst[static_cast<size_t>(l)]
            ? FillPlaceholders(PickText(kBackupFailedTail, l), {update, kProgramShortName, GetTextOk(l)})
            : FillPlaceholders(PickText(kBackupFailedTail, l), {kProgramShortName, update, GetTextOk(l)});
    // No spaces are added here; the end of the head and the start of the tail carry them.
    return head + site + tail;
}

}  // namespace zt::text
