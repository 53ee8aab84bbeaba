#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Vect.h"
#include "battle_view/board/CellGrid.h"
#include "battle_view/hooks/BattleBoardViews.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BaseFighter;
class BattleStateClient;
class BattleSystem;
class BattlefieldUnit;
class HAND_UI;
class T_cardactionResolve;

// The battle effects test scene's board: two sides of nine cells, the audio settings, an id input per own
// cell and one for a spell, and the buttons that put unit models on the own cells, play their attack and
// skill animations and a spell's effect. The views it shares with the battle screen run the battle
// screen's code on this board's fields.
class UIBattleTest : public engine::Script, public BattleBoardViewCalls<UIBattleTest> {
public:
    static constexpr const char* kTypeName = "UIBattleTest";
    static constexpr const char* kMusic = "Galdrenvoke_战斗_完整版5";
    static constexpr std::size_t kOwnCells = 9;
    // The test target effect finds its template under "Effect/" + id.
    static constexpr const char* kEffectFolder = "Effect/";

    UIBattleTest();
    ~UIBattleTest() override;

    void OnCreated() override;

    // ---- Buttons ----

    void OpenSetting();
    void audioSwich();
    void SoundSwich();
    void OnOk();
    void OnAllClear();
    void OnAttack();
    void OnSkill();
    void OnSpell();
    // The opponent cells [4, 0..2] each get the model of a t_cardaction row drawn at random.
    void InitSkeletonUnit();

    // ---- The battle screen's views on this board (the rest come with BattleBoardViewCalls) ----

    void ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X, std::int32_t Y,
                          std::int32_t x, std::int32_t y, float delay);
    void RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters);
    // Every unit of the scene's board leaves with mode System.
    void ClearBattlefield();
    void InitPlayerInfo() {}
    // The test form of the target effect: the template "Effect/" + id; a bound kind sits on cell [4, 1],
    // the others fly as the battle screen's routine form aims them.
    void ShowTestTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X, std::int32_t Y,
                              std::int32_t x, std::int32_t y, float delay);

    // The board's fields for the shared views.
    BattleBoardViews::Fields BoardViews();

    // A whole number only when the text is one from its first to its last character.
    static std::optional<std::int32_t> WholeNumber(const std::string& text);

    // A rules-engine client of the scene's own.
    std::unique_ptr<BattleStateClient> battleState;
    SCREEN_FIELDS(UIBattleTest,
        (engine::Ref<HAND_UI>, P1Arm)
        (engine::Ref<HAND_UI>, P2Arm)
        (engine::Ref<engine::Toggle>, audioTogle)
        (engine::Ref<engine::Slider>, audioSlider)
        (engine::Ref<engine::Toggle>, soundToggle)
        (engine::Ref<engine::Slider>, soundSlider)
        (engine::Ref<engine::SceneObject>, SettingsPanel)
        (engine::Ref<engine::Transform>, GlobalEffectPos)
        (engine::Ref<engine::Transform>, CenterTipPos)
        (engine::Ref<engine::TextInput>, spellID)
        // Index 3 × X + Y of own cell [X, Y].
        (std::vector<engine::Ref<engine::TextInput>>, skeletonID)
        (std::int32_t, LocalPlayerIndex, 0)
        (engine::Ref<engine::SceneObject>, AbilityCreatedCardFx)
        (engine::Ref<engine::SceneObject>, AbilityReturnCardFx)
        (engine::Ref<engine::SceneObject>, IllusionVanishFx)
        (engine::Ref<engine::SceneObject>, CloneCardFx)
        (std::vector<engine::Ref<engine::Animator>>, ArmAnimator))
    CellGrid CellsGird;
    std::vector<std::string> strSkeletonID;

private:
    // The battle system the scene's rules client is bound to: the hub's when there is one, else its own.
    BattleSystem& Session();
    static std::shared_ptr<T_cardactionResolve> ActionRow(std::int32_t id);

    std::unique_ptr<BattleSystem> ownSession_;
};
