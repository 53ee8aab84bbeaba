#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/FileReadStream.h"

// The game's reader of file lists ("<folder>.fls"): a header "count,total" and one path per line. A
// header candidate without a comma is passed over. Failures are logged through FLogger. Main thread only.
class FileListFile {
public:
    struct FileList {
        std::int32_t FileNum = 0;
        std::int64_t TotalSize = 0;
        std::vector<std::string> List;
    };

    // engine::FormatError for a line past 1024 bytes, engine::ArgumentRangeError for a negative count.
    static std::shared_ptr<FileList> ReadFromBinary(std::span<const std::uint8_t> bytes);
    // The stream's bytes; none for a missing stream or a failed read (logged as "Error read file ...").
    // engine::IoError for a file whose length does not fit in 32 bits.
    static std::optional<std::vector<std::uint8_t>> ReadToBytes(FileReadStream* stream);
    // Null, logged, when the file cannot be opened.
    static std::unique_ptr<FileReadStream> OpenFile(const std::string& path);

    // True when read and parsed; on false the content stays as it was. A file too long for a 32-bit
    // length throws engine::IoError, after the file is closed.
    bool ReadFromFile(const std::string& path);
    void Clear();
    std::int32_t Count() const;
    // engine::IndexRangeError outside 0 to Count() - 1.
    const std::string& operator[](std::int32_t index) const;
    // Replaces the path; outside the range nothing changes and "Index out of range" is logged.
    void Set(std::int32_t index, std::string path);

    const std::shared_ptr<FileList>& Content() const { return _content; }

private:
    std::shared_ptr<FileList> _content;
};
