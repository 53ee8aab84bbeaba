#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One archive entry read into memory by GZipUtils::GetFile.
struct FileStreamInfo {
    std::string Name;
    std::vector<std::uint8_t> Buffer;
    std::int32_t Length = 0;
};
