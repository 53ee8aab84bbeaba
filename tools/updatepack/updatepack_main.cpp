// updatepack <source folder> <output folder> <name>: writes <name>.pack (every file below the source
// folder) and <name>.map beside it, and prints the pack's size and digest for the version file.
// updatepack --sample <sample folder> <output folder> --base-url <url> [--app-version V]: writes the served
// update set of a declarative sample (package zip, base pack, patches with their map files, remote version
// file), for the client of version V when given.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "updatepack/UpdatePackWriter.h"
#include "updater/data/MD5.h"

namespace {

int WriteSample(int argc, char** argv) {
    const bool withVersion = argc == 8 && std::string(argv[6]) == "--app-version" && argv[7][0] != '\0';
    if ((argc != 6 && !withVersion) || std::string(argv[4]) != "--base-url") {
        std::fprintf(stderr,
                     "usage: updatepack --sample <sample folder> <output folder> --base-url <url> [--app-version V]\n");
        return 2;
    }
    const std::string version = withVersion ? argv[7] : "";
    for (const std::string& name : updatepack::WriteSampleSet(argv[2], argv[3], argv[5], version))
        std::printf("%s\n", name.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::string(argv[1]) == "--sample") return WriteSample(argc, argv);
        if (argc != 4) {
            std::fprintf(stderr,
                         "usage: updatepack <source folder> <output folder> <name>\n"
                         "       updatepack --sample <sample folder> <output folder> --base-url <url> [--app-version V]\n");
            return 2;
        }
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
