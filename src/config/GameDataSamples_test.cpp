// The default data set: the built datagen tool writes it from the samples, the client loads it, and
// protoc's own encoder agrees with it byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "config/GameDataMessages.h"
#include "support/ConsoleCapture.h"
#include "support/config/GameDataTestFiles.h"

#if defined(CARDCLIENT_DATAGEN) && defined(CARDCLIENT_GAMEDATA_SAMPLES)

namespace GameDataSamples_test {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a shell command with its error output dropped.
int RunQuiet(const std::string& command) { return std::system(("(" + command + ") 2>/dev/null").c_str()); }

class GameDataSamples : public ::testing::Test {
protected:
    gamedatatest::DataFolders folders;
    fs::path Out() const { return folders.Streaming() / "Datas"; }
    int Datagen(const fs::path& samples) const {
        return RunQuiet(Quoted(CARDCLIENT_DATAGEN) + " " + Quoted(samples) + " " + Quoted(Out()) + " > /dev/null");
    }
};

TEST_F(GameDataSamples, DatagenWritesADataSetThatLoads) {
    ASSERT_EQ(Datagen(CARDCLIENT_GAMEDATA_SAMPLES), 0);
    for (const GameDataFile& file : kGameDataFiles) {
        EXPECT_TRUE(fs::is_regular_file(Out() / (std::string(file.name) + ".pb"))) << file.name;
    }
    gamedatatest::ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    engine::test::ConsoleCapture console;
    ASSERT_EQ(GameDatas::LoadConfig(), 0);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
    // Every binding and spell effect of the sample cards names a sample event.
    for (const auto& [id, card] : GameDatas::Cards_Dic) {
        std::vector<std::string> names;
        if (const auto* unit = dynamic_cast<const dCard_Unit*>(card.get()); unit && unit->BoundTriggerEffects) {
            const auto& b = *unit->BoundTriggerEffects;
            names = {b.EffectSelf1, b.EffectSelf2, b.EffectOtherAllies, b.EffectAboveAndBelow, b.EffectRowAllies,
                     b.EffectColumnAllies, b.EffectCrossAllies, b.EffectSurrounding8Allies, b.EffectEnemies,
                     b.EffectOppositeRowEnemies, b.EffectWholeField};
        } else if (const auto* other = dynamic_cast<const dCard_Other*>(card.get())) {
            names = {other->Effect1, other->Effect2};
        }
        for (const auto& name : names) {
            if (!name.empty()) {
                EXPECT_EQ(GameDatas::Events_Dic.count(name), 1u) << id << " names " << name;
            }
        }
    }
}

TEST_F(GameDataSamples, ProtocEncodesEverySampleToTheSameBytes) {
#if defined(CARDCLIENT_PROTOC) && defined(CARDCLIENT_GAMEDATA_PROTO_ROOT)
    const std::string protoc = CARDCLIENT_PROTOC;
    if (protoc.empty()) GTEST_SKIP() << "protoc was not found at configure time";
    ASSERT_EQ(Datagen(CARDCLIENT_GAMEDATA_SAMPLES), 0);
    const fs::path root = CARDCLIENT_GAMEDATA_PROTO_ROOT;
    const fs::path proto = root / "config" / "proto" / "GameData.proto";
    for (const GameDataFile& file : kGameDataFiles) {
        SCOPED_TRACE(file.name);
        const fs::path sample = fs::path(CARDCLIENT_GAMEDATA_SAMPLES) / (std::string(file.name) + ".txtpb");
        const fs::path encoded = Out() / (std::string(file.name) + ".protoc");
        ASSERT_EQ(RunQuiet(Quoted(protoc) + " -I " + Quoted(root) + " --encode=" + file.message + " " + Quoted(proto) +
                      " < " + Quoted(sample) + " > " + Quoted(encoded)),
                  0);
        const std::string expected = ReadAll(encoded);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(ReadAll(Out() / (std::string(file.name) + ".pb")), expected);
    }
#else
    GTEST_SKIP() << "built without protoc";
#endif
}

TEST_F(GameDataSamples, DatagenRefusesBadSamples) {
    const fs::path samples = folders.Persistent() / "samples";
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"UnitCards.txtpb", "items { ID: \"not a number\" }"},
        {"UnitCards.txtpb", "items { NoSuchField: 1 }"},
        {"UnitCard.txtpb", "items { ID: 1 }"},  // names no data file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(samples);
        gamedatatest::WriteFile(samples / c.file, c.text);
        EXPECT_NE(Datagen(samples), 0);
    }
    fs::remove_all(samples);
    gamedatatest::WriteFile(samples / "Buffs.txtpb", "items { ID: 9001 Data { Attack: -1 } }");
    ASSERT_EQ(Datagen(samples), 0);
    const auto buffs = gamedatatest::Decode<DataFileList<UnitBuffMod>>(ReadAll(Out() / "Buffs.pb"));
    ASSERT_EQ(buffs.items.size(), 1u);
    EXPECT_EQ(buffs.items[0]->Data->Attack, -1);
}

}  // namespace GameDataSamples_test

#endif
