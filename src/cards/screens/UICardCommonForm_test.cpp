#include "cards/screens/UICardCommonForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardsSetup.h"
#include "cards/screens/CardBase.h"
#include "cards/screens/CardIcon.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/assets/SkeletonData.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerRelay.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/widgets/UIOnDragAndClick.h"
#include "ui/tool/UITool.h"

namespace UICardCommonForm_test {

// t_cardDateRate rows made in code: scale in hundredths and the "[x, y]" offset cell.
class LayoutRows : public T_cardDateRateContainer {
public:
    void Row(std::int32_t id, std::int32_t card, std::string offset) {
        auto row = std::make_shared<T_cardDateRateBean>();
        row->SetId(id);
        row->SetCard(card);
        row->SetCard_1(std::move(offset));
        // The container resolves its raw rows and drops them, so every row is handed over again.
        rows_.push_back(row);
        list = rows_;
        Init();
    }

private:
    std::vector<BeanPtr> rows_;
};

// The card face as its template carries it: every graphic a named child, a click button and a relay.
std::shared_ptr<engine::Template> FaceTemplate() {
    engine::TemplateBuilder b("Templates/UI/CardManager/UICardCommonFormTest");
    auto root = b.Root("UICardCommonForm").Rect(engine::Stretch);
    root.Add("Button");
    root.Add("PointerRelay");
    auto face = root.Add("UICardCommonForm");
    face.Ref("CardBtn", "", "Button").Ref("CardEvent", "", "PointerRelay");
    for (const char* image : {"CardBg", "UnitFrame", "MagicFrame", "CardTitle", "RaceBg", "decorateBg", "Icon",
                              "RarityIcon", "RaceIcon", "AttackIcon", "LifeIcon", "LightImage"}) {
        root.Child(image).Add("Image");
        face.Ref(image, image, "Image");
    }
    for (const char* text : {"CostText", "NameText", "InfoText", "ATKNumText", "HPNumText"}) {
        root.Child(text).Add("Text");
        face.Ref(text, text, "Text");
    }
    root.Child("RecommendSign");
    face.Ref("RecommendSign", "RecommendSign");
    return b.Build();
}

class UICardCommonFormTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        cardstest::RegisterCards({{1001, CardRarity::Common, RaceEnum::Empire, CardType::Unit, 3},
                                  {3001, CardRarity::Rare, RaceEnum::Stone, CardType::Support, 2},
                                  {4001, CardRarity::Training, RaceEnum::Neutral, CardType::Unit, 1},
                                  {5001, CardRarity::Epic, RaceEnum::Abyss, CardType::Unit, 7}});
        layout = std::make_shared<LayoutRows>();
        layout->Row(1001, 150, "[12, -8]");
        SrcFactory::t_cardDateRateContainer = layout;
        Materials({"TwinkleRaec_0", "TwinkleTetle_0", "TwinkleUnit", "TwinkleUnit_0", "TwinkleRaec_1",
                   "TwinkleTetle_1", "TwinkleMagic", "TwinkleMagic_1"});
        face = Face();
        ASSERT_NE(face, nullptr);
    }
    void TearDown() override {
        SrcFactory::t_cardDateRateContainer.reset();
        SrcFactory::t_cardactionContainer.reset();
        CardWidgetsTest::TearDown();
    }
    UICardCommonForm* Face() {
        engine::SceneObject* made = UITool::CreateObject(FaceTemplate(), engine::SceneObject::CreateUi("Parent")->GetTransform());
        return made != nullptr ? made->GetComponent<UICardCommonForm>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.TryGet()->GetText(); }
    static bool On(const engine::Ref<engine::Image>& i) { return i.TryGet()->Enabled(); }
    static bool On(const engine::Ref<engine::Text>& t) { return t.TryGet()->Enabled(); }
    static float ScaleOf(const engine::Ref<engine::Image>& i) { return i.TryGet()->Owner()->GetTransform()->LocalScale().x; }

    std::shared_ptr<LayoutRows> layout;
    UICardCommonForm* face = nullptr;
};

TEST_F(UICardCommonFormTest, DrawsEveryKindWithItsSpritesAndMaterials) {
    using Slot = engine::Ref<engine::Image> UICardCommonForm::*;
    struct Case {
        const char* name;
        std::int32_t id;
        std::string nameKey;
        std::vector<std::pair<Slot, std::string>> sprites;  // the sprite each slot shows
        std::string raceBg, title, cardBg, frame;  // materials of the slots
        bool support;
        std::string cost;
    };
    const std::vector<Case> cases = {
        {"twinkle unit", 101001, "brul_Name1001",
         {{&UICardCommonForm::RaceIcon, "UI/Common/btn_race_img0_L"},
          {&UICardCommonForm::RaceBg, "UI/NewCardBase/HC_BG_01"},
          {&UICardCommonForm::decorateBg, "UI/NewCardBase/card_icon_1"},
          {&UICardCommonForm::CardTitle, "UI/NewCardBase/Card_name_0"},
          {&UICardCommonForm::CardBg, "UI/NewCardBase/Card_bg_unit"},
          {&UICardCommonForm::UnitFrame, "UI/NewCardBase/Card_frame_0"},
          {&UICardCommonForm::RarityIcon, "UI/NewCardBase/Card_CostBg0"}},
         "TwinkleRaec_0", "TwinkleTetle_0", "TwinkleUnit", "TwinkleUnit_0", false, "3"},
        {"normal unit", 1001, "brul_Name1001", {{&UICardCommonForm::CardBg, "UI/NewCardBase/Card_bg_unit"}}, "none",
         "none", "none", "none", false, "3"},
        {"twinkle support", 103001, "brul_Name3001",
         {{&UICardCommonForm::MagicFrame, "UI/NewCardBase/FC_1"},
          {&UICardCommonForm::CardBg, "UI/NewCardBase/Card_bg_magic"},
          {&UICardCommonForm::CardTitle, "UI/NewCardBase/Card_name_1"},
          {&UICardCommonForm::RarityIcon, "UI/NewCardBase/Card_CostBg0"}},
         "TwinkleRaec_1", "TwinkleTetle_1", "TwinkleMagic", "TwinkleMagic_1", true, "2"},
        {"normal support", 3001, "brul_Name3001", {{&UICardCommonForm::CardBg, "UI/NewCardBase/Card_bg_magic"}},
         "none", "none", "none", "none", true, "2"},
        {"training, neutral", 4001, "brul_Name4001",
         {{&UICardCommonForm::RarityIcon, "UI/NewCardBase/Card_CostBg0"},
          {&UICardCommonForm::RaceBg, "UI/NewCardBase/HC_BG_0101"},
          {&UICardCommonForm::decorateBg, "UI/NewCardBase/card_icon_101"},
          {&UICardCommonForm::RaceIcon, "UI/Common/btn_race_img100_L"}},
         "none", "none", "none", "none", false, "1"},
        {"epic", 5001, "brul_Name5001", {{&UICardCommonForm::RarityIcon, "UI/NewCardBase/Card_CostBg2"}}, "none",
         "none", "none", "none", false, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        face->LightImage.TryGet()->SetEnabled(true);
        face->Refresh(c.id, 9);
        EXPECT_EQ(face->GUID, 9);
        EXPECT_FALSE(On(face->LightImage));
        EXPECT_EQ(TextOf(face->NameText), c.nameKey);
        EXPECT_EQ(TextOf(face->InfoText), "brul_Desc" + c.nameKey.substr(9));
        EXPECT_EQ(TextOf(face->CostText), c.cost);
        for (const auto& [slot, sprite] : c.sprites) EXPECT_EQ(SpriteOf((face->*slot).TryGet()), "Sprites/" + sprite);
        EXPECT_EQ(MaterialOf(face->RaceBg.TryGet()), c.raceBg);
        EXPECT_EQ(MaterialOf(face->CardTitle.TryGet()), c.title);
        EXPECT_EQ(MaterialOf(face->CardBg.TryGet()), c.cardBg);
        EXPECT_EQ(MaterialOf((c.support ? face->MagicFrame : face->UnitFrame).TryGet()), c.frame);
        EXPECT_FLOAT_EQ(ScaleOf(face->UnitFrame), c.support ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(ScaleOf(face->MagicFrame), c.support ? 1.0f : 0.0f);
        for (bool shown : {On(face->ATKNumText), On(face->HPNumText), On(face->AttackIcon), On(face->LifeIcon)}) {
            EXPECT_EQ(shown, !c.support) << "attack and life only on units, shown again after a support card";
        }
        EXPECT_EQ(face->RaceIndex, static_cast<std::int32_t>(face->cardInfo->GetCardRarity()));
        if (c.id % 100000 == 1001) {
            // The base card's layout, for the twinkle copy too.
            engine::Transform* icon = face->Icon.TryGet()->Owner()->GetTransform();
            EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.5f);
            EXPECT_FLOAT_EQ(icon->LocalPosition().x, 12.0f);
            EXPECT_FLOAT_EQ(icon->LocalPosition().y, -8.0f);
            EXPECT_EQ(TextOf(face->ATKNumText), std::to_string(1001 % 7 + 1));
        }
    }
}

TEST_F(UICardCommonFormTest, DeckEntryWithATwinkleCopyIsDrawnTwinkle) {
    auto card = UITool::GetCardInfo(DBtools::GetCardMod(1001), false);
    auto entry = std::make_shared<CardSystem::CardInCardGroup>(*card);
    entry->TwinkleCount = 1;
    face->Refresh(entry);
    EXPECT_EQ(MaterialOf(face->CardBg.TryGet()), "TwinkleUnit");
    EXPECT_EQ(MaterialOf(face->UnitFrame.TryGet()), "TwinkleUnit_0");
    entry->TwinkleCount = 0;
    face->Refresh(entry);
    EXPECT_EQ(MaterialOf(face->CardBg.TryGet()), "none");
}

TEST_F(UICardCommonFormTest, IdsWithoutACardAndTheClickAndDragHooks) {
    face->Refresh(1001, 4);
    face->Refresh(0, 5);
    EXPECT_EQ(face->GUID, 4);
    EXPECT_EQ(TextOf(face->NameText), "brul_Name1001");
    console->Clear();
    face->Refresh(9999, 6);
    EXPECT_EQ(face->GUID, 4) << "an id without a definition changes nothing";
    EXPECT_EQ(TextOf(face->NameText), "brul_Name1001");
    EXPECT_EQ(LoggedCount("which has no definition"), 1);

    std::vector<std::string> clicks;
    face->AddOnClick(Callback<>([&clicks] { clicks.push_back("first"); }));
    face->AddOnClick(Callback<>([&clicks] { clicks.push_back("second"); }));
    EXPECT_EQ(face->CardBtn.TryGet()->onClick.ListenerCount(), 1u);
    face->CardBtn.TryGet()->Press();
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
    int drags = 0;
    face->AddDrag([&drags](engine::PointerData&) { ++drags; });
    face->AddDrag([&drags](engine::PointerData&) { drags += 10; });
    face->AddOnBeginDrag([](engine::PointerData&) {});
    EXPECT_EQ(face->CardEvent.TryGet()->triggers.size(), 3u) << "drag entries are appended, never replaced";
    engine::PointerData data;
    face->CardEvent.TryGet()->OnDrag(data);
    EXPECT_EQ(drags, 11);

    // The UI framework's card-view operations reach the face, and leave other objects alone.
    CardUiHooks& hooks = HookSlot<CardUiHooks>::Current();
    hooks.RefreshCardView(face->Owner(), 3001, 8);
    EXPECT_EQ(hooks.CardViewGUID(face->Owner()), 8);
    EXPECT_EQ(TextOf(face->NameText), "brul_Name3001");
    engine::SceneObject* plain = engine::SceneObject::CreateUi("Plain");
    hooks.RefreshCardView(plain, 3001, 8);
    hooks.AddCardViewOnClick(plain, Callback<>([] {}));
    EXPECT_EQ(hooks.CardViewGUID(plain), -1);
}

// The shipped face: its component is marked optional (the libraries below the card layer load the template
// without it), and with the card types registered every piece it draws is bound and a card is drawn through it.
TEST_F(UICardCommonFormTest, TheShippedFaceBindsEveryPieceAndDrawsTheCard) {
    auto shipped = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
    ASSERT_NE(shipped, nullptr);
    engine::SceneObject* made = UITool::CreateObject(shipped, engine::SceneObject::CreateUi("Parent")->GetTransform());
    ASSERT_NE(made, nullptr);
    UICardCommonForm* view = made->GetComponent<UICardCommonForm>();
    ASSERT_NE(view, nullptr);
    using ImageSlot = engine::Ref<engine::Image> UICardCommonForm::*;
    using TextSlot = engine::Ref<engine::Text> UICardCommonForm::*;
    const std::pair<const char*, ImageSlot> images[] = {
        {"CardBg", &UICardCommonForm::CardBg},         {"UnitFrame", &UICardCommonForm::UnitFrame},
        {"MagicFrame", &UICardCommonForm::MagicFrame}, {"CardTitle", &UICardCommonForm::CardTitle},
        {"RaceBg", &UICardCommonForm::RaceBg},         {"decorateBg", &UICardCommonForm::decorateBg},
        {"Icon", &UICardCommonForm::Icon},             {"RarityIcon", &UICardCommonForm::RarityIcon},
        {"RaceIcon", &UICardCommonForm::RaceIcon},     {"AttackIcon", &UICardCommonForm::AttackIcon},
        {"LifeIcon", &UICardCommonForm::LifeIcon},     {"LightImage", &UICardCommonForm::LightImage}};
    for (const auto& [name, slot] : images) EXPECT_NE((view->*slot).TryGet(), nullptr) << name;
    const std::pair<const char*, TextSlot> texts[] = {
        {"CostText", &UICardCommonForm::CostText}, {"NameText", &UICardCommonForm::NameText},
        {"InfoText", &UICardCommonForm::InfoText}, {"ATKNumText", &UICardCommonForm::ATKNumText},
        {"HPNumText", &UICardCommonForm::HPNumText}};
    for (const auto& [name, slot] : texts) EXPECT_NE((view->*slot).TryGet(), nullptr) << name;
    // The click button starts switched off and the relay passes on what it has no entry for, so the screens
    // that hold faces under their own handlers (the magic-box deck's cells) keep their events.
    ASSERT_NE(view->CardBtn.TryGet(), nullptr);
    EXPECT_FALSE(view->CardBtn->Enabled());
    ASSERT_NE(view->CardEvent.TryGet(), nullptr);
    EXPECT_TRUE(view->CardEvent->passOnUnhandled);
    EXPECT_TRUE(view->CardEvent->triggers.empty());
    ASSERT_NE(view->RecommendSign.TryGet(), nullptr);
    EXPECT_EQ(view->RecommendSign->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0)) << "no sign until asked";
    // The detail screens show the second child, which carries the drag-and-click relay they hand their
    // scroll view.
    ASSERT_GT(made->GetTransform()->ChildCount(), 1);
    engine::SceneObject* second = made->GetTransform()->GetChild(1)->Owner();
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_NE(second->GetComponent<UIOnDragAndClick>(), nullptr);
    EXPECT_EQ(made->GetComponentInChildren<UIOnDragAndClick>(true), second->GetComponent<UIOnDragAndClick>());

    view->Refresh(1001, 3);
    EXPECT_EQ(view->GUID, 3);
    EXPECT_EQ(TextOf(view->NameText), "brul_Name1001");
    EXPECT_EQ(TextOf(view->CostText), "3");
    EXPECT_EQ(TextOf(view->ATKNumText), std::to_string(view->cardInfo->Attack));
    EXPECT_EQ(SpriteOf(view->CardBg.TryGet()), "Sprites/UI/NewCardBase/Card_bg_unit");
    EXPECT_TRUE(On(view->AttackIcon));
    EXPECT_FALSE(On(view->LightImage));
    view->Refresh(3001, 4);
    EXPECT_FALSE(On(view->AttackIcon));
    EXPECT_FALSE(On(view->HPNumText));
    EXPECT_EQ(ScaleOf(view->MagicFrame), 1.0f);
    EXPECT_EQ(ScaleOf(view->UnitFrame), 0.0f);
}

// Records the pointer events that reach the object holding a face, as the magic-box deck's cells take them.
class Holder : public engine::Script,
               public engine::PointerDownHandler,
               public engine::PointerUpHandler,
               public engine::PointerClickHandler,
               public engine::BeginDragHandler,
               public engine::DragHandler,
               public engine::EndDragHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(engine::PointerData&) override { Log("down"); }
    void OnPointerUp(engine::PointerData&) override { Log("up"); }
    void OnPointerClick(engine::PointerData&) override { Log("click"); }
    void OnBeginDrag(engine::PointerData&) override { Log("begindrag"); }
    void OnDrag(engine::PointerData&) override { Log("drag"); }
    void OnEndDrag(engine::PointerData&) override { Log("enddrag"); }

private:
    // Consecutive drag steps count once.
    void Log(const char* kind) {
        if (log.empty() || log.back() != kind) log.emplace_back(kind);
    }
};

// The shipped face on a canvas under a holder with handlers of its own, driven as a finger would: until a
// screen hooks the face it leaves every event to the holder; its click and drag hooks then take theirs.
TEST_F(UICardCommonFormTest, TheShippedFaceTakesThePointerOnlyForWhatIsHookedOnIt) {
    engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
    engine::uitest::MakeEventSystem();
    engine::Image* cell = engine::uitest::MakeImage(canvas->Owner(), "Cell", {0, 0}, {300, 400});
    auto* holder = cell->Owner()->AddComponent<Holder>();
    engine::SceneObject* made =
        UITool::CreateObject(CustomResources::GetTemplateByName(UICardCommonForm::kTemplate), cell->GetTransform());
    ASSERT_NE(made, nullptr);
    UICardCommonForm* view = made->GetComponent<UICardCommonForm>();
    ASSERT_NE(view, nullptr);
    view->Refresh(1001, 1);
    engine::InputDriver driver(Rt());
    const engine::Vector2 centre = engine::uitest::ScreenOf({0, 0});
    engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(centre).Object();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->GetTransform()->IsChildOf(made->GetTransform())) << "the face is topmost under the pointer";
    auto tap = [&] {
        driver.Press(centre);
        driver.Release();
    };
    auto drag = [&] { driver.Drag(centre, centre + engine::Vector2(0, 80), 4); };
    using Log = std::vector<std::string>;

    tap();
    drag();
    EXPECT_EQ(holder->log, (Log{"down", "up", "click", "down", "begindrag", "drag", "up", "enddrag"}))
        << "a face nobody hooked passes everything on";

    std::vector<std::string> face;
    view->AddOnClick(Callback<>([&face] { face.push_back("click"); }));
    holder->log.clear();
    tap();
    EXPECT_EQ(face, Log{"click"});
    EXPECT_EQ(holder->log, Log{}) << "the face's button takes the press and the click";

    view->AddOnBeginDrag([&face](engine::PointerData&) { face.push_back("begindrag"); });
    view->AddDrag([&face](engine::PointerData&) {
        if (face.back() != "drag") face.push_back("drag");
    });
    view->AddOnEndDrag([&face](engine::PointerData&) { face.push_back("enddrag"); });
    face.clear();
    drag();
    EXPECT_EQ(face, (Log{"begindrag", "drag", "enddrag"}));
    EXPECT_EQ(holder->log, Log{}) << "the drag entries take the drag, no click follows it";

    view->RemoveClick();
    face.clear();
    tap();
    EXPECT_EQ(face, Log{});
    EXPECT_EQ(holder->log, (Log{"down", "up", "click"})) << "without a click the holder has its taps back";

    // A detail cell: the shown second child covers the face with its drag-and-click relay, which raises a
    // tap and passes drags to the list's scroll view.
    engine::SceneObject* second = made->GetTransform()->GetChild(1)->Owner();
    second->SetActive(true);
    auto* relay = second->GetComponent<UIOnDragAndClick>();
    ASSERT_NE(relay, nullptr);
    int presses = 0;
    relay->PointerDown.AddPersistentListener(engine::Signal<>::Listener::FromClosure([&presses] { ++presses; }));
    holder->log.clear();
    tap();
    drag();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(holder->log, Log{}) << "the relay takes presses and drags, so no click follows either";
}

TEST_F(UICardCommonFormTest, RecommendedSignPulsesWithOneTweenAndTheFlashCallsBack) {
    engine::Transform* sign = face->RecommendSign.TryGet()->GetTransform();
    face->StartRecommendSign();
    const engine::TweenPtr pulse = face->mTween;
    ASSERT_NE(pulse, nullptr);
    EXPECT_FLOAT_EQ(sign->LocalScale().x, 1.0f);
    Frames(10);
    EXPECT_GT(sign->LocalScale().x, 1.0f);
    EXPECT_LE(sign->LocalScale().x, 1.1f + 1e-4f);
    face->EndRecommendSign();
    EXPECT_FLOAT_EQ(sign->LocalScale().x, 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(sign->LocalScale().x, 0.0f) << "paused";
    face->StartRecommendSign();
    EXPECT_EQ(face->mTween, pulse) << "one pulse per view, restarted";
    Frames(3);
    EXPECT_GT(sign->LocalScale().x, 1.0f);

    std::vector<engine::SceneObject*> waited, out;
    face->StartSplash(3.0f, 0.2f, Callback<engine::SceneObject*>([&waited](engine::SceneObject* v) { waited.push_back(v); }),
                      Callback<engine::SceneObject*>([&out](engine::SceneObject* v) { out.push_back(v); }));
    EXPECT_FLOAT_EQ(face->Owner()->GetComponent<engine::FadeGroup>()->alpha, 0.0f) << "a flash starts transparent";
    Frames(60);
    EXPECT_EQ(waited, std::vector<engine::SceneObject*>{face->Owner()});
    EXPECT_EQ(out, std::vector<engine::SceneObject*>{face->Owner()});
}

TEST_F(UICardCommonFormTest, SkeletonLockStateAndTheSmallCardWidgets) {
    auto data = engine::SkeletonData::FromJson(engine::Json::parse(R"({"format":"engine-skeleton","version":1,
        "bones":[{"name":"root"}],"slots":[],
        "animations":[{"name":"static","duration":1.0},{"name":"idle","duration":1.0}]})"),
                                               "Skeletons/PackLock");
    engine::AssetCatalog::Current().Register("Skeletons/PackLock", data);
    engine::TemplateBuilder b("Templates/UI/Shop/PackItemTest");
    auto root = b.Root("PackItem");
    root.Add("SkeletonUi").Asset("skeletonDataAsset", "asset", "Skeletons/PackLock");
    root.Child("Effect");
    root.Add("UICardSkeleton").Ref("skeletonEffect", "Effect");
    engine::SceneObject* item = UITool::CreateObject(b.Build(), engine::SceneObject::CreateUi("Shop")->GetTransform());
    ASSERT_NE(item, nullptr);
    auto* lock = item->GetComponent<UICardSkeleton>();
    lock->RefeshSkeleton(false);
    EXPECT_TRUE(item->GetTransform()->Find("Effect")->Owner()->ActiveSelf()) << "before InitSkeleton nothing changes";
    EXPECT_EQ(lock->SkeletonView.TryGet(), nullptr);
    lock->InitSkeleton();
    ASSERT_TRUE(lock->HasAnimationState());
    struct Case {
        bool locked;
        const char* animation;
        float active;
    };
    for (const Case& c : {Case{true, "static", 0}, Case{false, "idle", 1}}) {
        SCOPED_TRACE(c.animation);
        lock->RefreshPayItem(c.locked);
        auto current = lock->SkeletonView.TryGet()->AnimationState()->GetCurrent(0);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->AnimationName(), c.animation);
        EXPECT_TRUE(current->loop);
        EXPECT_FLOAT_EQ(lock->SkeletonView.TryGet()->material->GetFloat("_active"), c.active);
        EXPECT_EQ(item->GetTransform()->Find("Effect")->Owner()->ActiveSelf(), !c.locked);
    }

    // The map's card icon: the definition's offset and scale on its image.
    auto def = std::const_pointer_cast<dCard>(DBtools::GetCardMod(1001));
    def->IconScale = 0.25f;
    def->IconOffsetX = 7;
    def->IconOffsetY = -3;
    engine::SceneObject* iconObject = engine::SceneObject::CreateUi("CardIcon");
    engine::SceneObject* image = engine::SceneObject::CreateUi("Icon");
    image->GetTransform()->SetParent(iconObject->GetTransform(), false);
    image->AddComponent<engine::Image>();
    auto* icon = iconObject->AddComponent<CardIcon>();
    icon->Refresh(1001);
    EXPECT_EQ(icon->card_id, 1001);
    EXPECT_FLOAT_EQ(image->GetTransform()->LocalScale().y, 1.25f);
    EXPECT_FLOAT_EQ(image->GetTransform()->LocalPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(image->GetTransform()->LocalPosition().y, -3.0f);

    // The older face binds by path until the first missing child, and keeps what it bound.
    engine::TemplateBuilder old("Templates/UI/CardBaseOldTest");
    auto oldRoot = old.Root("Old");
    oldRoot.Child("Bg/RaceBg").Add("Image");
    oldRoot.Child("Bg/RaceBg/IconPos/Icon").Add("Image");
    oldRoot.Add("CardBaseOld");
    console->Clear();
    engine::SceneObject* oldFace = UITool::CreateObject(old.Build(), engine::SceneObject::CreateUi("Old")->GetTransform());
    auto* older = oldFace->GetComponent<CardBaseOld>();
    ASSERT_NE(older, nullptr);
    EXPECT_NE(older->RaceBg.TryGet(), nullptr);
    EXPECT_NE(older->Icon.TryGet(), nullptr);
    EXPECT_EQ(older->RaceDescIcon.TryGet(), nullptr);
    EXPECT_TRUE(Logged("获取组件失败"));
}

}  // namespace UICardCommonForm_test
