// Writes the battle view template under a resources folder:
//   battleviewgen DATA/Resources
// The battle view's tests check that the shipped file equals what this writes.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle_view/screen/BattleViewTemplate.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: battleviewgen RESOURCES_FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path file =
            std::filesystem::path(argv[1]) / (std::string(battle_view::kBattleViewPath) + ".template.json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << battle_view::BattleViewText();
        if (!out) {
            std::fprintf(stderr, "battleviewgen: cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s\n", file.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "battleviewgen: %s\n", e.what());
        return 1;
    }
}
