/*
 * Exercises the deck editor through a running card manager with recorded hooks, message boxes and
 * sent messages. A test usually calls Edit, which fills the global player data with cards and a
 * deck, opens the manager on deck 0 and hands back the DeckDetail instance. The test then calls
 * the panel's methods directly and reads its public fields and the recordings. Player data,
 * CardSystem::RaceIndex and the open manager are shared state, so the loops that reopen the editor
 * leave it with DeckMoveReverse first, and recordings are cleared just before the step under test.
 */
#include "cards/screens/DeckDetail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hooks/SocialHooks.h"
#include "cards/screens/CardInDeck.h"
#include "cards/screens/DeckAttackValue.h"
#include "support/cards/screens/CardManagerTestFixture.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/SdkHook.h"
#include "ui/framework/UIManagement.h"
#include "support/NetHookDoubles.h"
#include "support/hooks/RecordingSocialHooks.h"

namespace DeckDetail_test {

// Keeps a mark's number and text in one string, such as "420 敏感词汇", so that a single comparison
// covers both.
class RecordingSdk : public SdkHookDouble {
public:
    void LogMark(std::int32_t mark, const std::string& text) override { marks.push_back(std::to_string(mark) + " " + text); }
    std::vector<std::string> marks;
};

class FlaggingWords : public RecordingSocialHooks {
public:
    // The hit is reported through `ex` while the text comes back unchanged. A check that only
    // compared the returned text with its input would therefore miss "xbadx"; an empty `ex` means
    // no hit.
    std::string ReplaceKeyWordsEx(const std::string& str, std::string& ex) override {
        ex = str.find("bad") != std::string::npos ? "bad" : "";
        return str;
    }
};

class DeckDetailTest : public cardmanagertest::CardManagerTest {
protected:
    // The base set-up runs first, so these two doubles are the hooks in force when the test body
    // starts. Only the SDK double is kept in a member, because the tests read its marks
    // afterwards.
    void SetUp() override {
        CardManagerTest::SetUp();
        sdk = std::make_shared<RecordingSdk>();
        Hook<SdkHook>::Set(sdk);
        AppHook<SocialHooks>::Set(std::make_shared<FlaggingWords>());
    }
    // The editor open on deck 0 of the given cards.
    DeckDetail* Edit(std::vector<std::int32_t> ids, std::int32_t recommedId = 0) {
        // Three copies of sixteen ids, 48 cards in all. Decks may still hold ids outside this
        // range: the tests pass 2001 and twinkle ids without owning them here.
        std::vector<std::int32_t> owned;
        for (std::int32_t i = 1001; i <= 1016; ++i) owned.insert(owned.end(), 3, i);
        Own(owned);
        Decks({0, 30});
        // The deck is written before Open, so the manager starts with these cards. Nothing here
        // checks their number or ownership, which lets a test set up short, empty or unusual
        // decks.
        Player::PlayerData->DeckList[0]->Deck = std::move(ids);
        Player::PlayerData->DeckList[0]->recommedId = recommedId;
        CardControl* m = Open();
        // The ASSERT macros of gtest work only in functions returning void, so a manager that
        // fails to open is reported as null and the caller asserts on the result.
        if (m == nullptr) return nullptr;
        m->ShowCurrentDeck(0);
        Frames(1);
        return DeckDetail::Instance.Get();
    }
    std::string Field(DeckDetail* d) { return d->ChangeNameInput->GetText(); }

    std::shared_ptr<RecordingSdk> sdk;
};

// The count is red below 30 cards and plain at 30. The label depends on size too, except that a
// deck with a recommendation reads 一键优化 even when short, as the 12-card row shows.
TEST_F(DeckDetailTest, TheOneClickLabelAndTheCountFollowTheDeckSize) {
    const struct {
        std::size_t cards;
        std::int32_t recommend;
        const char* label;
        const char* count;
    } cases[] = {
        {0, 0, "brul_一键组卡", "<Color=#B42626>0</Color>"},
        {29, 0, "brul_一键补齐", "<Color=#B42626>29</Color>"},
        {30, 0, "brul_一键优化", "30"},
        {12, 7, "brul_一键优化", "<Color=#B42626>12</Color>"},
    };
    // Recommendation 7 has to exist before the last case opens a deck that refers to it.
    recommend->Row(7, 0, "[0]", "[[1001,2]]", "rec");
    for (const auto& c : cases) {
        std::vector<std::int32_t> ids;
        // Cycling through ten ids keeps a deck within three copies of a card: 30 cards give three
        // of each, and 29 give two of 1010 and three of the others.
        for (std::size_t i = 0; i < c.cards; ++i) ids.push_back(1001 + static_cast<std::int32_t>(i % 10));
        DeckDetail* d = Edit(ids, c.recommend);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(TextOf(d->DeckOptionText), c.label) << c.cards;
        EXPECT_EQ(TextOf(d->CardNowNum), c.count) << c.cards;
        EXPECT_EQ(TextOf(d->CardTotalNum), "30") << c.cards;
        // Leaves the editor so that the next Edit opens it afresh on the new deck.
        CardControl::Instance->DeckMoveReverse();
    }
}

// Seven cards make six rows because the two copies of 1001 share one. For the bars, the costs 0, 1
// and 1 fall together in the first, the two cards of cost 2 in the second, and costs 6 and 7 in
// the last, giving 3, 2, 0, 0, 0, 2.
TEST_F(DeckDetailTest, RowsShowOneEntryPerCardAndCostsFallIntoTheirBars) {
    // Costs: 1001 -> 1, 1002 -> 2, 1006 -> 6, 1007 -> 7, 1008 -> 0, 1010 -> 2 (i % 8).
    DeckDetail* d = Edit({1008, 1001, 1002, 1006, 1007, 1001, 1010});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DisplayerNum, 6);
    EXPECT_EQ(d->ManaArray, (std::array<std::int32_t, 6>{3, 2, 0, 0, 0, 2}));
    std::size_t shown = 0;
    for (const auto& row : d->mCacheCardList) shown += row->Owner()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 6u);
    EXPECT_FALSE(CardInDeck::isCanDragVertical);
    // The 30 rows exist whatever the deck holds, and those without a card are merely inactive.
    // Code that walks mCacheCardList must therefore not take its size for the number of shown
    // cards; that is DisplayerNum.
    ASSERT_EQ(d->mCacheCardList.size(), 30u);
    EXPECT_EQ(d->GetCardInDeck(1001)->cardInfo->CardNum, 2);
    EXPECT_EQ(d->GetCardInDeck(4242), nullptr);
    // A cost maps to the bar one below it, clamped at both ends: 0 and 1 share bar 0, and 6 or
    // more land in bar 5.
    const std::vector<std::pair<std::int32_t, std::int32_t>> bars = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {6, 5}, {7, 5}, {10, 5}};
    for (const auto& [cost, bar] : bars) EXPECT_EQ(DeckDetail::ManaBar(cost), bar) << cost;
}

// The deck starts with a card of race 2, yet race 0 takes the first slot, so the order comes from
// the race numbers and not from the cards. With race 2 alone, the first slot is hidden and the
// second carries the count of 3.
TEST_F(DeckDetailTest, TheHeaderShowsTheRacesInOrderAndOneRaceInTheSecondSlot) {
    DeckDetail* d = Edit({2001, 1001, 2002});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CardSystem::RaceIndex, (std::vector<std::int32_t>{0, 2}));
    EXPECT_TRUE(d->Race1Icon->Owner()->ActiveSelf());
    EXPECT_EQ(d->Race1Icon->sprite, CustomResources::GetSpriteByName("UI/Common/btn_race_img0_L"));
    EXPECT_EQ(d->Race2Icon->sprite, CustomResources::GetSpriteByName("UI/Common/btn_race_img2_L"));
    EXPECT_EQ(TextOf(d->Race1NumText), "1");
    EXPECT_EQ(TextOf(d->Race2NumText), "2");
    CardControl::Instance->DeckMoveReverse();
    d = Edit({2001, 2002, 2003});
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Race1Icon->Owner()->ActiveSelf());
    EXPECT_TRUE(d->Race2Icon->Owner()->ActiveSelf());
    EXPECT_EQ(d->Race2Icon->sprite, CustomResources::GetSpriteByName("UI/Common/btn_race_img2_L"));
    EXPECT_EQ(TextOf(d->Race2NumText), "3");
}

TEST_F(DeckDetailTest, RowsSlideInLaterTheFurtherDownTheyAre) {
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    // The delay is 0.1 s plus 0.06 s a row, so row 29 gets 0.1 + 1.74 = 1.84 s. It depends on the
    // row's position alone: the deck here holds a single card.
    const std::vector<std::pair<std::size_t, float>> delays = {{0, 0.1f}, {1, 0.16f}, {29, 1.84f}};
    for (const auto& [row, delay] : delays) EXPECT_NEAR(d->mCacheCardList[row]->slideDelay, delay, 1e-5f) << row;
}

TEST_F(DeckDetailTest, ScrollingToARowEndsAtItsPlace) {
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    // Up to row 6 the list stays at the top, and from there it moves one row height of 105 a row:
    // row 10 gives (10 - 6) * 105 = 420.
    for (const auto& [row, y] : std::vector<std::pair<std::int32_t, float>>{{6, 0}, {7, 105}, {10, 420}}) {
        d->ResetTran();
        d->LerpMoveDeck(row);
        // Two seconds of frames leave ample time, since 420 units at kScrollSpeed take a sixth of
        // a second.
        Rt().StepFrames(60, 1.0 / 30.0);
        EXPECT_NEAR(d->CardInGroupTrans->AnchoredPosition().y, y, 0.01f) << row;
    }
}

TEST_F(DeckDetailTest, FillingAShortDeckWarnsWhenItsRacesOwnTooFewCards) {
    const struct {
        const char* name;
        std::int32_t owned;
        bool warned;
    } cases[] = {{"29 owned", 29, true}, {"30 owned", 30, false}};
    for (const auto& c : cases) {
        DeckDetail* d = Edit({1001, 2001});
        ASSERT_NE(d, nullptr);
        boxes->boxes.clear();
        // The counts are indexed by race, and the deck's races are 0 and 2. The sum for "29 owned"
        // is 25 + 4, one short of a full deck, while 26 + 4 reaches 30 and brings no warning.
        Player::RaceCardCounts = {c.owned - 4, 0, 4, 0, 0, 0, 0};
        d->DeckOptions();
        EXPECT_EQ(!boxes->boxes.empty(), c.warned) << c.name;
        if (c.warned) {
            EXPECT_EQ(boxes->boxes[0].text, "brul_自动组卡卡牌不足提示");
            EXPECT_EQ(cards->deckCardNum(), 2) << "nothing built before the OK";
            // The OK takes the path that skips the shortage check. If it went back through that
            // check, the unchanged counts would raise a second box.
            boxes->boxes[0].onOk();
            EXPECT_TRUE(boxes->boxes.size() == 1u) << "the OK builds without asking again";
        }
        CardControl::Instance->DeckMoveReverse();
    }
}

TEST_F(DeckDetailTest, ANeutralRaceAddsNothingToTheShortageSum) {
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    // Set after Edit, because opening the editor fills RaceIndex from the deck. Race 100 lies far
    // outside the seven counts, so it has to be skipped and not used as an index; the sum stays at
    // 29 and the warning appears.
    CardSystem::RaceIndex = {0, 100};
    Player::RaceCardCounts = {29, 0, 0, 0, 0, 0, 0};
    d->DeckOptions();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_自动组卡卡牌不足提示");
}

// A name over 12 bytes is cut first and its content checked afterwards. Thirteen letters shrink to
// six, five Chinese characters (15 bytes) to four. The emoji name is 13 bytes, and its cut form
// still holds emoji, so it ends in the message and an empty field. A content hit empties the field
// instead of removing the offending part.
TEST_F(DeckDetailTest, TypingANameCutsItAndChecksItsContent) {
    const struct {
        const char* name;
        std::string typed;
        std::string field;
        std::string box;
        std::string mark;
    } cases[] = {
        {"13 Latin letters", "abcdefghijklm", "abcdef", "", ""},
        {"5 Chinese characters", "卡组名称长", "卡组名称", "", ""},
        {"12 bytes", "abcdefghijkl", "abcdefghijkl", "", ""},
        {"a and three emoji", "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "", "brul_UI_Text_名字中不要输入表情符号", ""},
        {"a space", "ab cd", "", "no space", "420 角色名不能包含系统字符"},
        {"a comma", "ab,cd", "", "no ,", "420 角色名不能包含系统字符"},
        {"a sensitive word", "xbadx", "", "bad bad", "420 敏感词汇"},
    };
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    for (const auto& c : cases) {
        boxes->boxes.clear();
        sdk->marks.clear();
        // The text is set without the change event, so the check runs just once, through the
        // direct call below.
        d->ChangeNameInput->SetTextWithoutNotify(c.typed);
        d->CheckChangeName(c.typed);
        EXPECT_EQ(Field(d), c.field) << c.name;
        // An empty string stands for "no box" here and "no mark" in the next check, which lets the
        // accepted names share the table with the refused ones.
        EXPECT_EQ(boxes->boxes.empty() ? std::string() : boxes->boxes[0].text, c.box) << c.name;
        EXPECT_EQ(sdk->marks.empty() ? std::string() : sdk->marks[0], c.mark) << c.name;
    }
}

// Cut shortens even a text that would fit, as "ab" becoming "a" shows, so callers must test the
// byte length first. Four emoji are eight units: min(6, 7) keeps six, which is three whole pairs.
TEST_F(DeckDetailTest, TheCutKeepsWholeCodePoints) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abcdefghijklm", "abcdef"},
        {"卡组名称长", "卡组名称"},
        // "a" and three emoji: seven UTF-16 units, six kept, never half a pair.
        {"a\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"ab", "a"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(decknames::Cut(in), out) << in;
    EXPECT_EQ(decknames::Trim("\xE3\x80\x80 name\t "), "name");
    EXPECT_TRUE(decknames::HasSupplementary("x\xF0\x9F\x98\x80"));
    EXPECT_FALSE(decknames::HasSupplementary("卡组"));
}

// Unlike typing, confirming refuses an overlong name and does not cut it. The checks see the
// trimmed text, so " abc" passes and "   " counts as empty, but the label then shows the name with
// its leading space. A space inside survives trimming and is refused.
TEST_F(DeckDetailTest, ConfirmingANameChecksItsTrimmedFormAndSendsItAsTyped) {
    const struct {
        const char* name;
        std::string typed;
        std::string box;
        bool sent;
    } cases[] = {
        {"12 bytes", "abcdefghijkl", "", true},
        {"13 bytes", "abcdefghijklm", "brul_卡组名称过长", false},
        {"empty", "   ", "brul_卡组名称不能为空", false},
        {"a leading space", " abc", "", true},
        {"a space inside", "a bc", "no space", false},
    };
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    for (const auto& c : cases) {
        boxes->boxes.clear();
        sent.clear();
        d->ChangeNameInput->SetTextWithoutNotify(c.typed);
        d->ChangeName();
        EXPECT_EQ(boxes->boxes.empty() ? std::string() : boxes->boxes[0].text, c.box) << c.name;
        EXPECT_EQ(SentCount(104202), c.sent ? 1u : 0u) << c.name;
        if (c.sent) {
            EXPECT_EQ(TextOf(d->DeckNameText), c.typed) << c.name;
        }
    }
}

TEST_F(DeckDetailTest, CopyingAtTheDeckLimitIsRefused) {
    auto settings = std::make_shared<MiscGameData>();
    settings->DeckSizeLimit = 30;
    // Two decks is the limit the player has already reached after Edit, so the copy must stop
    // before it sets isCopy or sends anything.
    settings->MaxDecksPerPlayer = 2;
    GameDatas::clientGameData = settings;
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    sent.clear();
    d->CopyDeck();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_新建套牌失败");
    EXPECT_FALSE(cards->isCopy);
    EXPECT_TRUE(sent.empty());
}

TEST_F(DeckDetailTest, TheBackKeyInTheEditorSavesAndLeavingTakesItOff) {
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->DeckUIment.TryGet(), nullptr);
    sent.clear();
    // Calls what the back key would run. A deck below 30 cards asks for confirmation first, and
    // the save message goes out only from the OK.
    d->DeckUIment->callback();
    ASSERT_EQ(boxes->boxes.size(), 1u) << "a short deck asks first";
    boxes->boxes[0].onOk();
    EXPECT_EQ(SentCount(104203), 1u);
}


TEST_F(DeckDetailTest, TheRaceRemovalPartListsTheRacesAndStripsTheOneTapped) {
    // Sets up by hand what Edit does, because this player must also own cards of race 2.
    std::vector<std::int32_t> owned;
    for (std::int32_t i = 1001; i <= 1010; ++i) owned.insert(owned.end(), 3, i);
    for (std::int32_t i = 2001; i <= 2004; ++i) owned.insert(owned.end(), 3, i);
    Own(owned);
    Decks({0, 30});
    Player::PlayerData->DeckList[0]->Deck = {1001, 1002, 2001};
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    m->ShowCurrentDeck(0);
    Frames(1);
    DeckDetail* d = DeckDetail::Instance.Get();
    ASSERT_NE(d, nullptr);
    d->ShowDialog();
    EXPECT_TRUE(Shown(d->RaceRemoveObj));
    EXPECT_TRUE(Shown(d->DeckRace1));
    EXPECT_TRUE(Shown(d->DeckRace2));
    EXPECT_EQ(SpriteOf(d->DeckRace1.TryGet()), "Sprites/UI/Common/btn_race_img0_L");
    EXPECT_EQ(SpriteOf(d->DeckRace2.TryGet()), "Sprites/UI/Common/btn_race_img2_L");
    EXPECT_EQ(TextOf(d->DeckRace1Text), "2");
    EXPECT_EQ(TextOf(d->DeckRace2Text), "1");
    // Removing the second race leaves race 0 in the first picture. This differs from the header,
    // where a single race sits in the second slot.
    d->RemoveDeckRace2();
    EXPECT_EQ(cards->deckInfo->Deck, (std::vector<std::int32_t>{1001, 1002}));
    EXPECT_TRUE(Shown(d->DeckRace1));
    EXPECT_FALSE(Shown(d->DeckRace2));
    EXPECT_EQ(TextOf(d->DeckRace1Text), "2");
    d->RemoveDeckRace1();
    EXPECT_TRUE(cards->deckInfo->Deck.empty());
    EXPECT_FALSE(Shown(d->DeckRace1));
    EXPECT_EQ(TextOf(d->DeckRace1Text), "");
    d->RemoveDeckRace2();  // a stale picture of a race already gone
    EXPECT_TRUE(cards->deckInfo->Deck.empty());
}

// Combat power of one card per rarity: Common 10, Rare 20, Epic 30, Legendary 40, Training 5.
class DeckPowerTest : public DeckDetailTest {
protected:
    // The power row is added after the shared set-up and before a test opens the editor, whose
    // first redraw already needs it.
    void SetUp() override {
        DeckDetailTest::SetUp();
        globals->Row(3, "[10,20,30,40,5]");
    }
    // Adds or removes copies in the deck under edit and redraws the editor, as a drop does.
    void Change(DeckDetail* d, const std::vector<std::int32_t>& add, std::size_t remove = 0) {
        // Copies come off the back before new ones go on, and removal stops at an empty deck. The
        // card info is refreshed before the panel so that the redraw works from the changed deck.
        auto& deck = cards->deckInfo->Deck;
        for (std::size_t i = 0; i < remove && !deck.empty(); ++i) deck.pop_back();
        deck.insert(deck.end(), add.begin(), add.end());
        cards->RefreshCardInfo();
        d->RefreshDeckShow(-1);
    }
    // "none" means no display was created and "?" one without its text, so a failed comparison
    // tells the two apart.
    static std::string Display(DeckDetail* d) {
        DeckAttackValue* display = d->deckAttackValue.TryGet();
        if (display == nullptr) return "none";
        return display->attackValueText.TryGet() != nullptr ? display->attackValueText->GetText() : "?";
    }
};

// The deck's power is the sum of its cards: five of 10 give 50, and 2001 adds 20. The change
// display and the count need IsAdjustingDeck. isOptionBuild suppresses the display for one redraw
// only, so the card added after it shows "+10" again.
TEST_F(DeckPowerTest, AChangeShowsOnlyWhileTheDeckIsAdjustedAndNeverForTheOptimisesOwnLoss) {
    DeckDetail* d = Edit({1001, 1002, 1003, 1004, 1005});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mAttackValue, 50);
    Change(d, {2001});
    EXPECT_EQ(d->mAttackValue, 70);
    EXPECT_EQ(Display(d), "none") << "before any adjusting the number only rolls";
    EXPECT_EQ(d->AttackTween, nullptr);

    d->IsAdjustingDeck = true;
    Change(d, {2002});
    EXPECT_EQ(Display(d), "+20");
    EXPECT_TRUE(d->deckAttackValue->Owner()->ActiveSelf());
    EXPECT_EQ(d->deckAttackValue->Owner()->GetTransform()->Parent(), d->AttackContent.TryGet());
    ASSERT_NE(d->AttackTween, nullptr);
    EXPECT_TRUE(d->AttackTween->IsActive());
    // The next change puts a new tween in AttackTween, so the earlier one is held here to check
    // that it was stopped.
    const engine::TweenPtr first = d->AttackTween;
    Change(d, {}, 1);
    EXPECT_EQ(Display(d), "-20");
    EXPECT_FALSE(first->IsActive()) << "the running count is killed before a new one";
    Frames(35);
    EXPECT_FALSE(d->AttackTween->IsActive()) << "a one-second count";

    d->isOptionBuild = true;
    Change(d, {}, 1);
    EXPECT_EQ(Display(d), "-20") << "the optimise's own loss shows nothing new";
    EXPECT_FALSE(d->isOptionBuild) << "cleared by every redraw";
    Change(d, {1001});
    EXPECT_EQ(Display(d), "+10");
}

TEST_F(DeckPowerTest, TheExplanationShowsTheFiveRarityPowersAndTheBackKeyClosesIt) {
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->CombatValueExplain.TryGet(), nullptr);
    EXPECT_FALSE(Shown(d->Explain));
    d->CombatValueExplain->Press();
    EXPECT_TRUE(Shown(d->Explain));
    EXPECT_EQ(TextOf(d->ExplainText), "10,20,30,40,5");
    ASSERT_NE(d->ExplaionUIment.TryGet(), nullptr);
    d->ExplaionUIment->callback();
    EXPECT_FALSE(Shown(d->Explain));
}

TEST_F(DeckDetailTest, TheDeckDialogClosesOnTheCloseCurrentFormEvent) {
    DeckDetail* d = Edit({1001});
    ASSERT_NE(d, nullptr);
    d->ShowDialog();
    // Opening twice checks that repeated opening does no harm: a single close event must still
    // hide both the dialog and its mask.
    d->ShowDialog();
    EXPECT_TRUE(Shown(d->DialogObj));
    EXPECT_TRUE(Shown(d->MaskBtn));
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_FALSE(Shown(d->DialogObj));
    EXPECT_FALSE(Shown(d->MaskBtn));
}

// The look needs 30 cards that are all twinkle copies; one normal copy or a missing card brings
// back the plain header with stars scaled to zero. A deck of one race leaves the first icon
// without a material, since that race sits in the second slot, and a recommended deck gets a
// different background.
TEST_F(DeckDetailTest, AFullDeckOfTwinkleCopiesGetsTheTwinkleHeaderAndStars) {
    Materials({"BattleRace", "BattleRace_1", "BattleRace0_L", "BattleRace2_L"});
    recommend->Row(7, 0, "[0]", "[[1001,2]]", "rec");
    // A twinkle copy has the id of its normal card plus 100000, so 1001 becomes 101001.
    auto twinkle = [](std::int32_t id) { return id + 100000; };
    std::vector<std::int32_t> oneRace;
    for (std::int32_t i = 0; i < 30; ++i) oneRace.push_back(twinkle(1001 + i % 10));
    std::vector<std::int32_t> twoRaces;
    // 26 cards of race 0 and 4 of race 2 make exactly 30, so this deck differs from the first one
    // in its races and not in its size.
    for (std::int32_t i = 0; i < 26; ++i) twoRaces.push_back(twinkle(1001 + i % 10));
    for (std::int32_t i = 0; i < 4; ++i) twoRaces.push_back(twinkle(2001 + i));
    std::vector<std::int32_t> oneNormal = oneRace;
    oneNormal.back() = 1001;
    std::vector<std::int32_t> short29(oneRace.begin(), oneRace.end() - 1);
    struct Case {
        const char* name;
        std::vector<std::int32_t> deck;
        std::int32_t recommend;
        const char* back;
        const char* race1;
        const char* race2;
        float stars;
    };
    const std::vector<Case> cases = {
        {"one race", oneRace, 0, "BattleRace", "none", "BattleRace0_L", 0.84f},
        {"two races", twoRaces, 0, "BattleRace", "BattleRace0_L", "BattleRace2_L", 0.84f},
        {"from a recommendation", oneRace, 7, "BattleRace_1", "none", "BattleRace0_L", 0.84f},
        {"one normal copy", oneNormal, 0, "none", "none", "none", 0.0f},
        {"29 twinkle copies", short29, 0, "none", "none", "none", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckDetail* d = Edit(c.deck, c.recommend);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(MaterialOf(d->TwinkleBack.TryGet()), c.back);
        EXPECT_EQ(MaterialOf(d->Race1Icon.TryGet()), c.race1);
        EXPECT_EQ(MaterialOf(d->Race2Icon.TryGet()), c.race2);
        EXPECT_FLOAT_EQ(d->RaceStar1->LocalScale().x, c.stars);
        EXPECT_FLOAT_EQ(d->RaceStar2->LocalScale().x, c.stars);
        CardControl::Instance->DeckMoveReverse();
    }
}

}  // namespace DeckDetail_test
