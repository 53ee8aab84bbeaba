/*
 * Fills the static GameDatas tables from text-format sample files and reads two helper lists for
 * battle tests. ReadSample turns one file into a protobuf message and then into a client record,
 * and gives null when the file is absent. LoadSampleGameData collects those records first, runs
 * the start-up registration and GameDatas::Init, and then installs them table by table.
 * PoolCardIds reads the card table that load leaves behind, so it belongs after it, while
 * TypicalDecks depends just on its JSON file. Failures surface as std::runtime_error carrying the
 * path.
 */
#include "support/SampleGameData.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>

#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>
#include <nlohmann/json.hpp>

#include "battle/BattleServices.h"
#include "config/CardOther.h"
#include "config/CardUnit.h"
#include "config/GameDataMessages.h"
#include "config/GameDatas.h"
#include "foundation/ProtoFields.h"

namespace battle::test {

namespace {

namespace fs = std::filesystem;

// Keeps the first text-format error with its position (the parser reports zero-based lines and columns).
class FirstError : public google::protobuf::io::ErrorCollector {
public:
    void AddError(int line, int column, const std::string& message) override {
        if (!error_.empty()) return;
        error_ = std::to_string(line + 1) + ":" + std::to_string(column + 1) + ": " + message;
    }
    // A warning does not fail the parse, so it must not take the place of an error.
    void AddWarning(int, int, const std::string&) override {}
    const std::string& Error() const { return error_; }

private:
    std::string error_;
};

// Binary mode keeps the bytes as they are on disk, with no newline translation, so reported
// columns match the file on every platform.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The record of one sample, read through the same message type and field visitor as the data files; none
// when the sample is not in the folder.
template <class T>
std::shared_ptr<T> ReadSample(const fs::path& dir, const std::string& name) {
    const fs::path path = dir / (name + ".txtpb");
    std::error_code error;
    // The error_code overload does not throw. A path that cannot be examined counts as absent,
    // just like a missing file or a folder of that name.
    if (!fs::is_regular_file(path, error)) return nullptr;
    typename GameDataMessage<T>::type message;
    FirstError errors;
    google::protobuf::TextFormat::Parser parser;
    // The parser keeps this raw pointer, so the collector has to live until the parse is over.
    parser.RecordErrorsTo(&errors);
    if (!parser.ParseFromString(ReadText(path), &message)) {
        // The text reads as path:line:column: message. When the parse fails with nothing
        // collected, 0:0 and the full message type name stand in for the position.
        throw std::runtime_error(path.string() + ":" +
                                 (errors.Error().empty() ? std::string("0:0: not a valid ") +
                                                               message.GetDescriptor()->full_name()
                                                         : errors.Error()));
    }
    auto record = std::make_shared<T>();
    try {
        ReadProtoFields(message, *record);
    } catch (const std::exception& e) {
        // Conversion errors carry no file name of their own, so the path is put in front before
        // they leave as std::runtime_error.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    return record;
}

// Turns an absent sample into an empty list, so the table steps below run the same way with or
// without the file. The vector is a copy, but its records are shared with the list.
template <class T>
std::vector<std::shared_ptr<T>> Items(const std::shared_ptr<DataFileList<T>>& list) {
    return list ? list->items : std::vector<std::shared_ptr<T>>{};
}

}  // namespace

void LoadSampleGameData(const std::string& dir) {
    const fs::path root = dir;
    std::error_code error;
    // Checked first because ReadSample treats a missing file as normal: a mistyped folder would
    // otherwise look like one with no samples at all.
    if (!fs::is_directory(root, error)) throw std::runtime_error(dir + ": no such sample folder");

    // Everything is parsed before anything is installed, so a bad sample leaves the maps as they were.
    const auto misc = ReadSample<MiscGameData>(root, "MiscDatas");
    const auto tasks = ReadSample<DataFileList<TaskConfig>>(root, "Tasks");
    const auto packs = ReadSample<DataFileList<CardPackConfig>>(root, "CardPacks");
    const auto units = ReadSample<DataFileList<dCard_Unit>>(root, "UnitCards");
    const auto others = ReadSample<DataFileList<dCard_Other>>(root, "OtherCards");
    const auto buffs = ReadSample<DataFileList<UnitBuffMod>>(root, "Buffs");
    const auto events = ReadSample<DataFileList<EventMod>>(root, "Events");
    // The order matters: index 0, 1 and 2 are matched with the slots array further down.
    std::array<std::shared_ptr<StarSeaExpedition>, 3> expeditions = {
        ReadSample<StarSeaExpedition>(root, "StarOcean1"),
        ReadSample<StarSeaExpedition>(root, "StarOcean2"),
        ReadSample<StarSeaExpedition>(root, "StarOcean3"),
    };

    // The built-in buffs come from the battle rules' start-up registration.
    RegisterBattleStatics();
    // Comes after the last parse, so a throwing sample never gets this far, and before the first
    // install below.
    GameDatas::Init();

    // The same steps, keys and repeat messages as GameDatas::LoadConfig.
    if (misc) GameDatas::clientGameData = misc;
    // The container is rebuilt from the item range and shares the parsed records. With no sample
    // the line is skipped, and the value stays as it was after Init.
    if (tasks) GameDatas::TaskConfigInfo.emplace(tasks->items.begin(), tasks->items.end());
    if (packs) GameDatas::ShopPackList.assign(packs->items.begin(), packs->items.end());

    // Units and other cards go through one list, units first, so an id used in both files is met
    // as a repeat by a single ToDicCrad call.
    std::vector<std::shared_ptr<dCard>> cards;
    for (const auto& unit : Items(units)) cards.push_back(unit);
    for (const auto& other : Items(others)) cards.push_back(other);
    GameDatas::ToDicCrad(GameDatas::Cards_Dic, cards, [](const dCard& card) { return card.ID; },
                         "ID{0}卡牌配置重复!");
    GameDatas::ToDic<UnitBuffMod, std::int32_t>(GameDatas::Buffs_Dic, Items(buffs),
                                                [](const UnitBuffMod& buff) { return buff.ID; }, "ID{0}Buff配置重复!");
    // Runs after the sample's own buffs are in Buffs_Dic and relies on the registration made by
    // RegisterBattleStatics above.
    GameDatas::AddSystemBuffs();
    GameDatas::ToDic<EventMod, std::string>(GameDatas::Events_Dic, Items(events),
                                            [](const EventMod& event) { return event.Name; },
                                            "\"{0}\"Event配置重复!");

    // Addresses of the three static pointers, parallel to expeditions: StarOcean1 goes to the
    // normal slot, StarOcean2 to nightmare and StarOcean3 to hell.
    std::shared_ptr<const StarSeaExpedition>* slots[] = {&GameDatas::NormalStarSeaExpedition,
                                                         &GameDatas::NightmareStarSeaExpedition,
                                                         &GameDatas::HellStarSeaExpedition};
    for (std::size_t i = 0; i < expeditions.size(); ++i) {
        if (!expeditions[i]) continue;
        // Called while the record is still held as mutable; the slot it goes into next is a
        // pointer to const.
        expeditions[i]->InitStageDictionary();
        *slots[i] = expeditions[i];
    }
}

// Checks shape and id range while copying, and keeps the file's deck order, card order and
// repeated ids. An empty deck passes, and whether an id exists in the loaded cards is not checked.
std::array<std::vector<std::int32_t>, 2> TypicalDecks(const std::string& fixturesDir) {
    const fs::path path = fs::path(fixturesDir) / "typical_decks.json";
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(ReadText(path));
    } catch (const nlohmann::json::exception& e) {
        // Only JSON errors are caught here. A file that cannot be opened throws from ReadText with
        // the path already in its text.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    // On a value that is not an object, find gives end(), so a top-level array reaches the check
    // below instead of throwing here.
    const auto decks = json.find("decks");
    if (!json.is_object() || decks == json.end() || !decks->is_array() || decks->size() != 2) {
        throw std::runtime_error(path.string() + ": \"decks\" must hold two decks");
    }
    std::array<std::vector<std::int32_t>, 2> result;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& deck = (*decks)[i];
        if (!deck.is_array()) throw std::runtime_error(path.string() + ": deck " + std::to_string(i) + " is not a list");
        for (const auto& id : deck) {
            // The type test comes first, as get on a string would throw a JSON error without the
            // path. Reading 64 bits shows values too large for an id before they are narrowed:
            // 2147483647 passes, while 2147483648, 0, -5 and 1.0 are refused.
            if (!id.is_number_integer() || id.get<std::int64_t>() <= 0 ||
                id.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
                throw std::runtime_error(path.string() + ": deck " + std::to_string(i) + " holds " + id.dump() +
                                         ", not a card id");
            }
            result[i].push_back(id.get<std::int32_t>());
        }
    }
    return result;
}

// Nothing is sorted here: the order of the result is the iteration order of Cards_Dic. Empty
// before any cards are loaded.
std::vector<std::int32_t> PoolCardIds() {
    std::vector<std::int32_t> ids;
    for (const auto& [id, card] : GameDatas::Cards_Dic) {
        // The loader's twinkle copies are their own record types.
        if (!card || dynamic_cast<const CardUnit*>(card.get()) || dynamic_cast<const CardOther*>(card.get())) continue;
        // Of the remaining cards just these two types count as playable; a new playable type has
        // to be added here.
        if (card->Type != CardType::Unit && card->Type != CardType::Support) continue;
        // Takes the map key rather than the record's own ID field.
        ids.push_back(id);
    }
    return ids;
}

}  // namespace battle::test
