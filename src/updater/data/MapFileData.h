#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "updater/data/UpdateCallbacks.h"

namespace Quorvan::Update {

// Download priority: most urgent first. All is only an argument (every level).
enum class DataLevel : std::int32_t { High = 0, CurScene = 1, NextScene = 2, Low = 3, All = 4 };

// The field of a record is named like its type, so the record refers to the type by this name.
using DataLevelValue = DataLevel;

// One file listed in a patch map file, with the run-time state of its background download. The parser
// writes the fields up to SaveDir (and LocalPath) once, before the record is shared; the background fields
// are atomics or are guarded by `backgroundLock`, since workers write them while the main thread reads.
struct MapFileData {
    std::int64_t Begin = 0;
    std::int64_t End = 0;
    std::int64_t DirLen = 0;
    std::int64_t NameLen = 0;
    std::int64_t Md5Len = 0;
    std::int64_t FileSize = 0;
    std::string Dir;
    std::string Name;
    std::string Md5;
    std::string ResUrl;
    std::string SaveDir;
    // SaveDir + "/" + Dir + Name, resolved under SaveDir when the record was parsed.
    std::string LocalPath;

    // Background download state.
    std::mutex backgroundLock;
    std::shared_ptr<void> ArgObj;                                                      // under backgroundLock
    UpdateAction<std::string, bool, std::shared_ptr<void>> DownloadCallBack;           // under backgroundLock
    std::string FullPath;                                                              // under backgroundLock
    std::atomic<bool> Downloaded{false};
    std::atomic<bool> Downloading{false};
    std::atomic<DataLevelValue> DataLevel{DataLevelValue::Low};
    std::atomic<std::int32_t> ErrorCode{0};
    // Failed background attempts of a base resource that were not stops; it is given up after three.
    std::atomic<std::int32_t> BackRetryCount{0};

    // First byte of the file's content in the patch pack (past the entry's 128-byte header and texts).
    std::int64_t ContentBegin() const { return Begin + 128 + DirLen + NameLen + Md5Len; }
    // Last byte of the content, inclusive; below ContentBegin() for an empty file.
    std::int64_t ContentEnd() const { return End - 1; }
};

// The record type by a second name, for classes whose field carries the type's name.
using MapFileDataRecord = MapFileData;

// The header of one entry of a resource pack.
struct ResourceFileData {
    std::int32_t DirLen = 0;
    std::int32_t NameLen = 0;
    std::int32_t Md5Len = 0;
    std::int64_t FileSize = 0;
    std::string Dir;
    std::string Name;
    std::string Md5;
};

}  // namespace Quorvan::Update
