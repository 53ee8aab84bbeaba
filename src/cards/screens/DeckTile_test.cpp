/*
 * Tests the deck tile and the create and max tiles on small templates put together in code. Tile
 * and SimpleTile each build such a template and create an object from it under a new list node;
 * the tests then refresh the tile with records from Cards, press its button or run frames. Results
 * are read from the widgets, from the calls recorded in screens and from the message boxes
 * recorded in boxes.
 */
#include "cards/screens/Deck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "cards/model/DeckTools.h"
#include "cards/screens/DeckEndTiles.h"
#include "engine/math/Color32.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace DeckTile_test {

class DeckTileTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        // Gives two card ids a race each. The cases expect 1001 and its twinkle copy 101001 on the
        // race 0 badge, and 102001 on the race 1 badge.
        cardstest::RegisterCards({{1001, CardRarity::Common, RaceEnum::Empire}, {2001, CardRarity::Common, RaceEnum::Stone}});
        recommend->Row(7, 0, "[1]", "[]", "烈焰卡组");
        Materials({"BattleRace", "BattleRace_1", "BattleRace0_L", "BattleRace1_L"});
    }

    // A tile as the card manager's tile template carries it: a body that slides in, holding the pieces.
    Deck* Tile() {
        engine::TemplateBuilder b("Templates/UI/CardManager/DeckTest");
        auto root = b.Root("Deck").Rect(engine::Stretch);
        root.Add("Button");
        auto body = root.Child("Body");
        body.Child("Back").Add("Image");
        body.Child("Twinkle").Add("Image");
        body.Child("Name").Add("Text");
        body.Child("Tip").Add("Image");
        // The paths made here, such as Body/Race1/Count, have to match the Ref paths below, so a
        // renamed child needs a change in both places.
        for (const char* race : {"Race1", "Race2"}) {
            body.Child(race).Add("Image");
            body.Child(std::string(race) + "/Count").Add("Text");
            body.Child(std::string(race) + "/Star");
        }
        // An empty path in Ref means the root itself, which carries the Button.
        root.Add("Deck")
            .Ref("DeckNameText", "Body/Name", "Text")
            .Ref("DeckInfoBtn", "", "Button")
            .Ref("DeckImage", "Body/Back", "Image")
            .Ref("DeckTran", "Body", "Transform")
            .Ref("Race1Icon", "Body/Race1", "Image")
            .Ref("Race2Icon", "Body/Race2", "Image")
            .Ref("Race1NumText", "Body/Race1/Count", "Text")
            .Ref("Race2NumText", "Body/Race2/Count", "Text")
            .Ref("Tip", "Body/Tip", "Image")
            .Ref("TwinkleBack", "Body/Twinkle", "Image")
            .Ref("RaceStar1", "Body/Race1/Star", "Transform")
            .Ref("RaceStar2", "Body/Race2/Star", "Transform");
        engine::SceneObject* made = UITool::CreateObject(b.Build(), engine::SceneObject::CreateUi("List")->GetTransform());
        return made != nullptr ? made->GetComponent<Deck>() : nullptr;
    }
    // The type string names both the root and the component to add, so it has to be the type name
    // of T; with another one GetComponent would not find a T and the caller would get null. The
    // two references bound are the fields that DeckEndTile declares.
    template <class T>
    T* SimpleTile(const std::string& type) {
        engine::TemplateBuilder b("Templates/UI/CardManager/" + type + "Test");
        auto root = b.Root(type).Rect(engine::Stretch);
        root.Add("Button");
        root.Child("Body");
        root.Add(type).Ref("DeckTran", "Body", "Transform").Ref("DeckInfoBtn", "", "Button");
        engine::SceneObject* made = UITool::CreateObject(b.Build(), engine::SceneObject::CreateUi("List")->GetTransform());
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    static std::shared_ptr<DeckRecord> Cards(const std::string& name, std::vector<std::int32_t> ids, std::int32_t rec = 0) {
        // GroupId is fixed at 55 so that the test can recognise it in the tile's GroupID. Race1
        // and Race2 are not set, so the badges the cases expect have to come from the card ids.
        auto deck = std::make_shared<DeckRecord>();
        deck->Name = name;
        deck->Deck = std::move(ids);
        deck->recommedId = rec;
        deck->GroupId = 55;
        return deck;
    }
    static std::vector<std::int32_t> Copies(std::size_t n, std::int32_t id) { return std::vector<std::int32_t>(n, id); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.TryGet()->GetText(); }
    static bool Shown(const engine::Ref<engine::Image>& i) { return i.TryGet()->Owner()->ActiveSelf(); }
};

TEST_F(DeckTileTest, NamesBadgesColoursAndLooks) {
    const std::string sentinel = DeckTools::NewbieDeckName;
    // 29 twinkle copies and one normal card of the same race: one badge that counts 30, but no
    // twinkle look.
    auto mixed = Copies(29, 101001);
    mixed.push_back(1001);
    // Here the 30th card is a twinkle copy of another race, so the look stays and the second badge
    // counts 1.
    auto twoRaces = Copies(29, 101001);
    twoRaces.push_back(102001);
    struct Case {
        const char* name;
        std::shared_ptr<DeckRecord> deck;
        std::string shown;
        bool renamed;
        // False for a one-race deck, because the tile puts a single race on the second badge and
        // hides the first.
        bool badge1;
        std::string badge2Sprite;  // "hidden" when hidden
        std::string badge2Count;
        engine::Color32 colour;
        std::string back, mat1, mat2;
        float stars;
    };
    const engine::Color32 red(146, 38, 38, 255);
    const engine::Color32 normal(49, 28, 7, 255);
    const std::string race0 = "Sprites/UI/Common/btn_race_img0_L";
    // One tile runs through the cases in this order, so each also checks that nothing of the deck
    // before remains: the mixed deck comes right after one with materials and stars. A name of two
    // spaces around an ideographic space (U+3000) still counts as blank. The name is red below 30
    // cards: 29 and 0 give red, 30 gives the normal colour.
    const std::vector<Case> cases = {
        {"newbie", Cards(sentinel, Copies(30, 1001)), LanguageTool::GetTextByKey("brul_新手卡组"), true, false, race0,
         "30", normal, "none", "none", "none", 0},
        {"newbie of a recommendation", Cards(sentinel, Copies(30, 1001), 7), LanguageTool::GetTextByKey("brul_烈焰卡组"),
         true, false, race0, "30", normal, "none", "none", "none", 0},
        {"blank name", Cards(" \u3000 ", Copies(29, 1001)), LanguageTool::GetTextByKey("brul_未命名卡组"), true, false,
         race0, "29", red, "none", "none", "none", 0},
        {"all twinkle, one race", Cards("gold", Copies(30, 101001)), "gold", false, false, race0, "30", normal,
         "BattleRace", "none", "BattleRace0_L", 0.84f},
        {"all twinkle, two races, recommended", Cards("duo", twoRaces, 7), "duo", false, true,
         "Sprites/UI/Common/btn_race_img1_L", "1", normal, "BattleRace_1", "BattleRace0_L", "BattleRace1_L", 0.84f},
        {"one normal copy", Cards("mixed", mixed), "mixed", false, false, race0, "30", normal, "none", "none", "none", 0},
        {"empty", Cards("none", {}), "none", false, false, "hidden", "", red, "none", "none", "none", 0},
    };
    Deck* tile = Tile();
    ASSERT_NE(tile, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tile->RefreshDeck(4, c.deck);
        EXPECT_EQ(TextOf(tile->DeckNameText), c.shown);
        if (c.renamed) {
            EXPECT_EQ(c.deck->Name, c.shown) << "the record keeps the shown name";
        }
        EXPECT_EQ(tile->DeckIndex, 4);
        EXPECT_EQ(tile->GroupID(), 55);
        EXPECT_EQ(Shown(tile->Race1Icon), c.badge1);
        // An empty deck has no race to show, so the sprite and the count are left unchecked.
        if (c.badge2Sprite == "hidden") {
            EXPECT_FALSE(Shown(tile->Race2Icon));
        } else {
            EXPECT_TRUE(Shown(tile->Race2Icon));
            EXPECT_EQ(SpriteOf(tile->Race2Icon.TryGet()), c.badge2Sprite);
            EXPECT_EQ(TextOf(tile->Race2NumText), c.badge2Count);
        }
        EXPECT_EQ(engine::Color32(tile->DeckNameText.TryGet()->color), c.colour);
        EXPECT_EQ(MaterialOf(tile->TwinkleBack.TryGet()), c.back);
        EXPECT_EQ(MaterialOf(tile->Race1Icon.TryGet()), c.mat1);
        EXPECT_EQ(MaterialOf(tile->Race2Icon.TryGet()), c.mat2);
        EXPECT_FLOAT_EQ(tile->RaceStar1.TryGet()->LocalScale().x, c.stars);
        EXPECT_FLOAT_EQ(tile->RaceStar2.TryGet()->LocalScale().z, c.stars);
        // A reused tile never keeps the recommended background.
        EXPECT_EQ(SpriteOf(tile->DeckImage.TryGet()), c.deck->recommedId != 0 ? "Sprites/UI/CardControl/card_mode"
                                                                                : "Sprites/UI/CardControl/dm_tittle");
    }
    tile->SetName("renamed");
    EXPECT_EQ(TextOf(tile->DeckNameText), "renamed");
}

TEST_F(DeckTileTest, ClicksReachTheCardManager) {
    Deck* tile = Tile();
    ASSERT_NE(tile, nullptr);
    // Index 3 has to come back in the recorded call, which proves that the click passes on the
    // index given to RefreshDeck.
    tile->RefreshDeck(3, Cards("a", Copies(30, 1001)));
    Frames(1);
    tile->DeckInfoBtn.TryGet()->Press();
    EXPECT_EQ(screens->calls, std::vector<std::string>{"ShowCurrentDeck 3"});
    tile->ShowTips();
    EXPECT_FALSE(tile->Tip.TryGet()->Owner()->ActiveSelf()) << "no tip while the manager reports none";

    auto* create = SimpleTile<CreateDeck>("CreateDeck");
    ASSERT_NE(create, nullptr);
    screens->calls.clear();
    // No frame runs between creating and pressing, so the click has to be connected by the time
    // SimpleTile returns.
    create->DeckInfoBtn.TryGet()->Press();
    EXPECT_EQ(screens->calls, std::vector<std::string>{"AddNewDeckOnClick"});

    auto* max = SimpleTile<MaxDeck>("MaxDeck");
    ASSERT_NE(max, nullptr);
    const std::int32_t limit = CardSystem::DeckLimit();
    // Keeps limit - 1 positive, so the cast to size_t below cannot wrap.
    ASSERT_GT(limit, 1);
    // assign repeats one shared record, which will do because the test varies only the number of
    // decks. With limit - 1 decks no box may appear; the one added next reaches the limit and must
    // bring exactly one.
    Player::PlayerData->DeckList.assign(static_cast<std::size_t>(limit - 1), Cards("d", {}));
    max->DeckInfoBtn.TryGet()->Press();
    EXPECT_TRUE(boxes->boxes.empty()) << "below the limit the max-deck tile does nothing";
    Player::PlayerData->DeckList.push_back(Cards("d", {}));
    max->DeckInfoBtn.TryGet()->Press();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
    EXPECT_EQ(boxes->boxes[0].text, "brul_新建套牌失败");
    EXPECT_TRUE(boxes->boxes[0].isWarning);
    EXPECT_EQ(boxes->boxes[0].mode, 1);
}

TEST_F(DeckTileTest, BodySlidesInFromTheLeftAndTheTweenIsKept) {
    Deck* tile = Tile();
    auto* create = SimpleTile<CreateDeck>("CreateDeck");
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(create, nullptr);
    for (engine::Transform* body : {tile->DeckTran.TryGet(), create->DeckTran.TryGet()}) {
        // Read before the test runs a frame: the body has to stand at its start on the left as
        // soon as the tile exists.
        EXPECT_FLOAT_EQ(body->LocalPosition().x, -500.0f);
    }
    // After 4 frames the slide has to be under way, so x lies strictly between -500 and 0; after
    // 10 in all it has to be over.
    Frames(4);
    const float midway = tile->DeckTran.TryGet()->LocalPosition().x;
    EXPECT_GT(midway, -500.0f);
    EXPECT_LT(midway, 0.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(tile->DeckTran.TryGet()->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(create->DeckTran.TryGet()->LocalPosition().x, 0.0f);
    ASSERT_NE(tile->getTween(), nullptr);
    EXPECT_EQ(tile->getTween(), tile->tween) << "the card manager replays the tile's own tween";
    // The slide has ended at 0 by now, so an x below 0 one frame later can only come from the
    // replay.
    tile->getTween()->Restart(true);
    Frames(1);
    EXPECT_LT(tile->DeckTran.TryGet()->LocalPosition().x, 0.0f) << "a kept tween replays from the left";
}

}  // namespace DeckTile_test
