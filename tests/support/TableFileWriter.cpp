/*
 * Assembles table files in memory and sets up folders to load them from. The chained cell calls
 * append to one byte vector, which is then read as it is, compressed, or written to disk.
 * TableFolders points a runtime at a temporary directory, and its LoadSample writes a sample there
 * and loads it through SrcFactory.
 */
#include "support/TableFileWriter.h"

#include <fstream>

#include "config/ByteBufferUtil.h"
#include "config/SrcFactory.h"
#include "config/TableSampleSet.h"
#include "engine/runtime/Errors.h"

namespace engine::test {

TableFileWriter& TableFileWriter::Header(std::int32_t version, std::int32_t count) { return Word(version).Word(count); }

TableFileWriter& TableFileWriter::Int(std::int32_t value) { return Word(value); }

// The length counts bytes, not characters: a two-byte UTF-8 letter adds 2.
TableFileWriter& TableFileWriter::Text(std::string_view text) {
    Word(static_cast<std::int32_t>(text.size()));
    return Raw(text);
}

TableFileWriter& TableFileWriter::Word(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    // Highest byte first: 258 becomes 00 00 01 02. Going through the unsigned type makes -1 four
    // FF bytes.
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
    return *this;
}

TableFileWriter& TableFileWriter::Raw(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

TableFileWriter& TableFileWriter::Raw(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteBuffer TableFileWriter::Buffer() const { return ByteBuffer::Wrap(bytes_); }

std::vector<std::uint8_t> TableFileWriter::Compressed() const { return ByteBufferUtil::Compress(bytes_); }

void TableFileWriter::WriteFile(const std::filesystem::path& path) const { WriteBytes(path, Compressed()); }

void TableFileWriter::WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this check
    // reports that case as well.
    if (!out) throw engine::GeneralError("cannot write " + path.string());
}

void TableFileWriter::WriteSample(const std::filesystem::path& path, std::string_view table,
                                  const nlohmann::json& sample) {
    WriteBytes(path, ByteBufferUtil::Compress(TableSampleSet::Build(table, sample, std::string(table))));
}

namespace {

// The folder names must match those in the TableFolders constructor, or files are written where
// the runtime is not told to look.
RuntimeConfig FoldersConfig(const std::filesystem::path& root, bool isEditor) {
    RuntimeConfig config;
    config.dataPath = (root / "data").string();
    config.persistentDataPath = (root / "persistent").string();
    config.streamingAssetsPath = (root / "streaming").string();
    config.isEditor = isEditor;
    return config;
}

}  // namespace

// Relies on the declaration order: temp_ is built first because the others use its path, and
// runtime_ is destroyed before the folder is removed.
TableFolders::TableFolders(bool isEditor)
    : persistent_(temp_.Path() / "persistent"),
      streaming_(temp_.Path() / "streaming"),
      runtime_(FoldersConfig(temp_.Path(), isEditor)) {
    std::filesystem::create_directories(PersistentDatas());
    std::filesystem::create_directories(StreamingDatas());
}

std::string TableFolders::LoadSample(const std::string& table, const nlohmann::json& sample) const {
    TableFileWriter::WriteSample(StreamingTable(table), table, sample);
    // Folder, name and extension together must name the same file as StreamingTable.
    const auto failure = SrcFactory::Instance().LoadAssetComplete("/StreamingAssets/Datas/", table, ".bytes");
    return failure ? failure->reason : std::string();
}

}  // namespace engine::test
