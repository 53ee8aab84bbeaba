#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/Vect.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

struct dCard;

// One ability-hint banner: it pops where it was made, moves into its side's column, collapses there to its
// icon and widens again while the pointer is on it. In deployment hovering also opens the card's details
// and lights the cells the ability touched.
class EventUIItemCtrl : public engine::Script {
public:
    static constexpr const char* kTypeName = "EventUIItemCtrl";
    using AbilityHintType = BattleState::AbilityHintType;

    static constexpr float kStaySeconds = 1.5f;
    static constexpr int kLayoutFrames = 3;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kCollapsedWidth = 102;
    static constexpr float kWidthStep = 50;
    static constexpr float kWideText = 600;
    static constexpr float kMaxWidth = 800;
    static constexpr float kTextMargin = 130;
    // A banner of the leftmost cell would stick out of the screen.
    static constexpr float kEdgeShift = 150;
    static constexpr float kHoverSeconds = 99;

    SCREEN_FIELDS(EventUIItemCtrl,
        (engine::Ref<engine::UiRect>, body)
        (engine::Ref<engine::Text>, DescriptionArea)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::SceneObject>, Twinkle)
        (engine::Ref<engine::SceneObject>, BurnCardHint)
        (engine::Ref<engine::SceneObject>, DiscardHint)
        (engine::Ref<engine::SceneObject>, DeathHint)
        (float, piv, 0.5f)
        // The banner's own layout element, on while a laid-out parent is to place it.
        (engine::Ref<engine::LayoutHints>, le))
    float sc = 350;
    float preferredWidth = 0;
    engine::Vector3 dispos;
    engine::Vector3 stspos;
    engine::Ref<engine::Transform> VanishTarget;
    std::shared_ptr<const dCard> RelatedCard;
    std::vector<Vect> AffectedPositions;
    std::optional<Vect> TriggerPosition;
    std::int32_t playerindex = 0;
    AbilityHintType Type = AbilityHintType::Harmful;
    bool hover = true;
    bool Initialized = false;

    void Init(const std::string& text, float duration, bool leftSide, std::shared_ptr<engine::Sprite> icon,
              engine::Ref<engine::Transform> vanishTarget, std::shared_ptr<const dCard> card,
              std::optional<Vect> triggerCell, const std::optional<std::vector<Vect>>& affected, AbilityHintType type);
    // The pointer entered (true) or left (false) the banner.
    void Onhover(bool on);

    void OnStarted() override;
    void OnFrame(float frameTime) override;

private:
    engine::Routine PlayAnimation(float duration);
    void SetBodyWidth(float width);
};

// Registers the trigger info item with the fields its template sets.
void RegisterEventUIItemCtrlType();
