#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/assets/Asset.h"

// The assets the loader could not find, by kind, each path once: the loader's own error line names each
// failure as it happens; this is the tally a run reports at its end. Any thread (loads finish on workers).
class AssetLoadFailures {
public:
    static void Note(const std::string& path, engine::AssetKind kind);
    // The distinct paths missing per kind, kinds in their enum order.
    static std::map<engine::AssetKind, std::size_t> Counts();
    // "41 sprites and 12 sounds" (kinds in enum order, "a, b and c"); empty when nothing was missing.
    static std::string Summary();
    // The plural a person reads for a kind: "sprites", "sounds", "templates" ...
    static const char* KindPlural(engine::AssetKind kind);
    static std::string KindName(engine::AssetKind kind);
    static void ResetStatics();

private:
    static std::mutex mutex_;
    static std::set<std::pair<engine::AssetKind, std::string>> missing_;
};
