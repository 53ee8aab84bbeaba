#include "updater/data/WholeFile.h"

#include <unistd.h>

#include <cstdio>

namespace Quorvan::Update {

bool ReplaceFileWhole(const std::string& path, const std::string& bytes,
                      const std::function<bool(const std::string& tempPath)>& beforeRename) {
    const std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         ::fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || (beforeRename && !beforeRename(temp)) || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace Quorvan::Update
