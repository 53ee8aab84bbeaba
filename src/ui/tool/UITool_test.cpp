/*
 * Covers the text, chance, progress, object, tween, camera and event helpers of UITool. The text
 * and progress helpers run over inputs with known results, while the object tests build instances
 * from a template the fixture makes afresh for each test. Where a helper resets or restarts
 * something, the test first gives it another value, so that doing nothing would fail.
 */
#include "ui/tool/UITool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TaskSave.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/runtime/Random.h"
#include "engine/render/Camera.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/tween/TweenComponents.h"
#include "support/ScopedRuntime.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ConsoleCapture.h"
#include "support/ui/UiTestFixtures.h"

namespace UITool_test {

TEST(UIToolTest, AddColorWrapsTheTextInACapitalColourTag) {
    EXPECT_EQ(UITool::AddColor("F98B00FF", "Gold"), "<Color=#F98B00FF>Gold</Color>");
    EXPECT_EQ(UITool::AddColor("12B5E8FF", ""), "<Color=#12B5E8FF></Color>");
}

// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct UnescapeCase {
    const char* name;
    std::string text;
    std::string expected;
};

class AddLineBreaksTest : public testing::TestWithParam<UnescapeCase> {};

TEST_P(AddLineBreaksTest, UnescapesAsARegexUnescapeAndKeepsTheRest) {
    EXPECT_EQ(UITool::AddLineBreaks(GetParam().text), GetParam().expected);
}

// The raw strings hold a backslash and a letter as two characters, the plain ones the real control
// character. A surrogate pair joins into one code point of four UTF-8 bytes, but half a pair has
// no UTF-8 form and stays as written. Too few hex digits, an unknown letter or a digit leave the
// backslash in place, while punctuation loses it.
INSTANTIATE_TEST_SUITE_P(
    Escapes, AddLineBreaksTest,
    testing::Values(UnescapeCase{"None", "", ""}, UnescapeCase{"Plain", "no escapes", "no escapes"},
                    UnescapeCase{"LineBreak", R"(a\nb)", "a\nb"}, UnescapeCase{"Tab", R"(a\tb)", "a\tb"},
                    UnescapeCase{"ControlLetters", R"(\r\f\v\a\e)", "\r\f\v\a\x1B"},
                    UnescapeCase{"Unicode", R"(\u0041\u4e2d)", "A中"},
                    UnescapeCase{"SurrogatePair", R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},
                    UnescapeCase{"LoneSurrogateKept", R"(\uD83D!)", R"(\uD83D!)"},
                    UnescapeCase{"Hex", R"(\x41\xe9)", "A\xC3\xA9"},
                    UnescapeCase{"ShortHexKept", R"(\x4)", R"(\x4)"},
                    UnescapeCase{"ShortUnicodeKept", R"(\u12g4)", R"(\u12g4)"},
                    UnescapeCase{"Punctuation", R"(\[\]\\\.\ )", R"([]\. )"},
                    UnescapeCase{"UnknownLetterKept", R"(50\% \q)", R"(50% \q)"},
                    UnescapeCase{"DigitKept", R"(\1)", R"(\1)"},
                    UnescapeCase{"TrailingBackslashKept", R"(end\)", R"(end\)"},
                    UnescapeCase{"BackslashBeforeNonAsciiKept", "\\中", "\\中"}),
    [](const testing::TestParamInfo<UnescapeCase>& info) { return std::string(info.param.name); });

TEST(UIToolTest, TextHelpers) {
    const std::vector<std::string> parts = {"a", "", "bc", "中"};
    EXPECT_EQ(UITool::ConcatStrings(parts), "abc中");
    EXPECT_EQ(UITool::ConcatStrings({}), "");
    struct Case {
        const char* price;
        const char* shown;
    };
    // Latin letters go and the rest stays, spaces included: "4,99 EUR" keeps the space before the
    // letters, and a text of letters alone ends up empty.
    for (const Case& c : {Case{"US$ 4.99", "$ 4.99"}, Case{"4,99 EUR", "4,99 "}, Case{"¥30", "¥30"},
                          Case{"abcXYZ", ""}}) {
        EXPECT_EQ(UITool::CalcGPCurrency(c.price), c.shown) << c.price;
    }
}

TEST(UIToolTest, CalProbIsAPercentageOnTheSeededSource) {
    engine::Random::Seed(7);
    int hitsAt50 = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(UITool::CalProb(0));
        EXPECT_FALSE(UITool::CalProb(-5));
        EXPECT_TRUE(UITool::CalProb(100));
        EXPECT_TRUE(UITool::CalProb(150));
        hitsAt50 += UITool::CalProb(50) ? 1 : 0;
    }
    // 200 draws at 50 percent average 100 hits with a standard deviation of about 7, so these
    // bounds are wide enough to hold for an even source.
    EXPECT_GT(hitsAt50, 50);
    EXPECT_LT(hitsAt50, 150);
    // The same seed gives the same draws.
    std::vector<bool> first, second;
    engine::Random::Seed(11);
    for (int i = 0; i < 20; ++i) first.push_back(UITool::CalProb(30));
    // The source is shared, so without this second seeding the draws would go on from where the
    // first run stopped.
    engine::Random::Seed(11);
    for (int i = 0; i < 20; ++i) second.push_back(UITool::CalProb(30));
    EXPECT_EQ(first, second);
}

// Has just the member CalcCurrentProgress reads from a task, so no task configuration has to be
// loaded.
struct FakeTask {
    std::vector<std::int32_t> times;
    const std::vector<std::int32_t>& TaskTimesList() const { return times; }
};

TEST(UIToolTest, CalcCurrentProgressSumsTheClaimedStagesAndStopsAtTheList) {
    const FakeTask task{{5, 10, 20}};
    struct Case {
        int claimed;
        int sum;
    };
    // The claimed stage says how many entries to add: 2 gives 5 + 10 = 15. From 3 on the whole
    // list is summed to 35, and a negative stage adds nothing. Progress is 99 throughout to show
    // that it plays no part.
    for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{2, 15}, Case{3, 35}, Case{4, 35}, Case{100, 35},
                          Case{-1, 0}}) {
        EXPECT_EQ(UITool::CalcCurrentProgress(task, TaskSave{.Progress = 99, .ClaimedRewardStage = c.claimed}), c.sum)
            << c.claimed;
    }
    EXPECT_EQ(UITool::CalcCurrentProgress(FakeTask{}, TaskSave{0, 2}), 0);
}

class UIToolObjectTest : public testing::Test {
protected:
    void SetUp() override {
        uitest::UseRepoResources();
        engine::TemplateBuilder b("Templates/UI/Item");
        // Position, offset and size are all non-zero, so a copy that merely kept them would fail
        // the zero checks.
        b.Root("Item").Rect(engine::TemplateRect{.anchoredPosition = {30, 40}, .sizeDelta = {200, 50}})
            .Position(engine::Vector3(7, 8, 9));
        item = b.Build();
    }
    std::shared_ptr<engine::Template> item;
};

TEST_F(UIToolObjectTest, CreateObjectPlacesAtZeroWithScaleOne) {
    EXPECT_EQ(UITool::CreateObject(std::shared_ptr<engine::Template>()), nullptr);

    engine::SceneObject* loose = UITool::CreateObject(item);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(loose->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(loose->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));

    engine::SceneObject* parent = engine::SceneObject::CreateUi("List");
    // With the parent scaled by 3, a child that kept its world size would have a local scale of a
    // third; the check asks for 1, so the child grows with its parent.
    parent->GetTransform()->SetLocalScale(engine::Vector3(3, 3, 3));
    engine::SceneObject* child = UITool::CreateObject(item, parent->GetTransform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(child->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(child->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));

    // A live object as the original; a destroyed one gives none.
    engine::SceneObject* copy = UITool::CreateObject(child, parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, child);
    engine::SceneObject::DestroyImmediate(child);
    EXPECT_EQ(UITool::CreateObject(static_cast<const engine::SceneObject*>(nullptr)), nullptr);
}

TEST_F(UIToolObjectTest, CreateRectObjectZeroesTheRectAndNeedsBothArguments) {
    engine::SceneObject* parent = engine::SceneObject::CreateUi("Panel");
    engine::SceneObject* made = UITool::CreateRectObject(item, parent->GetTransform());
    ASSERT_NE(made, nullptr);
    engine::UiRect* rect = made->GetTransform()->AsUiRect();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
    // Unlike CreateObject, which returns null for a null template and works without a parent, this
    // one throws when either is null.
    EXPECT_THROW(UITool::CreateRectObject(item, nullptr), engine::ArgumentNullError);
    EXPECT_THROW(UITool::CreateRectObject(nullptr, parent->GetTransform()), engine::ArgumentNullError);
}

TEST(UIToolTest, DisColorIsKeptOnceFoundAndLookedForAgainWhileMissing) {
    auto& catalog = engine::AssetCatalog::Current();
    // A miss must not be stored, or the material registered next would never be found.
    EXPECT_EQ(UITool::DisColor(), nullptr);
    auto material = std::make_shared<engine::Material>();
    catalog.Register("Shader/DisColor", material);
    EXPECT_EQ(UITool::DisColor(), material);
    // Empties the log of lookups, so an empty log after the next call shows that the kept material
    // was returned without asking the catalog.
    catalog.ClearRequests();
    EXPECT_EQ(UITool::DisColor(), material);
    EXPECT_TRUE(catalog.Requests().empty());
}

TEST(UIToolTest, PlayTweenRestartsTheTweenOnAnActiveObject) {
    engine::test::ConsoleCapture capture;
    UITool::PlayTween(nullptr);
    EXPECT_TRUE(capture.Contains("the tweenScale is null", engine::LogKind::Error));

    engine::SceneObject* badge = engine::SceneObject::Create("Badge");
    auto* scale = badge->AddComponent<engine::ScaleTweener>();
    scale->from = engine::Vector3(0, 0, 0);
    scale->to = engine::Vector3(2, 2, 2);
    scale->duration = 1;
    // 40 frames of 1/30 s are 1.33 s, past the duration of 1, so the tween has run to its end and
    // the restart has to bring the scale back to 0.
    engine::test::CurrentTestRuntime().StepFrames(40, 1.0 / 30.0);  // played out once
    scale->SetEnabled(false);
    badge->SetActive(false);

    UITool::PlayTween(scale);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(scale->Enabled());
    EXPECT_TRUE(scale->IsForward());
    EXPECT_EQ(badge->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0));
    // Half a second is half the duration, about 1 on the way from 0 to 2; the bounds leave room
    // for easing.
    engine::test::CurrentTestRuntime().StepFrames(15, 1.0 / 30.0);
    EXPECT_GT(badge->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_LT(badge->GetTransform()->LocalScale().x, 1.5f);
}

TEST(UIToolTest, CalcPosIsTheCamerasScreenPointOnTheZeroPlane) {
    // No object carries the MainCamera tag yet, and the result is zero instead of an error.
    EXPECT_EQ(UITool::CalcPos(engine::Vector3(1, 2, 3)), engine::Vector3(0, 0, 0));
    engine::SceneObject* holder = engine::SceneObject::Create("Main");
    holder->SetTag("MainCamera");
    auto* camera = holder->AddComponent<engine::Camera>();
    holder->GetTransform()->SetPosition(engine::Vector3(0, 0, -10));
    const engine::Vector3 world(1, 2, 0);
    const engine::Vector3 expected = camera->WorldToScreenPoint(world);
    const engine::Vector3 byMain = UITool::CalcPos(world);
    EXPECT_EQ(byMain, engine::Vector3(expected.x, expected.y, 0));
    EXPECT_EQ(UITool::CalcPos(world, camera), byMain);
    // The camera's own depth is not 0, so the zero in byMain comes from CalcPos.
    EXPECT_NE(expected.z, 0);
}

TEST(UIToolTest, RegisterCurrentFormListensForCloseCurrentForm) {
    int closes = 0;
    UITool::RegisterCurrentForm(Callback<>([&] { ++closes; }));
    // Broadcast runs the listener before it returns, so the count can be read at once.
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_EQ(closes, 1);
}

}  // namespace UITool_test
