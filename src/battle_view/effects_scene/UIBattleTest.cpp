/*
 * Turns the effects test scene's buttons into calls on one shared grid of cells, CellsGird.
 * OnCreated has to run first: it binds a rules client to a battle system, hands the emptied grid
 * to both hand views and shows the stored audio settings. The button handlers then walk that grid:
 * OnOk turns typed ids into models, and OnAttack and OnSkill animate what stands there. Spells
 * take another path, from the typed id through a table row to ShowTestTargetEffect. Typed ids pass
 * through WholeNumber and ActionRow, so text that gives no row puts nothing on the board.
 */
#include "battle_view/effects_scene/UIBattleTest.h"

#include <charconv>

#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/effects/EffectToTarget.h"
#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Random.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "foundation/FLogger.h"
#include "protocol/fight/FightRecords.h"

namespace ui_battle_test_local {

// A switch and its volume in the preference store; a store without the switch is on at full volume.
struct AudioSetting {
    // Holds an int: 1 reads as on, any other stored value as off. Its presence also decides
    // whether the stored volume is read at all.
    const char* onKey;
    const char* volumeKey;
};
// Despite the key's name, a stored 1 means that the music is on.
constexpr AudioSetting kMusicSetting{"mute", "volume"};
constexpr AudioSetting kSoundSetting{"sound", "soundvalue"};

void ShowStored(const AudioSetting& setting, const engine::Ref<engine::Toggle>& toggle,
                const engine::Ref<engine::Slider>& slider) {
    const PrefKey<std::int32_t> on{setting.onKey, 0};
    const PrefKey<float> volume{setting.volumeKey, 1.0f};
    // Only the switch's key is tested, so a volume stored without its switch is passed over and
    // the slider shows 1.
    const bool stored = on.Has();
    // Shown without notifying: the scene's bindings would write the store back.
    if (engine::Slider* s = slider.TryGet()) s->SetValueWithoutNotify(stored ? volume.Get() : 1.0f);
    if (engine::Toggle* t = toggle.TryGet()) t->SetIsOnWithoutNotify(!stored || on.Get() == 1);
}

// The slider's position is stored even while the switch is off, so switching on again brings back
// the old level. With the slider at 0.6 and the switch off, the volume applied is 0, but 0.6 and 0
// are stored.
void ApplyAndStore(const AudioSetting& setting, AudioTypeCode kind, const engine::Ref<engine::Toggle>& toggle,
                   const engine::Ref<engine::Slider>& slider) {
    const engine::Toggle* t = toggle.TryGet();
    const engine::Slider* s = slider.TryGet();
    // Both widgets are needed for a consistent pair; with either absent, neither the volume nor
    // the store changes.
    if (t == nullptr || s == nullptr) return;
    const float value = s->GetValue();
    AppHook<AssetsHooks>::Current().SetVolume(kind, t->isOn ? value : 0.0f);
    PrefKey<float>{setting.volumeKey, 1.0f}.Set(value);
    PrefKey<std::int32_t>{setting.onKey, 0}.Set(t->isOn ? 1 : 0);
    engine::Prefs::Save();
}

// Runs `f(cell, x, y)` on each of the player's nine cells the grid has, column by column.
template <class F>
void EachOwnCell(const CellGrid& grid, F&& f) {
    for (std::int32_t x = 0; x < 3; ++x) {
        for (std::int32_t y = 0; y < 3; ++y) {
            if (BattleCell* cell = grid.At(x, y)) f(*cell, x, y);
        }
    }
}

}  // namespace ui_battle_test_local

UIBattleTest::UIBattleTest() = default;

UIBattleTest::~UIBattleTest() {
    // The rules client reaches its battle system; it goes first.
    battleState.reset();
    // Still null when the hub supplied the battle system throughout; the reset then does nothing.
    ownSession_.reset();
}

// The hub wins on every call. The scene's own system is made at the first call that finds no hub
// and is reused after that.
BattleSystem& UIBattleTest::Session() {
    if (BattleSystem* hub = BattleSessionSystem::Current()) return *hub;
    if (!ownSession_) ownSession_ = std::make_unique<BattleSystem>();
    return *ownSession_;
}

// A missing table also gives null, so callers test the row before reading it.
std::shared_ptr<T_cardactionResolve> UIBattleTest::ActionRow(std::int32_t id) {
    const auto& table = SrcFactory::t_cardactionContainer;
    return table ? table->GetBean(id) : nullptr;
}

std::optional<std::int32_t> UIBattleTest::WholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12a" fails on the end test. "
    // 12" and "+12" fail as no number, and "99999999999" as out of range, while "-3" is accepted.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void UIBattleTest::OnCreated() {
    battleState = std::make_unique<BattleStateClient>(Session());
    // Emptied before the hand views are initialised, because both of them receive this same grid.
    CellsGird.Clear();
    GameCenter::IsSkeletonAnimation = true;
    LocalPlayerIndex = 0;
    if (HAND_UI* own = P1Arm.TryGet()) own->Init(0, CellsGird);
    // Relies on LocalPlayerIndex being set above: with 0 there, this side gets 1.
    if (HAND_UI* other = P2Arm.TryGet()) other->Init(1 - LocalPlayerIndex, CellsGird);
    strSkeletonID.assign(kOwnCells, std::string());
    AppHook<AssetsHooks>::Current().PlayMusic(kMusic, true);
    ui_battle_test_local::ShowStored(ui_battle_test_local::kMusicSetting, audioTogle, audioSlider);
    ui_battle_test_local::ShowStored(ui_battle_test_local::kSoundSetting, soundToggle, soundSlider);
    StartStrikeClashAnimation();
}

// ---- Buttons ----

void UIBattleTest::OpenSetting() {
    if (engine::SceneObject* panel = SettingsPanel.TryGet()) panel->SetActive(true);
}

void UIBattleTest::audioSwich() {
    ui_battle_test_local::ApplyAndStore(ui_battle_test_local::kMusicSetting, AudioTypeCode::Music, audioTogle,
                                        audioSlider);
}

void UIBattleTest::SoundSwich() {
    ui_battle_test_local::ApplyAndStore(ui_battle_test_local::kSoundSetting, AudioTypeCode::UI, soundToggle,
                                        soundSlider);
}

// Reads all inputs first, then applies them. An empty field removes the cell's model, while text
// that is no whole number, or an id without a row, leaves the present model standing.
void UIBattleTest::OnOk() {
    strSkeletonID.resize(kOwnCells);
    for (std::size_t i = 0; i < kOwnCells; ++i) {
        // A list shorter than nine entries, or an unset entry, counts as an empty field.
        const engine::TextInput* input = i < skeletonID.size() ? skeletonID[i].TryGet() : nullptr;
        strSkeletonID[i] = input ? input->GetText() : std::string();
    }
    ui_battle_test_local::EachOwnCell(CellsGird, [this](BattleCell& cell, std::int32_t x, std::int32_t y) {
        // Cell [1, 2] reads entry 3 * 1 + 2 = 5; the inputs must be listed in the scene in that
        // order.
        const std::string& text = strSkeletonID[static_cast<std::size_t>(3 * x + y)];
        if (text.empty()) {
            cell.DeleteSkeleton();
            return;
        }
        const std::optional<std::int32_t> id = WholeNumber(text);
        if (!id) return;
        if (const auto row = ActionRow(*id)) cell.SetSkeleton(row->Id());
    });
}

// The input fields are emptied along with the cells; otherwise the next OnOk would put the same
// models back.
void UIBattleTest::OnAllClear() {
    strSkeletonID.assign(kOwnCells, std::string());
    for (const auto& ref : skeletonID) {
        if (engine::TextInput* input = ref.TryGet()) input->SetText("");
    }
    ui_battle_test_local::EachOwnCell(CellsGird, [](BattleCell& cell, auto, auto) { cell.DeleteSkeleton(); });
}

void UIBattleTest::OnAttack() {
    ui_battle_test_local::EachOwnCell(CellsGird, [](BattleCell& cell, auto, auto) { cell.OnAttack(); });
}

void UIBattleTest::OnSkill() {
    ui_battle_test_local::EachOwnCell(CellsGird, [this](BattleCell& cell, auto, auto) {
        // A cell whose model has no row gets no new anchors, but its OnSkill is still called in
        // the second pass.
        const auto row = ActionRow(cell.GetSkeletonModelID());
        if (!row) return;
        // The upper bound is excluded, giving rows 0 to 2. Each cell draws for itself, so several
        // can aim at the same opponent cell.
        const std::int32_t r = engine::Random::Range(0, 3);
        const engine::Ref<engine::Transform> own(BattleBoardViews::AnchorParentOf(&cell));
        const engine::Ref<engine::Transform> opponent(BattleBoardViews::AnchorParentOf(CellsGird.At(4, r)));
        // Types 0 and 3 pass the own anchor first and the opponent's second; types 1 and 2 swap
        // them. Other types leave the cell's effect info as it was.
        switch (row->Skill_vfx_type()) {
            case 0:
            case 3:
                cell.SetEffectInfo(own, opponent);
                break;
            case 1:
            case 2:
                cell.SetEffectInfo(opponent, own);
                break;
            default:
                break;
        }
    });
    // Played in a second pass, after the anchors of all cells have been set.
    ui_battle_test_local::EachOwnCell(CellsGird, [](BattleCell& cell, auto, auto) { cell.OnSkill(); });
}

void UIBattleTest::OnSpell() {
    const engine::TextInput* input = spellID.TryGet();
    if (input == nullptr || input->GetText().empty()) return;
    const std::optional<std::int32_t> id = WholeNumber(input->GetText());
    if (!id) return;
    // Trigger and target are both given as [3, 1], with no delay.
    if (const auto row = ActionRow(*id)) ShowTestTargetEffect(LocalPlayerIndex, row->Skill_vfx(), 3, 1, 3, 1, 0);
}

void UIBattleTest::InitSkeletonUnit() {
    const auto& table = SrcFactory::t_cardactionContainer;
    if (!table || table->GetList().empty()) return;
    const auto& rows = table->GetList();
    for (std::int32_t y = 0; y < 3; ++y) {
        // With 5 rows the index runs from 0 to 4. Draws are independent, so one row can appear on
        // several cells.
        const auto& row = rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
        if (BattleCell* cell = CellsGird.At(4, y); cell != nullptr && row) cell->SetSkeleton(row->Id());
    }
}

// ---- The battle screen's views on this board ----

BattleBoardViews::Fields UIBattleTest::BoardViews() { return BattleBoardViews::FieldsOf(*this, LocalPlayerIndex); }

void UIBattleTest::ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X,
                                    std::int32_t Y, std::int32_t x, std::int32_t y, float /*delay*/) {
    BattleBoardViews::TargetEffect(BoardViews(), playerIndex, effectId, X, Y, x, y);
}

void UIBattleTest::RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters) {
    // The scene keeps no bound of its own; the battle screen's default holds.
    constexpr std::int32_t kBuffBound = 1000;
    if (battleState) BattleBoardViews::RespawnUnits(*battleState, fighters, kBuffBound);
}

// Walks the rules client's board rather than CellsGird, and looks each unit up by position, so no
// list of units is held while they leave.
void UIBattleTest::ClearBattlefield() {
    if (!battleState) return;
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            if (BattlefieldUnit* unit = battleState->UnitAt(x, y)) {
                battleState->UnitLeave(unit, UnitLeaveDisplayEnum::System, 0);
            }
        }
    }
}

// Once the copy is instantiated, each path must either place it, aim it or destroy it; a new early
// return has to do the same.
void UIBattleTest::ShowTestTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X,
                                        std::int32_t Y, std::int32_t x, std::int32_t y, float delay) {
    if (effectId.empty()) return;
    const std::shared_ptr<engine::Template> original = GameDatas::UseObject(kEffectFolder + effectId);
    if (!original) return;
    engine::SceneObject* effect = engine::Instantiate(*original);
    auto* flight = effect->GetComponent<EffectToTarget>();
    if (flight == nullptr) {
        // Nothing says where such a copy goes.
        FLogger::LogError("UIBattleTest: effect " + effectId + " has no EffectToTarget; not shown");
        engine::SceneObject::Destroy(effect);
        return;
    }
    engine::Transform* t = effect->GetTransform();
    // Bound kinds ignore the player, both positions and the delay.
    if (flight->Type == TargetEffectType::BindTarget || flight->Type == TargetEffectType::BindTriggerPoint) {
        BattleCell* bound = CellsGird.At(4, 1);
        t->SetParent(bound ? bound->GetTransform() : nullptr, false);
        // The local pose is reset after parenting, because it is measured from the new parent.
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
        t->SetLocalRotation(engine::Quaternion::identity);
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        return;
    }
    const BattleBoardViews::Fields f = BoardViews();
    const std::optional<BattleBoardViews::EffectTarget> target = BattleBoardViews::TargetOf(f, playerIndex, x, y);
    BattleCell* trigger = CellsGird.At(X, Y);
    // The target is worked out from the player and (x, y), the trigger straight from (X, Y) on the
    // grid. With either absent the copy cannot be aimed and is removed.
    if (!target || trigger == nullptr) {
        engine::SceneObject::Destroy(effect);
        return;
    }
    flight->RecordTarget(target->anchor, engine::Ref<engine::Transform>(BattleBoardViews::AnchorParentOf(trigger)),
                         delay);
    t->SetLocalScale(engine::Vector3(target->mirror, 1, 1));
}
