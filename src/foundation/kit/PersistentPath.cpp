/*
 * Finds a folder by asking the engine for its path and proving with a probe file that it can be
 * written, then caches the first success. The cache and the package name are globals under one
 * mutex, so any thread may call in. Failures come back as an empty string, never as an exception
 * from the engine's path call.
 */
#include "foundation/kit/PersistentPath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>

#include "engine/runtime/App.h"
#include "engine/runtime/Runtime.h"
#include "foundation/kit/UDebug.h"

namespace Common {

namespace {

std::mutex g_persistentPathMutex;
std::string g_packageName;
std::string g_persistentDataPaths;

}  // namespace

std::string PersistentPath::persistentDataPath() {
    {
        std::lock_guard lock(g_persistentPathMutex);
        if (!g_persistentDataPaths.empty()) return g_persistentDataPaths;
    }
    // Probes with the mutex released, so slow disk work does not hold up other callers. Two
    // threads may both probe; the check under the second lock keeps whichever result was stored
    // first.
    std::string chosen = SelectPersistentDataPath();
    std::lock_guard lock(g_persistentPathMutex);
    if (g_persistentDataPaths.empty()) g_persistentDataPaths = chosen;
    return g_persistentDataPaths;
}

std::string PersistentPath::SelectPersistentDataPath() {
    if (!engine::Runtime::Current()) return {};
    std::string folder;
    try {
        folder = engine::App::PersistentDataPath();
    } catch (...) {
        return {};
    }
    if (folder.empty()) return {};
    if (!IsDirectoryWritable(folder)) {
        UDebug::Print("persistent data path not writable:{0} ", folder);
        return {};
    }
    return folder;
}

bool PersistentPath::IsDirectoryWritable(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return false;
    std::random_device device;
    std::mt19937_64 rng(device());
    char name[32];
    std::snprintf(name, sizeof name, "/.wtest-%016llx", static_cast<unsigned long long>(rng()));
    const std::string path = folder + name;
    // O_EXCL makes the open fail if the name exists, so the probe can only write to and delete a
    // file it created itself.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const char byte = 0;
    const bool wrote = ::write(fd, &byte, 1) == 1;
    // Close and unlink run even after a failed write, so no descriptor or probe file is left
    // behind by an early return.
    const bool closed = ::close(fd) == 0;
    const bool removed = ::unlink(path.c_str()) == 0;
    return wrote && closed && removed;
}

void PersistentPath::SetPackageName(const std::string& packageName) {
    std::lock_guard lock(g_persistentPathMutex);
    g_packageName = packageName;
}

std::string PersistentPath::packageName() {
    std::lock_guard lock(g_persistentPathMutex);
    return g_packageName;
}

void PersistentPath::ResetStatics() {
    std::lock_guard lock(g_persistentPathMutex);
    g_packageName.clear();
    g_persistentDataPaths.clear();
}

}  // namespace Common
