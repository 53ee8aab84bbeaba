#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/FileReadStream.h"

namespace Common {

// The kit's reader of file lists: as the game's, but a header candidate without a comma is read whole as
// the count (a negative one too), and a failed read stays silent. Main thread only.
class FileListFile {
public:
    struct FileList {
        std::int32_t fileNum = 0;
        std::int64_t totalSize = 0;
        std::vector<std::string> list;
    };

    // engine::FormatError for a line past 1024 bytes, engine::ArgumentRangeError for a negative count in a
    // two-field header.
    static std::shared_ptr<FileList> ReadFromBinary(std::span<const std::uint8_t> bytes);
    // None for a missing stream or a failed read; engine::IoError for a length past 32 bits.
    static std::optional<std::vector<std::uint8_t>> ReadToBytes(FileReadStream* stream);

    // Opens through FileUtils::OpenFile (which logs to the kit log). True when read and parsed; on false
    // the content stays. A file too long for a 32-bit length throws engine::IoError after the close.
    bool ReadFromFile(const std::string& path);
    void Clear();
    std::int32_t Count() const;
    // engine::IndexRangeError outside 0 to Count() - 1.
    const std::string& operator[](std::int32_t index) const;
    // Outside the range nothing changes.
    void Set(std::int32_t index, std::string path);

    const std::shared_ptr<FileList>& Content() const { return m_content; }

private:
    std::shared_ptr<FileList> m_content;
};

}  // namespace Common
