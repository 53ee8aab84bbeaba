#include "config/DataFileLoader.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <vector>

#include "config/ByteBufferUtil.h"
#include "config/ConfigStatics.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"

namespace {

[[maybe_unused]] const bool kRegistered = RegisterConfigStatics();

std::atomic<std::size_t> maxInflated{ByteBufferUtil::kDefaultMaxInflated};

}  // namespace

void DataFileLoader::SetMaxInflatedSize(std::size_t bytes) { maxInflated.store(bytes); }
std::size_t DataFileLoader::MaxInflatedSize() { return maxInflated.load(); }
void DataFileLoader::ResetSettings() { maxInflated.store(ByteBufferUtil::kDefaultMaxInflated); }

std::string DataFileLoader::ResolvePath(const std::string& name) const {
    std::string path = engine::App::PersistentDataPath() + name;
    std::error_code ec;
    if (engine::App::IsEditor() || !std::filesystem::exists(path, ec)) path = engine::App::StreamingAssetsPath() + name;
    return path;
}

std::unique_ptr<ByteBuffer> DataFileLoader::Load(const std::string& name, std::string* failure) {
    const std::string path = ResolvePath(name);
    try {
        const std::size_t cap = MaxInflatedSize();
        // A zlib stream is never much larger than what it inflates to, so a file far over the cap is
        // refused before it is read whole.
        const std::size_t readCap = cap + cap / 512 + 1024;
        ByteBuffer buffer = ByteBufferUtil::ReadFile(path, readCap);
        return ByteBufferUtil::Decompress(buffer, cap);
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
