/*
 * Turns a page number and a language into the wizard's page titles and status-line texts. The
 * title, in-progress, success and failure getters share one path: FindPage maps the number to a
 * row of kPages, the row points to a list with one text per language, and PickText takes the entry
 * for nLanguage. Ready texts are not in that table, because GetStatusReady composes them on each
 * call from a format, the page title and, for some USB product IDs, a sentence about the missing
 * backup. Some success texts leave here with their placeholders still open. The tables are
 * constants, so this code keeps nothing between calls and the getters can be called in any order.
 */
#include "core/text/status_texts.h"

#include "core/support/usb_id_ranges.h"
#include "core/text/general_texts.h"
#include "core/text/getter_macro.h"

namespace zt::text {

// Order of every list: English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese,
// Finnish, Czech, Polish.

namespace {

// A plain string instead of a LocalizedText, so it needs no language index. Only GetTextPageTitle
// falls back to it; the status getters answer an unknown page with an empty string.
constexpr const char* kModeNotAvailable = "MODE NOT AVAILABLE";

// The position in a list is the language index, so a new text must keep its place. Take care with
// the commas: C++ joins adjacent string literals, so a lost comma merges two languages into one
// entry and moves each later one up by one place. This title is never part of a ready text, as
// GetStatusReady handles page 1 with its own format.
constexpr LocalizedText kTitleWelcome = {"WELCOME",    "BIENVENUE",  "WILLKOMMEN", "BENVENUTO",        "ようこそ",
                                         "환영합니다", "BIENVENIDO", "WELKOM",     "ДОБРО ПОЖАЛОВАТЬ", "欢迎",
                                         "TERVETULOA", "VÍTEJTE",    "WITAMY"};
// Besides being shown as a title, this text is inserted unchanged into kReadyFormat, giving "Ready
// for DEVICE RECOGNITION" in English. A rewording here therefore also changes the ready line of
// page 2, and the same link holds for the titles of the later pages.
constexpr LocalizedText kTitleRecognition = {"DEVICE RECOGNITION",
                                             "RECONNAISSANCE DE L'APPAREIL",
                                             "GERÄTEERKENNUNG",
                                             "RICONOSCIMENTO DISPOSITIVO",
                                             "デバイス認識",
                                             "장치 인식",
                                             "RECONOCIMIENTO DEL DISPOSITIVO",
                                             "APPARAATHERKENNING",
                                             "РАСПОЗНАВАНИЕ УСТРОЙСТВА",
                                             "设备识别",
                                             "LAITTEEN TUNNISTUS",
                                             "ROZPOZNÁNÍ ZAŘÍZENÍ",
                                             "ROZPOZNAWANIE URZĄDZENIA"};
// Goes into either of two ready formats: kReadyFormat normally, kReadyBackupFormat when the
// product ID is in firmware-management mode. The wording has to read well in both.
constexpr LocalizedText kTitleUpdate = {"FIRMWARE UPDATE",
                                        "MISE À JOUR DU MICROLOGICIEL",
                                        "FIRMWARE-UPDATE",
                                        "AGGIORNAMENTO FIRMWARE",
                                        "ファームウェアアップデート",
                                        "펌웨어 업데이트",
                                        "ACTUALIZACIÓN DEL FIRMWARE",
                                        "FIRMWARE-UPDATE",
                                        "ОБНОВЛЕНИЕ ПРОШИВКИ",
                                        "固件更新",
                                        "LAITEOHJELMISTON PÄIVITYS",
                                        "AKTUALIZACE FIRMWARU",
                                        "AKTUALIZACJA OPROGRAMOWANIA SPRZĘTOWEGO"};
// Like the update title, this one can be followed by the backup sentence in the ready text, since
// page 4 takes the same branch as page 3.
constexpr LocalizedText kTitleRestore = {"FIRMWARE RESTORE",
                                         "RESTAURATION DU MICROLOGICIEL",
                                         "FIRMWARE-WIEDERHERSTELLUNG",
                                         "RIPRISTINO FIRMWARE",
                                         "ファームウェア復元",
                                         "펌웨어 복원",
                                         "RESTAURACIÓN DEL FIRMWARE",
                                         "FIRMWAREHERSTEL",
                                         "ВОССТАНОВЛЕНИЕ ПРОШИВКИ",
                                         "固件恢复",
                                         "LAITEOHJELMISTON PALAUTUS",
                                         "OBNOVENÍ FIRMWARU",
                                         "PRZYWRACANIE OPROGRAMOWANIA SPRZĘTOWEGO"};
// Shared by three rows of kPages, so pages 5, 6 and 7 can't be told apart by their title, nor by
// the ready text built from it. A title for just one of them needs its own list and a change to
// that row.
constexpr LocalizedText kTitleSetting = {"DEVICE SETTING",
                                         "PARAMÈTRES DE L'APPAREIL",
                                         "GERÄTEEINSTELLUNGEN",
                                         "IMPOSTAZIONI DISPOSITIVO",
                                         "デバイス設定",
                                         "장치 설정",
                                         "AJUSTES DEL DISPOSITIVO",
                                         "APPARAATINSTELLINGEN",
                                         "НАСТРОЙКИ УСТРОЙСТВА",
                                         "设备设置",
                                         "LAITTEEN ASETUKSET",
                                         "NASTAVENÍ ZAŘÍZENÍ",
                                         "USTAWIENIA URZĄDZENIA"};

// Page 1: the caption of the NEXT button goes into the placeholder.
constexpr LocalizedText kReadyWelcomeFormat = {"Press %s to proceed.",
                                               "Appuyez sur [%s] pour continuer.",
                                               "Drücken Sie [%s], um fortzufahren.",
                                               "Premere [%s] per continuare.",
                                               "「%s」を押して進みます。",
                                               "%s 버튼을 눌러 계속 진행하십시오.",
                                               "Pulse [%s] para continuar.",
                                               "Druk op [%s] om door te gaan.",
                                               "Нажмите [%s], чтобы продолжить.",
                                               "按 [%s] 继续。",
                                               "Jatka painamalla [%s].",
                                               "Pokračujte stisknutím [%s].",
                                               "Naciśnij [%s], aby kontynuować."};
// The page title goes into the placeholder.
constexpr LocalizedText kReadyFormat = {"Ready for %s", "Prêt pour %s",  "Bereit für %s", "Pronto per %s",
                                        "%sの準備完了", "%s 준비 완료",  "Listo para %s", "Klaar voor %s",
                                        "Готово: %s",   "%s 已准备就绪", "Valmis: %s",    "Připraveno: %s",
                                        "Gotowe: %s"};
// The escaped placeholder takes the page title, the plain one the text of GetTextCannotMakeBackup.
constexpr LocalizedText kReadyBackupFormat = {
    "Ready for %%s. %s", "Prêt pour %%s. %s",   "Bereit für %%s. %s", "Pronto per %%s. %s", "%%sの準備完了. %s",
    "%%s 준비 완료. %s", "Listo para %%s. %s",  "Klaar voor %%s. %s", "Готово: %%s. %s",    "%%s 已准备就绪. %s",
    "Valmis: %%s. %s",   "Připraveno: %%s. %s", "Gotowe: %%s. %s"};

// Has no placeholder: the device's name first appears in the success text of this page. The
// in-progress texts are returned as they stand, so a "%s" added to one would reach the caller
// unfilled.
constexpr LocalizedText kInProgressWelcome = {"On selecting device.",       "Sélection de l'appareil en cours.",
                                              "Gerät wird ausgewählt.",     "Selezione del dispositivo in corso.",
                                              "デバイスを選択しています。", "장치를 선택하는 중입니다.",
                                              "Seleccionando dispositivo.", "Apparaat wordt geselecteerd.",
                                              "Выбор устройства.",          "正在选择设备。",
                                              "Valitaan laitetta.",         "Probíhá výběr zařízení.",
                                              "Trwa wybieranie urządzenia."};
// In-progress sentences carry their own closing full stop, as here, while the success texts of
// pages 3 to 7 and the failure texts have none. Keep that difference in mind when adding text
// after them.
constexpr LocalizedText kInProgressRecognition = {
    "On recognizing device.",        "Reconnaissance de l'appareil en cours.",
    "Gerät wird erkannt.",           "Riconoscimento del dispositivo in corso.",
    "デバイスを認識しています。",    "장치를 인식하는 중입니다.",
    "Reconociendo dispositivo.",     "Apparaat wordt herkend.",
    "Распознавание устройства.",     "正在识别设备。",
    "Tunnistetaan laitetta.",        "Probíhá rozpoznávání zařízení.",
    "Trwa rozpoznawanie urządzenia."};
constexpr LocalizedText kInProgressUpdate = {"On updating firmware.",
                                             "Mise à jour du micrologiciel en cours.",
                                             "Firmware wird aktualisiert.",
                                             "Aggiornamento del firmware in corso.",
                                             "ファームウェアをアップデートしています。",
                                             "펌웨어를 업데이트하는 중입니다.",
                                             "Actualizando firmware.",
                                             "Firmware wordt bijgewerkt.",
                                             "Обновление прошивки.",
                                             "正在更新固件。",
                                             "Päivitetään laiteohjelmistoa.",
                                             "Probíhá aktualizace firmwaru.",
                                             "Trwa aktualizacja oprogramowania sprzętowego."};
constexpr LocalizedText kInProgressRestore = {"On restoring firmware.",
                                              "Restauration du micrologiciel en cours.",
                                              "Firmware wird wiederhergestellt.",
                                              "Ripristino del firmware in corso.",
                                              "ファームウェアを復元しています。",
                                              "펌웨어를 복원하는 중입니다.",
                                              "Restaurando firmware.",
                                              "Firmware wordt hersteld.",
                                              "Восстановление прошивки.",
                                              "正在恢复固件。",
                                              "Palautetaan laiteohjelmistoa.",
                                              "Probíhá obnovení firmwaru.",
                                              "Trwa przywracanie oprogramowania sprzętowego."};
// One list serves pages 5, 6 and 7, so the wording must stay general enough for each of the
// settings pages.
constexpr LocalizedText kInProgressSetting = {"On saving device setting.",
                                              "Enregistrement des paramètres de l'appareil en cours.",
                                              "Geräteeinstellungen werden gespeichert.",
                                              "Salvataggio delle impostazioni del dispositivo in corso.",
                                              "デバイス設定を保存しています。",
                                              "장치 설정을 저장하는 중입니다.",
                                              "Guardando ajustes del dispositivo.",
                                              "Apparaatinstellingen worden opgeslagen.",
                                              "Сохранение настроек устройства.",
                                              "正在保存设备设置。",
                                              "Tallennetaan laitteen asetuksia.",
                                              "Probíhá ukládání nastavení zařízení.",
                                              "Trwa zapisywanie ustawień urządzenia."};

// The selected device's name, then a further sentence.
constexpr LocalizedText kSuccessWelcome = {
    "%s selected. %s", "%s sélectionné. %s",  "%s ausgewählt. %s",   "%s selezionato. %s", "%sが選択されました。%s",
    "%s 선택됨. %s",   "%s seleccionado. %s", "%s geselecteerd. %s", "Выбрано: %s. %s",    "已选择 %s。%s",
    "%s valittu. %s",  "Vybráno: %s. %s",     "Wybrano: %s. %s"};
// The ready text of the page that follows.
constexpr LocalizedText kSuccessRecognition = {"Device recognized successfully. %s",
                                               "Appareil reconnu. %s",
                                               "Gerät erfolgreich erkannt. %s",
                                               "Dispositivo riconosciuto correttamente. %s",
                                               "デバイスを認識しました。%s",
                                               "장치를 인식했습니다. %s",
                                               "Dispositivo reconocido correctamente. %s",
                                               "Apparaat herkend. %s",
                                               "Устройство распознано. %s",
                                               "设备识别成功。%s",
                                               "Laite tunnistettu. %s",
                                               "Zařízení bylo rozpoznáno. %s",
                                               "Urządzenie zostało rozpoznane. %s"};
// From page 3 on the success texts have no placeholder, so what GetStatusSuccess returns is
// already final. Pages 1 and 2 differ: theirs need two texts and one text filled in.
constexpr LocalizedText kSuccessUpdate = {"Firmware updated successfully",
                                          "Micrologiciel mis à jour",
                                          "Firmware erfolgreich aktualisiert",
                                          "Firmware aggiornato correttamente",
                                          "ファームウェアのアップデートが完了しました",
                                          "펌웨어를 업데이트했습니다",
                                          "Firmware actualizado correctamente",
                                          "Firmware bijgewerkt",
                                          "Прошивка обновлена",
                                          "固件更新成功",
                                          "Laiteohjelmisto päivitetty",
                                          "Firmware byl aktualizován",
                                          "Oprogramowanie sprzętowe zostało zaktualizowane"};
constexpr LocalizedText kSuccessRestore = {"Firmware restored successfully",
                                           "Micrologiciel restauré",
                                           "Firmware erfolgreich wiederhergestellt",
                                           "Firmware ripristinato correttamente",
                                           "ファームウェアの復元が完了しました",
                                           "펌웨어를 복원했습니다",
                                           "Firmware restaurado correctamente",
                                           "Firmware hersteld",
                                           "Прошивка восстановлена",
                                           "固件恢复成功",
                                           "Laiteohjelmisto palautettu",
                                           "Firmware byl obnoven",
                                           "Oprogramowanie sprzętowe zostało przywrócone"};
// Also the result text of pages 5 to 7 alike, in step with their shared title and in-progress
// text.
constexpr LocalizedText kSuccessSetting = {"Device setting saved successfully",
                                           "Paramètres de l'appareil enregistrés",
                                           "Geräteeinstellungen erfolgreich gespeichert",
                                           "Impostazioni del dispositivo salvate correttamente",
                                           "デバイス設定を保存しました",
                                           "장치 설정을 저장했습니다",
                                           "Ajustes del dispositivo guardados correctamente",
                                           "Apparaatinstellingen opgeslagen",
                                           "Настройки устройства сохранены",
                                           "设备设置保存成功",
                                           "Laitteen asetukset tallennettu",
                                           "Nastavení zařízení bylo uloženo",
                                           "Ustawienia urządzenia zostały zapisane"};

// The failure lists start with page 2, as page 1 has none and its row holds a null pointer
// instead. These texts name no cause and have no placeholder for one, so a caller with more detail
// has to add it separately.
constexpr LocalizedText kFailureRecognition = {
    "Failed to recognize device",          "Échec de la reconnaissance de l'appareil",
    "Gerät konnte nicht erkannt werden",   "Impossibile riconoscere il dispositivo",
    "デバイスを認識できませんでした",      "장치를 인식하지 못했습니다",
    "No se pudo reconocer el dispositivo", "Apparaat kon niet worden herkend",
    "Не удалось распознать устройство",    "设备识别失败",
    "Laitteen tunnistus epäonnistui",      "Zařízení se nepodařilo rozpoznat",
    "Nie udało się rozpoznać urządzenia"};
constexpr LocalizedText kFailureUpdate = {"Failed to update firmware",
                                          "Échec de la mise à jour du micrologiciel",
                                          "Firmware konnte nicht aktualisiert werden",
                                          "Impossibile aggiornare il firmware",
                                          "ファームウェアをアップデートできませんでした",
                                          "펌웨어를 업데이트하지 못했습니다",
                                          "No se pudo actualizar el firmware",
                                          "Firmware kon niet worden bijgewerkt",
                                          "Не удалось обновить прошивку",
                                          "固件更新失败",
                                          "Laiteohjelmiston päivitys epäonnistui",
                                          "Firmware se nepodařilo aktualizovat",
                                          "Nie udało się zaktualizować oprogramowania sprzętowego"};
constexpr LocalizedText kFailureRestore = {"Failed to restore firmware",
                                           "Échec de la restauration du micrologiciel",
                                           "Firmware konnte nicht wiederhergestellt werden",
                                           "Impossibile ripristinare il firmware",
                                           "ファームウェアを復元できませんでした",
                                           "펌웨어를 복원하지 못했습니다",
                                           "No se pudo restaurar el firmware",
                                           "Firmware kon niet worden hersteld",
                                           "Не удалось восстановить прошивку",
                                           "固件恢复失败",
                                           "Laiteohjelmiston palautus epäonnistui",
                                           "Firmware se nepodařilo obnovit",
                                           "Nie udało się przywrócić oprogramowania sprzętowego"};
// Returned for a failed save on page 5, 6 or 7. It doesn't say which page it was, so the caller
// must know that from its own page number.
constexpr LocalizedText kFailureSetting = {"Failed to save device setting",
                                           "Échec de l'enregistrement des paramètres de l'appareil",
                                           "Geräteeinstellungen konnten nicht gespeichert werden",
                                           "Impossibile salvare le impostazioni del dispositivo",
                                           "デバイス設定を保存できませんでした",
                                           "장치 설정을 저장하지 못했습니다",
                                           "No se pudieron guardar los ajustes del dispositivo",
                                           "Apparaatinstellingen konden niet worden opgeslagen",
                                           "Не удалось сохранить настройки устройства",
                                           "设备设置保存失败",
                                           "Laitteen asetusten tallennus epäonnistui",
                                           "Nastavení zařízení se nepodařilo uložit",
                                           "Nie udało się zapisać ustawień urządzenia"};

// The texts of one page; a null entry is the empty text.
struct PageTexts {
    // The one entry that may not be null: GetTextPageTitle dereferences it without a check. Each
    // row of kPages therefore needs a title.
    const LocalizedText* title;
    // Set in each present row, but still read through PickOrEmpty, so a later row may leave it
    // null.
    const LocalizedText* inProgress;
    // Either a finished text or a template with "%s" left in it. Nothing in the struct marks
    // which, so a change in the number of placeholders must be matched where the text is filled.
    const LocalizedText* success;
    // Null in the first row only, which makes GetStatusFailure return an empty string for page 1.
    const LocalizedText* failure;
};

// The row index is the page number minus 1: page 3 is kPages[2], the firmware update. Rows must
// stay in page order, as inserting one in the middle would give the later pages the wrong texts
// with no compile error. A row added at the end is accepted by FindPage at once, since its upper
// limit comes from the array's size.
constexpr PageTexts kPages[] = {
    {&kTitleWelcome, &kInProgressWelcome, &kSuccessWelcome, nullptr},
    {&kTitleRecognition, &kInProgressRecognition, &kSuccessRecognition, &kFailureRecognition},
    {&kTitleUpdate, &kInProgressUpdate, &kSuccessUpdate, &kFailureUpdate},
    {&kTitleRestore, &kInProgressRestore, &kSuccessRestore, &kFailureRestore},
    {&kTitleSetting, &kInProgressSetting, &kSuccessSetting, &kFailureSetting},
    {&kTitleSetting, &kInProgressSetting, &kSuccessSetting, &kFailureSetting},
    {&kTitleSetting, &kInProgressSetting, &kSuccessSetting, &kFailureSetting},
};

// The pages as the main window numbers them (app::Page, which sits above the texts): kPages holds them in order.
constexpr int kWelcomePageNumber = 1;
// This number and the next choose the pages that may get the backup sentence in GetStatusReady.
// They are not derived from kPages, so renumbering the pages means changing both the rows and
// these constants.
constexpr int kFirmwareUpdatePageNumber = 3;
// Must remain the number of the row with kTitleRestore, which is index 3 and so page 4.
constexpr int kRestorePageNumber = 4;

// The range check for the page getters, so none of them indexes kPages directly. The pointer
// refers to a constant table with static lifetime: callers need not free it and may hold it as
// long as they like, but they must test it for null.
const PageTexts* FindPage(int nPage) {
    // Page numbers count from 1, so 0 and negative values are refused as well as 8 and above. The
    // size is cast to int to keep the comparison signed, like nPage itself.
    if (nPage < 1 || nPage > static_cast<int>(std::size(kPages))) return nullptr;
    // With the check above, the index runs from 0 for page 1 to 6 for page 7.
    return &kPages[nPage - 1];
}

// Covers a missing text within a known page; a missing page is caught earlier by FindPage. Both
// cases end in an empty string, so callers of the status getters can't tell them apart.
std::string PickOrEmpty(const LocalizedText* texts, int nLanguage) {
    return texts ? PickText(*texts, nLanguage) : std::string();
}

// Fills a backup ready format in one pass: the escaped placeholder "%%s" takes the title, the plain "%s" the
// backup sentence, and neither inserted text is read again.
std::string FillBackupFormat(std::string_view format, std::string_view title, std::string_view backup) {
    // Example with "Ready for %%s. %s": the first ten characters are copied, "%%s" at index 10
    // becomes the title, ". " is copied, and "%s" at index 15 becomes the backup sentence. For
    // page 3 in English that gives "Ready for FIRMWARE UPDATE. Cannot make backup firmware".
    std::string out;
    // The scan goes byte by byte, which suits UTF-8: no byte of a multi-byte character equals '%',
    // so Japanese or Russian text is copied intact. Near the end of the format, compare simply
    // looks at the shorter remainder, so it doesn't read past the end.
    for (std::size_t i = 0; i < format.size(); ++i) {
        // This test has to come before the one for "%%". Otherwise "%%s" would be taken as an
        // escaped percent sign followed by a literal "s", and the title would never be inserted.
        if (format.compare(i, 3, "%%s") == 0) {
            out.append(title);
            // Skips two characters here and the third through the loop's own increment. Skipping
            // fewer would leave "%s" to be found next, and the backup sentence would appear in the
            // title's place as well.
            i += 2;
        } else if (format.compare(i, 2, "%s") == 0) {
            out.append(backup);
            i += 1;
        } else if (format.compare(i, 2, "%%") == 0) {
            // Reached only when no "s" follows the pair, and writes a single percent sign. In
            // "%%%s" the first two characters become "%" and the remaining "%s" still takes the
            // backup sentence.
            out.push_back('%');
            i += 1;
        } else {
            // Also takes a lone '%' that starts no known sequence, for instance at the very end of
            // the format, and keeps it as it is.
            out.push_back(format[i]);
        }
    }
    // The result is a string of its own, so it stays valid after the views passed in, some of them
    // on temporaries, have gone.
    return out;
}

}  // namespace

// Unlike the status getters, this one never returns an empty string for an unknown page, so an
// empty result can't be used to test whether a page number is valid.
std::string GetTextPageTitle(int nPage, int nLanguage) {
    const PageTexts* page = FindPage(nPage);
    return page ? PickText(*page->title, nLanguage) : std::string(kModeNotAvailable);
}

// All three parameters are int, so swapping the product ID and the language compiles without
// complaint. Only this status getter reads the product ID, and then only on pages 3 and 4.
std::string GetStatusReady(int nPage, int nUsbProductId, int nLanguage) {
    // Must come before the title is fetched. GetTextPageTitle would answer an unknown page with
    // its fallback, and the ready text would become "Ready for MODE NOT AVAILABLE" instead of
    // empty.
    if (!FindPage(nPage)) return {};
    // Page 1 has a sentence of its own with a button caption in it. The caption is fetched in the
    // same language as the sentence, so the two match.
    if (nPage == kWelcomePageNumber)
        return FillPlaceholders(PickText(kReadyWelcomeFormat, nLanguage), {GetTextNext(nLanguage)});
    // Kept in a local string because either of the two formats below may need it, and because
    // FillBackupFormat only takes a view of it.
    const std::string title = GetTextPageTitle(nPage, nLanguage);
    // The page is tested first, so the product ID is not looked at on pages 2, 5, 6 and 7. The
    // backup sentence needs both conditions: page 3 with an ID outside that mode falls through to
    // the plain "Ready for FIRMWARE UPDATE".
    if ((nPage == kFirmwareUpdatePageNumber || nPage == kRestorePageNumber) &&
        support::InFirmwareManagementMode(nUsbProductId))
        return FillBackupFormat(PickText(kReadyBackupFormat, nLanguage), title, GetTextCannotMakeBackup(nLanguage));
    // The usual end for pages 2 to 7, for example "Ready for DEVICE SETTING" on page 5.
    return FillPlaceholders(PickText(kReadyFormat, nLanguage), {title});
}

// The product ID is left unnamed as it has no effect here. It gives this getter the same parameter
// list as the other status getters, so callers pass the same three values to each.
std::string GetStatusInProgress(int nPage, int, int nLanguage) {
    const PageTexts* page = FindPage(nPage);
    return page ? PickOrEmpty(page->inProgress, nLanguage) : std::string();
}

// For page 1 the result still holds two "%s", first for the device's name and then for a further
// sentence; for page 2 it holds one, for the next page's ready text. It should not be displayed
// before those are filled.
std::string GetStatusSuccess(int nPage, int, int nLanguage) {
    const PageTexts* page = FindPage(nPage);
    return page ? PickOrEmpty(page->success, nLanguage) : std::string();
}

// An empty result means either page 1, which has no failure text, or a page number outside 1 to 7.
std::string GetStatusFailure(int nPage, int, int nLanguage) {
    const PageTexts* page = FindPage(nPage);
    return page ? PickOrEmpty(page->failure, nLanguage) : std::string();
}

// The macro takes the function's name and then the texts in the same language order as the lists
// above. GetStatusReady calls this getter further up, which works because the header declares it.
// The sentence ends the combined ready text, so its wording and punctuation must suit both that
// place and use on its own.
ZT_LOCALIZED_GETTER(GetTextCannotMakeBackup, "Cannot make backup firmware",
                    "Impossible de sauvegarder le micrologiciel", "Firmware-Sicherung nicht möglich",
                    "Impossibile creare il backup del firmware", "ファームウェアのバックアップを作成できません",
                    "펌웨어를 백업할 수 없습니다", "No se puede hacer copia de seguridad del firmware",
                    "Kan geen back-up van de firmware maken", "Невозможно создать резервную копию прошивки",
                    "无法备份固件", "Laiteohjelmistosta ei voi tehdä varmuuskopiota", "Nelze vytvořit zálohu firmwaru",
                    "Nie można utworzyć kopii zapasowej oprogramowania sprzętowego")
ZT_LOCALIZED_GETTER(
    GetTextFirmwareNotSupportedWujarnUzamel,
    "Firmware version is not supported by the Wujarn Uzamel. Update to the latest version of Wujarn Uzamel "
    "firmware.",
    "Cette version du micrologiciel n'est pas prise en charge par le Wujarn Uzamel. Mettez à jour le Wujarn Uzamel "
    "avec la dernière version du micrologiciel.",
    "Diese Firmware-Version wird vom Wujarn Uzamel nicht unterstützt. Aktualisieren Sie auf die neueste "
    "Firmware-Version des Wujarn Uzamel.",
    "La versione del firmware non è supportata dal Wujarn Uzamel. Aggiornare il Wujarn Uzamel all'ultima versione "
    "del firmware.",
    "このファームウェアバージョンはWujarn Uzamelでサポートされていません。Wujarn "
    "Uzamelのファームウェアを最新バージョンにアップデートしてください。",
    "이 펌웨어 버전은 지원되지 않습니다. 최신 버전의 펌웨어로 업데이트해주시기 바랍니다.",
    "El Wujarn Uzamel no admite esta versión de firmware. Actualice el Wujarn Uzamel a la última versión de "
    "firmware.",
    "Deze firmwareversie wordt niet ondersteund door de Wujarn Uzamel. Werk de Wujarn Uzamel bij naar de nieuwste "
    "firmwareversie.",
    "Эта версия прошивки не поддерживается Wujarn Uzamel. Обновите прошивку Wujarn Uzamel до последней версии.",
    "Wujarn Uzamel 不支持此固件版本。请将 Wujarn Uzamel 固件更新到最新版本。",
    "Wujarn Uzamel ei tue tätä laiteohjelmistoversiota. Päivitä Wujarn Uzamelin laiteohjelmisto uusimpaan "
    "versioon.",
    "Tato verze firmwaru není zařízením Wujarn Uzamel podporována. Aktualizujte firmware Wujarn Uzamel na "
    "nejnovější verzi.",
    "Ta wersja oprogramowania sprzętowego nie jest obsługiwana przez Wujarn Uzamel. Zaktualizuj oprogramowanie "
    "sprzętowe Wujarn Uzamel do najnowszej wersji.")

}  // namespace zt::text
