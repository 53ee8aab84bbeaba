#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CardPackConfig.h"
#include "config/EventMod.h"
#include "config/Language.h"
#include "config/MiscGameData.h"
#include "config/StarSeaExpedition.h"
#include "config/TaskConfig.h"
#include "config/UnitBuffMod.h"
#include "config/dCard.h"
#include "engine/ui/UiForward.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "foundation/Fields.h"

// A data file whose root value is a list: field 1 of the root message repeats the elements.
template <class T>
struct DataFileList {
    std::vector<std::shared_ptr<T>> items;

    template <class V>
    void Fields(V& v) {
        v.List("items", items, Pb{1});
    }
};

// The sprite and template lookups of the resources, registered by the UI framework; with none registered
// UseSprite and UseObject give nothing.
struct ResourceLookupHook {
    std::function<std::shared_ptr<engine::Sprite>(const std::string&)> GetSpriteByName;
    std::function<std::shared_ptr<engine::Template>(const std::string&)> GetPrefabByName;
};

// The game data files: the settings, the card, buff and trigger-event maps, the card packs, the tasks
// and the three star-sea expeditions, loaded once at start-up and read-only afterwards. The records are
// shared: a map gives the same object for the same key on every call.
//
// A file is looked for under the persistent data folder's "/StreamingAssets" + its path tail, and inside
// the editor, or when it is not there, under the streaming-assets folder + the tail.
class GameDatas {
public:
    static inline std::shared_ptr<const MiscGameData> clientGameData;
    // Every unit and support card under its id and its twinkle copy under id + 100000.
    static inline std::map<std::int32_t, std::shared_ptr<const dCard>> Cards_Dic;
    static inline std::map<std::int32_t, std::shared_ptr<const UnitBuffMod>> Buffs_Dic;
    static inline std::map<std::string, std::shared_ptr<const EventMod>> Events_Dic;
    static inline std::vector<std::shared_ptr<const CardPackConfig>> ShopPackList;
    static inline std::optional<std::vector<std::shared_ptr<const TaskConfig>>> TaskConfigInfo;
    static inline std::shared_ptr<const StarSeaExpedition> NormalStarSeaExpedition;
    static inline std::shared_ptr<const StarSeaExpedition> NightmareStarSeaExpedition;
    static inline std::shared_ptr<const StarSeaExpedition> HellStarSeaExpedition;

    // Registers the three lookups in DBtools, once.
    static void Init();

    // Loads every data file in order: 0 when all loaded, 1 at the first that did not (those before it stay
    // loaded, those after it are not read).
    static std::int32_t LoadConfig();

    // Reads one data file (a path tail such as "/Datas/Tasks.pb") into `target`: 0 on success; 1 when it
    // cannot be read or decoded, after two error lines: the path followed by "配置文件读取错误", then the
    // failure. A file in neither folder (or a folder in its place) counts as unreadable: the path is the
    // streaming-assets one and the failure names each place looked at and what is there. On failure
    // `target` keeps its old value. T is one of the records of the data files (MiscGameData,
    // StarSeaExpedition, Language, DataFileList<...>).
    template <class T>
    static std::int32_t LoadConfigFile(std::shared_ptr<T>& target, std::string_view dataname);

    // The card of an id; none for an id of 0 or less (silently) and for an unknown id (with an error line).
    static std::shared_ptr<const dCard> GetCard(std::int32_t id);
    static std::shared_ptr<const UnitBuffMod> Getbufmod(std::int32_t id);
    static std::shared_ptr<const EventMod> Getevent(const std::string& name);

    // Fills `map` from `list`, keyed by `key`. A key met again logs `format` with the key in place of {0}
    // and the first entry stays.
    template <class T, class K>
    static void ToDic(std::map<K, std::shared_ptr<const T>>& map, const std::vector<std::shared_ptr<T>>& list,
                      const std::function<K(const T&)>& key, std::string_view format);

    // As ToDic, and after each card added, its twinkle copy under the key + 100000 (a CardUnit for a unit
    // card, a CardOther for a support card). A twinkle key already taken is logged like a repeat.
    static void ToDicCrad(std::map<std::int32_t, std::shared_ptr<const dCard>>& map,
                          const std::vector<std::shared_ptr<dCard>>& list,
                          const std::function<std::int32_t(const dCard&)>& key, std::string_view format);

    // Adds the built-in buffs of the battle rules to Buffs_Dic; an id the file already holds is logged and
    // the file's buff stays.
    static void AddSystemBuffs();

    // The older language record of "/language.proto", or none. Nothing calls it.
    static std::shared_ptr<const Language> LoadLanguageConfig();

    static std::shared_ptr<engine::Sprite> UseSprite(const std::string& name);
    static std::shared_ptr<engine::Template> UseObject(const std::string& name);

    // Start-up registrations of later systems; they outlive ResetStatics. Each returns the hook it replaced.
    static BuiltinBuffsHook SetBuiltinBuffsHook(BuiltinBuffsHook hook);
    static ResourceLookupHook SetResourceLookupHook(ResourceLookupHook hook);

    // Back to the start state: empty maps and pack list, nothing loaded.
    static void ResetStatics();
};

namespace gamedatasdetail {

// Adds `value` under `key` unless the key is taken; a taken key is logged by `format` (its {0} the key) and
// the first entry stays.
template <class Map, class K, class V>
bool AddOnce(Map& map, K key, V value, std::string_view format) {
    if (map.count(key) != 0) {
        FLogger::LogError(Format(format, key));
        return false;
    }
    map.emplace(std::move(key), std::move(value));
    return true;
}

}  // namespace gamedatasdetail

template <class T, class K>
void GameDatas::ToDic(std::map<K, std::shared_ptr<const T>>& map, const std::vector<std::shared_ptr<T>>& list,
                      const std::function<K(const T&)>& key, std::string_view format) {
    map.clear();
    for (const auto& element : list) {
        if (element) gamedatasdetail::AddOnce(map, key(*element), element, format);
    }
}

// Registers the reset of GameDatas and DBtools with engine::StaticResets ("config.gamedatas").
// Idempotent; returns true so it can initialise a static.
bool RegisterGameDatasStatics();
