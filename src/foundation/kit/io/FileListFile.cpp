#include "foundation/kit/io/FileListFile.h"

#include <exception>

#include "engine/runtime/Errors.h"
#include "foundation/FileListFormat.h"
#include "foundation/kit/FileUtils.h"
#include "foundation/kit/StringUtils.h"

namespace {

std::string KitFileListDecode(std::string_view text) { return Common::StringUtils::DecodeFromUtf8(text); }

}  // namespace

namespace Common {

std::shared_ptr<FileListFile::FileList> FileListFile::ReadFromBinary(std::span<const std::uint8_t> bytes) {
    filelistformat::Parsed parsed =
        filelistformat::Parse(bytes, filelistformat::OneFieldHeader::ReadCount, &KitFileListDecode);
    auto list = std::make_shared<FileList>();
    list->fileNum = parsed.count;
    list->totalSize = parsed.total;
    list->list = std::move(parsed.paths);
    return list;
}

std::optional<std::vector<std::uint8_t>> FileListFile::ReadToBytes(FileReadStream* stream) {
    if (!stream) return std::nullopt;
    std::string error;
    return filelistformat::ReadAll(*stream, error);
}

bool FileListFile::ReadFromFile(const std::string& path) {
    std::unique_ptr<FileReadStream> stream = FileUtils::OpenFile(path);
    if (!stream) return false;
    // A failed read stays silent here.
    return filelistformat::ReadOpened(*stream, m_content, &ReadToBytes, &ReadFromBinary, [](const std::exception&) {});
}

void FileListFile::Clear() {
    if (!m_content) return;
    m_content->list.clear();
    m_content->fileNum = 0;
    m_content->totalSize = 0;
}

std::int32_t FileListFile::Count() const {
    return m_content ? static_cast<std::int32_t>(m_content->list.size()) : 0;
}

const std::string& FileListFile::operator[](std::int32_t index) const {
    if (index < 0 || index >= Count()) throw engine::IndexRangeError();
    return m_content->list[static_cast<std::size_t>(index)];
}

void FileListFile::Set(std::int32_t index, std::string path) {
    if (index < 0 || index >= Count()) return;
    m_content->list[static_cast<std::size_t>(index)] = std::move(path);
}

}  // namespace Common
