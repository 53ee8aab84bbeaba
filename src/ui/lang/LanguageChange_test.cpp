/*
 * Runs the language components against a small table loaded for each test, and the tag-driven
 * switch against bare scene objects. Component tests build an object, set its key and language,
 * and only then step a frame, because the components read those fields in OnStarted. The player's
 * language comes from the recording app hooks, while the fixed-language components use their own
 * field.
 */
#include "ui/lang/LanguageChange.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ScopedRuntime.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageSwitch.h"
#include "ui/lang/LanguageTool.h"

namespace LanguageChange_test {

void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 1.0 / 30.0); }

class LanguageComponentsTest : public testing::Test {
protected:
    void SetUp() override {
        uitest::UseRepoResources();
        // In the table a line break is stored as the two characters backslash and n. The second
        // row holds sprite names in its text columns and sets no French value.
        uitest::LoadLanguageTable({
            {.key = "brul_标题", .cn = "标题", .en = "Title\\nLine two", .fr = "Titre"},
            {.key = "brul_图", .cn = "UI/cn/flag", .en = "UI/en/flag"},
        });
        LanguageTool::LoadingLanguage();
    }

    // Puts a Text or Image on the object before the component under test, which looks for it there
    // in OnStarted. The preset "template text" shows whether a component wrote anything.
    template <class C>
    static std::pair<engine::SceneObject*, C*> Make(const char* name, bool image = false) {
        engine::SceneObject* o = engine::SceneObject::CreateUi(name);
        if (image) {
            o->AddComponent<engine::Image>();
        } else {
            o->AddComponent<engine::Text>()->SetText("template text");
        }
        return {o, o->AddComponent<C>()};
    }
};

TEST_F(LanguageComponentsTest, LanguageChangeShowsItsKeysTextWithLineBreaks) {
    auto [o, c] = Make<LanguageChange>("Title");
    c->key = "brul_标题";
    auto [missing, m] = Make<LanguageChange>("Missing");
    m->key = "brul_没有";
    Frames(1);
    EXPECT_EQ(o->GetComponent<engine::Text>()->GetText(), "Title\nLine two");
    // An unknown key comes back as the text itself, so the label shows the key instead of keeping
    // its template text.
    EXPECT_EQ(missing->GetComponent<engine::Text>()->GetText(), "brul_没有");
}

TEST_F(LanguageComponentsTest, MultilingualTakesOnlyTheEnglishOrChineseColumn) {
    struct Case {
        LanguageEnum language;
        const char* key;
        const char* shown;
    };
    // The player's language is not consulted.
    RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_FR;
    // The French column does hold a value ("Titre"), yet that label keeps its template text. The
    // English case shows backslash and n as stored, since Multilingual does not convert line
    // breaks.
    for (const Case& c : {Case{LanguageEnum::Language_EN, "brul_标题", "Title\\nLine two"},
                          Case{LanguageEnum::Language_CN, "brul_标题", "标题"},
                          Case{LanguageEnum::Language_FR, "brul_标题", "template text"},
                          Case{LanguageEnum::Language_EN, "brul_没有", "template text"}}) {
        auto [o, m] = Make<Multilingual>("Fixed");
        m->language = c.language;
        m->key = c.key;
        Frames(1);
        EXPECT_EQ(o->GetComponent<engine::Text>()->GetText(), c.shown) << c.key;
        // Holds for the unknown key too, as text is assigned before the entry is looked up.
        EXPECT_EQ(m->text.TryGet(), o->GetComponent<engine::Text>());
    }
}

TEST_F(LanguageComponentsTest, MultilingualSpriteLoadsTheNamedSprite) {
    engine::AssetCatalog::Current().AnySprite(true);
    auto [o, s] = Make<MultilingualSprite>("Flag", true);
    s->language = LanguageEnum::Language_CN;
    s->key = "brul_图";
    auto [other, t] = Make<MultilingualSprite>("Other", true);
    t->language = LanguageEnum::Language_DE;
    t->key = "brul_图";
    Frames(1);
    EXPECT_NE(o->GetComponent<engine::Image>()->sprite, nullptr);
    // The column's value UI/cn/flag is requested under the Sprites/ prefix.
    EXPECT_TRUE(engine::AssetCatalog::Current().WasRequested("Sprites/UI/cn/flag"));
    EXPECT_EQ(other->GetComponent<engine::Image>()->sprite, nullptr);
    // The German component returns before the sprite lookup; a fallback to the English column
    // would show up here as a request for its path.
    EXPECT_FALSE(engine::AssetCatalog::Current().WasRequested("Sprites/UI/en/flag"));
}

TEST(LanguageSwitchTest, ShowsOnlyThePlayersLanguageAmongTheTaggedObjects) {
    auto tagged = [](const char* name, const char* tag, bool active = true) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->SetTag(tag);
        o->SetActive(active);
        return o;
    };
    engine::SceneObject* en = tagged("En", "Language_EN");
    engine::SceneObject* cn = tagged("Cn", "Language_CN");
    engine::SceneObject* inactiveTc = tagged("Tc", "Language_tc", false);
    engine::SceneObject* untagged = engine::SceneObject::Create("Untagged");

    RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_CN;
    engine::SceneObject* host = engine::SceneObject::Create("Switch");
    auto* sw = host->AddComponent<LanguageSwitch>();
    sw->FlushMultilingualObjects();
    EXPECT_FALSE(en->ActiveSelf());
    EXPECT_TRUE(cn->ActiveSelf());
    // Tc was inactive when the tagged objects were gathered, so its language got no set.
    EXPECT_EQ(LanguageSwitch::multilingualObjects().count(LanguageEnum::Language_tc), 0u);

    LanguageSwitch::ChangLanguage(LanguageEnum::Language_EN);
    EXPECT_TRUE(en->ActiveSelf());
    EXPECT_FALSE(cn->ActiveSelf());

    // A language without a set hides every registered object; others stay untouched.
    LanguageSwitch::ChangLanguage(LanguageEnum::Language_RU);
    EXPECT_FALSE(en->ActiveSelf());
    EXPECT_FALSE(cn->ActiveSelf());
    EXPECT_FALSE(inactiveTc->ActiveSelf());
    EXPECT_TRUE(untagged->ActiveSelf());

    // Destroyed objects leave their set; the component removed itself.
    engine::SceneObject::DestroyImmediate(en);
    LanguageSwitch::ChangLanguage(LanguageEnum::Language_EN);
    EXPECT_TRUE(LanguageSwitch::multilingualObjects()[LanguageEnum::Language_EN].empty());
    Frames(1);
    // ChangLanguage and the sets are reached through the class, so switching does not need the
    // component to stay on its host.
    EXPECT_EQ(host->GetComponent<LanguageSwitch>(), nullptr);
}

}  // namespace LanguageChange_test
