#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/prefs/Prefs.h"

// One key of the preference store with its value type and default. Keys are stored verbatim (an account
// name may hold any text); the store binds them as statement parameters.
template <class T>
struct PrefKey {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string>);

    std::string key;
    T def{};

    bool Has() const { return engine::Prefs::HasKey(key); }
    T Get() const {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return engine::Prefs::GetInt(key, def);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::Prefs::GetFloat(key, def);
        } else {
            return engine::Prefs::GetString(key, def);
        }
    }
    // `save`: the writers that save the store at once.
    void Set(const T& value, bool save = false) const {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            engine::Prefs::SetInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            engine::Prefs::SetFloat(key, value);
        } else {
            engine::Prefs::SetString(key, value);
        }
        if (save) engine::Prefs::Save();
    }
    void Delete() const { engine::Prefs::DeleteKey(key); }
};

// Every key of the preference store that the app core and the UI framework read or write. A missing int
// reads as 0, a float as 0.0 and a text as empty, unless the key says otherwise. Composite keys are the
// first part immediately followed by the literal.
class StoredPrefs {
public:
    using IntKey = PrefKey<std::int32_t>;
    using FloatKey = PrefKey<float>;
    using TextKey = PrefKey<std::string>;

    // ---- audio and language (device-wide) ----
    // 1 = music on, 0 = off (despite the name); absent: on.
    static IntKey mute() { return {"mute", 0}; }
    static FloatKey volume() { return {"volume", 0.0f}; }
    static IntKey sound() { return {"sound", 0}; }
    static FloatKey soundvalue() { return {"soundvalue", 0.0f}; }
    static IntKey speech() { return {"speech", 0}; }
    static FloatKey speechvalue() { return {"speechvalue", 0.0f}; }
    // A LanguageEnum value 1..11; 0 = not chosen yet (the same as absent).
    static IntKey systemLanguage() { return {"systemLanguage", 0}; }

    // ---- developer settings (device-wide) ----
    // 1: `cardclient --scene` may open the developers' scenes (the battle effects test scene); absent or
    // anything else: they stay closed.
    static IntKey developerScenes() { return {"developer.scenes", 0}; }

    // ---- sign-in and server choice ----
    static TextKey Account() { return {"Account", ""}; }
    static IntKey SavePassword() { return {"SavePassword", 0}; }
    static IntKey ServerIndex() { return {"ServerIndex", 0}; }
    static TextKey ServerID(const std::string& account) { return {account + "ServerID", ""}; }
    static TextKey ServerIP(const std::string& account) { return {account + "ServerIP", ""}; }
    static TextKey ServerPort(const std::string& account) { return {account + "ServerPort", ""}; }

    // ---- per-account markers ----
    // The popup tips' show time, a 64-bit integer in decimal.
    static TextKey ShowTime(const std::string& account) { return {account + "ShowTime", ""}; }
    // 1 once the treasury reminder was shown to the account; absent: not yet.
    static IntKey TreasuryReminder(const std::string& playerAccount) { return {"金库争夺" + playerAccount, 0}; }
    // 1 = guild action tips shown; absent: on.
    static IntKey guildTip(const std::string& playerAccount) { return {playerAccount + "guildTip", 1}; }
    // 1 on, -1 off, 0 the row's table default; n = the row's id - 1.
    static IntKey PushTour(std::int32_t n) { return {"PushTour" + std::to_string(n), 0}; }
    // A race filter of the card screens: 1 selected, 0 unselected; written, never read.
    static IntKey Race(std::int32_t race) { return {"Race" + std::to_string(race), 0}; }
    static IntKey ShowHalvexTip(const std::string& playerAccount) { return {"ShowHalvexTip" + playerAccount, 0}; }
    static IntKey ShowBookTipMonth() { return {"ShowBookTipMonth", 0}; }
    // 1 once the magic-box builder's first-replacement tutorial was shown for that player name.
    static IntKey MagicBoxTutorial(const std::string& playerName) { return {playerName + "限制赛教学", 0}; }
    // The card manager's markers. 1 once the race tip was shown to the account.
    static IntKey RaceTip(const std::string& account) { return {account + "RaceTip", 0}; }
    // 1: the deck tile of that group shows its tip mark.
    static IntKey Recom(std::int64_t playerId, std::int64_t groupId) {
        return {"Recom" + std::to_string(playerId) + std::to_string(groupId), 0};
    }
    // A recommended deck's collection state: 0 none, 1 newly complete, 2 seen.
    static IntKey Collect(std::int64_t playerId, std::int32_t cfgId) {
        return {"Collect" + std::to_string(playerId) + std::to_string(cfgId), 0};
    }
    // The recommended-deck page last chosen by that player.
    static IntKey RecRace(std::int64_t playerId) { return {"RecRace" + std::to_string(playerId), 0}; }
    // A recommended deck's unlock state: 0 none, 1 newly unlocked, 2 seen.
    static IntKey RecomCard(std::int64_t playerId, std::int32_t cfgId) {
        return {"RecomCard" + std::to_string(playerId) + std::to_string(cfgId), 0};
    }
    // 1 once the starter-blessing box was shown for that account after a pack opening.
    static IntKey Bless01(const std::string& account) { return {account + "Bless01", 0}; }
    static IntKey SignTime(std::int64_t playerId) { return {std::to_string(playerId) + "SignTime", 0}; }
    // The server time of the sign-in page's last visit, under the account name.
    static IntKey SignTime(const std::string& account) { return {account + "SignTime", 0}; }
    // 1 once the stay reward was claimed on this device.
    static IntKey PlayerStayDayGetReward(const std::string& playerAccount) {
        return {"PlayerStayDayGetReward" + playerAccount, 0};
    }
    static IntKey OpenJifenRace(std::int64_t playerId) { return {std::to_string(playerId) + "OpenJifenRace", 0}; }
    static TextKey LastMapID(const std::string& account) { return {account + "LastMapID", ""}; }
    // Written by the player record's reply.
    static IntKey WarIndex(const std::string& account) { return {account + "WarIndex", 0}; }
    static IntKey NewPlayerStep(const std::string& account) { return {account + "NewPlayerStep", 0}; }
};
