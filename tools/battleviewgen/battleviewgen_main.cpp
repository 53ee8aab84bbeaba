// Writes the battle view template, the hand cards, the mana ball, the mana orb's skeleton, the cells'
// landing state machine and the sample target effects under a resources folder:
//   battleviewgen DATA/Resources
// The battle view's tests check that the shipped file equals what this writes.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "battle_view/screens/BattleViewTemplate.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: battleviewgen RESOURCES_FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path root(argv[1]);
        const auto files = battle_view::GeneratedFiles();
        for (const auto& [name, text] : files) {
            const std::filesystem::path file = root / name;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream out(file, std::ios::binary);
            out << text;
            if (!out) {
                std::fprintf(stderr, "battleviewgen: cannot write %s\n", file.string().c_str());
                return 1;
            }
            std::printf("%s\n", file.string().c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "battleviewgen: %s\n", e.what());
        return 1;
    }
}
