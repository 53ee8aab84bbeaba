#include "config/GameDatas.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "config/CardOther.h"
#include "config/CardUnit.h"
#include "config/DBtools.h"
#include "config/DataFileLoader.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "config/GameDataMessages.h"
#include "engine/console/Console.h"
#include "engine/runtime/App.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/ProtoFields.h"

namespace {

[[maybe_unused]] const bool kGameDatasRegistered = RegisterGameDatasStatics();

// Hooks of later systems: start-up registrations, kept apart from the state that ResetStatics clears.
BuiltinBuffsHook& BuiltinBuffs() {
    static BuiltinBuffsHook hook;
    return hook;
}

ResourceLookupHook& ResourceLookup() {
    static ResourceLookupHook hook;
    return hook;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The copy of a data file to read: the persistent one unless inside the editor or missing, else the
// streaming-assets one. When neither is a file, `path` is empty and `absent` says, for each place looked
// at, what was found there instead.
struct DataFileCopy {
    std::string path;
    std::string lastLooked;
    std::string absent;
};

DataFileCopy FindDataFile(std::string_view dataname) {
    DataFileCopy copy;
    if (!engine::App::IsEditor()) {
        const std::string persistent = engine::App::PersistentDataPath() + "/StreamingAssets" + std::string(dataname);
        if (IsFile(persistent)) {
            copy.path = persistent;
            return copy;
        }
        copy.absent = persistent + ": " + NotAFileReason(persistent) + "; ";
    }
    const std::string streaming = engine::App::StreamingAssetsPath() + std::string(dataname);
    if (IsFile(streaming)) {
        copy.path = streaming;
        copy.absent.clear();
        return copy;
    }
    copy.lastLooked = streaming;
    copy.absent += streaming + ": " + NotAFileReason(streaming);
    return copy;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the file cannot be opened");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("the file cannot be read");
    return bytes;
}

// The twinkle copy of a card, or none when the card's type does not match its record.
std::shared_ptr<dCard> TwinkleCopy(dCard& card) {
    if (card.Type == CardType::Unit) {
        if (auto* unit = dynamic_cast<dCard_Unit*>(&card)) {
            auto copy = std::make_shared<CardUnit>();
            copy->CopyTo(*unit);
            return copy;
        }
    } else if (card.Type == CardType::Support) {
        if (auto* other = dynamic_cast<dCard_Other*>(&card)) {
            auto copy = std::make_shared<CardOther>();
            copy->CopyTo(*other);
            return copy;
        }
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<dCard>> AsCards(const DataFileList<T>& list) {
    return {list.items.begin(), list.items.end()};
}

}  // namespace

template <class T>
std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<T>& target, std::string_view dataname) {
    const DataFileCopy copy = FindDataFile(dataname);
    if (copy.path.empty()) {
        // Start-up stops on this; the lines name the file and why it cannot be read.
        FLogger::LogError(copy.lastLooked + "配置文件读取错误");
        FLogger::LogError("no readable copy of the data file: " + copy.absent);
        return 1;
    }
    const std::string& path = copy.path;
    try {
        const std::string bytes = ReadWholeFile(path);
        typename GameDataMessage<T>::type message;
        if (!message.ParseFromString(bytes)) {
            throw std::runtime_error("the file is not a valid " + message.GetDescriptor()->full_name() + " message");
        }
        auto read = std::make_shared<T>();
        ReadProtoFields(message, *read);
        target = std::move(read);
        return 0;
    } catch (const std::exception& e) {
        FLogger::LogError(path + "配置文件读取错误");
        FLogger::LogError(e.what());
        return 1;
    }
}

template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<MiscGameData>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<StarSeaExpedition>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<Language>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<DataFileList<TaskConfig>>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<DataFileList<CardPackConfig>>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<DataFileList<dCard_Unit>>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<DataFileList<dCard_Other>>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<DataFileList<UnitBuffMod>>&, std::string_view);
template std::int32_t GameDatas::LoadConfigFile(std::shared_ptr<DataFileList<EventMod>>&, std::string_view);

void GameDatas::Init() {
    RegisterGameDatasStatics();
    if (!DBtools::NotInitialized) return;
    DBtools::getCardMod = &GameDatas::GetCard;
    DBtools::getevnet = &GameDatas::Getevent;
    DBtools::getbufmod = &GameDatas::Getbufmod;
    DBtools::NotInitialized = false;
}

std::int32_t GameDatas::LoadConfig() {
    RegisterGameDatasStatics();

    std::shared_ptr<MiscGameData> misc;
    if (LoadConfigFile(misc, "/Datas/MiscDatas.pb") == 1) return 1;
    clientGameData = misc;

    std::shared_ptr<DataFileList<TaskConfig>> tasks;
    if (LoadConfigFile(tasks, "/Datas/Tasks.pb") == 1) return 1;
    TaskConfigInfo.emplace(tasks->items.begin(), tasks->items.end());

    std::shared_ptr<DataFileList<CardPackConfig>> packs;
    if (LoadConfigFile(packs, "/Datas/CardPacks.pb") == 1) return 1;
    ShopPackList.assign(packs->items.begin(), packs->items.end());

    std::shared_ptr<DataFileList<dCard_Unit>> units;
    if (LoadConfigFile(units, "/Datas/UnitCards.pb") == 1) return 1;
    std::shared_ptr<DataFileList<dCard_Other>> others;
    if (LoadConfigFile(others, "/Datas/OtherCards.pb") == 1) return 1;
    std::vector<std::shared_ptr<dCard>> cards = AsCards(*units);
    const std::vector<std::shared_ptr<dCard>> supportCards = AsCards(*others);
    cards.insert(cards.end(), supportCards.begin(), supportCards.end());
    ToDicCrad(Cards_Dic, cards, [](const dCard& card) { return card.ID; }, "ID{0}卡牌配置重复!");

    std::shared_ptr<DataFileList<UnitBuffMod>> buffs;
    if (LoadConfigFile(buffs, "/Datas/Buffs.pb") == 1) return 1;
    ToDic<UnitBuffMod, std::int32_t>(Buffs_Dic, buffs->items, [](const UnitBuffMod& buff) { return buff.ID; },
                                     "ID{0}Buff配置重复!");
    AddSystemBuffs();

    std::shared_ptr<DataFileList<EventMod>> events;
    if (LoadConfigFile(events, "/Datas/Events.pb") == 1) return 1;
    ToDic<EventMod, std::string>(Events_Dic, events->items, [](const EventMod& event) { return event.Name; },
                                 "\"{0}\"Event配置重复!");

    const std::pair<std::string_view, std::shared_ptr<const StarSeaExpedition>*> expeditions[] = {
        {"/Datas/StarOcean1.pb", &NormalStarSeaExpedition},
        {"/Datas/StarOcean2.pb", &NightmareStarSeaExpedition},
        {"/Datas/StarOcean3.pb", &HellStarSeaExpedition},
    };
    for (const auto& [dataname, slot] : expeditions) {
        std::shared_ptr<StarSeaExpedition> expedition;
        if (LoadConfigFile(expedition, dataname) == 1) return 1;
        expedition->InitStageDictionary();
        *slot = expedition;
    }
    return 0;
}

namespace gamedatasdetail {

// The entry under `key`, or none with the error line `missing()` (made only for a miss: lookups are hot).
template <class Map, class K, class Missing>
typename Map::mapped_type FindLogged(const Map& map, const K& key, const Missing& missing) {
    const auto it = map.find(key);
    if (it != map.end()) return it->second;
    FLogger::LogError(missing());
    return nullptr;
}

}  // namespace gamedatasdetail

std::shared_ptr<const dCard> GameDatas::GetCard(std::int32_t id) {
    if (id <= 0) return nullptr;
    return gamedatasdetail::FindLogged(Cards_Dic, id, [id] { return "没有配置ID为" + std::to_string(id) + "的card"; });
}

std::shared_ptr<const UnitBuffMod> GameDatas::Getbufmod(std::int32_t id) {
    return gamedatasdetail::FindLogged(Buffs_Dic, id, [id] { return "没有配置ID" + std::to_string(id) + "的BUFF"; });
}

std::shared_ptr<const EventMod> GameDatas::Getevent(const std::string& name) {
    return gamedatasdetail::FindLogged(Events_Dic, name, [&name] { return "没有配置名为" + name + "的触发事件"; });
}

void GameDatas::ToDicCrad(std::map<std::int32_t, std::shared_ptr<const dCard>>& map,
                          const std::vector<std::shared_ptr<dCard>>& list,
                          const std::function<std::int32_t(const dCard&)>& key, std::string_view format) {
    map.clear();
    for (const auto& card : list) {
        if (!card) continue;
        const std::int32_t id = key(*card);
        if (!gamedatasdetail::AddOnce(map, id, card, format)) continue;
        // A unit without data gets the empty UnitData the card and its copy share.
        std::shared_ptr<dCard> copy = TwinkleCopy(*card);
        if (!copy) {
            FLogger::LogError("ID" + std::to_string(id) + ": card type " + std::to_string(static_cast<int>(card->Type)) +
                              " does not match its record; no twinkle copy");
            continue;
        }
        // Wraps like the game's 32-bit ids rather than overflowing.
        const auto twinkleId = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) +
                                                         static_cast<std::uint32_t>(dCard::TwinkleIdOffset));
        // A key already taken would end the whole load; it is logged like a repeat and the first entry stays.
        gamedatasdetail::AddOnce(map, twinkleId, std::move(copy), format);
    }
}

void GameDatas::AddSystemBuffs() {
    const BuiltinBuffsHook& hook = BuiltinBuffs();
    if (!hook) {
        engine::Console::Warning("GameDatas.AddSystemBuffs: no built-in buff list is registered");
        return;
    }
    for (const auto& buff : hook()) {
        if (buff) gamedatasdetail::AddOnce(Buffs_Dic, buff->ID, buff, "ID{0}Buff配置重复!");
    }
}

std::shared_ptr<const Language> GameDatas::LoadLanguageConfig() {
    std::shared_ptr<Language> language;
    if (LoadConfigFile(language, "/language.proto") == 1) return nullptr;
    return language;
}

std::shared_ptr<engine::Sprite> GameDatas::UseSprite(const std::string& name) {
    const ResourceLookupHook& hook = ResourceLookup();
    return hook.GetSpriteByName ? hook.GetSpriteByName(name) : nullptr;
}

std::shared_ptr<engine::Template> GameDatas::UseObject(const std::string& name) {
    const ResourceLookupHook& hook = ResourceLookup();
    return hook.GetPrefabByName ? hook.GetPrefabByName(name) : nullptr;
}

BuiltinBuffsHook GameDatas::SetBuiltinBuffsHook(BuiltinBuffsHook hook) {
    BuiltinBuffsHook previous = std::move(BuiltinBuffs());
    BuiltinBuffs() = std::move(hook);
    return previous;
}

ResourceLookupHook GameDatas::SetResourceLookupHook(ResourceLookupHook hook) {
    ResourceLookupHook previous = std::move(ResourceLookup());
    ResourceLookup() = std::move(hook);
    return previous;
}

void GameDatas::ResetStatics() {
    clientGameData = nullptr;
    Cards_Dic.clear();
    Buffs_Dic.clear();
    Events_Dic.clear();
    ShopPackList.clear();
    TaskConfigInfo.reset();
    NormalStarSeaExpedition = nullptr;
    NightmareStarSeaExpedition = nullptr;
    HellStarSeaExpedition = nullptr;
}

bool RegisterGameDatasStatics() {
    static const bool once = [] {
        engine::StaticResets::Register("config.gamedatas", [] {
            GameDatas::ResetStatics();
            DBtools::ResetStatics();
        });
        return true;
    }();
    return once;
}
