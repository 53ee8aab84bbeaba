/*
 * Checks the growing suffix frame by frame against a small language table. The fixture loads the
 * table, Make builds a Text with an animation beside it, and Frames advances the clock by quarter
 * seconds. Most cases read the text after stepping; the random ones call InitLanguage directly and
 * step no frame.
 */
#include "ui/anim/TextAni.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/dialogs/UILoadingForm.h"
#include "ui/lang/LanguageTool.h"

namespace TextAni_test {

// Quarter seconds add up exactly, so each step lands on its frame.
void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 0.25); }

// Supplies one ordinary key and the nine loading lines, so a lookup gives a text that differs from
// its key.
class TextAniTest : public testing::Test {
protected:
    void SetUp() override {
        uitest::UseRepoResources();
        std::vector<uitest::LangRow> rows{{.key = "brul_加载中", .en = "Loading"}};
        for (int i = 0; i < 9; ++i) {
            rows.push_back({.key = "brul_TextAni" + std::to_string(i), .en = "Hint " + std::to_string(i)});
        }
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
    }

    // The fields are set after AddComponent but before a frame is stepped, in time for OnStarted,
    // which reads st and ed in the first frame.
    template <class C>
    static std::pair<engine::Text*, C*> Make(const std::string& st, const std::string& ed, float delay) {
        engine::SceneObject* o = engine::SceneObject::CreateUi("Ani");
        engine::Text* text = o->AddComponent<engine::Text>();
        C* ani = o->AddComponent<C>();
        ani->st = st;
        ani->ed = ed;
        ani->delaytime = delay;
        return {text, ani};
    }
};

// With a 0.5 s delay and 0.25 s frames, the first frame only gathers time and the second shows one
// dot. Frame 8 is the fourth step, which wraps num from 3 to 0.
TEST_F(TextAniTest, DotsCountUpOneStepPerDelayAndStartAgain) {
    auto [text, ani] = Make<TextAni>("brul_加载中", "...", 0.5f);
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        seen.push_back(text->GetText());
    }
    EXPECT_EQ(ani->maxnum, 3);
    // A step every second frame; after three dots the line stands alone again.
    const std::vector<std::string> expected{"Loading",    "Loading.",   "Loading.",   "Loading..", "Loading..",
                                            "Loading...", "Loading...", "Loading",    "Loading",   "Loading."};
    EXPECT_EQ(seen, expected);
}

// An empty suffix gives maxnum 0, so each step wraps straight back to 0. The two-dot suffix counts
// 1, 2, 0, 1 over the four frames, which is why the last text ends in one dot.
TEST_F(TextAniTest, AnEmptySuffixShowsOnlyTheLineAndAMissingKeyShowsTheKey) {
    auto [text, ani] = Make<TextAni>("brul_加载中", "", 0.25f);
    auto [missingText, missing] = Make<TextAniEx>("brul_没有", "..", 0.25f);
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_EQ(text->GetText(), "Loading");
        EXPECT_EQ(ani->num, 0);
    }
    EXPECT_EQ(missing->st, "brul_没有");
    EXPECT_EQ(missingText->GetText(), "brul_没有.");
}

TEST_F(TextAniTest, TheSuffixIsCutByUtf16UnitsNeverInsideAPair) {
    // U+1F600 is two units: one step shows "…", the next also needs both halves of the pair.
    auto [text, ani] = Make<TextAniEx>("brul_加载中", "…\xF0\x9F\x98\x80", 0.25f);
    Frames(1);
    EXPECT_EQ(ani->maxnum, 3);
    EXPECT_EQ(text->GetText(), "Loading…");
    Frames(1);
    EXPECT_EQ(text->GetText(), "Loading…");
    Frames(1);
    EXPECT_EQ(text->GetText(), "Loading…\xF0\x9F\x98\x80");
}

// No frame runs here, so OnStarted has not filled uiText and InitLanguage has to find the Text
// itself.
TEST_F(TextAniTest, TheRandomKindPicksOneOfTheNineLinesFromTheSeededSource) {
    std::set<std::string> lines;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        auto [text, ani] = Make<TextAni>("", "", 1.0f);
        ani->textType = TextAniType::Random;
        ani->InitLanguage();
        lines.insert(text->GetText());
    }
    EXPECT_GT(lines.size(), 1u);
    // The prefix proves that the drawn key was in the table, since a missing key would show as the
    // key itself.
    for (const auto& line : lines) EXPECT_EQ(line.rfind("Hint ", 0), 0u) << line;

    // The same seed gives the same line.
    engine::Random::Seed(7);
    auto [a, aniA] = Make<TextAni>("", "", 1.0f);
    aniA->textType = TextAniType::Random;
    aniA->InitLanguage();
    // Seeding again right before the second draw puts the source back where it stood for the
    // first.
    engine::Random::Seed(7);
    auto [b, aniB] = Make<TextAni>("", "", 1.0f);
    aniB->textType = TextAniType::Random;
    aniB->InitLanguage();
    EXPECT_EQ(a->GetText(), b->GetText());
}

// The first and last values pin the numbering to 0 through 8, matching the keys in the fixture's
// table.
TEST_F(TextAniTest, ContentKeysNameTheNineLines) {
    EXPECT_EQ(TextAni::ContentKey(TextAniContent::TextAni0), "brul_TextAni0");
    EXPECT_EQ(TextAni::ContentKey(TextAniContent::TextAni8), "brul_TextAni8");
}

}  // namespace TextAni_test
