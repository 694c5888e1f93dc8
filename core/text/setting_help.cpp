// Help texts of the device settings and the notes of the settings page. Each help text is the setting's name in
// square brackets, a line feed, then the explanation. Order of every list: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
#include "core/text/setting_help.h"

#include "core/text/general_texts.h"
#include "core/text/getter_macro.h"

// A help text translated into languages 1..10 only: Czech and Polish show the English text.
#define ZT_LOCALIZED_GETTER_TO_FINNISH(Name, English, ...)                                         \
    namespace {                                                                                    \
    constexpr ::zt::text::LocalizedText k##Name##Texts = {English, __VA_ARGS__, English, English}; \
    }                                                                                              \
    std::string Name(int nLanguage) { return ::zt::text::PickText(k##Name##Texts, nLanguage); }

namespace zt::text {

ZT_LOCALIZED_GETTER(
    GetTextOnboardAudioNote,
    "If you use Zoqvarn Bluetooth onboard audio system (e.g. Zoqvarn Vandrel/VQL), please disable this option.",
    "Si vous utilisez un système audio Bluetooth embarqué Zoqvarn (p. ex. Zoqvarn Vandrel/VQL), désactivez cette option.",
    "Wenn Sie ein eingebautes Zoqvarn Bluetooth-Audiosystem verwenden (z. B. Zoqvarn Vandrel/VQL), deaktivieren Sie diese Option.",
    "Se si utilizza un sistema audio Bluetooth di bordo Zoqvarn (ad es. Zoqvarn Vandrel/VQL), disattivare questa opzione.",
    "Zoqvarn Bluetooth車載オーディオシステム（例：Zoqvarn Vandrel/VQL）をご使用の場合は、このオプションを無効にしてください。",
    "Zoqvarn Bluetooth 차량 탑재 오디오 시스템(예: Zoqvarn Vandrel/VQL)을 사용하는 경우 이 옵션을 사용 안 함으로 설정하십시오.",
    "Si utiliza un sistema de audio Bluetooth integrado Zoqvarn (p. ej., Zoqvarn Vandrel/VQL), desactive esta opción.",
    "Als u een ingebouwd Zoqvarn Bluetooth-audiosysteem gebruikt (bijv. Zoqvarn Vandrel/VQL), schakel deze optie dan uit.",
    "Если вы используете встроенную аудиосистему Zoqvarn Bluetooth (например, Zoqvarn Vandrel/VQL), отключите этот параметр.",
    "如果您使用 Zoqvarn 蓝牙车载音响系统（例如 Zoqvarn Vandrel/VQL），请禁用此选项。",
    "Jos käytät Zoqvarnin kiinteää Bluetooth-äänijärjestelmää (esim. Zoqvarn Vandrel/VQL), poista tämä asetus käytöstä.",
    "Pokud používáte vestavěný zvukový systém Zoqvarn Bluetooth (např. Zoqvarn Vandrel/VQL), tuto možnost zakažte.",
    "Jeśli korzystasz z wbudowanego systemu audio Zoqvarn Bluetooth (np. Zoqvarn Vandrel/VQL), wyłącz tę opcję.")

ZT_LOCALIZED_GETTER(GetTextRestartNote, "NOTE: Changes will be applied after device restarts.",
                    "REMARQUE : les modifications seront appliquées après le redémarrage de l'appareil.",
                    "HINWEIS: Die Änderungen werden nach dem Neustart des Geräts übernommen.",
                    "NOTA: le modifiche verranno applicate dopo il riavvio del dispositivo.",
                    "注意：変更はデバイスの再起動後に適用されます。",
                    "참고: 변경 사항은 장치를 다시 시작한 후에 적용됩니다.",
                    "NOTA: los cambios se aplicarán cuando se reinicie el dispositivo.",
                    "OPMERKING: wijzigingen worden toegepast nadat het apparaat opnieuw is opgestart.",
                    "ПРИМЕЧАНИЕ. Изменения вступят в силу после перезапуска устройства.",
                    "注意：更改将在设备重启后生效。",
                    "HUOMAUTUS: Muutokset tulevat voimaan, kun laite käynnistetään uudelleen.",
                    "POZNÁMKA: Změny se projeví po restartování zařízení.",
                    "UWAGA: Zmiany zostaną zastosowane po ponownym uruchomieniu urządzenia.")

ZT_LOCALIZED_GETTER(
    GetInfoPacketLossConcealment,
    "[Packet Loss Concealment]\nPLC (Packet Loss Concealment) algorithm is enabled from the factory. It improves the audio quality of the intercom and mobile phone handsfree in the presence of data packet errors within the Bluetooth link. It is recommended that this setting is always enabled. However, if you feel that the audio from the intercom or mobile phone is distorted in certain circumstances, you may be able to disable this setting and check it.",
    "[Masquage de perte de paquets]\nL'algorithme PLC (Packet Loss Concealment) est activé en usine. Il améliore la qualité audio de l'intercom et du mains libres du téléphone portable en cas d'erreurs de paquets de données sur la liaison Bluetooth. Il est recommandé de toujours laisser ce réglage activé. Toutefois, si le son de l'intercom ou du téléphone vous semble déformé dans certaines situations, vous pouvez désactiver ce réglage pour vérifier.",
    "[Packet Loss Concealment]\nDer PLC-Algorithmus (Packet Loss Concealment) ist ab Werk aktiviert. Er verbessert die Audioqualität von Intercom und Handy-Freisprechen, wenn in der Bluetooth-Verbindung Datenpaketfehler auftreten. Es wird empfohlen, diese Einstellung immer aktiviert zu lassen. Wenn Ihnen der Ton von Intercom oder Mobiltelefon in bestimmten Situationen jedoch verzerrt vorkommt, können Sie diese Einstellung deaktivieren und das Ergebnis prüfen.", "[Packet Loss Concealment]\nL'algoritmo PLC (Packet Loss Concealment) è attivato di fabbrica. Migliora la qualità audio dell'interfono e del vivavoce del cellulare in presenza di errori nei pacchetti di dati del collegamento Bluetooth. Si consiglia di lasciare sempre attivata questa impostazione. Tuttavia, se in alcune circostanze l'audio dell'interfono o del cellulare risulta distorto, è possibile disattivarla e verificare.", "[パケットロス補正]\nPLC（パケットロス補正）アルゴリズムは工場出荷時に有効になっています。Bluetooth接続でデータパケットエラーが発生した場合に、インターコムと携帯電話のハンズフリー通話の音質を向上させます。この設定は常に有効にしておくことをお勧めします。ただし、状況によってインターコムや携帯電話の音声がひずむと感じる場合は、この設定を無効にして確認してください。", "[패킷 손실 보정]\nPLC(패킷 손실 보정) 알고리즘은 출고 시 사용으로 설정되어 있습니다. Bluetooth 연결에서 데이터 패킷 오류가 발생할 때 인터콤과 휴대폰 핸즈프리의 음질을 개선합니다. 이 설정은 항상 사용으로 두는 것이 좋습니다. 다만 특정 상황에서 인터콤이나 휴대폰 음성이 왜곡된다고 느껴지면 이 설정을 사용 안 함으로 바꾸어 확인해 보십시오.",
    "[Ocultación de pérdida de paquetes]\nEl algoritmo PLC (Packet Loss Concealment) viene activado de fábrica. Mejora la calidad de audio del intercomunicador y del manos libres del teléfono móvil cuando hay errores en los paquetes de datos del enlace Bluetooth. Se recomienda mantener este ajuste siempre activado. No obstante, si en algunas situaciones nota que el audio del intercomunicador o del teléfono se distorsiona, puede desactivarlo y comprobar el resultado.",
    "[Maskering van pakketverlies]\nHet PLC-algoritme (Packet Loss Concealment) is af fabriek ingeschakeld. Het verbetert de audiokwaliteit van de intercom en van handsfree bellen met de mobiele telefoon bij fouten in datapakketten op de Bluetooth-verbinding. Het wordt aanbevolen deze instelling altijd ingeschakeld te laten. Als het geluid van de intercom of de mobiele telefoon in bepaalde situaties vervormd klinkt, kunt u deze instelling uitschakelen en het resultaat controleren.",
    "[Маскировка потери пакетов]\nАлгоритм PLC (Packet Loss Concealment) включён на заводе. Он улучшает качество звука интеркома и громкой связи мобильного телефона при ошибках пакетов данных в канале Bluetooth. Рекомендуется всегда оставлять этот параметр включённым. Однако если в некоторых ситуациях звук интеркома или мобильного телефона искажается, можно отключить этот параметр и проверить результат.",
    "[丢包补偿]\nPLC（丢包补偿）算法出厂时已启用。当蓝牙连接中出现数据包错误时，它可以改善对讲和手机免提通话的音质。建议始终启用此设置。但如果您在某些情况下感觉对讲或手机的声音失真，可以禁用此设置进行检查。", "[Packet Loss Concealment]\nPLC-algoritmi (Packet Loss Concealment) on käytössä tehdasasetuksena. Se parantaa sisäpuhelimen ja matkapuhelimen handsfree-äänenlaatua, kun Bluetooth-yhteydessä esiintyy datapakettivirheitä. Asetus kannattaa pitää aina käytössä. Jos sisäpuhelimen tai matkapuhelimen ääni kuitenkin tuntuu joissakin tilanteissa säröytyvän, voit poistaa asetuksen käytöstä ja tarkistaa tilanteen.", "[Maskování ztráty paketů]\nAlgoritmus PLC (Packet Loss Concealment) je z výroby povolen. Zlepšuje kvalitu zvuku interkomu a hands-free mobilního telefonu při chybách datových paketů v připojení Bluetooth. Doporučujeme mít toto nastavení vždy povolené. Pokud se vám však zvuk interkomu nebo mobilního telefonu v některých situacích zdá zkreslený, můžete nastavení zakázat a ověřit výsledek.",
    "[Maskowanie utraty pakietów]\nAlgorytm PLC (Packet Loss Concealment) jest włączony fabrycznie. Poprawia jakość dźwięku interkomu i zestawu głośnomówiącego telefonu komórkowego w razie błędów pakietów danych w połączeniu Bluetooth. Zalecamy, aby to ustawienie było zawsze włączone. Jeśli jednak w pewnych sytuacjach dźwięk interkomu lub telefonu wydaje się zniekształcony, możesz wyłączyć to ustawienie i sprawdzić efekt.")

ZT_LOCALIZED_GETTER(
    GetInfoHighQualityA2dp,
    "[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are frequent audio disconnections while listening to music.",
    "[A2DP haute qualité]\nCette option est activée par défaut. Désactivez-la si l'audio se coupe fréquemment pendant l'écoute de musique.",
    "[A2DP in hoher Qualität]\nDiese Option ist standardmäßig aktiviert. Deaktivieren Sie sie, wenn die Audioverbindung beim Musikhören häufig abbricht.",
    "[A2DP alta qualità]\nQuesta opzione è attivata per impostazione predefinita. Disattivarla in caso di frequenti interruzioni audio durante l'ascolto della musica.",
    "[高音質A2DP]\nこのオプションは初期設定で有効になっています。音楽再生中に音声が頻繁に途切れる場合は無効にしてください。",
    "[고음질 A2DP]\n이 옵션은 기본적으로 사용으로 설정되어 있습니다. 음악을 들을 때 오디오 연결이 자주 끊기면 사용 안 함으로 설정하십시오.",
    "[A2DP de alta calidad]\nEsta opción está activada de forma predeterminada. Desactívela si el audio se corta con frecuencia mientras escucha música.",
    "[A2DP van hoge kwaliteit]\nDeze optie is standaard ingeschakeld. Schakel haar uit als het geluid vaak wegvalt tijdens het luisteren naar muziek.",
    "[A2DP высокого качества]\nЭтот параметр включён по умолчанию. Отключите его, если при прослушивании музыки звук часто прерывается.",
    "[高品质 A2DP]\n此选项默认启用。如果听音乐时音频经常断开，请禁用此选项。",
    "[Korkealaatuinen A2DP]\nTämä asetus on oletuksena käytössä. Poista se käytöstä, jos ääni katkeilee usein musiikkia kuunneltaessa.",
    "[A2DP ve vysoké kvalitě]\nTato možnost je ve výchozím nastavení povolena. Pokud se při poslechu hudby často přerušuje zvuk, zakažte ji.",
    "[High Quality A2DP]\nTa opcja jest domyślnie włączona. Wyłącz ją, jeśli podczas słuchania muzyki dźwięk często się przerywa.")

ZT_LOCALIZED_GETTER(
    GetInfoMicrophoneBoosting,
    "[Microphone Boosting]\nThis option is related with microphone gain setup in handsfree call and enabled by default. If the microphone boosting is disabled, you may need to speak more loudly However, the environmental noise may become less along with the lowered microphone gain.",
    "[Amplification du micro]\nCette option concerne le gain du microphone pendant les appels mains libres et est activée par défaut. Si l'amplification du micro est désactivée, vous devrez peut-être parler plus fort. En revanche, le bruit ambiant peut diminuer avec un gain de microphone plus faible.",
    "[Mikrofonverstärkung]\nDiese Option betrifft die Mikrofonverstärkung bei Freisprechanrufen und ist standardmäßig aktiviert. Ist die Mikrofonverstärkung deaktiviert, müssen Sie eventuell lauter sprechen. Dafür können Umgebungsgeräusche mit der geringeren Mikrofonverstärkung abnehmen.",
    "[Amplificazione microfono]\nQuesta opzione riguarda il guadagno del microfono nelle chiamate in vivavoce ed è attivata per impostazione predefinita. Se l'amplificazione del microfono è disattivata, potrebbe essere necessario parlare a voce più alta. Tuttavia, con un guadagno del microfono più basso anche il rumore ambientale può diminuire.",
    "[マイクブースト]\nこのオプションはハンズフリー通話時のマイクゲインに関する設定で、初期設定で有効になっています。マイクブーストを無効にすると、大きな声で話す必要がある場合があります。ただし、マイクゲインが下がることで周囲の騒音も小さくなることがあります。",
    "[마이크 증폭]\n이 옵션은 핸즈프리 통화 시 마이크 게인과 관련되며 기본적으로 사용으로 설정되어 있습니다. 마이크 증폭을 사용 안 함으로 설정하면 더 크게 말해야 할 수 있습니다. 대신 마이크 게인이 낮아지면서 주변 소음도 줄어들 수 있습니다.", "[Amplificación del micrófono]\nEsta opción está relacionada con la ganancia del micrófono en las llamadas manos libres y está activada de forma predeterminada. Si se desactiva la amplificación del micrófono, es posible que tenga que hablar más alto. Sin embargo, el ruido ambiental puede reducirse al bajar la ganancia del micrófono.", "[Microfoonversterking]\nDeze optie betreft de microfoonversterking bij handsfree bellen en is standaard ingeschakeld. Als de microfoonversterking is uitgeschakeld, moet u mogelijk luider spreken. Het omgevingsgeluid kan met de lagere microfoonversterking echter ook afnemen.", "[Усиление микрофона]\nЭтот параметр относится к усилению микрофона при разговоре по громкой связи и включён по умолчанию. Если усиление микрофона отключено, возможно, придётся говорить громче. Зато при меньшем усилении микрофона может снизиться и окружающий шум.", "[麦克风增强]\n此选项与免提通话时的麦克风增益有关，默认启用。如果禁用麦克风增强，您可能需要更大声地说话。不过，随着麦克风增益降低，环境噪音也可能减小。", "[Mikrofonin vahvistus]\nTämä asetus liittyy mikrofonin vahvistukseen handsfree-puheluissa, ja se on oletuksena käytössä. Jos mikrofonin vahvistus on poistettu käytöstä, sinun on ehkä puhuttava kovemmin. Toisaalta ympäristön melu voi vähentyä pienemmän mikrofonin vahvistuksen myötä.", "[Zesílení mikrofonu]\nTato možnost souvisí se ziskem mikrofonu při hovorech hands-free a je ve výchozím nastavení povolena. Pokud je zesílení mikrofonu zakázáno, možná budete muset mluvit hlasitěji. S nižším ziskem mikrofonu se však může snížit i okolní hluk.",
    "[Wzmocnienie mikrofonu]\nTa opcja dotyczy wzmocnienia mikrofonu podczas rozmów w trybie głośnomówiącym i jest domyślnie włączona. Po wyłączeniu wzmocnienia mikrofonu może być konieczne głośniejsze mówienie. Jednocześnie przy niższym wzmocnieniu mikrofonu hałas otoczenia może być mniejszy.")

ZT_LOCALIZED_GETTER(
    GetInfoSidetone,
    "[Sidetone]\nIf enabled, this function allows the listening of your own voice during an intercom or phone conversation.",
    "[Retour de voix]\nSi cette fonction est activée, vous entendez votre propre voix pendant une conversation par intercom ou par téléphone.",
    "[Mithörton]\nWenn diese Funktion aktiviert ist, hören Sie während eines Intercom- oder Telefongesprächs Ihre eigene Stimme.",
    "[Ritorno della voce]\nSe attivata, questa funzione consente di ascoltare la propria voce durante una conversazione interfono o telefonica.",
    "[サイドトーン]\nこの機能を有効にすると、インターコムや電話での会話中に自分の声を聞くことができます。",
    "[측음]\n이 기능을 사용하면 인터콤 또는 전화 통화 중에 자신의 목소리를 들을 수 있습니다.",
    "[Tono lateral]\nSi se activa, esta función le permite escuchar su propia voz durante una conversación por intercomunicador o por teléfono.",
    "[Meeluistertoon]\nAls deze functie is ingeschakeld, hoort u uw eigen stem tijdens een intercom- of telefoongesprek.",
    "[Самопрослушивание]\nЕсли эта функция включена, во время разговора по интеркому или телефону вы слышите собственный голос.",
    "[侧音]\n启用此功能后，您在对讲或电话通话时可以听到自己的声音。",
    "[Sivuääni]\nKun tämä toiminto on käytössä, kuulet oman äänesi sisäpuhelin- tai puhelinkeskustelun aikana.",
    "[Příposlech]\nPokud je tato funkce povolena, uslyšíte během hovoru přes interkom nebo telefon svůj vlastní hlas.",
    "[Odsłuch własnego głosu]\nPo włączeniu tej funkcji słyszysz własny głos podczas rozmowy przez interkom lub telefon.")

ZT_LOCALIZED_GETTER(
    GetInfoMirrowendHush,
    "[Mirrowend Hush™]\nIf enabled, this function reduces the background noise during an intercom conversation.",
    "[Mirrowend Hush™]\nSi cette fonction est activée, elle réduit le bruit de fond pendant une conversation par intercom.",
    "[Mirrowend Hush™]\nWenn diese Funktion aktiviert ist, werden Hintergrundgeräusche während eines Intercom-Gesprächs reduziert.",
    "[Mirrowend Hush™]\nSe attivata, questa funzione riduce il rumore di fondo durante una conversazione interfono.",
    "[Mirrowend Hush™]\n%sを有効にすると、インターコムでの会話中の背景ノイズを低減します。",
    "[Mirrowend Hush™]\n%s 기능을 사용하면 인터콤 대화 중 배경 소음이 줄어듭니다.",
    "[Mirrowend Hush™]\nSi se activa, esta función reduce el ruido de fondo durante una conversación por intercomunicador.",
    "[Mirrowend Hush™]\nAls deze functie is ingeschakeld, vermindert zij het achtergrondgeluid tijdens een intercomgesprek.",
    "[Mirrowend Hush™]\nЕсли функция %s включена, она снижает фоновый шум во время разговора по интеркому.",
    "[Mirrowend Hush™]\n启用 %s 后，可在对讲通话时降低背景噪音。",
    "[Mirrowend Hush™]\nKun %s on käytössä, se vähentää taustamelua sisäpuhelinkeskustelun aikana.",
    "[Mirrowend Hush™]\nPokud je funkce %s povolena, snižuje během hovoru přes interkom hluk v pozadí.",
    "[Mirrowend Hush™]\nPo włączeniu funkcja %s redukuje hałas tła podczas rozmowy przez interkom.")

ZT_LOCALIZED_GETTER(
    GetInfoWhiteLedAlwaysOn,
    "[White LED Always On]\nWhen White LED Always On is enabled, the status LED will remain solid white. Enabling White LED Always On on the headset will reduces battery usage time.",
    "[LED blanche toujours allumée]\nLorsque l'option LED blanche toujours allumée est activée, la LED d'état reste allumée en blanc fixe. L'activation de cette option réduit l'autonomie de la batterie du casque.",
    "[Weiße LED immer an]\nWenn „Weiße LED immer an“ aktiviert ist, leuchtet die Status-LED dauerhaft weiß. Das Aktivieren dieser Option verkürzt die Akkulaufzeit des Headsets.",
    "[LED bianco sempre acceso]\nQuando l'opzione LED bianco sempre acceso è attivata, il LED di stato resta acceso in bianco fisso. Attivare questa opzione riduce l'autonomia della batteria dell'auricolare.",
    "[白色LED常時点灯]\n白色LED常時点灯を有効にすると、ステータスLEDが白色で点灯し続けます。ヘッドセットでこの設定を有効にすると、バッテリーの使用時間が短くなります。",
    "[흰색 LED 항상 켜기]\n흰색 LED 항상 켜기를 사용하면 상태 LED가 흰색으로 계속 켜져 있습니다. 헤드셋에서 이 옵션을 사용하면 배터리 사용 시간이 줄어듭니다.",
    "[LED blanco siempre encendido]\nCuando la opción LED blanco siempre encendido está activada, el LED de estado permanece encendido en blanco fijo. Activar esta opción reduce la autonomía de la batería de los auriculares.",
    "[Witte led altijd aan]\nAls Witte led altijd aan is ingeschakeld, blijft de statusled continu wit branden. Het inschakelen van deze optie verkort de gebruiksduur van de batterij van de headset.",
    "[Белый светодиод всегда включён]\nЕсли этот параметр включён, индикатор состояния постоянно светится белым. Включение этого параметра сокращает время работы гарнитуры от аккумулятора.",
    "[白色 LED 常亮]\n启用白色 LED 常亮后，状态指示灯将保持白色常亮。在耳机上启用此功能会缩短电池续航时间。",
    "[Valkoinen LED aina päällä]\nKun Valkoinen LED aina päällä on käytössä, tilan merkkivalo palaa jatkuvasti valkoisena. Asetuksen käyttöönotto lyhentää kuulokkeen akun käyttöaikaa.",
    "[Bílá LED vždy svítí]\nPokud je možnost Bílá LED vždy svítí povolena, stavová LED trvale svítí bíle. Povolení této možnosti zkracuje výdrž baterie headsetu.",
    "[Biała dioda LED zawsze włączona]\nPo włączeniu tej opcji dioda stanu świeci stale na biało. Włączenie tej opcji skraca czas pracy zestawu słuchawkowego na baterii.")

ZT_LOCALIZED_GETTER(
    GetInfoAutoGainControl, "[Auto Gain Control]\nYou can use the auto gain control to keep the volume of recording sounds constant regardless of the loudness. Auto gain control activates when the Bluetooth Mic connects to the Zarn Plenvarik or the Zarn JORVA. It is useful when you move a lot wearing the Bluetooth Mic from the recording device.", "[Contrôle automatique du gain]\nLe contrôle automatique du gain maintient constant le volume des sons enregistrés, quelle que soit leur intensité. Il s'active lorsque le micro Bluetooth se connecte au Zarn Plenvarik ou au Zarn JORVA. Il est utile lorsque vous vous déplacez beaucoup avec le micro Bluetooth loin de l'appareil d'enregistrement.", "[Automatische Verstärkungsregelung]\nMit der automatischen Verstärkungsregelung bleibt die Lautstärke von Aufnahmen unabhängig von der Lautheit konstant. Sie wird aktiv, wenn sich das Bluetooth-Mikrofon mit dem Zarn Plenvarik oder dem Zarn JORVA verbindet. Das ist nützlich, wenn Sie sich mit dem Bluetooth-Mikrofon viel bewegen und sich dabei vom Aufnahmegerät entfernen.", "[Controllo automatico del guadagno]\nIl controllo automatico del guadagno mantiene costante il volume dei suoni registrati indipendentemente dalla loro intensità. Si attiva quando il microfono Bluetooth si collega allo Zarn Plenvarik o allo Zarn JORVA. È utile quando ci si muove molto indossando il microfono Bluetooth lontano dal dispositivo di registrazione.", "[オートゲインコントロール]\nオートゲインコントロールを使用すると、音の大きさにかかわらず録音音量を一定に保つことができます。BluetoothマイクがZarn PlenvarikまたはZarn JORVAに接続すると作動します。Bluetoothマイクを着けて録音機器から離れてよく動く場合に便利です。", "[자동 게인 조절]\n자동 게인 조절을 사용하면 소리의 크기와 관계없이 녹음 음량을 일정하게 유지할 수 있습니다. Bluetooth 마이크가 Zarn Plenvarik 또는 Zarn JORVA에 연결되면 작동합니다. Bluetooth 마이크를 착용하고 녹음 장치에서 떨어져 많이 움직일 때 유용합니다.", "[Control automático de ganancia]\nEl control automático de ganancia mantiene constante el volumen de los sonidos grabados, independientemente de su intensidad. Se activa cuando el micrófono Bluetooth se conecta al Zarn Plenvarik o al Zarn JORVA. Resulta útil cuando se mueve mucho con el micrófono Bluetooth lejos del dispositivo de grabación.", "[Automatische versterkingsregeling]\nMet de automatische versterkingsregeling blijft het volume van opnamen constant, ongeacht de luidheid. Ze wordt actief wanneer de Bluetooth-microfoon verbinding maakt met de Zarn Plenvarik of de Zarn JORVA. Dit is handig als u veel beweegt met de Bluetooth-microfoon op afstand van het opnameapparaat.",
    "[Автоматическая регулировка усиления]\nАвтоматическая регулировка усиления поддерживает постоянную громкость записываемого звука независимо от его силы. Она включается, когда Bluetooth-микрофон подключается к Zarn Plenvarik или Zarn JORVA. Это удобно, если вы много двигаетесь с Bluetooth-микрофоном вдали от записывающего устройства.",
    "[自动增益控制]\n自动增益控制可使录音音量保持恒定，不受声音大小影响。当蓝牙麦克风连接到 Zarn Plenvarik 或 Zarn JORVA 时，该功能生效。佩戴蓝牙麦克风远离录音设备且经常移动时，此功能非常有用。",
    "[Automaattinen vahvistuksen säätö]\nAutomaattinen vahvistuksen säätö pitää tallennettavan äänen voimakkuuden tasaisena äänen voimakkuudesta riippumatta. Se toimii, kun Bluetooth-mikrofoni yhdistetään Zarn Plenvarikiin tai Zarn JORVAan. Toiminnosta on hyötyä, kun liikut paljon Bluetooth-mikrofoni yllä kaukana tallennuslaitteesta.",
    "[Automatické řízení zisku]\nAutomatické řízení zisku udržuje hlasitost nahrávaného zvuku stálou bez ohledu na jeho sílu. Aktivuje se, když se mikrofon Bluetooth připojí k zařízení Zarn Plenvarik nebo Zarn JORVA. Hodí se, když se s mikrofonem Bluetooth hodně pohybujete daleko od nahrávacího zařízení.",
    "[Automatyczna regulacja wzmocnienia]\nAutomatyczna regulacja wzmocnienia utrzymuje stałą głośność nagrywanego dźwięku niezależnie od jego natężenia. Włącza się, gdy mikrofon Bluetooth połączy się z Zarn Plenvarik lub Zarn JORVA. Przydaje się, gdy dużo się poruszasz z mikrofonem Bluetooth z dala od urządzenia nagrywającego.")

ZT_LOCALIZED_GETTER(GetInfoRadioTransmitGain, "[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which is audio out from %s to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile phone connected to %s.", "[Gain d'émission radio]\nLe gain d'émission radio règle le gain du microphone (Faible, Moyen, Élevé) pour l'amplification de la sortie audio du %s vers la radio bidirectionnelle connectée. La modification du gain d'émission radio n'a aucun effet sur le volume du téléphone portable connecté au %s, avec ou sans fil.", "[Funk-Sendeverstärkung]\nMit der Funk-Sendeverstärkung stellen Sie die Mikrofonverstärkung (Niedrig, Mittel, Hoch) für den Audioausgang vom %s zum angeschlossenen Funkgerät ein. Eine Änderung der Funk-Sendeverstärkung wirkt sich nicht auf die Lautstärke eines kabelgebunden oder drahtlos mit dem %s verbundenen Mobiltelefons aus.", "[Guadagno trasmissione radio]\nIl guadagno di trasmissione radio regola il guadagno del microfono (Bassa, Media, Alta) per l'amplificazione dell'uscita audio dal %s alla radio ricetrasmittente collegata. La modifica del guadagno di trasmissione radio non influisce sul volume del cellulare collegato al %s via cavo o in wireless.", "[無線送信ゲイン]\n無線送信ゲインは、%sから接続された無線機への音声出力を増幅するマイクゲイン（低、中、高）を調整する設定です。無線送信ゲインを変更しても、%sに有線またはワイヤレスで接続された携帯電話の音量には影響しません。", "[무전기 송신 게인]\n무전기 송신 게인은 %s에서 연결된 양방향 무전기로 나가는 오디오를 증폭하는 마이크 게인(낮음, 중간, 높음)을 조절합니다. 무전기 송신 게인을 변경해도 %s에 유선 또는 무선으로 연결된 휴대폰의 음량에는 영향을 주지 않습니다.", "[Ganancia de transmisión de radio]\nLa ganancia de transmisión de radio ajusta la ganancia del micrófono (Baja, Media, Alta) para amplificar la salida de audio del %s hacia la radio bidireccional conectada. Cambiar la ganancia de transmisión de radio no afecta al volumen del teléfono móvil conectado al %s por cable o de forma inalámbrica.", "[Zendversterking radio]\nMet de zendversterking radio stelt u de microfoonversterking (Laag, Gemiddeld, Hoog) in voor de audio die van de %s naar de aangesloten portofoon gaat. Het wijzigen van de zendversterking heeft geen invloed op het volume van een mobiele telefoon die met of zonder kabel op de %s is aangesloten.", "[Усиление передачи на рацию]\nЭтот параметр задаёт усиление микрофона (Низкая, Средняя, Высокая) для звука, который %s передаёт на подключённую рацию. Изменение усиления передачи не влияет на громкость мобильного телефона, подключённого к %s по проводу или без провода.",
                    "[无线电发射增益]\n无线电发射增益用于调整麦克风增益（低、中、高），以放大从 %s 输出到所连接对讲机的音频。更改无线电发射增益不会影响通过有线或无线方式连接到 %s 的手机的音量。",
                    "[Radiolähetyksen vahvistus]\nRadiolähetyksen vahvistuksella säädetään mikrofonin vahvistusta (Matala, Keskitaso, Korkea) äänelle, joka lähtee laitteesta %s liitettyyn radiopuhelimeen. Vahvistuksen muuttaminen ei vaikuta laitteeseen %s langallisesti tai langattomasti yhdistetyn matkapuhelimen äänenvoimakkuuteen.",
                    "[Zisk vysílání do vysílačky]\nTímto nastavením upravíte zisk mikrofonu (Nízká, Střední, Vysoká) pro zesílení zvuku, který jde ze zařízení %s do připojené vysílačky. Změna zisku vysílání nemá vliv na hlasitost mobilního telefonu připojeného k zařízení %s kabelem nebo bezdrátově.",
                    "[Wzmocnienie nadawania radia]\nTo ustawienie reguluje wzmocnienie mikrofonu (Niska, Średnia, Wysoka) dla dźwięku wysyłanego z urządzenia %s do podłączonego radiotelefonu. Zmiana wzmocnienia nadawania nie wpływa na głośność telefonu komórkowego połączonego z urządzeniem %s przewodowo lub bezprzewodowo.")

namespace {
constexpr LocalizedText kEnhancedDataRateTemplates = {
    "[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth compatibility problems. If there are such problems, please contact technical support (%s) to disable the EDR setting.\n",
    "[Enhanced Data Rate]\nIl est vivement recommandé d'activer cette option, sauf en cas de problème de compatibilité Bluetooth. Dans ce cas, contactez le support technique (%s) pour désactiver le réglage EDR.\n",
    "[Enhanced Data Rate]\nEs wird dringend empfohlen, diese Option zu aktivieren, sofern keine Bluetooth-Kompatibilitätsprobleme auftreten. Treten solche Probleme auf, wenden Sie sich an den technischen Support (%s), um die EDR-Einstellung zu deaktivieren.\n",
    "[Enhanced Data Rate]\nSi consiglia vivamente di attivare questa opzione, a meno che non si verifichino problemi di compatibilità Bluetooth. In tal caso, contattare l'assistenza tecnica (%s) per disattivare l'impostazione EDR.\n",
    "[Enhanced Data Rate]\nBluetoothの互換性に問題がない限り、このオプションを有効にすることを強くお勧めします。問題がある場合は、テクニカルサポート (%s) に連絡してEDR設定を無効にしてください。\n",
    "[Enhanced Data Rate]\nBluetooth 호환성 문제가 없다면 이 옵션을 사용하는 것을 적극 권장합니다. 호환성 문제가 있는 경우 기술 지원(%s)에 문의하여 EDR 설정을 해제하십시오.\n",
    "[Enhanced Data Rate]\nSe recomienda encarecidamente activar esta opción, salvo que haya problemas de compatibilidad Bluetooth. Si los hay, póngase en contacto con el servicio técnico (%s) para desactivar el ajuste EDR.\n",
    "[Enhanced Data Rate]\nWe raden ten zeerste aan deze optie in te schakelen, tenzij er Bluetooth-compatibiliteitsproblemen zijn. Neem in dat geval contact op met de technische ondersteuning (%s) om de EDR-instelling uit te schakelen.\n",
    "[Enhanced Data Rate]\nНастоятельно рекомендуется включить этот параметр, если нет проблем с совместимостью Bluetooth. При наличии таких проблем обратитесь в службу технической поддержки (%s), чтобы отключить EDR.\n",
    "[Enhanced Data Rate]\n除非存在蓝牙兼容性问题，否则强烈建议启用此选项。如果存在此类问题，请联系技术支持 (%s) 以禁用 EDR 设置。\n",
    "[Enhanced Data Rate]\nTämän asetuksen käyttöä suositellaan vahvasti, ellei ilmene Bluetooth-yhteensopivuusongelmia. Jos ongelmia ilmenee, ota yhteyttä tekniseen tukeen (%s) EDR-asetuksen poistamiseksi käytöstä.\n",
    "[Enhanced Data Rate]\nDůrazně doporučujeme tuto možnost povolit, pokud nedochází k problémům s kompatibilitou Bluetooth. Pokud k nim dochází, kontaktujte technickou podporu (%s) a požádejte o zakázání nastavení EDR.\n",
    "[Enhanced Data Rate]\nZdecydowanie zalecamy włączenie tej opcji, chyba że występują problemy ze zgodnością Bluetooth. W takim przypadku skontaktuj się z pomocą techniczną (%s), aby wyłączyć ustawienie EDR.\n"};
}  // namespace

ZT_LOCALIZED_GETTER(
    GetInfoAudioChannelTimeout,
    "[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %s and Bluetooth headset. Audio Channel will automatically close if there is no audio signal coming back from %s for [Audio Channel Timeout] seconds. The default value is 5 seconds.",
    "[Délai d'expiration du canal audio]\nLe délai d'expiration du canal audio est la durée d'inactivité audio au bout de laquelle le canal audio Bluetooth entre le %s et le casque Bluetooth est fermé. Le canal audio se ferme automatiquement si aucun signal audio ne revient du %s pendant [Délai d'expiration du canal audio] secondes. La valeur par défaut est de 5 secondes.",
    "[Zeitlimit des Audiokanals]\nDas Zeitlimit des Audiokanals ist die Ruhezeit, nach der der Bluetooth-Audiokanal zwischen dem %s und dem Bluetooth-Headset geschlossen wird. Der Audiokanal wird automatisch geschlossen, wenn [Zeitlimit des Audiokanals] Sekunden lang kein Audiosignal vom %s zurückkommt. Der Standardwert ist 5 Sekunden.",
    "[Timeout canale audio]\nIl timeout del canale audio è il tempo di inattività audio dopo il quale il canale audio Bluetooth tra il %s e l'auricolare Bluetooth viene chiuso. Il canale audio si chiude automaticamente se dal %s non arriva alcun segnale audio per [Timeout canale audio] secondi. Il valore predefinito è 5 secondi.",
    "[オーディオチャンネルのタイムアウト]\nオーディオチャンネルのタイムアウトは、%sとBluetoothヘッドセット間のBluetoothオーディオチャンネルを閉じるまでの無音時間の条件です。%sから[オーディオチャンネルのタイムアウト]秒間オーディオ信号が返ってこない場合、オーディオチャンネルは自動的に閉じます。初期値は5秒です。",
    "[오디오 채널 시간 제한]\n오디오 채널 시간 제한은 %s와(과) Bluetooth 헤드셋 사이의 Bluetooth 오디오 채널을 닫는 오디오 유휴 시간 조건입니다. [오디오 채널 시간 제한]초 동안 %s에서 오디오 신호가 돌아오지 않으면 오디오 채널이 자동으로 닫힙니다. 기본값은 5초입니다.", "[Tiempo de espera del canal de audio]\nEl tiempo de espera del canal de audio es el tiempo de inactividad de audio tras el cual se cierra el canal de audio Bluetooth entre el %s y los auriculares Bluetooth. El canal de audio se cierra automáticamente si no llega ninguna señal de audio desde el %s durante [Tiempo de espera del canal de audio] segundos. El valor predeterminado es 5 segundos.", "[Time-out audiokanaal]\nDe time-out audiokanaal is de stiltetijd waarna het Bluetooth-audiokanaal tussen de %s en de Bluetooth-headset wordt gesloten. Het audiokanaal sluit automatisch als er gedurende [Time-out audiokanaal] seconden geen audiosignaal van de %s terugkomt. De standaardwaarde is 5 seconden.",
    "[Тайм-аут аудиоканала]\nТайм-аут аудиоканала — это время простоя звука, после которого закрывается аудиоканал Bluetooth между %s и Bluetooth-гарнитурой. Аудиоканал закрывается автоматически, если от %s в течение [Тайм-аут аудиоканала] секунд не поступает аудиосигнал. Значение по умолчанию — 5 секунд.",
    "[音频通道超时]\n音频通道超时是关闭 %s 与蓝牙耳机之间蓝牙音频通道的音频空闲时间条件。如果 %s 在[音频通道超时]秒内没有返回音频信号，音频通道将自动关闭。默认值为 5 秒。",
    "[Äänikanavan aikakatkaisu]\nÄänikanavan aikakatkaisu on äänettömän ajan ehto, jonka jälkeen laitteen %s ja Bluetooth-kuulokkeen välinen Bluetooth-äänikanava suljetaan. Äänikanava sulkeutuu automaattisesti, jos laitteesta %s ei tule äänisignaalia [Äänikanavan aikakatkaisu] sekuntiin. Oletusarvo on 5 sekuntia.",
    "[Časový limit zvukového kanálu]\nČasový limit zvukového kanálu je doba nečinnosti zvuku, po které se zavře zvukový kanál Bluetooth mezi zařízením %s a headsetem Bluetooth. Zvukový kanál se automaticky zavře, pokud ze zařízení %s po dobu [Časový limit zvukového kanálu] sekund nepřichází žádný zvukový signál. Výchozí hodnota je 5 sekund.",
    "[Limit czasu kanału audio]\nLimit czasu kanału audio to czas bezczynności dźwięku, po którym kanał audio Bluetooth między urządzeniem %s a zestawem słuchawkowym Bluetooth zostaje zamknięty. Kanał audio zamyka się automatycznie, jeśli z urządzenia %s przez [Limit czasu kanału audio] s nie wraca żaden sygnał audio. Wartość domyślna to 5 sekund.")

ZT_LOCALIZED_GETTER(
    GetInfoMotionSensorSensitivity,
    "[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface of the %s to enter the voice command mode.",
    "[Sensibilité du capteur de mouvement]\nCe réglage détermine la sensibilité lorsque vous tapotez deux fois sur la surface du %s pour passer en mode commande vocale.",
    "[Empfindlichkeit des Bewegungssensors]\nDiese Einstellung bestimmt die Empfindlichkeit, wenn Sie zweimal auf die Oberfläche des %s tippen, um den Sprachbefehlsmodus aufzurufen.",
    "[Sensibilità del sensore di movimento]\nQuesta impostazione determina la sensibilità quando si tocca due volte la superficie del %s per attivare la modalità comandi vocali.",
    "[モーションセンサー感度]\n%sの表面をダブルタップして音声コマンドモードに入るときの感度を設定します。",
    "[모션 센서 감도]\n%s 표면을 두 번 탭하여 음성 명령 모드로 들어갈 때의 감도를 설정합니다.",
    "[Sensibilidad del sensor de movimiento]\nEste ajuste determina la sensibilidad al tocar dos veces la superficie del %s para entrar en el modo de comandos de voz.",
    "[Gevoeligheid bewegingssensor]\nDeze instelling bepaalt de gevoeligheid wanneer u twee keer op het oppervlak van de %s tikt om de spraakopdrachtmodus te openen.",
    "[Чувствительность датчика движения]\nЭтот параметр задаёт чувствительность при двойном касании поверхности %s для перехода в режим голосовых команд.",
    "[动作传感器灵敏度]\n此设置决定双击 %s 表面进入语音命令模式时的灵敏度。",
    "[Liiketunnistimen herkkyys]\nTämä asetus määrittää herkkyyden, kun kaksoisnapautat laitteen %s pintaa siirtyäksesi äänikomentotilaan.",
    "[Citlivost pohybového senzoru]\nToto nastavení určuje citlivost při dvojitém klepnutí na povrch zařízení %s pro přechod do režimu hlasových příkazů.",
    "[Czułość czujnika ruchu]\nTo ustawienie określa czułość podwójnego stuknięcia w powierzchnię urządzenia %s w celu przejścia do trybu poleceń głosowych.")

ZT_LOCALIZED_GETTER(
    GetInfoNavigationAppSupport,
    "[Navigation App Support]\nWhen %s is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without lowering the volume. %s must be enabled to use this feature.",
    "[Prise en charge des applis de navigation]\nLorsque %s est activé, cette fonction vous permet d'entendre les instructions vocales de l'application GPS du smartphone sans baisser le volume. %s doit être activé pour utiliser cette fonction.",
    "[Unterstützung für Navigations-Apps]\nWenn %s aktiviert ist, hören Sie mit dieser Funktion die Ansagen der GPS-App Ihres Smartphones, ohne dass die Lautstärke abgesenkt wird. Für diese Funktion muss %s aktiviert sein.",
    "[Supporto app di navigazione]\nQuando %s è attivato, questa funzione consente di ascoltare le istruzioni vocali dell'app GPS dello smartphone senza abbassare il volume. Per usare questa funzione è necessario attivare %s.",
    "[ナビアプリ対応]\n%sが有効な場合、この機能により、音量を下げることなくスマートフォンのGPSアプリの音声案内を聞くことができます。この機能を使用するには%sを有効にする必要があります。",
    "[내비게이션 앱 지원]\n%s을(를) 사용하면 이 기능으로 음량을 낮추지 않고도 스마트폰 GPS 앱의 음성 안내를 들을 수 있습니다. 이 기능을 사용하려면 %s을(를) 사용으로 설정해야 합니다.",
    "[Compatibilidad con apps de navegación]\nCuando %s está activado, esta función le permite escuchar las indicaciones de la aplicación GPS del smartphone sin bajar el volumen. %s debe estar activado para usar esta función.",
    "[Ondersteuning navigatie-apps]\nAls %s is ingeschakeld, hoort u met deze functie de gesproken aanwijzingen van de gps-app op uw smartphone zonder dat het volume wordt verlaagd. %s moet zijn ingeschakeld om deze functie te gebruiken.",
    "[Поддержка навигационных приложений]\nЕсли функция %s включена, вы слышите голосовые указания GPS-приложения смартфона без снижения громкости. Для работы этой функции необходимо включить %s.",
    "[导航应用支持]\n启用 %s 后，此功能可让您在不降低音量的情况下收听智能手机 GPS 应用的语音指示。必须启用 %s 才能使用此功能。",
    "[Navigointisovellusten tuki]\nKun %s on käytössä, tämän toiminnon avulla kuulet älypuhelimen GPS-sovelluksen ääniohjeet ilman, että äänenvoimakkuutta lasketaan. Toiminnon käyttö edellyttää, että se on käytössä.",
    "[Podpora navigačních aplikací]\nPokud je funkce %s povolena, uslyšíte díky této funkci hlasové pokyny GPS aplikace ve smartphonu bez snížení hlasitosti. Pro použití této funkce musí být povolena funkce %s.",
    "[Obsługa aplikacji nawigacyjnych]\nGdy funkcja %s jest włączona, ta funkcja pozwala słyszeć wskazówki głosowe aplikacji GPS w smartfonie bez ściszania dźwięku. Aby z niej korzystać, funkcja %s musi być włączona.")

ZT_LOCALIZED_GETTER(
    GetInfoTandelwise, "[Tandelwise™]\n%s enables you to have an intercom conversation while listening to music, %s, or GPS instructions. Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom transmissions will interrupt audio playback.", "[Tandelwise™]\n%s vous permet d'avoir une conversation par intercom tout en écoutant de la musique, la %s ou les instructions GPS. Les autres sources audio sont diffusées en arrière-plan à un volume réduit dès qu'une conversation par intercom commence. À la fin de la conversation, les autres sources audio reprennent à un volume normal. Si cette fonction est désactivée, toute transmission intercom entrante ou sortante interrompt la lecture audio.", "[Tandelwise™]\nMit %s können Sie ein Intercom-Gespräch führen und gleichzeitig Musik, %s oder GPS-Ansagen hören. Andere Audioquellen werden bei Beginn eines Intercom-Gesprächs mit geringerer Lautstärke im Hintergrund wiedergegeben. Nach Ende des Gesprächs werden sie wieder mit normaler Lautstärke wiedergegeben. Ist diese Funktion deaktiviert, unterbricht jede ein- oder ausgehende Intercom-Übertragung die Audiowiedergabe.", "[Tandelwise™]\n%s consente di avere una conversazione interfono mentre si ascolta musica, %s o le istruzioni GPS. Quando inizia una conversazione interfono, le altre sorgenti audio vengono riprodotte in sottofondo a volume ridotto. Al termine della conversazione, l'audio riprende a volume normale. Se questa funzione è disattivata, qualsiasi trasmissione interfono in entrata o in uscita interrompe la riproduzione audio.", "[Tandelwise™]\n%sを使用すると、音楽、%s、GPSの音声案内を聞きながらインターコムで会話できます。インターコムの会話が始まると、ほかの音源は音量を下げてバックグラウンドで再生されます。会話が終わると、通常の音量に戻ります。この機能を無効にすると、インターコムの送受信が行われるたびにオーディオの再生が中断されます。", "[Tandelwise™]\n%s 기능을 사용하면 음악, %s 또는 GPS 안내를 들으면서 인터콤 대화를 할 수 있습니다. 인터콤 대화가 시작되면 다른 오디오는 낮은 음량으로 배경에서 재생됩니다. 대화가 끝나면 다른 오디오가 원래 음량으로 다시 재생됩니다. 이 기능을 사용 안 함으로 설정하면 인터콤 송수신이 있을 때마다 오디오 재생이 중단됩니다.", "[Tandelwise™]\n%s le permite mantener una conversación por intercomunicador mientras escucha música, la %s o las indicaciones del GPS. Cuando empieza una conversación por intercomunicador, las demás fuentes de audio se reproducen de fondo a menor volumen. Al terminar la conversación, el audio vuelve al volumen normal. Si esta función está desactivada, cualquier transmisión entrante o saliente del intercomunicador interrumpe la reproducción de audio.",
    "[Tandelwise™]\nMet %s kunt u een intercomgesprek voeren terwijl u naar muziek, %s of gps-aanwijzingen luistert. Andere audiobronnen worden op een lager volume op de achtergrond afgespeeld zodra een intercomgesprek begint. Na het gesprek wordt de andere audio weer op normaal volume afgespeeld. Als deze functie is uitgeschakeld, onderbreekt elke inkomende of uitgaande intercomverbinding het afspelen van audio.",
    "[Tandelwise™]\n%s позволяет разговаривать по интеркому, одновременно слушая музыку, %s или указания GPS. Когда начинается разговор по интеркому, другие источники звука воспроизводятся в фоне с пониженной громкостью. По окончании разговора звук возвращается к обычной громкости. Если функция отключена, любая входящая или исходящая передача по интеркому прерывает воспроизведение звука.",
    "[Tandelwise™]\n%s 可让您在收听音乐、%s 或 GPS 指示的同时进行对讲通话。对讲通话开始时，其他音源会以较低音量在后台播放。通话结束后，其他音频恢复正常音量。如果禁用此功能，任何呼入或呼出的对讲传输都会中断音频播放。",
    "[Tandelwise™]\n%s mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet musiikkia, %sta tai GPS-ohjeita. Kun sisäpuhelinkeskustelu alkaa, muut äänilähteet soivat taustalla hiljaisemmalla äänenvoimakkuudella. Keskustelun päätyttyä muu ääni palaa normaaliin voimakkuuteen. Jos toiminto ei ole käytössä, jokainen saapuva tai lähtevä sisäpuhelinyhteys keskeyttää äänentoiston.",
    "[Tandelwise™]\n%s umožňuje vést hovor přes interkom a současně poslouchat hudbu, %s nebo pokyny GPS. Jakmile začne hovor přes interkom, ostatní zdroje zvuku hrají na pozadí se sníženou hlasitostí. Po skončení hovoru se zvuk vrátí na normální hlasitost. Pokud je funkce zakázána, každý příchozí nebo odchozí přenos interkomu přeruší přehrávání zvuku.",
    "[Tandelwise™]\n%s umożliwia prowadzenie rozmowy przez interkom podczas słuchania muzyki, źródła „%s” lub wskazówek GPS. Gdy rozpoczyna się rozmowa przez interkom, inne źródła dźwięku są odtwarzane w tle z niższą głośnością. Po zakończeniu rozmowy dźwięk wraca do normalnej głośności. Jeśli funkcja jest wyłączona, każda przychodząca lub wychodząca transmisja interkomu przerywa odtwarzanie dźwięku.")

ZT_LOCALIZED_GETTER(
    GetInfoTandelwiseShort,
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.",
    "[Tandelwise]\nLa fonction Tandelwise vous permet d'écouter simultanément des sources audio différentes.",
    "[Tandelwise]\nMit der Tandelwise-Funktion können Sie gleichzeitig Audio aus verschiedenen Quellen hören.",
    "[Tandelwise]\nLa funzione Tandelwise consente di ascoltare contemporaneamente l'audio proveniente da sorgenti diverse.",
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.",
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.",
    "[Tandelwise]\nLa función Tandelwise le permite escuchar simultáneamente audio procedente de distintas fuentes.",
    "[Tandelwise]\nMet de Tandelwise-functie kunt u tegelijkertijd naar audio uit verschillende bronnen luisteren.",
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.",
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.",
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.",
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.",
    "[Tandelwise]\nThe Tandelwise function allows you to simultaneously listen to audio coming from different sources.")

ZT_LOCALIZED_GETTER(
    GetInfoIntercomOverlaySensitivity,
    "[Intercom-Sorvane Blend Sensitivity]\nWhen the %s setting is enabled, if you talk over the intercom while music is playing, then the music volume will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the highest.",
    "[Sensibilité Sorvane Blend de l'intercom]\nLorsque le réglage %s est activé, si vous parlez par intercom pendant la lecture de musique, le volume de la musique est réduit et elle passe en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui active ce mode musique d'arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 10 à la plus élevée.",
    "[Intercom-Sorvane Blend-Empfindlichkeit]\nWenn die Einstellung %s aktiviert ist und Sie während der Musikwiedergabe über die Intercom sprechen, wird die Musik leiser im Hintergrund wiedergegeben. Sie können einstellen, wie empfindlich die Intercom diesen Hintergrundmusikmodus auslöst. Stufe 1 ist die niedrigste und Stufe 10 die höchste Empfindlichkeit.",
    "[Sensibilità Sorvane Blend interfono]\nQuando l'impostazione %s è attivata, se si parla tramite interfono durante la riproduzione musicale, il volume della musica viene abbassato e la musica passa in sottofondo. È possibile regolare la sensibilità dell'interfono che attiva questa modalità di musica in sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 10 la più alta.",
    "[インターコム Sorvane Blend 感度]\n%sの設定が有効な場合、音楽再生中にインターコムで話すと、音楽の音量が下がりバックグラウンドで再生されます。このバックグラウンドミュージックモードを作動させるインターコムの感度を調整できます。レベル1が最も低く、レベル10が最も高い感度です。",
    "[인터콤 Sorvane Blend 감도]\n%s 설정을 사용하는 경우 음악 재생 중 인터콤으로 말하면 음악 음량이 낮아져 배경으로 재생됩니다. 이 배경 음악 모드가 작동하는 인터콤 감도를 조절할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 10이 가장 높은 감도입니다.", "[Sensibilidad Sorvane Blend del intercomunicador]\nCuando el ajuste %s está activado, si habla por el intercomunicador mientras se reproduce música, el volumen de la música baja y pasa a sonar de fondo. Puede ajustar la sensibilidad del intercomunicador que activa este modo de música de fondo. El nivel 1 tiene la sensibilidad más baja y el nivel 10 la más alta.", "[Gevoeligheid intercom-Sorvane Blend]\nAls de instelling %s is ingeschakeld en u via de intercom praat terwijl er muziek speelt, wordt het muziekvolume verlaagd en speelt de muziek op de achtergrond. U kunt instellen hoe gevoelig de intercom deze achtergrondmuziekmodus activeert. Niveau 1 is de laagste en niveau 10 de hoogste gevoeligheid.",
    "[Чувствительность Sorvane Blend интеркома]\nЕсли параметр %s включён и вы говорите по интеркому во время воспроизведения музыки, громкость музыки снижается и она звучит в фоне. Можно настроить чувствительность интеркома, при которой включается этот режим фоновой музыки. Уровень 1 — самая низкая чувствительность, уровень 10 — самая высокая.",
    "[对讲 Sorvane Blend 灵敏度]\n启用 %s 设置后，如果在播放音乐时通过对讲说话，音乐音量会降低并转为背景播放。您可以调整激活此背景音乐模式的对讲灵敏度。1 级灵敏度最低，10 级灵敏度最高。",
    "[Sisäpuhelimen Sorvane Blend -herkkyys]\nKun %s-asetus on käytössä ja puhut sisäpuhelimeen musiikin soidessa, musiikin äänenvoimakkuus laskee ja musiikki soi taustalla. Voit säätää, kuinka herkästi sisäpuhelin käynnistää tämän taustamusiikkitilan. Taso 1 on herkkyydeltään alhaisin ja taso 10 korkein.",
    "[Citlivost Sorvane Blend interkomu]\nPokud je nastavení %s povoleno a během přehrávání hudby mluvíte přes interkom, hlasitost hudby se sníží a hudba hraje na pozadí. Můžete nastavit citlivost interkomu, při které se tento režim hudby na pozadí aktivuje. Úroveň 1 má nejnižší a úroveň 10 nejvyšší citlivost.",
    "[Czułość Sorvane Blend interkomu]\nGdy ustawienie %s jest włączone, a Ty mówisz przez interkom podczas odtwarzania muzyki, głośność muzyki zostaje obniżona i gra ona w tle. Możesz dostosować czułość interkomu, która włącza ten tryb muzyki w tle. Poziom 1 oznacza najniższą, a poziom 10 najwyższą czułość.")

ZT_LOCALIZED_GETTER(
    GetInfoIntercomOverlaySensitivity5,
    "[Intercom-Sorvane Blend Sensitivity]\nThe music, FM radio and GPS volume will be lowered to play in the background if you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity.",
    "[Sensibilité Sorvane Blend de l'intercom]\nLe volume de la musique, de la radio FM et du GPS est réduit et passe en arrière-plan si vous parlez par intercom pendant la lecture de l'audio superposé. Vous pouvez régler la sensibilité de l'intercom qui active ce mode audio d'arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la sensibilité la plus élevée.",
    "[Intercom-Sorvane Blend-Empfindlichkeit]\nDie Lautstärke von Musik, UKW-Radio und GPS wird abgesenkt und im Hintergrund wiedergegeben, wenn Sie während der Wiedergabe des überlagerten Audios über die Intercom sprechen. Sie können einstellen, wie empfindlich die Intercom diesen Hintergrund-Audiomodus auslöst. Stufe 1 ist die niedrigste und Stufe 5 die höchste Empfindlichkeit.",
    "[Sensibilità Sorvane Blend interfono]\nIl volume di musica, radio FM e GPS viene abbassato e passa in sottofondo se si parla tramite interfono durante la riproduzione dell'audio sovrapposto. È possibile regolare la sensibilità dell'interfono che attiva questa modalità audio in sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 5 la sensibilità più alta.",
    "[インターコム Sorvane Blend 感度]\n重ねて再生している音声の再生中にインターコムで話すと、音楽、FMラジオ、GPSの音量が下がりバックグラウンドで再生されます。このバックグラウンドオーディオモードを作動させるインターコムの感度を調整できます。レベル1が最も低く、レベル5が最も高い感度です。",
    "[인터콤 Sorvane Blend 감도]\n오버레이된 오디오가 재생되는 동안 인터콤으로 말하면 음악, FM 라디오, GPS 음량이 낮아져 배경으로 재생됩니다. 이 배경 오디오 모드가 작동하는 인터콤 감도를 조절할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.", "[Sensibilidad Sorvane Blend del intercomunicador]\nEl volumen de la música, la radio FM y el GPS baja y pasa a sonar de fondo si habla por el intercomunicador mientras se reproduce el audio superpuesto. Puede ajustar la sensibilidad del intercomunicador que activa este modo de audio de fondo. El nivel 1 tiene la sensibilidad más baja y el nivel 5 la sensibilidad más alta.", "[Gevoeligheid intercom-Sorvane Blend]\nHet volume van muziek, FM-radio en gps wordt verlaagd en speelt op de achtergrond als u via de intercom praat terwijl de gemengde audio speelt. U kunt instellen hoe gevoelig de intercom deze achtergrondaudiomodus activeert. Niveau 1 is de laagste en niveau 5 de hoogste gevoeligheid.",
    "[Чувствительность Sorvane Blend интеркома]\nЕсли вы говорите по интеркому во время воспроизведения наложенного звука, громкость музыки, FM-радио и GPS снижается и они звучат в фоне. Можно настроить чувствительность интеркома, при которой включается этот фоновый режим. Уровень 1 — самая низкая чувствительность, уровень 5 — самая высокая.",
    "[对讲 Sorvane Blend 灵敏度]\n在播放叠加音频时如果通过对讲说话，音乐、FM 收音机和 GPS 的音量会降低并转为背景播放。您可以调整激活此背景音频模式的对讲灵敏度。1 级灵敏度最低，5 级灵敏度最高。",
    "[Sisäpuhelimen Sorvane Blend -herkkyys]\nMusiikin, FM-radion ja GPS:n äänenvoimakkuus laskee ja ne soivat taustalla, jos puhut sisäpuhelimeen päällekkäisen äänen soidessa. Voit säätää, kuinka herkästi sisäpuhelin käynnistää tämän taustaäänitilan. Taso 1 on herkkyydeltään alhaisin ja taso 5 korkein.",
    "[Citlivost Sorvane Blend interkomu]\nPokud během přehrávání překrývaného zvuku mluvíte přes interkom, hlasitost hudby, rádia FM a GPS se sníží a zvuk hraje na pozadí. Můžete nastavit citlivost interkomu, při které se tento režim zvuku na pozadí aktivuje. Úroveň 1 má nejnižší a úroveň 5 nejvyšší citlivost.",
    "[Czułość Sorvane Blend interkomu]\nJeśli mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki, radia FM i GPS zostaje obniżona i grają one w tle. Możesz dostosować czułość interkomu, która włącza ten tryb dźwięku w tle. Poziom 1 oznacza najniższą, a poziom 5 najwyższą czułość.")

ZT_LOCALIZED_GETTER(
    GetInfoVoiceAssistant,
    "[Voice Assistant]\nIf Voice Assistant is enabled, you can wake up Siri or Google Assistant using a voice command, such as “Hey Siri” or “Hey Google”. If you do not want to wake up Siri or Google Assistant with your voice, disable this feature.",
    "[Assistant vocal]\nSi l'assistant vocal est activé, vous pouvez réveiller Siri ou l'Assistant Google par une commande vocale, comme « Dis Siri » ou « Hey Google ». Si vous ne souhaitez pas réveiller Siri ou l'Assistant Google avec votre voix, désactivez cette fonction.",
    "[Sprachassistent]\nWenn der Sprachassistent aktiviert ist, können Sie Siri oder Google Assistant mit einem Sprachbefehl wie „Hey Siri“ oder „Hey Google“ aktivieren. Wenn Sie Siri oder Google Assistant nicht mit Ihrer Stimme aktivieren möchten, deaktivieren Sie diese Funktion.",
    "[Assistente vocale]\nSe l'assistente vocale è attivato, è possibile attivare Siri o l'Assistente Google con un comando vocale, ad esempio “Ehi Siri” o “Hey Google”. Se non si desidera attivare Siri o l'Assistente Google con la voce, disattivare questa funzione.",
    "[音声アシスタント]\n音声アシスタントを有効にすると、「Hey Siri」や「OK Google」などの音声コマンドでSiriやGoogleアシスタントを起動できます。声でSiriやGoogleアシスタントを起動したくない場合は、この機能を無効にしてください。",
    "[음성 비서]\n음성 비서를 사용하면 “Hey Siri” 또는 “Hey Google” 같은 음성 명령으로 Siri나 Google 어시스턴트를 호출할 수 있습니다. 목소리로 Siri나 Google 어시스턴트를 호출하지 않으려면 이 기능을 사용 안 함으로 설정하십시오.",
    "[Asistente de voz]\nSi el asistente de voz está activado, puede activar Siri o el Asistente de Google con un comando de voz, como “Oye Siri” u “Ok Google”. Si no desea activar Siri o el Asistente de Google con la voz, desactive esta función.",
    "[Spraakassistent]\nAls de spraakassistent is ingeschakeld, kunt u Siri of Google Assistent activeren met een spraakopdracht, zoals “Hé Siri” of “Hey Google”. Als u Siri of Google Assistent niet met uw stem wilt activeren, schakelt u deze functie uit.",
    "[Голосовой помощник]\nЕсли голосовой помощник включён, вы можете вызвать Siri или Google Ассистента голосовой командой, например «Привет, Siri» или «Окей, Google». Если вы не хотите вызывать Siri или Google Ассистента голосом, отключите эту функцию.",
    "[语音助手]\n启用语音助手后，您可以使用“嘿 Siri”或“Hey Google”等语音命令唤醒 Siri 或 Google 助理。如果您不想用声音唤醒 Siri 或 Google 助理，请禁用此功能。",
    "[Voice Assistant]\nKun Voice Assistant on käytössä, voit herättää Sirin tai Google Assistantin äänikomennolla, kuten ”Hei Siri” tai ”Hey Google”. Jos et halua herättää Siriä tai Google Assistantia äänelläsi, poista tämä toiminto käytöstä.",
    "[Hlasový asistent]\nPokud je hlasový asistent povolen, můžete Siri nebo Asistenta Google probudit hlasovým příkazem, například „Hey Siri“ nebo „Hey Google“. Pokud nechcete Siri nebo Asistenta Google probouzet hlasem, tuto funkci zakažte.",
    "[Asystent głosowy]\nGdy asystent głosowy jest włączony, możesz wybudzić Siri lub Asystenta Google poleceniem głosowym, takim jak „Hej Siri” lub „Hey Google”. Jeśli nie chcesz wybudzać Siri ani Asystenta Google głosem, wyłącz tę funkcję.")

ZT_LOCALIZED_GETTER(
    GetInfoMicrophoneSensitivity,
    "[Microphone sensitivity]\nIf your speech level is loud, please use level 1. If your speech level is low, please use a higher level.",
    "[Sensibilité du micro]\nSi vous parlez fort, utilisez le niveau 1. Si vous parlez doucement, utilisez un niveau plus élevé.",
    "[Mikrofonempfindlichkeit]\nWenn Sie laut sprechen, verwenden Sie Stufe 1. Wenn Sie leise sprechen, verwenden Sie eine höhere Stufe.",
    "[Sensibilità microfono]\nSe si parla a voce alta, usare il livello 1. Se si parla a voce bassa, usare un livello più alto.",
    "[マイク感度]\n話し声が大きい場合はレベル1を、話し声が小さい場合はより高いレベルを使用してください。",
    "[마이크 감도]\n말소리가 큰 경우 레벨 1을 사용하고, 말소리가 작은 경우 더 높은 레벨을 사용하십시오.",
    "[Sensibilidad del micrófono]\nSi habla alto, utilice el nivel 1. Si habla bajo, utilice un nivel más alto.",
    "[Microfoongevoeligheid]\nAls u luid spreekt, gebruikt u niveau 1. Als u zacht spreekt, gebruikt u een hoger niveau.",
    "[Чувствительность микрофона]\nЕсли вы говорите громко, используйте уровень 1. Если тихо — более высокий уровень.",
    "[麦克风灵敏度]\n如果您说话声音较大，请使用 1 级。如果说话声音较小，请使用更高的级别。",
    "[Mikrofonin herkkyys]\nJos puhut kovalla äänellä, käytä tasoa 1. Jos puhut hiljaa, käytä korkeampaa tasoa.",
    "[Citlivost mikrofonu]\nPokud mluvíte hlasitě, použijte úroveň 1. Pokud mluvíte potichu, použijte vyšší úroveň.",
    "[Czułość mikrofonu]\nJeśli mówisz głośno, użyj poziomu 1. Jeśli mówisz cicho, użyj wyższego poziomu.")

ZT_LOCALIZED_GETTER(
    GetInfoAdvancedFeatures,
    "[Advanced features]\nAdvanced features activates the advanced features of headset buttons such as conference call, fm scan.",
    "[Fonctions avancées]\nCette option active les fonctions avancées des boutons du casque, comme la conférence téléphonique et la recherche FM.",
    "[Erweiterte Funktionen]\nDiese Option aktiviert die erweiterten Funktionen der Headset-Tasten, etwa Konferenzgespräche und UKW-Sendersuche.",
    "[Funzioni avanzate]\nQuesta opzione attiva le funzioni avanzate dei tasti dell'auricolare, come la chiamata in conferenza e la ricerca FM.",
    "[高度な機能]\nヘッドセットボタンの高度な機能（電話会議、FMスキャンなど）を有効にします。",
    "[고급 기능]\n전화 회의, FM 검색 등 헤드셋 버튼의 고급 기능을 사용할 수 있게 합니다.",
    "[Funciones avanzadas]\nEsta opción activa las funciones avanzadas de los botones de los auriculares, como la multiconferencia y la búsqueda FM.",
    "[Geavanceerde functies]\nDeze optie activeert de geavanceerde functies van de headsetknoppen, zoals vergaderen en FM-zoeken.",
    "[Расширенные функции]\nВключает расширенные функции кнопок гарнитуры, например конференц-связь и поиск FM-станций.",
    "[高级功能]\n启用耳机按钮的高级功能，例如电话会议和 FM 搜台。",
    "[Lisäominaisuudet]\nOttaa käyttöön kuulokkeen painikkeiden lisäominaisuudet, kuten neuvottelupuhelun ja FM-asemahaun.",
    "[Pokročilé funkce]\nAktivuje pokročilé funkce tlačítek headsetu, například konferenční hovor a vyhledávání stanic FM.",
    "[Funkcje zaawansowane]\nWłącza zaawansowane funkcje przycisków zestawu słuchawkowego, takie jak połączenie konferencyjne i wyszukiwanie stacji FM.")

ZT_LOCALIZED_GETTER(
    GetInfoChannelSetting,
    "[Channel Setting]\nIf the Quov intercom communication experiences interference because other groups are also using Quov, change the channel.",
    "[Réglage du canal]\nSi la communication par intercom Quov subit des interférences parce que d'autres groupes utilisent aussi Quov, changez de canal.",
    "[Kanaleinstellung]\nWenn die Quov-Intercom-Kommunikation gestört wird, weil andere Gruppen ebenfalls Quov verwenden, wechseln Sie den Kanal.",
    "[Impostazione canale]\nSe la comunicazione interfono Quov subisce interferenze perché anche altri gruppi utilizzano Quov, cambiare canale.",
    "[チャンネル設定]\nほかのグループもQuovを使用しているためにQuovインターコム通信に干渉が発生する場合は、チャンネルを変更してください。",
    "[채널 설정]\n다른 그룹도 Quov를 사용하여 Quov 인터콤 통신에 간섭이 생기면 채널을 변경하십시오.",
    "[Ajuste de canal]\nSi la comunicación por intercomunicador Quov sufre interferencias porque otros grupos también usan Quov, cambie de canal.",
    "[Kanaalinstelling]\nAls de Quov-intercomcommunicatie last heeft van storing doordat andere groepen ook Quov gebruiken, kiest u een ander kanaal.",
    "[Настройка канала]\nЕсли связь по интеркому Quov испытывает помехи из-за того, что Quov используют и другие группы, смените канал.",
    "[频道设置]\n如果因其他群组也在使用 Quov 而导致 Quov 对讲通信受到干扰，请更换频道。",
    "[Kanava-asetus]\nJos Quov-sisäpuhelinyhteydessä on häiriöitä, koska muutkin ryhmät käyttävät Quovia, vaihda kanavaa.",
    "[Nastavení kanálu]\nPokud komunikaci přes interkom Quov ruší jiné skupiny, které také používají Quov, změňte kanál.",
    "[Ustawienie kanału]\nJeśli komunikacja przez interkom Quov jest zakłócana, ponieważ inne grupy również używają Quov, zmień kanał.")

ZT_LOCALIZED_GETTER(GetInfoChannelSelect,
                    "[Channel Select]\nChannel Select allows you to switch to a different channel to reduce interference from other groups using Public Mode for communication. The Public Mode channel will be remembered even if you turn off the headset or change the mode to Private.\nDefault: Channel 0",
                    "[Sélection du canal]\nLa sélection du canal vous permet de passer sur un autre canal pour réduire les interférences d'autres groupes qui communiquent en mode public. Le canal du mode public est conservé même si vous éteignez le casque ou passez en mode privé.\nPar défaut : canal 0",
                    "[Kanalwahl]\nMit der Kanalwahl können Sie auf einen anderen Kanal wechseln, um Störungen durch andere Gruppen zu verringern, die im öffentlichen Modus kommunizieren. Der Kanal des öffentlichen Modus bleibt gespeichert, auch wenn Sie das Headset ausschalten oder in den privaten Modus wechseln.\nStandard: Kanal 0",
                    "[Selezione canale]\nLa selezione del canale consente di passare a un altro canale per ridurre le interferenze di altri gruppi che comunicano in modalità pubblica. Il canale della modalità pubblica viene memorizzato anche se si spegne l'auricolare o si passa alla modalità privata.\nPredefinito: canale 0",
                    "[チャンネル選択]\nチャンネル選択を使用すると、パブリックモードで通信しているほかのグループからの干渉を減らすために別のチャンネルに切り替えることができます。パブリックモードのチャンネルは、ヘッドセットの電源を切ったりプライベートモードに切り替えたりしても記憶されます。\n初期設定：チャンネル 0",
                    "[채널 선택]\n채널 선택을 사용하면 퍼블릭 모드로 통신하는 다른 그룹의 간섭을 줄이기 위해 다른 채널로 전환할 수 있습니다. 퍼블릭 모드 채널은 헤드셋을 끄거나 프라이빗 모드로 바꿔도 기억됩니다.\n기본값: 채널 0",
                    "[Selección de canal]\nLa selección de canal le permite cambiar a otro canal para reducir las interferencias de otros grupos que se comunican en modo público. El canal del modo público se conserva aunque apague los auriculares o cambie al modo privado.\nPredeterminado: canal 0",
                    "[Kanaalkeuze]\nMet kanaalkeuze schakelt u over naar een ander kanaal om storing te verminderen van andere groepen die in de openbare modus communiceren. Het kanaal van de openbare modus blijft bewaard, ook als u de headset uitschakelt of naar de privémodus gaat.\nStandaard: kanaal 0", "[Выбор канала]\nВыбор канала позволяет переключиться на другой канал, чтобы уменьшить помехи от других групп, общающихся в публичном режиме. Канал публичного режима сохраняется, даже если выключить гарнитуру или перейти в частный режим.\nПо умолчанию: канал 0", "[频道选择]\n频道选择可让您切换到其他频道，以减少其他使用公共模式通信的群组造成的干扰。即使关闭耳机或切换到私人模式，公共模式频道也会被记住。\n默认：频道 0", "[Kanavan valinta]\nKanavan valinnalla voit vaihtaa toiselle kanavalle, jotta julkisessa tilassa viestivien muiden ryhmien aiheuttamat häiriöt vähenevät. Julkisen tilan kanava säilyy muistissa, vaikka sammuttaisit kuulokkeen tai vaihtaisit yksityiseen tilaan.\nOletus: kanava 0",
                    "[Výběr kanálu]\nVýběr kanálu umožňuje přepnout na jiný kanál a omezit rušení od jiných skupin, které komunikují ve veřejném režimu. Kanál veřejného režimu zůstane uložen, i když headset vypnete nebo přepnete do soukromého režimu.\nVýchozí: kanál 0",
                    "[Wybór kanału]\nWybór kanału pozwala przełączyć się na inny kanał, aby ograniczyć zakłócenia od innych grup komunikujących się w trybie publicznym. Kanał trybu publicznego zostaje zapamiętany nawet po wyłączeniu zestawu słuchawkowego lub przejściu do trybu prywatnego.\nDomyślnie: kanał 0")

ZT_LOCALIZED_GETTER(
    GetInfoAudioBoost, "[Audio Boost]\nIf enabled, this function allows the audio exploitation to the maximum levels.",
    "[Amplification audio]\nSi cette fonction est activée, elle permet d'exploiter l'audio jusqu'aux niveaux maximaux.",
    "[Audio-Boost]\nWenn diese Funktion aktiviert ist, wird der Ton bis zur maximalen Lautstärke ausgenutzt.",
    "[Potenziamento audio]\nSe attivata, questa funzione consente di sfruttare l'audio fino ai livelli massimi.",
    "[オーディオブースト]\n%sを有効にすると、音声を最大レベルまで引き出すことができます。",
    "[오디오 부스트]\n%s 기능을 사용하면 오디오를 최대 레벨까지 활용할 수 있습니다.",
    "[Refuerzo de audio]\nSi se activa, esta función permite aprovechar el audio hasta los niveles máximos.",
    "[Audioversterking]\nAls deze functie is ingeschakeld, wordt het geluid tot het maximale niveau benut.",
    "[Усиление звука]\nЕсли функция %s включена, звук используется до максимального уровня.",
    "[音频增强]\n启用 %s 后，可将音频发挥到最大音量。",
    "[Äänen tehostus]\nKun %s on käytössä, ääntä voidaan hyödyntää enimmäistasoon asti.",
    "[Zesílení zvuku]\nPokud je funkce %s povolena, lze zvuk využít až do maximální úrovně.",
    "[Wzmocnienie dźwięku]\nPo włączeniu funkcja %s pozwala wykorzystać dźwięk do maksymalnego poziomu.")

// The same text in every language.
std::string GetInfoSpeakerAccessory(int) { return "[Speaker Accessory]\n"; }

ZT_LOCALIZED_GETTER(
    GetInfoHdSpeakerAccessory,
    "[HD Speaker Accessory]\nIf the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD speakers.",
    "[Accessoire haut-parleurs HD]\nSi le réglage « Accessoire haut-parleurs HD » est activé, vous bénéficiez d'un son optimal avec les haut-parleurs HD connectés.",
    "[HD-Lautsprecherzubehör]\nWenn die Einstellung „HD-Lautsprecherzubehör“ aktiviert ist, hören Sie optimalen Klang über die angeschlossenen HD-Lautsprecher.",
    "[Accessorio altoparlanti HD]\nSe l'impostazione “Accessorio altoparlanti HD” è attivata, è possibile ascoltare un suono ottimale dagli altoparlanti HD collegati.",
    "[HDスピーカーアクセサリー]\n「HDスピーカーアクセサリー」設定を有効にすると、接続したHDスピーカーから最適な音質で聞くことができます。",
    "[HD 스피커 액세서리]\n“HD 스피커 액세서리” 설정을 사용하면 연결된 HD 스피커에서 최적의 사운드를 들을 수 있습니다.",
    "[Accesorio de altavoces HD]\nSi el ajuste “Accesorio de altavoces HD” está activado, podrá escuchar un sonido óptimo en los altavoces HD conectados.",
    "[HD-luidsprekeraccessoire]\nAls de instelling “HD-luidsprekeraccessoire” is ingeschakeld, hoort u optimaal geluid via de aangesloten HD-luidsprekers.",
    "[Аксессуар: HD-динамики]\nЕсли параметр «Аксессуар: HD-динамики» включён, подключённые HD-динамики обеспечивают оптимальное звучание.",
    "[HD 扬声器配件]\n启用“HD 扬声器配件”设置后，您可以通过连接的 HD 扬声器听到最佳音效。",
    "[HD-kaiutinlisävaruste]\nKun ”HD-kaiutinlisävaruste”-asetus on käytössä, kuulet optimaalisen äänen liitetyistä HD-kaiuttimista.",
    "[Příslušenství: HD reproduktory]\nPokud je nastavení „Příslušenství: HD reproduktory“ povoleno, uslyšíte z připojených HD reproduktorů optimální zvuk.",
    "[Akcesorium: głośniki HD]\nGdy ustawienie „Akcesorium: głośniki HD” jest włączone, podłączone głośniki HD zapewniają optymalny dźwięk.")

ZT_LOCALIZED_GETTER(
    GetInfoTuvrenOskaldMic, "[Tuvren Oskald Mic]\nSelect your microphone correctly to enjoy optimized audio quality.",
    "[Micro Tuvren Oskald]\nSélectionnez correctement votre microphone pour profiter d'une qualité audio optimisée.",
    "[Tuvren Oskald-Mikrofon]\nWählen Sie Ihr Mikrofon richtig aus, um eine optimierte Audioqualität zu genießen.",
    "[Microfono Tuvren Oskald]\nSelezionare correttamente il microfono per godere di una qualità audio ottimizzata.",
    "[Tuvren Oskaldマイク]\n最適な音質を楽しむために、お使いのマイクを正しく選択してください。",
    "[Tuvren Oskald 마이크]\n최적화된 음질을 즐기려면 사용하는 마이크를 올바르게 선택하십시오.",
    "[Micrófono Tuvren Oskald]\nSeleccione correctamente su micrófono para disfrutar de una calidad de audio optimizada.",
    "[Tuvren Oskald-microfoon]\nSelecteer uw microfoon correct om te genieten van een geoptimaliseerde audiokwaliteit.",
    "[Микрофон Tuvren Oskald]\nПравильно выберите микрофон, чтобы получить оптимальное качество звука.",
    "[Tuvren Oskald 麦克风]\n请正确选择您的麦克风，以享受优化的音质。",
    "[Tuvren Oskald -mikrofoni]\nValitse mikrofonisi oikein, niin saat optimoidun äänenlaadun.",
    "[Mikrofon Tuvren Oskald]\nSprávně vyberte svůj mikrofon, abyste si užili optimalizovanou kvalitu zvuku.",
    "[Mikrofon Tuvren Oskald]\nPrawidłowo wybierz mikrofon, aby cieszyć się zoptymalizowaną jakością dźwięku.")

ZT_LOCALIZED_GETTER(
    GetInfoSpeakers, "[Speakers]\nSelect your speakers correctly to enjoy optimized audio quality.",
    "[Haut-parleurs]\nSélectionnez correctement vos haut-parleurs pour profiter d'une qualité audio optimisée.",
    "[Lautsprecher]\nWählen Sie Ihre Lautsprecher richtig aus, um eine optimierte Audioqualität zu genießen.",
    "[Altoparlanti]\nSelezionare correttamente gli altoparlanti per godere di una qualità audio ottimizzata.",
    "[スピーカー]\n最適な音質を楽しむために、お使いのスピーカーを正しく選択してください。",
    "[스피커]\n최적화된 음질을 즐기려면 사용하는 스피커를 올바르게 선택하십시오.",
    "[Altavoces]\nSeleccione correctamente sus altavoces para disfrutar de una calidad de audio optimizada.",
    "[Luidsprekers]\nSelecteer uw luidsprekers correct om te genieten van een geoptimaliseerde audiokwaliteit.",
    "[Динамики]\nПравильно выберите динамики, чтобы получить оптимальное качество звука.",
    "[扬声器]\n请正确选择您的扬声器，以享受优化的音质。",
    "[Kaiuttimet]\nValitse kaiuttimesi oikein, niin saat optimoidun äänenlaadun.",
    "[Reproduktory]\nSprávně vyberte své reproduktory, abyste si užili optimalizovanou kvalitu zvuku.",
    "[Głośniki]\nPrawidłowo wybierz głośniki, aby cieszyć się zoptymalizowaną jakością dźwięku.")

ZT_LOCALIZED_GETTER(
    GetInfoAudioEqualizer,
    "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Off will not make any changes to the audio. Balance will adjust all of the frequency ranges to be the same volume level (0 dB). Bass Boost will increase the bass range of audio (20 Hz - 250 Hz). Mid Boost will increase the mid range of audio (250 Hz - 4 kHz). Treble Boost will increase the high range of audio (4 kHz - 20 kHz).", "[Égaliseur audio]\nAugmentez ou diminuez le niveau en décibels des différentes plages de fréquences audio. Désactivé ne modifie pas l'audio. Équilibré règle toutes les plages de fréquences au même niveau (0 dB). Renfort des basses augmente les basses fréquences (20 Hz - 250 Hz). Renfort des médiums augmente les fréquences moyennes (250 Hz - 4 kHz). Accentuation des aigus augmente les hautes fréquences (4 kHz - 20 kHz).", "[Audio-Equalizer]\nErhöhen oder verringern Sie den Dezibelpegel verschiedener Frequenzbereiche des Audiosignals. Aus nimmt keine Änderungen am Ton vor. Ausgewogen stellt alle Frequenzbereiche auf denselben Pegel (0 dB) ein. Bass Boost hebt den Bassbereich an (20 Hz - 250 Hz). Mitten-Boost hebt den Mittenbereich an (250 Hz - 4 kHz). Treble Boost hebt den Höhenbereich an (4 kHz - 20 kHz).", "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Disattivato non apporta modifiche all'audio. Bilanciato regola tutte le gamme di frequenza allo stesso livello (0 dB). Potenziamento bassi aumenta la gamma dei bassi (20 Hz - 250 Hz). Potenziamento medi aumenta la gamma dei medi (250 Hz - 4 kHz). Potenziamento alti aumenta la gamma degli alti (4 kHz - 20 kHz).", "[オーディオイコライザー]\nオーディオの各周波数帯域のデシベルレベルを上げ下げします。オフでは音声を変更しません。バランスではすべての周波数帯域を同じレベル（0 dB）に調整します。低音ブーストでは低音域（20 Hz - 250 Hz）を強調します。中音ブーストでは中音域（250 Hz - 4 kHz）を強調します。高音ブーストでは高音域（4 kHz - 20 kHz）を強調します。", "[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 끄기는 오디오를 변경하지 않습니다. 밸런스는 모든 주파수 대역을 같은 레벨(0 dB)로 맞춥니다. 저음 강화는 저음역(20 Hz - 250 Hz)을 높입니다. 중음 강화는 중음역(250 Hz - 4 kHz)을 높입니다. 고음 강화는 고음역(4 kHz - 20 kHz)을 높입니다.", "[Ecualizador de audio]\nAumente o reduzca el nivel en decibelios de los distintos rangos de frecuencia del audio. Desactivado no modifica el audio. Equilibrado ajusta todos los rangos de frecuencia al mismo nivel (0 dB). Refuerzo de graves aumenta los graves (20 Hz - 250 Hz). Refuerzo de medios aumenta los medios (250 Hz - 4 kHz). Refuerzo de agudos aumenta los agudos (4 kHz - 20 kHz).", "[Audio-equalizer]\nVerhoog of verlaag het decibelniveau van verschillende frequentiebereiken van de audio. Uit wijzigt de audio niet. Gebalanceerd zet alle frequentiebereiken op hetzelfde niveau (0 dB). Basversterking versterkt het lage bereik (20 Hz - 250 Hz). Middenversterking versterkt het middenbereik (250 Hz - 4 kHz). Hogetonenversterking versterkt het hoge bereik (4 kHz - 20 kHz).",
    "[Эквалайзер]\nПовышает или понижает уровень (в децибелах) разных частотных диапазонов звука. «Выкл.» не изменяет звук. «Баланс» выравнивает все частотные диапазоны до одного уровня (0 дБ). «Усиление басов» усиливает низкие частоты (20 Гц - 250 Гц). «Усиление средних частот» усиливает средние частоты (250 Гц - 4 кГц). «Усиление высоких частот» усиливает высокие частоты (4 кГц - 20 кГц).",
    "[音频均衡器]\n提高或降低音频各频段的分贝电平。关闭：不对音频做任何更改。平衡：将所有频段调整为相同电平（0 dB）。低音增强：提升低音频段（20 Hz - 250 Hz）。中音增强：提升中音频段（250 Hz - 4 kHz）。高音增强：提升高音频段（4 kHz - 20 kHz）。",
    "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Pois ei muuta ääntä. Tasapainoinen säätää kaikki taajuusalueet samalle tasolle (0 dB). Bassokorostus korostaa bassoaluetta (20 Hz - 250 Hz). Keskiäänikorostus korostaa keskialuetta (250 Hz - 4 kHz). Diskanttikorostus korostaa diskanttialuetta (4 kHz - 20 kHz).",
    "[Ekvalizér]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. Vypnuto zvuk nijak nemění. Vyvážený nastaví všechna frekvenční pásma na stejnou úroveň (0 dB). Zesílení basů zvýší basy (20 Hz - 250 Hz). Zesílení středů zvýší středy (250 Hz - 4 kHz). Zesílení výšek zvýší výšky (4 kHz - 20 kHz).",
    "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Wyłączony nie zmienia dźwięku. Zrównoważony ustawia wszystkie zakresy częstotliwości na tym samym poziomie (0 dB). Wzmocnienie basów podbija niskie tony (20 Hz - 250 Hz). Wzmocnienie średnich tonów podbija średnie tony (250 Hz - 4 kHz). Wzmocnienie wysokich tonów podbija wysokie tony (4 kHz - 20 kHz).")

ZT_LOCALIZED_GETTER(GetInfoAudioEqualizerMusic,
                    "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio (130 Hz and below). Treble Boost will increase the high range of audio (6 kHz and above).",
                    "[Égaliseur audio]\nAugmentez ou diminuez le niveau en décibels des différentes plages de fréquences audio. Musique équilibrée ajuste la réponse en fréquence pour offrir l'équilibre le plus naturel entre graves, médiums et aigus. Musique améliorée abaisse légèrement les fréquences moyennes. Voix augmente les fréquences moyennes de la voix humaine et réduit le bruit ambiant pour une communication vocale plus claire. Basses renforcées augmente les basses fréquences (130 Hz et moins). Amplification des aigus augmente les hautes fréquences (6 kHz et plus).",
                    "[Audio-Equalizer]\nErhöhen oder verringern Sie den Dezibelpegel verschiedener Frequenzbereiche des Audiosignals. Musik ausgewogen stimmt den Frequenzgang auf die natürlichste Balance zwischen Tiefen, Mitten und Höhen ab. Musik optimiert senkt die mittleren Frequenzen leicht ab. Sprache hebt die mittleren Frequenzen der menschlichen Stimme an und verringert Umgebungsgeräusche für eine klarere Sprachkommunikation. Bassboost hebt den Bassbereich an (130 Hz und darunter). Höhenboost hebt den Höhenbereich an (6 kHz und darüber).", "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Musica bilanciata regola la risposta in frequenza per ottenere l'equilibrio più naturale tra bassi, medi e alti. Musica migliorata abbassa leggermente le frequenze medie. Voce aumenta le frequenze medie della voce umana e riduce il rumore ambientale per una comunicazione vocale più chiara. Bassi potenziati aumenta la gamma dei bassi (130 Hz e inferiori). Alti potenziati aumenta la gamma degli alti (6 kHz e superiori).", "[オーディオイコライザー]\nオーディオの各周波数帯域のデシベルレベルを上げ下げします。音楽バランスでは、低音・中音・高音が最も自然なバランスになるよう周波数特性を調整します。音楽強調では中音域をわずかに下げます。音声では人の声の中音域を強調して周囲の騒音を減らし、音声通話を聞き取りやすくします。バスブーストでは低音域（130 Hz以下）を強調します。トレブルブーストでは高音域（6 kHz以上）を強調します。", "[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 음악 밸런스는 저음, 중음, 고음 사이의 가장 자연스러운 균형을 이루도록 주파수 응답을 조정합니다. 음악 향상은 중음역 주파수를 약간 낮춥니다. 음성은 사람 목소리의 중음역 주파수를 높이고 주변 소음을 줄여 음성 통화를 더 선명하게 합니다. 베이스 부스트는 저음역(130 Hz 이하)을 높입니다. 트레블 부스트는 고음역(6 kHz 이상)을 높입니다.", "[Ecualizador de audio]\nAumente o reduzca el nivel en decibelios de los distintos rangos de frecuencia del audio. Música equilibrada ajusta la respuesta en frecuencia para lograr el equilibrio más natural entre graves, medios y agudos. Música mejorada reduce ligeramente las frecuencias medias. Voz aumenta las frecuencias medias de la voz humana y reduce el ruido ambiental para mejorar la claridad de la comunicación por voz. Graves reforzados aumenta los graves (130 Hz o menos). Agudos reforzados aumenta los agudos (6 kHz o más).",
                    "[Audio-equalizer]\nVerhoog of verlaag het decibelniveau van verschillende frequentiebereiken van de audio. Muziek gebalanceerd past de frequentierespons aan voor de meest natuurlijke balans tussen lage, midden- en hoge tonen. Muziek verbeterd verlaagt de middenfrequenties iets. Spraak versterkt de middenfrequenties van de menselijke stem en vermindert omgevingsgeluid voor duidelijkere spraakcommunicatie. Basboost versterkt het lage bereik (130 Hz en lager). Hogetonenboost versterkt het hoge bereik (6 kHz en hoger).", "[Эквалайзер]\nПовышает или понижает уровень (в децибелах) разных частотных диапазонов звука. «Музыка: баланс» настраивает частотную характеристику для самого естественного баланса низких, средних и высоких частот. «Музыка: улучшенная» немного понижает средние частоты. «Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум для более чёткой речи. «Усиленные басы» усиливает низкие частоты (130 Гц и ниже). «Усиленные высокие» усиливает высокие частоты (6 кГц и выше).", "[音频均衡器]\n提高或降低音频各频段的分贝电平。音乐平衡：调整频率响应，使低音、中音和高音之间达到最自然的平衡。音乐增强：略微降低中频。人声：提升人声的中频并降低环境噪音，使语音通话更清晰。重低音：提升低音频段（130 Hz 及以下）。高音加强：提升高音频段（6 kHz 及以上）。", "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainoinen säätää taajuusvasteen niin, että bassot, keskiäänet ja diskantit ovat mahdollisimman luonnollisessa tasapainossa. Musiikki tehostettu laskee keskitaajuuksia hieman. Puhe korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jolloin puheyhteys on selkeämpi. Bassotehostus korostaa bassoaluetta (130 Hz ja alle). Diskanttitehostus korostaa diskanttialuetta (6 kHz ja yli).", "[Ekvalizér]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. Hudba vyvážená upraví frekvenční odezvu pro co nejpřirozenější rovnováhu mezi basy, středy a výškami. Hudba vylepšená mírně sníží střední frekvence. Hlas zvýší střední frekvence lidského hlasu a omezí okolní hluk pro srozumitelnější hlasovou komunikaci. Posílené basy zvýší basy (130 Hz a méně). Posílené výšky zvýší výšky (6 kHz a více).", "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona dostosowuje charakterystykę częstotliwościową, aby uzyskać najbardziej naturalną równowagę między niskimi, średnimi i wysokimi tonami. Muzyka wzmocniona lekko obniża średnie częstotliwości. Głos podbija średnie częstotliwości ludzkiego głosu i ogranicza hałas otoczenia, poprawiając wyrazistość rozmów. Podbicie basów podbija niskie tony (130 Hz i mniej). Podbicie wysokich tonów podbija wysokie tony (6 kHz i więcej).")

ZT_LOCALIZED_GETTER(
    GetInfoAudioEqualizerMusic2,
    "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio. Treble Boost will increase the high range of audio.",
    "[Égaliseur audio]\nAugmentez ou diminuez le niveau en décibels des différentes plages de fréquences audio. Musique équilibrée ajuste la réponse en fréquence pour offrir l'équilibre le plus naturel entre graves, médiums et aigus. Musique améliorée abaisse légèrement les fréquences moyennes. Voix augmente les fréquences moyennes de la voix humaine et réduit le bruit ambiant pour une communication vocale plus claire. Basses renforcées augmente les basses fréquences. Amplification des aigus augmente les hautes fréquences.", "[Audio-Equalizer]\nErhöhen oder verringern Sie den Dezibelpegel verschiedener Frequenzbereiche des Audiosignals. Musik ausgewogen stimmt den Frequenzgang auf die natürlichste Balance zwischen Tiefen, Mitten und Höhen ab. Musik optimiert senkt die mittleren Frequenzen leicht ab. Sprache hebt die mittleren Frequenzen der menschlichen Stimme an und verringert Umgebungsgeräusche für eine klarere Sprachkommunikation. Bassboost hebt den Bassbereich an. Höhenboost hebt den Höhenbereich an.", "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Musica bilanciata regola la risposta in frequenza per ottenere l'equilibrio più naturale tra bassi, medi e alti. Musica migliorata abbassa leggermente le frequenze medie. Voce aumenta le frequenze medie della voce umana e riduce il rumore ambientale per una comunicazione vocale più chiara. Bassi potenziati aumenta la gamma dei bassi. Alti potenziati aumenta la gamma degli alti.", "[オーディオイコライザー]\nオーディオの各周波数帯域のデシベルレベルを上げ下げします。音楽バランスでは、低音・中音・高音が最も自然なバランスになるよう周波数特性を調整します。音楽強調では中音域をわずかに下げます。音声では人の声の中音域を強調して周囲の騒音を減らし、音声通話を聞き取りやすくします。バスブーストでは低音域を強調します。トレブルブーストでは高音域を強調します。",
    "[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 음악 밸런스는 저음, 중음, 고음 사이의 가장 자연스러운 균형을 이루도록 주파수 응답을 조정합니다. 음악 향상은 중음역 주파수를 약간 낮춥니다. 음성은 사람 목소리의 중음역 주파수를 높이고 주변 소음을 줄여 음성 통화를 더 선명하게 합니다. 베이스 부스트는 저음역을 높입니다. 트레블 부스트는 고음역을 높입니다.", "[Ecualizador de audio]\nAumente o reduzca el nivel en decibelios de los distintos rangos de frecuencia del audio. Música equilibrada ajusta la respuesta en frecuencia para lograr el equilibrio más natural entre graves, medios y agudos. Música mejorada reduce ligeramente las frecuencias medias. Voz aumenta las frecuencias medias de la voz humana y reduce el ruido ambiental para mejorar la claridad de la comunicación por voz. Graves reforzados aumenta los graves. Agudos reforzados aumenta los agudos.", "[Audio-equalizer]\nVerhoog of verlaag het decibelniveau van verschillende frequentiebereiken van de audio. Muziek gebalanceerd past de frequentierespons aan voor de meest natuurlijke balans tussen lage, midden- en hoge tonen. Muziek verbeterd verlaagt de middenfrequenties iets. Spraak versterkt de middenfrequenties van de menselijke stem en vermindert omgevingsgeluid voor duidelijkere spraakcommunicatie. Basboost versterkt het lage bereik. Hogetonenboost versterkt het hoge bereik.", "[Эквалайзер]\nПовышает или понижает уровень (в децибелах) разных частотных диапазонов звука. «Музыка: баланс» настраивает частотную характеристику для самого естественного баланса низких, средних и высоких частот. «Музыка: улучшенная» немного понижает средние частоты. «Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум для более чёткой речи. «Усиленные басы» усиливает низкие частоты. «Усиленные высокие» усиливает высокие частоты.", "[音频均衡器]\n提高或降低音频各频段的分贝电平。音乐平衡：调整频率响应，使低音、中音和高音之间达到最自然的平衡。音乐增强：略微降低中频。人声：提升人声的中频并降低环境噪音，使语音通话更清晰。重低音：提升低音频段。高音加强：提升高音频段。", "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainoinen säätää taajuusvasteen niin, että bassot, keskiäänet ja diskantit ovat mahdollisimman luonnollisessa tasapainossa. Musiikki tehostettu laskee keskitaajuuksia hieman. Puhe korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jolloin puheyhteys on selkeämpi. Bassotehostus korostaa bassoaluetta. Diskanttitehostus korostaa diskanttialuetta.",
    "[Ekvalizér]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. Hudba vyvážená upraví frekvenční odezvu pro co nejpřirozenější rovnováhu mezi basy, středy a výškami. Hudba vylepšená mírně sníží střední frekvence. Hlas zvýší střední frekvence lidského hlasu a omezí okolní hluk pro srozumitelnější hlasovou komunikaci. Posílené basy zvýší basy. Posílené výšky zvýší výšky.",
    "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona dostosowuje charakterystykę częstotliwościową, aby uzyskać najbardziej naturalną równowagę między niskimi, średnimi i wysokimi tonami. Muzyka wzmocniona lekko obniża średnie częstotliwości. Głos podbija średnie częstotliwości ludzkiego głosu i ogranicza hałas otoczenia, poprawiając wyrazistość rozmów. Podbicie basów podbija niskie tony. Podbicie wysokich tonów podbija wysokie tony.")

ZT_LOCALIZED_GETTER(
    GetInfoVoxSensitivity,
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the highest sensitivity setting and 1 is the lowest.\nDefault: 3",
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone et du VOX intercom. Le niveau 5 est le réglage de sensibilité le plus élevé et le niveau 1 le plus faible.\nPar défaut : 3",
    "[VOX-Empfindlichkeit]\nDiese Funktion bestimmt die Empfindlichkeitsstufe für VOX-Telefon und VOX-Intercom. Stufe 5 ist die höchste Empfindlichkeit und Stufe 1 die niedrigste.\nStandard: 3",
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità per VOX telefono e VOX interfono. Il livello 5 è l'impostazione di sensibilità più alta e il livello 1 la più bassa.\nPredefinito: 3",
    "[VOX感度]\nVOX電話とVOXインターコムの感度レベルを設定します。レベル5が最も高く、レベル1が最も低い感度です。\n初期設定：3",
    "[VOX 감도]\nVOX 전화와 VOX 인터콤의 감도 레벨을 설정합니다. 레벨 5가 가장 높은 감도이고 레벨 1이 가장 낮은 감도입니다.\n기본값: 3",
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El nivel 5 es el ajuste de sensibilidad más alto y el nivel 1 el más bajo.\nPredeterminado: 3",
    "[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon en VOX-intercom. Niveau 5 is de hoogste gevoeligheid en niveau 1 de laagste.\nStandaard: 3",
    "[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона и VOX для интеркома. Уровень 5 — самая высокая чувствительность, уровень 1 — самая низкая.\nПо умолчанию: 3",
    "[VOX 灵敏度]\n此功能决定电话 VOX 和对讲 VOX 的灵敏度级别。5 级灵敏度最高，1 级最低。\n默认：3",
    "[VOX-herkkyys]\nTämä toiminto määrittää puhelimen VOX:n ja sisäpuhelimen VOX:n herkkyystason. Taso 5 on herkin asetus ja taso 1 vähiten herkkä.\nOletus: 3",
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Úroveň 5 je nejvyšší citlivost a úroveň 1 nejnižší.\nVýchozí: 3",
    "[Czułość VOX]\nTa funkcja określa poziom czułości VOX telefonu i VOX interkomu. Poziom 5 to najwyższa czułość, a poziom 1 najniższa.\nDomyślnie: 3")

ZT_LOCALIZED_GETTER(
    GetInfoVoxSensitivityPhone,
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone. Level 1 has the lowest sensitivity level and Level 5 has the highest sensitivity level.\nDefault: 3.",
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la sensibilité la plus élevée.\nPar défaut : 3.",
    "[VOX-Empfindlichkeit]\nDiese Funktion bestimmt die Empfindlichkeitsstufe für VOX-Telefon. Stufe 1 ist die niedrigste und Stufe 5 die höchste Empfindlichkeit.\nStandard: 3.",
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità per VOX telefono. Il livello 1 ha la sensibilità più bassa e il livello 5 la sensibilità più alta.\nPredefinito: 3.",
    "[VOX感度]\nVOX電話の感度レベルを設定します。レベル1が最も低く、レベル5が最も高い感度です。\n初期設定：3。",
    "[VOX 감도]\nVOX 전화의 감도 레벨을 설정합니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.\n기본값: 3.",
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono. El nivel 1 tiene la sensibilidad más baja y el nivel 5 la más alta.\nPredeterminado: 3.",
    "[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon. Niveau 1 heeft de laagste en niveau 5 de hoogste gevoeligheid.\nStandaard: 3.",
    "[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона. Уровень 1 — самая низкая чувствительность, уровень 5 — самая высокая.\nПо умолчанию: 3.",
    "[VOX 灵敏度]\n此功能决定电话 VOX 的灵敏度级别。1 级灵敏度最低，5 级灵敏度最高。\n默认：3。",
    "[VOX-herkkyys]\nTämä toiminto määrittää puhelimen VOX:n herkkyystason. Taso 1 on herkkyydeltään alhaisin ja taso 5 korkein.\nOletus: 3.",
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefon. Úroveň 1 má nejnižší a úroveň 5 nejvyšší citlivost.\nVýchozí: 3.",
    "[Czułość VOX]\nTa funkcja określa poziom czułości VOX telefonu. Poziom 1 oznacza najniższą, a poziom 5 najwyższą czułość.\nDomyślnie: 3.")

ZT_LOCALIZED_GETTER_TO_FINNISH(
    GetInfoVoxSensitivityShort,
    "[VOX Sensitivity]\nSetting of the sensitivity level for phone VOX and intercom VOX, from 5 (highest level of sensitivity) to 1 (lowest level).",
    "[Sensibilité VOX]\nRéglage du niveau de sensibilité du VOX téléphone et du VOX intercom, de 5 (sensibilité maximale) à 1 (sensibilité minimale).",
    "[VOX-Empfindlichkeit]\nEinstellung der Empfindlichkeit für Telefon-VOX und Intercom-VOX, von 5 (höchste Empfindlichkeit) bis 1 (niedrigste).",
    "[Sensibilità VOX]\nImpostazione del livello di sensibilità per il VOX telefono e il VOX interfono, da 5 (sensibilità massima) a 1 (minima).",
    "[VOX感度]\n電話VOXとインターコムVOXの感度レベルを5（最も高い感度）から1（最も低い感度）の範囲で設定します。",
    "[VOX 감도]\n전화 VOX와 인터콤 VOX의 감도 레벨을 5(가장 높은 감도)부터 1(가장 낮은 감도)까지 설정합니다.",
    "[Sensibilidad VOX]\nAjuste del nivel de sensibilidad del VOX del teléfono y del VOX del intercomunicador, de 5 (sensibilidad máxima) a 1 (mínima).",
    "[VOX-gevoeligheid]\nInstelling van het gevoeligheidsniveau voor telefoon-VOX en intercom-VOX, van 5 (hoogste gevoeligheid) tot 1 (laagste).",
    "[Чувствительность VOX]\nНастройка уровня чувствительности VOX для телефона и интеркома: от 5 (самая высокая) до 1 (самая низкая).",
    "[VOX 灵敏度]\n设置电话 VOX 和对讲 VOX 的灵敏度级别，范围为 5（灵敏度最高）到 1（灵敏度最低）。",
    "[VOX-herkkyys]\nPuhelimen ja sisäpuhelimen VOX-herkkyyden asetus välillä 5 (herkin) – 1 (vähiten herkkä).")

ZT_LOCALIZED_GETTER(
    GetInfoVoxSensitivityLevels,
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. The sensitivity level can be set to High, Medium or Low.\nDefault setting: Medium",
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone et du VOX intercom. Le niveau de sensibilité peut être réglé sur Élevé, Moyen ou Faible.\nRéglage par défaut : Moyen",
    "[VOX-Empfindlichkeit]\nDiese Funktion bestimmt die Empfindlichkeitsstufe für VOX-Telefon und VOX-Intercom. Die Empfindlichkeit kann auf Hoch, Mittel oder Niedrig eingestellt werden.\nStandardeinstellung: Mittel",
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità per VOX telefono e VOX interfono. Il livello di sensibilità può essere impostato su Alta, Media o Bassa.\nImpostazione predefinita: Media",
    "[VOX感度]\nVOX電話とVOXインターコムの感度レベルを設定します。感度は高、中、低から選択できます。\n初期設定：中",
    "[VOX 감도]\nVOX 전화와 VOX 인터콤의 감도 레벨을 설정합니다. 감도는 높음, 중간, 낮음으로 설정할 수 있습니다.\n기본 설정: 중간",
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El nivel de sensibilidad puede ajustarse en Alta, Media o Baja.\nAjuste predeterminado: Media",
    "[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon en VOX-intercom. De gevoeligheid kan worden ingesteld op Hoog, Gemiddeld of Laag.\nStandaardinstelling: Gemiddeld",
    "[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона и VOX для интеркома. Можно выбрать уровень: Высокая, Средняя или Низкая.\nПо умолчанию: Средняя",
    "[VOX 灵敏度]\n此功能决定电话 VOX 和对讲 VOX 的灵敏度级别。灵敏度可设置为高、中或低。\n默认设置：中",
    "[VOX-herkkyys]\nTämä toiminto määrittää puhelimen VOX:n ja sisäpuhelimen VOX:n herkkyystason. Herkkyydeksi voi valita Korkea, Keskitaso tai Matala.\nOletusasetus: Keskitaso",
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Citlivost lze nastavit na Vysoká, Střední nebo Nízká.\nVýchozí nastavení: Střední",
    "[Czułość VOX]\nTa funkcja określa poziom czułości VOX telefonu i VOX interkomu. Czułość można ustawić na Wysoka, Średnia lub Niska.\nUstawienie domyślne: Średnia")

ZT_LOCALIZED_GETTER(
    GetInfoVoxPhone,
    "[VOX Phone]\nIf enabled, this function allows to answer incoming calls by uttering any word sufficiently loudly.",
    "[VOX téléphone]\nSi cette fonction est activée, vous pouvez répondre aux appels entrants en prononçant n'importe quel mot suffisamment fort.",
    "[VOX-Telefon]\nWenn diese Funktion aktiviert ist, können Sie eingehende Anrufe annehmen, indem Sie ein beliebiges Wort laut genug sprechen.",
    "[VOX telefono]\nSe attivata, questa funzione consente di rispondere alle chiamate in arrivo pronunciando una parola qualsiasi a voce sufficientemente alta.",
    "[VOX電話]\nこの機能を有効にすると、任意の言葉を十分な大きさの声で話すだけで着信に応答できます。",
    "[VOX 전화]\n이 기능을 사용하면 아무 단어나 충분히 크게 말하여 걸려 온 전화를 받을 수 있습니다.",
    "[VOX teléfono]\nSi se activa, esta función permite responder a las llamadas entrantes pronunciando cualquier palabra en voz suficientemente alta.",
    "[VOX-telefoon]\nAls deze functie is ingeschakeld, kunt u inkomende oproepen beantwoorden door een willekeurig woord luid genoeg uit te spreken.",
    "[VOX для телефона]\nЕсли эта функция включена, на входящий вызов можно ответить, достаточно громко произнеся любое слово.",
    "[电话 VOX]\n启用此功能后，只需足够大声地说出任意词语即可接听来电。",
    "[Puhelimen VOX]\nKun tämä toiminto on käytössä, voit vastata saapuvaan puheluun sanomalla minkä tahansa sanan riittävän kovaa.",
    "[VOX telefon]\nPokud je tato funkce povolena, můžete příchozí hovor přijmout tím, že dostatečně hlasitě vyslovíte libovolné slovo.",
    "[VOX telefonu]\nPo włączeniu tej funkcji możesz odebrać połączenie przychodzące, wypowiadając dowolne słowo wystarczająco głośno.")

ZT_LOCALIZED_GETTER(
    GetInfoHdIntercom,
    "[HD Intercom]\nIf enabled, this function turns the audio quality of the coupled  intercom from standard to HD (High Definition)",
    "[Intercom HD]\nSi cette fonction est activée, elle fait passer la qualité audio de l'intercom couplé de standard à HD (haute définition)",
    "[HD-Intercom]\nWenn diese Funktion aktiviert ist, wird die Audioqualität der gekoppelten Intercom von Standard auf HD (High Definition) umgestellt",
    "[Interfono HD]\nSe attivata, questa funzione porta la qualità audio dell'interfono abbinato da standard a HD (alta definizione)",
    "[HDインターコム]\n%sを有効にすると、ペアリングしたインターコムの音質が標準からHD（高精細）に切り替わります",
    "[HD 인터콤]\n%s 기능을 사용하면 페어링된 인터콤의 음질이 표준에서 HD(고음질)로 바뀝니다",
    "[Intercomunicador HD]\nSi se activa, esta función cambia la calidad de audio del intercomunicador emparejado de estándar a HD (alta definición)",
    "[HD-intercom]\nAls deze functie is ingeschakeld, wordt de audiokwaliteit van de gekoppelde intercom omgezet van standaard naar HD (High Definition)",
    "[HD-интерком]\nЕсли функция %s включена, качество звука сопряжённого интеркома переключается со стандартного на HD (высокая чёткость)",
    "[HD 对讲]\n启用 %s 后，已配对对讲的音质将从标准切换为 HD（高清）",
    "[HD-sisäpuhelin]\nKun %s on käytössä, pariliitetyn sisäpuhelimen äänenlaatu vaihtuu tavallisesta HD-tasoon (High Definition)",
    "[HD interkom]\nPokud je funkce %s povolena, kvalita zvuku spárovaného interkomu se přepne ze standardní na HD (vysoké rozlišení)",
    "[Interkom HD]\nPo włączeniu funkcja %s zmienia jakość dźwięku sparowanego interkomu ze standardowej na HD (wysoka rozdzielczość)")

ZT_LOCALIZED_GETTER(
    GetInfoEightWayIntercom,
    "[Eight-way Intercom]\nIf %s is disabled, the default settings are optimized for four-way intercom transmission. When %s is enabled, the intercom settings are enhanced.",
    "[Intercom à huit]\nSi %s est désactivé, les réglages par défaut sont optimisés pour une transmission intercom à quatre. Lorsque %s est activé, les réglages de l'intercom sont améliorés.",
    "[Achtfach-Intercom]\nIst %s deaktiviert, sind die Standardeinstellungen für eine Vierfach-Intercom-Übertragung optimiert. Ist %s aktiviert, werden die Intercom-Einstellungen erweitert.",
    "[Interfono a otto vie]\nSe %s è disattivato, le impostazioni predefinite sono ottimizzate per la trasmissione interfono a quattro vie. Quando %s è attivato, le impostazioni dell'interfono vengono potenziate.",
    "[8人インターコム]\n%sが無効の場合、初期設定は4人インターコム通信用に最適化されています。%sを有効にすると、インターコムの設定が強化されます。",
    "[8인 인터콤]\n%s을(를) 사용 안 함으로 설정하면 기본 설정이 4인 인터콤 전송에 최적화됩니다. %s을(를) 사용하면 인터콤 설정이 향상됩니다.",
    "[Intercomunicador de ocho vías]\nSi %s está desactivado, los ajustes predeterminados están optimizados para la transmisión por intercomunicador de cuatro vías. Cuando %s está activado, los ajustes del intercomunicador se mejoran.",
    "[Achtvoudige intercom]\nAls %s is uitgeschakeld, zijn de standaardinstellingen geoptimaliseerd voor viervoudige intercomverbindingen. Als %s is ingeschakeld, worden de intercominstellingen uitgebreid.",
    "[Интерком на восемь участников]\nЕсли функция %s отключена, стандартные настройки оптимизированы для интеркома на четыре участника. Если функция %s включена, настройки интеркома расширяются.",
    "[八方对讲]\n如果禁用 %s，默认设置将针对四方对讲传输进行优化。启用 %s 后，对讲设置将得到增强。",
    "[Kahdeksan hengen sisäpuhelin]\nJos %s ei ole käytössä, oletusasetukset on optimoitu neljän hengen sisäpuhelinyhteyksille. Kun %s on käytössä, sisäpuhelinasetuksia tehostetaan.",
    "[Interkom pro osm účastníků]\nPokud je funkce %s zakázána, výchozí nastavení je optimalizováno pro přenos interkomu pro čtyři účastníky. Pokud je funkce %s povolena, nastavení interkomu se rozšíří.",
    "[Interkom dla ośmiu osób]\nGdy funkcja %s jest wyłączona, ustawienia domyślne są zoptymalizowane do transmisji interkomu dla czterech osób. Gdy funkcja %s jest włączona, ustawienia interkomu zostają rozszerzone.")

ZT_LOCALIZED_GETTER(
    GetInfoVoicePrompt,
    "[Voice Prompt]\nIf disabled, the audio messages of the system are reduced to essential and necessary messages.",
    "[Messages vocaux]\nSi cette option est désactivée, les messages audio du système sont limités aux messages essentiels et nécessaires.",
    "[Sprachansagen]\nWenn diese Option deaktiviert ist, werden die Audiomeldungen des Systems auf die wesentlichen und notwendigen Meldungen beschränkt.",
    "[Messaggi vocali]\nSe questa opzione è disattivata, i messaggi audio del sistema vengono ridotti a quelli essenziali e necessari.",
    "[音声ガイド]\n無効にすると、システムの音声メッセージが必要不可欠なものだけになります。",
    "[음성 안내]\n사용 안 함으로 설정하면 시스템의 음성 메시지가 꼭 필요한 메시지로만 줄어듭니다.",
    "[Avisos de voz]\nSi se desactiva, los mensajes de audio del sistema se reducen a los esenciales y necesarios.",
    "[Gesproken meldingen]\nAls deze optie is uitgeschakeld, worden de audioberichten van het systeem beperkt tot de essentiële en noodzakelijke berichten.",
    "[Голосовые подсказки]\nЕсли параметр отключён, звуковые сообщения системы сокращаются до самых важных и необходимых.",
    "[语音提示]\n禁用后，系统的语音消息将仅保留必要的基本消息。",
    "[Ääniopasteet]\nKun asetus ei ole käytössä, järjestelmän ääniviestit rajoitetaan olennaisiin ja välttämättömiin viesteihin.",
    "[Hlasové výzvy]\nPokud je tato možnost zakázána, zvukové zprávy systému se omezí na základní a nezbytné zprávy.",
    "[Komunikaty głosowe]\nPo wyłączeniu komunikaty dźwiękowe systemu zostają ograniczone do najważniejszych i niezbędnych.")

ZT_LOCALIZED_GETTER(
    GetInfoVoxIntercom,
    "[VOX Intercom]\nIf enabled, and with systems already paired up, this function allows the intercom connection by uttering any word sufficiently loudly. ",
    "[VOX intercom]\nSi cette fonction est activée et que les systèmes sont déjà couplés, elle permet d'établir la connexion intercom en prononçant n'importe quel mot suffisamment fort. ",
    "[VOX-Intercom]\nWenn diese Funktion aktiviert ist und die Systeme bereits gekoppelt sind, wird die Intercom-Verbindung aufgebaut, sobald Sie ein beliebiges Wort laut genug sprechen. ",
    "[VOX interfono]\nSe attivata, e con i sistemi già abbinati, questa funzione consente di avviare la connessione interfono pronunciando una parola qualsiasi a voce sufficientemente alta. ",
    "[VOXインターコム]\n%sを有効にすると、システムがペアリング済みの場合、任意の言葉を十分な大きさの声で話すだけでインターコム接続できます。%sを使用するには、システムがペアリングされている必要があります。",
    "[VOX 인터콤]\n%s 기능을 사용하면 시스템이 이미 페어링된 상태에서 아무 단어나 충분히 크게 말하여 인터콤을 연결할 수 있습니다. %s 기능을 사용하려면 시스템이 페어링되어 있어야 합니다.",
    "[VOX intercomunicador]\nSi se activa, y con los sistemas ya emparejados, esta función permite establecer la conexión por intercomunicador pronunciando cualquier palabra en voz suficientemente alta. ",
    "[VOX-intercom]\nAls deze functie is ingeschakeld en de systemen al zijn gekoppeld, wordt de intercomverbinding gestart door een willekeurig woord luid genoeg uit te spreken. ",
    "[VOX для интеркома]\nЕсли функция %s включена и системы уже сопряжены, связь по интеркому устанавливается, когда вы достаточно громко произносите любое слово. Функция %s работает только с сопряжёнными системами.",
    "[对讲 VOX]\n启用 %s 后，在系统已配对的情况下，只需足够大声地说出任意词语即可建立对讲连接。%s 仅适用于已配对的系统。",
    "[Sisäpuhelimen VOX]\nKun %s on käytössä ja järjestelmät on jo pariliitetty, sisäpuhelinyhteys avautuu, kun sanot minkä tahansa sanan riittävän kovaa. %s toimii vain pariliitettyjen järjestelmien kanssa.",
    "[VOX interkom]\nPokud je funkce %s povolena a systémy jsou již spárovány, spojení přes interkom se naváže, když dostatečně hlasitě vyslovíte libovolné slovo. Funkce %s funguje pouze se spárovanými systémy.",
    "[VOX interkomu]\nGdy funkcja %s jest włączona, a systemy są już sparowane, połączenie przez interkom zostaje nawiązane po wypowiedzeniu dowolnego słowa wystarczająco głośno. Funkcja %s działa tylko ze sparowanymi systemami.")

ZT_LOCALIZED_GETTER(
    GetInfoSmartVolumeControl,
    "[Smart Volume Control]\nWhen Smart Volume Control is enabled, music and FM radio volumes are controlled automatically based on the level of the environmental noise.",
    "[Contrôle intelligent du volume]\nLorsque le contrôle intelligent du volume est activé, le volume de la musique et de la radio FM est réglé automatiquement en fonction du niveau de bruit ambiant.",
    "[Intelligente Lautstärkeregelung]\nWenn die intelligente Lautstärkeregelung aktiviert ist, wird die Lautstärke von Musik und UKW-Radio automatisch an den Umgebungslärm angepasst.",
    "[Controllo intelligente del volume]\nQuando il controllo intelligente del volume è attivato, il volume della musica e della radio FM viene regolato automaticamente in base al livello di rumore ambientale.",
    "[スマート音量調整]\nスマート音量調整を有効にすると、周囲の騒音レベルに応じて音楽とFMラジオの音量が自動的に調整されます。",
    "[스마트 볼륨 조절]\n스마트 볼륨 조절을 사용하면 주변 소음 수준에 따라 음악과 FM 라디오 음량이 자동으로 조절됩니다.",
    "[Control inteligente del volumen]\nCuando el control inteligente del volumen está activado, el volumen de la música y de la radio FM se ajusta automáticamente según el nivel de ruido ambiental.",
    "[Slimme volumeregeling]\nAls slimme volumeregeling is ingeschakeld, wordt het volume van muziek en FM-radio automatisch aangepast aan het niveau van het omgevingsgeluid.",
    "[Умная регулировка громкости]\nЕсли умная регулировка громкости включена, громкость музыки и FM-радио автоматически подстраивается под уровень окружающего шума.",
    "[智能音量控制]\n启用智能音量控制后，音乐和 FM 收音机的音量会根据环境噪音水平自动调节。",
    "[Älykäs äänenvoimakkuuden säätö]\nKun älykäs äänenvoimakkuuden säätö on käytössä, musiikin ja FM-radion äänenvoimakkuus säätyy automaattisesti ympäristön melutason mukaan.",
    "[Inteligentní ovládání hlasitosti]\nPokud je inteligentní ovládání hlasitosti povoleno, hlasitost hudby a rádia FM se automaticky přizpůsobuje úrovni okolního hluku.",
    "[Inteligentna regulacja głośności]\nGdy inteligentna regulacja głośności jest włączona, głośność muzyki i radia FM dostosowuje się automatycznie do poziomu hałasu otoczenia.")

ZT_LOCALIZED_GETTER(
    GetInfoFmStationGuide,
    "[FM Station Guide]\nWhen FM Station Guide is enabled, FM station frequencies are given by voice prompts. When disabled, FM station frequencies are not given except during scanning.",
    "[Guide des stations FM]\nLorsque le guide des stations FM est activé, les fréquences des stations FM sont annoncées par des messages vocaux. Lorsqu'il est désactivé, elles ne sont annoncées que pendant la recherche.",
    "[UKW-Senderansage]\nWenn die UKW-Senderansage aktiviert ist, werden die Frequenzen der UKW-Sender per Sprachansage genannt. Ist sie deaktiviert, werden die Frequenzen nur während des Sendersuchlaufs genannt.",
    "[Guida stazioni FM]\nQuando la guida stazioni FM è attivata, le frequenze delle stazioni FM vengono annunciate dai messaggi vocali. Quando è disattivata, vengono annunciate solo durante la ricerca.",
    "[FM局ガイド]\nFM局ガイドを有効にすると、FM局の周波数が音声ガイドで案内されます。無効にすると、スキャン中以外は周波数が案内されません。",
    "[FM 방송국 안내]\nFM 방송국 안내를 사용하면 FM 방송국 주파수를 음성 안내로 알려 줍니다. 사용 안 함으로 설정하면 검색 중이 아닐 때는 주파수를 알려 주지 않습니다.",
    "[Guía de emisoras FM]\nCuando la guía de emisoras FM está activada, los avisos de voz indican las frecuencias de las emisoras FM. Cuando está desactivada, las frecuencias solo se indican durante la búsqueda.",
    "[FM-zendergids]\nAls de FM-zendergids is ingeschakeld, worden de frequenties van FM-zenders via gesproken meldingen genoemd. Als deze is uitgeschakeld, worden de frequenties alleen tijdens het zoeken genoemd.",
    "[Подсказки FM-станций]\nЕсли подсказки FM-станций включены, частоты FM-станций объявляются голосовыми подсказками. Если отключены — частоты объявляются только во время поиска.",
    "[FM 电台指南]\n启用 FM 电台指南后，语音提示会播报 FM 电台频率。禁用后，除搜台期间外不会播报频率。",
    "[FM-asemaopas]\nKun FM-asemaopas on käytössä, FM-asemien taajuudet kerrotaan ääniopasteilla. Kun se ei ole käytössä, taajuuksia ei kerrota muulloin kuin haun aikana.",
    "[Průvodce stanicemi FM]\nPokud je průvodce stanicemi FM povolen, frekvence stanic FM oznamují hlasové výzvy. Pokud je zakázán, frekvence se oznamují pouze během vyhledávání.",
    "[Przewodnik stacji FM]\nGdy przewodnik stacji FM jest włączony, częstotliwości stacji FM są podawane przez komunikaty głosowe. Gdy jest wyłączony, częstotliwości są podawane tylko podczas wyszukiwania.")

ZT_LOCALIZED_GETTER(GetInfoHdVoice, "[HD Voice]\nHD Voice converts Hands-Free audio quality from normal to HD.",
                    "[Voix HD]\nLa voix HD fait passer la qualité audio du mains libres de normale à HD.",
                    "[HD Voice]\nHD Voice verbessert die Audioqualität beim Freisprechen von normal auf HD.",
                    "[HD Voice]\nHD Voice porta la qualità audio del vivavoce da normale a HD.",
                    "[HDボイス]\nHDボイスはハンズフリー通話の音質を通常からHDに切り替えます。",
                    "[HD Voice]\nHD Voice는 핸즈프리 음질을 일반에서 HD로 바꿉니다.",
                    "[Voz HD]\nLa voz HD cambia la calidad de audio del manos libres de normal a HD.",
                    "[HD-spraak]\nHD-spraak zet de audiokwaliteit van handsfree bellen om van normaal naar HD.",
                    "[HD Voice]\nHD Voice переключает качество звука громкой связи с обычного на HD.",
                    "[HD Voice]\nHD Voice 可将免提通话音质从普通提升为 HD。",
                    "[HD-puhe]\nHD-puhe muuttaa handsfree-äänen laadun tavallisesta HD-tasoon.",
                    "[HD hlas]\nHD hlas přepne kvalitu zvuku hands-free z běžné na HD.",
                    "[Głos HD]\nGłos HD zmienia jakość dźwięku w trybie głośnomówiącym ze zwykłej na HD.")

ZT_LOCALIZED_GETTER(GetInfoAudioSourcePriority,
                    "[Audio Source Priority]\nAudio Source Priority enables you to select either intercom or music as a priority. If intercom is selected as the audio source priority, music will be muted during an intercom conversation. If music is selected as the audio source priority, you cannot have an intercom conversation while playing music.",
                    "[Priorité des sources audio]\nLa priorité des sources audio vous permet de donner la priorité à l'intercom ou à la musique. Si l'intercom est prioritaire, la musique est coupée pendant une conversation par intercom. Si la musique est prioritaire, vous ne pouvez pas avoir de conversation par intercom pendant la lecture de musique.",
                    "[Priorität der Audioquelle]\nMit der Priorität der Audioquelle legen Sie fest, ob Intercom oder Musik Vorrang hat. Hat die Intercom Vorrang, wird die Musik während eines Intercom-Gesprächs stummgeschaltet. Hat die Musik Vorrang, können Sie während der Musikwiedergabe kein Intercom-Gespräch führen.",
                    "[Priorità sorgente audio]\nLa priorità della sorgente audio consente di dare la priorità all'interfono o alla musica. Se la priorità è assegnata all'interfono, la musica viene silenziata durante una conversazione interfono. Se la priorità è assegnata alla musica, non è possibile avere una conversazione interfono durante la riproduzione musicale.",
                    "[オーディオソースの優先順位]\nオーディオソースの優先順位では、インターコムと音楽のどちらを優先するかを選択できます。インターコムを優先すると、インターコムでの会話中は音楽がミュートされます。音楽を優先すると、音楽の再生中はインターコムで会話できません。", "[오디오 소스 우선순위]\n오디오 소스 우선순위에서 인터콤과 음악 중 무엇을 우선할지 선택할 수 있습니다. 인터콤을 우선하면 인터콤 대화 중에는 음악이 음소거됩니다. 음악을 우선하면 음악을 재생하는 동안에는 인터콤 대화를 할 수 없습니다.", "[Prioridad de la fuente de audio]\nLa prioridad de la fuente de audio le permite dar prioridad al intercomunicador o a la música. Si se da prioridad al intercomunicador, la música se silencia durante una conversación por intercomunicador. Si se da prioridad a la música, no podrá mantener una conversación por intercomunicador mientras suena música.", "[Prioriteit audiobron]\nMet de prioriteit audiobron kiest u of de intercom of de muziek voorrang krijgt. Als de intercom voorrang heeft, wordt de muziek tijdens een intercomgesprek gedempt. Als de muziek voorrang heeft, kunt u tijdens het afspelen van muziek geen intercomgesprek voeren.", "[Приоритет источника звука]\nЭтот параметр позволяет выбрать приоритет: интерком или музыка. Если приоритет у интеркома, музыка во время разговора по интеркому отключается. Если приоритет у музыки, разговаривать по интеркому во время воспроизведения музыки нельзя.",
                    "[音频源优先级]\n音频源优先级可让您选择对讲或音乐优先。如果选择对讲优先，对讲通话时音乐将静音。如果选择音乐优先，播放音乐时将无法进行对讲通话。",
                    "[Äänilähteen etusija]\nÄänilähteen etusijalla valitset, onko sisäpuhelimella vai musiikilla etusija. Jos sisäpuhelimella on etusija, musiikki mykistetään sisäpuhelinkeskustelun ajaksi. Jos musiikilla on etusija, et voi käydä sisäpuhelinkeskustelua musiikin soidessa.",
                    "[Priorita zdroje zvuku]\nPriorita zdroje zvuku umožňuje zvolit, zda má přednost interkom, nebo hudba. Má-li přednost interkom, hudba se během hovoru přes interkom ztlumí. Má-li přednost hudba, nelze během přehrávání hudby vést hovor přes interkom.",
                    "[Priorytet źródła dźwięku]\nPriorytet źródła dźwięku pozwala wybrać, czy pierwszeństwo ma interkom, czy muzyka. Jeśli pierwszeństwo ma interkom, muzyka jest wyciszana podczas rozmowy przez interkom. Jeśli pierwszeństwo ma muzyka, podczas jej odtwarzania nie można prowadzić rozmowy przez interkom.")

ZT_LOCALIZED_GETTER(GetInfoTandelwiseIntercom,
                    "[Tandelwise™]\nTandelwise™ enables you to have an intercom conversation and listen to music, the FM radio and GPS directions without interruption. It also allows you to hear GPS directions while listening to music or the FM radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over the intercom will interrupt music and the FM radio.", "[Tandelwise™]\nTandelwise™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio FM et les instructions GPS sans interruption. Il vous permet aussi d'entendre les instructions GPS en écoutant de la musique ou la radio FM sans interruption. S'il est désactivé, les instructions GPS interrompent l'intercom, la musique et la radio FM, et parler par intercom interrompt la musique et la radio FM.", "[Tandelwise™]\nMit Tandelwise™ können Sie ein Intercom-Gespräch führen und ohne Unterbrechung Musik, UKW-Radio und GPS-Ansagen hören. Außerdem hören Sie GPS-Ansagen, während Musik oder UKW-Radio ohne Unterbrechung weiterläuft. Ist die Funktion deaktiviert, unterbrechen GPS-Ansagen Intercom, Musik und UKW-Radio, und Sprechen über die Intercom unterbricht Musik und UKW-Radio.", "[Tandelwise™]\nTandelwise™ consente di avere una conversazione interfono e di ascoltare musica, radio FM e indicazioni GPS senza interruzioni. Consente inoltre di ascoltare le indicazioni GPS mentre si ascolta musica o la radio FM senza interruzioni. Se è disattivato, le indicazioni GPS interrompono interfono, musica e radio FM, e parlare tramite interfono interrompe musica e radio FM.", "[Tandelwise™]\nTandelwise™を使用すると、インターコムで会話しながら、音楽、FMラジオ、GPSの案内を途切れることなく聞くことができます。また、音楽やFMラジオを聞きながら、途切れることなくGPSの案内を聞くこともできます。無効にすると、GPSの案内がインターコム、音楽、FMラジオを中断し、インターコムで話すと音楽とFMラジオが中断されます。", "[Tandelwise™]\nTandelwise™ 기능을 사용하면 인터콤 대화를 하면서 음악, FM 라디오, GPS 안내를 끊김 없이 들을 수 있습니다. 또한 음악이나 FM 라디오를 들으면서 GPS 안내를 끊김 없이 들을 수 있습니다. 사용 안 함으로 설정하면 GPS 안내가 인터콤, 음악, FM 라디오를 중단시키고, 인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.", "[Tandelwise™]\nTandelwise™ le permite mantener una conversación por intercomunicador y escuchar música, la radio FM y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música o la radio FM sin interrupciones. Si se desactiva, las indicaciones del GPS interrumpen el intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.", "[Tandelwise™]\nMet Tandelwise™ kunt u een intercomgesprek voeren en zonder onderbreking naar muziek, FM-radio en gps-aanwijzingen luisteren. U hoort ook gps-aanwijzingen terwijl u zonder onderbreking naar muziek of FM-radio luistert. Als de functie is uitgeschakeld, onderbreken gps-aanwijzingen de intercom, muziek en FM-radio, en onderbreekt praten via de intercom de muziek en FM-radio.",
                    "[Tandelwise™]\nTandelwise™ позволяет разговаривать по интеркому и без прерываний слушать музыку, FM-радио и указания GPS. Также можно слышать указания GPS, не прерывая музыку или FM-радио. Если функция отключена, указания GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
                    "[Tandelwise™]\nTandelwise™ 可让您在进行对讲通话的同时不间断地收听音乐、FM 收音机和 GPS 指示。还可以在收听音乐或 FM 收音机时不间断地听到 GPS 指示。如果禁用此功能，GPS 指示会中断对讲、音乐和 FM 收音机，对讲通话会中断音乐和 FM 收音机。",
                    "[Tandelwise™]\nTandelwise™ mahdollistaa sisäpuhelinkeskustelun ja musiikin, FM-radion ja GPS-ohjeiden kuuntelun ilman keskeytyksiä. Kuulet myös GPS-ohjeet ilman, että musiikki tai FM-radio keskeytyy. Jos toiminto ei ole käytössä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
                    "[Tandelwise™]\nTandelwise™ umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu, rádio FM a pokyny GPS. Pokyny GPS také uslyšíte bez přerušení hudby nebo rádia FM. Pokud je funkce zakázána, pokyny GPS přeruší interkom, hudbu i rádio FM a mluvení přes interkom přeruší hudbu a rádio FM.",
                    "[Tandelwise™]\nTandelwise™ umożliwia prowadzenie rozmowy przez interkom oraz słuchanie muzyki, radia FM i wskazówek GPS bez przerw. Pozwala także słyszeć wskazówki GPS podczas słuchania muzyki lub radia FM bez ich przerywania. Po wyłączeniu wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa muzykę i radio FM.")

ZT_LOCALIZED_GETTER(
    GetInfoOverlayIntercom,
    "[Sorvane Blend™]\nSorvane Blend™ enables you to have an intercom conversation and listen to music, the FM radio and GPS directions without interruption. It also allows you to hear GPS directions while listening to music or the FM radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over the intercom will interrupt music and the FM radio.", "[Sorvane Blend™]\nSorvane Blend™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio FM et les instructions GPS sans interruption. Il vous permet aussi d'entendre les instructions GPS en écoutant de la musique ou la radio FM sans interruption. S'il est désactivé, les instructions GPS interrompent l'intercom, la musique et la radio FM, et parler par intercom interrompt la musique et la radio FM.", "[Sorvane Blend™]\nMit Sorvane Blend™ können Sie ein Intercom-Gespräch führen und ohne Unterbrechung Musik, UKW-Radio und GPS-Ansagen hören. Außerdem hören Sie GPS-Ansagen, während Musik oder UKW-Radio ohne Unterbrechung weiterläuft. Ist die Funktion deaktiviert, unterbrechen GPS-Ansagen Intercom, Musik und UKW-Radio, und Sprechen über die Intercom unterbricht Musik und UKW-Radio.", "[Sorvane Blend™]\nSorvane Blend™ consente di avere una conversazione interfono e di ascoltare musica, radio FM e indicazioni GPS senza interruzioni. Consente inoltre di ascoltare le indicazioni GPS mentre si ascolta musica o la radio FM senza interruzioni. Se è disattivato, le indicazioni GPS interrompono interfono, musica e radio FM, e parlare tramite interfono interrompe musica e radio FM.", "[Sorvane Blend™]\nSorvane Blend™を使用すると、インターコムで会話しながら、音楽、FMラジオ、GPSの案内を途切れることなく聞くことができます。また、音楽やFMラジオを聞きながら、途切れることなくGPSの案内を聞くこともできます。無効にすると、GPSの案内がインターコム、音楽、FMラジオを中断し、インターコムで話すと音楽とFMラジオが中断されます。", "[Sorvane Blend™]\nSorvane Blend™ 기능을 사용하면 인터콤 대화를 하면서 음악, FM 라디오, GPS 안내를 끊김 없이 들을 수 있습니다. 또한 음악이나 FM 라디오를 들으면서 GPS 안내를 끊김 없이 들을 수 있습니다. 사용 안 함으로 설정하면 GPS 안내가 인터콤, 음악, FM 라디오를 중단시키고, 인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.", "[Sorvane Blend™]\nSorvane Blend™ le permite mantener una conversación por intercomunicador y escuchar música, la radio FM y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música o la radio FM sin interrupciones. Si se desactiva, las indicaciones del GPS interrumpen el intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.", "[Sorvane Blend™]\nMet Sorvane Blend™ kunt u een intercomgesprek voeren en zonder onderbreking naar muziek, FM-radio en gps-aanwijzingen luisteren. U hoort ook gps-aanwijzingen terwijl u zonder onderbreking naar muziek of FM-radio luistert. Als de functie is uitgeschakeld, onderbreken gps-aanwijzingen de intercom, muziek en FM-radio, en onderbreekt praten via de intercom de muziek en FM-radio.",
    "[Sorvane Blend™]\nSorvane Blend™ позволяет разговаривать по интеркому и без прерываний слушать музыку, FM-радио и указания GPS. Также можно слышать указания GPS, не прерывая музыку или FM-радио. Если функция отключена, указания GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
    "[Sorvane Blend™]\nSorvane Blend™ 可让您在进行对讲通话的同时不间断地收听音乐、FM 收音机和 GPS 指示。还可以在收听音乐或 FM 收音机时不间断地听到 GPS 指示。如果禁用此功能，GPS 指示会中断对讲、音乐和 FM 收音机，对讲通话会中断音乐和 FM 收音机。",
    "[Sorvane Blend™]\nSorvane Blend™ mahdollistaa sisäpuhelinkeskustelun ja musiikin, FM-radion ja GPS-ohjeiden kuuntelun ilman keskeytyksiä. Kuulet myös GPS-ohjeet ilman, että musiikki tai FM-radio keskeytyy. Jos toiminto ei ole käytössä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
    "[Sorvane Blend™]\nSorvane Blend™ umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu, rádio FM a pokyny GPS. Pokyny GPS také uslyšíte bez přerušení hudby nebo rádia FM. Pokud je funkce zakázána, pokyny GPS přeruší interkom, hudbu i rádio FM a mluvení přes interkom přeruší hudbu a rádio FM.",
    "[Sorvane Blend™]\nSorvane Blend™ umożliwia prowadzenie rozmowy przez interkom oraz słuchanie muzyki, radia FM i wskazówek GPS bez przerw. Pozwala także słyszeć wskazówki GPS podczas słuchania muzyki lub radia FM bez ich przerywania. Po wyłączeniu wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa muzykę i radio FM.")

ZT_LOCALIZED_GETTER(
    GetInfoOverlayMusicGps,
    "[Sorvane Blend™]\nSorvane Blend™ enables you to listen to music and GPS directions without interruption. It also allows you to hear GPS directions while listening to music without interruption. If it is disabled, GPS directions will interrupt the music.",
    "[Sorvane Blend™]\nSorvane Blend™ vous permet d'écouter de la musique et les instructions GPS sans interruption. Il vous permet aussi d'entendre les instructions GPS en écoutant de la musique sans interruption. S'il est désactivé, les instructions GPS interrompent la musique.",
    "[Sorvane Blend™]\nMit Sorvane Blend™ hören Sie Musik und GPS-Ansagen ohne Unterbrechung. Außerdem hören Sie GPS-Ansagen, während die Musik ohne Unterbrechung weiterläuft. Ist die Funktion deaktiviert, unterbrechen GPS-Ansagen die Musik.",
    "[Sorvane Blend™]\nSorvane Blend™ consente di ascoltare musica e indicazioni GPS senza interruzioni. Consente inoltre di ascoltare le indicazioni GPS mentre si ascolta musica senza interruzioni. Se è disattivato, le indicazioni GPS interrompono la musica.",
    "[Sorvane Blend™]\nSorvane Blend™を使用すると、音楽とGPSの案内を途切れることなく聞くことができます。また、音楽を聞きながら、途切れることなくGPSの案内を聞くこともできます。無効にすると、GPSの案内が音楽を中断します。",
    "[Sorvane Blend™]\nSorvane Blend™ 기능을 사용하면 음악과 GPS 안내를 끊김 없이 들을 수 있습니다. 또한 음악을 들으면서 GPS 안내를 끊김 없이 들을 수 있습니다. 사용 안 함으로 설정하면 GPS 안내가 음악을 중단시킵니다.",
    "[Sorvane Blend™]\nSorvane Blend™ le permite escuchar música y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música sin interrupciones. Si se desactiva, las indicaciones del GPS interrumpen la música.",
    "[Sorvane Blend™]\nMet Sorvane Blend™ luistert u zonder onderbreking naar muziek en gps-aanwijzingen. U hoort ook gps-aanwijzingen terwijl u zonder onderbreking naar muziek luistert. Als de functie is uitgeschakeld, onderbreken gps-aanwijzingen de muziek.",
    "[Sorvane Blend™]\nSorvane Blend™ позволяет без прерываний слушать музыку и указания GPS. Также можно слышать указания GPS, не прерывая музыку. Если функция отключена, указания GPS прерывают музыку.",
    "[Sorvane Blend™]\nSorvane Blend™ 可让您不间断地收听音乐和 GPS 指示。还可以在收听音乐时不间断地听到 GPS 指示。如果禁用此功能，GPS 指示会中断音乐。",
    "[Sorvane Blend™]\nSorvane Blend™ mahdollistaa musiikin ja GPS-ohjeiden kuuntelun ilman keskeytyksiä. Kuulet myös GPS-ohjeet ilman, että musiikki keskeytyy. Jos toiminto ei ole käytössä, GPS-ohjeet keskeyttävät musiikin.",
    "[Sorvane Blend™]\nSorvane Blend™ umožňuje bez přerušení poslouchat hudbu a pokyny GPS. Pokyny GPS také uslyšíte bez přerušení hudby. Pokud je funkce zakázána, pokyny GPS přeruší hudbu.",
    "[Sorvane Blend™]\nSorvane Blend™ umożliwia słuchanie muzyki i wskazówek GPS bez przerw. Pozwala także słyszeć wskazówki GPS podczas słuchania muzyki bez jej przerywania. Po wyłączeniu wskazówki GPS przerywają muzykę.")

ZT_LOCALIZED_GETTER(
    GetInfoBluetoothIntercomTandelwise,
    "[Bluetooth Intercom Tandelwise™]\nTandelwise™ allows you to have an intercom conversation while simultaneously listening to music, FM radio, or GPS smartphone app instructions. The overlaid audio is played in the background with reduced volume whenever there is an intercom conversation and will return to normal volume once the conversation is finished. ",
    "[Tandelwise™ de l'intercom Bluetooth]\nTandelwise™ vous permet d'avoir une conversation par intercom tout en écoutant simultanément de la musique, la radio FM ou les instructions d'une application GPS sur smartphone. L'audio superposé est diffusé en arrière-plan à un volume réduit pendant une conversation par intercom et revient au volume normal à la fin de la conversation. ",
    "[Bluetooth-Intercom-Tandelwise™]\nMit Tandelwise™ können Sie ein Intercom-Gespräch führen und gleichzeitig Musik, UKW-Radio oder die Ansagen einer GPS-App auf dem Smartphone hören. Das überlagerte Audio wird während eines Intercom-Gesprächs leiser im Hintergrund wiedergegeben und kehrt nach Ende des Gesprächs zur normalen Lautstärke zurück. ",
    "[Tandelwise™ interfono Bluetooth]\nTandelwise™ consente di avere una conversazione interfono ascoltando contemporaneamente musica, radio FM o le istruzioni di un'app GPS per smartphone. L'audio sovrapposto viene riprodotto in sottofondo a volume ridotto durante una conversazione interfono e torna al volume normale al termine della conversazione. ",
    "[Bluetoothインターコム Tandelwise™]\nTandelwise™を使用すると、音楽、FMラジオ、スマートフォンのGPSアプリの案内を聞きながら同時にインターコムで会話できます。重ねて再生している音声は、インターコムでの会話中は音量を下げてバックグラウンドで再生され、会話が終わると通常の音量に戻ります。",
    "[Bluetooth 인터콤 Tandelwise™]\nTandelwise™를 사용하면 음악, FM 라디오 또는 스마트폰 GPS 앱 안내를 들으면서 동시에 인터콤 대화를 할 수 있습니다. 오버레이된 오디오는 인터콤 대화 중에는 낮은 음량으로 배경에서 재생되고, 대화가 끝나면 원래 음량으로 돌아옵니다. ", "[Tandelwise™ del intercomunicador Bluetooth]\nTandelwise™ le permite mantener una conversación por intercomunicador mientras escucha a la vez música, la radio FM o las indicaciones de una app GPS del smartphone. El audio superpuesto se reproduce de fondo a menor volumen durante la conversación por intercomunicador y vuelve al volumen normal cuando esta termina. ", "[Bluetooth-intercom Tandelwise™]\nMet Tandelwise™ kunt u een intercomgesprek voeren terwijl u tegelijkertijd naar muziek, FM-radio of de aanwijzingen van een gps-app op uw smartphone luistert. De gemengde audio wordt tijdens een intercomgesprek op een lager volume op de achtergrond afgespeeld en keert na het gesprek terug naar het normale volume. ",
    "[Tandelwise™ для Bluetooth-интеркома]\nTandelwise™ позволяет разговаривать по интеркому, одновременно слушая музыку, FM-радио или указания GPS-приложения смартфона. Во время разговора по интеркому наложенный звук воспроизводится в фоне с пониженной громкостью, а после окончания разговора возвращается к обычной громкости. ",
    "[Bluetooth 对讲 Tandelwise™]\nTandelwise™ 可让您在进行对讲通话的同时收听音乐、FM 收音机或智能手机 GPS 应用的指示。对讲通话期间，叠加的音频会以较低音量在后台播放，通话结束后恢复正常音量。",
    "[Bluetooth-sisäpuhelimen Tandelwise™]\nTandelwise™ mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet musiikkia, FM-radiota tai älypuhelimen GPS-sovelluksen ohjeita. Päällekkäinen ääni soi sisäpuhelinkeskustelun aikana taustalla hiljaisemmalla äänenvoimakkuudella ja palaa normaaliksi, kun keskustelu päättyy. ",
    "[Tandelwise™ pro Bluetooth interkom]\nTandelwise™ umožňuje vést hovor přes interkom a současně poslouchat hudbu, rádio FM nebo pokyny GPS aplikace ve smartphonu. Překrývaný zvuk hraje během hovoru přes interkom na pozadí se sníženou hlasitostí a po skončení hovoru se vrátí na normální hlasitost. ",
    "[Tandelwise™ interkomu Bluetooth]\nTandelwise™ umożliwia prowadzenie rozmowy przez interkom przy jednoczesnym słuchaniu muzyki, radia FM lub wskazówek aplikacji GPS w smartfonie. Nakładany dźwięk jest podczas rozmowy przez interkom odtwarzany w tle z niższą głośnością i wraca do normalnej głośności po jej zakończeniu. ")

ZT_LOCALIZED_GETTER_TO_FINNISH(
    GetInfoKestlynDorrow,
    "[Kestlyn Dorrow]\nIf Kestlyn Dorrow is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished.",
    "[Kestlyn Dorrow]\nSi Kestlyn Dorrow est activé, l'intercom ou la radio FM est interrompu pour laisser passer les instructions du navigateur du smartphone, puis reprend automatiquement à la fin des instructions.",
    "[Kestlyn Dorrow]\nWenn Kestlyn Dorrow aktiviert ist, werden Intercom oder UKW-Radio unterbrochen, um die Ansagen des Smartphone-Navis wiederzugeben, und nach Ende der Ansagen automatisch fortgesetzt.",
    "[Kestlyn Dorrow]\nSe Kestlyn Dorrow è attivato, l'audio dell'interfono o della radio FM viene interrotto per consentire la trasmissione delle indicazioni del navigatore dello smartphone e riprende automaticamente al termine delle indicazioni.",
    "[Kestlyn Dorrow]\nIf Kestlyn Dorrow is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished.",
    "[Kestlyn Dorrow]\nIf Kestlyn Dorrow is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished.",
    "[Kestlyn Dorrow]\nSi Kestlyn Dorrow está activado, el audio del intercomunicador o de la radio FM se interrumpe para transmitir las indicaciones del navegador del smartphone y se reanuda automáticamente cuando terminan.",
    "[Kestlyn Dorrow]\nAls Kestlyn Dorrow is ingeschakeld, wordt de intercom of FM-radio onderbroken voor de aanwijzingen van de navigatie op de smartphone en automatisch hervat wanneer de aanwijzingen klaar zijn.",
    "[Kestlyn Dorrow]\nIf Kestlyn Dorrow is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished.",
    "[Kestlyn Dorrow]\nIf Kestlyn Dorrow is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished.",
    "[Kestlyn Dorrow]\nIf Kestlyn Dorrow is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished.")

ZT_LOCALIZED_GETTER_TO_FINNISH(
    GetInfoAutoOnOff,
    "[Auto On-Off]\nIf the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters deep sleep mode. ",
    "[Auto On-Off]\nSi le casque n'est pas utilisé pendant plus de 60 secondes (ou 120 secondes selon le modèle), le système passe en mode veille profonde. ",
    "[Auto On-Off]\nWird der Helm länger als 60 Sekunden (je nach Modell 120 Sekunden) nicht benutzt, wechselt das System in den Tiefschlafmodus. ",
    "[Auto On-Off]\nSe il casco non viene utilizzato per più di 60 secondi (o 120 secondi, a seconda del modello), il sistema entra in modalità di sospensione profonda. ",
    "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto On-Off]\nSi el casco no se utiliza durante más de 60 segundos (o 120 segundos, según el modelo), el sistema entra en modo de suspensión profunda. ",
    "[Auto On-Off]\nAls de helm langer dan 60 seconden (of 120 seconden, afhankelijk van het model) niet wordt gebruikt, gaat het systeem in de diepe slaapstand. ",
    "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.")

ZT_LOCALIZED_GETTER_TO_FINNISH(
    GetInfoAutoOff,
    "[Auto Off]\nIf the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters deep sleep mode. ",
    "[Auto Off]\nSi le casque n'est pas utilisé pendant plus de 60 secondes (ou 120 secondes selon le modèle), le système passe en mode veille profonde. ",
    "[Auto Off]\nWird der Helm länger als 60 Sekunden (je nach Modell 120 Sekunden) nicht benutzt, wechselt das System in den Tiefschlafmodus. ",
    "[Auto Off]\nSe il casco non viene utilizzato per più di 60 secondi (o 120 secondi, a seconda del modello), il sistema entra in modalità di sospensione profonda. ",
    "[Auto Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto Off]\nSi el casco no se utiliza durante más de 60 segundos (o 120 segundos, según el modelo), el sistema entra en modo de suspensión profunda. ",
    "[Auto Off]\nAls de helm langer dan 60 seconden (of 120 seconden, afhankelijk van het model) niet wordt gebruikt, gaat het systeem in de diepe slaapstand. ",
    "[Auto Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.",
    "[Auto Off]\nIf the helmet does no move for more than 60 seconds, the Julovek system goes into “deep sleep” mode.")

// The same text in every language.
std::string GetInfoSimpleUserInterface(int) { return "[Simple User Interface]\nSimple User Interface."; }

ZT_LOCALIZED_GETTER(GetInfoGuestMode, "[Guest Mode]\nGuest Mode allows a guest to listen to a closed Quov conversation. The creator of the Quov needs to enable Guest Mode before creating the Quov to allow guests. Guest Mode can be enabled when the guest is in Public Mode and the Quov Network connection information has been removed. The guest needs to be within range of the Quov to listen to the closed Quov conversation.", "[Mode invité]\nLe mode invité permet à un invité d'écouter une conversation Quov fermée. Le créateur du Quov doit activer le mode invité avant de créer le Quov pour accepter des invités. Le mode invité peut être activé lorsque l'invité est en mode public et que les informations de connexion au réseau Quov ont été supprimées. L'invité doit se trouver à portée du Quov pour écouter la conversation Quov fermée.", "[Gastmodus]\nIm Gastmodus kann ein Gast ein geschlossenes Quov-Gespräch mithören. Der Ersteller des Quov muss den Gastmodus vor dem Erstellen des Quov aktivieren, um Gäste zuzulassen. Der Gastmodus kann aktiviert werden, wenn sich der Gast im öffentlichen Modus befindet und die Verbindungsdaten des Quov-Netzwerks entfernt wurden. Der Gast muss sich in Reichweite des Quov befinden, um das geschlossene Quov-Gespräch mitzuhören.", "[Modalità ospite]\nLa modalità ospite consente a un ospite di ascoltare una conversazione Quov chiusa. Il creatore del Quov deve attivare la modalità ospite prima di creare il Quov per ammettere ospiti. La modalità ospite può essere attivata quando l'ospite è in modalità pubblica e le informazioni di connessione alla rete Quov sono state rimosse. L'ospite deve trovarsi nel raggio d'azione del Quov per ascoltare la conversazione Quov chiusa.", "[ゲストモード]\nゲストモードでは、ゲストがクローズドのQuov会話を聞くことができます。ゲストを受け入れるには、Quovの作成者がQuovを作成する前にゲストモードを有効にする必要があります。ゲストモードは、ゲストがパブリックモードで、Quovネットワークの接続情報が削除されている場合に有効にできます。クローズドのQuov会話を聞くには、ゲストがQuovの通信範囲内にいる必要があります。", "[게스트 모드]\n게스트 모드를 사용하면 게스트가 비공개 Quov 대화를 들을 수 있습니다. 게스트를 허용하려면 Quov 생성자가 Quov를 만들기 전에 게스트 모드를 사용으로 설정해야 합니다. 게스트 모드는 게스트가 퍼블릭 모드이고 Quov 네트워크 연결 정보가 삭제된 경우에 사용할 수 있습니다. 비공개 Quov 대화를 들으려면 게스트가 Quov 통신 범위 안에 있어야 합니다.", "[Modo invitado]\nEl modo invitado permite que un invitado escuche una conversación Quov cerrada. El creador del Quov debe activar el modo invitado antes de crear el Quov para admitir invitados. El modo invitado puede activarse cuando el invitado está en modo público y se ha eliminado la información de conexión a la red Quov. El invitado debe estar dentro del alcance del Quov para escuchar la conversación Quov cerrada.",
                    "[Gastmodus]\nMet de gastmodus kan een gast meeluisteren met een gesloten Quov-gesprek. De maker van de Quov moet de gastmodus inschakelen voordat de Quov wordt aangemaakt om gasten toe te laten. De gastmodus kan worden ingeschakeld als de gast in de openbare modus is en de verbindingsgegevens van het Quov-netwerk zijn verwijderd. De gast moet binnen het bereik van de Quov zijn om mee te luisteren met het gesloten Quov-gesprek.",
                    "[Гостевой режим]\nГостевой режим позволяет гостю слушать закрытый разговор Quov. Чтобы принимать гостей, создатель Quov должен включить гостевой режим до создания Quov. Гостевой режим можно включить, когда гость находится в публичном режиме и данные подключения к сети Quov удалены. Чтобы слушать закрытый разговор Quov, гость должен находиться в зоне действия Quov.",
                    "[访客模式]\n访客模式允许访客收听封闭的 Quov 对话。Quov 创建者需要在创建 Quov 之前启用访客模式，才能允许访客加入。当访客处于公共模式且 Quov 网络连接信息已删除时，可以启用访客模式。访客需要位于 Quov 的范围内才能收听封闭的 Quov 对话。",
                    "[Vierastila]\nVierastilassa vieras voi kuunnella suljettua Quov-keskustelua. Quovin luojan on otettava vierastila käyttöön ennen Quovin luomista, jotta vieraat sallitaan. Vierastilan voi ottaa käyttöön, kun vieras on julkisessa tilassa ja Quov-verkon yhteystiedot on poistettu. Vieraan on oltava Quovin kantaman sisällä kuunnellakseen suljettua Quov-keskustelua.",
                    "[Režim hosta]\nRežim hosta umožňuje hostovi poslouchat uzavřený hovor Quov. Aby mohl přijímat hosty, musí tvůrce Quov povolit režim hosta před vytvořením Quov. Režim hosta lze povolit, když je host ve veřejném režimu a informace o připojení k síti Quov byly odstraněny. Host musí být v dosahu Quov, aby mohl uzavřený hovor Quov poslouchat.",
                    "[Tryb gościa]\nTryb gościa pozwala gościowi słuchać zamkniętej rozmowy Quov. Aby przyjmować gości, twórca Quov musi włączyć tryb gościa przed utworzeniem Quov. Tryb gościa można włączyć, gdy gość jest w trybie publicznym, a informacje o połączeniu z siecią Quov zostały usunięte. Aby słuchać zamkniętej rozmowy Quov, gość musi znajdować się w zasięgu Quov.")

ZT_LOCALIZED_GETTER(
    GetInfoOverlayVolumeManagement,
    "[Sorvane Blend Volume Management]\nThe music, FM radio and GPS overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Sorvane Blend Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation.",
    "[Gestion du volume Sorvane Blend]\nLe volume de l'audio superposé (musique, radio FM et GPS) diminue dès qu'une conversation par intercom est en cours. Si la gestion du volume Sorvane Blend est activée, le volume de l'audio superposé n'est pas réduit pendant une conversation par intercom.",
    "[Sorvane Blend-Lautstärkeverwaltung]\nDie Lautstärke des überlagerten Audios von Musik, UKW-Radio und GPS wird abgesenkt, solange ein Intercom-Gespräch läuft. Ist die Sorvane Blend-Lautstärkeverwaltung aktiviert, wird die Lautstärke des überlagerten Audios während eines Intercom-Gesprächs nicht abgesenkt.",
    "[Gestione volume Sorvane Blend]\nIl volume dell'audio sovrapposto di musica, radio FM e GPS si abbassa ogni volta che è in corso una conversazione interfono. Se la gestione volume Sorvane Blend è attivata, il volume dell'audio sovrapposto non viene abbassato durante una conversazione interfono.",
    "[Sorvane Blend 音量管理]\nインターコムでの会話中は、重ねて再生している音楽、FMラジオ、GPSの音量が下がります。Sorvane Blend 音量管理を有効にすると、インターコムでの会話中も重ねて再生している音声の音量は下がりません。", "[Sorvane Blend 볼륨 관리]\n인터콤 대화가 진행되는 동안에는 오버레이된 음악, FM 라디오, GPS 오디오의 음량이 낮아집니다. Sorvane Blend 볼륨 관리를 사용하면 인터콤 대화 중에도 오버레이된 오디오의 음량이 낮아지지 않습니다.", "[Gestión del volumen Sorvane Blend]\nEl volumen del audio superpuesto de música, radio FM y GPS se reduce siempre que hay una conversación por intercomunicador en curso. Si la gestión del volumen Sorvane Blend está activada, el volumen del audio superpuesto no se reduce durante una conversación por intercomunicador.", "[Volumebeheer Sorvane Blend]\nHet volume van de gemengde audio van muziek, FM-radio en gps wordt verlaagd zolang er een intercomgesprek bezig is. Als volumebeheer Sorvane Blend is ingeschakeld, wordt het volume van de gemengde audio tijdens een intercomgesprek niet verlaagd.", "[Управление громкостью Sorvane Blend]\nВо время разговора по интеркому громкость наложенного звука музыки, FM-радио и GPS снижается. Если управление громкостью Sorvane Blend включено, громкость наложенного звука во время разговора по интеркому не снижается.", "[Sorvane Blend 音量管理]\n进行对讲通话时，叠加的音乐、FM 收音机和 GPS 音频音量会降低。如果启用 Sorvane Blend 音量管理，对讲通话期间叠加音频的音量将不会降低。", "[Sorvane Blend -äänenvoimakkuuden hallinta]\nMusiikin, FM-radion ja GPS:n päällekkäisen äänen voimakkuus laskee aina, kun sisäpuhelinkeskustelu on käynnissä. Jos Sorvane Blend -äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen voimakkuutta ei lasketa sisäpuhelinkeskustelun aikana.", "[Správa hlasitosti Sorvane Blend]\nHlasitost překrývaného zvuku hudby, rádia FM a GPS se snižuje vždy, když probíhá hovor přes interkom. Pokud je správa hlasitosti Sorvane Blend povolena, hlasitost překrývaného zvuku se během hovoru přes interkom nesnižuje.",
    "[Zarządzanie głośnością Sorvane Blend]\nGłośność nakładanego dźwięku muzyki, radia FM i GPS jest obniżana zawsze, gdy trwa rozmowa przez interkom. Gdy zarządzanie głośnością Sorvane Blend jest włączone, głośność nakładanego dźwięku nie jest obniżana podczas rozmowy przez interkom.")

ZT_LOCALIZED_GETTER(
    GetInfoVoiceCommand,
    "[Voice Command]\nThe voice command of the headset allows you to operate certain operations by simply using your voice. You can control the headset completely handsfree using the voice recognition.",
    "[Commande vocale]\nLa commande vocale du casque vous permet d'effectuer certaines opérations simplement avec votre voix. Vous pouvez contrôler le casque entièrement en mains libres grâce à la reconnaissance vocale.",
    "[Sprachbefehl]\nMit den Sprachbefehlen des Headsets können Sie bestimmte Funktionen einfach mit Ihrer Stimme bedienen. Dank der Spracherkennung steuern Sie das Headset vollständig freihändig.",
    "[Comando vocale]\nIl comando vocale dell'auricolare consente di eseguire determinate operazioni semplicemente con la voce. Grazie al riconoscimento vocale è possibile controllare l'auricolare completamente a mani libere.",
    "[音声コマンド]\nヘッドセットの音声コマンドを使用すると、声だけで特定の操作を行うことができます。音声認識により、ヘッドセットを完全にハンズフリーで操作できます。",
    "[음성 명령]\n헤드셋의 음성 명령을 사용하면 목소리만으로 특정 작업을 할 수 있습니다. 음성 인식으로 헤드셋을 완전히 핸즈프리로 제어할 수 있습니다.",
    "[Comando de voz]\nEl comando de voz de los auriculares le permite realizar determinadas operaciones simplemente con la voz. Gracias al reconocimiento de voz, puede controlar los auriculares totalmente con manos libres.",
    "[Spraakopdracht]\nMet de spraakopdrachten van de headset kunt u bepaalde handelingen uitvoeren door alleen uw stem te gebruiken. Dankzij spraakherkenning bedient u de headset volledig handsfree.",
    "[Голосовая команда]\nГолосовые команды гарнитуры позволяют выполнять некоторые действия только голосом. Благодаря распознаванию речи гарнитурой можно управлять полностью без рук.",
    "[语音命令]\n耳机的语音命令可让您仅用声音执行某些操作。借助语音识别，您可以完全免提地控制耳机。",
    "[Äänikomento]\nKuulokkeen äänikomennoilla voit suorittaa tiettyjä toimintoja pelkällä äänelläsi. Puheentunnistuksen avulla voit ohjata kuuloketta täysin handsfree-tilassa.",
    "[Hlasový příkaz]\nHlasové příkazy headsetu umožňují provádět některé operace pouze hlasem. Díky rozpoznávání hlasu můžete headset ovládat zcela bez použití rukou.",
    "[Polecenie głosowe]\nPolecenia głosowe zestawu słuchawkowego pozwalają wykonywać niektóre czynności wyłącznie za pomocą głosu. Dzięki rozpoznawaniu mowy możesz sterować zestawem całkowicie bez użycia rąk.")

// The same text in every language.
std::string GetInfoMicGain(int) { return "[MicGain]\nMicGain"; }

ZT_LOCALIZED_GETTER(GetInfoHeadsetLanguageVoiceCommand,
                    "[Headset Language]\nSelect your voice prompt and voice command language.",
                    "[Langue du casque]\nSélectionnez la langue des messages vocaux et des commandes vocales.",
                    "[Headset-Sprache]\nWählen Sie die Sprache für Sprachansagen und Sprachbefehle.",
                    "[Lingua auricolare]\nSelezionare la lingua dei messaggi vocali e dei comandi vocali.",
                    "[ヘッドセットの言語]\n音声ガイドと音声コマンドの言語を選択してください。",
                    "[헤드셋 언어]\n음성 안내와 음성 명령 언어를 선택하십시오.",
                    "[Idioma de los auriculares]\nSeleccione el idioma de los avisos de voz y de los comandos de voz.",
                    "[Taal van de headset]\nSelecteer de taal voor gesproken meldingen en spraakopdrachten.",
                    "[Язык гарнитуры]\nВыберите язык голосовых подсказок и голосовых команд.",
                    "[耳机语言]\n请选择语音提示和语音命令的语言。",
                    "[Kuulokkeen kieli]\nValitse ääniopasteiden ja äänikomentojen kieli.",
                    "[Jazyk headsetu]\nVyberte jazyk hlasových výzev a hlasových příkazů.",
                    "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych i poleceń głosowych.")

ZT_LOCALIZED_GETTER(GetInfoUnitLanguage, "[Unit Language]\nSelect your voice prompt language.",
                    "[Langue de l'unité]\nSélectionnez la langue des messages vocaux.",
                    "[Gerätesprache]\nWählen Sie die Sprache für Sprachansagen.",
                    "[Lingua dell'unità]\nSelezionare la lingua dei messaggi vocali.",
                    "[ユニットの言語]\n音声ガイドの言語を選択してください。",
                    "[유닛 언어]\n음성 안내 언어를 선택하십시오.",
                    "[Idioma de la unidad]\nSeleccione el idioma de los avisos de voz.",
                    "[Taal van het apparaat]\nSelecteer de taal voor gesproken meldingen.",
                    "[Язык устройства]\nВыберите язык голосовых подсказок.", "[设备语言]\n请选择语音提示的语言。",
                    "[Laitteen kieli]\nValitse ääniopasteiden kieli.",
                    "[Jazyk jednotky]\nVyberte jazyk hlasových výzev.",
                    "[Język urządzenia]\nWybierz język komunikatów głosowych.")

ZT_LOCALIZED_GETTER(GetInfoHeadsetLanguage, "[Headset Language]\nSelect your voice prompt language.",
                    "[Langue du casque]\nSélectionnez la langue des messages vocaux.",
                    "[Headset-Sprache]\nWählen Sie die Sprache für Sprachansagen.",
                    "[Lingua auricolare]\nSelezionare la lingua dei messaggi vocali.",
                    "[ヘッドセットの言語]\n音声ガイドの言語を選択してください。",
                    "[헤드셋 언어]\n음성 안내 언어를 선택하십시오.",
                    "[Idioma de los auriculares]\nSeleccione el idioma de los avisos de voz.",
                    "[Taal van de headset]\nSelecteer de taal voor gesproken meldingen.",
                    "[Язык гарнитуры]\nВыберите язык голосовых подсказок.", "[耳机语言]\n请选择语音提示的语言。",
                    "[Kuulokkeen kieli]\nValitse ääniopasteiden kieli.",
                    "[Jazyk headsetu]\nVyberte jazyk hlasových výzev.",
                    "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych.")

ZT_LOCALIZED_GETTER(
    GetInfoAutoStartRecording,
    "[Auto-start Recording]\nWhen the Auto-Start Recording setting is enabled, the camera will automatically start recording video when the Zorvak-Tavquil is powered on.",
    "[Enregistrement automatique]\nLorsque le réglage Enregistrement automatique est activé, la caméra commence automatiquement à enregistrer une vidéo à la mise sous tension du Zorvak-Tavquil.",
    "[Automatischer Aufnahmestart]\nWenn der automatische Aufnahmestart aktiviert ist, beginnt die Kamera automatisch mit der Videoaufnahme, sobald der Zorvak-Tavquil eingeschaltet wird.",
    "[Avvio automatico registrazione]\nQuando l'avvio automatico della registrazione è attivato, la videocamera inizia automaticamente a registrare un video all'accensione dello Zorvak-Tavquil.",
    "[自動録画開始]\n自動録画開始を有効にすると、Zorvak-Tavquilの電源を入れたときにカメラが自動的に録画を開始します。",
    "[자동 녹화 시작]\n자동 녹화 시작을 사용하면 Zorvak-Tavquil의 전원을 켤 때 카메라가 자동으로 동영상 녹화를 시작합니다.",
    "[Inicio automático de grabación]\nCuando el inicio automático de grabación está activado, la cámara empieza a grabar vídeo automáticamente al encender el Zorvak-Tavquil.",
    "[Automatisch opnemen]\nAls automatisch opnemen is ingeschakeld, begint de camera automatisch video op te nemen wanneer de Zorvak-Tavquil wordt ingeschakeld.",
    "[Автозапуск записи]\nЕсли автозапуск записи включён, камера автоматически начинает запись видео при включении Zorvak-Tavquil.",
    "[自动开始录像]\n启用自动开始录像后，Zorvak-Tavquil 开机时相机将自动开始录制视频。",
    "[Automaattinen tallennuksen aloitus]\nKun automaattinen tallennuksen aloitus on käytössä, kamera alkaa tallentaa videota automaattisesti, kun Zorvak-Tavquil kytketään päälle.",
    "[Automatické spuštění nahrávání]\nPokud je automatické spuštění nahrávání povoleno, kamera po zapnutí zařízení Zorvak-Tavquil automaticky začne nahrávat video.",
    "[Automatyczne rozpoczęcie nagrywania]\nGdy automatyczne rozpoczęcie nagrywania jest włączone, kamera automatycznie zaczyna nagrywać wideo po włączeniu urządzenia Zorvak-Tavquil.")

ZT_LOCALIZED_GETTER(
    GetInfoPhotoMode,
    "[Photo Mode]\nYou can select the photo mode to be either single shot or burst shot. Single shot takes a single photo while burst shot takes 10 photos in one second.",
    "[Mode photo]\nVous pouvez choisir le mode photo unique ou rafale. Le mode photo unique prend une seule photo, tandis que le mode rafale prend 10 photos en une seconde.",
    "[Fotomodus]\nSie können als Fotomodus Einzelbild oder Serienbild wählen. Einzelbild nimmt ein einzelnes Foto auf, Serienbild nimmt 10 Fotos in einer Sekunde auf.",
    "[Modalità foto]\nÈ possibile impostare la modalità foto su scatto singolo o scatto a raffica. Lo scatto singolo acquisisce una sola foto, mentre lo scatto a raffica acquisisce 10 foto in un secondo.",
    "[写真モード]\n写真モードはシングルショットまたは連写から選択できます。シングルショットでは写真を1枚、連写では1秒間に10枚撮影します。",
    "[사진 모드]\n사진 모드를 단일 촬영 또는 연속 촬영으로 선택할 수 있습니다. 단일 촬영은 사진을 한 장 찍고, 연속 촬영은 1초에 10장을 찍습니다.",
    "[Modo foto]\nPuede elegir el modo foto entre disparo único o ráfaga. El disparo único toma una sola foto, mientras que la ráfaga toma 10 fotos en un segundo.",
    "[Fotomodus]\nU kunt de fotomodus instellen op enkele opname of serieopname. Enkele opname maakt één foto, serieopname maakt 10 foto's in één seconde.",
    "[Режим фото]\nМожно выбрать режим одиночного снимка или серийной съёмки. В режиме одиночного снимка делается одна фотография, в режиме серийной съёмки — 10 фотографий за секунду.",
    "[拍照模式]\n拍照模式可选择单拍或连拍。单拍拍摄一张照片，连拍在一秒内拍摄 10 张照片。",
    "[Valokuvatila]\nValokuvatilaksi voi valita yksittäiskuvan tai sarjakuvauksen. Yksittäiskuva ottaa yhden kuvan, sarjakuvaus 10 kuvaa sekunnissa.",
    "[Režim fotografií]\nRežim fotografií můžete nastavit na jednotlivý snímek nebo sériové snímání. Jednotlivý snímek pořídí jednu fotografii, sériové snímání pořídí 10 fotografií za sekundu.",
    "[Tryb zdjęć]\nTryb zdjęć można ustawić na pojedyncze zdjęcie lub zdjęcia seryjne. Pojedyncze zdjęcie to jedna fotografia, a zdjęcia seryjne to 10 fotografii w ciągu sekundy.")

namespace {
constexpr LocalizedText kVideoModeBefore2Texts = {
    "[Video Mode]\nYou can select the video mode to be either video mode or timelapse mode. Video mode records a standard video while timelapse mode records series of photos at timed intervals and makes it into a video.",
    "[Mode vidéo]\nVous pouvez choisir le mode vidéo ou le mode accéléré. Le mode vidéo enregistre une vidéo standard, tandis que le mode accéléré enregistre une série de photos à intervalles réguliers et en fait une vidéo.",
    "[Videomodus]\nSie können als Videomodus Video oder Zeitraffer wählen. Der Videomodus nimmt ein normales Video auf, der Zeitraffermodus nimmt in festen Abständen eine Fotoserie auf und erstellt daraus ein Video.",
    "[Modalità video]\nÈ possibile impostare la modalità video su video o timelapse. La modalità video registra un video standard, mentre la modalità timelapse registra una serie di foto a intervalli regolari e le trasforma in un video.",
    "[ビデオモード]\nビデオモードは、ビデオモードまたはタイムラプスモードから選択できます。ビデオモードでは通常のビデオを録画し、タイムラプスモードでは一定間隔で連続写真を撮影してビデオにします。",
    "[비디오 모드]\n비디오 모드를 비디오 모드 또는 타임랩스 모드로 선택할 수 있습니다. 비디오 모드는 일반 동영상을 녹화하고, 타임랩스 모드는 일정한 간격으로 연속 사진을 찍어 동영상으로 만듭니다.",
    "[Modo vídeo]\nPuede elegir el modo vídeo entre vídeo o timelapse. El modo vídeo graba un vídeo estándar, mientras que el modo timelapse graba una serie de fotos a intervalos regulares y las convierte en un vídeo.",
    "[Videomodus]\nU kunt de videomodus instellen op video of timelapse. De videomodus neemt een standaardvideo op, de timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van.",
    "[Режим видео]\nМожно выбрать режим видео или режим таймлапс. В режиме видео записывается обычное видео, а в режиме таймлапс через заданные интервалы делается серия снимков, из которых создаётся видео.",
    "[视频模式]\n视频模式可选择视频模式或延时摄影模式。视频模式录制标准视频，延时摄影模式按设定间隔拍摄一系列照片并合成为视频。",
    "[Videotila]\nVideotilaksi voi valita videotilan tai aikavälikuvaustilan. Videotila tallentaa tavallisen videon, aikavälikuvaustila ottaa kuvasarjan tietyin väliajoin ja koostaa siitä videon.",
    "[Režim videa]\nRežim videa můžete nastavit na video nebo časosběr. Režim videa nahrává standardní video, režim časosběru pořizuje sérii snímků v nastavených intervalech a vytvoří z nich video.",
    "[Tryb wideo]\nTryb wideo można ustawić na wideo lub tryb poklatkowy. Tryb wideo nagrywa standardowy film, a tryb poklatkowy wykonuje serię zdjęć w stałych odstępach czasu i tworzy z nich film."};
}  // namespace

namespace {
constexpr LocalizedText kVideoMode2OrNewerTexts =
    {
        "[Video Mode]\nYou can select the video mode to be video mode, timelapse mode, or loop recording mode. Video mode records a normal video. Timelaspe mode records series of photos at timed intervals and makes it into a video. Loop recording mode constantly records videos at timed intervals, replacing old video files when memory is full.", "[Mode vidéo]\nVous pouvez choisir le mode vidéo, le mode accéléré ou le mode enregistrement en boucle. Le mode vidéo enregistre une vidéo normale. Le mode accéléré enregistre une série de photos à intervalles réguliers et en fait une vidéo. Le mode enregistrement en boucle enregistre des vidéos en continu à intervalles réguliers et remplace les anciens fichiers vidéo lorsque la mémoire est pleine.", "[Videomodus]\nSie können als Videomodus Video, Zeitraffer oder Loop-Aufnahme wählen. Der Videomodus nimmt ein normales Video auf. Der Zeitraffermodus nimmt in festen Abständen eine Fotoserie auf und erstellt daraus ein Video. Der Loop-Aufnahmemodus nimmt fortlaufend Videos in festen Abständen auf und ersetzt alte Videodateien, wenn der Speicher voll ist.", "[Modalità video]\nÈ possibile impostare la modalità video su video, timelapse o registrazione in loop. La modalità video registra un video normale. La modalità timelapse registra una serie di foto a intervalli regolari e le trasforma in un video. La modalità registrazione in loop registra continuamente video a intervalli regolari, sostituendo i file video meno recenti quando la memoria è piena.", "[ビデオモード]\nビデオモードは、ビデオモード、タイムラプスモード、ループ録画モードから選択できます。ビデオモードでは通常のビデオを録画します。タイムラプスモードでは一定間隔で連続写真を撮影してビデオにします。ループ録画モードでは一定間隔でビデオを録画し続け、メモリーがいっぱいになると古いビデオファイルを上書きします。", "[비디오 모드]\n비디오 모드를 비디오 모드, 타임랩스 모드 또는 루프 녹화 모드로 선택할 수 있습니다. 비디오 모드는 일반 동영상을 녹화합니다. 타임랩스 모드는 일정한 간격으로 연속 사진을 찍어 동영상으로 만듭니다. 루프 녹화 모드는 일정한 간격으로 동영상을 계속 녹화하며, 메모리가 가득 차면 오래된 동영상 파일을 덮어씁니다.", "[Modo vídeo]\nPuede elegir el modo vídeo entre vídeo, timelapse o grabación en bucle. El modo vídeo graba un vídeo normal. El modo timelapse graba una serie de fotos a intervalos regulares y las convierte en un vídeo. El modo grabación en bucle graba vídeos continuamente a intervalos regulares y sustituye los archivos de vídeo antiguos cuando la memoria está llena.", "[Videomodus]\nU kunt de videomodus instellen op video, timelapse of lusopname. De videomodus neemt een normale video op. De timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van. De lusopnamemodus neemt doorlopend video's op met vaste tussenpozen en vervangt oude videobestanden wanneer het geheugen vol is.", "[Режим видео]\nМожно выбрать режим видео, режим таймлапс или режим циклической записи. В режиме видео записывается обычное видео. В режиме таймлапс через заданные интервалы делается серия снимков, из которых создаётся видео. В режиме циклической записи видео записывается непрерывно отрезками заданной длины, а при заполнении памяти старые видеофайлы заменяются новыми.", "[视频模式]\n视频模式可选择视频模式、延时摄影模式或循环录像模式。视频模式录制普通视频。延时摄影模式按设定间隔拍摄一系列照片并合成为视频。循环录像模式按设定间隔持续录制视频，存储空间已满时会覆盖旧的视频文件。", "[Videotila]\nVideotilaksi voi valita videotilan, aikavälikuvaustilan tai silmukkatallennustilan. Videotila tallentaa tavallisen videon. Aikavälikuvaustila ottaa kuvasarjan tietyin väliajoin ja koostaa siitä videon. Silmukkatallennustila tallentaa videota jatkuvasti tietyin väliajoin ja korvaa vanhat videotiedostot, kun muisti on täynnä.", "[Režim videa]\nRežim videa můžete nastavit na video, časosběr nebo smyčkové nahrávání. Režim videa nahrává běžné video. Režim časosběru pořizuje sérii snímků v nastavených intervalech a vytvoří z nich video. Režim smyčkového nahrávání nepřetržitě nahrává videa v nastavených intervalech a při zaplnění paměti nahrazuje starší videosoubory.", "[Tryb wideo]\nTryb wideo można ustawić na wideo, tryb poklatkowy lub nagrywanie w pętli. Tryb wideo nagrywa zwykły film. Tryb poklatkowy wykonuje serię zdjęć w stałych odstępach czasu i tworzy z nich film. Tryb nagrywania w pętli stale nagrywa filmy w stałych odstępach czasu, zastępując starsze pliki wideo, gdy pamięć jest pełna."};
}  // namespace

ZT_LOCALIZED_GETTER(
    GetInfoVideoResolution,
    "[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps.",
    "[Résolution vidéo]\nVous pouvez choisir la résolution vidéo 1080p/30 i/s, 720p/60 i/s ou 720p/30 i/s.",
    "[Videoauflösung]\nSie können als Videoauflösung 1080p/30fps, 720p/60fps oder 720p/30fps wählen.",
    "[Risoluzione video]\nÈ possibile impostare la risoluzione video su 1080p/30fps, 720p/60fps o 720p/30fps.",
    "[ビデオ解像度]\nビデオ解像度は1080p/30fps、720p/60fps、720p/30fpsから選択できます。",
    "[비디오 해상도]\n비디오 해상도를 1080p/30fps, 720p/60fps 또는 720p/30fps로 선택할 수 있습니다.",
    "[Resolución de vídeo]\nPuede elegir la resolución de vídeo entre 1080p/30fps, 720p/60fps o 720p/30fps.",
    "[Videoresolutie]\nU kunt de videoresolutie instellen op 1080p/30fps, 720p/60fps of 720p/30fps.",
    "[Разрешение видео]\nМожно выбрать разрешение видео: 1080p/30 кадр/с, 720p/60 кадр/с или 720p/30 кадр/с.",
    "[视频分辨率]\n视频分辨率可选择 1080p/30帧/秒、720p/60帧/秒或 720p/30帧/秒。",
    "[Videon tarkkuus]\nVideon tarkkuudeksi voi valita 1080p/30fps, 720p/60fps tai 720p/30fps.",
    "[Rozlišení videa]\nRozlišení videa můžete nastavit na 1080p/30fps, 720p/60fps nebo 720p/30fps.",
    "[Rozdzielczość wideo]\nRozdzielczość wideo można ustawić na 1080p/30fps, 720p/60fps lub 720p/30fps.")

ZT_LOCALIZED_GETTER(
    GetInfoTimelapseInterval,
    "[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 seconds.",
    "[Intervalle du mode accéléré]\nVous pouvez choisir un intervalle de 1 seconde ou de 10 secondes pour le mode accéléré.",
    "[Zeitrafferintervall]\nSie können als Zeitrafferintervall 1 Sekunde oder 10 Sekunden wählen.",
    "[Intervallo timelapse]\nÈ possibile impostare l'intervallo timelapse su 1 secondo o 10 secondi.",
    "[タイムラプス間隔]\nタイムラプス間隔は1秒または10秒から選択できます。",
    "[타임랩스 간격]\n타임랩스 간격을 1초 또는 10초로 선택할 수 있습니다.",
    "[Intervalo de timelapse]\nPuede elegir un intervalo de timelapse de 1 segundo o de 10 segundos.",
    "[Timelapse-interval]\nU kunt het timelapse-interval instellen op 1 seconde of 10 seconden.",
    "[Интервал таймлапса]\nМожно выбрать интервал таймлапса: 1 секунда или 10 секунд.",
    "[延时摄影间隔]\n延时摄影间隔可选择 1 秒或 10 秒。",
    "[Aikavälikuvauksen väli]\nAikavälikuvauksen väliksi voi valita 1 sekunnin tai 10 sekuntia.",
    "[Interval časosběru]\nInterval časosběru můžete nastavit na 1 sekundu nebo 10 sekund.",
    "[Interwał poklatkowy]\nInterwał trybu poklatkowego można ustawić na 1 sekundę lub 10 sekund.")

ZT_LOCALIZED_GETTER(
    GetInfoVideoTaggingInterval,
    "[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 mins.",
    "[Intervalle de marquage vidéo]\nVous pouvez choisir un intervalle de marquage vidéo de 1 min, 3 min ou 5 min.",
    "[Video-Markierungsintervall]\nSie können als Video-Markierungsintervall 1 Min., 3 Min. oder 5 Min. wählen.",
    "[Intervallo tag video]\nÈ possibile impostare l'intervallo dei tag video su 1 min, 3 min o 5 min.",
    "[ビデオタグ間隔]\nビデオタグ間隔は1分、3分、5分から選択できます。",
    "[비디오 태그 간격]\n비디오 태그 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    "[Intervalo de etiquetado de vídeo]\nPuede elegir un intervalo de etiquetado de vídeo de 1 min, 3 min o 5 min.",
    "[Interval videomarkering]\nU kunt het interval voor videomarkering instellen op 1 min, 3 min of 5 min.",
    "[Интервал меток видео]\nМожно выбрать интервал меток видео: 1 мин, 3 мин или 5 мин.",
    "[视频标记间隔]\n视频标记间隔可选择 1 分钟、3 分钟或 5 分钟。",
    "[Videon merkintäväli]\nVideon merkintäväliksi voi valita 1 min, 3 min tai 5 min.",
    "[Interval značkování videa]\nInterval značkování videa můžete nastavit na 1 min, 3 min nebo 5 min.",
    "[Interwał oznaczania wideo]\nInterwał oznaczania wideo można ustawić na 1 min, 3 min lub 5 min.")

ZT_LOCALIZED_GETTER(
    GetInfoLoopRecordingInterval,
    "[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or 5 mins.",
    "[Intervalle d'enregistrement en boucle]\nVous pouvez choisir un intervalle d'enregistrement en boucle de 1 min, 3 min ou 5 min.",
    "[Loop-Aufnahmeintervall]\nSie können als Loop-Aufnahmeintervall 1 Min., 3 Min. oder 5 Min. wählen.",
    "[Intervallo registrazione in loop]\nÈ possibile impostare l'intervallo di registrazione in loop su 1 min, 3 min o 5 min.",
    "[ループ録画間隔]\nループ録画間隔は1分、3分、5分から選択できます。",
    "[루프 녹화 간격]\n루프 녹화 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    "[Intervalo de grabación en bucle]\nPuede elegir un intervalo de grabación en bucle de 1 min, 3 min o 5 min.",
    "[Lusopname-interval]\nU kunt het lusopname-interval instellen op 1 min, 3 min of 5 min.",
    "[Интервал циклической записи]\nМожно выбрать интервал циклической записи: 1 мин, 3 мин или 5 мин.",
    "[循环录像间隔]\n循环录像间隔可选择 1 分钟、3 分钟或 5 分钟。",
    "[Silmukkatallennuksen väli]\nSilmukkatallennuksen väliksi voi valita 1 min, 3 min tai 5 min.",
    "[Interval smyčkového nahrávání]\nInterval smyčkového nahrávání můžete nastavit na 1 min, 3 min nebo 5 min.",
    "[Interwał nagrywania w pętli]\nInterwał nagrywania w pętli można ustawić na 1 min, 3 min lub 5 min.")

ZT_LOCALIZED_GETTER(
    GetInfoVideoMicrophoneGain,
    "[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, or high.",
    "[Gain du micro vidéo]\nVous pouvez régler le gain du microphone de vos vidéos sur faible, moyen ou élevé.",
    "[Mikrofonverstärkung für Video]\nSie können die Mikrofonverstärkung Ihrer Videos auf niedrig, mittel oder hoch einstellen.",
    "[Guadagno microfono video]\nÈ possibile impostare il guadagno del microfono dei video su basso, medio o alto.",
    "[ビデオのマイクゲイン]\nビデオのマイクゲインは低、中、高から選択できます。",
    "[비디오 마이크 게인]\n동영상의 마이크 게인을 낮음, 중간 또는 높음으로 선택할 수 있습니다.",
    "[Ganancia del micrófono de vídeo]\nPuede ajustar la ganancia del micrófono de sus vídeos en baja, media o alta.",
    "[Microfoonversterking video]\nU kunt de microfoonversterking van uw video's instellen op laag, gemiddeld of hoog.",
    "[Усиление микрофона при видеозаписи]\nМожно выбрать усиление микрофона для видео: низкое, среднее или высокое.",
    "[视频麦克风增益]\n视频的麦克风增益可选择低、中或高。",
    "[Videon mikrofonin vahvistus]\nVideoiden mikrofonin vahvistukseksi voi valita matalan, keskitason tai korkean.",
    "[Zisk mikrofonu pro video]\nZisk mikrofonu pro vaše videa můžete nastavit na nízký, střední nebo vysoký.",
    "[Wzmocnienie mikrofonu wideo]\nWzmocnienie mikrofonu w filmach można ustawić na niskie, średnie lub wysokie.")

ZT_LOCALIZED_GETTER(
    GetInfoDateCaption,
    "[Date Caption]\nYou can record or hide date caption during video recording. Turn on the Jexavo Camera and the date will be synced with your phone automatically.",
    "[Affichage de la date]\nVous pouvez enregistrer ou masquer la date pendant l'enregistrement vidéo. Allumez la caméra Jexavo et la date sera synchronisée automatiquement avec votre téléphone.",
    "[Datumseinblendung]\nSie können das Datum bei der Videoaufnahme einblenden oder ausblenden. Schalten Sie die Jexavo-Kamera ein, dann wird das Datum automatisch mit Ihrem Telefon synchronisiert.",
    "[Didascalia data]\nÈ possibile registrare o nascondere la data durante la registrazione video. Accendere la videocamera Jexavo e la data verrà sincronizzata automaticamente con il telefono.",
    "[日付表示]\nビデオ録画中に日付を記録するか非表示にするかを選択できます。Jexavoカメラの電源を入れると、日付がスマートフォンと自動的に同期されます。",
    "[날짜 표시]\n동영상 녹화 중 날짜를 기록하거나 숨길 수 있습니다. Jexavo 카메라를 켜면 날짜가 휴대폰과 자동으로 동기화됩니다.",
    "[Leyenda de fecha]\nPuede grabar u ocultar la fecha durante la grabación de vídeo. Encienda la cámara Jexavo y la fecha se sincronizará automáticamente con su teléfono.",
    "[Datumweergave]\nU kunt de datum tijdens het opnemen van video opnemen of verbergen. Schakel de Jexavo-camera in, dan wordt de datum automatisch met uw telefoon gesynchroniseerd.",
    "[Отметка даты]\nВо время видеозаписи дату можно записывать или скрывать. Включите камеру Jexavo, и дата автоматически синхронизируется с телефоном.",
    "[日期标注]\n录制视频时可以记录或隐藏日期。打开 Jexavo 相机后，日期将自动与手机同步。",
    "[Päivämäärämerkintä]\nVoit tallentaa tai piilottaa päivämäärän videota tallennettaessa. Kytke Jexavo-kamera päälle, niin päivämäärä synkronoidaan automaattisesti puhelimesi kanssa.",
    "[Zobrazení data]\nBěhem nahrávání videa můžete datum zaznamenat nebo skrýt. Zapněte kameru Jexavo a datum se automaticky synchronizuje s telefonem.",
    "[Znacznik daty]\nPodczas nagrywania wideo możesz zapisywać lub ukrywać datę. Włącz kamerę Jexavo, a data zostanie automatycznie zsynchronizowana z telefonem.")

ZT_LOCALIZED_GETTER(
    GetInfoSpeakerSoundRecording,
    "[Speaker Sound Recording]\nYou can choose to turn on %s and record everything you hear through your speakers as well as your voice during video recording. Turn off %s if you want to record your voice only.",
    "[Enregistrement du son des haut-parleurs]\nVous pouvez activer %s pour enregistrer tout ce que vous entendez dans vos haut-parleurs ainsi que votre voix pendant l'enregistrement vidéo. Désactivez %s si vous voulez enregistrer uniquement votre voix.",
    "[Lautsprecherton aufnehmen]\nSie können %s einschalten, um bei der Videoaufnahme alles aufzunehmen, was Sie über Ihre Lautsprecher hören, und dazu Ihre Stimme. Schalten Sie %s aus, wenn Sie nur Ihre Stimme aufnehmen möchten.",
    "[Registrazione audio altoparlanti]\nÈ possibile attivare %s e registrare tutto ciò che si sente dagli altoparlanti oltre alla propria voce durante la registrazione video. Disattivare %s se si desidera registrare solo la propria voce.",
    "[スピーカー音声の録音]\n%sをオンにすると、ビデオ録画中にスピーカーから聞こえるすべての音と自分の声を録音できます。自分の声だけを録音したい場合は、%sをオフにしてください。",
    "[스피커 소리 녹음]\n%s을(를) 켜면 동영상 녹화 중 스피커로 들리는 모든 소리와 자신의 목소리를 녹음할 수 있습니다. 자신의 목소리만 녹음하려면 %s을(를) 끄십시오.",
    "[Grabación del sonido de los altavoces]\nPuede activar %s para grabar todo lo que oye por los altavoces, además de su voz, durante la grabación de vídeo. Desactive %s si solo quiere grabar su voz.",
    "[Luidsprekergeluid opnemen]\nU kunt %s inschakelen om tijdens het opnemen van video alles op te nemen wat u via uw luidsprekers hoort, samen met uw stem. Schakel %s uit als u alleen uw stem wilt opnemen.",
    "[Запись звука динамиков]\nВключите функцию %s, чтобы во время видеозаписи записывать всё, что вы слышите через динамики, а также свой голос. Отключите %s, если хотите записывать только свой голос.",
    "[扬声器声音录制]\n开启 %s 后，录制视频时可以录下您通过扬声器听到的所有声音以及您自己的声音。如果只想录制自己的声音，请关闭 %s。",
    "[Kaiutinäänen tallennus]\nVoit ottaa käyttöön asetuksen %s, jolloin videota tallennettaessa tallentuu kaikki, mitä kuulet kaiuttimista, sekä oma äänesi. Poista %s käytöstä, jos haluat tallentaa vain oman äänesi.",
    "[Nahrávání zvuku z reproduktorů]\nZapnutím funkce %s můžete během nahrávání videa nahrávat vše, co slyšíte z reproduktorů, i svůj hlas. Pokud chcete nahrávat pouze svůj hlas, funkci %s vypněte.",
    "[Nagrywanie dźwięku z głośników]\nWłącz funkcję %s, aby podczas nagrywania wideo rejestrować wszystko, co słyszysz w głośnikach, a także swój głos. Wyłącz funkcję %s, jeśli chcesz nagrywać tylko swój głos.")

ZT_LOCALIZED_GETTER(
    GetInfoAutoCameraSleep,
    "[Auto Camera Sleep]\nYou can choose to turn on %s and set the camera to automatically power off after five minutes of inactivity. Turn off %s if you do not want your camera to turn off automatically.",
    "[Mise en veille auto de la caméra]\nVous pouvez activer %s pour que la caméra s'éteigne automatiquement après cinq minutes d'inactivité. Désactivez %s si vous ne voulez pas que la caméra s'éteigne automatiquement.",
    "[Automatischer Kamera-Ruhemodus]\nSie können %s einschalten, damit sich die Kamera nach fünf Minuten ohne Aktivität automatisch ausschaltet. Schalten Sie %s aus, wenn sich Ihre Kamera nicht automatisch ausschalten soll.",
    "[Sospensione automatica videocamera]\nÈ possibile attivare %s per far spegnere automaticamente la videocamera dopo cinque minuti di inattività. Disattivare %s se non si desidera che la videocamera si spenga automaticamente.",
    "[カメラの自動スリープ]\n%sをオンにすると、操作がない状態が5分間続いたときにカメラの電源が自動的に切れます。カメラの電源を自動的に切りたくない場合は、%sをオフにしてください。",
    "[카메라 자동 절전]\n%s을(를) 켜면 5분 동안 사용하지 않을 때 카메라 전원이 자동으로 꺼집니다. 카메라가 자동으로 꺼지지 않게 하려면 %s을(를) 끄십시오.",
    "[Suspensión automática de la cámara]\nPuede activar %s para que la cámara se apague automáticamente tras cinco minutos de inactividad. Desactive %s si no quiere que la cámara se apague automáticamente.",
    "[Automatische slaapstand camera]\nU kunt %s inschakelen zodat de camera na vijf minuten zonder activiteit automatisch uitgaat. Schakel %s uit als u niet wilt dat uw camera automatisch uitgaat.",
    "[Автоматический спящий режим камеры]\nВключите функцию %s, чтобы камера автоматически выключалась после пяти минут бездействия. Отключите %s, если не хотите, чтобы камера выключалась автоматически.",
    "[相机自动休眠]\n开启 %s 后，相机在闲置五分钟后将自动关机。如果不希望相机自动关机，请关闭 %s。",
    "[Kameran automaattinen lepotila]\nVoit ottaa käyttöön asetuksen %s, jolloin kamera sammuu automaattisesti viiden minuutin käyttämättömyyden jälkeen. Poista %s käytöstä, jos et halua kameran sammuvan automaattisesti.",
    "[Automatický spánek kamery]\nZapnutím funkce %s nastavíte, aby se kamera po pěti minutách nečinnosti automaticky vypnula. Pokud nechcete, aby se kamera vypínala automaticky, funkci %s vypněte.",
    "[Automatyczne usypianie kamery]\nWłącz funkcję %s, aby kamera wyłączała się automatycznie po pięciu minutach bezczynności. Wyłącz funkcję %s, jeśli nie chcesz, aby kamera wyłączała się automatycznie.")

ZT_LOCALIZED_GETTER_TO_FINNISH(
    GetInfoEssConfiguration, "[ESS Configuration]\nFrom the drop down menu select the desired operating mode.",
    "[Configuration ESS]\nDans le menu déroulant, sélectionnez le mode de fonctionnement souhaité.",
    "[ESS-Konfiguration]\nWählen Sie im Dropdown-Menü die gewünschte Betriebsart aus.",
    "[Configurazione ESS]\nSelezionare dal menu a discesa la modalità di funzionamento desiderata.",
    "[ESSStatusInfo]\nESSStatusInfo", "[ESSStatusInfo]\nESSStatusInfo",
    "[Configuración ESS]\nSeleccione en el menú desplegable el modo de funcionamiento deseado.",
    "[ESS-configuratie]\nSelecteer in het vervolgkeuzemenu de gewenste werkingsmodus.",
    "[ESSStatusInfo]\nESSStatusInfo", "[ESSStatusInfo]\nESSStatusInfo", "[ESSStatusInfo]\nESSStatusInfo")

ZT_LOCALIZED_GETTER_TO_FINNISH(
    GetInfoEssSensitivity,
    "[ESS Sensitivity]\nLow level: the brake light is activated only if you brake hard.\nHigh level: the brake light  is activated even if you brake softly.",
    "[Sensibilité ESS]\nNiveau faible : le feu stop ne s'allume que si vous freinez fort.\nNiveau élevé : le feu stop s'allume même si vous freinez doucement.",
    "[ESS-Empfindlichkeit]\nNiedrige Stufe: Das Bremslicht leuchtet nur bei starkem Bremsen auf.\nHohe Stufe: Das Bremslicht leuchtet auch bei sanftem Bremsen auf.",
    "[Sensibilità ESS]\nLivello basso: la luce di stop si accende solo in caso di frenata brusca.\nLivello alto: la luce di stop si accende anche con una frenata leggera.",
    "[ESSSensitivity]\nESSSensitivityInfo", "[ESSSensitivity]\nESSSensitivityInfo",
    "[Sensibilidad ESS]\nNivel bajo: la luz de freno solo se enciende si frena con fuerza.\nNivel alto: la luz de freno se enciende incluso si frena suavemente.",
    "[ESS-gevoeligheid]\nLaag niveau: het remlicht gaat alleen aan als u hard remt.\nHoog niveau: het remlicht gaat ook aan als u zacht remt.",
    "[ESSSensitivity]\nESSSensitivityInfo", "[ESSSensitivity]\nESSSensitivityInfo",
    "[ESSSensitivity]\nESSSensitivityInfo")

std::string GetInfoVideoMode(int nLanguage, bool bFirmware2OrNewer) {
    return PickText(bFirmware2OrNewer ? kVideoMode2OrNewerTexts : kVideoModeBefore2Texts, nLanguage);
}

std::string GetInfoEnhancedDataRate(int nLanguage, std::string_view supportAddress) {
    return FillPlaceholders(PickText(kEnhancedDataRateTemplates, nLanguage), {supportAddress});
}

std::string GetTextSecondsRange(int nLanguage) { return FillPlaceholders("%s (3 ~ 60)", {GetTextSeconds(nLanguage)}); }

}  // namespace zt::text
