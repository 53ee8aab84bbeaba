/*
 * Supplies the updater's own texts in five languages and picks the set that matches the stored
 * language preference. One table holds every key with its five texts; each language class copies
 * one column of it into a map, and UpdateText keeps a single such map for the current language.
 * GetText compares the preference with the loaded language on every call and rebuilds the map
 * through ResetLanguage when they differ. Compile-time checks tie the table and the list of key
 * names to the numbering of the keys. The loaded set and its language number are shared state
 * without a lock.
 */
#include "updater/screens/UpdateText.h"

#include <array>

#include "app/core/Launcher.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "updater/UpdaterServices.h"

namespace Quorvan::Update {
namespace update_text_detail {

// Preference that holds the language number. 0, also the default when nothing is stored, means
// that no language has been chosen yet.
constexpr const char* kLanguageKey = "systemLanguage";

// One key with its text in each of the five sets; the rows run in key order.
struct TextRow {
    // The number behind the key is the row's position plus one, which RowsInKeyOrder checks.
    UpdataTextKey key;
    // The texts are plain pointers to string literals, which keeps the table constexpr and lets it
    // live as long as the program.
    const char* cn;
    const char* en;
    const char* de;
    const char* fr;
    const char* ru;
};

// The size is written out on purpose of the checks below: an extra row does not compile, and a
// missing one leaves a last row with key 0, which fails the order check. A new key needs a row
// here, a name in kKeyNames and both sizes raised. Placeholders such as {0:F1} and {0} must appear
// in all five texts of a row, because the caller fills them in without knowing the language.
constexpr std::array<TextRow, 36> kRows = {{
    {UpdataTextKey::NetAbnormal, "网络异常",
     "Network error",
     "Netzwerk abnormal",
     "Anomalie Réseau",
     "Исключение сети"},
    {UpdataTextKey::DownMapFail, "下载map文件失败",
     "Download map document failed",
     "Fehler beim Herunterladen der Map-Datei",
     "Echec du téléchargement du fichier map",
     "Не удалось загрузить файл map"},
    {UpdataTextKey::DownRemoteVersionFail, "下载RemoteVersion.xml失败",
     "Download RemoteVersion.xml failed",
     "Fehler beim Herunterladen der Datei RemoteVersion.xml",
     "Echec du téléchargement du fichier RemoteVersion.xml",
     "Не удалось загрузить RemoteVersion.xml"},
    {UpdataTextKey::NetUnstable, "网络不稳定",
     "Unstable network",
     "Netzwerk unstabil",
     "Réseau Instable",
     "Сеть нестабильна"},
    {UpdataTextKey::LocalXMLNoExist, "LocalXml不存在",
     "LocalXml doesn't exist",
     "LocalXml-Datei wurde nicht gefunden",
     "Le fichier LocalXml est introuvable",
     "LocalXml не существует"},
    {UpdataTextKey::MapMD5NoRight, "map文件md5不正确",
     "MD5 hash of map file is incorrect",
     "Die md5-Mapdatei ist falsch",
     "Le fichier map md5 est incorrect",
     "Неверный md5 хэш файла map"},
    {UpdataTextKey::LocalParseFail, "LocalXml解析失败",
     "LocalXml parsing failed",
     "Fehler beim Parsen der LocalXml-Datei",
     "Echec de l'analyse du fichier LocalXml",
     "Не удалось проанализировать LocalXml"},
    {UpdataTextKey::MapParseFail, "Map文件解析失败",
     "Map document parsing failed",
     "Fehler beim Analysieren der Map-Datei",
     "Echec de l'analyse du fichier map",
     "Не удалось проанализировать файл map"},
    {UpdataTextKey::RemoteXMLParseFail, "RemoteXml解析失败",
     "RemoteXml parsing failed",
     "Fehler beim Scannen der RemoteXml-Datei",
     "Echec de l'analyse du fichier RemoteXml",
     "Не удалось проанализировать RemoteXml"},
    {UpdataTextKey::RemoteXMLMD5, "RemoteXml文件md5不正确",
     "MD5 hash of RemoteXml file is incorrect",
     "RemoteXML MD5-Datei ist falsch",
     "Le fichier RemoteXml md5 est incorrect",
     "Неверный md5 хэш файла RemoteXml"},
    {UpdataTextKey::RemoteXMLNoExist, "RemoteXml文件不存在",
     "RemoteXml file doesn't exist",
     "Die RemoteXml-Datei wurde nicht gefunden",
     "Le fichier RemoteXml est introuvable",
     "RemoteXml не существует"},
    {UpdataTextKey::RemoteXMLPathFail, "RemoteXml路径不正确",
     "RemoteXml path is incorrect",
     "Fehler beim Betreiben der RemoteXml-Datei",
     "Le chemin vers le fichier RemoteXml est incorrect",
     "Неверный путь файла RemoteXml"},
    {UpdataTextKey::LocalXMLSaveFail, "LocalXml保存失败",
     "Save LocalXml failed",
     "Fehler beim Speichern der LocalXml-Datei",
     "Echec de l'enregistrement du fichier LocalXml",
     "Не удалось сохранить LocalXml"},
    {UpdataTextKey::ResTransFail, "资源转移失败",
     "Transfer resource failed",
     "Fehler beim Übertragen der Daten",
     "Echec du transfert des données",
     "Передача данных прервана"},
    {UpdataTextKey::ResFreedFail, "释放资源失败",
     "Release resource failed",
     "Fehler beim Wiederherstellen der Daten",
     "Echec de récupération des données",
     "Не удалось извлечь данные"},
    {UpdataTextKey::InterruptedOp, "中断操作",
     "Operation interrupted",
     "Unterbrochener Betrieb",
     "Opération Interrompue",
     "Операция прервана"},
    {UpdataTextKey::QuitGame, "退出游戏？",
     "Exit game?",
     "Das Spiel beenden?",
     "Quitter le jeu ?",
     "Выйти из игры?"},
    {UpdataTextKey::Sure, "确定",
     "Sure",
     "Bestätigen",
     "Confirmer",
     "Ок"},
    {UpdataTextKey::Cancel, "取消",
     "Cancel",
     "Stornieren",
     "Annuler",
     "Отмена"},
    {UpdataTextKey::TipNoWifi, "当前不是WIFI网络，可能会产生流量，确定要继续吗？",
     "It's not WIFI network currently, may produce network traffic, are you sure to continue?",
     "Verbindet nicht mit dem WLAN-Netzwerk. Es wird der Mobilfunkdatenverbrauch benötigt. willst du trotzdem fortfahren?",
     "Vous n'utilisez pas le réseau Wifi actuellement, le trafic peut être instable. Souhaitez-vous continuer quand même ?",
     "В данный момент Вы не подключены к сети WiFi, будет расходоваться интернет-трафик. Продолжить?"},
    {UpdataTextKey::TipContinue, "继续",
     "Continue",
     "Fortsetzen",
     "Continuer",
     "Продолжить"},
    {UpdataTextKey::Quit, "退出",
     "Exit",
     "Verlassen",
     "Quitter",
     "Выйти"},
    {UpdataTextKey::NoNet, "当前网络不可用，请检查网络",
     "Network unavailable, please check your network",
     "Die Internetverbindung ist jetzt nicht verfügbar. Bitte überprüfen.",
     "Réseau indisponible actuellement, veuillez vérifier votre Connexion Réseau",
     "Невозможно подключиться к данной сети. Пожалуйста, проверьте подключение к сети."},
    {UpdataTextKey::Retry, "重试",
     "Retry",
     "Wiederholen",
     "Réessayer",
     "Повторить попытку"},
    {UpdataTextKey::TipMB, "游戏过程中需要下载{0:F1}MB资源",
     "Game needs to download {0:F1}MB resource",
     "Bitte zuerst die Daten {0:F1}MB herunterladen",
     "Avant de continuer, le jeu doit télécharger {0:F1} Mo de données",
     "Необходимо скачать {0:F1} MB игровых данных"},
    {UpdataTextKey::TipNoWifi1, "([ff0000]当前不是WIFI网络，请注意流量[-])",
     "([ff0000]It's not WIFI network currently, please pay attention to traffic[-])",
     "([ff0000] Verbindet nicht mit dem WLAN-Netzwerk. Es wird ein hoher Mobilfunkdatenverbrauch benötigt[-])",
     "([ff0000]Vous n'utilisez pas le réseau Wifi actuellement, faites attention à votre consommation de données cellulaires[-])",
     "([ff0000] В данный момент Вы не подключены к сети WiFi. Пожалуйста, следите за своиминтернет-трафиком [-])"},
    {UpdataTextKey::ResTrans, "转移资源（不消耗流量）",
     "Transfer rescource( will not cosume traffic)",
     "Datenübertragung (verbraucht keine Mobilfunkdaten)",
     "Transfert des données (ne consomme pas de données cellulaires)",
     "Передача данных (трафик не расходуется)"},
    {UpdataTextKey::ResInit, "资源初始化",
     "Resource initialization",
     "Initialisierung der Daten",
     "Initialisation des ressources",
     "Инициализация ресурсов"},
    {UpdataTextKey::UpdateApp, "更新客户端版本",
     "Updating client version",
     "Clientversion aktualisieren ",
     "Mise à jour de la version client",
     "Обновление клиента"},
    {UpdataTextKey::CheckRes, "资源检查",
     "Checking resource",
     "Datenverifizierung",
     "Vérification des données",
     "Проверка ресурсов"},
    {UpdataTextKey::ResUpdate, "资源更新",
     "Updating resource",
     "Daten aktualisieren",
     "Mise à jour des données",
     "Обновление данных"},
    {UpdataTextKey::ResLoading, "资源加载中",
     "Loading resource",
     "Daten werden geladen",
     "Chargement des données",
     "Идет загрузка данных"},
    {UpdataTextKey::StartLoadRes, "开始资源预加载...",
     "Start resource preloading",
     "Starten Sie das Ressourcen-Preloading ...",
     "Démarrer le préchargement des ressources...",
     "Начать предварительную загрузку ресурсов …"},
    {UpdataTextKey::ResInitFail, "资源初始化失败({0})",
     "Resource initialization failed ({0})",
     "Ressourceninitialisierung fehlgeschlagen ({0})",
     "L'initialisation de la ressource a échoué ({0})",
     "Инициализация ресурса не удалась ({0})"},
    {UpdataTextKey::GoUpdateNewApp, "请前往下载最新版本",
     "Please go to download the latest version",
     "Bitte gehen Sie, um die neueste Version herunterzuladen",
     "S'il vous plaît aller télécharger la dernière version",
     "Пожалуйста, пройдите в Магазин, чтобы установить обновленную версию игры."},
    {UpdataTextKey::Go, "前往",
     "Go",
     "Geh",
     "Go",
     "Вперед"},
}};

// Row 0 must hold key 1 and row 35 key 36. Swapping the first two rows would put key 2 at index 0,
// where 1 is expected, and give false.
constexpr bool RowsInKeyOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].key) != i + 1) return false;
    return true;
}
// Passing this means that the keys 1 to 36 each occur exactly once, so every language set has an
// entry for each of them.
static_assert(RowsInKeyOrder(), "the text rows run in key order from 1");

// Names are found by position alone: Sure has the number 18 and so stands at index 17. Inserting a
// key in the middle of the enum means inserting its name at the same place here.
constexpr std::array<const char*, 36> kKeyNames = {
    "NetAbnormal",      "DownMapFail",       "DownRemoteVersionFail", "NetUnstable",        "LocalXMLNoExist",
    "MapMD5NoRight",    "LocalParseFail",    "MapParseFail",          "RemoteXMLParseFail", "RemoteXMLMD5",
    "RemoteXMLNoExist", "RemoteXMLPathFail", "LocalXMLSaveFail",      "ResTransFail",       "ResFreedFail",
    "InterruptedOp",    "QuitGame",          "Sure",                  "Cancel",             "TipNoWifi",
    "TipContinue",      "Quit",              "NoNet",                 "Retry",              "TipMB",
    "TipNoWifi1",       "ResTrans",          "ResInit",               "UpdateApp",          "CheckRes",
    "ResUpdate",        "ResLoading",        "StartLoadRes",          "ResInitFail",        "GoUpdateNewApp",
    "Go",
};
// Compares the number of the last key with the array's declared size. It does not look at the
// names themselves, so their order and spelling have to be kept in step with the enum by hand.
static_assert(static_cast<int>(UpdataTextKey::Go) == static_cast<int>(kKeyNames.size()));

struct Statics {
    // The texts of the loaded language, owned here and replaced as a whole on a change. Null until
    // the first ResetLanguage and again after ResetStatics.
    std::unique_ptr<TextBase> m_textDic;
    // The preference value that m_textDic was built from; 0 while nothing is loaded.
    std::int32_t language = 0;
};
Statics& State() {
    static Statics state;
    return state;
}

}  // namespace update_text_detail

using update_text_detail::kRows;
using update_text_detail::TextRow;

// A key without an entry gives an empty string. The lookup uses find because operator[] would
// insert the missing key and cannot be used in a const method. The text is returned as a copy, so
// it outlives a later change of language.
std::string TextBase::GetText(UpdataTextKey key) const {
    const auto found = m_dic.find(key);
    return found == m_dic.end() ? std::string() : found->second;
}

// The five constructors differ only in the column they copy. Columns are chosen by field name, so
// the order of the fields in TextRow does not matter here, only in the table's rows.
CN::CN() {
    for (const TextRow& row : kRows) m_dic[row.key] = row.cn;
}
EN::EN() {
    for (const TextRow& row : kRows) m_dic[row.key] = row.en;
}
DE::DE() {
    for (const TextRow& row : kRows) m_dic[row.key] = row.de;
}
FR::FR() {
    for (const TextRow& row : kRows) m_dic[row.key] = row.fr;
}
RU::RU() {
    for (const TextRow& row : kRows) m_dic[row.key] = row.ru;
}

// Turns a key into its identifier, not into a text for the player. Key 1 becomes index 0 and key
// 36 index 35.
std::string UpdateText::KeyName(UpdataTextKey key) {
    const auto index = static_cast<std::int32_t>(key) - 1;
    // Catches numbers cast to the enum from outside its range: 0 becomes -1 and 37 becomes 36, and
    // both return an empty string instead of reading past the array.
    if (index < 0 || index >= static_cast<std::int32_t>(update_text_detail::kKeyNames.size())) return "";
    return update_text_detail::kKeyNames[static_cast<std::size_t>(index)];
}

// Loads the set for the stored language, choosing and storing one from the device language if
// there is none. It rebuilds the set even when the language is unchanged.
void UpdateText::ResetLanguage() {
    RegisterUpdaterStatics();
    auto& state = update_text_detail::State();
    std::int32_t stored = engine::Prefs::GetInt(update_text_detail::kLanguageKey, 0);
    if (stored == 0) {
        // The app's own start-up maps the device language the same way.
        stored = static_cast<std::int32_t>(Launcher::MapDeviceLanguage(engine::Device::SystemLanguage()));
        // Written back so that the next GetText reads the same number that is kept in the state.
        // Without this it would read 0, find a difference and rebuild the set on every call.
        engine::Prefs::SetInt(update_text_detail::kLanguageKey, stored);
    }
    // The number is kept as stored, even if no case below knows it. With 9, for example, the
    // Chinese set is loaded but 9 is remembered, so GetText sees no difference and does not reload
    // each time.
    state.language = stored;
    // These numbers are saved in the preferences, so they cannot be reassigned without changing
    // the language of existing players. French is 3 and German 4, the reverse of the column order
    // in the table.
    switch (stored) {
        case 2:
            state.m_textDic = std::make_unique<EN>();
            break;
        case 3:
            state.m_textDic = std::make_unique<FR>();
            break;
        case 4:
            state.m_textDic = std::make_unique<DE>();
            break;
        case 5:
            state.m_textDic = std::make_unique<RU>();
            break;
        // Takes 1 and every number outside 2 to 5, so a set is loaded whatever was stored.
        default:
            state.m_textDic = std::make_unique<CN>();
            break;
    }
}

// Reads the preference on each call, so a language changed elsewhere takes effect with the next
// text and needs no notice. If English (2) is loaded and the preference now says 4, the German set
// is built first and Sure comes back as "Bestätigen".
std::string UpdateText::GetText(UpdataTextKey key) {
    auto& state = update_text_detail::State();
    const std::int32_t stored = engine::Prefs::GetInt(update_text_detail::kLanguageKey, 0);
    // Covers first use, a changed preference and a missing set. A preference put back to 0 also
    // differs from the loaded number, so the device language is then asked again. Each branch of
    // ResetLanguage sets m_textDic, which makes the access below valid.
    if (state.language == 0 || state.language != stored || !state.m_textDic) ResetLanguage();
    return state.m_textDic->GetText(key);
}

// Reports what is loaded and loads nothing itself: 0 before the first GetText or ResetLanguage,
// and the former number after a change of preference until the next text is fetched.
std::int32_t UpdateText::Language() { return update_text_detail::State().language; }

// Drops the loaded set but leaves the stored preference alone, so the next GetText loads the set
// for that preference again.
void UpdateText::ResetStatics() {
    auto& state = update_text_detail::State();
    state.m_textDic.reset();
    state.language = 0;
}

}  // namespace Quorvan::Update
