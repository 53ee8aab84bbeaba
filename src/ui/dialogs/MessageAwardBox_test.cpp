/*
 * Drives the reward popup through MessageBox::ShowReward and checks what it shows after each OK or
 * back key. The fixture sets up a new stage per test and records OK actions and card refreshes in
 * vectors. Face() turns the popup's state into one string, so a queue of rewards can be compared
 * as a list of faces. Two tests go further: one covers the shard result popup, the other the
 * making of new popups after a scene load.
 */
#include "ui/dialogs/MessageAwardBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/DBtools.h"
#include "config/dCard.h"
#include "config/dCard_Unit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "protocol/records/RewardRecords.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "ui/dialogs/MessagePieceResult.h"
#include "ui/dialogs/UIMessagGoFaceForm.h"
#include "ui/framework/CustomResources.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "ui/tool/UITool.h"

namespace MessageAwardBox_test {

using mbtest::DialogStage;
using mbtest::Frames;
using mbtest::TextOf;

// The tests give an id only to card rewards, where it ends up in the card refresh record; the
// other kinds leave it at 0.
std::shared_ptr<Reward> R(RewardType kind, std::int32_t amount, std::int32_t id = 0) {
    auto r = std::make_shared<Reward>();
    r->RewardType(kind);
    r->RewardNumber(amount);
    r->RewardId(id);
    return r;
}

using Rewards = std::vector<std::shared_ptr<Reward>>;

class MessageAwardBoxTest : public testing::Test {
protected:
    void SetUp() override {
        stage = std::make_unique<DialogStage>();
        engine::AssetCatalog::Current().AnySprite(true);
        RecordingCardUiHooks::InSlot().onRefresh = [this](engine::SceneObject* view, std::int32_t cardId,
                                                          std::int32_t id) {
            views.push_back(view);
            // Joined as card id, slash, second id, so card 100042 with 0 is recorded as
            // "100042/0".
            refreshed.push_back(std::to_string(cardId) + "/" + std::to_string(id));
        };
    }

    // The name is captured by value, so the callback can run long after the caller's temporary
    // string is gone. The order of names in `ran` is the order in which the actions ran.
    Callback<> Mark(const std::string& name) {
        return Callback<>([this, name] { ran.push_back(name); });
    }

    MessageAwardBox* Box() const { return MessageBox::AwardBox.TryGet(); }

    // What the popup shows now: the face, its message and amount, and the companion when shown.
    std::string Face() const {
        MessageAwardBox* box = Box();
        if (box == nullptr) return "<none>";
        if (!box->Owner()->ActiveSelf()) return "<hidden>";
        if (box->CurrencyFace.TryGet()->ActiveSelf()) {
            std::string out = "currency " + TextOf(box->message1) + " " + TextOf(box->AwardNumText1);
            // The companion adds a second part: gold 100 with 20 activity points reads "currency
            // You got: +100 + X20".
            if (box->Icon_2.TryGet()->Owner()->ActiveSelf()) out += " + " + TextOf(box->AwardNumText_2);
            return out;
        }
        if (box->CardOrPieceFace.TryGet()->ActiveSelf()) {
            return "card " + TextOf(box->message2) + " " + TextOf(box->AwardNumText2);
        }
        return "<no face>";
    }

    // Each face has its own OK button. The currency face is asked first, as in Face(), so the
    // pressed button belongs to the face just reported. A popup must exist, since Box() is used
    // without a null check.
    void Ok() const {
        MessageAwardBox* box = Box();
        mbtest::Press(box->CurrencyFace.TryGet()->ActiveSelf() ? box->OkBtn1 : box->OkBtn2);
    }

    std::unique_ptr<DialogStage> stage;
    std::vector<std::string> ran;
    std::vector<std::string> refreshed;
    std::vector<engine::SceneObject*> views;
};

TEST_F(MessageAwardBoxTest, EachOkShowsTheNextRewardAndTheLastRunsTheOkAction) {
    Rewards rewards{R(RewardType::Gold, 100), R(RewardType::Dust, 50), R(RewardType::Card, 2, 100042)};
    MessageBox::ShowReward(rewards, {}, Mark("ok"), true);
    ASSERT_NE(Box(), nullptr);
    std::vector<std::string> faces{Face()};
    Ok();
    faces.push_back(Face());
    Ok();
    faces.push_back(Face());
    EXPECT_EQ(faces, (std::vector<std::string>{"currency You got: +100", "currency You got: +50",
                                               "card You got a card X2"}));
    // Of the three rewards only the card reaches the refresh hook, and the view it gets is the
    // popup's own card form.
    EXPECT_EQ(refreshed, std::vector<std::string>{"100042/0"});
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0], Box()->UICardCommonForm.TryGet());
    // Two presses have brought up the third face, but the action waits for the OK on that last
    // face.
    EXPECT_TRUE(ran.empty());
    Ok();
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_EQ(Face(), "<hidden>");
    // The action is dropped once it has run, so a later queue cannot run it again.
    EXPECT_FALSE(Box()->_OkEvent);
}

// Only gold is queued here, yet the card view already exists: it is made with the popup and not on
// the first card.
TEST_F(MessageAwardBoxTest, TheCardViewIsMadeUnderItsParentAtItsPlace) {
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 1)});
    engine::SceneObject* view = Box()->UICardCommonForm.TryGet();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform()->Parent(), Box()->CardTran.TryGet()->GetTransform());
    EXPECT_EQ(view->GetTransform()->LocalPosition(), engine::Vector3(-484.5f, 17.5f, 0));
    EXPECT_EQ(view->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
}

struct CompanionCase {
    const char* name;
    Rewards rewards;
    std::vector<std::string> faces;
    // Size of the caller's list after the call, which shrinks when an activity-points reward is
    // taken out to stand beside a currency.
    std::size_t leftInList;
};

// In the first case two rewards give one face and one reward is left in the list. In the second
// the last reward is a card, so all three stay and each gets its own face.
TEST_F(MessageAwardBoxTest, ActivityPointsShowBesideACurrencyUnlessTheLastRewardIsACard) {
    const CompanionCase cases[] = {
        {"beside the gold", {R(RewardType::Gold, 100), R(RewardType::Liveness, 20)},
         {"currency You got: +100 + X20"}, 1},
        {"a face of their own before a card", {R(RewardType::Gold, 100), R(RewardType::Liveness, 20),
                                               R(RewardType::Card, 1, 7)},
         {"currency You got: +100", "currency You got: X20", "card You got a card X1"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A named copy selects the overload taking a reference, so the removal is visible here.
        // The rvalue overload would edit its own local list.
        Rewards list = c.rewards;
        MessageBox::ShowReward(list, {}, Mark("done"), true);
        EXPECT_EQ(list.size(), c.leftInList);
        // Only the first case is really checked for leftover activity points; with 3 left the
        // condition is true at once.
        for (const auto& r : list) EXPECT_TRUE(c.leftInList == 3 || r->RewardType() != RewardType::Liveness);
        std::vector<std::string> faces;
        // Ends because the OK on the last reward hides the popup.
        while (Box()->Owner()->ActiveSelf()) {
            faces.push_back(Face());
            Ok();
        }
        EXPECT_EQ(faces, c.faces);
    }
    // Both cases run in one fixture, so `ran` collects one entry from each.
    EXPECT_EQ(ran, (std::vector<std::string>{"done", "done"}));
}

TEST_F(MessageAwardBoxTest, WithoutTheBuffEveryAmountIsTimesTheCount) {
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 100), R(RewardType::Dust, 50), R(RewardType::Diamond, 3)}, {},
                           {}, false);
    std::vector<std::string> faces;
    while (Box()->Owner()->ActiveSelf()) {
        faces.push_back(Face());
        Ok();
    }
    EXPECT_EQ(faces, (std::vector<std::string>{"currency You got: X100", "currency You got: X50",
                                               "currency You got: X3"}));
    // Three rewards were shown, but the bonus text was asked for once.
    EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("GoldBonusText"), 1);  // asked, then replaced
}

TEST_F(MessageAwardBoxTest, ASecondCallMidQueueAppendsAndReplacesTheOkActionAndTheBuff) {
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 100), R(RewardType::Dust, 50)}, {}, Mark("first"), true);
    EXPECT_EQ(Face(), "currency You got: +100");
    // Gold 100 is still on screen and dust 50 is waiting. This call puts gold 7 behind the dust
    // and leaves the gold 100 face without an OK.
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 7)}, {"brul_Quit"}, Mark("second"), false);
    // It moves on at once. The first call's one message entry went with the gold, so the new message key
    // comes with the dust and stays in use while no other is queued.
    std::vector<std::string> faces{Face()};
    Ok();
    faces.push_back(Face());
    Ok();
    EXPECT_EQ(faces, (std::vector<std::string>{"currency Quit?\nReally X50", "currency Quit?\nReally X7"}));
    // "first" was replaced before its queue ended, so it never runs.
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_EQ(Face(), "<hidden>");
}

TEST_F(MessageAwardBoxTest, AGiftPackIsSkippedAndTheQueueGoesOn) {
    MessageBox::ShowReward(Rewards{R(RewardType::GiftPack, 1), R(RewardType::Gold, 5), R(RewardType::GiftPack, 1)}, {},
                           Mark("ok"), true);
    EXPECT_EQ(Face(), "currency You got: +5");
    // One press is enough: the pack behind the gold has no face, so the queue runs out and the
    // action runs.
    Ok();
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_EQ(Face(), "<hidden>");
    EXPECT_TRUE(Box()->_Results.empty());

    ran.clear();
    MessageBox::ShowReward(Rewards{R(RewardType::GiftPack, 1)}, {}, Mark("only a pack"), true);
    // With nothing to show, the action runs inside the ShowReward call, before any press.
    EXPECT_EQ(ran, std::vector<std::string>{"only a pack"});
    EXPECT_EQ(Face(), "<hidden>");
}

TEST_F(MessageAwardBoxTest, TheBackKeyMovesOnLikeOk) {
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 1), R(RewardType::Stamina, 2)}, {}, Mark("ok"), true);
    DialogStage::Back();
    // Stamina reads X2 although the buff is on, while gold in the same mode reads with a plus.
    EXPECT_EQ(Face(), "currency You got: X2");
    DialogStage::Back();
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_EQ(Face(), "<hidden>");
    // A hidden popup must leave the back-key pool. Showing it again puts it back exactly once, as
    // the size check at the end confirms.
    EXPECT_TRUE(stage->backKeys.UIWindowPool.empty());
    // Reused: the same popup comes back for the next rewards.
    MessageAwardBox* first = Box();
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 3)});
    EXPECT_EQ(Box(), first);
    EXPECT_EQ(Face(), "currency You got: +3");
    EXPECT_EQ(stage->backKeys.UIWindowPool.size(), 1u);
}

// Unlike a gift pack, an unknown kind still costs a press: the old face stays up, so two rewards
// need two OKs.
TEST_F(MessageAwardBoxTest, AnUnknownKindShowsNothingNewAndTheNextOkMovesOn) {
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 1), R(RewardType::UnlockGoods, 9)}, {}, Mark("ok"), true);
    Ok();
    EXPECT_EQ(Face(), "currency You got: +1");  // unchanged
    EXPECT_TRUE(ran.empty());
    Ok();
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
}

TEST_F(MessageAwardBoxTest, TheShardResultShowsItsTextOrTheCardNameInItsRarityColour) {
    std::map<std::int32_t, std::shared_ptr<dCard>> cards;
    auto unit = std::make_shared<dCard_Unit>();
    unit->ID = 100042;
    unit->Type = CardType::Unit;
    unit->Rarity = CardRarity::Epic;
    cards[100042] = unit;
    DBtools::getCardMod = [&cards](std::int32_t id) -> std::shared_ptr<const dCard> {
        const auto it = cards.find(id);
        return it == cards.end() ? nullptr : it->second;
    };
    engine::SceneObject* made =
        UITool::CreateObject(CustomResources::GetTemplateByName("UI/MessagePieceResult"));
    ASSERT_NE(made, nullptr);
    made->SetActive(true);
    MessagePieceResult* popup = made->GetComponent<MessagePieceResult>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->messageText.TryGet(), nullptr);
    ASSERT_NE(popup->card.TryGet(), nullptr);

    // An empty text makes the popup build its own from the card's name and rarity colour; a given
    // text replaces it whole. Both calls refresh the card view.
    popup->ShowMessage(100042, "");
    EXPECT_EQ(TextOf(popup->messageText), "Combined <Color=#A64BDFFF>Card 42</Color>");
    popup->ShowMessage(100042, "made it");
    EXPECT_EQ(TextOf(popup->messageText), "made it");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"100042/0", "100042/0"}));
    EXPECT_EQ(views.back(), popup->card.TryGet());

    engine::Transform* ok = made->GetTransform()->Find(MessagePieceResult::kOkButton);
    mbtest::Press(engine::Ref<engine::Button>(ok->Owner()->GetComponent<engine::Button>()));
    EXPECT_FALSE(made->ActiveSelf());
}

// A scene load destroys the popups but not the persistent message box: the handles read as none and the
// next calls make new popups.
TEST_F(MessageAwardBoxTest, AfterASceneLoadTheNextCallsMakeNewPopups) {
    // One popup of each of three kinds is opened, so that the load has to clear three separate
    // handles.
    MessageBox::ShowReward(Rewards{R(RewardType::Gold, 1)});
    MessageBox::ShowGoToPopup("go", {});
    MessageBox::ShowMessage("t", "m", false, MessageBoxButtonChoice::Ok);
    ASSERT_NE(Box(), nullptr);
    engine::Scenes::Register("Next", [] {});
    engine::Scenes::Load("Next");
    Frames(1);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(MessageBox::GoFaceBox.TryGet(), nullptr);
    EXPECT_EQ(MessageBox::winBox.TryGet(), nullptr);
    // The persistent object survives the load, so its templates are still there for the calls
    // below.
    ASSERT_NE(MessageBox::Instance.TryGet(), nullptr);

    MessageBox::ShowReward(Rewards{R(RewardType::Dust, 2)}, {}, Mark("ok"), false);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Face(), "currency You got: X2");
    MessageBox::ShowGoToPopup("again", {});
    EXPECT_NE(MessageBox::GoFaceBox.TryGet(), nullptr);
}

}  // namespace MessageAwardBox_test
