/*
 * Runs one hint banner from its first showing to its resting state. Init fills in text, icon,
 * width and marks and starts PlayAnimation, which lets the banner stand, moves it under
 * VanishTarget and slides the body to its new place. Initialized is set only when that routine
 * ends; from then on OnFrame steps the width and Onhover answers the pointer. Both also need
 * RelatedCard, so a banner without a card keeps the width Init gave it.
 */
#include "battle_view/hooks/EventUIItemCtrl.h"

#include <algorithm>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "battle/GamePhase.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/dCard.h"
#include "engine/input/PointerRelay.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Time.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace event_ui_item_ctrl_local {

constexpr std::int32_t kDeployPhase = 50;
constexpr std::int32_t kSentPhase = 110;

void Show(const engine::Ref<engine::SceneObject>& object) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(true);
}

void PlayUI(const char* name) { AppHook<AssetsHooks>::Current().PlayUI(name); }

}  // namespace event_ui_item_ctrl_local

using namespace event_ui_item_ctrl_local;

void EventUIItemCtrl::OnStarted() {
    // The pointer on the banner widens it; off, it collapses again.
    if (auto* relay = GetComponent<engine::PointerRelay>()) {
        // The handlers hold a Ref instead of this, so an event arriving after the banner is
        // destroyed finds null and does nothing.
        const engine::Ref<EventUIItemCtrl> self(this);
        relay->AddEntry(engine::PointerEventKind::Enter, [self](engine::PointerData&) {
            if (EventUIItemCtrl* banner = self.TryGet()) banner->Onhover(true);
        });
        relay->AddEntry(engine::PointerEventKind::Exit, [self](engine::PointerData&) {
            if (EventUIItemCtrl* banner = self.TryGet()) banner->Onhover(false);
        });
    }
}

void EventUIItemCtrl::SetBodyWidth(float width) {
    if (engine::UiRect* rect = body.TryGet()) rect->SetSizeWithCurrentAnchors(engine::UiRect::Axis::Horizontal, width);
}

void EventUIItemCtrl::Init(const std::string& text, float duration, bool leftSide, std::shared_ptr<engine::Sprite> icon,
                           engine::Ref<engine::Transform> vanishTarget, std::shared_ptr<const dCard> card,
                           std::optional<Vect> triggerCell, const std::optional<std::vector<Vect>>& affected,
                           AbilityHintType type) {
    Type = type;
    engine::Text* description = DescriptionArea.TryGet();
    if (description != nullptr) description->SetText(text);
    if (engine::Image* image = Icon.TryGet()) {
        // Without a card the icon keeps its plain placement.
        ShowCardIcon(image, card.get());
        image->SetSprite(std::move(icon));
        if (card) image->SetNativeSize();
    }
    // Taken before the edge shift below, so the slide later ends at the unshifted place.
    if (engine::UiRect* rect = body.TryGet()) stspos = rect->LocalPosition();
    VanishTarget = std::move(vanishTarget);
    StartRoutine(PlayAnimation(duration));
    RelatedCard = std::move(card);
    AffectedPositions = affected ? *affected : std::vector<Vect>{};
    TriggerPosition = triggerCell;
    const BattleSystem* session = BattleSessionSystem::Current();
    if (session != nullptr) playerindex = leftSide ? session->LocalPlayerIndex : 1 - session->LocalPlayerIndex;

    float w = description ? description->PreferredWidth() : 0;
    // A text over 600 counts at half its width before margin and cap: 500 gives 630, 700 gives 350
    // + 130 = 480, and 1400 gives 830, cut to 800.
    if (w > kWideText) w /= 2;
    preferredWidth = std::min(kMaxWidth, w + kTextMargin);
    SetBodyWidth(preferredWidth);
    if (leftSide && TriggerPosition && TriggerPosition->X == 0) {
        if (engine::UiRect* rect = body.TryGet()) rect->SetPosition(rect->Position() + engine::Vector3(kEdgeShift, 0, 0));
    }
    switch (type) {
        case AbilityHintType::Discard:
            Show(DiscardHint);
            break;
        case AbilityHintType::BurnCard:
            PlayUI("BurningSpirit");
            Show(BurnCardHint);
            break;
        case AbilityHintType::UnitDeath:
            Show(DeathHint);
            break;
        default:
            PlayUI("se_monster_evol_standby");
            break;
    }
    if (engine::SceneObject* mark = Twinkle.TryGet()) {
        const bool twinkle = RelatedCard && RelatedCard->ID > BattleCell::kTwinkleIds;
        mark->GetTransform()->SetLocalScale(twinkle ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0));
    }
}

// The body may go during a wait, so it is looked up anew after each one. If it is gone the routine
// ends early and Initialized stays false, which keeps OnFrame and Onhover idle.
engine::Routine EventUIItemCtrl::PlayAnimation(float /*duration*/) {
    co_await engine::Seconds{kStaySeconds};
    engine::UiRect* rect = body.TryGet();
    if (rect == nullptr) co_return;
    rect->SetPivot(engine::Vector2(piv, 0.5f));
    engine::Transform* banner = GetTransform();
    // Read before the banner changes parent. The body is parked here with its place kept, so it
    // does not jump along when the banner enters the column.
    engine::Transform* grandparent = banner->Parent() ? banner->Parent()->Parent() : nullptr;
    rect->SetParent(grandparent, true);
    banner->SetParent(VanishTarget.TryGet(), true);
    if (engine::LayoutHints* element = le.TryGet()) element->SetEnabled(true);
    co_await engine::Frames{kLayoutFrames};
    if ((rect = body.TryGet()) == nullptr) co_return;
    rect->SetParent(GetTransform(), true);
    // The body still stands where it popped, so under the moved banner this is its offset from the
    // new slot and the start of the slide.
    dispos = rect->LocalPosition();
    float t = kSlideSeconds - engine::Time::Delta();
    while (t > 0) {
        if ((rect = body.TryGet()) == nullptr) co_return;
        // 4 * t is the share of the way still left, since kSlideSeconds is a quarter: t = 0.2
        // gives 0.8 towards dispos, t = 0.05 gives 0.2. A new kSlideSeconds needs a new factor.
        rect->SetLocalPosition(engine::Vector3::Lerp(stspos, dispos, 4 * t));
        t -= engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    Initialized = true;
    // Enter events before this point were ignored, so a pointer already resting on the banner must
    // leave and return to widen it.
    hover = false;
    if ((rect = body.TryGet())) rect->SetLocalPosition(stspos);
}

void EventUIItemCtrl::OnFrame(float /*frameTime*/) {
    if (!RelatedCard || !Initialized) return;
    if (sc <= kCollapsedWidth && !hover) return;
    float step = 0;
    if (sc >= preferredWidth) {
        step = hover ? 0 : -kWidthStep;
    } else {
        step = hover ? kWidthStep : -kWidthStep;
    }
    // sc starts at 350 whatever width Init set: with preferredWidth 480 the collapse runs 300,
    // 250, 200, 150, 102. Hovering climbs 152, 202 and on to 452, then 480, where the clamp cuts
    // 502.
    sc = engine::Mathf::Clamp(sc + step, kCollapsedWidth, std::max(kCollapsedWidth, preferredWidth));
    SetBodyWidth(sc);
}

void EventUIItemCtrl::Onhover(bool on) {
    if (!Initialized || !RelatedCard) return;
    // Set before the phase is checked, so the banner widens in every phase, even where no tip
    // opens.
    hover = on;
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    const BattleSystem* session = BattleSessionSystem::Current();
    if (screen == nullptr) return;
    const std::int32_t phase =
        session && session->State ? static_cast<std::int32_t>(session->State->CurrentPhase) : -1;
    if (on && (phase == kDeployPhase || phase == kSentPhase)) {
        screen->ShowCardTip(RelatedCard, engine::Vector3(0, 0, 0), nullptr);
        if (TriggerPosition && RelatedCard->Type == CardType::Unit) {
            screen->BlinkOnAbility(TriggerPosition->X, TriggerPosition->Y, kHoverSeconds,
                                   BattleScreen::CellZoneState::Usable);
        }
        const auto zone = Type == AbilityHintType::Beneficial ? BattleScreen::CellZoneState::HealRange
                                                              : BattleScreen::CellZoneState::ThreatRange;
        // The controller's cell operations go through the checked accessor.
        for (const Vect& cell : AffectedPositions) screen->BlinkOnAbility(cell.X, cell.Y, kHoverSeconds, zone);
        return;
    }
    // Reached on leaving and on hovering outside the two phases. The blinks were started for 99
    // seconds, so normally this ends them, not their own time.
    screen->CloseCardTip();
    screen->ClearThreatRangeDisplay();
}

void RegisterEventUIItemCtrlType() { SCREEN_TYPE(EventUIItemCtrl); }
