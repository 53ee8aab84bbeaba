/*
 * Drives the campaign map through its description panel, challenge button and challenge answers,
 * and checks the widgets, message boxes and sent requests that result. The fixture sets up a small
 * campaign with a dungeon page, a stub card source and a valid deck before it opens the map, so
 * each test starts from a state in which a challenge goes through. Tests then spoil one condition
 * at a time. Time comes from a controllable clock, and boxes are looked for after a frame has run.
 * Answers are broadcast as events and not passed to the handler directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/GameMain.h"
#include "config/DBtools.h"
#include "config/DeckRecord.h"
#include "app/core/ClientSetting.h"
#include "cards/screens/CardIcon.h"
#include "config/dCard.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "engine/prefs/Prefs.h"
#include "config/tables/PveTables.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/CopyMapScene.h"
#include "pve/screens/ViewTools.h"
#include "support/pve/screens/WarMapTestFixture.h"
#include "support/hooks/RecordingPveHooks.h"
#include "ui/lang/LanguageTool.h"

namespace WarMapChallenge_test {

using pveview::WarMap;
using warmaptest::PageSpec;
using warmaptest::StageSpec;

// Holds the shared campaign and the helpers for pressing and answering. Player data is static, so
// a test that loops over cases has to reset what it changed.
class WarMapChallengeTest : public warmaptest::WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        // Stage 1_1 has more enemies than slots, a zero among them and a zero among its reward
        // cards, to exercise the skipping rules. 1_2 is of type 2 and so brings the large-stage
        // notice; 1_4 is the portal to the page that holds 1_11.
        Stages({{.id = "1_1", .cost = 2, .enemies = "[3001,0,3003,3004,3005]", .gold1 = "[[0,100]]", .cards1 = "[0,701,702]",
                 .gold2 = "[[1,40]]"},
                {.id = "1_2", .type = 2, .cost = 3},
                {.id = "1_4", .type = 3, .transfer = 201},
                {.id = "1_11", .page = 201, .cost = 1}});
        // Page 201 is the dungeon: its lives are counted as failures of stage 1_4, with 3 tries.
        Pages({{101, 1, "[\"1_1\",\"1_2\",\"1_4\"]"}, {201, 1, "[\"1_11\"]", 1, "1_4", 3, "[]", "[]", "deep"}});
        // Cards 1..40 are of race 0, 41..49 of race 2, 701 and 702 spells.
        DBtools::getCardMod = [](std::int32_t id) -> std::shared_ptr<const dCard> {
            // Other ids have no definition, which lets a test put an unknown card such as 999 into
            // a deck.
            if (id < 1 || (id > 49 && id != 701 && id != 702)) return nullptr;
            std::shared_ptr<dCard> card;
            if (id >= 701) {
                card = std::make_shared<dCard_Other>();
            } else {
                card = std::make_shared<dCard_Unit>();
            }
            card->ID = id;
            card->Race = id <= 40 ? RaceEnum::Empire : RaceEnum::Abyss;
            card->Type = id >= 701 ? CardType::Support : CardType::Unit;
            // Two rarities among the spells, so the frame test can tell that the sprite follows
            // the card and is not fixed.
            card->Rarity = id == 702 ? CardRarity::Epic : CardRarity::Common;
            return card;
        };
        // Thirty race-0 cards and a vitality of 10 satisfy the checks for the stages above, whose
        // highest cost is 3.
        Deck({});
        Player::PlayerData->Vitality = 10;
        EnergyRows();
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        // Opened last, after the tables, the card source and the player data it may draw on are in
        // place.
        map = Open();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        // The card lookup is a static hook, so it is put back before the next test can see the
        // stub.
        DBtools::ResetStatics();
        GameCenter::gameMainSystem.reset();
        WarMapTest::TearDown();
    }
    // One deck of `cards` (30 race-0 cards when empty), group id 555.
    static void Deck(std::vector<std::int32_t> cards) {
        if (cards.empty()) {
            for (int i = 1; i <= 30; ++i) cards.push_back(i);
        }
        auto deck = std::make_shared<DeckRecord>();
        deck->Deck = std::move(cards);
        deck->GroupId = 555;
        Player::PlayerData->DeckList = {deck};
        Player::CurrentDeckNumber(0);
    }
    // Counts the requests sent since the test began, so a test that loops compares the count
    // before and after.
    std::size_t Challenges() const { return SentOf(ReqChallengeBattleMessage::ID).size(); }
    // A press of the challenge button on `stage` after the repeat guard has passed.
    void Press(const std::string& stage) {
        // Opening the description first is required: it stores the stage number that
        // ChallengeBattle reads.
        map->ShowBattleDesc(stage);
        Frames(1);
        if (modestest::BoxView box = LastBox()) box.PressOk();  // the first large-stage notice
        Frames(1);
        // Steps past the guard left by an earlier press, so repeated calls within one test are not
        // swallowed.
        clock->Advance(3.0);
        map->ChallengeBattle();
        Frames(1);
    }
    // Broadcasts the event with false as its flag in every case; the handler ignores that argument
    // and acts on the code alone.
    void Answer(std::int32_t result) {
        auto answer = std::make_shared<ResChallengeBattleMessage>();
        answer->Result(result);
        EventManager::Instance().Broadcast(UIEventDefine::UIPVEEnterFight, false,
                                           std::shared_ptr<const ResChallengeBattleMessage>(answer));
        Frames(1);
    }
    WarMap* map = nullptr;
};

// The deck's group id 555 differs from its list index 0, so a request that carried the index
// instead would fail here.
TEST_F(WarMapChallengeTest, TheRequestCarriesTheStageTheCampaignAndTheDecksGroup) {
    Press("1_1");
    const auto sent = SentOf(ReqChallengeBattleMessage::ID);
    ASSERT_EQ(sent.size(), 1u);
    const auto* request = sent[0].As<ReqChallengeBattleMessage>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->BattleId(), 1);
    EXPECT_EQ(request->BarrierId(), "1_1");
    EXPECT_EQ(request->CardGroupId(), 555);
    EXPECT_EQ(Player::curBattleID, 1);
}

TEST_F(WarMapChallengeTest, TheRepeatGuardRunsOnTheMonotonicClock) {
    Press("1_1");
    // The presses at once and after 2.9 seconds are both blocked. Neither may restart the wait, or
    // the press after a further 0.2 seconds would be blocked as well.
    map->ChallengeBattle();
    clock->Advance(2.9);
    map->ChallengeBattle();
    EXPECT_EQ(Challenges(), 1u);
    // A device clock set back a day neither blocks the button nor lets a press through early.
    clock->SetUtc(clock->UtcNow() - std::chrono::hours(24));
    map->ChallengeBattle();
    EXPECT_EQ(Challenges(), 1u);
    clock->Advance(0.2);
    map->ChallengeBattle();
    EXPECT_EQ(Challenges(), 2u);
}

// Each row breaks at most one condition and names what should appear for it: a box, the vitality
// panel, the life purchase or a sent request. A real dungeon map is created because the life
// purchase is opened through its instance.
TEST_F(WarMapChallengeTest, TheClientChecksStopThePressInTheirOrder) {
    engine::SceneObject* dungeonObject =
        UITool::CreateObject(CustomResources::GetTemplateByName(pveview::CopyMapScene::kTemplate), canvas->Owner()->GetTransform());
    ASSERT_NE(dungeonObject, nullptr);
    pveview::CopyMapScene* dungeon = dungeonObject->GetComponent<pveview::CopyMapScene>();
    ASSERT_NE(dungeon, nullptr);
    // Gives the dungeon map the purchase limit and the price entry for a first purchase, since the
    // life panel is expected to open.
    GlobalRows({}, {{PVESystem::kBuyLimitRow, 5}});
    Pve().challengeTimesBuyTimes = 0;
    Pve().DicChallengeItem().Add(0, PveChallengeItem{0, 50, 3});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* stage;
        bool sent;
        std::string box;  // the warning box's text, "" none
        bool energyPanel;
        bool lifePanel;
    };
    // Built with the same key and arguments as the code under test: the translated race name and
    // the minimum of 3.
    const std::string raceText = LanguageTool::GetTextByKey("brul_无法挑战：卡组中{0}卡牌需要≥{1}张",
                                                            LanguageTool::GetTextByKey("brul_Empire"), 3);
    // 28 cards of race 2 plus cards 1 and 2 make 30 cards with two of race 0, one short of the
    // minimum.
    std::vector<int> two(28, 45);
    two.push_back(1);
    two.push_back(2);
    std::vector<int> three = two;
    // Turns one race-2 card into a third race-0 card, which just meets the minimum.
    three[0] = 3;
    std::vector<int> unknownAmongThree = three;
    // Overwrites a race-2 card, so the three matching ones remain and the unknown id has to be
    // skipped without failing the deck.
    unknownAmongThree[1] = 999;
    // The failure rows use 1_11 on the dungeon page, while Record(1, 4) is its portal. The
    // vitality rows set 1 against the cost of 2 of stage 1_1, so only the number of wins decides.
    const Case cases[] = {
        {"portal failures 2 of 3 go on", [] { Record(1, 4).Failures = 2; }, "1_11", true, "", false, false},
        {"3 of 3 open the life purchase", [] { Record(1, 4).Failures = 3; }, "1_11", false, "", false, true},
        {"4 of 3 open the life purchase", [] { Record(1, 4).Failures = 4; }, "1_11", false, "", false, true},
        {"too little vitality with 3 wins passes", [] { Player::PlayerData->Vitality = 1; Record(1, 1).Wins = 3; }, "1_1", true, "", false, false},
        {"with 2 wins the vitality panel opens", [] { Player::PlayerData->Vitality = 1; Record(1, 1).Wins = 2; }, "1_1", false, "", true, false},
        {"no deck", [] { Player::PlayerData->DeckList.clear(); }, "1_1", false, "brul_卡组异常,暂时无法挑战", false, false},
        {"race_min 3 with 2 matching", [&] { Campaign(1, "camp1", 0, 3); Deck(two); }, "1_1", false, raceText, false, false},
        {"race_min 3 with 3 matching", [&] { Campaign(1, "camp1", 0, 3); Deck(three); }, "1_1", true, "", false, false},
        {"an unknown card among 3 matching", [&] { Campaign(1, "camp1", 0, 3); Deck(unknownAmongThree); }, "1_1", true, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous row arranged: records, vitality, campaign race, deck and both
        // panels. Without it, three portal failures or an open panel would carry over into the
        // next row.
        Player::PlayerData->CampaignLogList.clear();
        Player::PlayerData->Vitality = 10;
        Campaign(1, "camp1");
        Deck({});
        pveviewtools::Show(map->energyPanel, false);
        pveviewtools::Show(dungeon->_BuyLifeObject, false);
        c.arrange();
        const std::size_t before = Challenges();
        Press(c.stage);
        EXPECT_EQ(Challenges() - before, c.sent ? 1u : 0u);
        const modestest::BoxView box = LastBox();
        if (c.box.empty()) {
            EXPECT_FALSE(box) << box.text;
        } else {
            ASSERT_TRUE(box);
            EXPECT_EQ(box.text, LanguageTool::GetTextByKey(c.box));
            EXPECT_EQ(box.title, LanguageTool::GetTextByKey("brul_提示"));
            EXPECT_TRUE(box.warning);
            // Closes the warning so that the next row does not find it as its own.
            box.PressOk();
            Frames(1);
        }
        EXPECT_EQ(pveviewtools::Shown(map->energyPanel), c.energyPanel);
        EXPECT_EQ(pveviewtools::Shown(dungeon->_BuyLifeObject), c.lifePanel);
    }
}

// The same press leads to two forms of the panel, depending on how many purchases were made today:
// after 2 another is offered, after 3 the buy button is disabled. Vitality 0 is below the cost of
// 2, so neither press sends a request.
TEST_F(WarMapChallengeTest, TheChallengesVitalityPanelOffersTheNextPurchaseOrTheLimit) {
    Player::PlayerData->Vitality = 0;
    Player::PlayerData->TodayBuyEnergyCount = 2;
    Press("1_1");
    EXPECT_EQ(map->energyBody->text, LanguageTool::GetTextByKey("brul_挑战接口活力购买提示", 30, 23, 1));
    EXPECT_EQ(map->energyTitle->text, LanguageTool::GetTextByKey("brul_恢复活力"));
    EXPECT_TRUE(map->energyBuyBtn->interactable);
    Player::PlayerData->TodayBuyEnergyCount = 3;
    Press("1_1");
    EXPECT_EQ(map->energyBody->text, LanguageTool::GetTextByKey("brul_挑战接口活力不足提示"));
    EXPECT_EQ(map->energyTitle->text, LanguageTool::GetTextByKey("brul_提示"));
    EXPECT_FALSE(map->energyBuyBtn->interactable);
    EXPECT_EQ(Challenges(), 0u);
}

// Walks through the win counts on both sides of each change: 0 shows the rewards, 1 ticks the
// first, 2 hides the block.
TEST_F(WarMapChallengeTest, TheDescriptionShowsRewardsByWinsAndThreeEnemiesInTheirSlots) {
    struct Case {
        std::int32_t wins;
        bool bonus;
        bool firstTaken;
    };
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, false}}) {
        Player::PlayerData->CampaignLogList.clear();
        // With 0 wins no record is made at all, which covers the stage that was never played.
        if (c.wins > 0) Record(1, 1).Wins = c.wins;
        map->ShowBattleDesc("1_1");
        EXPECT_TRUE(pveviewtools::Shown(map->goBattleDesc));
        EXPECT_EQ(pveviewtools::Shown(map->goBonus), c.bonus) << c.wins;
        EXPECT_EQ(pveviewtools::Shown(map->testNoBonus), !c.bonus) << c.wins;
        if (c.bonus) {
            EXPECT_EQ(pveviewtools::Shown(map->imageCheck1), c.firstTaken) << c.wins;
            EXPECT_FALSE(pveviewtools::Shown(map->imageCheck2));
        }
        EXPECT_EQ(pveviewtools::Shown(map->imageChallenge), c.bonus) << c.wins;
    }
    // The last pass, with two wins, skips the reward steps, so these texts are still those written
    // during the pass before it.
    EXPECT_EQ(map->textBonus1->text, "100");
    EXPECT_EQ(map->textBonus2->text, "40");
    // Five enemies: the first three slots, the zero entry keeping its place.
    std::vector<int> xs;
    for (const auto& ref : map->enemyIcons) {
        // The list can also hold reward card icons, so only objects with a BossIcon are counted.
        if (engine::SceneObject* icon = ref.TryGet(); icon != nullptr && icon->GetComponent<pveview::BossIcon>() != nullptr)
            xs.push_back(static_cast<int>(icon->GetTransform()->LocalPosition().x));
    }
    // Slot 0 is at -170 and slot 2 at 170. The zero entry leaves x 0 free, and the fourth and
    // fifth enemies are dropped.
    EXPECT_EQ(xs, (std::vector<int>{-170, 170}));
}

// No record exists, so the reward steps are shown and their cards are created. The leading 0 in
// the reward list must yield no icon, which is why two frames are expected and not three.
TEST_F(WarMapChallengeTest, SpellRewardCardsGetTheirRarityFrame) {
    map->ShowBattleDesc("1_1");
    std::vector<std::string> frames;
    for (const auto& ref : map->enemyIcons) {
        engine::SceneObject* icon = ref.TryGet();
        if (icon == nullptr || icon->GetComponent<CardIcon>() == nullptr) continue;
        engine::Transform* frame = icon->GetTransform()->Find("frame");
        auto* image = frame != nullptr ? frame->Owner()->GetComponent<engine::Image>() : nullptr;
        frames.push_back(image != nullptr && image->sprite ? image->sprite->Path() : "none");
        // The picture inside the icon is shrunk, not the icon's root, so the scale is read from
        // the grandchild.
        EXPECT_FLOAT_EQ(icon->GetTransform()->GetChild(0)->GetChild(0)->LocalScale().x, 0.8f);
    }
    // The order follows the reward list: 701 is Common and uses FC_0, 702 is Epic and uses FC_2.
    EXPECT_EQ(frames, (std::vector<std::string>{"Sprites/UI/NewCardBase/FC_0", "Sprites/UI/NewCardBase/FC_2"}));
}

TEST_F(WarMapChallengeTest, ALargeStageShowsItsNoticeOncePerAccountAndOpensOnItsOk) {
    // Fixes the account part of the preference key that is read back further down.
    ClientSetting::Account = "acc";
    map->ShowBattleDesc("1_2");
    // The first call stops at the notice; the panel opens only through the callback of its OK.
    EXPECT_FALSE(pveviewtools::Shown(map->goBattleDesc));
    Frames(1);
    modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.title, LanguageTool::GetTextByKey("brul_挑战关"));
    EXPECT_FALSE(box.warning);
    box.PressOk();
    Frames(1);
    EXPECT_TRUE(pveviewtools::Shown(map->goBattleDesc));
    // The key is the account name followed directly by the fixed suffix, so another account would
    // still get the notice.
    EXPECT_EQ(engine::Prefs::GetInt("acc是否完成大岛引导", 0), 1);
    map->CloseBattleDesc();
    map->ShowBattleDesc("1_2");
    Frames(1);
    // The second visit finds the stored flag and opens the panel at once, without a box.
    EXPECT_FALSE(LastBox());
    EXPECT_TRUE(pveviewtools::Shown(map->goBattleDesc));
}

// Refusals run in a loop and the accepted challenge follows on its own, because it alone closes
// the panel and leaves for the battle.
TEST_F(WarMapChallengeTest, EveryAnswerClearsTheTutorialFlagAndActsOnItsCode) {
    struct Case {
        std::int32_t result;
        std::string box;
        bool warning;
    };
    // Codes 1 and 8 are the two ends of the refusal table and would expose an index that is off by
    // one. 11 uses a plain box, while 9, 10 and -1 must stay silent.
    std::vector<Case> cases = {{1, "brul_请求挑战关卡失败状态不正确", true}, {8, "brul_请求挑战关卡失败体力不够", true},
                               {11, "brul_卡牌不足30张无法挑战", false}, {9, "", false},
                               {10, "", false}, {-1, "", false}};
    for (const Case& c : cases) {
        map->ShowBattleDesc("1_1");
        // Raised again before each answer; otherwise the flag cleared by the previous case would
        // satisfy the check.
        GameMain::InTutorial = true;
        Answer(c.result);
        EXPECT_FALSE(GameMain::InTutorial) << c.result;
        // A refused challenge must leave the description open, with or without a box.
        EXPECT_TRUE(pveviewtools::Shown(map->goBattleDesc)) << c.result;
        const modestest::BoxView box = LastBox();
        if (c.box.empty()) {
            EXPECT_FALSE(box) << c.result;
            continue;
        }
        ASSERT_TRUE(box) << c.result;
        EXPECT_EQ(box.text, LanguageTool::GetTextByKey(c.box));
        EXPECT_EQ(box.warning, c.warning) << c.result;
        box.PressOk();
        Frames(1);
    }
    map->ShowBattleDesc("1_1");
    GameMain::InTutorial = true;
    // The map's host and the PvE canvas are not up here: the recording layer shows that the entry hides
    // both (the PvE scene's tests hide the real ones).
    std::shared_ptr<PveHooks> layer = AppHook<PveHooks>::Set(std::make_shared<RecordingPveHooks>());
    Answer(0);
    // Puts back the hooks that were active before the recording layer; what it recorded is checked
    // below.
    AppHook<PveHooks>::Set(layer);
    EXPECT_FALSE(GameMain::InTutorial);
    EXPECT_FALSE(pveviewtools::Shown(map->goBattleDesc));
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::PVE);
    EXPECT_TRUE(Has("UIWorldMapScene.Hide"));
    EXPECT_TRUE(Has("ScenePVE.CanvasPVE.Hide"));
}

}  // namespace WarMapChallenge_test
