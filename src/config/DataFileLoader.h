#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "foundation/ByteBuffer.h"
#include "foundation/Singleton.h"

// Reads one table file whole and inflates it. The file is looked for under the persistent data folder
// first (where the updater puts replaced files), then, inside the editor or when no file is there (nothing
// or a folder), under the streaming-assets folder. `name` is a path tail from the fixed table list, never
// from outside.
class DataFileLoader : public Singleton<DataFileLoader> {
public:
    static constexpr std::size_t kReadChunk = 1024000;
    static constexpr const char* kReadErrorText = "配置文件读取错误";

    // The inflated bytes ready for reading, or none after two error lines: the path followed by
    // "配置文件读取错误", then the failure (for a path without a file, "cannot open PATH: " and what is
    // there). `failure`, when given, receives the failure text.
    std::unique_ptr<ByteBuffer> Load(const std::string& name, std::string* failure = nullptr);
    // While one is alive on this thread, Load inflates every file into the same storage, kept from file to
    // file and grown to the largest, and gives a buffer that reads it in place: a load of many tables
    // writes memory the previous table warmed instead of a new buffer each. Each buffer Load gave must be
    // dropped before the next Load of the thread. The storage goes with the last scope.
    class ReuseScope {
    public:
        ReuseScope();
        ~ReuseScope();
        ReuseScope(const ReuseScope&) = delete;
        ReuseScope& operator=(const ReuseScope&) = delete;
    };

    // The path Load reads for `name`.
    std::string ResolvePath(const std::string& name) const;
    // Writes the buffer's unread bytes to the full path `name`, creating or replacing the file.
    void Write(const std::string& name, const ByteBuffer& buffer);

    // The cap on one file's inflated size (a setting; tests lower it). Reset puts back the default.
    static void SetMaxInflatedSize(std::size_t bytes);
    static std::size_t MaxInflatedSize();
    static void ResetSettings();

private:
    friend class Singleton<DataFileLoader>;
    DataFileLoader() = default;
};

// Why a path that is not a regular file cannot be read, for a load's error line: "no such file", "a folder
// is in its place", or what the file system reports.
std::string NotAFileReason(const std::string& path);
