#include "config/DataFileLoader.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "config/ByteBufferUtil.h"
#include "config/ConfigStatics.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"

namespace {

[[maybe_unused]] const bool kDataFileLoaderRegistered = RegisterConfigStatics();

std::atomic<std::size_t> maxInflated{ByteBufferUtil::kDefaultMaxInflated};

}  // namespace

namespace datafileloader_detail {

// The file and inflated bytes of this thread's ReuseScopes.
struct ReuseStorage {
    int scopes = 0;
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> bytes;
};
thread_local ReuseStorage reuse;

}  // namespace datafileloader_detail

DataFileLoader::ReuseScope::ReuseScope() { ++datafileloader_detail::reuse.scopes; }

DataFileLoader::ReuseScope::~ReuseScope() {
    datafileloader_detail::ReuseStorage& reuse = datafileloader_detail::reuse;
    if (--reuse.scopes == 0) {
        std::vector<std::uint8_t>().swap(reuse.file);
        std::vector<std::uint8_t>().swap(reuse.bytes);
    }
}

void DataFileLoader::SetMaxInflatedSize(std::size_t bytes) { maxInflated.store(bytes); }
std::size_t DataFileLoader::MaxInflatedSize() { return maxInflated.load(); }
void DataFileLoader::ResetSettings() { maxInflated.store(ByteBufferUtil::kDefaultMaxInflated); }

std::string NotAFileReason(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    switch (status.type()) {
        case std::filesystem::file_type::not_found: return "no such file";
        case std::filesystem::file_type::directory: return "a folder is in its place";
        case std::filesystem::file_type::regular: return "cannot be opened";
        case std::filesystem::file_type::none: return error ? error.message() : "cannot be examined";
        default: return "not a regular file";
    }
}

std::string DataFileLoader::ResolvePath(const std::string& name) const {
    std::string path = engine::App::PersistentDataPath() + name;
    std::error_code ec;
    // A folder where the updater's copy should be is no copy: the shipped one is read instead.
    if (engine::App::IsEditor() || !std::filesystem::is_regular_file(path, ec)) {
        path = engine::App::StreamingAssetsPath() + name;
    }
    return path;
}

std::unique_ptr<ByteBuffer> DataFileLoader::Load(const std::string& name, std::string* failure) {
    const std::string path = ResolvePath(name);
    try {
        const std::size_t cap = MaxInflatedSize();
        // A zlib stream is never much larger than what it inflates to, so a file far over the cap is
        // refused before it is read whole.
        const std::size_t readCap = cap + cap / 512 + 1024;
        // Either read says what stands in the file's place (NotAFileReason) rather than failing on it.
        datafileloader_detail::ReuseStorage& reuse = datafileloader_detail::reuse;
        // One file alone goes through zlib's streaming inflate, whose output grows without a fill and
        // without starting over; the whole-buffer inflater pays off only with storage kept across files.
        if (reuse.scopes == 0) {
            ByteBuffer buffer = ByteBufferUtil::ReadFile(path, readCap, NotAFileReason);
            return ByteBufferUtil::Decompress(buffer, cap);
        }
        // The file's bytes too are read into storage kept from file to file.
        const std::size_t fileSize = ByteBufferUtil::ReadFileInto(path, readCap, reuse.file, NotAFileReason);
        ByteBuffer buffer = ByteBuffer::WrapView(std::span<const std::uint8_t>(reuse.file.data(), fileSize));
        // The kept storage starts at one read chunk: the first guess from a file's size (four times it) is
        // short for most tables, and each short try inflates up to its end for nothing before the room
        // doubles, so without it the first files and each new largest one inflated twice or more.
        if (reuse.bytes.size() < kReadChunk) reuse.bytes.resize(kReadChunk);
        const std::size_t size = ByteBufferUtil::DecompressInto(buffer, cap, reuse.bytes);
        return std::make_unique<ByteBuffer>(ByteBuffer::WrapView(std::span<const std::uint8_t>(reuse.bytes.data(), size)));
    } catch (const std::exception& e) {
        FLogger::LogError(path + kReadErrorText);
        FLogger::LogError(std::string_view(e.what()));
        if (failure) *failure = e.what();
        return nullptr;
    }
}

void DataFileLoader::Write(const std::string& name, const ByteBuffer& buffer) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) throw engine::GeneralError("cannot write " + name);
    const auto unread = buffer.Unread();
    out.write(reinterpret_cast<const char*>(unread.data()), static_cast<std::streamsize>(unread.size()));
    if (!out) throw engine::GeneralError("write failed: " + name);
}
