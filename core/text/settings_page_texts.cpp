/*
 * Supplies interface texts for FM radio and general settings in thirteen languages, with one macro
 * use per getter. The language index chooses among the texts by position, so the languages stand
 * in the same order in each list: English, French, German, Italian, Japanese, Korean, Spanish,
 * Dutch, Russian, Chinese, Finnish, Czech, Polish. Most texts are complete as they stand, but
 * GetTextFmRangeError is a template whose two "%s" take the lower and then the upper frequency
 * limit. GetInfoRdsAf follows the message-box form, with a title in square brackets, a line break
 * and the explanation.
 */
#include "core/text/settings_page_texts.h"

#include "core/text/getter_macro.h"

namespace zt::text {

// Position alone ties a text to its language, so a new text must keep its place even where the
// wording equals a neighbour's, like the repeated "MHz" below, where just the ninth entry,
// Russian, differs. Commas separate languages, while adjacent literals without a comma join into
// one text, as in the long Polish range error. A comma dropped between two languages would
// therefore fuse their texts and move each later language up by one. Translations of the range
// error need both "%s" with the lower limit first, because the placeholders carry no numbers and
// cannot be reordered.
ZT_LOCALIZED_GETTER(GetTextDefault, "DEFAULT", "DÉFAUT", "STANDARD", "DEFAULT", "初期設定", "기본값", "PREDEF.",
                    "STANDAARD", "ПО УМОЛЧ.", "默认", "OLETUS", "VÝCHOZÍ", "DOMYŚLNIE")

ZT_LOCALIZED_GETTER(GetTextMegahertz, "MHz", "MHz", "MHz", "MHz", "MHz", "MHz", "MHz", "MHz", "МГц", "MHz", "MHz",
                    "MHz", "MHz")

ZT_LOCALIZED_GETTER(
    GetTextFmRangeError, "FM Radio preset should be between %s MHz and %s MHz. Enter valid value again.",
    "Le pré-réglage Radio FM doit être entre %s MHz et %s MHz. Saisissez à nouveau une valeur valide.",
    "FM-Radio-Voreinstell. muss zw. %s MHz u. %s MHz liegen. Gültigen Wert eingeben.",
    "La memorizzazione delle stazioni radio FM deve essere tra %s MHz e %s MHz. Reinserire un valore valido.",
    "FMラジオプリセットは%sMHz～%sMHzです。有効な値を入力し直してください。",
    "FM 라디오 자동 선국은 %s MHz - %s MHz 사이여야 합니다.",
    "El preset radio FM debe estar entre %s MHz y %s MHz. Indique un valor válido.",
    "FM-radio zou voorgeprogrammeerd moeten zijn tussen %s MHz en %s MHz. Voer opnieuw een geldige waarde in.",
    "Диапазон радиочастот должен находится между %s МГц и %s МГц. Введите корректное значение повторно.",
    "FM 广播预设值应在 %s MHz 和 %s MHz 之间。再次输入有效值。",
    "Radiotaajuuden esiasetus pitää olla välillä %s MHz ja %s MHz. Yritä uudelleen.",
    "Předvolba FM rádia musí být mezi %s MHz a %s MHz. Zadejte znovu platnou hodnotu.",
    "Ustawienie wstępne częstotliwości radia FM powinno zawierać się pomiędzy %s MHz a %s MHz. Wprowadź ponownie "
    "prawidłową wartość.")

ZT_LOCALIZED_GETTER(GetTextFmInvalid, "FM Radio preset is not valid. Enter valid value again.",
                    "Le pré-réglage Radio FM n'est pas valide. Saisissez à nouveau une valeur valide.",
                    "FM-Radio Voreinstel. ungültig. Gültigen Wert eingeben.",
                    "Memorizzazione stazione radio non valida. Reinserire un valore valido.",
                    "FMラジオプリセットが有効ではありません。有効な値を入力し直してください。",
                    "FM 라디오 자동 선국이 잘못되었습니다. 올바른 값을 다시 입력하십시오.",
                    "Presets radio FM inválida. Indique un valor válido.",
                    "De preset van FM-radio is niet geldig. Voer opnieuw een geldige waarde in.",
                    "Установленная радиочастота некорректна. Введите корректное значение повторно.",
                    "FM 广播预设值无效。再次输入有效值。", "Radion muistipaikka ei ole käytössä. Valitse toinen.",
                    "Předvolba FM rádia není platná. Zadejte znovu platnou hodnotu.",
                    "Ustawienie wstępne radia FM jest nieprawidłowe. Wprowadź ponownie prawidłową wartość.")

ZT_LOCALIZED_GETTER(
    GetInfoRdsAf,
    "[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System Alternative Frequencies) "
    "enables the headset to re-tune to an alternative frequency for the same radio station if the primary frequency "
    "loses signal strength. Please check that your local radio stations support the RDS AF feature.",
    "[RDS (Radio Data System) AF (Fréquences alternatives)]\nRDS AF (fréquences alternatives du Radio Data System) "
    "permet au casque de se régler sur une autre fréquence de la même station lorsque le signal de la fréquence "
    "principale faiblit. Vérifiez que vos stations locales prennent en charge la fonction RDS AF.",
    "[RDS (Radio Data System) AF (Alternative Frequenzen)]\nMit RDS AF (alternative Frequenzen des Radio Data "
    "System) stellt sich das Headset auf eine andere Frequenz desselben Senders um, wenn das Signal der "
    "Hauptfrequenz schwächer wird. Prüfen Sie, ob Ihre örtlichen Sender RDS AF unterstützen.",
    "[RDS (Radio Data System) AF (Frequenze alternative)]\nRDS AF (frequenze alternative del Radio Data System) "
    "consente all'auricolare di sintonizzarsi su una frequenza alternativa della stessa stazione quando il segnale "
    "della frequenza principale si indebolisce. Verificare che le stazioni locali supportino la funzione RDS AF.",
    "[RDS（Radio Data System）AF（代替周波数）]\nRDS AF（Radio Data System の代替周波数）を有効にすると、"
    "受信中の周波数の電波が弱くなったときに、ヘッドセットが同じ放送局の別の周波数に切り替えます。"
    "お住まいの地域の放送局が RDS AF に対応しているかご確認ください。",
    "[RDS(Radio Data System) AF(대체 주파수)]\nRDS AF(Radio Data System 대체 주파수)를 사용하면 기본 주파수의 "
    "신호가 약해질 때 헤드셋이 같은 방송국의 대체 주파수로 다시 맞춥니다. 지역 방송국이 RDS AF 기능을 "
    "지원하는지 확인하십시오.",
    "[RDS (Radio Data System) AF (Frecuencias alternativas)]\nRDS AF (frecuencias alternativas del Radio Data "
    "System) permite que los auriculares se sintonicen en una frecuencia alternativa de la misma emisora cuando la "
    "señal de la frecuencia principal se debilita. Compruebe que sus emisoras locales admiten la función RDS AF.",
    "[RDS (Radio Data System) AF (Alternatieve frequenties)]\nMet RDS AF (alternatieve frequenties van het Radio "
    "Data System) stemt de headset af op een andere frequentie van dezelfde zender wanneer het signaal van de "
    "hoofdfrequentie zwakker wordt. Controleer of uw lokale zenders RDS AF ondersteunen.",
    "[RDS (Radio Data System) AF (Альтернативные частоты)]\nRDS AF (альтернативные частоты Radio Data System) "
    "позволяет гарнитуре перестроиться на другую частоту той же радиостанции, если сигнал основной частоты "
    "ослабевает. Убедитесь, что местные радиостанции поддерживают функцию RDS AF.",
    "[RDS（Radio Data System）AF（备选频率）]\nRDS AF（Radio Data System 备选频率）可在主频率信号减弱时，"
    "让耳机重新调谐到同一电台的备选频率。请确认您当地的电台支持 RDS AF 功能。",
    "[RDS (Radio Data System) AF (Vaihtoehtoiset taajuudet)]\nRDS AF (Radio Data Systemin vaihtoehtoiset "
    "taajuudet) virittää kuulokkeen saman radioaseman toiselle taajuudelle, kun päätaajuuden signaali heikkenee. "
    "Tarkista, että paikalliset radioasemasi tukevat RDS AF -toimintoa.",
    "[RDS (Radio Data System) AF (Alternativní frekvence)]\nRDS AF (alternativní frekvence systému Radio Data "
    "System) umožňuje headsetu přeladit na alternativní frekvenci téže stanice, když signál hlavní frekvence "
    "zeslábne. Ověřte, že vaše místní stanice funkci RDS AF podporují.",
    "[RDS (Radio Data System) AF (Częstotliwości alternatywne)]\nRDS AF (częstotliwości alternatywne systemu Radio "
    "Data System) pozwala zestawowi słuchawkowemu przestroić się na alternatywną częstotliwość tej samej stacji, gdy "
    "sygnał częstotliwości podstawowej słabnie. Sprawdź, czy lokalne stacje radiowe obsługują funkcję RDS AF.")

}  // namespace zt::text
