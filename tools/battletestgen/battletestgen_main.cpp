// Writes the battle effects test scene's file under a content folder:
//   battletestgen DATA
// (DATA/Scenes/BattleTest.scene.json). The battle view's tests check that the shipped file equals what this
// writes.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle_view/effects_scene/BattleTestScene.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: battletestgen CONTENT_FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path file = std::filesystem::path(argv[1]) / battle_view::kBattleTestSceneFile;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << battle_view::BattleTestSceneText();
        if (!out) {
            std::fprintf(stderr, "battletestgen: cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s\n", file.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "battletestgen: %s\n", e.what());
        return 1;
    }
}
