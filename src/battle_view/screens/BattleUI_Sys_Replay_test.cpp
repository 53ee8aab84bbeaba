/*
 * Drives the battle screen's replay mode with small built recordings and one sample recording from
 * disk, and checks what the screen, the battle state, the battle log and the strike animations
 * show afterwards. A test hands a recording to the video system, lets the screen set itself up
 * from it, then steps frames or presses replay buttons. The screen's nextmove is the index of the
 * next recorded operation, and with the round number and round clock it decides what is applied.
 * The video system, event handlers, config tables and language source are global, so what a
 * fixture or test installs there has to be taken out again before the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "support/app/player/PlayerTestTables.h"
#include "battle_view/screens/BattleLoading.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battle_view/replay/BattleVideoSystem.h"
#include "battle_view/replay/ReplayControl.h"
#include "support/battle_view/replay/ReplayTestRecords.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/BattlefieldUnit.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FieldJson.h"
#include "foundation/LanguageText.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/BoardBuilder.h"
#include "support/SampleGameData.h"

namespace BattleUI_Sys_Replay_test {

using World = battle_view::test::BattleViewWorld;
using namespace replaytest;
using battle::test::BoardBuilder;

// Operation kinds as the recordings number them. They are passed as the first argument of
// Operation and compared with OperateType() of the loaded sample, so the values must match the
// recorded data and not merely differ from each other.
enum Op : std::int32_t { kUse = 0, kChange = 1, kChangeEnd = 2, kBurn = 3, kDeployEnd = 4, kSurrender = 5, kPhaseEnd = 6 };

// Leaving the battle is counted.
class ReplayServices : public BattleServicesDouble {
public:
    void ExitBattle() override { ++exits; }
    int exits = 0;
};

// Base fixture: one battle world per test, with a fresh video system and a counter on the shared
// button cooldown. Tests normally call Play, then AtRound, then step frames, because AtRound reads
// the recording that Play installed.
class ReplayStepTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the world already exists when the video system is put
    // in its global slot.
    void SetUp() override {
        GameCenter::battleVideoSystem = std::make_unique<BattleVideoSystem>();
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBeginCD, cooldown);
    }
    // Undoes SetUp while the world is still alive, since the members are destroyed only after
    // TearDown. The handler is taken out with the same cooldown object it was registered with.
    void TearDown() override {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBeginCD, cooldown);
        GameCenter::battleVideoSystem.reset();
    }

    static BattleSystem& Session() { return World::Session(); }
    static BattleState& State() { return *Session().State; }
    BattleUI_Sys& Screen() { return *world.screen; }
    static BattleVideoSystem& Videos() { return *CurrentBattleVideoSystem(); }

    // The recording set up on the screen as a replay (round 0 loaded), with `rounds` round records.
    void Play(std::vector<std::shared_ptr<OperateInfo>> operations, std::size_t rounds = 6, std::int32_t winner = 0) {
        // `rounds` records cover rounds 0 to rounds - 1, so the default of 6 makes round 5 the
        // last one AtRound may load. `winner` is the winning side's index, which makes 1 - winner
        // the loser.
        auto recording = Recording(std::move(operations), rounds);
        recording->ResultInfo()->Vectory(winner);
        Videos().BattleVideoInfo = recording;
        Screen().InitReplayInfo();
        // Set-up itself adds entries to the call list, so the list and the cooldown counter are
        // emptied last. What a test counts afterwards then comes from its own steps.
        Screen().calls.clear();
        *cooldowns = 0;
    }
    // The screen set to the start of round `round`, as RepNext does it, with the clock at 0.
    void AtRound(std::int32_t round) {
        // `round` must be below the number of round records, as it indexes them directly. Loading
        // the record also sets the round number that the frame loop compares operations with.
        Session().InitDeployInfo(Videos().BattleVideoInfo->RoundInfos()[static_cast<std::size_t>(round)]);
        State().RoundElapsed = 0;
        // Starts again from the first operation, so the next frame also meets operations of
        // earlier rounds and has to pass over them.
        Screen().nextmove = 0;
    }
    // Counts entries equal to the whole string, not ones that merely contain it. Play empties the
    // list, so the count covers what happened since.
    std::size_t Calls(const std::string& call) const {
        return static_cast<std::size_t>(std::count(world.screen->calls.begin(), world.screen->calls.end(), call));
    }
    // The animations side `side`'s strike played, in order.
    std::vector<std::string> Plays(const engine::test::AnimatorLog& log, std::int32_t side) {
        std::vector<std::string> plays;
        for (const auto& line : log.Lines(Screen().ArmAnimator[static_cast<std::size_t>(side)].TryGet())) {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            // Other kinds of logged animator lines are dropped, so tests can compare the exact
            // sequence of played animations.
            if (line.rfind("Play ", 0) == 0) plays.push_back(line);
        }
        return plays;
    }
    // Shown centre tips whose text holds `text`.
    int CenterTipsWith(const std::string& text) {
        int count = 0;
        const engine::Transform* anchor = Screen().CenterTipPos.TryGet();
        // Tips are looked for among the children of the anchor's parent. With no anchor or no
        // parent the loop does not run and the result is 0.
        const engine::Transform* parent = anchor ? anchor->Parent() : nullptr;
        for (int i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            // The name is matched by prefix so that names with something after the template name
            // count too. Inactive children are skipped, which keeps a hidden template or a
            // finished tip out of the count.
            if (child->Name().rfind("CenterTipTemplate", 0) != 0 || !child->ActiveSelf()) continue;
            const auto* label = child->GetComponentInChildren<engine::Text>(true);
            if (label != nullptr && label->GetText().find(text) != std::string::npos) ++count;
        }
        return count;
    }
    // The mask is shown and hidden by scale: the tests read 1 once the battle has ended and 0
    // after a restart.
    float MaskScale() { return Screen().videoMask->LocalScale().x; }
    bool DeployDone(std::size_t side) { return State().PlayerStates[side]->DeployDone; }

    // Declared before the world, which is given its address. Members are destroyed in reverse
    // order, so the services outlive the world that uses them.
    ReplayServices services;
    World world{engine::RuntimeConfig{}, &services};
    // The callback below copies this pointer when it is built, so the counter must be declared
    // first. It is reset by writing 0 through the pointer; assigning a new pointer would leave the
    // callback counting on the old one.
    std::shared_ptr<int> cooldowns = std::make_shared<int>(0);
    Callback<> cooldown{[counter = cooldowns] { ++*counter; }};
};

TEST_F(ReplayStepTest, SetUpPutsTheScreenIntoReplayModeWithTheFirstRoundAndTheBar) {
    auto recording = Recording({}, 3);
    recording->RoundInfos()[0]->Boxer1()->Hp(7);
    recording->RoundInfos()[0]->Boxer2()->Mana(4);
    Videos().BattleVideoInfo = recording;
    auto splashEnds = std::make_shared<int>(0);
    const Callback<> onSplash([splashEnds] { ++*splashEnds; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISplashWaitEnd, onSplash);
    // The splash, the surrender button and the pause flag are put into the opposite of the
    // expected state, so the checks below prove that set-up changed them.
    Screen().LoadingUI->SetActive(true);
    Screen().SurButton->Owner()->SetActive(true);
    Screen().ReplayPaused = true;
    Screen().InitReplayInfo();
    // The handler is gone before any frame runs, so the count of 1 checked below shows that the
    // splash event is sent inside InitReplayInfo itself and not in a later frame.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UISplashWaitEnd, onSplash);
    EXPECT_TRUE(State().IsReplay);
    EXPECT_FALSE(State().IsVictoryOrDefeat);
    EXPECT_EQ(State().PlayerStates[0]->Life(), 7);
    EXPECT_EQ(State().PlayerStates[1]->RemainingMana(), 4);
    EXPECT_TRUE(Screen().RepZone->ActiveSelf());
    EXPECT_FALSE(Screen().ReplayPaused);
    EXPECT_FALSE(Screen().RepPlayButton->ActiveSelf());
    EXPECT_TRUE(Screen().RepPauseButton->ActiveSelf());
    // The end-turn button and the timer are taken out of view by a far position, one along x and
    // the other along y, so their active flags would say nothing here.
    EXPECT_EQ(Screen().EndTurnButton->GetTransform()->LocalPosition().x, 999999);
    EXPECT_EQ(Screen().Timer->GetTransform()->LocalPosition().y, 999999);
    EXPECT_FALSE(Screen().SurButton->Owner()->ActiveSelf());
    EXPECT_FALSE(Screen().m_chatPanel->ActiveSelf());
    for (const auto& mana : Screen().repmana) EXPECT_TRUE(mana->GetTransform()->Parent()->Owner()->ActiveSelf());
    EXPECT_EQ(*splashEnds, 1);
    // The splash ends 0.4 s later, as in a live battle: it shrinks away and the board entry starts.
    ASSERT_NE(Screen().LoadingUI->GetComponent<BattleLoading>(), nullptr);
    auto entries = std::make_shared<int>(0);
    const Callback<> onEntry([entries] { ++*entries; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleEntry, onEntry);
    // Six frames must fall short of the 0.4 s and thirteen must cover it. With even frames that
    // needs a frame length between about 0.031 s and 0.067 s, so these counts have to change if
    // the test clock's step does.
    world.runtime.Frames(6);
    EXPECT_EQ(Screen().LoadingUI->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(*entries, 0);
    world.runtime.Frames(7);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleEntry, onEntry);
    EXPECT_EQ(Screen().LoadingUI->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_EQ(*entries, 1);
}

// The panels dressed from the recorded players, as InitBattleVideoInfo's broadcast sets the replay up.
class ReplayDressingTest : public ReplayStepTest {
protected:
    // Adds the global data that dressing the panels looks up: texts, head rows, a rank tier,
    // materials and flag pictures. The base SetUp goes first because the video system has to
    // exist.
    void SetUp() override {
        ReplayStepTest::SetUp();
        // Returns the key with a "text:" prefix, so a name that went through the language lookup
        // ("text:Other") can be told from one shown as recorded ("Other").
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed>) { return "text:" + key; });
        auto heads = playertest::Table(SrcFactory::t_headContainer);
        // Heads 1 to 3 map to "card1" to "card3". Head ids 0 and 77 in the cases have no row on
        // purpose, and the panel is then expected to show row 1's "card1".
        for (std::int32_t id = 1; id <= 3; ++id) {
            auto row = std::make_shared<T_headResolve>();
            row->SetId(id);
            row->SetCardId("card" + std::to_string(id));
            heads->Put(row);
        }
        auto ranks = playertest::Table(SrcFactory::t_arenaRankContainer);
        auto tier = std::make_shared<T_arenaRankResolve>();
        // The id matches the 7 that the cases pass as the last Boxer argument, so the recorded
        // rank finds this row.
        tier->SetId(7);
        tier->SetIcon("tier7");
        tier->SetStar(3);
        ranks->Put(tier);
        // Gives back a material that carries the requested name, so a test can check which one was
        // asked for without loading assets.
        RecordingCardUiHooks::InSlot().materials = [](const std::string& name) {
            auto material = std::make_shared<engine::Material>();
            material->SetName(name);
            return material;
        };
        // A lobby that is never started, for its flag pictures.
        lobbyObject = engine::SceneObject::Create("lobby");
        // Switched off before the component is added, so GameMain is never attached to an active
        // object.
        lobbyObject->SetActive(false);
        GameMain::Instance = lobbyObject->AddComponent<GameMain>();
    }
    // Clears each global that SetUp filled, as these outlive the fixture and would change what
    // later tests see. The base TearDown goes last, mirroring the order of SetUp.
    void TearDown() override {
        GameMain::Instance = nullptr;
        RecordingCardUiHooks::InSlot().materials = nullptr;
        SrcFactory::t_headContainer.reset();
        SrcFactory::t_arenaRankContainer.reset();
        SetLanguageTextSource(nullptr);
        ReplayStepTest::TearDown();
    }
    // Replaces the whole list, so a case's flag count is exact. Picture i is called "flag" plus i,
    // which means a country id used directly as an index shows up in the name.
    static void Flags(std::size_t count) {
        GameMain::Instance->FlagSprites.clear();
        for (std::size_t i = 0; i < count; ++i) {
            GameMain::Instance->FlagSprites.push_back(std::make_shared<engine::Sprite>("flag" + std::to_string(i)));
        }
    }
    // An image without a sprite gives an empty string. The cases clear the flag sprites first, so
    // an empty expected flag means that dressing left the image alone.
    static std::string Picture(const engine::Ref<engine::Image>& image) {
        return image->sprite ? image->sprite->Path() : "";
    }

    engine::SceneObject* lobbyObject = nullptr;
};

TEST_F(ReplayDressingTest, ThePanelsShowTheRecordedPlayers) {
    struct Side {
        // A negative country marks a player whose name is a language key: -1 turns "Other" into
        // "text:Other". For race2, both -1 and 100 stand for no second race and hide its icon.
        std::int32_t country, head, race1, race2, allGold;
    };
    struct Case {
        const char* name;
        Side local, opponent;
        std::int32_t replayType;
        bool opponentAI;
        std::size_t flagCount;
        // Expected.
        const char* p2Name;
        const char* p1Flag;  // "" the scene's
        const char* p2Flag;
        bool tiersShown;
        const char* opponentHeadResource;
    };
    // Country 3 with three flags is one past the last index, so both sides fall back to "flag0". A
    // computer opponent does not get the recorded country's picture: country 2 of three flags
    // shows "flag1", and country 1 of two flags shows "flag0".
    const Case cases[] = {
        {"points match", {1, 2, 3, 4, 0}, {2, 3, 5, 6, 0}, 5, false, 3, "Other", "flag1", "flag2", true, "card3"},
        {"fun match", {1, 2, 3, 4, 0}, {2, 3, 5, 6, 0}, 7, false, 3, "Other", "flag1", "flag2", false, "card3"},
        {"opponent named by a key", {1, 2, 3, 4, 0}, {-1, 3, 5, 6, 0}, 5, false, 3, "text:Other", "", "", false, "card3"},
        {"flag id at the list's end", {3, 2, 3, 4, 0}, {3, 3, 5, 6, 0}, 5, false, 3, "Other", "flag0", "flag0", true, "card3"},
        {"computer opponent", {1, 2, 3, 4, 0}, {2, 3, 5, 6, 0}, 5, true, 3, "Other", "flag1", "flag1", true, "card3"},
        {"computer opponent with two flags", {1, 2, 3, 4, 0}, {1, 3, 5, 6, 0}, 5, true, 2, "Other", "flag1", "flag0", true, "card3"},
        {"second race none, all gold", {1, 2, 3, -1, 1}, {2, 3, 5, 100, 1}, 5, false, 3, "Other", "flag1", "flag2", true, "card3"},
        {"opponent without a head", {1, 2, 3, 4, 0}, {2, 0, 5, 6, 0}, 5, false, 3, "Other", "flag1", "flag2", true, "card1"},
        {"opponent head without a row", {1, 2, 3, 4, 0}, {2, 77, 5, 6, 0}, 5, false, 3, "Other", "flag1", "flag2", true, "card1"},
    };
    // The cases share one screen, so whatever a case may leave untouched has to be reset first.
    // Otherwise a check could pass on the previous case's result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flags(c.flagCount);
        auto recording = Recording({}, 2);
        recording->BoxerInfo()->Boxer1(Boxer(1, "Local", c.local.country, c.local.head, c.local.race1, c.local.race2,
                                             c.local.allGold, 7));
        recording->BoxerInfo()->Boxer2(Boxer(2, "Other", c.opponent.country, c.opponent.head, c.opponent.race1,
                                             c.opponent.race2, c.opponent.allGold, 7));
        Videos().BattleVideoInfo = recording;
        Videos().ReplayType = c.replayType;
        Session().fightType = 3;
        Session().OpponentPlayerData().IsAI = c.opponentAI;
        // As the scene leaves them.
        for (const auto& hidden : Screen().PVEHides) hidden->SetActive(false);
        Screen().P1Flag->SetSprite(nullptr);
        Screen().P2Flag->SetSprite(nullptr);
        Screen().opponentHead->SetSprite(nullptr);
        // A marker that dressing never writes. It separates "not touched" (still "kept", when a
        // country is negative) from "cleared" (empty, for replay type 7).
        Screen().P1RANK->SetText("kept");
        Screen().P1RankTier->Owner()->SetActive(false);
        Screen().P1Race2->Owner()->SetActive(true);
        Screen().P2Race2->Owner()->SetActive(true);
        // Scale 1 is neither of the two values dressing sets, 0.84 for all gold and 0 otherwise,
        // so a mark that still reads 1 was not written.
        Screen().P1Race1TwinkleMark2->SetLocalScale(engine::Vector3(1, 1, 1));
        Screen().P2Race1TwinkleMark2->SetLocalScale(engine::Vector3(1, 1, 1));
        Videos().InitBattleVideoInfo();

        // Flags, rank and races are dressed only if both countries are at least 0. One negative
        // country holds them back for both sides, so the local player with country 1 gets no flag
        // either when the opponent has -1.
        const bool dressed = c.local.country >= 0 && c.opponent.country >= 0;
        EXPECT_EQ(Screen().P1Name->GetText(), "Local");
        EXPECT_EQ(Screen().P2Name->GetText(), c.p2Name);
        EXPECT_EQ(Picture(Screen().playerHead), "UI/Head/card2");
        EXPECT_EQ(Session().LocalPlayerData().HeadResource, "card2");
        EXPECT_EQ(Session().OpponentPlayerData().HeadResource, c.opponentHeadResource);
        // Never the local player's picture.
        EXPECT_NE(Picture(Screen().opponentHead), "UI/Head/card2");
        EXPECT_EQ(Picture(Screen().P1Flag), c.p1Flag);
        EXPECT_EQ(Picture(Screen().P2Flag), c.p2Flag);
        for (const auto& hidden : Screen().PVEHides) EXPECT_EQ(hidden->ActiveSelf(), dressed);
        EXPECT_EQ(Screen().P1RankTier->Owner()->ActiveSelf(), c.tiersShown);
        EXPECT_EQ(Screen().P1RANK->GetText(), !dressed ? "kept" : c.tiersShown ? "brul_3" : "");
        // Names, heads and flags have been checked by now. The race icons and marks below are not
        // set for an undressed pair, so there is nothing more to compare.
        if (!dressed) continue;
        EXPECT_EQ(Picture(Screen().P1Race1), "UI/Common/btn_race_img3_L");
        EXPECT_EQ(Picture(Screen().P2Race1), "UI/Common/btn_race_img5_L");
        const bool second = c.local.race2 != -1;
        EXPECT_EQ(Screen().P1Race2->Owner()->ActiveSelf(), second);
        EXPECT_EQ(Screen().P2Race2->Owner()->ActiveSelf(), c.opponent.race2 != 100);
        // A hidden race icon leaves its mark; a shown one takes the gold scale or none.
        const float gold = c.local.allGold == 1 ? 0.84f : 0.0f;
        EXPECT_FLOAT_EQ(Screen().P1Race1TwinkleMark1->LocalScale().x, gold);
        EXPECT_FLOAT_EQ(Screen().P1Race1TwinkleMark2->LocalScale().x, second ? gold : 1.0f);
        EXPECT_FLOAT_EQ(Screen().P2Race1TwinkleMark2->LocalScale().z, c.opponent.race2 != 100 ? gold : 1.0f);
        // Only an all-gold deck puts a material on the race icon. Its name follows the race, so
        // race 3 gives "BattleRace3_L"; without gold the image has no material, which reads as an
        // empty string here.
        const auto material = Screen().P1Race1->material;
        EXPECT_EQ(material ? material->Name() : "", c.local.allGold == 1 ? "BattleRace3_L" : "");
    }
}

TEST_F(ReplayStepTest, TheRecordingArrivesInTheReplayRecordsFourFramesAfterTheScreenStarts) {
    auto recording = Recording();
    Videos().BattleVideoInfo = recording;
    auto initialised = std::make_shared<int>(0);
    const Callback<> onInit([initialised] { ++*initialised; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleVideoInitInfo, onInit);
    Screen().StartRoutine(Screen().loadrep());
    // Brackets the moment from both sides: nothing may have been sent after three frames, and
    // after five the event must have gone out and the session must hold the recorded players.
    world.runtime.Frames(3);
    EXPECT_EQ(*initialised, 0);
    world.runtime.Frames(2);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleVideoInitInfo, onInit);
    EXPECT_GE(*initialised, 1);
    EXPECT_EQ(Session().LocalPlayerIndex, 0);
    EXPECT_EQ(Session().LocalPlayerData().Name, "Local");
    EXPECT_EQ(Session().OpponentPlayerData().Name, "Other");
    EXPECT_EQ(Session().LocalPlayerData().Flag, 1);
    EXPECT_EQ(Session().OpponentPlayerData().Head, 3);
    EXPECT_EQ(static_cast<std::int32_t>(Session().OpponentPlayerData().DeckRace2), 6);
}

// The sample recording, which the referee recorded from a whole loopback battle, replayed on the real
// screen with the rules engine playing its rounds: at the start of every round the lives, the hands and
// the units on the board are those of the round's record, a unit moves itself to another row on the way,
// and the battle ends on the recorded surrender: its centre tip with the player's name, that side's strike
// broken once however many frames follow, the mask shown and nothing applied after it.
TEST_F(ReplayStepTest, ARecordedBattleReplaysRoundByRoundToItsSurrender) {
    // The rules engine really plays the rounds in this test, so it needs the card data to be
    // loaded before the replay starts.
    battle::test::LoadSampleGameData();
    std::ifstream in(std::string(CARDCLIENT_SOURCE_DIR) + "/data/samples/server/replay_880001.json");
    ASSERT_TRUE(in);
    auto recording = std::make_shared<RecordingInfo>();
    FromJson(nlohmann::json::parse(in), *recording);
    ASSERT_GE(recording->RoundInfos().size(), 3u);
    ASSERT_TRUE(recording->ResultInfo());
    ASSERT_FALSE(recording->OperateInfos().empty());
    const OperateInfo& surrender = *recording->OperateInfos().back();
    // The checks after the loop rely on the surrender being the last operation, so this is
    // asserted before anything is replayed.
    ASSERT_EQ(surrender.OperateType(), kSurrender);
    const std::int32_t loser = surrender.BoxerIndex();
    // Vectory holds the winning side's index, and with sides 0 and 1 the loser is 1 minus it.
    ASSERT_EQ(loser, 1 - recording->ResultInfo()->Vectory());
    // The tip's text with its argument, to find the player's name in it.
    SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed> args) {
        return args.empty() ? key : Format(key + " {0}", args);
    });
    // Resets the language source on each way out of the test. A failed ASSERT returns at once and
    // would skip a reset written at the end.
    struct LanguageReset {
        ~LanguageReset() { SetLanguageTextSource(nullptr); }
    } languageReset;
    Videos().BattleVideoInfo = recording;
    // Started before the replay is set up, so the log covers the whole battle and the death
    // animations can be counted over all of it.
    engine::test::AnimatorLog& log = engine::test::AnimatorLog::Start();
    Videos().InitBattleVideoInfo();
    ASSERT_TRUE(State().IsReplay);
    const std::string loserName = State().PlayerStates[static_cast<std::size_t>(loser)]->Name;
    ASSERT_FALSE(loserName.empty());

    // Guids are sorted here and in `hand` because only the set of cards has to agree, not the
    // order in which each side stores them.
    const auto guids = [](const std::vector<std::shared_ptr<Card>>& cards) {
        std::vector<std::int32_t> out;
        for (const auto& c : cards) out.push_back(c->Guid());
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto hand = [](const playBattleData& player) {
        std::vector<std::int32_t> out;
        for (const auto& pair : player.CardInHand) out.push_back(pair.Key);
        std::sort(out.begin(), out.end());
        return out;
    };
    std::int64_t seen = 0;
    // Stops at the end of the battle, or after 20000 frames so that a replay that hangs fails the
    // phase check below instead of running on forever.
    for (int frame = 0; frame < 20000 && State().CurrentPhase != GamePhase::BattleEndPhase; ++frame) {
        world.runtime.Frames(1);
        const std::int64_t round = State().RoundNumber;
        // Compares once per round, in the first frame that shows a new round number. `seen` starts
        // at 0, so round 0 is not compared, and a round without a record is skipped without being
        // noted as seen.
        if (round == seen || round >= static_cast<std::int64_t>(recording->RoundInfos().size())) continue;
        seen = round;
        SCOPED_TRACE(round);
        const ResRoundInfoMessage& record = *recording->RoundInfos()[static_cast<std::size_t>(round)];
        EXPECT_EQ(State().PlayerStates[0]->Life(), record.Boxer1()->Hp());
        EXPECT_EQ(State().PlayerStates[1]->Life(), record.Boxer2()->Hp());
        EXPECT_EQ(hand(*State().PlayerStates[0]), guids(record.Boxer1()->CardsInHand()));
        EXPECT_EQ(hand(*State().PlayerStates[1]), guids(record.Boxer2()->CardsInHand()));
        std::vector<std::array<std::int32_t, 4>> board;
        std::vector<std::array<std::int32_t, 4>> recorded;
        // With x outside and y inside, the board list comes out already ordered by x and then y.
        // Only the recorded list needs sorting, and swapping these loops would break the
        // comparison.
        for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
            for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
                const BattlefieldUnit* unit = State().UnitAt(x, y);
                // A unit can still be found on its square after it has been marked as having left,
                // and the record does not list such units.
                if (unit != nullptr && !unit->HasLeft) board.push_back({x, y, unit->ID, unit->get().Life});
            }
        }
        for (const auto& f : record.Fighters()) recorded.push_back({f->X(), f->Y(), f->Id(), f->Hp()});
        std::sort(recorded.begin(), recorded.end());
        EXPECT_EQ(board, recorded);
    }
    ASSERT_EQ(State().CurrentPhase, GamePhase::BattleEndPhase);
    EXPECT_EQ(seen, surrender.Round()) << "every round up to the surrender's was played";
    // nextmove counts the surrender too, so it equals the size of the whole list once the last
    // operation has been consumed.
    EXPECT_EQ(Screen().nextmove, static_cast<std::int32_t>(recording->OperateInfos().size()));
    const auto& lines = Session().State->battleLog.strLog;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" 转移单位") != std::string::npos; }))
        << "the replay moved a unit";
    EXPECT_EQ(CenterTipsWith("玩家投降"), 1);
    // The name can be found in the tip only because the language source set above appends the
    // first argument to the key.
    EXPECT_EQ(CenterTipsWith(loserName), 1);
    EXPECT_EQ(MaskScale(), 1);
    // Taken before the extra 300 frames, so that the comparison at the end shows whether anything
    // still ran after the surrender.
    const auto lives = std::array{State().PlayerStates[0]->Life(), State().PlayerStates[1]->Life()};
    world.runtime.Frames(300);
    const auto deaths = [&](std::int32_t side) {
        const auto plays = Plays(log, side);
        return std::count(plays.begin(), plays.end(), std::string("Play vornDeadshake"));
    };
    EXPECT_EQ(deaths(loser), 1);
    EXPECT_EQ(deaths(1 - loser), 0);
    EXPECT_EQ(State().RoundNumber, surrender.Round()) << "nothing ran after the surrender";
    EXPECT_EQ((std::array{State().PlayerStates[0]->Life(), State().PlayerStates[1]->Life()}), lives);
}

// An operation recorded 2500 ms into round 3 waits while the round is 2 and applies in the first frame
// of round 3 whose round clock has reached 2.5 s.
TEST_F(ReplayStepTest, AnOperationAppliesInTheFirstFrameItsRoundAndMomentAreReached) {
    // The arguments are kind, side, round and milliseconds into that round, so 2500 corresponds to
    // a round clock of 2.5 s.
    Play({Operation(kDeployEnd, 1, 3, 2500)});
    AtRound(2);
    world.runtime.Frames(100);
    EXPECT_FALSE(DeployDone(1));
    EXPECT_EQ(Screen().nextmove, 0);
    AtRound(3);
    float before = State().RoundElapsed;
    for (int frame = 0; frame < 120 && !DeployDone(1); ++frame) {
        // Keeps the clock from before the frame that applies the operation. Requiring it to be
        // below 2.5 and the later value to be at least 2.5 pins the operation to the one frame
        // that crosses the mark.
        before = State().RoundElapsed;
        world.runtime.Frames(1);
    }
    ASSERT_TRUE(DeployDone(1));
    EXPECT_GE(State().RoundElapsed, 2.5f);
    EXPECT_LT(before, 2.5f);
    EXPECT_EQ(Screen().nextmove, 1);
    EXPECT_FALSE(DeployDone(0));
}

TEST_F(ReplayStepTest, OperationsOfRoundsAlreadyOverArePassedOver) {
    // Only the side 1 operation belongs to round 2. The round 1 operation is stepped over without
    // ending side 0's deployment, yet it still moves nextmove, which is why the index ends at 2.
    Play({Operation(kDeployEnd, 0, 1, 0), Operation(kDeployEnd, 1, 2, 0)});
    AtRound(2);
    world.runtime.Frames(1);
    EXPECT_FALSE(DeployDone(0));
    EXPECT_TRUE(DeployDone(1));
    EXPECT_EQ(Screen().nextmove, 2);
}

// The card change of a replay changes the side that asked last, last; both request lists are emptied.
TEST_F(ReplayStepTest, TheCardChangeChangesTheSideThatAskedLastLast) {
    // With opponentLast the requests run 21, 22, 23, so side 1 asked last and is changed last.
    // Otherwise 23 comes first and side 0 is changed last.
    for (const bool opponentLast : {true, false}) {
        std::vector<std::shared_ptr<OperateInfo>> ops;
        if (!opponentLast) ops.push_back(Operation(kChange, 1, 0, 0, 23));
        ops.push_back(Operation(kChange, 0, 0, 0, 21));
        ops.push_back(Operation(kChange, 0, 0, 0, 22));
        if (opponentLast) ops.push_back(Operation(kChange, 1, 0, 0, 23));
        ops.push_back(Operation(kChangeEnd, 0, 0, 0));
        Play(ops);
        AtRound(0);
        State().PlayerStates[0]->Name = "Local";
        State().PlayerStates[1]->Name = "Other";
        world.Deal(0, BoardBuilder::UnitCard(1001, 1, 1), 21);
        world.Deal(0, BoardBuilder::UnitCard(1002, 1, 1), 22);
        world.Deal(1, BoardBuilder::UnitCard(1003, 1, 1), 23);
        // Drops the lines written while the round was set up and the cards were dealt, so the
        // order found below comes from the single frame that follows.
        Session().State->battleLog.ClearLog();
        world.runtime.Frames(1);
        const auto& lines = Session().State->battleLog.strLog;
        // Gives the index of the side's change-end line, or the number of lines if there is none.
        // Both must be found before their order is compared, since a missing line would otherwise
        // count as the later one.
        const auto endOf = [&lines](const std::string& name) {
            return std::find_if(lines.begin(), lines.end(), [&name](const std::string& line) {
                       return line.find("录像换牌结束") != std::string::npos && line.find(name) != std::string::npos;
                   }) - lines.begin();
        };
        ASSERT_LT(endOf("Local"), static_cast<std::ptrdiff_t>(lines.size())) << opponentLast;
        ASSERT_LT(endOf("Other"), static_cast<std::ptrdiff_t>(lines.size())) << opponentLast;
        EXPECT_EQ(endOf("Local") < endOf("Other"), opponentLast);
        std::shared_ptr<HandCard> kept;
        for (const std::int32_t guid : {21, 22}) EXPECT_FALSE(State().PlayerStates[0]->CardInHand.TryGetValue(guid, kept));
        EXPECT_FALSE(State().PlayerStates[1]->CardInHand.TryGetValue(23, kept));
        EXPECT_TRUE(Screen().m_replyaChangeCardSelf.empty());
        EXPECT_TRUE(Screen().m_replyaChangeCardEnemy.empty());
        // The change-end operation also takes the replay from round 0 to round 1 within the same
        // frame, with the clock starting at 0.
        EXPECT_EQ(State().RoundNumber, 1);
        EXPECT_EQ(State().RoundElapsed, 0);
    }
}

TEST_F(ReplayStepTest, PauseHoldsTheRoundClockAndTheOperationsUntilPlayResumes) {
    Play({Operation(kDeployEnd, 0, 1, 500)});
    AtRound(1);
    Screen().RepPause();
    // Sixty frames are more than enough to reach 500 ms, since the thirty after play resumes must
    // get there. The operation is therefore held back by the pause and not by too short a wait.
    world.runtime.Frames(60);
    EXPECT_EQ(State().RoundElapsed, 0);
    EXPECT_FALSE(DeployDone(0));
    EXPECT_TRUE(Screen().RepPlayButton->ActiveSelf());
    Screen().RepPlay();
    world.runtime.Frames(30);
    EXPECT_TRUE(DeployDone(0));
}

TEST_F(ReplayStepTest, ASurrenderShowsTheTipBreaksThatSidesStrikeShowsTheMaskAndEndsTheReplay) {
    // The second operation has the same round and moment as the surrender. It would be applied in
    // the same frame if the surrender did not stop the replay, so nextmove has to stay at 1.
    Play({Operation(kSurrender, 1, 5, 0), Operation(kDeployEnd, 0, 5, 0)});
    AtRound(5);
    auto& log = engine::test::AnimatorLog::Start();
    // Drops anything logged before the frames run, because the animation lists below are compared
    // exactly.
    log.Clear();
    world.runtime.Frames(5);
    EXPECT_EQ(State().CurrentPhase, GamePhase::BattleEndPhase);
    EXPECT_EQ(Plays(log, 1), (std::vector<std::string>{"Play vornDeadshake", "Play Dead"}));
    EXPECT_EQ(Plays(log, 0), std::vector<std::string>{});
    EXPECT_EQ(MaskScale(), 1);
    EXPECT_FALSE(DeployDone(0));
    EXPECT_EQ(Screen().nextmove, 1);
    EXPECT_EQ(CenterTipsWith("玩家投降"), 1);
}

// A recording with a record for the round limit's round (whose start ended the battle, so it was never
// played) ends when the replay reaches that round, as one without it does; it used to wait in round 12 for
// a round start that never comes.
TEST_F(ReplayStepTest, AReplayEndsAtTheRoundLimitEvenWithARecordForTheLimitsRound) {
    // One record more than MaxRounds gives indices 0 to MaxRounds, so the limit's round has a
    // record. Winner 1 makes side 0 the one whose strike breaks.
    Play({}, static_cast<std::size_t>(State().MaxRounds) + 1, 1);
    State().RoundNumber = State().MaxRounds;
    State().CurrentPhase = GamePhase::RoundStartPhase;
    auto& log = engine::test::AnimatorLog::Start();
    log.Clear();
    world.runtime.Frames(20);
    EXPECT_TRUE(State().IsVictoryOrDefeat);
    EXPECT_EQ(Plays(log, 0), (std::vector<std::string>{"Play vornDeadshake", "Play Dead"}));
    EXPECT_EQ(Plays(log, 1), std::vector<std::string>{});
    EXPECT_EQ(MaskScale(), 1);
}

TEST_F(ReplayStepTest, AUsedUpRecordingBreaksTheLosersStrikeOnceHoweverManyFramesFollow) {
    for (const std::int32_t winner : {0, 1}) {
        Play({}, 3, winner);
        // Three records cover rounds 0 to 2, so round 3 has none and the replay counts as used up.
        State().RoundNumber = 3;
        auto& log = engine::test::AnimatorLog::Start();
        log.Clear();
        world.runtime.Frames(20);
        EXPECT_EQ(Plays(log, 1 - winner), (std::vector<std::string>{"Play vornDeadshake", "Play Dead"})) << winner;
        EXPECT_EQ(Plays(log, winner), std::vector<std::string>{}) << winner;
        EXPECT_TRUE(State().IsVictoryOrDefeat);
        EXPECT_EQ(MaskScale(), 1);
        // The restart hides the mask and clears the result, which also readies the screen for the
        // second winner.
        Screen().RepRest();
        EXPECT_EQ(MaskScale(), 0);
        EXPECT_FALSE(State().IsVictoryOrDefeat);
    }
}

// Each acting button starts the shared cooldown once; next at the last round and back at round 0 do
// nothing and start none.
TEST_F(ReplayStepTest, TheButtonsMoveThroughTheRecordedRoundsAndStartTheCooldownWhenTheyAct) {
    const struct {
        const char* name;
        std::int32_t round;
        std::function<void(BattleUI_Sys&)> press;
        std::int32_t roundAfter;
        int cooldowns;
    } cases[] = {
        {"next", 2, [](BattleUI_Sys& s) { s.RepNext(); }, 3, 1},
        {"next at the last round", 3, [](BattleUI_Sys& s) { s.RepNext(); }, 3, 0},
        {"back", 2, [](BattleUI_Sys& s) { s.RepBack(); }, 1, 1},
        {"back from round 1", 1, [](BattleUI_Sys& s) { s.RepBack(); }, 0, 1},
        {"back at round 0", 0, [](BattleUI_Sys& s) { s.RepBack(); }, 0, 0},
        {"restart", 3, [](BattleUI_Sys& s) { s.RepRest(); }, 0, 1},
        {"pause", 2, [](BattleUI_Sys& s) { s.RepPause(); }, 2, 1},
        {"play", 2, [](BattleUI_Sys& s) { s.RepPlay(); }, 2, 1},
        {"fast forward", 2, [](BattleUI_Sys& s) { s.RepFast(); }, 2, 1},
    };
    for (const auto& c : cases) {
        // Four records make round 3 the last, which is the round where next must do nothing.
        Play({Operation(kDeployEnd, 0, 0, 0)}, 4);
        AtRound(c.round);
        // Both values start away from 0, so a move to another round is seen to reset them.
        Screen().nextmove = 1;
        State().RoundElapsed = 1.5f;
        c.press(Screen());
        EXPECT_EQ(State().RoundNumber, c.roundAfter) << c.name;
        EXPECT_EQ(*cooldowns, c.cooldowns) << c.name;
        // Only buttons that change the round are expected to reset the operation index and the
        // clock. For pause, play and fast forward just the round number and the cooldown are
        // checked.
        const bool moved = c.cooldowns == 1 && c.roundAfter != c.round;
        if (moved || std::string(c.name) == "restart") {
            EXPECT_EQ(Screen().nextmove, 0) << c.name;
            EXPECT_EQ(State().RoundElapsed, 0) << c.name;
        }
    }
}

TEST_F(ReplayStepTest, FastForwardAppliesTheRoundsOperationsUpToItsDeployPhaseEndWithoutSkippingTheNext) {
    Play({Operation(kDeployEnd, 0, 1, 9000), Operation(kPhaseEnd, 1, 1, 9500), Operation(kDeployEnd, 1, 1, 9900),
          Operation(kDeployEnd, 1, 2, 0)});
    AtRound(1);
    // Far before the recorded 9.0 s and 9.5 s, so the operations can be applied only because fast
    // forward ignores their moments. The odd value also shows that the clock was not moved to
    // them.
    State().RoundElapsed = 1.25f;
    Screen().RepFast();
    EXPECT_TRUE(DeployDone(0));
    EXPECT_EQ(Calls("EndDeployPhase"), 1u);
    // The operation after the deploy-phase end stays the next one and the round clock keeps its value.
    EXPECT_EQ(Screen().nextmove, 2);
    EXPECT_FLOAT_EQ(State().RoundElapsed, 1.25f);
}

// At most one card use, burn or cancel per hand card added since the last: with two planned uses left and
// one card added, the first is applied and fast forward stops before the second.
TEST_F(ReplayStepTest, FastForwardAppliesOneCardUsePerHandCardAdded) {
    Play({Operation(kUse, 0, 1, 8000, 11, 1, 1), Operation(kUse, 0, 1, 9000, 12, 2, 1)});
    AtRound(1);
    // Both planned cards are in the hand, so the second use is held back by the spent isAddCard
    // flag and not by a missing card.
    world.Deal(0, BoardBuilder::UnitCard(1001, 1, 1), 11);
    world.Deal(0, BoardBuilder::UnitCard(1002, 1, 1), 12);
    Screen().isAddCard = true;
    Screen().RepFast();
    EXPECT_EQ(Screen().nextmove, 1);
    EXPECT_FALSE(Screen().isAddCard);
    // Stops the test if the plan has the wrong size, as the next line reads its first entry.
    ASSERT_EQ(State().PlayerStates[0]->RoundDeployPlan.size(), 1u);
    EXPECT_EQ(State().PlayerStates[0]->RoundDeployPlan[0].CardGuid, 11);
    // Without another card added it applies nothing more.
    Screen().RepFast();
    EXPECT_EQ(Screen().nextmove, 1);
    EXPECT_EQ(State().PlayerStates[0]->RoundDeployPlan.size(), 1u);
}

TEST_F(ReplayStepTest, FastForwardStopsAtTheNextRoundsFirstOperation) {
    // Fast forward applies the round 1 operation and leaves nextmove at 1, pointing at round 2's
    // operation, which has to wait for its own round.
    Play({Operation(kDeployEnd, 0, 1, 9000), Operation(kDeployEnd, 1, 2, 0)});
    AtRound(1);
    Screen().RepFast();
    EXPECT_TRUE(DeployDone(0));
    EXPECT_FALSE(DeployDone(1));
    EXPECT_EQ(Screen().nextmove, 1);
}

TEST_F(ReplayStepTest, StopEmptiesTheRecordsLeavesAndReopensTheListOnTheTabOfItsKind) {
    const struct {
        std::int32_t kind;
        std::int32_t tab;
    } cases[] = {{7, 1}, {5, 0}, {4, 2}};
    for (const auto& c : cases) {
        // Stopping clears the recording and the replay type, so each case has to set both up
        // again.
        Play({});
        Videos().ReplayType = c.kind;
        world.Deal(0, BoardBuilder::UnitCard(1001, 1, 1), 1);
        engine::SceneObject* panelObject = engine::SceneObject::Create("ReplayList");
        auto* panel = panelObject->AddComponent<ReplayControl>();
        // The list panel gets the same kind as the replay, and the stop must leave that kind in
        // place while setting isClick.
        panel->mFightType = c.kind;
        Screen().RepStop();
        EXPECT_EQ(Videos().BattleVideoInfo, nullptr) << c.kind;
        EXPECT_EQ(Videos().ReplayType, 0) << c.kind;
        // The screen leaves once, on the first stop; later stops of the same screen do not leave again.
        EXPECT_EQ(services.exits, 1) << c.kind;
        EXPECT_TRUE(panel->isClick) << c.kind;
        EXPECT_EQ(panel->mFightType, c.kind) << c.kind;
        // Removed at once, so that the next case's stop does not meet this panel beside its own.
        engine::SceneObject::DestroyImmediate(panelObject);
    }
}

}  // namespace BattleUI_Sys_Replay_test
