/*
 * Fills the static table containers from data files. Load walks loadFileName and gives each name
 * to LoadAssetComplete, which finds the table's entry, makes its container anew, fetches the bytes
 * through DataFileLoader and lets the container parse them. The entries come from four section
 * lists joined once in AllTables, while the order of loading comes from kLoadOrder alone. A
 * failure is returned as a value and does not stop the tables that follow.
 */
#include "config/SrcFactory.h"

#include <algorithm>
#include <exception>

#include "config/ConfigStatics.h"
#include "config/DataFileLoader.h"
#include "config/TableLoadContext.h"
#include "engine/console/Console.h"
#include "foundation/FLogger.h"

namespace {

[[maybe_unused]] const bool kSrcFactoryRegistered = RegisterConfigStatics();

// Load reads just the names copied from here, so a table with a CONFIG_TABLE line but no name in
// this list is not read by it.
constexpr const char* kLoadOrder[] = {
    "t_active",        "t_arenaRank",         "t_cardshop",       "t_cardshow",
    "t_exp",           "t_function",          "t_gemStore",       "t_gifts",
    "t_head",          "t_integral",          "t_boxcost",        "t_library",
    "t_lotter",        "t_lvgift",            "t_mall",           "t_name",
    "t_refresh",       "t_signin",            "t_specialcard",    "t_task",
    "t_taskreward",    "t_toolsbuf",          "t_battle",         "t_pve",
    "t_funMatch",      "t_guide",             "t_guideStage",     "t_npcdialog",
    "t_flag",          "t_cardDateRate",      "t_sensitiveWords", "t_emailUI",
    "t_cardaction",    "t_ocean",             "t_oceanlibrary",   "t_energy",
    "t_global",        "t_qqshare",           "t_qqreward",       "t_boxMatchRandomTimes",
    "t_match",         "t_goldMatchRace",     "t_goldMatchReward", "t_deckgift",
    "t_giftrandom",    "t_book",              "t_bookdescription", "t_payment",
    "language_UI",     "t_buff",              "t_events",         "t_othercards",
    "t_unitcards",     "t_campaignmap",       "t_localPush",      "t_vorn",
    "t_sumRecharge",   "t_boxMatch",          "t_buttonLock",     "t_cardRecommend",
    "t_aiBehavior",    "t_aiBehaviorOther",   "t_battleEffect",   "t_cardsPosition",
    "t_union",         "t_unionDevoteNum",    "t_unionPic",       "t_unionRank",
    "t_unionWeekTask", "t_honorShow",         "t_weekMatchReward", "t_boxTreasure",
};

}  // namespace

// The sections in the order of SrcFactoryTables.h.
const std::vector<SrcFactory::TableEntry>& SrcFactory::AllTables() {
    // Built on the first call and not changed afterwards, so the spans and entry pointers that
    // Tables and FindTable hand out stay valid.
    static const std::vector<TableEntry> all = [] {
        std::vector<TableEntry> tables;
        for (std::span<const TableEntry> section : {CoreTables(), ModeTables(), ShopTables(), TaskTables()}) {
            tables.insert(tables.end(), section.begin(), section.end());
        }
        return tables;
    }();
    return all;
}

SrcFactory::SrcFactory() : loadFileName(LoadOrder()) {}

std::vector<std::string> SrcFactory::LoadOrder() { return std::vector<std::string>(std::begin(kLoadOrder), std::end(kLoadOrder)); }

std::span<const SrcFactory::TableEntry> SrcFactory::Tables() { return AllTables(); }

// Exact, case-sensitive match by linear scan; null when the name has no entry.
const SrcFactory::TableEntry* SrcFactory::FindTable(std::string_view name) {
    for (const TableEntry& entry : AllTables()) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

bool SrcFactory::IsNeverLoaded(std::string_view name) {
    return name == "t_buff" || name == "t_events" || name == "t_othercards" || name == "t_unitcards";
}

void SrcFactory::Reset() {
    for (const TableEntry& entry : AllTables()) entry.renew();
}

std::vector<TableLoadFailure> SrcFactory::Load(const std::string& path, const std::string& suffix) {
    std::vector<TableLoadFailure> failures;
    // Each table's bytes are read and dropped within its LoadAssetComplete.
    DataFileLoader::ReuseScope reuse;
    for (const std::string& name : loadFileName) {
        if (auto failure = LoadAssetComplete(path, name, suffix)) failures.push_back(std::move(*failure));
    }
    return failures;
}

// An empty result means either loaded or skipped; the caller cannot tell the two apart. The three
// strings are joined without separators, so path must end in a slash: "/Datas/", "t_vorn" and
// ".bytes" give "/Datas/t_vorn.bytes".
std::optional<TableLoadFailure> SrcFactory::LoadAssetComplete(const std::string& path, const std::string& assName,
                                                              const std::string& suffix) {
    // Must come before the lookup: the never-loaded names have no entry but are in the load order,
    // so they would otherwise get the "not built yet" line.
    if (assName.empty() || IsNeverLoaded(assName)) return std::nullopt;
    const TableEntry* entry = FindTable(assName);
    if (!entry) {
        if (std::find(loadFileName.begin(), loadFileName.end(), assName) != loadFileName.end()) {
            FLogger::DebugLog("config table " + assName + " is not built yet; skipped");
        }
        return std::nullopt;
    }
    // Lives until the function returns, so it spans both the file read and the row parsing.
    TableLoadContext context(assName);
    // A fresh container, so a second load (the effects test scene runs the start-up load again) does not
    // meet the first load's keys.
    entry->renew();
    std::string failure;
    std::unique_ptr<ByteBuffer> buffer = DataFileLoader::Instance().Load(path + assName + suffix, &failure);
    // Not logged here because the loader has already written its own lines. The container was
    // renewed before this, so the table is left empty rather than holding an earlier load's rows.
    if (!buffer) return TableLoadFailure{assName, failure};
    try {
        // The container is fetched after renew, so this is the fresh one. If the read throws, the
        // rows added so far stay in it.
        entry->container().ReadBuff(*buffer);
    } catch (const std::exception& e) {
        FLogger::LogError("config table " + assName + " failed to load: " + e.what());
        return TableLoadFailure{assName, e.what()};
    }
    // The rows are good, but the file holds more than they account for: written by a different tool, or
    // two files run together. Written whatever the log switch says, as the cell warnings are.
    if (buffer->Remain() > 0) {
        engine::Console::Warning("config table " + assName + ": " + std::to_string(buffer->Remain()) +
                            " bytes left after the last row, from byte " + std::to_string(buffer->Position()));
    }
    return std::nullopt;
}
