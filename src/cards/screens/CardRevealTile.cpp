/*
 * Runs the reveal of a won card as a coroutine that advances once per frame: the tile flies to its
 * place, its rarity highlight shrinks, a new card may be marked, and surplus dust is noted. Init
 * stores the card before the reveal reads its rarity, and OnStarted hides the marks that the
 * reveal later shows. The derived tile decides through virtual methods whether to mark new cards
 * and whether to wait for the panel's button, while the owning panel is told when the long flight
 * lands.
 */
#include "cards/screens/CardRevealTile.h"

#include <utility>

#include "cards/screens/CardRevealOwner.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/dCard.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"

namespace cardrevealtile_detail {

// An unbound mark is skipped, so a tile without every mark can still run its reveal.
void SetShown(const engine::Ref<engine::SceneObject>& mark, bool shown) {
    if (engine::SceneObject* o = mark.TryGet()) o->SetActive(shown);
}

void SetScale(const engine::Ref<engine::SceneObject>& mark, float s) {
    if (engine::SceneObject* o = mark.TryGet()) o->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace cardrevealtile_detail

void CardRevealTile::Init(std::shared_ptr<const dCard> cmod, bool newcard, std::int32_t dust) {
    Mod = std::move(cmod);
    NC = newcard;
    Dust = dust;
    // A null card refreshes the face with id 0, and a tile with no face bound just keeps the data.
    if (UICardCommonForm* face = CARD.TryGet()) face->Refresh(Mod ? Mod->ID : 0, 0);
}

CardRevealOwner* CardRevealTile::RevealOwner() const {
    if (owner_ != nullptr) return owner_;
    // The search can find nothing and return null, so callers check the result before use.
    return Owner()->GetComponentInParent<CardRevealOwner>();
}

void CardRevealTile::OnStarted() {
    using cardrevealtile_detail::SetShown;
    SetShown(NewCardHint, false);
    SetShown(RareHint, false);
    SetShown(EpicHint, false);
    SetShown(LegendaryHint, false);
    SetShown(CardMask, false);
}

engine::Routine CardRevealTile::Goal() {
    if (delay <= 0) co_return;
    co_await engine::Seconds{delay};
    if (engine::Animator* animator = Act.TryGet()) animator->SetEnabled(true);
}

engine::Routine CardRevealTile::AnimateAfterClick(float flight) {
    using cardrevealtile_detail::SetScale;
    using cardrevealtile_detail::SetShown;
    OnRevealStarted();
    engine::Transform* self = Owner()->GetTransform();
    const engine::Vector3 start = self->LocalPosition();
    if (engine::SoundSource* sound = AS.TryGet()) sound->SetEnabled(true);
    // A flight of no time places the tile at once (the ratio below would divide by it). The countdowns
    // are kept in double so a whole number of frames ends them exactly where the frame times add up.
    double t = flight;
    while (t > 0) {
        // The ratio falls from 1 to 0, which is why the end comes first: 1 gives the start
        // position and 0 gives edpos.
        self->SetLocalPosition(engine::Vector3::Slerp(edpos, start, static_cast<float>(t / flight)));
        co_await engine::NextFrame{};
        t -= engine::Time::Delta();
    }
    self->SetLocalPosition(edpos);

    switch (Mod ? Mod->Rarity : CardRarity::Common) {
        case CardRarity::Rare: SetShown(RareHint, true); break;
        case CardRarity::Epic: SetShown(EpicHint, true); break;
        case CardRarity::Legendary: SetShown(LegendaryHint, true); break;
        default: break;
    }
    // Only a flight above 0.9 seconds reports the last card, so a short one of about 0.33 seconds
    // does not. The report comes on landing, before the highlight has settled.
    if (flight > 0.9f) {
        if (CardRevealOwner* owner = RevealOwner()) owner->OnLastCardLanded();
    }
    t = 0.3333;
    while (t > 0) {
        // At 0.3333 seconds left the scale is about 3, and halfway at 0.1667 it is 2.25. The three
        // marks scale together, hidden ones included, and the exact 1.5 is set afterwards because
        // the loop stops short of it.
        const float s = engine::Mathf::Lerp(1.5f, 3.0f, static_cast<float>(t * 3));
        SetScale(LegendaryHint, s);
        SetScale(RareHint, s);
        SetScale(EpicHint, s);
        co_await engine::NextFrame{};
        t -= engine::Time::Delta();
    }
    SetScale(LegendaryHint, 1.5f);
    SetScale(RareHint, 1.5f);
    SetScale(EpicHint, 1.5f);

    if (ShowsNewMark()) {
        // The 0.2 seconds pass even when the card is not new, so the dust note comes at the same
        // moment either way.
        if (NC) SetShown(NewCardHint, true);
        t = 0.2;
        while (t > 0) {
            SetScale(NewCardHint, engine::Mathf::Lerp(1.0f, 2.0f, static_cast<float>(t * 5)));
            co_await engine::NextFrame{};
            t -= engine::Time::Delta();
        }
        SetScale(NewCardHint, 1.0f);
    }

    if (Dust > 0) {
        if (engine::Text* note = DustHint.TryGet()) note->SetText(DustText());
        SetShown(CardMask, true);
    }
    if (WaitsForButton()) {
        co_await engine::Seconds{0.5f};
        if (CardRevealOwner* owner = RevealOwner()) owner->ShowBtn();
    }
}

void RegisterCardRevealTileType() {
    SCREEN_TYPE_NAMED(CardRevealTile, "CardRevealTile", edpos, NewCardHint, RareHint, EpicHint, LegendaryHint, CardMask,
                      DustHint, CARD, Act, delay);
}
