// The ability battles' golden logs settle every effect type and evaluate every condition that the sample
// data's ability pool holds: ability_heavy settles every type; the conditions its cards leave out are
// evaluated by the ability_conditions_* battles (one battle cannot play every card of the pool). A golden is
// the tool's checked output (the golden ctest compares it), so this reads the committed files.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/EffectSettler.h"
#include "config/GameDatas.h"
#include "engine/runtime/Boxed.h"
#include "foundation/FLogger.h"
#include "support/SampleGameData.h"

namespace {

void ReadLines(const std::filesystem::path& path, std::set<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    for (std::string line; std::getline(in, line);) lines.insert(line);
}

class AbilityHeavyLog : public testing::Test {
protected:
    void SetUp() override {
        battle::test::LoadSampleGameData();
        const std::filesystem::path fixtures = CARDCLIENT_BATTLE_FIXTURES_DIR;
        ReadLines(fixtures / "ability_heavy.log", lines_);
        ASSERT_FALSE(lines_.empty());
        all_ = lines_;
        for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("ability_conditions_", 0) == 0 && entry.path().extension() == ".log") {
                ReadLines(entry.path(), all_);
            }
        }
        ASSERT_FALSE(GameDatas::Events_Dic.empty());
    }

    // The settlement's first line, joined as the battle log joins its pieces.
    bool Settled(const std::string& eventName, EffectType type) const {
        return lines_.count(FLogger::Combine({engine::Boxed("结算异能:"), engine::Boxed(eventName),
                                              engine::Boxed("，类型："),
                                              engine::Boxed(EffectSettler::EffectTypeName(type))})) != 0;
    }
    // Some line of the event's condition test; the condition's own name follows the joined prefix.
    bool ConditionEvaluated(const std::string& eventName) const {
        const std::string joined =
            FLogger::Combine({engine::Boxed(eventName), engine::Boxed(" 效应条件判断:"), engine::Boxed("?")});
        const std::string prefix = joined.substr(0, joined.rfind('?'));
        const auto it = all_.lower_bound(prefix);
        return it != all_.end() && it->compare(0, prefix.size(), prefix) == 0;
    }

    // ability_heavy alone, and with the condition battles.
    std::set<std::string> lines_;
    std::set<std::string> all_;
};

TEST_F(AbilityHeavyLog, SettlesEveryEffectTypeOfThePool) {
    // Each type with the events that carry it (met or not met).
    std::map<EffectType, std::vector<std::string>> carriers;
    for (const auto& [name, mod] : GameDatas::Events_Dic) {
        for (const auto& effect : {mod->EffectIfMet, mod->EffectIfNotMet}) {
            if (effect) carriers[effect->Effect].push_back(name);
        }
    }
    for (const auto& [type, names] : carriers) {
        bool settled = false;
        for (const std::string& name : names) settled = settled || Settled(name, type);
        EXPECT_TRUE(settled) << "no settlement of " << EffectSettler::EffectTypeName(type) << " (events: "
                             << testing::PrintToString(names) << ")";
    }
}

TEST_F(AbilityHeavyLog, EvaluatesEveryConditionOfThePool) {
    std::map<EffectCondition, std::vector<std::string>> carriers;
    for (const auto& [name, mod] : GameDatas::Events_Dic) {
        if (mod->Condition != EffectCondition::None) carriers[mod->Condition].push_back(name);
    }
    for (const auto& [condition, names] : carriers) {
        bool evaluated = false;
        for (const std::string& name : names) evaluated = evaluated || ConditionEvaluated(name);
        EXPECT_TRUE(evaluated) << "condition " << static_cast<int>(condition)
                               << " is never evaluated (events: " << testing::PrintToString(names) << ")";
    }
}

}  // namespace
