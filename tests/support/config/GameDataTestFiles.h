#pragma once

// Test helpers of the game data tests: data folders in a temporary directory with a runtime that uses
// them, and data files written from records or raw bytes. Only tests include this header.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataMessages.h"
#include "engine/runtime/RuntimeConfig.h"
#include "foundation/ProtoFields.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace gamedatatest {

inline std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

// The stored bytes of a record.
template <class T>
std::string Encode(const T& record) {
    typename GameDataMessage<T>::type message;
    WriteProtoFields(record, message);
    return message.SerializeAsString();
}

// A record read from stored bytes (the bytes must parse).
template <class T>
T Decode(const std::string& bytes) {
    typename GameDataMessage<T>::type message;
    if (!message.ParseFromString(bytes)) throw std::runtime_error("test bytes do not parse");
    T record;
    ReadProtoFields(message, record);
    return record;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

template <class T>
std::shared_ptr<T> Item(T record) {
    return std::make_shared<T>(std::move(record));
}

// A runtime whose persistent and streaming-assets folders are empty folders of a temporary directory.
class DataFolders {
public:
    explicit DataFolders(bool isEditor = false) : runtime_(Config(temp_, isEditor)) {}

    std::filesystem::path Persistent() const { return temp_.Path() / "persistent"; }
    std::filesystem::path Streaming() const { return temp_.Path() / "streaming"; }
    // Where a path tail ("/Datas/Tasks.pb") is read from in each folder.
    std::filesystem::path PersistentFile(const std::string& tail) const {
        return std::filesystem::path(Persistent().string() + "/StreamingAssets" + tail);
    }
    std::filesystem::path StreamingFile(const std::string& tail) const {
        return std::filesystem::path(Streaming().string() + tail);
    }

    void WriteStreaming(const std::string& tail, const std::string& bytes) const { WriteFile(StreamingFile(tail), bytes); }
    void WritePersistent(const std::string& tail, const std::string& bytes) const {
        WriteFile(PersistentFile(tail), bytes);
    }

private:
    static engine::RuntimeConfig Config(const engine::test::TempFolder& temp, bool isEditor) {
        std::filesystem::create_directories(temp.Path() / "persistent");
        std::filesystem::create_directories(temp.Path() / "streaming");
        engine::RuntimeConfig config;
        config.persistentDataPath = (temp.Path() / "persistent").string();
        config.streamingAssetsPath = (temp.Path() / "streaming").string();
        config.isEditor = isEditor;
        return config;
    }

    engine::test::TempFolder temp_;
    engine::test::ScopedRuntime runtime_;
};

inline const std::vector<std::shared_ptr<const UnitBuffMod>> kNoBuiltins;

// A built-in buff list for the tests, put back to what it was at the end.
class ScopedBuiltinBuffs {
public:
    explicit ScopedBuiltinBuffs(std::vector<std::shared_ptr<const UnitBuffMod>> buffs)
        : previous_(GameDatas::SetBuiltinBuffsHook([buffs] { return buffs; })) {}
    ScopedBuiltinBuffs() : previous_(GameDatas::SetBuiltinBuffsHook(nullptr)) {}
    ~ScopedBuiltinBuffs() { GameDatas::SetBuiltinBuffsHook(std::move(previous_)); }
    ScopedBuiltinBuffs(const ScopedBuiltinBuffs&) = delete;
    ScopedBuiltinBuffs& operator=(const ScopedBuiltinBuffs&) = delete;

private:
    BuiltinBuffsHook previous_;
};

}  // namespace gamedatatest
