/*
 * Turns the battle hooks into entries of one ordered list that a test reads back. A hook body
 * expands RECORD, which appends a Call under the hook's own name and hands it to Fill; Fill picks
 * an Add overload by each argument's type, so plain values go to args and addresses to objects.
 * CallsOf and CountOf then search the list by name. The hooks leave the battle alone, apart from
 * GameOver, which also sets the phase.
 */
#include "support/RecordingBattleState.h"

#include <algorithm>
#include <type_traits>

namespace battle::test {

namespace {

using Call = RecordingBattleState::Call;

void Add(Call& call, std::int32_t value) { call.args.emplace_back(value); }
void Add(Call& call, float value) { call.args.emplace_back(value); }
void Add(Call& call, const std::string& value) { call.args.emplace_back(value); }
void Add(Call& call, FLogger::Args values) { call.args.insert(call.args.end(), values.begin(), values.end()); }
// The list shares no ownership, so an entry may outlive its unit or card: compare the address, do
// not dereference it. A null pointer is stored as well, which keeps the positions of later objects
// fixed.
void Add(Call& call, const void* object) { call.objects.push_back(object); }
void Add(Call& call, Vect cell) {
    call.args.emplace_back(cell.X);
    call.args.emplace_back(cell.Y);
}
void Add(Call& call, const std::vector<Vect>& cells) {
    for (const Vect& cell : cells) Add(call, cell);
}
template <class T>
void Add(Call& call, const std::shared_ptr<T>& object) {
    call.objects.push_back(object.get());
}
// A scoped enumeration does not convert to a number by itself, so it needs its own overload.
template <class E>
requires std::is_enum_v<E> void Add(Call& call, E value) {
    call.args.emplace_back(static_cast<std::int32_t>(value));
}

// How many plain values and objects an argument adds, so each list is sized once.
template <class T>
std::size_t Values(const T&) {
    return 1;
}
// Chosen over the general template for an argument of exactly this type. A BattlefieldUnit* would
// match the template and count as a plain value, which is why the hooks cast their pointers to
// const void* first.
std::size_t Values(const void*) { return 0; }
template <class T>
std::size_t Values(const std::shared_ptr<T>&) {
    return 0;
}
std::size_t Values(Vect) { return 2; }
std::size_t Values(const std::vector<Vect>& cells) { return 2 * cells.size(); }
std::size_t Values(FLogger::Args values) { return values.size(); }

// An argument that adds no values is taken to be one object. The Values overloads must stay above
// this point: a plain pointer has no namespace through which a later one would be found.
template <class T>
std::size_t Objects(const T& arg) {
    return Values(arg) == 0 ? 1 : 0;
}
// An empty cell list also has zero values, and the general rule would count it as an object; this
// overload and the next prevent that.
std::size_t Objects(const std::vector<Vect>&) { return 0; }
std::size_t Objects(FLogger::Args) { return 0; }

// A fold over + does not compile for an empty pack, so hooks without arguments use RECORD0
// instead. ShowEffectSettlementOnClient with three cells reserves 6 + 6 + 1 = 13 values and 1
// object. The comma fold runs left to right, which keeps the arguments in call order.
template <class... A>
void Fill(Call& call, const A&... args) {
    if (const std::size_t values = (Values(args) + ...); values != 0) call.args.reserve(values);
    if (const std::size_t objects = (Objects(args) + ...); objects != 0) call.objects.reserve(objects);
    (Add(call, args), ...);
}

}  // namespace

// Objects are left out, so a hook that takes just a unit reads as "ShowDeathHandling()" whichever
// unit it was; objects tells them apart.
std::string Call::Text() const {
    std::string text = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i != 0) text += ", ";
        text += args[i].ToString();
    }
    return text + ")";
}

// Compares the whole name, case included, and returns copies that stay usable after Clear. An
// unknown name gives an empty list, so a misspelt one looks the same as a hook that was not
// called.
std::vector<Call> RecordingBattleState::CallsOf(const std::string& name) const {
    std::vector<Call> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found), [&](const Call& c) { return c.name == name; });
    return found;
}

std::size_t RecordingBattleState::CountOf(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

// The reference points into calls_, and the next Record may move the elements, so it must be
// filled at once and not kept.
Call& RecordingBattleState::Record(std::string name) {
    calls_.push_back(Call{std::move(name), {}, {}});
    return calls_.back();
}

// __func__ is the bare name of the enclosing function, such as ShowUnitHealed, so the macro must
// be expanded directly in the hook's body and not in a lambda or helper. Renaming a hook also
// changes the text that CallsOf and CountOf have to be given.
#define RECORD(...) Fill(Record(__func__), __VA_ARGS__)
#define RECORD0() Record(__func__)

void RecordingBattleState::Logdebug(FLogger::Args parts) {
    // Returning before Record means a dropped line costs one increment and builds no Call.
    if (DropLogParts) {
        ++DroppedLogLines;
        return;
    }
    RECORD(parts);
}
void RecordingBattleState::HandleWaitingForPlayersPhase(float frameTime) { RECORD(frameTime); }
void RecordingBattleState::HandleBattleStartPhase() { RECORD0(); }
void RecordingBattleState::HandleCardChangePhase() { RECORD0(); }
void RecordingBattleState::HandleCardChangePhaseEnd() { RECORD0(); }
void RecordingBattleState::HandleRoundStartPhase() { RECORD0(); }
void RecordingBattleState::HandleDeployPhase() { RECORD0(); }
void RecordingBattleState::HandleOwnDeployDonePhase() { RECORD0(); }
void RecordingBattleState::HandleUnitPhaseEnd() { RECORD0(); }
void RecordingBattleState::HandleClashEndPhase() { RECORD0(); }
void RecordingBattleState::HandleBattleEndPhase() { RECORD0(); }
void RecordingBattleState::SyncStateAfterCardChangeDraw(std::int32_t playerIndex) { RECORD(playerIndex); }
void RecordingBattleState::HandleCardChangeReplay(playBattleData& player, std::int32_t guid) {
    RECORD(static_cast<const void*>(&player), guid);
}
void RecordingBattleState::ShowSpawnedUnit(std::int32_t cardId, std::int32_t x, std::int32_t y, float delay,
                                           UnitSpawnDisplayEnum display) {
    RECORD(cardId, x, y, delay, display);
}
void RecordingBattleState::ShowPlayerDamaged(std::int32_t amount, std::int32_t playerIndex, float delay,
                                             const std::string& kind) {
    RECORD(amount, playerIndex, delay, kind);
}
void RecordingBattleState::ShowUnitDamaged(std::int32_t amount, BattlefieldUnit* target, float delay) {
    // Splitting the arguments loses their relative positions: amount and delay become args[0] and
    // args[1] although target stands between them, and target is objects[0].
    RECORD(amount, static_cast<const void*>(target), delay);
}
void RecordingBattleState::ShowUnitAction(BattlefieldUnit* unit, AttackMotion motion, float delay) {
    RECORD(static_cast<const void*>(unit), motion, delay);
}
void RecordingBattleState::UpdateUnitDisplay(BattlefieldUnit* unit, float delay) {
    RECORD(static_cast<const void*>(unit), delay);
}
void RecordingBattleState::StrikeClashAnimation() { RECORD0(); }
void RecordingBattleState::UpdateHandCostsOnClient(playBattleData& player, const std::shared_ptr<HandCard>& card) {
    RECORD(static_cast<const void*>(&player), card);
}
void RecordingBattleState::ShowCenterTipOnClient(const std::string& key, FLogger::Args arguments) {
    RECORD(key, arguments);
}
void RecordingBattleState::ShowCardGainedOnClient(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card,
                                                  float delay, CardGainDisplayEnum display) {
    RECORD(playerIndex, card, delay, display);
}
void RecordingBattleState::ShowExtraManaOnClient(std::int32_t playerIndex, std::int32_t amount, std::int32_t x,
                                                 std::int32_t y) {
    RECORD(playerIndex, amount, x, y);
}
void RecordingBattleState::ShowManaRestoredOnClient(std::int32_t playerIndex, std::int32_t mana) {
    RECORD(playerIndex, mana);
}
void RecordingBattleState::ShowBurnCardOnClient(std::int32_t playerIndex, std::int32_t cardId) {
    RECORD(playerIndex, cardId);
}
void RecordingBattleState::DiscardHint(std::int32_t playerIndex, float delay, const std::shared_ptr<const dCard>& card) {
    RECORD(playerIndex, delay, card);
}
void RecordingBattleState::ShowHandCardLossOnClient(playBattleData& player, std::int32_t guid,
                                                    CardLossDisplayEnum display, float delay) {
    RECORD(static_cast<const void*>(&player), guid, display, delay);
}
void RecordingBattleState::ShowSpellUseHintOnClient(const std::shared_ptr<const dCard>& card, playBattleData& player,
                                                    std::int32_t x, std::int32_t y, float duration) {
    RECORD(card, static_cast<const void*>(&player), x, y, duration);
}
void RecordingBattleState::ShowAbilityCreatedCard(Vect cell, std::int32_t cardId, float delay) {
    RECORD(cell, cardId, delay);
}
bool RecordingBattleState::IsPreAttackTutorial(BattlefieldUnit* rightFront, BattlefieldUnit* leftFront) {
    // Neither argument is plain, so args stays empty and the two units are objects[0] and
    // objects[1], right before left.
    RECORD(static_cast<const void*>(rightFront), static_cast<const void*>(leftFront));
    return PreAttackTutorialAnswer;
}
void RecordingBattleState::ShowTargetEffectOnClient(std::int32_t playerIndex, const std::string& effectId,
                                                    std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                                    std::int32_t toY, float delay) {
    RECORD(playerIndex, effectId, fromX, fromY, toX, toY, delay);
}
void RecordingBattleState::ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) {
    RECORD(static_cast<const void*>(unit), x, y, delay);
}
void RecordingBattleState::ShowEffectOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex,
                                              const std::string& effectId) {
    RECORD(x, y, playerIndex, effectId);
}
void RecordingBattleState::ShowEffectSettlementOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex,
                                                        const std::string& textKey, const std::string& textArgument,
                                                        float duration, const std::shared_ptr<const dCard>& card,
                                                        const std::vector<Vect>& cells, AbilityHintType hint) {
    // Cell k fills args[6 + 2k] and args[7 + 2k], so hint has no fixed index: it is args[6]
    // without cells and args[12] with three. Read it from the end of the list.
    RECORD(x, y, playerIndex, textKey, textArgument, duration, card, cells, hint);
}
void RecordingBattleState::ShowExposedCardOnClient(std::int32_t guid, playBattleData& player, float delay) {
    RECORD(guid, static_cast<const void*>(&player), delay);
}
void RecordingBattleState::ShowUnitCopiedToHand(BattlefieldUnit* unit, float delay) {
    RECORD(static_cast<const void*>(unit), delay);
}
void RecordingBattleState::ShowPassiveAbilityHintOnClient(std::int32_t x, std::int32_t y, const std::string& key,
                                                          float delay, FLogger::Args arguments) {
    RECORD(x, y, key, delay, arguments);
}
void RecordingBattleState::ShowFrozenCellsOnClient(std::int32_t x, std::int32_t y, float delay) { RECORD(x, y, delay); }
void RecordingBattleState::ShowUnitHealed(BattlefieldUnit* unit, std::int32_t amount, float delay) {
    RECORD(static_cast<const void*>(unit), amount, delay);
}
void RecordingBattleState::ShowUnitLeave(BattlefieldUnit* unit, float delay, UnitLeaveDisplayEnum display) {
    RECORD(static_cast<const void*>(unit), delay, display);
}
void RecordingBattleState::GameOver(std::int32_t winnerIndex, GameOverReason reason) {
    RECORD(winnerIndex, reason);
    // A repeated GameOver sets the same phase again but adds another entry, so CountOf shows a
    // battle that was ended twice.
    CurrentPhase = GamePhase::BattleEndPhase;
}
void RecordingBattleState::ShowDeathHandling(BattlefieldUnit* unit) { RECORD(static_cast<const void*>(unit)); }

#undef RECORD
#undef RECORD0

}  // namespace battle::test
