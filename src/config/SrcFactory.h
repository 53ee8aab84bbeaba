#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/Container.h"
#include "config/SrcFactoryTables.h"
#include "foundation/Singleton.h"

// A table that did not load, and why; SrcFactory::Load returns one per failed table.
struct TableLoadFailure {
    std::string table;
    std::string reason;

    friend bool operator==(const TableLoadFailure&, const TableLoadFailure&) = default;
};

// The table holder: every loaded table's container in a static field, filled once at start-up by Load.
// One table's failure (no file, a repeated key, data that ends early, a cell that is not JSON) is logged,
// leaves that table as far as it was read, and the next name loads.
class SrcFactory : public Singleton<SrcFactory> {
public:
    // The 72 table names in load order.
    std::vector<std::string> loadFileName;

#define CONFIG_TABLE(name, Type, field) static std::shared_ptr<Type> field;
#include "config/SrcFactoryTables.h"
#undef CONFIG_TABLE

    // LoadAssetComplete for every name of loadFileName in order; the tables that failed.
    std::vector<TableLoadFailure> Load(const std::string& path, const std::string& suffix);
    // Loads one table from the path tail path + assName + suffix into a fresh container. Names without a
    // container are skipped (no file access); the four never-loaded names also without a line.
    std::optional<TableLoadFailure> LoadAssetComplete(const std::string& path, const std::string& assName,
                                                      const std::string& suffix);

    // Every container made again, empty.
    static void Reset();

    // One entry of the table list: the name, the container now in its field, and the field made anew.
    struct TableEntry {
        const char* name;
        Container& (*container)();
        void (*renew)();
    };
    static std::span<const TableEntry> Tables();
    static const TableEntry* FindTable(std::string_view name);
    // t_buff, t_events, t_othercards, t_unitcards: listed in the load order, never loaded.
    static bool IsNeverLoaded(std::string_view name);
    static std::vector<std::string> LoadOrder();

private:
    friend class Singleton<SrcFactory>;
    SrcFactory();

    // Each section's entries, from the source that makes its containers; AllTables joins them once.
    static std::span<const TableEntry> CoreTables();
    static std::span<const TableEntry> ModeTables();
    static std::span<const TableEntry> ShopTables();
    static std::span<const TableEntry> TaskTables();
    static const std::vector<TableEntry>& AllTables();
};
