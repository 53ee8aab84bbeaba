/*
 * Builds challenge rows from the item template under the lobby canvas and checks which panels a
 * state shows, who gets the victor's mark, what accepting sends and what a tap opens. Rows come
 * from Make, which fills a world challenge from Ann to Bob and refreshes the row with the wanted
 * state. The tests then read back panel activity and texts, or the requests and log lines the
 * fixture recorded. A sender of kSelf makes the row the player's own; 2000 makes it somebody
 * else's.
 */
#include "social/screens/ChallengeItem.h"

#include <gtest/gtest.h>

#include "app/profile/PlayerCheck.h"
#include "ui/lang/LanguageTool.h"
#include "support/social/screens/SocialScreensTestFixture.h"
#include "social/screens/UIPlayerCheckForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace ChallengeItem_test {

using namespace socialscreenstest;
using Type = SocialSystem::ChallengeTypeEnum;

class ChallengeItemTest : public SocialScreensTest {
protected:
    // The row comes back already refreshed, so a test that needs a result in m_challengeWinerMap
    // must store it before calling this.
    ChallengeItem& Make(std::int64_t id, std::int64_t sender, State state) {
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName("UI/Social/ChallengeItem"), lobby->GameMainCanvasObj->GetTransform());
        EXPECT_NE(made, nullptr);
        ChallengeItem* item = made->GetComponent<ChallengeItem>();
        auto info = socialtest::Challenge(id, Type::ChallengeType_World, sender, 3000);
        info->SenderShowInfo()->Name("Ann");
        info->ReceiverShowInfo()->Name("Bob");
        item->Refresh(info, state);
        return *item;
    }
    // For a Ref to a SceneObject this plain overload wins over the template below, which asks a
    // component's owner instead.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) { return c->Owner()->ActiveSelf(); }
};

TEST_F(ChallengeItemTest, TheStateChoosesThePanels) {
    ChallengeItem& open = Make(1, 2000, State::ChallengeStateRequest);
    EXPECT_FALSE(Shown(open.m_acceptedPanel));
    EXPECT_TRUE(Shown(open.m_challengePanel));
    EXPECT_EQ(open.m_requesterName->GetText(), "Ann");
    EXPECT_FALSE(Shown(open.m_accepterPanel));
    EXPECT_TRUE(Shown(open.m_acceptBtn));
    EXPECT_FALSE(Shown(open.m_cancelBtn));

    ChallengeItem& taken = Make(2, 2000, State::ChallengeStateAccepted);
    EXPECT_TRUE(Shown(taken.m_acceptedPanel));
    EXPECT_FALSE(Shown(taken.m_challengePanel));
    // The accepter's name goes in first and the requester's second, so swapping the arguments in
    // the row would fail here.
    EXPECT_EQ(taken.m_acceptedInfo->GetText(), LanguageTool::GetTextByKey("brul_接受了挑战", "Bob", "Ann"));
}

TEST_F(ChallengeItemTest, AnOverItemMarksTheVictor) {
    const struct {
        std::int32_t winner;  // -1: no result known
        bool requesterMark;
        bool accepterMark;
    } cases[] = {{0, true, false}, {1, false, true}, {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        // The ids become 40, 41 and 39, so the case without a result cannot find an entry stored
        // by an earlier case.
        const std::int64_t id = 40 + c.winner;
        if (c.winner >= 0) System().m_challengeWinerMap.SetItem(id, c.winner);
        ChallengeItem& item = Make(id, 2000, State::ChallengeStateOver);
        // Both marks are switched off by hand and the row is refreshed again, so a mark that shows
        // was set by this Refresh and not left by the template. With winner -1 both have to stay
        // off.
        item.m_requesterWin->SetActive(false);
        item.m_accepterWin->SetActive(false);
        item.Refresh(item.m_challengeInfo, State::ChallengeStateOver);
        EXPECT_TRUE(Shown(item.m_accepterPanel));
        EXPECT_EQ(item.m_accepterName->GetText(), "Bob");
        EXPECT_FALSE(Shown(item.m_acceptBtn));
        EXPECT_EQ(Shown(item.m_requesterWin), c.requesterMark);
        EXPECT_EQ(Shown(item.m_accepterWin), c.accepterMark);
        // The id is part of the message, so a case matches only its own line; it is expected just
        // for id 39, which has no entry in the map.
        EXPECT_EQ(Logged("ChallengeResult is Empty, ChallengeId = " + std::to_string(id)), c.winner == -1);
    }
}

TEST_F(ChallengeItemTest, AcceptingGoesThroughTheDeckPickerUnlessItsToggleSkipsIt) {
    CurrentDeck(55);
    // The player's own item and an accepted one send nothing.
    Make(1, kSelf, State::ChallengeStateRequest).OnAccept();
    Make(2, 2000, State::ChallengeStateAccepted).OnAccept();
    EXPECT_TRUE(requests.empty());
    // This row belongs to sender 2000, so it is the state that stops it, and the message carries
    // the name StateName gives.
    EXPECT_TRUE(Logged("challengeState is error = ChallengeStateAccepted"));
    EXPECT_FALSE(cards->deckSelectCall) << "no deck list shown";

    ChallengeItem& other = Make(3, 2000, State::ChallengeStateRequest);
    other.OnAccept();
    EXPECT_TRUE(requests.empty()) << "waits for the deck";
    EXPECT_EQ(cards->toggles, std::vector<bool>{true}) << "the picker shows its skip toggle";
    // Answering the picker is what releases the request, which then carries the current deck, 55,
    // as its card group.
    ASSERT_TRUE(PickDeck());
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{132202});
    EXPECT_EQ(requests[0].challengeId, 3);
    EXPECT_EQ(requests[0].cardGroupId, 55);

    // With the skip set, OnAccept sends without a PickDeck call, so the second id appears at once.
    cards->skip = true;
    Make(4, 2000, State::ChallengeStateRequest).OnAccept();
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{132202, 132202}));
    EXPECT_EQ(requests[1].challengeId, 4);
}

TEST_F(ChallengeItemTest, TappingTheOtherSideOpensTheirCard) {
    ChallengeItem& own = Make(1, kSelf, State::ChallengeStateOver);
    own.OnRequesterClick();
    EXPECT_FALSE(PlayerCheck::Instance().m_uiForm) << "the player's own side opens nothing";

    // The sender is 2000 here, so the requester side is another player, and the card takes its id
    // and the name Ann from that side.
    ChallengeItem& other = Make(2, 2000, State::ChallengeStateRequest);
    other.OnRequesterClick();
    ASSERT_TRUE(PlayerCheck::Instance().m_uiForm);
    auto* card = PlayerCheck::Instance().m_uiForm->GetComponent<UIPlayerCheckForm>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Owner()->ActiveSelf());
    EXPECT_EQ(card->m_playerID, 2000);
    EXPECT_EQ(card->m_playerName->GetText(), "Ann");
}

}  // namespace ChallengeItem_test
