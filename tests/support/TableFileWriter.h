#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/TableCells.h"
#include "foundation/ByteBuffer.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace engine::test {

// Writes a table file cell by cell, so a test shows the bytes of the fault it checks: a header, int and
// text cells, bare count words and raw bytes (a text count of -1, a count past the end, a row cut short),
// or whole rows through a row class's column list.
class TableFileWriter {
public:
    TableFileWriter& Header(std::int32_t version, std::int32_t count);
    TableFileWriter& Int(std::int32_t value);
    // A text cell: the byte count, then the bytes.
    TableFileWriter& Text(std::string_view text);
    // A bare 4-byte big-endian word, e.g. a text count that does not match the bytes after it.
    TableFileWriter& Word(std::int32_t value);
    TableFileWriter& Raw(std::span<const std::uint8_t> bytes);
    TableFileWriter& Raw(std::string_view bytes);

    template <class T>
    TableFileWriter& Row(T& row) {
        ByteBuffer buffer(64);
        tablecells::WriteColumns(row, buffer);
        buffer.Flip();
        return Raw(buffer.Unread());
    }

    // The inflated bytes written so far.
    const std::vector<std::uint8_t>& Inflated() const { return bytes_; }
    // A buffer over the inflated bytes, ready for a container's ReadBuff.
    ByteBuffer Buffer() const;
    std::vector<std::uint8_t> Compressed() const;
    // The compressed file, creating its folders.
    void WriteFile(const std::filesystem::path& path) const;
    static void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // The table file of a sample {"version": v, "rows": [...]}, as tablegen writes it.
    static void WriteSample(const std::filesystem::path& path, std::string_view table, const nlohmann::json& sample);

private:
    std::vector<std::uint8_t> bytes_;
};

// A persistent and a streaming-assets folder in a temporary directory, and a runtime (current while this
// lives) that uses them, inside the editor or not. Tables go under each folder's StreamingAssets/Datas/.
class TableFolders {
public:
    explicit TableFolders(bool isEditor = false);

    std::filesystem::path PersistentDatas() const { return persistent_ / "StreamingAssets" / "Datas"; }
    std::filesystem::path StreamingDatas() const { return streaming_ / "StreamingAssets" / "Datas"; }
    // The file path of table `name` under either folder.
    std::filesystem::path PersistentTable(const std::string& name) const { return PersistentDatas() / (name + ".bytes"); }
    std::filesystem::path StreamingTable(const std::string& name) const { return StreamingDatas() / (name + ".bytes"); }
    const std::filesystem::path& Root() const { return temp_.Path(); }

    // Writes the sample as the streaming copy of `table` (as tablegen would) and loads that one table
    // through SrcFactory; the failure text, empty when it loaded.
    std::string LoadSample(const std::string& table, const nlohmann::json& sample) const;

private:
    TempFolder temp_;
    std::filesystem::path persistent_;
    std::filesystem::path streaming_;
    ScopedRuntime runtime_;
};

}  // namespace engine::test
