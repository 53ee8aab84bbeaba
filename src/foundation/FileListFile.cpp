/*
 * Loads a file list from disk into a shared FileList and gives range-checked access to its paths.
 * ReadFromFile opens the stream, then passes ReadToBytes and ReadFromBinary as callbacks to
 * filelistformat::ReadOpened, which assigns _content only once both have worked. Until the first
 * successful load _content is null, and Clear, Count and the index checks built on Count treat
 * that as an empty list.
 */
#include "foundation/FileListFile.h"

#include <exception>

#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"
#include "foundation/FileListFormat.h"
#include "foundation/StringUtils.h"
#include "foundation/kit/UDebug.h"

namespace {

std::string GameFileListDecode(std::string_view text) { return StringUtils::DecodeFromUtf8(text); }

}  // namespace

std::shared_ptr<FileListFile::FileList> FileListFile::ReadFromBinary(std::span<const std::uint8_t> bytes) {
    filelistformat::Parsed parsed =
        filelistformat::Parse(bytes, filelistformat::OneFieldHeader::PassOver, &GameFileListDecode);
    auto list = std::make_shared<FileList>();
    // The header's figure, not the number of paths found: "2,10" followed by one path gives
    // FileNum 2 while Count() gives 1.
    list->FileNum = parsed.count;
    list->TotalSize = parsed.total;
    list->List = std::move(parsed.paths);
    return list;
}

std::optional<std::vector<std::uint8_t>> FileListFile::ReadToBytes(FileReadStream* stream) {
    if (!stream) return std::nullopt;
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = filelistformat::ReadAll(*stream, error);
    if (!bytes) FLogger::LogError("Error read file " + stream->Name() + " : " + error);
    return bytes;
}

std::unique_ptr<FileReadStream> FileListFile::OpenFile(const std::string& path) {
    try {
        return FileReadStream::Open(path);
    } catch (const std::exception& e) {
        FLogger::LogError(e.what());
        return nullptr;
    }
}

bool FileListFile::ReadFromFile(const std::string& path) {
    std::unique_ptr<FileReadStream> stream = OpenFile(path);
    if (!stream) return false;
    return filelistformat::ReadOpened(*stream, _content, &ReadToBytes, &ReadFromBinary, [](const std::exception& e) {
        FLogger::LogError(std::string(e.what()) + "\n" + Common::UDebug::GetCallStack(1));
    });
}

void FileListFile::Clear() {
    if (!_content) return;
    // Empties the shared object in place, so a holder of the pointer from Content() sees the list
    // emptied too.
    _content->List.clear();
    _content->FileNum = 0;
    _content->TotalSize = 0;
}

std::int32_t FileListFile::Count() const { return _content ? static_cast<std::int32_t>(_content->List.size()) : 0; }

const std::string& FileListFile::operator[](std::int32_t index) const {
    // Count() is 0 for a null _content, so this check also keeps the line below from dereferencing
    // null.
    if (index < 0 || index >= Count()) throw engine::IndexRangeError();
    return _content->List[static_cast<std::size_t>(index)];
}

void FileListFile::Set(std::int32_t index, std::string path) {
    if (index < 0 || index >= Count()) {
        FLogger::LogError({engine::Boxed(std::string("Index out of range")), engine::Boxed(index)});
        return;
    }
    _content->List[static_cast<std::size_t>(index)] = std::move(path);
}
