/*
 * Builds the localized messages about recognizing a device: USB interface counts that differ from
 * the expected ones, step-by-step reconnect instructions, the support contact and product notices.
 * The texts sit in constant tables with one entry per language, and the functions pick an entry
 * with PickText and put words, captions or addresses into its placeholders. Larger messages are
 * built from smaller ones: the activation prompt contains the instructions, which end with the
 * step for the Next button, and both USB problem messages end with the support text. There is no
 * changing state, so calls can come in any order. A table and the function that fills it must
 * agree on the number and order of the placeholders.
 */
#include "core/text/recognition_texts.h"

#include "core/text/general_texts.h"
#include "core/text/getter_macro.h"
#include "core/text/localized.h"
#include "core/text/main_window_texts.h"

namespace zt::text {

namespace {

// "%d" of a text of ours replaced by a number.
std::string fillNumber(std::string templ, int number) {
    // Only the first "%d" is looked for, so a text with two numbers would keep its second mark.
    const auto at = templ.find("%d");
    // The 2 is the length of "%d". A text without the mark comes back unchanged; without this
    // check, replace at npos would throw std::out_of_range.
    if (at != std::string::npos) templ.replace(at, 2, std::to_string(number));
    return templ;
}

// Every table here keeps one language order: English, French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. An entry put in the wrong place shows
// up as a text in the wrong language, not as a compile error. These words go into
// kUsbInterfaceCount.
constexpr LocalizedText kMore = {"more", "plus",   "mehr", "altro",   "多くの", "초과",  "más",
                                 "meer", "больше", "更多", "enemmän", "více",   "więcej"};
// The counterpart of kMore for results where isFewer holds; it goes into the same placeholder of
// kUsbInterfaceCount, so each word must fit that sentence just as the kMore word does.
constexpr LocalizedText kLess = {"less",   "moins",  "weniger", "meno",       "少ない", "부족", "menos",
                                 "minder", "меньше", "更少",    "vähäisempi", "méně",   "mniej"};
// Differs from kMore only in Japanese and Korean, where the word takes another form in the longer
// sentence. In Korean the word follows the noun in kUsbInterfaceCount but stands before it in
// kUsbInterfaceMismatch, so the two tables can't be merged.
constexpr LocalizedText kMismatchMore = {"more", "plus",   "mehr", "altro",   "多い", "많은",  "más",
                                         "meer", "больше", "更多", "enemmän", "více", "więcej"};
// Differs from kLess only in the Korean entry, again because the word stands before the noun in
// kUsbInterfaceMismatch.
constexpr LocalizedText kMismatchLess = {"less",   "moins",  "weniger", "meno",       "少ない", "적은", "menos",
                                         "minder", "меньше", "更少",    "vähäisempi", "méně",   "mniej"};
// Some entries are word stems rather than whole words: the Japanese and Korean endings follow the
// placeholder in kUsbInterfaceMismatch. Change an entry here only together with that sentence, and
// keep kFound in the same form, since both fill the same place.
constexpr LocalizedText kObtained = {"obtained", "obtenue(s)",   "bekommen",  "Ottenuta/e", "取得され",
                                     "확보",     "Se recibe(n)", "verkregen", "получено",   "已获取",
                                     "hankittu", "získáno",      "uzyskano"};
// Used instead of kObtained when bObtained is false. The Japanese and Korean entries are stems
// too, completed by the ending in the sentence.
constexpr LocalizedText kFound = {"found",    "trouvée(s)", "gefunden", "Trovata/e", "見つかり", "발견",      "Hay",
                                  "gevonden", "найдено",    "已找到",   "löydetty",  "nalezeno", "znaleziono"};

// The one placeholder takes a word from kMore or kLess, not a number. Its place varies: Korean has
// it at the end, Japanese in the middle, and English gives "more USB interface(s)".
constexpr LocalizedText kUsbInterfaceCount = {
    "%s USB interface(s)",     "%s d'interface(s) USB", "%s USB-Schnittst.(n)",        "%s interfacce USB",
    "より%sUSBインタフェース", "USB 인터페이스 %s",     "%s  interfaces USB",          "%s USB-interface(s)",
    "%s USB-порт(ы)",          "%s USB 接口",           "%s USB -sovitin(sovittimet)", "%s rozhraní USB",
    "%s interfejs(ów) USB"};

// Three plain "%s" marks that carry no hint of their meaning: the first two take the amount word
// and the obtained/found word, the third the support text on its own line. Which of the first two
// comes first is decided in GetTextUsbInterfaceMismatch, so rewording a sentence here may need a
// change there.
constexpr LocalizedText kUsbInterfaceMismatch = {
    "USB interface(s) %s than expected is(are) %s.\n%s",
    "Interface(s) USB en %s que prévu %s.\n%s",
    "USB-Schnittstelle(n) %s als erwartet %s.\n%s",
    "%s interfaccia/e USB %s rispetto a quanto previsto.\n%s",
    "予想より%sUSBインタフェースが%sました。\n%s",
    "예상보다 %s USB 인터페이스가 %s되었습니다.\n%s",
    "%s %s interfaces USB de lo esperado.\n%s",
    "USB-interface(s) %s dan verwacht is (zijn) %s.\n%s",
    "USB-портов %s %s, чем ожидалось.\n%s",
    "USB 接口比预期 %s 的 %s。\n%s",
    "USB-sovitin %s kuin on oletettu %s.\n%s",
    "Je %s %s rozhraní USB, než bylo očekáváno.\n%s",
    "%s %s interfejsów USB niż oczekiwano.\n%s",
};

// Holds two kinds of mark: "%d" for the step number, filled by fillNumber, and "%s" for the button
// caption, filled by FillPlaceholders. The " >" after the caption is part of this text, so the
// caption must come without it.
constexpr LocalizedText kPressNextStep = {
    "%d. Press the [%s >] button.\r\n",
    "%d. Appuyez sur le bouton [%s >].\r\n",
    "%d. Drücken Sie die Taste [%s >].\r\n",
    "%d. Premere [%s >].\r\n",
    "%d. [%s >]ボタンを押します。\r\n",
    "%d. [%s >] 버튼을 누르십시오.\r\n",
    "%d. Pulse [%s >].\r\n",
    "%d. Druk op de knop [%s >].\r\n",
    "%d. Нажмите кнопку [%s >].\r\n",
    "%d. 按下 [%s >] 按钮。\r\n",
    "%d. Paina [%s >] painiketta\r\n",
    "%d. Stiskněte tlačítko [%s >].\r\n",
    "%d. Naciśnij przycisk [%s >].\r\n",
};

// First step when nVariant is not 0. It has no placeholder, and its number is part of the text, as
// in the steps that follow it.
constexpr LocalizedText kStepUnplug = {
    "1. Unplug the USB cable from PC.\n\n",       "1. Débranchez le câble USB du PC.\n\n",
    "1. Ziehen Sie das USB-Kabel vom PC ab.\n\n", "1. Scollegare il cavo USB dal PC.\n\n",
    "1. PCからUSBケーブルを抜きます。\n\n",       "1. PC에서 USB 케이블을 분리하십시오.\n\n",
    "1. Desconecte el cable USB del PC.\n\n",     "1. Koppel de USB-kabel los van de pc.\n\n",
    "1. Отсоедините USB-кабель от ПК.\n\n",       "1. 从电脑上拔下 USB 数据线。\n\n",
    "1. Irrota USB-kaapeli tietokoneesta.\n\n",   "1. Odpojte kabel USB od počítače.\n\n",
    "1. Odłącz kabel USB od komputera.\n\n",
};

// First step when nVariant is 0; it takes the place of kStepUnplug, so it also carries the number
// 1.
constexpr LocalizedText kStepDisconnect = {
    "1. Disconnect all Bluetooth devices from PC.\n\n",
    "1. Déconnectez tous les appareils Bluetooth du PC.\n\n",
    "1. Trennen Sie alle Bluetooth-Geräte vom PC.\n\n",
    "1. Scollegare tutti i dispositivi Bluetooth dal PC.\n\n",
    "1. PCからすべてのBluetoothデバイスの接続を解除します。\n\n",
    "1. PC에서 모든 Bluetooth 장치의 연결을 해제하십시오.\n\n",
    "1. Desconecte todos los dispositivos Bluetooth del PC.\n\n",
    "1. Verbreek de verbinding van alle Bluetooth-apparaten met de pc.\n\n",
    "1. Отключите от ПК все устройства Bluetooth.\n\n",
    "1. 断开电脑与所有蓝牙设备的连接。\n\n",
    "1. Katkaise kaikkien Bluetooth-laitteiden yhteys tietokoneeseen.\n\n",
    "1. Odpojte od počítače všechna zařízení Bluetooth.\n\n",
    "1. Odłącz od komputera wszystkie urządzenia Bluetooth.\n\n",
};

// The placeholder takes the brand. The line break followed by four spaces is a fixed indent that
// sets the second line in from the step number, so a longer translation has to be broken by hand.
constexpr LocalizedText kStepConnect = {
    "2. Power off your %s product and connect it with PC \n    by the USB cable.\n\n",
    "2. Éteignez votre produit %s et connectez-le au PC \n    avec le câble USB.\n\n",
    "2. Schalten Sie Ihr %s-Produkt aus und verbinden Sie es \n    über das USB-Kabel mit dem PC.\n\n",
    "2. Spegnere il prodotto %s e collegarlo al PC \n    con il cavo USB.\n\n",
    "2. %s製品の電源を切り、USBケーブルで \n    PCに接続します。\n\n\n",
    "2. %s 제품의 전원을 끄고 USB 케이블로 \n    PC에 연결하십시오.\n\n",
    "2. Apague su producto %s y conéctelo al PC \n    con el cable USB.\n\n",
    "2. Schakel uw %s-product uit en sluit het \n    met de USB-kabel aan op de pc.\n\n",
    "2. Выключите устройство %s и подключите его к ПК \n    с помощью USB-кабеля.\n\n",
    "2. 关闭 %s 产品的电源，并用 USB 数据线 \n    将其连接到电脑。\n\n",
    "2. Sammuta %s-tuote ja liitä se tietokoneeseen \n    USB-kaapelilla.\n\n",
    "2. Vypněte produkt %s a připojte jej k počítači \n    kabelem USB.\n\n",
    "2. Wyłącz produkt %s i podłącz go do komputera \n    kablem USB.\n\n",
};

// Third step, again with the brand in its placeholder. The extra line breaks at the end set it
// apart from the Next step that GetInstructionText appends.
constexpr LocalizedText kStepPowerOn = {
    "3. Power on your %s product.\n\n\n",
    "3. Allumez votre produit %s.\n\n\n",
    "3. Schalten Sie Ihr %s-Produkt ein.\n\n\n",
    "3. Accendere il prodotto %s.\n\n\n",
    "3. %s製品の電源を入れます。\n\n\n",
    "3. %s 제품의 전원을 켜십시오.\n\n\n",
    "3. Encienda su producto %s.\n\n\n",
    "3. Schakel uw %s-product in.\n\n\n",
    "3. Включите устройство %s.\n\n\n",
    "3. 打开 %s 产品的电源。\n\n\n",
    "3. Käynnistä %s-tuote.\n\n\n",
    "3. Zapněte produkt %s.\n\n\n",
    "3. Włącz produkt %s.\n\n\n",
};

// The placeholder at the end takes the complete text from GetInstructionText. Long entries are
// split into adjacent literals that the compiler joins, so commas belong only between languages: a
// missing one would merge two languages and move all later ones up by one place.
constexpr LocalizedText kDeviceActivatedPrompt = {
    "Device has successfully been activated upon recognition.\nFollow the instructions to recognize the device "
    "again.\n\n%s",
    "L'appareil a été activé lors de la reconnaissance.\nSuivez les instructions pour reconnaître à nouveau "
    "l'appareil.\n\n%s",
    "Das Gerät wurde bei der Erkennung erfolgreich aktiviert.\nFolgen Sie den Anweisungen, um das Gerät erneut zu "
    "erkennen.\n\n%s",
    "Il dispositivo è stato attivato durante il riconoscimento.\nSeguire le istruzioni per riconoscere di nuovo il "
    "dispositivo.\n\n%s",
    "認識時にデバイスがアクティベートされました。\n手順に従って、デバイスをもう一度認識させてください。\n\n%s",
    "인식 과정에서 장치가 활성화되었습니다.\n안내에 따라 장치를 다시 인식하십시오.\n\n%s",
    "El dispositivo se ha activado durante el reconocimiento.\nSiga las instrucciones para volver a reconocer el "
    "dispositivo.\n\n%s",
    "Het apparaat is bij het herkennen geactiveerd.\nVolg de instructies om het apparaat opnieuw te "
    "herkennen.\n\n%s",
    "Устройство успешно активировано при распознавании.\nСледуйте инструкциям, чтобы распознать устройство "
    "снова.\n\n%s",
    "设备已在识别时成功激活。\n请按照说明重新识别设备。\n\n%s",
    "Laite aktivoitiin tunnistuksen yhteydessä.\nTunnista laite uudelleen ohjeiden mukaan.\n\n%s",
    "Zařízení bylo při rozpoznání úspěšně aktivováno.\nPodle pokynů zařízení rozpoznejte znovu.\n\n%s",
    "Urządzenie zostało aktywowane podczas rozpoznawania.\nPostępuj zgodnie z instrukcjami, aby ponownie rozpoznać "
    "urządzenie.\n\n%s",
};

// Takes the support address and the menu caption. The entries with plain "%s" name the address
// first and the menu second, and a new translation must keep that order. Japanese and Korean have
// it the other way round and mark it with "%2$s" and "%1$s", which GetTextSupportContact looks
// for.
constexpr LocalizedText kSupportContact = {
    "Send email to Technical Support (%s) with diagnostic log which can be created by pressing the right mouse "
    "button and selecting [%s] menu.\n",
    "Envoyez un e-mail au support technique (%s) avec le journal de diagnostic, que vous pouvez créer en cliquant "
    "avec le bouton droit de la souris et en choisissant le menu [%s].\n",
    "Senden Sie eine E-Mail an den technischen Support (%s) mit dem Diagnoseprotokoll, das Sie mit der rechten "
    "Maustaste über das Menü [%s] erstellen können.\n",
    "Inviare un'e-mail all'assistenza tecnica (%s) con il registro diagnostico, che si crea premendo il tasto "
    "destro del mouse e scegliendo il menu [%s].\n",
    "マウスの右ボタンを押して[%2$s]メニューを選ぶと作成できる診断ログを添えて、テクニカルサポート（%1$s）に"
    "メールを送信してください。\n",
    "마우스 오른쪽 버튼을 누르고 [%2$s] 메뉴를 선택하여 만들 수 있는 진단 로그를 첨부하여 기술 지원(%1$s)으로 "
    "이메일을 보내십시오.\n",
    "Envíe un correo al servicio técnico (%s) con el registro de diagnóstico, que puede crear pulsando el botón "
    "derecho del ratón y eligiendo el menú [%s].\n",
    "Stuur een e-mail naar de technische ondersteuning (%s) met het diagnoselogboek, dat u maakt door op de "
    "rechtermuisknop te drukken en het menu [%s] te kiezen.\n",
    "Отправьте письмо в техническую поддержку (%s) с журналом диагностики, который можно создать, нажав правую "
    "кнопку мыши и выбрав меню [%s].\n",
    "请将诊断日志通过电子邮件发送给技术支持（%s）。按下鼠标右键并选择 [%s] 菜单即可创建诊断日志。\n",
    "Lähetä sähköpostia tekniseen tukeen (%s) ja liitä mukaan diagnostiikkaloki, jonka voit luoda painamalla hiiren "
    "oikeaa painiketta ja valitsemalla valikon [%s].\n",
    "Pošlete e-mail technické podpoře (%s) s diagnostickým protokolem, který vytvoříte stisknutím pravého tlačítka "
    "myši a výběrem nabídky [%s].\n",
    "Wyślij wiadomość e-mail do pomocy technicznej (%s) z dziennikiem diagnostycznym, który można utworzyć, "
    "naciskając prawy przycisk myszy i wybierając menu [%s].\n",
};

// The placeholder takes the whole support text, which already ends in a line break, so none
// follows here.
constexpr LocalizedText kUsbInterfaceProblem = {
    "There is problem in the USB interface.\n%s",
    "Un problème est survenu sur l'interface USB.\n%s",
    "Es gibt ein Problem mit der USB-Schnittstelle.\n%s",
    "Si è verificato un problema nell'interfaccia USB.\n%s",
    "USBインタフェースに問題があります。\n%s",
    "USB 인터페이스에 문제가 있습니다.\n%s",
    "Hay un problema en la interfaz USB.\n%s",
    "Er is een probleem met de USB-interface.\n%s",
    "Проблема с USB-портом.\n%s",
    "USB 接口存在问题。\n%s",
    "USB-sovittimessa on ongelma.\n%s",
    "Vyskytl se problém s rozhraním USB.\n%s",
    "Wystąpił problem z interfejsem USB.\n%s",
};

// The "%s" stands for the device that was expected, not for the one recognized. GetTextOtherDevice
// leaves it in the text.
constexpr LocalizedText kOtherDevice = {
    "A device other than the %s is recognized. Select the appropriate device.\n",
    "Un appareil autre que le %s a été reconnu. Sélectionnez l'appareil approprié.\n",
    "Es wurde ein anderes Gerät als das %s erkannt. Wählen Sie das passende Gerät.\n",
    "È stato riconosciuto un dispositivo diverso da %s. Selezionare il dispositivo corretto.\n",
    "%s以外のデバイスが認識されました。適切なデバイスを選択してください。\n",
    "%s 이외의 장치가 인식되었습니다. 올바른 장치를 선택하십시오.",
    "Se ha reconocido un dispositivo distinto de %s. Seleccione el dispositivo adecuado.\n",
    "Er is een ander apparaat dan de %s herkend. Selecteer het juiste apparaat.\n",
    "Распознано устройство, отличное от %s. Выберите нужное устройство.\n",
    "识别到的设备不是 %s。请选择正确的设备。\n",
    "Tunnistettiin muu laite kuin %s. Valitse oikea laite.\n",
    "Bylo rozpoznáno jiné zařízení než %s. Vyberte správné zařízení.\n",
    "Rozpoznano urządzenie inne niż %s. Wybierz właściwe urządzenie.\n",
};

// The single placeholder takes the download address. Its place in the sentence differs by
// language, and in some it is directly followed by punctuation, which then stands right after the
// address.
constexpr LocalizedText kPartnerEditionWarning = {
    "Warning! \nZarn recommends using the [Vrim Audio Tessivar] from [Jessor-Kalvrond] to update the firmware or "
    "configure this recognized device. Please visit %s to download the [Vrim Audio Tessivar] for your computer.",
    "Attention ! \nZarn recommande d'utiliser le [Vrim Audio Tessivar] de [Jessor-Kalvrond] pour mettre à jour le "
    "micrologiciel ou configurer cet appareil. Rendez-vous sur %s pour télécharger le [Vrim Audio Tessivar] pour "
    "votre ordinateur.",
    "Warnung! \nZarn empfiehlt, die Firmware dieses erkannten Geräts mit dem [Vrim Audio Tessivar] von "
    "[Jessor-Kalvrond] zu aktualisieren oder es damit zu konfigurieren. Laden Sie den [Vrim Audio Tessivar] für "
    "Ihren Computer unter %s herunter.",
    "Attenzione! \nZarn consiglia di usare [Vrim Audio Tessivar] di [Jessor-Kalvrond] per aggiornare il firmware o "
    "configurare questo dispositivo. Visitare %s per scaricare [Vrim Audio Tessivar] per il computer.",
    "警告！\nZarnは、このデバイスのファームウェアのアップデートや設定に[Jessor-Kalvrond]の[Vrim Audio Tessivar]"
    "を使用することをお勧めします。%s にアクセスして、お使いのコンピューター用の[Vrim Audio Tessivar]を"
    "ダウンロードしてください。",
    "경고! \nZarn은 인식된 이 장치의 펌웨어를 업데이트하거나 설정할 때 [Jessor-Kalvrond]의 [Vrim Audio Tessivar]를 "
    "사용할 것을 권장합니다. %s 에서 컴퓨터용 [Vrim Audio Tessivar]를 다운로드하십시오.",
    "¡Atención! \nZarn recomienda usar [Vrim Audio Tessivar] de [Jessor-Kalvrond] para actualizar el firmware o "
    "configurar este dispositivo. Visite %s para descargar [Vrim Audio Tessivar] para su ordenador.",
    "Waarschuwing! \nZarn raadt aan de [Vrim Audio Tessivar] van [Jessor-Kalvrond] te gebruiken om de firmware van "
    "dit apparaat bij te werken of het in te stellen. Ga naar %s om de [Vrim Audio Tessivar] voor uw computer te "
    "downloaden.",
    "Внимание! \nZarn рекомендует обновлять прошивку и настраивать это устройство с помощью [Vrim Audio Tessivar] "
    "от [Jessor-Kalvrond]. Загрузите [Vrim Audio Tessivar] для своего компьютера на странице %s.",
    "警告！\nZarn 建议使用 [Jessor-Kalvrond] 的 [Vrim Audio Tessivar] 更新此设备的固件或进行设置。请访问 %s "
    "下载适用于您电脑的 [Vrim Audio Tessivar]。",
    "Varoitus! \nZarn suosittelee, että päivität tämän laitteen laiteohjelmiston tai määrität sen "
    "[Jessor-Kalvrond]in [Vrim Audio Tessivar] -ohjelmalla. Lataa [Vrim Audio Tessivar] tietokoneellesi "
    "osoitteesta %s.",
    "Upozornění! \nZarn doporučuje aktualizovat firmware tohoto zařízení nebo jej nastavit pomocí [Vrim Audio "
    "Tessivar] od [Jessor-Kalvrond]. Stáhněte si [Vrim Audio Tessivar] pro svůj počítač na adrese %s.",
    "Ostrzeżenie! \nZarn zaleca aktualizację oprogramowania sprzętowego i konfigurację tego urządzenia za pomocą "
    "[Vrim Audio Tessivar] firmy [Jessor-Kalvrond]. Pobierz [Vrim Audio Tessivar] na swój komputer ze strony %s.",
};

// Ten languages have a text, up to Chinese; the Finnish, Czech and Polish entries are null. The
// table must therefore be read with the limit that GetTextOemProducts passes to PickText. Whoever
// adds one of the missing texts has to raise that limit as well.
constexpr LocalizedText kOemProducts = {
    "[Zarn OEM Products]\n- Kevrino for Pexo Vadni: Hold down the [-] Button for more than 5 seconds.\n- Kevrino "
    "for Mirvash Zelkavorn: Hold down the [-] Button for more than 5 seconds.\n- Ruvka Dorn Qofrane-5: Power it "
    "on.\n- Wujarn for Jessor-Kalvrond: Leave it powered off.\n",
    "[Produits OEM Zarn]\n- Kevrino pour Pexo Vadni : maintenez le Bouton [-] enfoncé plus de 5 secondes.\n- "
    "Kevrino pour Mirvash Zelkavorn : maintenez le Bouton [-] enfoncé plus de 5 secondes.\n- Ruvka Dorn "
    "Qofrane-5 : allumez-le.\n- Wujarn pour Jessor-Kalvrond : laissez-le éteint.\n",
    "[Zarn OEM-Produkte]\n- Kevrino für Pexo Vadni: Halten Sie die Taste [-] länger als 5 Sekunden gedrückt.\n- "
    "Kevrino für Mirvash Zelkavorn: Halten Sie die Taste [-] länger als 5 Sekunden gedrückt.\n- Ruvka Dorn "
    "Qofrane-5: Schalten Sie es ein.\n- Wujarn für Jessor-Kalvrond: Lassen Sie es ausgeschaltet.\n",
    "[Prodotti OEM Zarn]\n- Kevrino per Pexo Vadni: tenere premuto il tasto [-] per più di 5 secondi.\n- Kevrino "
    "per Mirvash Zelkavorn: tenere premuto il tasto [-] per più di 5 secondi.\n- Ruvka Dorn Qofrane-5: "
    "accenderlo.\n- Wujarn per Jessor-Kalvrond: lasciarlo spento.\n",
    "[Zarn OEM製品]\n- Pexo Vadni向けKevrino：[-]ボタンを5秒以上押し続けます。\n- Mirvash Zelkavorn向けKevrino："
    "[-]ボタンを5秒以上押し続けます。\n- Ruvka Dorn Qofrane-5：電源を入れます。\n- Jessor-Kalvrond向けWujarn："
    "電源を切ったままにします。\n",
    "[Zarn OEM 제품]\n- Pexo Vadni용 Kevrino: [-] 버튼을 5초 이상 길게 누르십시오.\n- Mirvash Zelkavorn용 Kevrino: "
    "[-] 버튼을 5초 이상 길게 누르십시오.\n- Ruvka Dorn Qofrane-5: 전원을 켜십시오.\n- Jessor-Kalvrond용 Wujarn: "
    "전원을 끈 상태로 두십시오.\n",
    "[Productos OEM de Zarn]\n- Kevrino para Pexo Vadni: mantenga pulsado el botón [-] más de 5 segundos.\n- "
    "Kevrino para Mirvash Zelkavorn: mantenga pulsado el botón [-] más de 5 segundos.\n- Ruvka Dorn Qofrane-5: "
    "enciéndalo.\n- Wujarn para Jessor-Kalvrond: déjelo apagado.\n",
    "[Zarn OEM-producten]\n- Kevrino voor Pexo Vadni: houd de knop [-] langer dan 5 seconden ingedrukt.\n- "
    "Kevrino voor Mirvash Zelkavorn: houd de knop [-] langer dan 5 seconden ingedrukt.\n- Ruvka Dorn Qofrane-5: "
    "zet het aan.\n- Wujarn voor Jessor-Kalvrond: laat het uitgeschakeld.\n",
    "[OEM-продукты Zarn]\n- Kevrino для Pexo Vadni: нажмите и удерживайте кнопку [-] дольше 5 секунд.\n- Kevrino "
    "для Mirvash Zelkavorn: нажмите и удерживайте кнопку [-] дольше 5 секунд.\n- Ruvka Dorn Qofrane-5: включите "
    "устройство.\n- Wujarn для Jessor-Kalvrond: оставьте устройство выключенным.\n",
    "[Zarn OEM 产品]\n- 适用于 Pexo Vadni 的 Kevrino：按住 [-] 按钮 5 秒以上。\n- 适用于 Mirvash Zelkavorn 的 "
    "Kevrino：按住 [-] 按钮 5 秒以上。\n- Ruvka Dorn Qofrane-5：打开电源。\n- 适用于 Jessor-Kalvrond 的 Wujarn："
    "保持关机状态。\n",
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

// These texts take no values, so the macro gets just the function name and the texts, in the same
// language order as the tables above.
ZT_LOCALIZED_GETTER(GetTextDeviceActivated, "Device activated", "Périph. activé", "Gerät aktiviert",
                    "Dispositivo attivato", "デバイスがアクティベートされました", "장치 활성화", "Dispos. activado",
                    "Apparaat geactiveerd", "Устройство активировано", "设备已激活", "Laite aktivoitu",
                    "Zařízení aktivováno", "Urządzenie aktywne")

ZT_LOCALIZED_GETTER(GetTextOddUsbInterfaces, "odd USB interface(s)", "interface(s) USB inhabituelle(s)",
                    "überz. USB Schnittst.(n)", "interfacce USB inattese", "奇数のUSBインタフェース",
                    "비정상적인 USB 인터페이스", "interf. USB impares", "vreemde USB-interface(s)",
                    "дополнительный(ые) USB-порт(ы)", "奇数 USB 接口", "Tuntematon USB -sovitin(sovittimet)",
                    "nadpočetná rozhraní USB", "nieparzysty(e) interfejs(y) USB")

namespace {
// Results 5 and 7 select the "less" wording. Any other value, even one that has nothing to do with
// interface counts, selects "more", so it is up to the caller to ask for these texts only when the
// count is really off.
bool isFewer(int nResult) { return nResult == 5 || nResult == 7; }
}  // namespace

// With nResult 5 the English text is "less USB interface(s)", with 6 it is "more USB
// interface(s)". Both parameters are int, so swapped arguments compile and quietly give the wrong
// text.
std::string GetTextUsbInterfaceCount(int nResult, int nLanguage) {
    const std::string word = PickText(isFewer(nResult) ? kLess : kMore, nLanguage);
    return FillPlaceholders(PickText(kUsbInterfaceCount, nLanguage), {word});
}

// Step 4 in English gives "4. Press the [", then the caption from GetTextNext, then " >] button."
// Taking the caption from that getter keeps the instruction in the same language as the sentence
// around it.
std::string GetTextPressNextStep(int nStep, int nLanguage) {
    // The number goes in first, so FillPlaceholders gets a text whose only mark left is the "%s"
    // for the caption, and fillNumber never searches inside the caption.
    return FillPlaceholders(fillNumber(PickText(kPressNextStep, nLanguage), nStep), {GetTextNext(nLanguage)});
}

// Joins four steps into one text. nVariant changes only the first: any value but 0 asks to unplug
// the USB cable, 0 asks to disconnect the Bluetooth devices. Steps 2 to 4 are the same for both.
std::string GetInstructionText(int nVariant, int nLanguage) {
    // Not translated: the same spelling goes into steps 2 and 3 in every language.
    const std::string brand = "Zarn";
    // Steps 1 to 3 have their numbers written in the tables, while the last gets its 4 from here.
    // Adding or removing a step means renumbering the table texts in all languages and changing
    // this argument.
    return PickText(nVariant ? kStepUnplug : kStepDisconnect, nLanguage) +
           FillPlaceholders(PickText(kStepConnect, nLanguage), {brand}) +
           FillPlaceholders(PickText(kStepPowerOn, nLanguage), {brand}) + GetTextPressNextStep(4, nLanguage);
}

// The instructions are completed first, with their own placeholders filled, and then go in as one
// value. nVariant is only passed on to choose the first step.
std::string GetTextDeviceActivatedPrompt(int nVariant, int nLanguage) {
    return FillPlaceholders(PickText(kDeviceActivatedPrompt, nLanguage), {GetInstructionText(nVariant, nLanguage)});
}

// Chooses the filling order by looking at the text itself, not at the language number, so a
// translation can switch to numbered marks without a change here. That works only if "%2$s" stands
// before "%1$s": a text with the numbered marks in normal order would get the menu caption where
// the address belongs.
std::string GetTextSupportContact(const std::string& supportAddress, int nLanguage) {
    std::string templ = PickText(kSupportContact, nLanguage);
    // Comes from the getter for the menu text in the same language, so that the message quotes the
    // caption the user has to look for.
    const std::string menu = GetTextDiagnosticLog(nLanguage);
    // Japanese and Korean name the menu before the address.
    const auto second = templ.find("%2$s");
    // Finding "%2$s" means that the numbered marks are used. They are turned into plain "%s", and
    // the values are then handed over in the order in which the marks stand in the sentence.
    if (second != std::string::npos) {
        // The mark is four characters long and its replacement two, so everything behind it moves
        // two places to the left.
        templ.replace(second, 4, "%s");
        // Searched only after the first replacement, because a position taken earlier would be off
        // by two for a mark that stands further back.
        const auto first = templ.find("%1$s");
        if (first != std::string::npos) templ.replace(first, 4, "%s");
        // Menu first, because its mark comes first in these sentences.
        return FillPlaceholders(templ, {menu, supportAddress});
    }
    // Plain marks are filled from left to right: the address goes into the round brackets, the
    // menu caption into the square ones.
    return FillPlaceholders(templ, {supportAddress, menu});
}

// Combines four tables into one message. In English, with bObtained true and nResult 7, it reads
// "USB interface(s) less than expected is(are) obtained.", followed on the next line by the
// support text.
std::string GetTextUsbInterfaceMismatch(bool bObtained, int nResult, const std::string& supportAddress, int nLanguage) {
    // Uses the kMismatch words, not kMore and kLess, because the Japanese and Korean forms have to
    // fit this sentence.
    const std::string amount = PickText(isFewer(nResult) ? kMismatchLess : kMismatchMore, nLanguage);
    const std::string how = PickText(bObtained ? kObtained : kFound, nLanguage);
    // Already complete when it goes in, so it counts as one value however many marks its own
    // template had.
    const std::string support = GetTextSupportContact(supportAddress, nLanguage);
    const std::string templ = PickText(kUsbInterfaceMismatch, nLanguage);
    // These two languages get the obtained/found word before the amount. In Russian that gives
    // "USB-портов получено больше, чем ожидалось." The support text stays last in either order.
    if (nLanguage == kRussian || nLanguage == kChinese) return FillPlaceholders(templ, {how, amount, support});
    return FillPlaceholders(templ, {amount, how, support});
}

// Unlike GetTextUsbInterfaceMismatch it gives no direction or count, so it needs no result code;
// the address is only passed on to the support text.
std::string GetTextUsbInterfaceProblem(const std::string& supportAddress, int nLanguage) {
    return FillPlaceholders(PickText(kUsbInterfaceProblem, nLanguage),
                            {GetTextSupportContact(supportAddress, nLanguage)});
}

// Returned as a template: the "%s" is still in it, and the caller has to put in the device name
// before the text is shown.
std::string GetTextOtherDevice(int nLanguage) { return PickText(kOtherDevice, nLanguage); }

// The address comes from the caller and goes in as given, so it has to be in the form the user
// should see and open.
std::string GetTextPartnerEditionWarning(const std::string& partnerDownloadUrl, int nLanguage) {
    return FillPlaceholders(PickText(kPartnerEditionWarning, nLanguage), {partnerDownloadUrl});
}

// kChinese is the last language that has an entry in this table. It is passed as the limit so that
// the null entries behind it are not used as texts.
std::string GetTextOemProducts(int nLanguage) { return PickText(kOemProducts, nLanguage, kChinese); }

}  // namespace zt::text
