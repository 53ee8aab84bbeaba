/*
 * Turns a patch map file into MapFileData records. Each entry is six number fields of 10 bytes
 * followed by three texts (directory, name, digest) whose lengths come from those fields.
 * parseMapFile walks the file with its own position counter, which `read` moves on by the length
 * asked for, and compares it with the file size to find the end or an overrun. Records are
 * appended to mapFileDataList_, which isn't cleared here, so those read before a failure stay in
 * it.
 */
#include "updater/data/MapFileManage.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/console/StackTrace.h"
#include "updater/data/NumericField.h"
#include "updater/data/SafePath.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {

MapFileManage::MapFileManage() = default;

// Reads one field as text; none means a zero length or nothing left to read. `filePosition` moves
// on by the full `readLen` even after a short read, which is how the caller notices a cut file.
std::optional<std::string> MapFileManage::read(std::istream& stream, std::int64_t readLen, std::int64_t position,
                                               std::int64_t& filePosition) {
    if (readLen < 0) throw std::runtime_error("negative field length: " + std::to_string(readLen));
    filePosition = position + readLen;
    if (readLen == 0) return std::nullopt;
    std::string buffer(static_cast<std::size_t>(readLen), '\0');
    stream.read(buffer.data(), static_cast<std::streamsize>(readLen));
    const std::streamsize got = stream.gcount();
    if (got <= 0) {
        // Clears eof and fail, so that running out of data is reported through the position and
        // not by a stuck stream.
        stream.clear();
        return std::nullopt;
    }
    if (got < readLen) stream.clear();
    return DecodeUtf8Text(buffer);
}

std::int64_t MapFileManage::parseInt(const std::optional<std::string>& text) {
    // -1 stands for a field that is missing or not a number. A length of -1 is refused later by
    // readText.
    if (!text) return -1;
    return ParseNumericField(*text).value_or(-1);
}

std::int32_t MapFileManage::parseMapFile(const std::string& mapFile, const std::string& resUrl,
                                         const std::string& saveDir) {
    constexpr std::int64_t kField = 10;
    saveDir_ = saveDir;
    UpdateLog::INFO_LOG(TAG + "parseMapFile(string mapFile, string resUrl):" + mapFile + "," + resUrl);
    try {
        std::ifstream stream(mapFile, std::ios::binary);
        if (!stream) throw std::runtime_error("Could not open map file: " + mapFile);
        std::error_code ec;
        const auto length = static_cast<std::int64_t>(std::filesystem::file_size(mapFile, ec));
        if (ec) throw std::runtime_error("Could not read the size of map file: " + mapFile);
        std::int64_t position = 0;
        auto readText = [&](std::int64_t textLength) {
            // Catches a length field that couldn't be parsed, since parseInt gives -1 for it.
            if (textLength < 0) throw std::runtime_error("invalid text length in map file: " + mapFile);
            // A length far past the end cannot be honoured: fail before allocating for it.
            if (textLength - (length - position) > kMaxTextOverrun) {
                throw std::runtime_error("text length beyond the map file: " + std::to_string(textLength));
            }
            // `position` goes in by value as the start and by reference as the result, so one
            // variable serves as both.
            return read(stream, textLength, position, position).value_or(std::string());
        };
        // Only an exact hit on the end is a clean finish. An empty file gives no records and
        // counts as success.
        while (length > 0 && position != length) {
            // With a file of 100 bytes and one entry of 60 + 4 + 5 + 32 = 101, the position ends
            // at 101 and the parse fails here, provided that kMaxTextOverrun let the last text
            // through.
            if (position > length) {
                // An entry ran past the end of the file: what was read is not the whole patch.
                UpdateLog::ERROR_LOG("解析出错了");
                return CodeDefine::RET_FAIL_PARSE_MAP_FILE;
            }
            auto record = std::make_shared<MapFileData>();
            // The order of these reads is the file's layout; swapping two of them would shift
            // every later field.
            record->Begin = parseInt(read(stream, kField, position, position));
            if (record->Begin == -1) {
                UpdateLog::WARN_LOG("解析map文件，出现异常,请检查： " + mapFile);
                return CodeDefine::RET_FAIL_PARSE_MAP_FILE;
            }
            record->End = parseInt(read(stream, kField, position, position));
            record->DirLen = parseInt(read(stream, kField, position, position));
            record->NameLen = parseInt(read(stream, kField, position, position));
            record->Md5Len = parseInt(read(stream, kField, position, position));
            record->FileSize = parseInt(read(stream, kField, position, position));
            record->Dir = readText(record->DirLen);
            record->Name = readText(record->NameLen);
            record->Md5 = readText(record->Md5Len);
            record->ResUrl = resUrl;
            record->SaveDir = saveDir_;
            std::string why;
            // Dir and Name come from the file, so the joined path is checked against the save
            // directory before anything uses it.
            auto local = SafePath::Resolve(saveDir_, record->Dir + record->Name, &why);
            if (!local) {
                UpdateLog::ERROR_LOG(TAG + "refused path in map file " + mapFile + " (" + why + ")");
                // Only this entry is left out. Its texts have already been read, so the position
                // is at the next entry and the parse can still succeed.
                continue;
            }
            record->LocalPath = local->string();
            mapFileDataList_.push_back(std::move(record));
        }
        return CodeDefine::RET_SUCCESS;
    } catch (const std::exception& failure) {
        UpdateLog::ERROR_LOG(TAG + failure.what() + "\n" + engine::StackTrace::Format(engine::StackTrace::Capture()));
        UpdateLog::EXCEPTION_LOG(failure);
        // Whatever was thrown above ends as this one code, so callers need no handler for a
        // malformed or unreadable map.
        return CodeDefine::RET_FAIL_PARSE_MAP_FILE;
    }
}

}  // namespace Quorvan::Update
