/*
 * Checks the card system's deck requests and reply handling without a network. The fixture
 * replaces the send hook with one that turns each outgoing message into text, and the tests then
 * hand reply objects straight to the handlers. Doubles for the loading overlay, deck tiles,
 * screens and message boxes record their calls as strings, so a test can compare both what
 * happened and in which order. Much of the state is shared and static, such as the player's deck
 * list and the chosen races, so table-driven tests reset what they depend on at the start of each
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/TutorialHooks.h"
#include "cards/CardHooksImpl.h"
#include "support/cards/CardsTestFixture.h"
#include "cards/decks/CardControlTool.h"
#include "cards/model/DeckTile.h"
#include "cards/screens/UIBuildDeckForm.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/cards/CardMessages.h"
#include "ui/lang/LanguageTool.h"
#include "support/NetHookDoubles.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace DeckTraffic_test {

using Ids = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;
// The low 32 bits of 2^32 are zero, so a group id narrowed anywhere on its way would show up as 0
// in the recorded text.
constexpr std::int64_t kGroup = std::int64_t{1} << 32;
constexpr std::int32_t kStone = static_cast<std::int32_t>(RaceEnum::Stone);

// What went out, as text: the id and the fields the deck traffic fills.
std::string Describe(const Message& m) {
    // The casts below are independent tests, and a message of none of those types is described by
    // its id alone. A card save for kGroup with two cards reads "104203 4294967296 1001 101001".
    std::string out = std::to_string(m.GetId());
    if (const auto* r = dynamic_cast<const ReqCreateCardGroupMessage*>(&m)) out += " " + std::to_string(r->RecommedId());
    if (const auto* r = dynamic_cast<const ReqSetCardGroupMessage*>(&m)) {
        out += " " + std::to_string(r->GroupId());
        for (const std::int32_t c : r->Cards()) out += " " + std::to_string(c);
    }
    if (const auto* r = dynamic_cast<const ReqSetCardGroupNameMessage*>(&m)) out += " " + std::to_string(r->GroupId()) + " " + r->Name();
    if (const auto* r = dynamic_cast<const ReqCopyCardGroupMessage*>(&m)) out += " " + std::to_string(r->GroupId());
    if (const auto* r = dynamic_cast<const ReqDeleteCardGroupMessage*>(&m)) out += " " + std::to_string(r->GroupId());
    if (const auto* r = dynamic_cast<const ReqUnlockRecommendGroupMessage*>(&m)) out += " " + std::to_string(r->GroupId());
    return out;
}

// Records the overlay's begin and end as text, with the seconds asked for, so a begin without its
// end is visible. The reconnect calls are accepted but leave no trace.
class RecordingTips : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t seconds) override { overlay.push_back("begin " + std::to_string(seconds)); }
    void ShowReconnect() override {}
    void HideReconnect() override {}
    void EndLoading() override { overlay.push_back("end"); }
    Texts overlay;
};

// A deck tile that draws nothing and logs what it is told. Its group id is fixed at construction,
// which lets a test tie a tile to a deck with the same id.
class RecordingTile : public DeckTile {
public:
    explicit RecordingTile(std::int64_t group) : group_(group) {}
    void RefreshDeck(std::int32_t index, const std::shared_ptr<DeckRecord>&) override { calls.push_back("refresh " + std::to_string(index)); }
    void Hide() override { calls.push_back("hide"); }
    void SetName(const std::string& text) override { calls.push_back("name " + text); }
    std::int64_t GroupID() const override { return group_; }
    Texts calls;

private:
    std::int64_t group_;
};

// Function table whose rows a test adds one by one, to set the power at which a mode opens.
class FunctionRows : public T_functionContainer {
public:
    // A mode that opens at a best combat power of `power`.
    void AtPower(std::int32_t id, std::int32_t power) {
        auto row = std::make_shared<T_functionBean>();
        row->SetId(id);
        row->SetType(2);
        row->SetValue(power);
        AddRow(row);
    }
};

// Card show table that a test can fill row by row.
class ShowRows : public T_cardshowContainer {
public:
    void Row(std::int32_t id, std::string typeName) {
        auto row = std::make_shared<T_cardshowBean>();
        row->SetId(id);
        row->SetTypename(std::move(typeName));
        list.push_back(row);
        // Run again after each push, so the container is initialised with the new row already in
        // its list.
        Init();
    }
};

// Sets up a small card collection, one recommended deck and the recording doubles. Nothing answers
// a request here: a test that wants a reply calls the handler itself.
class DeckTrafficTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        auto settings = std::make_shared<MiscGameData>();
        settings->DeckSizeLimit = 30;
        // This base limit plus Player::DeckCardLimit bounds the numbers tried for unique deck
        // names.
        settings->MaxDecksPerPlayer = 3;
        GameDatas::clientGameData = settings;
        // Has to exist before a create reply is tested, because the tests set the page the player
        // came from on it.
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        cardstest::RegisterCards({{1001, CardRarity::Common, RaceEnum::Stone, CardType::Unit, 2},
                                  {1002, CardRarity::Rare, RaceEnum::Stone, CardType::Unit, 3},
                                  {1234, CardRarity::Epic, RaceEnum::Zen, CardType::Unit, 4}});
        // Four copies in total: two of 1001, one twinkle 1001 and one 1002. Card 1234 is
        // registered but not owned.
        OwnAndRefresh({1001, 1001, 1001 + CardSystem::TwinkleIDMin, 1002});
        globals->Row(CardSystem::kRarityAttackRow, "[1,10,100,1000]");
        tips = std::make_shared<RecordingTips>();
        Hook<LoadingTipHook>::Set(tips);
        // Messages are described at once and kept as text, so no reference to the message outlives
        // the call.
        CardSystem::SendHook = [this](const Message& m) { sent.push_back(Describe(m)); };
        rows = std::make_shared<cardstest::RecommendRows>();
        // Recommendation 7 asks for two copies of 1001 and one of 1002, which the owned copies can
        // fill when the twinkle copy counts as a 1001.
        rows->Row(7, 0, "[1]", "[[1001,2],[1002,1]]", "Seven");
        SrcFactory::T_cardRecommendContainer = rows;
        functions = std::make_shared<FunctionRows>();
        SrcFactory::t_functionContainer = functions;
    }
    // The tables and the main system live in static pointers, so they are released here, before
    // the base fixture goes, and do not carry over into the next test.
    void TearDown() override {
        SrcFactory::t_functionContainer.reset();
        GameCenter::gameMainSystem.reset();
        CardsTest::TearDown();
    }
    static std::string Text(const std::string& key) { return LanguageTool::GetTextByKey(key); }
    // Puts a deck straight into the player's list, with no request or reply. Decks are appended,
    // so the order of the calls gives their indexes.
    std::shared_ptr<DeckRecord> Deck(std::string name, std::int64_t group, Ids cards = {}) {
        auto deck = std::make_shared<DeckRecord>();
        deck->Name = std::move(name);
        deck->GroupId = group;
        deck->Deck = std::move(cards);
        Player::PlayerData->DeckList.push_back(deck);
        return deck;
    }
    // Builds a successful create reply; a recommend id of 0 means the deck does not come from a
    // recommendation.
    static ResCreateCardGroupResultMessage Created(std::int64_t group, std::int32_t recommend) {
        ResCreateCardGroupResultMessage m;
        m.GroupId(group);
        m.RecommedId(recommend);
        return m;
    }
    // Joins title and text as "title/text", so the boxes shown can be compared as one list, in
    // order.
    Texts BoxTexts() const {
        Texts out;
        for (const auto& b : boxes->boxes) out.push_back(b.title + "/" + b.text);
        return out;
    }

    std::shared_ptr<RecordingTips> tips;
    std::shared_ptr<cardstest::RecommendRows> rows;
    std::shared_ptr<FunctionRows> functions;
    Texts sent;
};

TEST_F(DeckTrafficTest, CreateBuildsOpensAndNamesTheNewDeck) {
    UIBuildDeckForm::RaceIndex = {kStone};
    cards->QuickBuildDeck();
    // The second call comes before any reply, so it must neither send again nor start another
    // overlay.
    cards->QuickBuildDeck();
    EXPECT_EQ(sent, Texts{"104201 0"}) << "one create request while it is outstanding";
    EXPECT_EQ(tips->overlay, Texts{"begin 3"});

    // Above the signed 32-bit range, so the new deck keeps this id only if the handler carries all
    // 64 bits.
    const std::int64_t group = (std::int64_t{1} << 31) + 5;
    cards->OnResCreateCardGroup(Created(group, 0));
    ASSERT_EQ(Player::PlayerData->DeckList.size(), 1u);
    const auto deck = Player::PlayerData->DeckList[0];
    EXPECT_EQ(deck->Name, Text("brul_新建卡组"));
    EXPECT_EQ(deck->GroupId, group);
    // The four copies are the whole owned collection, well under the deck size limit of 30.
    EXPECT_EQ(deck->Deck.size(), 4u) << "built for the chosen race from the owned copies";
    EXPECT_EQ(cards->deckInfo, deck);
    EXPECT_EQ(cards->deckIndex, 0);
    EXPECT_TRUE(CardSystem::isInDeckFace);
    EXPECT_TRUE(cards->isGetAddDeckCallback);
    // The tile is created first and the page shown last, with the editor refreshed in between.
    EXPECT_EQ(screens->calls, (Texts{"CreateDeckDisplayObject " + deck->Name, "DeckDetailRefresh", "DeckMove",
                                     "RefreshCardAll false", "ShowDeck 1"}));
    EXPECT_EQ(tips->overlay, (Texts{"begin 3", "end"}));

    // An open deck: the one-key build works on it instead of asking for a new one.
    cards->isSaving = false;
    screens->calls.clear();
    cards->QuickBuildDeck();
    EXPECT_EQ(screens->calls, Texts{"DeckOptions"});
    // Still the one create request from the start of the test.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DeckTrafficTest, CreateNamesFromTheCardDetailAndTheRecommendation) {
    int opened = 0;
    const Delegate onOpen = Callback<>([&opened] { ++opened; });
    // The handler captures a local counter, so the same delegate is unregistered at the end of the
    // test.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICardInfoOpen, onOpen);

    // One create reply: where the player came from, the recommendation id in the reply, and the
    // name, cards, page calls and broadcasts that should follow.
    struct Case {
        const char* name;
        PreCardDetailPage page;
        std::int32_t shown;
        std::string typeName;  // of t_cardshow row 1234; empty: no row
        std::int32_t recommend;
        std::string key;
        Texts calls;
        int broadcasts;
        Ids added;
    };
    // The first case shows card 101234 while the table row is 1234, so the twinkle id has to be
    // reduced to its base card before the lookup. Where the row is missing, for a card or a
    // recommendation, the default deck name is used.
    const Case cases[] = {
        {"from the card detail with a type name", PreCardDetailPage::CardPackage, 101234, "Dragon", 0, "brul_Dragon",
         {"ShowDeck 1"}, 1, {}},
        {"from the card detail without a row", PreCardDetailPage::CardPackage, 1234, "", 0, "brul_新建卡组", {"ShowDeck 1"}, 1, {}},
        {"from a recommendation", PreCardDetailPage::None, 0, "", 7, "brul_Seven", {"CloseRecomDetail", "ShowDeck 1"}, 0,
         {1001, 1002, 1001 + CardSystem::TwinkleIDMin}},
        {"a recommendation without a row", PreCardDetailPage::None, 0, "", 99, "brul_新建卡组",
         {"CloseRecomDetail", "ShowDeck 1"}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the new deck lands at index 0 and no earlier name forces a
        // numbered one.
        Player::PlayerData->DeckList.clear();
        auto show = std::make_shared<ShowRows>();
        if (!c.typeName.empty()) show->Row(1234, c.typeName);
        // A fresh table replaces the previous one, so the row of the first case cannot supply a
        // name to the second.
        SrcFactory::t_cardshowContainer = show;
        GameCenter::gameMainSystem->PreCardPage = c.page;
        screens->shownCardId = c.shown;
        // Starts from the library page, so a change to the recommendation page can be put down to
        // the reply.
        cards->curManageType = CardSystem::CardManageType::DeckLibrary;
        // With no race chosen, the reply is expected to add no cards of its own; the cards in the
        // third case come from the recommendation.
        CardSystem::RaceIndex.clear();
        opened = 0;
        screens->calls.clear();
        cards->OnResCreateCardGroup(Created(9, c.recommend));
        ASSERT_EQ(Player::PlayerData->DeckList.size(), 1u);
        const auto deck = Player::PlayerData->DeckList[0];
        EXPECT_EQ(deck->Name, Text(c.key));
        EXPECT_EQ(deck->recommedId, c.recommend);
        EXPECT_EQ(opened, c.broadcasts);
        // The recommended cards are added after the page shows: each add redraws editor and collection.
        Texts shown;
        // Other screen calls are dropped from the comparison, since their number depends on how
        // many cards are added.
        for (const auto& call : screens->calls) {
            if (call == "CloseRecomDetail" || call == "ShowDeck 1") shown.push_back(call);
        }
        EXPECT_EQ(shown, c.calls);
        // Sorted in a copy, so the check covers which cards were added and not the order in which
        // they went in.
        Ids added = deck->Deck;
        std::sort(added.begin(), added.end());
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(cards->curManageType, c.recommend != 0 ? CardSystem::CardManageType::CardRecom
                                                          : CardSystem::CardManageType::DeckLibrary);
    }
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICardInfoOpen, onOpen);
}

// A name already taken gets a number, tried upward from 1 and staying below the limit of 3 plus
// the extra slots. With X, X1 and X2 taken and no extra slot the numbers run out and plain X comes
// back; one extra slot allows X3. The last case shows that names are compared exactly, including
// case and trailing spaces.
TEST_F(DeckTrafficTest, UniqueDeckNamesUpToTheDeckLimit) {
    struct Case {
        Texts taken;
        std::int32_t extraSlots;
        std::string name;
    };
    const Case cases[] = {
        {{}, 0, "X"},
        {{"X", "X1"}, 0, "X2"},
        {{"X1"}, 0, "X"},
        {{"X", "X1", "X2"}, 0, "X"},
        {{"X", "X1", "X2"}, 1, "X3"},
        {{"x", "X "}, 0, "X"},
    };
    for (const Case& c : cases) {
        Player::PlayerData->DeckList.clear();
        // The decks share one group id, because the name search is about names alone.
        for (const auto& name : c.taken) Deck(name, 1);
        Player::DeckCardLimit = c.extraSlots;
        EXPECT_EQ(cards->GetDeckName("X"), c.name) << c.taken.size() << " taken, " << c.extraSlots << " extra";
    }
}

// Confirming a save sends the cards first and the name second; a copy request, if wanted, follows
// both, so the server receives the current contents before it is asked to duplicate them.
TEST_F(DeckTrafficTest, SaveSendsCardsNameAndCopyInOrder) {
    struct Case {
        bool copy;
        CardSystem::CardManageType page;
        Texts sent;
        Texts calls;
    };
    const std::string group = std::to_string(kGroup);
    // Without a copy, the page left for depends on where the editor was opened. With a copy there
    // is no page call yet, as the screens move on when the copy reply arrives.
    const Case cases[] = {
        {false, CardSystem::CardManageType::DeckLibrary, {"104203 " + group + " 1001 101001", "104202 " + group + " Mine"}, {"ShowDeck 1"}},
        {false, CardSystem::CardManageType::CardRecom, {"104203 " + group + " 1001 101001", "104202 " + group + " Mine"}, {"BackShowRace"}},
        {true, CardSystem::CardManageType::DeckLibrary,
         {"104203 " + group + " 1001 101001", "104202 " + group + " Mine", "104206 " + group}, {}},
    };
    for (const Case& c : cases) {
        sent.clear();
        screens->calls.clear();
        tips->overlay.clear();
        // The deck is rebuilt each time, so each case saves the same two cards from index 0.
        Player::PlayerData->DeckList.clear();
        Deck("Mine", kGroup, {1001, 101001});
        cards->deckIndex = 0;
        cards->isCopy = c.copy;
        cards->curManageType = c.page;
        cards->OnReqDeckConfirmOkEvent();
        EXPECT_EQ(sent, c.sent) << c.copy;
        EXPECT_EQ(screens->calls, c.calls) << c.copy;
        // Two overlays begin in each case, even in the last one, where three messages go out.
        EXPECT_EQ(tips->overlay, (Texts{"begin 3", "begin 3"}));
    }
}

// With one deck in the list, 0 is the sole valid index. The values tried are below the range, one
// past the end and far beyond it, and each must leave without sending while still clearing the
// saving flag.
TEST_F(DeckTrafficTest, AStaleDeckIndexSendsNothing) {
    Deck("Mine", kGroup, {1001});
    for (const std::int32_t index : {-1, 1, 5}) {
        cards->deckIndex = index;
        // Set by hand before each call, so finding it false proves that the early exit released
        // it.
        cards->isSaving = true;
        cards->OnReqDeckConfirmOkEvent();
        EXPECT_FALSE(cards->isSaving) << index;
        cards->isSaving = true;
        cards->OnReqRemoveDeckConfirm();
        EXPECT_FALSE(cards->isSaving) << index;
        // Cleared first, so a deck picked by mistake would be noticed.
        cards->deckInfo.reset();
        cards->ShowDeck(index);
        EXPECT_EQ(cards->deckInfo, nullptr) << index;
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(tips->overlay.empty());
    // One log line for each of the three bad indexes.
    EXPECT_EQ(LoggedCount("to save"), 3);
    // The valid index as a counter-check: here the deck is selected and the editor redrawn.
    cards->ShowDeck(0);
    EXPECT_EQ(cards->deckInfo, Player::PlayerData->DeckList[0]);
    EXPECT_EQ(screens->calls, (Texts{"SetRecommendInfo", "DeckDetailRefresh"}));
}

// A save reply recomputes the deck's power, raises the player's best power, closes the editor and,
// when that power newly reaches a mode's threshold, tells the player. The cases vary the tutorial
// state and which button started the save.
TEST_F(DeckTrafficTest, SaveReplyClosesTheEditorAndMayNoticeATournament) {
    functions->AtPower(10, 100000);  // star sea: out of reach
    functions->AtPower(24, 50);      // treasury
    functions->AtPower(9, 50);       // magic box
    struct Case {
        const char* name;
        bool tutorialForm;
        bool guiding;
        bool clickSaveBtn;
        Texts boxes;
        Texts guide;
        int broadcasts;
    };
    // A running tutorial gets the guide call in place of the box, while a guide form that exists
    // without guiding changes nothing. The broadcast goes out when the save did not come from the
    // save button.
    const Case cases[] = {
        {"from the save button", false, false, true, {"brul_提示/brul_UI_MessageBox_UnlockTreasury"}, {}, 0},
        {"from the card detail", false, false, false, {"brul_提示/brul_UI_MessageBox_UnlockTreasury"}, {}, 1},
        {"under a tutorial", true, true, true, {}, {"UIGuideManagerForm.DoGuideUI 12 0"}, 0},
        {"a guide form that is not guiding", true, false, true, {"brul_提示/brul_UI_MessageBox_UnlockTreasury"}, {}, 0},
    };
    int saved = 0;
    const Delegate onSaved = Callback<>([&saved] { ++saved; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIOneKeyGroupCardSave, onSaved);
    // A reference to the shared double, so what one case sets stays until it is overwritten.
    auto& tutorial = RecordingTutorialHooks::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->boxes.clear();
        CallLog::Clear();
        saved = 0;
        tutorial.formExists = c.tutorialForm;
        tutorial.guide = c.guiding;
        screens->clickSaveBtn = c.clickSaveBtn;
        // Back below the threshold of 50 for each case; the previous case left it at the deck's
        // power, and nothing would be newly unlocked.
        Player::PlayerData->MaxPower = 10;
        Player::PlayerData->DeckList.clear();
        auto tile = std::make_shared<RecordingTile>(kGroup);
        // The tile carries the deck's group id, and its recorded refresh shows that the reply
        // reached it.
        cards->displayDeckList = {tile};
        auto deck = Deck("Mine", kGroup, {1234, 1234, 1234});
        cards->deckInfo = deck;
        cards->deckIndex = 0;
        CardSystem::isInDeckFace = true;
        CardSystem::RaceIndex = {kStone};
        // Both flags start out true. The reply clears the copy flag but leaves the saving flag
        // standing.
        cards->isSaving = true;
        cards->isCopy = true;
        screens->calls.clear();
        cards->OnReqSaveDeckCallback();
        EXPECT_TRUE(cards->isSaving);
        EXPECT_FALSE(cards->isCopy);
        EXPECT_GT(deck->CombatPower, 50);
        EXPECT_EQ(Player::PlayerData->MaxPower, deck->CombatPower);
        // This must still read false: the lock state is taken before the best power is raised,
        // which is how a newly opened mode can be told from an old one.
        EXPECT_FALSE(cards->GetTournamentLock(1)) << "noted before the power rose";
        EXPECT_EQ(BoxTexts(), c.boxes);
        Texts guide;
        for (const auto& line : CallLog::Entries()) {
            // A match at position 0 means that the line starts with this text; other log entries
            // are ignored.
            if (line.rfind("UIGuideManagerForm.DoGuideUI", 0) == 0) guide.push_back(line);
        }
        EXPECT_EQ(guide, c.guide);
        EXPECT_EQ(tile->calls, Texts{"refresh 0"});
        // The open deck, the in-editor flag and the chosen races are all dropped, so the next
        // create starts clean.
        EXPECT_EQ(cards->deckInfo, nullptr);
        EXPECT_FALSE(CardSystem::isInDeckFace);
        EXPECT_TRUE(CardSystem::RaceIndex.empty());
        EXPECT_EQ(screens->calls, (Texts{"PageChange", "DeckMoveReverse"}));
        EXPECT_EQ(saved, c.broadcasts);
    }
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIOneKeyGroupCardSave, onSaved);

    // The treasury notice's OK leaves for the tournament list and the treasury form.
    tutorial.formExists = false;
    // Lowered again because the last case left it above 50, which would suppress the notice.
    Player::PlayerData->MaxPower = 0;
    boxes->boxes.clear();
    Player::PlayerData->DeckList.clear();
    Deck("Mine", kGroup, {1234});
    cards->deckIndex = 0;
    screens->calls.clear();
    cards->OnReqSaveDeckCallback();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].isWarning);
    EXPECT_EQ(boxes->boxes[0].mode, 2);
    // Pressing OK is simulated by invoking the stored callback, so the screen call checked next
    // comes last.
    boxes->boxes[0].onOk.Invoke();
    EXPECT_EQ(screens->calls.back(), "QuitCardManager");
}

// Runs rename, copy and delete replies over the same two decks. The steps build on each other: the
// copy takes its number from the renamed deck, and the delete shifts the copy's index.
TEST_F(DeckTrafficTest, RenameCopyAndDeleteReplies) {
    auto first = std::make_shared<RecordingTile>(kGroup);
    auto other = std::make_shared<RecordingTile>(8);
    cards->displayDeckList = {first, other};
    Deck("Old", kGroup, {1001});
    Deck("Else", 8, {1002});

    struct Rename {
        std::int32_t result;
        Texts boxes;
        Texts calls;
        std::string name;
    };
    // Result 1 is a plain failure and 2 a refused name that brings the name input back. 7 is
    // neither of these and is treated as success. Success comes last, so the failures are checked
    // against the old name.
    for (const Rename& r : {Rename{1, {"提示/修改套牌名失败"}, {}, "Old"},
                            Rename{2, {"提示/名称中含有敏感字符修改名称失败"}, {"ChangeNameInput"}, "Old"},
                            Rename{7, {}, {"CancelChangeName"}, "New"}}) {
        boxes->boxes.clear();
        screens->calls.clear();
        ResSetCardGroupNameResultMessage m;
        m.Result(r.result);
        m.GroupId(kGroup);
        m.Name("New");
        cards->OnReqChangeDeckNameCallback(m);
        // Each box that has an OK callback gets it pressed before the calls are compared, so what
        // the button triggers counts as well; boxes without one are skipped.
        for (auto& b : boxes->boxes) {
            if (b.onOk) b.onOk.Invoke();
        }
        EXPECT_EQ(BoxTexts(), r.boxes) << r.result;
        EXPECT_EQ(screens->calls, r.calls) << r.result;
        EXPECT_EQ(Player::PlayerData->DeckList[0]->Name, r.name) << r.result;
        EXPECT_EQ(Player::PlayerData->DeckList[1]->Name, "Else");
    }
    // One entry after three replies: the two failures left the tile alone.
    EXPECT_EQ(first->calls, Texts{"name New"});
    EXPECT_TRUE(other->calls.empty());

    // Copy: a failure lets the editor save again; a success opens the copy under a fresh name.
    boxes->boxes.clear();
    // Set so that the failed copy has something to release; otherwise the editor could not save
    // again.
    cards->isSaving = true;
    ResCopyCardGroupInfoMessage failed;
    failed.Result(3);
    cards->OnReqCopyDeckCallback(failed);
    EXPECT_FALSE(cards->isSaving);
    EXPECT_EQ(BoxTexts(), Texts{"提示/复制套牌失败"});
    EXPECT_EQ(Player::PlayerData->DeckList.size(), 2u);

    screens->calls.clear();
    ResCopyCardGroupInfoMessage copied;
    auto group = std::make_shared<CardGroupInfo>();
    group->GroupId(kGroup + 1);
    // The same name as the first deck after its rename, so the copy must become "New1".
    group->Name("New");
    group->Cards({1001, 1002});
    group->RecommedId(7);
    copied.Group(group);
    cards->isCopy = true;
    cards->OnReqCopyDeckCallback(copied);
    ASSERT_EQ(Player::PlayerData->DeckList.size(), 3u);
    const auto copy = Player::PlayerData->DeckList[2];
    EXPECT_EQ(copy->Name, "New1");
    EXPECT_EQ(copy->Deck, (Ids{1001, 1002}));
    EXPECT_EQ(copy->recommedId, 7);
    EXPECT_EQ(cards->deckInfo, copy);
    // The copy is appended behind the two existing decks, which makes its index 2.
    EXPECT_EQ(cards->deckIndex, 2);
    EXPECT_FALSE(cards->isCopy);
    EXPECT_TRUE(CardSystem::isInDeckFace);
    EXPECT_EQ(screens->calls, (Texts{"CreateDeckDisplayObject New1", "HideDialog", "DeckMoveReverse", "ShowCurrentDeck 2"}));

    // Delete: a negative group id is a failure; a success removes the deck and its tile.
    boxes->boxes.clear();
    // A negative id stands for a failed delete, so no deck is looked up and the list keeps its
    // three entries.
    cards->OnResRemoveDeckCallback(-4);
    EXPECT_EQ(BoxTexts(), Texts{"提示/删除套牌失败"});
    EXPECT_EQ(Player::PlayerData->DeckList.size(), 3u);

    screens->calls.clear();
    cards->curManageType = CardSystem::CardManageType::DeckLibrary;
    cards->OnResRemoveDeckCallback(8);
    ASSERT_EQ(Player::PlayerData->DeckList.size(), 2u);
    // Group 8 was at index 1, so the copy moves down from 2 to 1.
    EXPECT_EQ(Player::PlayerData->DeckList[1], copy);
    // One tile is left, not two: the screens double records the request to create the copy's tile
    // but adds none to the display list.
    EXPECT_EQ(cards->GetDisplayDeckCount(), 1);
    EXPECT_EQ(cards->GetDisplayDeckID(0), kGroup);
    // An index past the last tile gives 0 rather than reading out of range.
    EXPECT_EQ(cards->GetDisplayDeckID(1), 0);
    EXPECT_EQ(other->calls, Texts{"hide"});
    EXPECT_EQ(cards->deckInfo, nullptr);
    EXPECT_FALSE(CardSystem::isInDeckFace);
    EXPECT_EQ(screens->calls, (Texts{"RefreshDeckList", "DeckMoveReverse", "HideDialog", "RefreshCardAll false", "ShowDeck 1"}));
}

// Recommendation 9 is already among the player's unlocked groups and is skipped. 7 and 8 are
// reported by the first call, and the second adds nothing because both are then in haveRecList.
TEST_F(DeckTrafficTest, UnlockReportsEachDeckOncePerRun) {
    // Asks for a single 1002, which the fixture's collection holds.
    rows->Row(8, 0, "[1]", "[[1002,1]]");
    globals->Row(CardSystem::kUnlockedIdsRow, "[7, 9]");
    globals->IntRow(CardSystem::kLockCardRow, 1);
    Player::PlayerData->UnlockedRecommendGroups = {9};
    cards->SendUnLock();
    cards->SendUnLock();
    EXPECT_EQ(sent, (Texts{"104208 7", "104208 8"}));
    EXPECT_EQ(cards->haveRecList, (Ids{7, 8}));
}

TEST_F(DeckTrafficTest, AFailedOrLostCreateReplyLetsTheNextRequestGo) {
    CardSystemLink link;
    cards->OnReqCreateCardGroup();
    // The arrival of a reply with a failing result is enough to free the next request, without the
    // success handler running.
    link.OnCreateReplyArrived(1);
    cards->OnReqCreateCardGroup();
    EXPECT_EQ(sent, (Texts{"104201 0", "104201 0"}));

    // No reply at all: the flag comes back once the overlay's three seconds are over.
    Rt().StepFrames(60);
    // After 60 frames the three seconds are not yet over, so this request is swallowed and the
    // count stays at 2.
    cards->OnReqCreateCardGroup();
    EXPECT_EQ(sent.size(), 2u);
    // Makes 105 frames since the last request went out, which is past the three seconds, so the
    // next call sends again.
    Rt().StepFrames(45);
    cards->OnReqCreateCardGroup();
    EXPECT_EQ(sent.size(), 3u);

    // A late success reply is still handled.
    link.OnResCreateCardGroup(std::make_shared<ResCreateCardGroupResultMessage>(Created(5, 0)));
    EXPECT_EQ(Player::PlayerData->DeckList.size(), 1u);
    EXPECT_TRUE(cards->isGetAddDeckCallback);
}

}  // namespace DeckTraffic_test
