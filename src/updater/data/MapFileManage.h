#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "updater/data/MapFileData.h"

namespace Quorvan::Update {

// Reads one patch map file into its records. One manager per map file, used by one thread at a time; a
// second parse with the same manager appends to the same list.
class MapFileManage {
public:
    // A text length may overrun the rest of the file by this much (zero padding); more fails the parse.
    static constexpr std::int64_t kMaxTextOverrun = 1 << 20;

    MapFileManage();

    void setSaveDir(const std::string& saveDir) { saveDir_ = saveDir; }
    std::vector<std::shared_ptr<MapFileData>>& GetMapFileDataList() { return mapFileDataList_; }

    // 1 (RET_SUCCESS) when the entries ran exactly to the end of the file, else -10
    // (RET_FAIL_PARSE_MAP_FILE); records read before a failure stay in the list. A record whose path leaves
    // the store folder is logged and not listed, and the parse goes on.
    std::int32_t parseMapFile(const std::string& mapFile, const std::string& resUrl, const std::string& saveDir);

    // The next `readLen` bytes at the stream's position, decoded as UTF-8 (bytes that did not come stay zero);
    // none when no byte came or `readLen` is 0. `filePosition` becomes `position` + `readLen` either way.
    static std::optional<std::string> read(std::istream& stream, std::int64_t readLen, std::int64_t position,
                                           std::int64_t& filePosition);
    // The text as a decimal integer of the field rule, or -1.
    static std::int64_t parseInt(const std::optional<std::string>& text);

    const std::string TAG = "MapFileManage ";

private:
    std::vector<std::shared_ptr<MapFileData>> mapFileDataList_;
    std::string saveDir_;
};

}  // namespace Quorvan::Update
