/*
 * Checks how the detail view starts a new deck from the shown configuration. Each test shows card
 * 1001, sets the card page and calls OpenDeck, then compares the sent messages and the call log
 * with the expected order. Server replies are played by calling the card system's handlers
 * directly, so no connection is needed.
 */
#include "cards/screens/ShowCardDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ShopHooks.h"
#include "cards/CardsSetup.h"
#include "support/cards/screens/CardDetailTestFixture.h"
#include "cards/screens/CardScreensLive.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/objects/SceneObject.h"
#include "protocol/cards/CardMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingPveHooks.h"

namespace ShowCardDetailCreate_test {

// The card rules' screen calls recorded, the shown card read from the live detail view.
class DetailScreens : public cardstest::RecordingScreens {
public:
    std::int32_t ShownCardId() override { return CardScreensLive().ShownCardId(); }
};

// A campaign map that is up.
class CampaignUp : public RecordingPveHooks {
public:
    bool WarMapActive() override { return true; }
};

// Every test starts with card 1001 on show and a row whose three copies are all owned, which makes
// TmpDeck 1001, 1001, 1002.
class ShowCardDetailCreateTest : public carddetailtest::CardDetailTest {
protected:
    void SetUp() override {
        CardDetailTest::SetUp();
        detailScreens = std::make_shared<DetailScreens>();
        detailScreens->clickSaveBtn = false;
        AppHook<CardScreens>::Set(detailScreens);
        // The settings are copied and the pointer is swapped, so the limit of 3 is not written
        // into the object that was installed before.
        auto settings = std::make_shared<MiscGameData>(*GameDatas::clientGameData);
        settings->MaxDecksPerPlayer = 3;
        GameDatas::clientGameData = settings;
        show->Row(1001, "[[1001,2],[1002,1]]", "Dragon");
        OwnAndRefresh({1001, 1001, 1002});
        GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::CardPackage;
        detail = UITool::CreateObject(CustomResources::GetTemplateByName(ShowCardDetail::kTemplate), parent->GetTransform());
        view = detail != nullptr ? detail->GetComponent<ShowCardDetail>() : nullptr;
        ASSERT_NE(view, nullptr);
        view->ShowCardInfo(1001, engine::Vector3());
        // Showing the card has already sent its statistics request. Clearing both records here
        // leaves only what the test's own action causes.
        sent.clear();
        CallLog::Clear();
    }
    void TearDown() override {
        // One test installs a campaign map that is up; the hook is reset here so that it does not
        // reach the next test.
        AppHook<PveHooks>::Reset();
        CardDetailTest::TearDown();
    }
    static std::shared_ptr<ResCreateCardGroupResultMessage> Created(std::int64_t group) {
        auto reply = std::make_shared<ResCreateCardGroupResultMessage>();
        reply->GroupId(group);
        return reply;
    }
    // Keeps the log entries that begin with one of the prefixes, in logged order. The break adds
    // an entry once even if several prefixes fit it.
    static std::vector<std::string> EntriesStarting(const std::vector<std::string>& prefixes) {
        std::vector<std::string> out;
        for (const auto& e : CallLog::Entries()) {
            for (const auto& p : prefixes) {
                // Searching backwards from position 0 can match only at the very start, which
                // makes this a prefix test.
                if (e.rfind(p, 0) == 0) {
                    out.push_back(e);
                    break;
                }
            }
        }
        return out;
    }

    std::shared_ptr<DetailScreens> detailScreens;
    engine::SceneObject* detail = nullptr;
    ShowCardDetail* view = nullptr;
};

TEST_F(ShowCardDetailCreateTest, CompleteMakeRequestsADeckAndTheReplyFillsItWithTmpDeck) {
    cards->cardPage = CardSystem::CardPackagePage::CompleteMake;
    view->OpenDeck();
    EXPECT_EQ(sent, std::vector<std::string>{"send 104201"});
    EXPECT_FALSE(detail->ActiveSelf());
    EXPECT_TRUE(boxes->boxes.empty());

    detailScreens->calls.clear();
    // The create reply is reported first and the group message second; the deck checked below
    // exists only after both.
    cards->OnCreateReplyArrived(0);
    cards->OnResCreateCardGroup(*Created(77));
    ASSERT_EQ(Player::PlayerData->DeckList.size(), 1u);
    const auto deck = Player::PlayerData->DeckList[0];
    EXPECT_EQ(deck->Name, LanguageTool::GetTextByKey("brul_Dragon")) << "named after the configuration";
    EXPECT_EQ(deck->GroupId, 77);
    EXPECT_EQ(cards->deckInfo, deck);
    EXPECT_EQ(deck->Deck, (std::vector<std::int32_t>{1001, 1001, 1002})) << "exactly the copies counted in the badges";
    // Other screen calls may come before these, so only the last two are compared: the deck detail
    // is refreshed before the whole card list.
    ASSERT_GE(detailScreens->calls.size(), 2u);
    EXPECT_EQ(detailScreens->calls[detailScreens->calls.size() - 2], "DeckDetailRefresh");
    EXPECT_EQ(detailScreens->calls.back(), "RefreshCardAll false");
    EXPECT_EQ(detailScreens->refreshed, deck);
}

// The limit is inclusive: three decks against a limit of 3 already refuse a fourth.
TEST_F(ShowCardDetailCreateTest, AtTheDeckLimitTheBoxShowsAndNothingIsSent) {
    cards->cardPage = CardSystem::CardPackagePage::CompleteMake;
    Player::PlayerData->DeckList = {std::make_shared<DeckRecord>(), std::make_shared<DeckRecord>(),
                                    std::make_shared<DeckRecord>()};
    view->OpenDeck();
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
    EXPECT_EQ(boxes->boxes[0].text, "brul_新建套牌失败");
    EXPECT_TRUE(boxes->boxes[0].isWarning);
    EXPECT_TRUE(detail->ActiveSelf()) << "the view stays open";
}

TEST_F(ShowCardDetailCreateTest, IsMakingSavesFirstAndTheSaveAnswerStartsTheCreation) {
    // This is the fixture's helper, which puts a deck holding 1003 into the player's list, not the
    // view's method of the same name. One deck is below the limit of 3, so the creation can
    // follow.
    OpenDeck({1003});
    Player::PlayerData->DeckList[0]->GroupId = 5;
    cards->cardPage = CardSystem::CardPackagePage::IsMaking;
    view->OpenDeck();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], "send 104203");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "send 104201"), 0) << "not before the save's answer";
    EXPECT_FALSE(detail->ActiveSelf());
    sent.clear();
    // Plays the answer to the save. Only now may 104201 go out, since creating earlier would
    // overtake the save of the deck in work.
    cards->OnReqSaveDeckCallback();
    EXPECT_EQ(sent, std::vector<std::string>{"send 104201"});
}

TEST_F(ShowCardDetailCreateTest, FromAPackTheFlowIsLeftInOrderBeforeTheRequest) {
    AppHook<PveHooks>::Set(std::make_shared<CampaignUp>());
    GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::OpenCardPackage;
    cards->cardPage = CardSystem::CardPackagePage::CompleteMake;
    view->OpenDeck();
    // Shop, campaign and network calls share one log, so a single comparison proves their order:
    // the pack is finished, the map left, the shop hidden and the request sent last. Lobby calls
    // are outside the prefixes and are not checked.
    EXPECT_EQ(EntriesStarting({"ShopControl.", "ScenePVE.", "send "}),
              (std::vector<std::string>{"ShopControl.FinishOpenPack", "ScenePVE.BackHome",
                                        "ShopControl.ShopCanvas.SetActive false",
                                        "ShopControl.cardDesObj.SetActive false", "send 104201"}));
}

// With the map not up, the BackHome entry drops out while the other four steps keep their order.
TEST_F(ShowCardDetailCreateTest, WithoutACampaignMapTheMapIsLeftAlone) {
    GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::OpenCardPackage;
    cards->cardPage = CardSystem::CardPackagePage::CompleteMake;
    view->OpenDeck();
    EXPECT_EQ(EntriesStarting({"ShopControl.", "ScenePVE.", "send "}),
              (std::vector<std::string>{"ShopControl.FinishOpenPack", "ShopControl.ShopCanvas.SetActive false",
                                        "ShopControl.cardDesObj.SetActive false", "send 104201"}));
}

}  // namespace ShowCardDetailCreate_test
