/*
 * Drives a client battle state inside a real battle system and checks what it shows, sends and
 * logs. The fixture wires a fresh state to a recording screen, a recording send queue, a memory
 * log and a small card table; a test then sets phase, round or lives, calls a hook or lets frames
 * pass, and compares what was recorded. Screen calls are turned into text lines by the Text
 * overloads, so a single string comparison covers a call's name, arguments and place in the order.
 * Card lookup, language text, the send queue and the digest switch are process-wide, so whoever
 * sets them has to put them back.
 */
#include "battlesession/BattleStateClient.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/RandomFactory.h"
#include "battle/RoundDigest.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleSystem.h"
#include "config/DBtools.h"
#include "config/dCard_Unit.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Time.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightType.h"
#include "support/ScopedRuntime.h"
#include "support/BattleServicesDouble.h"

namespace BattleStateClient_test {

using engine::Boxed;
using Hint = BattleState::AbilityHintType;

// ---- Argument texts for the recorded calls ----

std::string Text(std::int32_t v) { return std::to_string(v); }
// Streams with the default six significant digits and no trailing zeros, so 0.25f reads "0.25" and
// 1.0f reads "1". std::to_string would give "0.250000", and the expected lines are not written
// that way.
std::string Text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
// A string literal passed straight to Text would land here, because pointer to bool is a standard
// conversion and beats the one to std::string. Pass strings as std::string.
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(const std::string& v) { return v; }
// Enums are recorded by number, so the expected lines hold values such as 1 for
// UnitSpawnDisplayEnum::FadeIn. Renumbering one of these enums changes the expected text. The cast
// to a 64-bit integer makes the result independent of the underlying type.
template <class E>
    requires std::is_enum_v<E>
std::string Text(E v) {
    return std::to_string(static_cast<std::int64_t>(v));
}
// The coordinates are split by a blank, not a comma, so that a cell still reads as one argument in
// a recorded line, as in "ShowAbilityCreatedCard((1 2),1001,0.3)".
std::string Text(Vect v) { return "(" + Text(v.X) + " " + Text(v.Y) + ")"; }
std::string Text(const std::optional<Vect>& v) { return v ? Text(*v) : "none"; }
// Keeps two cases apart that the settlement tests depend on: no area gives "none", while an area
// with no cells gives "[]". Two cells give "[(1 1)(4 1)]".
std::string Text(const std::optional<std::vector<Vect>>& v) {
    if (!v) return "none";
    std::string text = "[";
    for (const Vect& cell : *v) text += Text(cell);
    return text + "]";
}
// A hand card is named by its GUID, which tells two copies of the same card apart, while the
// configuration card below is named by its card id.
std::string Text(const std::shared_ptr<HandCard>& v) { return v ? "guid" + Text(v->GUID) : "null"; }
std::string Text(const std::shared_ptr<const dCard>& v) { return v ? "card" + Text(v->ID) : "null"; }
// A unit is named by the cell it reports itself, so the text depends on its X and Y at the moment
// of the call.
std::string Text(const BattlefieldUnit* v) { return v ? "unit" + Text(Vect(v->X, v->Y)) : "null"; }
std::string Text(const playBattleData& v) { return "player" + Text(v.Index); }
// Only x takes part in the comparison: the spell hint cases expect -1 for player 0 and 1 for
// player 1, and y and z go unchecked.
std::string Text(engine::Vector3 v) { return Text(v.x); }

// A battle screen that records every presentation call with its arguments, and runs the routines it is
// given on its own scheduler, as a screen's frame loop would.
class RecordingScreen : public BattleScreen {
public:
    // Turns one call into one line, for example Rec("LoseCard", 7, 1, 1, 0.4f) into
    // "LoseCard(7,1,1,0.4)". The Text overloads for built-in and standard types must be declared
    // above this template: lookup at instantiation adds only functions from the arguments' own
    // namespaces, which do not include this one.
    template <class... A>
    void Rec(const char* name, const A&... args) {
        // The fold below runs its comma operands from left to right, so `first` is true just for
        // the first argument and a separator is put before each later one. Without arguments the
        // line is the name and "()".
        std::string line = std::string(name) + "(";
        bool first = true;
        ((line += (first ? "" : ","), line += Text(args), first = false), ...);
        calls.push_back(line + ")");
    }

    void LoseCard(std::int32_t guid, std::int32_t playerIndex, std::int32_t display, float delay) override {
        Rec("LoseCard", guid, playerIndex, display, delay);
    }
    void SendLog() override { Rec("SendLog"); }
    void ShowKingDamaged(std::int32_t playerIndex, std::int32_t damage, float delay) override {
        Rec("ShowKingDamaged", playerIndex, damage, delay);
    }
    void ShowCardGained(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card,
                        BattleState::CardGainDisplayEnum display, float delay) override {
        Rec("ShowCardGained", playerIndex, card, display, delay);
    }
    void manaanim(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y) override {
        Rec("manaanim", ownerIndex, extraMana, x, y);
    }
    void ShowRoundManaRestore(std::int32_t playerIndex, std::int32_t mana) override {
        Rec("ShowRoundManaRestore", playerIndex, mana);
    }
    void ShowCardTip(const std::shared_ptr<const dCard>& card, engine::Vector3 position, BattlefieldUnit* unit) override {
        Rec("ShowCardTip", card, position, unit);
    }
    void CreateSpellHint(const std::shared_ptr<const dCard>& card, playBattleData& owner, std::int32_t x,
                         std::int32_t y) override {
        Rec("CreateSpellHint", card, owner, x, y);
    }
    void CloseCardTip() override { Rec("CloseCardTip"); }
    void ShowAbilityCreatedCard(Vect triggerCell, std::int32_t cardId, float delay) override {
        Rec("ShowAbilityCreatedCard", triggerCell, cardId, delay);
    }
    // The two overloads share a name in the interface, so they are recorded under different ones.
    // This one, without a tag, is what the skeleton animation case expects, with a delay of 0.
    void ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX, std::int32_t fromY,
                          std::int32_t toX, std::int32_t toY, float delay) override {
        Rec("ShowTargetEffectAtOnce", playerIndex, effectId, fromX, fromY, toX, toY, delay);
    }
    // The tag is written last and is what sets this overload's line apart besides the name; the
    // cases here expect it to be 0.
    void ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX, std::int32_t fromY,
                          std::int32_t toX, std::int32_t toY, float delay, std::int32_t tag) override {
        Rec("ShowTargetEffectDelayed", playerIndex, effectId, fromX, fromY, toX, toY, delay, tag);
    }
    void ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) override {
        Rec("ShowMindControl", unit, x, y, delay);
    }
    void ShowClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay) override {
        Rec("ShowClonedCard", x, y, cardId, delay);
    }
    void ShowOwnAbilityHint(const std::string& text, float duration, const std::string& picture,
                            const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                            const std::optional<std::vector<Vect>>& area, BattleState::AbilityHintType type) override {
        Rec("ShowOwnAbilityHint", text, duration, picture, card, position, area, type);
    }
    void ShowEnemyAbilityHint(const std::string& text, float duration, const std::string& picture,
                              const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                              const std::optional<std::vector<Vect>>& area,
                              BattleState::AbilityHintType type) override {
        Rec("ShowEnemyAbilityHint", text, duration, picture, card, position, area, type);
    }
    void CenterTip(const std::string& text) override { Rec("CenterTip", text); }
    void StartStrikeClashAnimation() override { Rec("StartStrikeClashAnimation"); }
    void StrikeDestroyAnimation(std::int32_t side) override { Rec("StrikeDestroyAnimation", side); }
    void SetArmAnimatorBool(std::int32_t side, const std::string& parameter, bool value) override {
        Rec("SetArmAnimatorBool", side, parameter, value);
    }
    void PerformUnitDeploy(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay,
                           BattleState::UnitSpawnDisplayEnum display) override {
        Rec("PerformUnitDeploy", x, y, cardId, delay, display);
    }
    void POPDam(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) override {
        Rec("POPDam", x, y, amount, delay);
    }
    void POPHEAL(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) override {
        Rec("POPHEAL", x, y, amount, delay);
    }
    void PlayAttackMotion(std::int32_t x, std::int32_t y, AttackMotion motion, float delay) override {
        Rec("PlayAttackMotion", x, y, motion, delay);
    }
    void DelayUpdateHpDisplay(std::int32_t x, std::int32_t y, float delay) override {
        Rec("DelayUpdateHpDisplay", x, y, delay);
    }
    void ShowUnitVanish(std::int32_t x, std::int32_t y, UnitLeaveDisplayEnum display, float delay,
                        std::int32_t cardId) override {
        Rec("ShowUnitVanish", x, y, display, delay, cardId);
    }
    void FreezeCell(std::int32_t x, std::int32_t y, float delay, bool frozen) override {
        Rec("FreezeCell", x, y, delay, frozen);
    }
    void PopText(std::int32_t x, std::int32_t y, const std::string& text, float delay) override {
        Rec("PopText", x, y, text, delay);
    }
    void BlinkOnAbility(std::int32_t x, std::int32_t y, float duration, CellZoneState state) override {
        Rec("BlinkOnAbility", x, y, duration, state);
    }
    void BlinkUnitOnAbility(std::int32_t x, std::int32_t y, float duration, bool outline) override {
        Rec("BlinkUnitOnAbility", x, y, duration, outline);
    }
    void UpdateMana(bool ownHand, const std::shared_ptr<HandCard>& card) override { Rec("UpdateMana", ownHand, card); }
    void Reveal(bool ownHand, std::int32_t guid, float delay) override { Rec("Reveal", ownHand, guid, delay); }
    void CardChangeBegin() override { Rec("CardChangeBegin"); }
    void setChangeTime(std::int32_t seconds) override { Rec("setChangeTime", seconds); }
    void ShowVictory() override { Rec("ShowVictory"); }
    void ShowDefeat() override { Rec("ShowDefeat"); }
    void StartDeployCountdown15s() override { Rec("StartDeployCountdown15s"); }
    void ShowWaitMask(bool shown) override { Rec("ShowWaitMask", shown); }
    void ResetReplayMask() override { Rec("ResetReplayMask"); }
    // The call is recorded before the routine is handed over, so its line stands ahead of whatever
    // the routine records later. What the routine does then shows up only as frames are stepped.
    void StartScreenRoutine(engine::Routine routine) override {
        Rec("StartScreenRoutine");
        routines.Run(std::move(routine));
    }
    void HideSettlementWaiting() override { Rec("HideSettlementWaiting"); }

    // Lines in the order the calls were made. Tests clear the list when the calls of their
    // preparation should not count.
    std::vector<std::string> calls;
    // Owned by the screen, so a routine started through it goes on only as long as this screen
    // exists.
    engine::RoutineScheduler routines;
};

// Answers the battle's service queries from plain fields. A test changes a field before the call
// that reads it; with the defaults there is neither a guide form nor a guide controller.
class ClientServices : public BattleServicesDouble {
public:
    std::int64_t PlayerId() const override { return playerId; }
    bool IsSkeletonAnimation() const override { return skeleton; }
    // A fixed value keeps the log file name predictable: the construction test expects a file
    // named "417".
    std::int32_t LocalMilliseconds() const override { return 417; }
    GuideFormHook* GuideForm() const override { return form; }
    BattleGuideHook* GuideController() const override { return guide; }
    std::string Account() const override { return account; }
    std::int32_t PVE_TotalNum() const override { return pveBattles; }

    std::int64_t playerId = 5001;
    bool skeleton = false;
    // Not owned. Tests point it at a local object and set it back to null before the body ends,
    // because the fixture and its battle state outlive that local.
    GuideFormHook* form = nullptr;
    BattleGuideHook* guide = nullptr;
    // Used as the prefix of the tutorial preference keys, which makes "acctTuMeDam" a key of this
    // account and "otherTuMeDam" a foreign one.
    std::string account = "acct";
    std::int32_t pveBattles = 0;
};

// Writes down the two guide form calls the tests care about, in the same "name(arguments)" form as
// the screen's lines, so that their relative order can be compared too.
class RecordingGuideForm : public GuideFormDouble {
public:
    void isCanUseVorn(bool allowed) override { calls.push_back("isCanUseVorn(" + Text(allowed) + ")"); }
    void DoGuide(std::int32_t conditionType, std::int32_t index) override {
        calls.push_back("DoGuide(" + Text(conditionType) + "," + Text(index) + ")");
    }
    std::vector<std::string> calls;
};

// The tutorial's controller during (or outside) its scripted battle, keeping the pending step it is given.
class TutorialGuide : public BattleGuideDouble {
public:
    bool IsBattleGuide() const override { return running; }
    std::int32_t ManaInitValue() const override { return 0; }
    std::int32_t AttackID() const override { return 0; }
    void SetSuspend(bool) override {}
    // Keeps only the latest step. `type` still being None therefore means that no step other than
    // None was left pending.
    void SetPendingStep(BattleGuideFlow step, bool message) override {
        type = step;
        hasMessage = message;
    }
    // Whether the scripted battle is in progress. The end-of-battle test switches it to check that
    // the tutorial is told only while it runs.
    bool running = true;
    BattleGuideFlow type = BattleGuideFlow::None;
    bool hasMessage = false;
};

// Takes the place of the link's queue and keeps the frames as posted, so that tests can count
// messages and check the order in which they would have gone out.
class RecordingQueue : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override { frames.push_back(std::move(frame)); }
    // Counts the posted frames of one message type. The id is the big-endian 32-bit number in
    // bytes 8 to 11: the bytes 00 00 01 02 there read as 1 * 256 + 2 = 258.
    std::size_t CountOf(std::int32_t id) const {
        std::size_t count = 0;
        for (const auto& frame : frames) {
            // The size is tested first so that a frame shorter than 12 bytes is skipped instead of
            // being read past its end. The parentheses around the joined bytes are needed because
            // == binds tighter than |.
            if (frame.size() >= 12 && (std::int32_t{frame[8]} << 24 | std::int32_t{frame[9]} << 16 |
                                       std::int32_t{frame[10]} << 8 | std::int32_t{frame[11]}) == id) {
                ++count;
            }
        }
        return count;
    }
    std::vector<std::vector<std::uint8_t>> frames;
};

// Builds a minimal unit card. The ShowDeathHandling case checks the display value handed to
// ShowUnitVanish, so the card carries a definite death display.
std::shared_ptr<dCard_Unit> UnitCard(std::int32_t id) {
    auto card = std::make_shared<dCard_Unit>();
    card->ID = id;
    card->Type = CardType::Unit;
    card->DeathDisplay = UnitLeaveDisplayEnum::IllusionVanish;
    return card;
}

// The same object as a unit card except for its Type, so differences between the two in the
// settlement cases come down to that field and the id.
std::shared_ptr<dCard_Unit> SupportCard(std::int32_t id) {
    auto card = UnitCard(id);
    card->Type = CardType::Support;
    return card;
}

// A client state inside a real battle system, with the recording screen attached, a memory log, a card
// table of three cards, a language source that shows key and arguments, and the link's send queue
// recorded.
class BattleStateClientTest : public ::testing::Test {
public:
    BattleStateClientTest()
        : system(services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr)) {
        // The state is built on a reference to the finished system, and only then stored in it.
        // Tests put a new one in this place the same way when they need a clean battle.
        system.State = std::make_unique<BattleStateClient>(system, logSink);
        system.SetScreen(&screen);
        Networker::Instance().SetSendQueue(queue);
        // Id 101001 is 1001 plus 100000, the relation between a card and its base card that the
        // discard hints work with.
        cards = {{1001, UnitCard(1001)}, {2001, SupportCard(2001)}, {101001, UnitCard(101001)}};
        // The lookup captures this fixture, so it must be taken out again before the fixture is
        // gone. An id that is not in the table gives null instead of throwing.
        DBtools::getCardMod = [this](std::int32_t id) -> std::shared_ptr<const dCard> {
            const auto found = cards.find(id);
            return found == cards.end() ? nullptr : found->second;
        };
        // Shows which key was asked for and with which arguments: "tip_key" with a boxed 5 becomes
        // "tip_key|5". Expected texts can then be written without a real language table.
        SetLanguageTextSource([](const std::string& key, std::span<const Boxed> args) {
            std::string text = key;
            for (const Boxed& arg : args) text += "|" + arg.ToString();
            return text;
        });
    }
    // Undoes the process-wide settings made by the constructor, so that the next test does not
    // reach into a dead fixture. The screen is detached by hand because it is declared after the
    // system and is therefore destroyed before it.
    ~BattleStateClientTest() override {
        system.SetScreen(nullptr);
        Networker::Instance().SetSendQueue(nullptr);
        DBtools::ResetStatics();
        SetLanguageTextSource(nullptr);
    }

    // Reads system.State anew on each call, since several tests replace the state midway. A
    // reference or unit pointer taken from an earlier state must not be kept across such a
    // replacement.
    BattleStateClient& state() { return *system.State; }
    static engine::Runtime& runtime() { return engine::test::CurrentTestRuntime(); }
    // The index must be 0 or 1; it goes into PlayerStates as it is.
    playBattleData& player(std::int32_t index) { return *state().PlayerStates[static_cast<std::size_t>(index)]; }

    // A unit of card 1001 standing on (x, y).
    BattlefieldUnit* PlaceUnit(std::int32_t x, std::int32_t y) {
        BattlefieldUnit* unit = state().MakeUnit(cards.at(1001), x, y);
        state().SetUnitAt(x, y, unit);
        return unit;
    }

    // Puts a card straight into a player's hand, without a draw. The card id has to be in the
    // fixture's table, or at() throws; the GUID is the hand's key and the one that records and
    // card changes refer to.
    std::shared_ptr<HandCard> GiveCard(std::int32_t playerIndex, std::int32_t guid, std::int32_t cardId) {
        auto card = std::make_shared<HandCard>(guid, cards.at(cardId), false);
        card->ID = cardId;
        player(playerIndex).CardInHand.Add(guid, card);
        return card;
    }

    // Counts how often an event is broadcast while `action` runs. Handlers called after the action
    // has returned are not counted.
    std::size_t Broadcasts(UIEventDefine event, const std::function<void()>& action) {
        std::size_t count = 0;
        EventManager::Instance().RegisterEventHandle(event, Callback<>([&count] { ++count; }));
        action();
        // The handler refers to the local counter, so it has to be gone before this function
        // returns. The removal is by event type and not by handler.
        EventManager::Instance().UnRegisterType(event);
        return count;
    }

    // Declared ahead of the system, which is constructed with it: members are initialised in
    // declaration order and destroyed in reverse.
    ClientServices services;
    std::shared_ptr<MemoryLogSink> logSink = std::make_shared<MemoryLogSink>();
    // Must come after the services and before the screen. The state it holds is created in the
    // constructor's body, when the log sink and the other members exist.
    BattleSystem system;
    RecordingScreen screen;
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::map<std::int32_t, std::shared_ptr<const dCard>> cards;
};

// ---- The hooks and the screen calls they make ----

struct HookCase {
    const char* name;
    // Runs on the new state just before the call. In the test with a screen the recorded calls are
    // cleared before this step, so a screen call made here would count towards `expected`.
    std::function<void(BattleStateClientTest&)> setUp;
    std::function<void(BattleStateClientTest&)> call;
    // The complete list of screen calls in order. An empty list is a claim of its own: the hook
    // must leave the screen alone.
    std::vector<std::string> expected;
};

// The table is shared by two tests, one with a screen that compares the calls and one without a
// screen that only requires none to arrive. A new hook added here is covered by both.
std::vector<HookCase> HookCases() {
    using T = BattleStateClientTest;
    const auto none = [](T&) {};
    // The deploy countdown and the waiting mask are expected in a points match, so these cases
    // select that fight type first.
    const auto pvp = [](T& t) { t.system.fightType = static_cast<std::int32_t>(FightType::PvpPointsMatch); };
    // Copies the list into a vector which the case keeps in a local, so the arguments live until
    // the hook has returned.
    const auto args = [](std::initializer_list<Boxed> list) { return std::vector<Boxed>(list); };
    // Some expected values differ from what goes in. The card change time 12.7 is shown as 12, cut
    // and not rounded; damage 4 pops as -4, while healing 3 pops as 3 and healing 0 shows nothing.
    // With skeleton animation a target effect's delay of 0.7 becomes 0. The spell and discard
    // cases list StartScreenRoutine() as their last call, because what the routine shows comes
    // only in later frames.
    return {
        {"Logdebug", none, [](T& t) { t.state().Logdebug("开始部署"); }, {}},
        {"HandleWaitingForPlayersPhase", none, [](T& t) { t.state().HandleWaitingForPlayersPhase(0.1f); }, {}},
        {"HandleBattleStartPhase", none, [](T& t) { t.state().HandleBattleStartPhase(); }, {}},
        {"HandleCardChangePhase", [](T& t) { t.state().CardChangeTimeLeft = 12.7f; },
         [](T& t) { t.state().HandleCardChangePhase(); }, {"CardChangeBegin()", "setChangeTime(12)"}},
        {"HandleCardChangePhaseEnd", none, [](T& t) { t.state().HandleCardChangePhaseEnd(); }, {}},
        {"HandleDeployPhase", pvp, [](T& t) { t.state().HandleDeployPhase(); }, {"StartDeployCountdown15s()"}},
        {"HandleOwnDeployDonePhase", pvp, [](T& t) { t.state().HandleOwnDeployDonePhase(); },
         {"StartDeployCountdown15s()"}},
        {"HandleUnitPhaseEnd", none, [](T& t) { t.state().HandleUnitPhaseEnd(); },
         {"SetArmAnimatorBool(0,撞击中,false)", "SetArmAnimatorBool(1,撞击中,false)"}},
        {"HandleClashEndPhase", pvp, [](T& t) { t.state().HandleClashEndPhase(); }, {"ShowWaitMask(true)"}},
        {"HandleBattleEndPhase before the result", none, [](T& t) { t.state().HandleBattleEndPhase(); }, {}},
        {"SyncStateAfterCardChangeDraw", none, [](T& t) { t.state().SyncStateAfterCardChangeDraw(0); }, {}},
        {"HandleCardChangeReplay", none, [](T& t) { t.state().HandleCardChangeReplay(t.player(0), 3); }, {}},
        {"ShowSpawnedUnit", none,
         [](T& t) { t.state().ShowSpawnedUnit(1001, 1, 2, 0.5f, BattleState::UnitSpawnDisplayEnum::FadeIn); },
         {"PerformUnitDeploy(1,2,1001,0.5,1)"}},
        {"ShowPlayerDamaged", none, [](T& t) { t.state().ShowPlayerDamaged(3, 1, 0.25f, "kind"); },
         {"ShowKingDamaged(1,3,0.25)"}},
        {"ShowUnitDamaged", none, [](T& t) { t.state().ShowUnitDamaged(4, t.PlaceUnit(1, 1), 0.5f); },
         {"POPDam(1,1,-4,0.5)"}},
        {"ShowUnitAction", none,
         [](T& t) { t.state().ShowUnitAction(t.PlaceUnit(2, 0), AttackMotion::Throw, 0.3f); },
         {"PlayAttackMotion(2,0,4,0.3)"}},
        {"UpdateUnitDisplay", none, [](T& t) { t.state().UpdateUnitDisplay(t.PlaceUnit(4, 2), 0.75f); },
         {"DelayUpdateHpDisplay(4,2,0.75)"}},
        {"StrikeClashAnimation", none, [](T& t) { t.state().StrikeClashAnimation(); },
         {"StartStrikeClashAnimation()"}},
        {"UpdateHandCostsOnClient own", none,
         [](T& t) { t.state().UpdateHandCostsOnClient(t.player(0), t.GiveCard(0, 7, 1001)); },
         {"UpdateMana(true,guid7)"}},
        {"UpdateHandCostsOnClient opponent", none,
         [](T& t) { t.state().UpdateHandCostsOnClient(t.player(1), t.GiveCard(1, 8, 1001)); },
         {"UpdateMana(false,guid8)"}},
        {"ShowCenterTipOnClient", none,
         [args](T& t) {
             // The centre tip uses its key as given and ends up as "tip_key|5", whereas the
             // passive ability hint further down is expected with "brul_" in front of its key.
             const auto parts = args({Boxed(5)});
             t.state().ShowCenterTipOnClient("tip_key", FLogger::Args(parts));
         },
         {"CenterTip(tip_key|5)"}},
        {"ShowCardGainedOnClient", none,
         [](T& t) {
             // The card is really in player 1's hand when the hook runs; the recorded line names
             // it by GUID 9, not by its card id 2001.
             t.state().ShowCardGainedOnClient(1, t.GiveCard(1, 9, 2001), 0.2f,
                                              BattleState::CardGainDisplayEnum::FromLibrary);
         },
         {"ShowCardGained(1,guid9,1,0.2)"}},
        {"ShowExtraManaOnClient", none, [](T& t) { t.state().ShowExtraManaOnClient(0, 2, 1, 0); },
         {"manaanim(0,2,1,0)"}},
        {"ShowManaRestoredOnClient", none, [](T& t) { t.state().ShowManaRestoredOnClient(0, 5); },
         {"ShowRoundManaRestore(0,5)"}},
        {"ShowBurnCardOnClient own", none, [](T& t) { t.state().ShowBurnCardOnClient(0, 2001); },
         {"ShowOwnAbilityHint(brul_异能提示_我方烧卡,1,2001,card2001,none,none,3)"}},
        {"ShowBurnCardOnClient opponent", none, [](T& t) { t.state().ShowBurnCardOnClient(1, 1001); },
         {"ShowEnemyAbilityHint(brul_异能提示_敌方烧卡,1,1001,card1001,none,none,3)"}},
        {"DiscardHint", none, [](T& t) { t.state().DiscardHint(1, 0.5f, t.cards.at(1001)); },
         {"StartScreenRoutine()"}},
        {"ShowHandCardLossOnClient", none,
         [](T& t) {
             t.state().ShowHandCardLossOnClient(t.player(1), 7, BattleState::CardLossDisplayEnum::Discarded, 0.4f);
         },
         {"LoseCard(7,1,1,0.4)"}},
        {"ShowSpellUseHintOnClient own", none,
         [](T& t) { t.state().ShowSpellUseHintOnClient(t.cards.at(2001), t.player(0), 2, 1, 2.0f); },
         {"ShowCardTip(card2001,-1,null)", "CreateSpellHint(card2001,player0,2,1)", "StartScreenRoutine()"}},
        {"ShowSpellUseHintOnClient opponent", none,
         [](T& t) { t.state().ShowSpellUseHintOnClient(t.cards.at(2001), t.player(1), 4, 1, 2.0f); },
         {"ShowCardTip(card2001,1,null)", "CreateSpellHint(card2001,player1,4,1)", "StartScreenRoutine()"}},
        {"ShowAbilityCreatedCard", none, [](T& t) { t.state().ShowAbilityCreatedCard(Vect(1, 2), 1001, 0.3f); },
         {"ShowAbilityCreatedCard((1 2),1001,0.3)"}},
        {"IsPreAttackTutorial", none,
         [](T& t) { EXPECT_FALSE(t.state().IsPreAttackTutorial(t.PlaceUnit(3, 0), t.PlaceUnit(2, 0))); }, {}},
        {"ShowTargetEffectOnClient delayed", none,
         [](T& t) { t.state().ShowTargetEffectOnClient(0, "fx_fire", 1, 1, 4, 1, 0.7f); },
         {"ShowTargetEffectDelayed(0,fx_fire,1,1,4,1,0.7,0)"}},
        {"ShowTargetEffectOnClient skeleton", [](T& t) { t.services.skeleton = true; },
         [](T& t) { t.state().ShowTargetEffectOnClient(0, "fx_fire", 1, 1, 4, 1, 0.7f); },
         {"ShowTargetEffectAtOnce(0,fx_fire,1,1,4,1,0)"}},
        {"ShowMindControl", none, [](T& t) { t.state().ShowMindControl(t.PlaceUnit(1, 1), 4, 1, 0.5f); },
         {"ShowMindControl(unit(1 1),4,1,0.5)"}},
        {"ShowEffectOnClient", none, [](T& t) { t.state().ShowEffectOnClient(2, 1, 1, "fx_ice"); },
         {"ShowTargetEffectDelayed(1,fx_ice,2,1,2,1,0,0)"}},
        {"ShowEffectSettlementOnClient", none,
         [](T& t) {
             // A duration of 1.0 reaches the banner as 0.9, and the empty area arrives as "none".
             // No blink is expected for this support card.
             t.state().ShowEffectSettlementOnClient(1, 1, 0, "k", "a", 1.0f, t.cards.at(2001), {}, Hint::Harmful);
         },
         {"ShowOwnAbilityHint(brul_k|a,0.9,2001,card2001,(1 1),none,0)"}},
        {"ShowExposedCardOnClient", none, [](T& t) { t.state().ShowExposedCardOnClient(7, t.player(1), 0.2f); },
         {"Reveal(false,7,0.2)"}},
        {"ShowUnitCopiedToHand", none, [](T& t) { t.state().ShowUnitCopiedToHand(t.PlaceUnit(3, 2), 0.4f); },
         {"ShowClonedCard(3,2,1001,0.4)"}},
        {"ShowPassiveAbilityHintOnClient", none,
         [args](T& t) {
             // Two arguments of different types check that both are passed on and in order, giving
             // "brul_passive|4|x".
             const auto parts = args({Boxed(4), Boxed(std::string("x"))});
             t.state().ShowPassiveAbilityHintOnClient(2, 0, "passive", 0.3f, FLogger::Args(parts));
         },
         {"PopText(2,0,brul_passive|4|x,0.3)"}},
        {"ShowFrozenCellsOnClient", none, [](T& t) { t.state().ShowFrozenCellsOnClient(3, 2, 0.1f); },
         {"FreezeCell(3,2,0.1,true)"}},
        {"ShowUnitHealed", none, [](T& t) { t.state().ShowUnitHealed(t.PlaceUnit(1, 1), 3, 0.5f); },
         {"POPHEAL(1,1,3,0.5)"}},
        {"ShowUnitHealed by nothing", none, [](T& t) { t.state().ShowUnitHealed(t.PlaceUnit(1, 1), 0, 0.5f); }, {}},
        {"ShowUnitHealed without a unit", none, [](T& t) { t.state().ShowUnitHealed(nullptr, 3, 0.5f); }, {}},
        {"SettleUnitDeaths", none, [](T& t) { EXPECT_FALSE(t.state().SettleUnitDeaths()); }, {}},
        {"ShowUnitLeave", none,
         [](T& t) { t.state().ShowUnitLeave(t.PlaceUnit(5, 0), 0.2f, UnitLeaveDisplayEnum::ToHand); },
         {"ShowUnitVanish(5,0,2,0.2,1001)"}},
        {"GameOver", none, [](T& t) { t.state().GameOver(1, GameOverReason::PlayerHpZero); }, {}},
        {"GameOver in a replay", [](T& t) { t.state().IsReplay = true; },
         [](T& t) { t.state().GameOver(1, GameOverReason::PlayerHpZero); },
         {"StrikeDestroyAnimation(0)", "ResetReplayMask()"}},
        {"ShowDeathHandling", none, [](T& t) { t.state().ShowDeathHandling(t.PlaceUnit(0, 1)); },
         {"ShowUnitVanish(0,1,4,0,0)"}},
    };
}

// Runs each table entry against the recording screen. The comparison is exact, so a missing, extra
// or reordered call fails as well as a wrong argument, and the trace names the case.
TEST_F(BattleStateClientTest, EveryHookMakesItsScreenCallsWithTheirArguments) {
    for (const HookCase& c : HookCases()) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh state in the same system, screen flags and services.
        system.State = std::make_unique<BattleStateClient>(system, logSink);
        // The fight type and the skeleton flag live outside the state and would carry over from an
        // earlier case, so they are set back by hand.
        system.fightType = 0;
        services.skeleton = false;
        screen.calls.clear();
        c.setUp(*this);
        c.call(*this);
        EXPECT_EQ(screen.calls, c.expected);
    }
}

// Runs the same table with the screen detached: hooks have to cope with its absence. The second
// half then checks that storing records, applying them and checking the battle's end do not depend
// on a screen.
TEST_F(BattleStateClientTest, WithoutAScreenNoHookReachesTheScreenAndTheRulesStatePartsStillRun) {
    system.SetScreen(nullptr);
    for (const HookCase& c : HookCases()) {
        SCOPED_TRACE(c.name);
        system.State = std::make_unique<BattleStateClient>(system, logSink);
        c.setUp(*this);
        c.call(*this);
    }
    EXPECT_TRUE(screen.calls.empty());

    // The record store, the deploy handler and the end check are not presentation.
    system.State = std::make_unique<BattleStateClient>(system, logSink);
    // Round and record number must agree for the record to be applied by the deploy handler below.
    state().RoundNumber = 2;
    state().CurrentPhase = GamePhase::DeployPhase;
    // Drops notifications left from the hook cases, so that the comparison sees only the one for
    // storing this record.
    system.msgType.clear();
    state().OnDeployRecordReceived(RoundDeployRecord{2, 77, {}, {}, {}, {}});
    EXPECT_EQ(system.msgType, std::vector<std::int32_t>{BattleSystem::kRecordStored});
    // The record for round 2 is already stored, so a single handler call applies it and announces
    // the end of deployment, even without a screen.
    EXPECT_EQ(Broadcasts(UIEventDefine::UIDeployEndState, [&] { state().HandleDeployPhase(); }), 1u);

    // Player 0's life of 10 is set against the 9 in the result below, while player 1's 4 agrees
    // with it. One mismatch is enough for the log upload.
    player(0).SetLife(10);
    player(1).SetLife(4);
    state().GameOver(0, GameOverReason::PlayerHpZero);
    EXPECT_EQ(state().CurrentPhase, GamePhase::BattleEndPhase);
    auto result = std::make_shared<ResFightResultMessage>();
    result->Vectory(services.playerId);
    result->Reason(static_cast<std::int32_t>(GameOverReason::PlayerHpZero));
    result->Hp1(9);  // the own life differs: the log goes up over the link
    result->Hp2(4);
    system.FightResult(result);
    state().HandleBattleEndPhase();
    // The count covers the whole test, including the hook cases above, so the upload after the end
    // check is the only one.
    EXPECT_EQ(queue->CountOf(ReqSaveFightLogMessage::ID), 1u);
    EXPECT_EQ(system.HP1, 0);
    EXPECT_TRUE(screen.calls.empty());
}

// ---- The round records and the lockstep ----

TEST_F(BattleStateClientTest, ASecondRecordForAStoredRoundIsIgnoredEvenWhenItDiffers) {
    // Round 2 is current, so the first record is neither late nor ahead, and the only question is
    // what happens to a duplicate.
    state().RoundNumber = 2;
    system.msgType.clear();
    state().OnDeployRecordReceived(RoundDeployRecord{2, 111, {CardUsePlan(1001, 7, 2, 1, 1, true)}, {}, {}, {}});
    // Differs from the first in seed and in the side that uses a card, so that an overwrite or a
    // merge of the two would show in the checks below.
    state().OnDeployRecordReceived(RoundDeployRecord{2, 222, {}, {CardUsePlan(2001, 8, 2, 4, 1, false)}, {}, {}});

    ASSERT_EQ(state().RoundDeployRecords.size(), 1u);
    const RoundDeployRecord& kept = state().RoundDeployRecords.at(2);
    EXPECT_EQ(kept.Seed, 111);
    EXPECT_EQ(kept.Player1CardUses.size(), 1u);
    EXPECT_TRUE(kept.Player2CardUses.empty());
    EXPECT_EQ(state().LastReceivedRound, 2);
    // One notification and one log line for two deliveries: the duplicate is dropped before either
    // is produced.
    EXPECT_EQ(system.msgType, std::vector<std::int32_t>{BattleSystem::kRecordStored});
    EXPECT_EQ(logSink->lines, std::vector<std::string>{"收到部署记录  ==  回合部署记录.回合数   ==    2  "});
}

// Checks catching up. A record for the current round leaves the time scale at 1; one for round 5
// while round 3 is played raises it to 3.
TEST_F(BattleStateClientTest, ARecordAheadOfTheRoundTriplesTheSpeedUntilThatRoundStarts) {
    state().RoundNumber = 3;
    state().OnDeployRecordReceived(RoundDeployRecord{3, 1, {}, {}, {}, {}});
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    state().OnDeployRecordReceived(RoundDeployRecord{5, 2, {}, {}, {}, {}});
    EXPECT_EQ(engine::Time::Scale(), 3.0f);
    EXPECT_EQ(state().LastReceivedRound, 5);

    // Starting round 4 is not enough, since the latest record is for round 5. The scale returns to
    // 1 only when the round number reaches it.
    state().OnStartRound();
    ASSERT_EQ(state().RoundNumber, 4);
    EXPECT_EQ(engine::Time::Scale(), 3.0f);
    state().OnStartRound();
    ASSERT_EQ(state().RoundNumber, 5);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

// The record for round 4 arrives in round 1 and speeds time up, so the reconnect has both a raised
// scale and a stored record to clear away.
TEST_F(BattleStateClientTest, ReconnectInitRestoresTheSpeedAndForgetsTheRecords) {
    state().RoundNumber = 1;
    state().OnDeployRecordReceived(RoundDeployRecord{4, 1, {}, {}, {}, {}});
    ASSERT_EQ(engine::Time::Scale(), 3.0f);
    state().ReconnectInit();
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_TRUE(state().RoundDeployRecords.empty());
    // A record of the same round is taken again after the reconnect.
    state().OnDeployRecordReceived(RoundDeployRecord{4, 9, {}, {}, {}, {}});
    // Seed 9 instead of 1 shows that the duplicate rule no longer sees the record from before the
    // reconnect.
    EXPECT_EQ(state().RoundDeployRecords.at(4).Seed, 9);
}

struct LockstepCase {
    const char* name;
    // Which of the two players is the local one; the other is the opponent whose side is filled
    // from the record.
    std::int32_t localIndex;
};

class BattleStateClientLockstepTest : public BattleStateClientTest,
                                      public ::testing::WithParamInterface<LockstepCase> {};

// Follows one round's record from receipt to use, once for each local side. The opponent's plan,
// burned card and the random seed come from the record, the local plan stays, and the end of
// deployment is announced a single time.
TEST_P(BattleStateClientLockstepTest, TheCurrentRoundsRecordIsAppliedOnceAndEndsTheFrame) {
    const std::int32_t local = GetParam().localIndex;
    const std::int32_t opponent = 1 - local;
    system.LocalPlayerIndex = local;
    system.fightType = static_cast<std::int32_t>(FightType::PvpPointsMatch);
    state().RoundNumber = 2;
    state().CurrentPhase = GamePhase::DeployPhase;
    // The points match would let this timer run down, so finding it still at 30 afterwards shows
    // that the handler finished with the record and did not go on to the timer.
    state().DeployTimeLeft = 30;
    // The record refers to cards by GUID, so the opponent needs 21 and 22 in hand for the use and
    // the burn to be found. GUID 99 is left out on purpose.
    GiveCard(opponent, 21, 1001);
    GiveCard(opponent, 22, 2001);
    player(opponent).SetRemainingMana(5);

    RoundDeployRecord record{2, 4242, {}, {}, {}, {}};
    // The opponent's side of the record: one use of a card it holds, one of a GUID it does not hold, and
    // the burn of GUID 22. The own side holds one use, so the own plan stays.
    std::vector<CardUsePlan>& opponentUses = opponent == 0 ? record.Player1CardUses : record.Player2CardUses;
    // These references pick the record's list by side, so the rest of the test can speak of own
    // and opponent whichever index is local.
    std::vector<CardUsePlan>& ownUses = local == 0 ? record.Player1CardUses : record.Player2CardUses;
    opponentUses = {CardUsePlan(1001, 21, 2, opponent == 0 ? 1 : 4, 1, true), CardUsePlan(1001, 99, 2, 0, 0, true)};
    ownUses = {CardUsePlan(2001, 31, 2, 0, 0, false)};
    (opponent == 0 ? record.Player1BurnedCard : record.Player2BurnedCard) = Vect(22, 2001);
    // Has the same entry as the own side of the record, the case in which the local plan needs no
    // replacement.
    player(local).RoundDeployPlan = {CardUsePlan(2001, 31, 2, 0, 0, false)};

    state().OnDeployRecordReceived(record);
    screen.calls.clear();
    // Three handler calls are made under one count, two for the deploy phase and one for the phase
    // after it. An event or plan applied again would raise the count or lengthen the opponent's
    // plan.
    const std::size_t ends = Broadcasts(UIEventDefine::UIDeployEndState, [&] {
        runtime().StepFrames(1, 0.1);
        state().HandleDeployPhase();
        // The recording screen does not move the phase on: later frames apply nothing again.
        runtime().StepFrames(1, 0.1);
        state().HandleDeployPhase();
        state().HandleOwnDeployDonePhase();
    });

    EXPECT_EQ(ends, 1u);
    // The frame that applies the record runs no timer.
    EXPECT_EQ(state().DeployTimeLeft, 30);
    EXPECT_TRUE(screen.calls.empty());
    // A second generator with the record's seed must give the same next number. This holds only if
    // the battle was seeded with 4242 and has drawn nothing since; a reseeding on a later frame
    // alone would not show here.
    RandomFactory expected(4242);
    EXPECT_EQ(system.randomFactory.NextInt(1000000), expected.NextInt(1000000));
    const playBattleData& opp = player(opponent);
    // The record lists two uses for the opponent, but only the one with GUID 21 is kept, because
    // 99 is not in the hand.
    ASSERT_EQ(opp.RoundDeployPlan.size(), 1u);
    EXPECT_EQ(opp.RoundDeployPlan[0].CardGuid, 21);
    ASSERT_TRUE(opp.RoundBurnedCard);
    EXPECT_EQ(opp.RoundBurnedCard->GUID, 22);
    EXPECT_EQ(player(local).RoundDeployPlan.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothSides, BattleStateClientLockstepTest,
                         ::testing::Values(LockstepCase{"local0", 0}, LockstepCase{"local1", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The deploy timer ----

struct TimerCase {
    const char* name;
    FightType type;
    // Whether the timer, the over-time chat and the countdown are expected to run for this fight
    // type.
    bool counts;
};

class BattleStateClientTimerTest : public BattleStateClientTest, public ::testing::WithParamInterface<TimerCase> {};

// No record is stored for round 3, so the handler does not end the deploy phase and gets as far as
// the timer. PvE fight types must leave both the time and the chat state as they were.
TEST_P(BattleStateClientTimerTest, TheDeployTimerAndTheOverTimeChatRunOnlyOutsidePve) {
    system.fightType = static_cast<std::int32_t>(GetParam().type);
    state().RoundNumber = 3;
    state().CurrentPhase = GamePhase::DeployPhase;
    state().DeployTimeLeft = 20;
    system.AIChat.AIOverTimeState = 0;
    runtime().StepFrames(1, 0.25);
    state().HandleDeployPhase();
    if (GetParam().counts) {
        // Compares with the engine's own frame delta, the amount the handler is expected to take
        // off.
        EXPECT_FLOAT_EQ(state().DeployTimeLeft, 20 - engine::Time::Delta());
        // With a delta of 0 the line above would hold without the timer moving, so this one asks
        // for real progress.
        EXPECT_LT(state().DeployTimeLeft, 20);
        EXPECT_EQ(system.AIChat.AIOverTimeState, 3);
        EXPECT_EQ(screen.calls, std::vector<std::string>{"StartDeployCountdown15s()"});
    } else {
        EXPECT_EQ(state().DeployTimeLeft, 20);
        EXPECT_EQ(system.AIChat.AIOverTimeState, 0);
        EXPECT_TRUE(screen.calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(FightTypes, BattleStateClientTimerTest,
                         ::testing::Values(TimerCase{"PveCampaign", FightType::PveCampaign, false},
                                           TimerCase{"PveStarSea", FightType::PveStarSea, false},
                                           TimerCase{"PvpPointsMatch", FightType::PvpPointsMatch, true},
                                           TimerCase{"PvpTreasury", FightType::PvpTreasury, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The round-finished notice ----

TEST_F(BattleStateClientTest, TheRoundFinishedNoticeRepeatsEachSecondUntilTheNextRound) {
    // A points match is needed for the waiting broadcast, which a PvE fight does not send.
    system.fightType = static_cast<std::int32_t>(FightType::PvpPointsMatch);
    state().RoundNumber = 4;
    state().CurrentPhase = GamePhase::ClashEndPhase;
    state().PhaseElapsed = 0;
    std::size_t waiting = Broadcasts(UIEventDefine::UIBattleWaiting, [&] {
        // Ten frames of 0.25 s make 2.5 s, which holds two full seconds and so two notices. The
        // step is exact in binary, so no rounding can shift a notice by a frame.
        for (int frame = 0; frame < 10; ++frame) state().AdvanceTime(0.25f, 0.25f, 10);
    });
    EXPECT_EQ(queue->CountOf(ReqPlayFinishMessage::ID), 2u);
    EXPECT_EQ(waiting, 2u);
    // The notice alone does not move the round on; the phase stays and the notice is repeated.
    EXPECT_EQ(state().CurrentPhase, GamePhase::ClashEndPhase);
}

// Covers the digest switch in three steps: switched off, switched on with a repeated notice, and
// after the log has been emptied. The handler is called directly, so no second has to pass between
// notices.
TEST_F(BattleStateClientTest, AnAutoplayRunWritesEachRoundsDigestOnceAndUploadsTheLogBeforeEachNotice) {
    system.fightType = static_cast<std::int32_t>(FightType::PvpPointsMatch);
    // Lists the message ids in posting order, where CountOf gives only a number. It reads bytes 8
    // to 11 without a size test, so each posted frame must have at least 12 bytes.
    const auto ids = [&] {
        std::vector<std::int32_t> out;
        for (const auto& frame : queue->frames) {
            out.push_back(std::int32_t{frame[8]} << 24 | std::int32_t{frame[9]} << 16 | std::int32_t{frame[10]} << 8 |
                          std::int32_t{frame[11]});
        }
        return out;
    };
    const auto digestLines = [&] {
        std::size_t count = 0;
        // rfind with position 0 can match only at the start, which makes it a prefix test: a line
        // that merely contains the tag further on is not counted.
        for (const std::string& line : state().battleLog.strLog) count += line.rfind(kRoundDigestTag, 0) == 0 ? 1 : 0;
        return count;
    };
    // A player's client: the log and the notices stay as they are.
    state().RoundNumber = 2;
    state().HandleClashEndPhase();
    EXPECT_EQ(digestLines(), 0u);
    EXPECT_EQ(ids(), std::vector<std::int32_t>{ReqPlayFinishMessage::ID});

    // A static switch shared by the whole process. It is turned off again before the checks, so
    // that a failed assertion cannot leave it on for later tests.
    BattleSystem::WriteRoundDigests = true;
    queue->frames.clear();
    state().RoundNumber = 3;
    state().HandleClashEndPhase();
    // The repeat of the notice uploads again but writes no second line.
    state().HandleClashEndPhase();
    BattleSystem::WriteRoundDigests = false;
    ASSERT_EQ(digestLines(), 1u);
    const std::string& line = state().battleLog.strLog.back();
    // The digest can be computed again here because nothing in between has changed the state. The
    // two blanks at the end are the ones the log adds to an entry.
    EXPECT_EQ(line, std::string(kRoundDigestTag) + RoundDigest(state()) + "  ");
    // Reads the digest back from the log's full text under its round number, 3, to check that
    // writer and reader agree on the format.
    EXPECT_EQ(ReadRoundDigests(state().battleLog.Text()).at(3), RoundDigest(state()));
    // Two clash ends give two pairs, each with the log upload ahead of the notice. The repeat
    // uploads again even though it adds no line.
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{ReqSaveFightLogMessage::ID, ReqPlayFinishMessage::ID,
                                                ReqSaveFightLogMessage::ID, ReqPlayFinishMessage::ID}));

    // The link went after the digest was written (its upload lost with it) and the battle view was made
    // again, which empties the log: the re-entered round's clash end writes the digest once more.
    BattleSystem::WriteRoundDigests = true;
    // Emptying the log has to bring the digest line back for a round that was already written. The
    // two calls after it again leave just one.
    state().ClearLog();
    state().HandleClashEndPhase();
    state().HandleClashEndPhase();
    BattleSystem::WriteRoundDigests = false;
    EXPECT_EQ(digestLines(), 1u);
    EXPECT_EQ(ReadRoundDigests(state().battleLog.Text()).at(3), RoundDigest(state()));
}

TEST_F(BattleStateClientTest, NoNoticeAtTheRoundLimitAndNoWaitingBroadcastInPve) {
    // At the last round there is no next one to ask for, so the handler must send nothing and
    // leave the elapsed time at 1.5.
    state().RoundNumber = state().MaxRounds;
    state().CurrentPhase = GamePhase::ClashEndPhase;
    state().PhaseElapsed = 1.5f;
    state().HandleClashEndPhase();
    EXPECT_EQ(queue->CountOf(ReqPlayFinishMessage::ID), 0u);
    EXPECT_EQ(state().PhaseElapsed, 1.5f);
    EXPECT_TRUE(screen.calls.empty());

    // A PvE round before the limit still sends the notice but without the waiting broadcast. The
    // elapsed time starts again from 0, which is what spaces the repeats.
    state().RoundNumber = 2;
    system.fightType = static_cast<std::int32_t>(FightType::PveCampaign);
    EXPECT_EQ(Broadcasts(UIEventDefine::UIBattleWaiting, [&] { state().HandleClashEndPhase(); }), 0u);
    EXPECT_EQ(queue->CountOf(ReqPlayFinishMessage::ID), 1u);
    EXPECT_EQ(state().PhaseElapsed, 0);
}

// A replay has no one to wait for: the same handler that otherwise sends a notice starts round 4
// itself, resets the round time and skips the card change phase.
TEST_F(BattleStateClientTest, AReplayGoesOnToTheNextRoundWithoutANotice) {
    state().IsReplay = true;
    state().RoundNumber = 3;
    state().RoundElapsed = 7;
    state().CurrentPhase = GamePhase::ClashEndPhase;
    state().HandleClashEndPhase();
    EXPECT_EQ(state().RoundNumber, 4);
    EXPECT_EQ(state().CurrentPhase, GamePhase::BattleStartPhase);
    EXPECT_FALSE(state().HasCardChangePhase);
    EXPECT_EQ(state().RoundElapsed, 0);
    EXPECT_EQ(queue->CountOf(ReqPlayFinishMessage::ID), 0u);
}

// ---- Hints ----

struct DiscardCase {
    const char* name;
    // The full card id; the hint is expected to name the base card derived from it.
    std::int32_t cardId;
    std::int32_t playerIndex;
    std::string expected;
};

class BattleStateClientDiscardTest : public BattleStateClientTest,
                                     public ::testing::WithParamInterface<DiscardCase> {};

// The hint is shown by a routine on the screen, so the test looks three times: right after the
// call, before the delay is over and after it.
TEST_P(BattleStateClientDiscardTest, TheDiscardHintNamesTheBaseCardAfterItsDelay) {
    const DiscardCase& c = GetParam();
    // Built directly and not taken from the fixture's table, so ids such as 200007 can be used
    // without a table entry.
    auto card = UnitCard(c.cardId);
    state().DiscardHint(c.playerIndex, 0.5f, card);
    ASSERT_EQ(screen.calls, std::vector<std::string>{"StartScreenRoutine()"});
    // Three frames of 0.1 s come to 0.3 s, short of the 0.5 s delay. The five frames below bring
    // it to 0.8 s, well past it, so frame rounding does not matter.
    runtime().StepFrames(3, 0.1);
    EXPECT_EQ(screen.calls.size(), 1u) << "shown before its delay";
    runtime().StepFrames(5, 0.1);
    ASSERT_EQ(screen.calls.size(), 2u);
    EXPECT_EQ(screen.calls[1], c.expected);
}

// The expected base id is what remains after whole steps of 100000: 101001 gives 1001 and 200007
// gives 7. An id of exactly 100000 stays as it is and does not become 0. The base id is used for
// the name and the picture, while the card argument keeps the full id.
INSTANTIATE_TEST_SUITE_P(
    Cards, BattleStateClientDiscardTest,
    ::testing::Values(
        DiscardCase{"Twinkle", 101001, 0,
                    "ShowOwnAbilityHint(brul_失去卡牌：{0}|brul_Name1001,0.5,1001,card101001,none,none,4)"},
        DiscardCase{"Plain", 1001, 1,
                    "ShowEnemyAbilityHint(brul_失去卡牌：{0}|brul_Name1001,0.5,1001,card1001,none,none,4)"},
        DiscardCase{"AtTheOffset", 100000, 1,
                    "ShowEnemyAbilityHint(brul_失去卡牌：{0}|brul_Name100000,0.5,100000,card100000,none,none,4)"},
        DiscardCase{"SecondTwinkle", 200007, 0,
                    "ShowOwnAbilityHint(brul_失去卡牌：{0}|brul_Name7,0.5,7,card200007,none,none,4)"}),
    [](const auto& info) { return std::string(info.param.name); });

// With a duration of 1.0 the tip should close at 0.9 s. The two looks at 0.8 s and 1.0 s lie on
// either side of that moment.
TEST_F(BattleStateClientTest, TheSpellHintClosesTheCardTipAfterNineTenthsOfItsDuration) {
    state().ShowSpellUseHintOnClient(cards.at(2001), player(0), 1, 1, 1.0f);
    screen.calls.clear();
    runtime().StepFrames(8, 0.1);  // 0.8 s
    EXPECT_TRUE(screen.calls.empty());
    runtime().StepFrames(2, 0.1);  // 1.0 s
    EXPECT_EQ(screen.calls, std::vector<std::string>{"CloseCardTip()"});
}

TEST_F(BattleStateClientTest, EachCentreTipAddsSixTenthsToTheTipInterval) {
    screen.TipInterval = 1.0f;
    state().ShowCenterTipOnClient("a", {});
    state().ShowCenterTipOnClient("b", {});
    EXPECT_FLOAT_EQ(screen.TipInterval, 2.2f);
}

struct SettlementCase {
    const char* name;
    std::int32_t cardId;  // 0: no card
    // Places a unit of card 1001 on (1, 1), the trigger cell. It decides about the blink there and
    // supplies the picture when no card is given.
    bool unitOnTrigger;
    std::int32_t playerIndex;
    // The cells passed as the effect's area. An empty list reaches the banner as "none".
    std::vector<Vect> area;
    Hint hint;
    std::vector<std::string> expected;
};

class BattleStateClientSettlementTest : public BattleStateClientTest,
                                        public ::testing::WithParamInterface<SettlementCase> {};

TEST_P(BattleStateClientSettlementTest, TheSettlementHintBlinksItsCellsAndShowsTheBanner) {
    const SettlementCase& c = GetParam();
    if (c.unitOnTrigger) PlaceUnit(1, 1);
    const std::shared_ptr<const dCard> card = c.cardId != 0 ? cards.at(c.cardId) : nullptr;
    state().ShowEffectSettlementOnClient(1, 1, c.playerIndex, "k", "a", 1.0f, card, c.area, c.hint);
    EXPECT_EQ(screen.calls, c.expected);
}

// With a unit card the trigger cell blinks first, as a unit if one stands there and as a cell if
// not; a support card has no trigger blink. Each area cell then gets a unit blink without outline
// and a cell blink, with state 1 when harmful and 3 when beneficial. If the area is just the
// unit's own cell, that cell is taken out and the banner gets "[]". Discard and UnitDeath expect
// no blinks.
INSTANTIATE_TEST_SUITE_P(
    Hints, BattleStateClientSettlementTest,
    ::testing::Values(
        SettlementCase{"UnitAloneInItsAreaBlinksOnlyTheTrigger", 1001, true, 0, {Vect(1, 1)}, Hint::Beneficial,
                       {"BlinkUnitOnAbility(1,1,0.9,true)",
                        "ShowOwnAbilityHint(brul_k|a,0.9,1001,card1001,(1 1),[],1)"}},
        SettlementCase{"UnitCardOnAnEmptyCellWithAnArea", 1001, false, 1, {Vect(1, 1), Vect(4, 1)}, Hint::Harmful,
                       {"BlinkOnAbility(1,1,0.9,0)", "BlinkUnitOnAbility(1,1,0.9,false)", "BlinkOnAbility(1,1,0.9,1)",
                        "BlinkUnitOnAbility(4,1,0.9,false)", "BlinkOnAbility(4,1,0.9,1)",
                        "ShowEnemyAbilityHint(brul_k|a,0.9,1001,card1001,(1 1),[(1 1)(4 1)],0)"}},
        SettlementCase{"SupportCardAreaIsHealRangeWhenBeneficial", 2001, true, 0, {Vect(1, 1)}, Hint::Beneficial,
                       {"BlinkUnitOnAbility(1,1,0.9,false)", "BlinkOnAbility(1,1,0.9,3)",
                        "ShowOwnAbilityHint(brul_k|a,0.9,2001,card2001,(1 1),[(1 1)],1)"}},
        SettlementCase{"SupportCardWithoutAreaBlinksNothing", 2001, false, 0, {}, Hint::Harmful,
                       {"ShowOwnAbilityHint(brul_k|a,0.9,2001,card2001,(1 1),none,0)"}},
        SettlementCase{"DiscardBlinksNothing", 1001, true, 0, {Vect(2, 2)}, Hint::Discard,
                       {"ShowOwnAbilityHint(brul_k|a,0.9,1001,card1001,(1 1),[(2 2)],4)"}},
        SettlementCase{"NoCardTakesThePictureOfTheUnitOnTheTrigger", 0, true, 1, {}, Hint::UnitDeath,
                       {"ShowEnemyAbilityHint(brul_k|a,0.9,1001,null,(1 1),none,2)"}},
        SettlementCase{"NoCardAndNoUnitHasNoPicture", 0, false, 0, {}, Hint::Harmful,
                       {"ShowOwnAbilityHint(brul_k|a,0.9,,null,(1 1),none,0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Tutorial flags and the guide ----

struct TeachCase {
    const char* name;
    std::int32_t pveBattles;
    // Preference keys set to 1 before the flags are read, written out with the account prefix.
    std::vector<std::string> taughtKeys;
    // NotTaughtOwnLife, NotTaughtEnemyLife, NotTaughtAttackPlayer, NotTaughtUnitFight.
    std::array<bool, 4> expected;
};

class BattleStateClientTeachTest : public BattleStateClientTest, public ::testing::WithParamInterface<TeachCase> {};

// The flags mean "not yet taught", so a key that is set turns its flag false. The foreign
// account's key is present in each case and must make no difference.
TEST_P(BattleStateClientTeachTest, TheTutorialFlagsComeFromTheAccountsPreferenceKeys) {
    const TeachCase& c = GetParam();
    services.pveBattles = c.pveBattles;
    for (const std::string& key : c.taughtKeys) engine::Prefs::SetInt(key, 1);
    // Another account's keys do not count.
    engine::Prefs::SetInt("otherTuMeDam", 1);
    state().SetTeachinData();
    EXPECT_EQ((std::array<bool, 4>{state().NotTaughtOwnLife, state().NotTaughtEnemyLife, state().NotTaughtAttackPlayer,
                                   state().NotTaughtUnitFight}),
              c.expected);
}

// Key and flag pair up as TuMeDam with the first flag, TuEnDam with the second, TuAtkpc with the
// third and TuAtEa with the fourth. With 4 earlier PvE battles the keys still decide; with 5 the
// flags are false without a key.
INSTANTIATE_TEST_SUITE_P(
    Keys, BattleStateClientTeachTest,
    ::testing::Values(TeachCase{"NothingTaught", 0, {}, {true, true, true, true}},
                      TeachCase{"AttackPlayerTaught", 4, {"acctTuAtkpc"}, {true, true, false, true}},
                      TeachCase{"UnitFightTaught", 1, {"acctTuAtEa"}, {true, true, true, false}},
                      TeachCase{"LivesTaught", 2, {"acctTuMeDam", "acctTuEnDam"}, {false, false, true, true}},
                      TeachCase{"MoreThanFourPveBattles", 5, {}, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The battle start and the start of a round both withdraw the button. DoGuide gets 2 because the
// round number has gone from 1 to 2 by then.
TEST_F(BattleStateClientTest, TheGuideFormLosesItsStrikeButtonAndHearsOfEachRound) {
    RecordingGuideForm form;
    services.form = &form;
    state().HandleBattleStartPhase();
    state().RoundNumber = 1;
    state().OnStartRound();
    EXPECT_EQ(form.calls, (std::vector<std::string>{"isCanUseVorn(false)", "isCanUseVorn(false)", "DoGuide(1,2)"}));
    EXPECT_EQ(state().CurrentPhase, GamePhase::DeployPhase);
    // The form is a local and ends with this body, before the fixture does, so the services must
    // not go on pointing to it.
    services.form = nullptr;
}

// Calls GameOver twice on the same state, first with the tutorial's battle not running and then
// with it running, so that the flag alone decides whether the guide is told.
TEST_F(BattleStateClientTest, TheTutorialBattlesEndLeavesTheVictoryStepPending) {
    TutorialGuide guide;
    services.guide = &guide;
    guide.running = false;
    state().GameOver(0, GameOverReason::PlayerHpZero);
    EXPECT_EQ(guide.type, BattleGuideFlow::None) << "outside the scripted battle the tutorial is not told";
    guide.running = true;
    state().GameOver(0, GameOverReason::PlayerHpZero);
    EXPECT_EQ(state().CurrentPhase, GamePhase::BattleEndPhase);
    EXPECT_EQ(guide.type, BattleGuideFlow::BattleVictory);
    EXPECT_TRUE(guide.hasMessage);
    services.guide = nullptr;
}

// ---- Phase handlers with state ----

TEST_F(BattleStateClientTest, TheEndCheckWaitsForTheServersResultThenRunsOnce) {
    // With player 1 as the local one, the own life must be compared with Hp2 and not with Hp1. The
    // values are chosen so that a mix-up would change the log line.
    system.LocalPlayerIndex = 1;
    player(0).SetLife(6);
    player(1).SetLife(0);
    state().CurrentPhase = GamePhase::BattleEndPhase;
    // The phase is already the end phase, but without a result the check must wait and show
    // nothing.
    state().AdvanceTime(0.1f, 0.1f, 10);
    EXPECT_TRUE(screen.calls.empty());

    auto result = std::make_shared<ResFightResultMessage>();
    // The winner's id is not this player's, which leads to the defeat screen.
    result->Vectory(services.playerId + 1);
    result->Reason(static_cast<std::int32_t>(GameOverReason::PlayerHpZero));
    result->Hp1(6);
    result->Hp2(3);  // the local player is player 1: its own life differs
    system.FightResult(result);
    // The second step is there to show that the check does not run again: the calls below are
    // expected once.
    state().AdvanceTime(0.1f, 0.1f, 10);
    state().AdvanceTime(0.1f, 0.1f, 10);

    EXPECT_EQ(screen.calls, (std::vector<std::string>{"HideSettlementWaiting()", "SendLog()", "ShowDefeat()"}));
    EXPECT_TRUE(screen.IsAutoErrorLog);
    ASSERT_FALSE(state().battleLog.strLog.empty());
    // The line gives the reported life first, 3, and then the client's own, 0. Being the last
    // entry, it also shows that no opponent mismatch was logged after it; that life agrees at 6.
    EXPECT_EQ(state().battleLog.strLog.back(),
              std::string(BattleEndCheck::kOwnMismatch) + "3" + BattleEndCheck::kOwnLife + "  0  ");
}

// Each player holds one card, so a change sent to the wrong hand would be noticed in either one.
TEST_F(BattleStateClientTest, CardChangesGoToThePlayerOfTheirIndex) {
    GiveCard(1, 4, 1001);
    GiveCard(0, 5, 1001);
    const std::vector<std::int32_t> changes{4};
    state().OnChangeCards(&changes, 1);
    // The given-back card leaves the hand and its id goes to the end of its owner's library.
    EXPECT_FALSE(player(1).CardInHand.ContainsKey(4));
    // Asserted, not just expected, because back() on an empty library is undefined.
    ASSERT_FALSE(player(1).CardInLib.empty());
    EXPECT_EQ(player(1).CardInLib.back(), 1001);
    EXPECT_TRUE(player(0).CardInHand.ContainsKey(5));
    EXPECT_TRUE(player(0).CardInLib.empty());
    // An index outside 0-1 changes nobody.
    const std::vector<std::int32_t> own{5};
    // GUID 5 is really in player 0's hand, so the card would go if index 2 were mapped to a
    // player.
    state().OnChangeCards(&own, 2);
    EXPECT_TRUE(player(0).CardInHand.ContainsKey(5));
}

TEST_F(BattleStateClientTest, TheLogFileIsNamedAfterTheConstructionMillisecond) {
    // Constructed without a log sink, which is optional. The name comes from the services' fixed
    // millisecond value, and both player states exist straight after construction.
    const BattleStateClient fresh(system);
    EXPECT_EQ(fresh.battleLog.filename, "417");
    EXPECT_TRUE(fresh.PlayerStates[0] && fresh.PlayerStates[1]);
    EXPECT_EQ(fresh.PlayerStates[1]->Index, 1);
    state().Logdebug("开始部署");
    // An entry gets two blanks at its end and goes both to the battle's own log and to the sink.
    EXPECT_EQ(state().battleLog.strLog, std::vector<std::string>{"开始部署  "});
    EXPECT_EQ(logSink->lines, std::vector<std::string>{"开始部署  "});
}

}  // namespace BattleStateClient_test
