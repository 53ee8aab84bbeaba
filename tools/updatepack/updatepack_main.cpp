// updatepack <source folder> <output folder> <name>: writes <name>.pack (every file below the source
// folder) and <name>.map beside it, and prints the pack's size and digest for the version file.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "updatepack/UpdatePackWriter.h"
#include "updater/data/MD5.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: updatepack <source folder> <output folder> <name>\n");
        return 2;
    }
    try {
        const auto files = updatepack::CollectFolder(argv[1]);
        const std::filesystem::path out = argv[2];
        const std::string pack = updatepack::PackBytes(files);
        updatepack::WriteFile(out / (std::string(argv[3]) + ".pack"), pack);
        const std::string map = updatepack::MapBytes(files);
        updatepack::WriteFile(out / (std::string(argv[3]) + ".map"), map);
        std::printf("%zu files; pack %zu bytes md5 %s; map %zu bytes md5 %s\n", files.size(), pack.size(),
                    Quorvan::Update::MD5::MD5Bytes(pack).c_str(), map.size(), Quorvan::Update::MD5::MD5Bytes(map).c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "updatepack: %s\n", failure.what());
        return 1;
    }
}
