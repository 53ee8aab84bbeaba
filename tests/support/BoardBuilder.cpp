/*
 * Writes a battle position straight into a RecordingBattleState and the shared GameDatas maps. The
 * static definers fill the card and event maps, and Unit and AddHandCard look their cards up
 * there, so definitions have to come before placements. Unit keeps the placed unit in last_, and
 * Set and Mark write to that unit until the next Unit call moves the pointer. The player calls go
 * through Player, which turns a wrong index into an exception.
 */
#include "support/BoardBuilder.h"

#include <stdexcept>
#include <utility>

#include "config/DBtools.h"
#include "config/GameDatas.h"

namespace battle::test {

namespace {

std::string CellText(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// A new record for each call, so the met and unmet effects of one event are separate objects and a
// test can change one without touching the other.
std::shared_ptr<EffectData> FixedEffect(EffectType effect, std::int32_t param) {
    auto data = std::make_shared<EffectData>();
    data->Effect = effect;
    data->ValueSource = EffectValueSource::Fixed;
    data->Param = param;
    return data;
}

}  // namespace

// Fills only the empty player slots: a player the state already has keeps its name, life and
// cards.
BoardBuilder::BoardBuilder(RecordingBattleState& state) : state_(&state) {
    GameDatas::Init();
    for (std::int32_t i = 0; i < 2; ++i) {
        auto& player = state_->PlayerStates[static_cast<std::size_t>(i)];
        if (!player) {
            player = std::make_shared<playBattleData>(i);
            player->Name = "P" + std::to_string(i);
        }
    }
}

playBattleData& BoardBuilder::Player(std::int32_t index) const {
    // Checked before the cast, because -1 as a std::size_t would become a huge index. The
    // dereference below relies on the constructor having filled both slots.
    if (index < 0 || index > 1) throw std::invalid_argument("BoardBuilder: no player " + std::to_string(index));
    return *state_->PlayerStates[static_cast<std::size_t>(index)];
}

std::shared_ptr<dCard_Unit> BoardBuilder::UnitCard(std::int32_t id, std::int32_t attack, std::int32_t life,
                                                   RaceEnum race, std::int32_t cost) {
    // The definers are static and may run before a builder exists, so each calls Init itself. This
    // counts on a repeated Init keeping the entries added earlier in the same test.
    GameDatas::Init();
    auto card = std::make_shared<dCard_Unit>();
    card->ID = id;
    card->Name = "U" + std::to_string(id);
    card->Type = CardType::Unit;
    card->Race = race;
    card->Cost = cost;
    card->SetAttack(attack);
    card->SetLife(life);
    // The map and the caller share this one object, so a later Bind on the returned card is seen
    // by lookups too. Defining the same id again replaces the entry.
    GameDatas::Cards_Dic[id] = card;
    return card;
}

std::shared_ptr<dCard_Other> BoardBuilder::SupportCard(std::int32_t id, const std::string& effect1,
                                                       const std::string& effect2, bool resolveAtRoundEnd,
                                                       std::int32_t cost) {
    GameDatas::Init();
    auto card = std::make_shared<dCard_Other>();
    card->ID = id;
    card->Name = "S" + std::to_string(id);
    card->Type = CardType::Support;
    card->Race = RaceEnum::Neutral;
    card->Cost = cost;
    card->Effect1 = effect1;
    card->Effect2 = effect2;
    card->ResolveAtRoundEnd = resolveAtRoundEnd;
    GameDatas::Cards_Dic[id] = card;
    return card;
}

std::shared_ptr<EventMod> BoardBuilder::Event(const std::string& name, AbilityTriggerTiming timing,
                                              std::int32_t settleOrder, EffectType effect, std::int32_t param,
                                              EffectCondition condition) {
    GameDatas::Init();
    auto event = std::make_shared<EventMod>();
    event->Name = name;
    event->TriggerTiming = timing;
    event->SettleOrder = settleOrder;
    event->Condition = condition;
    event->EffectIfMet = FixedEffect(effect, param);
    // A None effect rather than a null pointer, so that an unmet condition still finds an effect
    // record to settle.
    event->EffectIfNotMet = FixedEffect(EffectType::None, 0);
    GameDatas::Events_Dic[name] = event;
    return event;
}

// The member pointer chooses the area, and a second Bind to the same area overwrites the first
// name while the other areas stay. Bind before placing the unit, since Unit hands the card's
// bindings over at placement.
void BoardBuilder::Bind(dCard_Unit& card, std::string BoundTriggerEffects::*area, const std::string& name) {
    if (!card.BoundTriggerEffects) card.BoundTriggerEffects = std::make_shared<BoundTriggerEffects>();
    (*card.BoundTriggerEffects).*area = name;
}

BoardBuilder& BoardBuilder::Unit(std::int32_t cardId, std::int32_t x, std::int32_t y) {
    const std::shared_ptr<const dCard> card = DBtools::GetCardMod(cardId);
    if (!card || card->Type != CardType::Unit) {
        throw std::invalid_argument("BoardBuilder: " + std::to_string(cardId) + " is not a defined unit card");
    }
    // Both checks come before MakeUnit, so a wrong card or cell throws with the board still
    // unchanged.
    if (!BattleState::IsOnBoard(x, y)) throw std::invalid_argument("BoardBuilder: no cell " + CellText(x, y));
    BattlefieldUnit* unit = state_->MakeUnit(card, x, y);
    // The flag, the cell entry, the registered bindings and the owner's count together make a
    // placed unit. Leave one out and the position contradicts itself, for example a unit on a cell
    // that its owner's UnitCount does not include.
    unit->HasLeft = false;
    state_->SetUnitAt(x, y, unit);
    if (unit->Template) state_->RegisterTriggerEvent(unit->Template->BoundTriggerEffects.get(), x, y, unit, true);
    ++Player(unit->OwnerIndex()).UnitCount;
    last_ = unit;
    return *this;
}

// Gives a clear error when Set or Mark comes before the first Unit call, instead of dereferencing
// a null pointer.
BattlefieldUnit& BoardBuilder::LastUnit() const {
    if (last_ == nullptr) throw std::logic_error("BoardBuilder: no unit placed yet");
    return *last_;
}

// Writes the value as it is, with no clamping or adding: Set(&UnitData::Silence, 1) leaves 1
// whatever the attribute held before.
BoardBuilder& BoardBuilder::Set(std::int32_t UnitData::*attribute, std::int32_t value) {
    LastUnit().Data.*attribute = value;
    return *this;
}

BoardBuilder& BoardBuilder::Mark(std::int32_t BattlefieldUnit::*field, std::int32_t value) {
    LastUnit().*field = value;
    return *this;
}

BoardBuilder& BoardBuilder::Mark(bool BattlefieldUnit::*field, bool value) {
    LastUnit().*field = value;
    return *this;
}

BoardBuilder& BoardBuilder::Binding(std::int32_t x, std::int32_t y, const std::string& eventName,
                                    BattlefieldUnit* owner) {
    // The null container doubles as the range check here, so there is no separate IsOnBoard call.
    TriggerEffectContainer* container = state_->ContainerAt(x, y);
    if (container == nullptr) throw std::invalid_argument("BoardBuilder: no cell " + CellText(x, y));
    container->RegisterTrigger(eventName, true, owner);
    return *this;
}

BoardBuilder& BoardBuilder::Life(std::int32_t player, std::int32_t life) {
    Player(player).SetLife(life);
    return *this;
}

BoardBuilder& BoardBuilder::Mana(std::int32_t player, std::int32_t mana) {
    Player(player).SetRemainingMana(mana);
    return *this;
}

BoardBuilder& BoardBuilder::Hand(std::int32_t player, std::initializer_list<std::int32_t> cardIds) {
    // Both players draw from the same counter, so their GUIDs do not collide. With CardSerial at
    // 5, a hand of two cards gets 5 and 6 and leaves the counter at 7.
    for (const std::int32_t id : cardIds) AddHandCard(player, id, state_->CardSerial++);
    return *this;
}

std::shared_ptr<HandCard> BoardBuilder::AddHandCard(std::int32_t player, std::int32_t cardId, std::int32_t guid,
                                                    bool exposed) {
    const auto it = GameDatas::Cards_Dic.find(cardId);  // no error line for a deliberately unknown id
    auto card = std::make_shared<HandCard>(guid, it == GameDatas::Cards_Dic.end() ? nullptr : it->second, exposed);
    // Without a template there is nothing to take the id from, so it is set by hand and the
    // unknown card can still be told by its number.
    if (!card->Template) card->ID = cardId;
    Player(player).CardInHand.Add(guid, card);
    return card;
}

BoardBuilder& BoardBuilder::Library(std::int32_t player, std::vector<std::int32_t> cardIds) {
    Player(player).CardInLib = std::move(cardIds);
    return *this;
}

BoardBuilder& BoardBuilder::Deck(std::int32_t player, std::vector<std::int32_t> cardIds) {
    Player(player).Deck = std::move(cardIds);
    return *this;
}

BoardBuilder& BoardBuilder::Plan(std::int32_t player, std::int32_t cardId, std::int32_t x, std::int32_t y,
                                 bool isUnit, std::int32_t guid) {
    // RoundNumber is read at this moment. A Counter call that changes the round must therefore
    // come before Plan, or the plan belongs to the old round.
    Player(player).RoundDeployPlan.emplace_back(cardId, guid, state_->RoundNumber, x, y, isUnit);
    return *this;
}

BoardBuilder& BoardBuilder::PlayerField(std::int32_t player, std::int32_t playBattleData::*field,
                                        std::int32_t value) {
    Player(player).*field = value;
    return *this;
}

BoardBuilder& BoardBuilder::Frozen(std::int32_t x, std::int32_t y) {
    if (!BattleState::IsOnBoard(x, y)) throw std::invalid_argument("BoardBuilder: no cell " + CellText(x, y));
    // Freezing a frozen cell again changes nothing; without this return the same cell would be
    // counted twice in both counters below.
    if (state_->CellStateAt(x, y) == CellState::Frozen) return *this;
    state_->SetCellState(x, y, CellState::Frozen);
    ++state_->FrozenCellCount;
    ++state_->SideFrozenCellCounts[static_cast<std::size_t>(BattleState::SideOfColumn(x))];
    return *this;
}

BoardBuilder& BoardBuilder::Counter(std::int32_t BattleState::*field, std::int32_t value) {
    state_->*field = value;
    return *this;
}

BoardBuilder& BoardBuilder::RoundDeaths(std::int32_t side, std::vector<std::int32_t> cardIds) {
    if (side < 0 || side > 1) throw std::invalid_argument("BoardBuilder: no side " + std::to_string(side));
    const auto s = static_cast<std::size_t>(side);
    // The size is taken before the list is moved away on the next line.
    state_->RoundSideDeathCounts[s] = static_cast<std::int32_t>(cardIds.size());
    state_->RoundSideDeadUnits[s] = std::move(cardIds);
    // Added up afresh from both sides rather than increased, so calling this again for one side
    // does not count its dead twice. Two dead on side 0 and one on side 1 give 3.
    state_->RoundDeathCount = state_->RoundSideDeathCounts[0] + state_->RoundSideDeathCounts[1];
    return *this;
}

BoardBuilder& BoardBuilder::Seed(std::int64_t seed) {
    // Replaces the whole generator, so draws made earlier have no effect on the sequence that
    // follows.
    state_->battleSystem().randomFactory = RandomFactory(seed);
    return *this;
}

}  // namespace battle::test
