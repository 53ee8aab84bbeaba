/*
 * Shows one hand card and runs its slides, colours and timed removal. Init comes first, since it
 * records the player and the full slot width that later slides use; UpdateCard then fills the
 * images and texts from a HandCard. DisplayCard and HideCard start routines that move Body inside
 * the slot while the slot itself widens or narrows. These routines look their nodes up again after
 * waiting, because a node may be gone by then. Each frame, OnFrame recolours the cost from the
 * owner's remaining mana and the card's plan.
 */
#include "battle_view/hand/BattleUI_HandCard.h"

#include <string>
#include <utility>

#include "battle/playBattleData.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "config/dCard_Unit.h"
#include "engine/animation/Animator.h"
#include "engine/input/PointerRelay.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/TextCircle.h"

namespace battle_ui_handcard_local {

constexpr float kFadeSeconds = 0.2f;

// UTF-16 code units of a UTF-8 text: code points above the basic plane take two.
std::size_t Utf16Units(const std::string& text) {
    std::size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) add nothing, so each character is counted at its lead
        // byte. A lead byte from 0xF0 up starts a four-byte sequence, which is a surrogate pair in
        // UTF-16: C3 A9 counts 1, F0 9F 98 80 counts 2.
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Also this view's way of hiding parts: at scale 0 a node vanishes without being made inactive.
// Null is let through, so callers can pass TryGet() results straight in.
void Scale(engine::Transform* node, float s) {
    if (node != nullptr) node->SetLocalScale(engine::Vector3(s, s, s));
}

template <class T>
engine::Transform* NodeOf(const engine::Ref<T>& ref) {
    T* c = ref.TryGet();
    return c ? c->GetTransform() : nullptr;
}

bool IsTwinkle(std::int32_t cardId) { return HookSlot<CardUiHooks>::Current().IsTwinkleCard(cardId); }

// Whether a card of `playerIndex` comes and goes on the near (own) side: every card does in a replay.
bool OnOwnSide(const BattleState* state, std::int32_t playerIndex) {
    const BattleSystem* session = BattleSessionSystem::Current();
    return (state != nullptr && state->IsReplay) || (session != nullptr && playerIndex == session->LocalPlayerIndex);
}

}  // namespace battle_ui_handcard_local

using namespace battle_ui_handcard_local;

BattleUI_Sys* BattleUI_HandCard::Controller() const {
    // The controller is held as a plain Script, hence the cast; if it is unset, gone or of another
    // type, the current battle screen stands in.
    if (auto* c = dynamic_cast<BattleUI_Sys*>(controller_.TryGet())) return c;
    return BattleUI_Sys::Current();
}

// Looked up afresh on each call and null without a session, so callers must check it or pass it to
// code that does.
BattleState* BattleUI_HandCard::Board() const {
    BattleSystem* session = BattleSessionSystem::Current();
    return session ? session->State.get() : nullptr;
}

void BattleUI_HandCard::OnCreated() {
    if (engine::Transform* mark = DeployMarkUi.TryGet()) Scale(mark, 1.2f);
    // The resting place of Body in local coordinates; slides in end here and slides out start from
    // it.
    stpos = engine::Vector3(0, 0, 0);
    using Kind = engine::PointerEventKind;
    // The handlers hold a Ref instead of a raw this, so an event that comes after the view is gone
    // does nothing.
    const engine::Ref<BattleUI_HandCard> self(this);
    auto bind = [self](void (BattleUI_HandCard::*handler)(engine::PointerData&)) {
        return [self, handler](engine::PointerData& d) {
            if (BattleUI_HandCard* view = self.TryGet()) (view->*handler)(d);
        };
    };
    // Press and drag work alike on the card and on its mark.
    auto pressAndDrag = [&bind](engine::PointerRelay& relay) {
        relay.AddEntry(Kind::Down, bind(&BattleUI_HandCard::Down));
        relay.AddEntry(Kind::Up, bind(&BattleUI_HandCard::up));
        relay.AddEntry(Kind::BeginDrag, bind(&BattleUI_HandCard::BeginDragIcon));
        relay.AddEntry(Kind::Drag, bind(&BattleUI_HandCard::Drag));
        relay.AddEntry(Kind::EndDrag, bind(&BattleUI_HandCard::EndDrag));
    };
    if (engine::PointerRelay* relay = et.TryGet()) {
        relay->AddEntry(Kind::Click, bind(&BattleUI_HandCard::click));
        pressAndDrag(*relay);
    }
    // The mark lets a planned support card be picked up again from its cell; it takes no click.
    if (engine::PointerRelay* relay = DeployMarkTrigger.TryGet()) pressAndDrag(*relay);
}

void BattleUI_HandCard::OnDestroyed() {
    // The mark may hang under a cell at this moment; it goes with its view.
    engine::Transform* mark = DeployMarkUi.TryGet();
    // A mark still below this view is destroyed with it, so only one hanging elsewhere needs its
    // own call.
    if (mark != nullptr && !mark->IsChildOf(GetTransform())) engine::SceneObject::Destroy(mark->Owner());
}

void BattleUI_HandCard::Init(BattleUI_Sys* controller, std::int32_t index) {
    controller_ = engine::Ref<engine::Script>(controller);
    playerIndex = index;
    // Must be read while the slot has its full width. SCCard changes this same preferredWidth, so
    // calling Init during a slide would record a partly open width as the full one.
    if (engine::LayoutHints* slot = le.TryGet()) cardwidth = slot->preferredWidth;
}

BattleCell* BattleUI_HandCard::Deployed() const { return isused.TryGet(); }

void BattleUI_HandCard::SetDeployed(BattleCell* cell) {
    // An unchanged cell starts no new fades, so repeated calls during a drag cost nothing.
    if (Deployed() == cell) return;
    isused = engine::Ref<BattleCell>(cell);
    const bool planned = cell != nullptr;
    if (engine::Image* art = pic.TryGet()) {
        art->CrossFadeColor(planned ? engine::Color::grey : engine::Color::white, kFadeSeconds, true, false);
    }
    if (engine::Image* edge = boarder.TryGet()) {
        edge->CrossFadeColor(planned ? EdgeColor * 0.5f : engine::Color::white, kFadeSeconds, true, false);
    }
    // The icon catches pointer rays only while the card is planned.
    if (engine::Image* icon = DeployMarkIcon.TryGet()) icon->raycastTarget = planned;
}

void BattleUI_HandCard::SetSlotWidth(float width) {
    if (engine::LayoutHints* slot = le.TryGet()) slot->preferredWidth = width;
}

void BattleUI_HandCard::SetMarkScale(float scale) { Scale(DeployMarkUi.TryGet(), scale); }

void BattleUI_HandCard::UpdateCard(const std::shared_ptr<HandCard>& card) {
    if (!card) return;
    Card = card;
    Cardmod = card->Template;
    CARDGUID = card->GUID;
    // Hidden until Reveal decides whether this card twinkles.
    Scale(twinkle.TryGet(), 0);
    if (card->Exposed && !ShowWhenInsighted.empty()) StartRoutine(DelayedExpose(0));
    engine::Transform* body = Body.TryGet();
    // Without a template there is nothing to draw: the body is parked at a fixed place, and the
    // cost, name, colours and plan keep their former values.
    if (!Cardmod) {
        if (body != nullptr) body->SetLocalPosition(kNoTemplatePosition);
        return;
    }
    const dCard& mod = *Cardmod;
    // Null for cards that are not units; the uses below test it.
    const auto* unit = dynamic_cast<const dCard_Unit*>(&mod);
    const std::shared_ptr<engine::Sprite> art = GameDatas::UseSprite(mod.SpriteName());
    engine::Image* picture = pic.TryGet();
    if (picture != nullptr) {
        picture->SetSprite(art);
        // Must follow SetSprite, because the native size is that of the sprite just set.
        picture->SetNativeSize();
    }
    engine::Transform* picNode = NodeOf(pic);
    const bool hasUnitSprite = !UnitSprite.IsNull();
    auto qualityFrame = [&](engine::Image* frame) {
        if (frame == nullptr) return;
        frame->SetSprite(UITool::GetBattleCardQualityFrame(mod));
        // Passing null for ordinary cards takes off a twinkle material left by the card shown
        // before.
        frame->SetMaterial(IsTwinkle(mod.ID) ? UITool::GetBattleCardQualityMaterial(mod) : nullptr);
    };
    if (mod.Type == CardType::Support) {
        if (picNode != nullptr) {
            if (!hasUnitSprite) {
                Scale(picNode, mod.IconScale);
                picNode->SetLocalPosition(engine::Vector3(mod.IconOffsetX, mod.IconOffsetY, 0));
            } else {
                picNode->SetLocalPosition(engine::Vector3(0, 0, 0));
            }
        }
        // The two frames trade places by scale: support cards show MagicFrame, other types
        // UnitFrame. A view without a MagicFrame skips the whole swap, including UnitFrame's
        // sprite.
        if (engine::Image* magic = MagicFrame.TryGet()) {
            qualityFrame(magic);
            Scale(NodeOf(UnitFrame), 0);
            Scale(magic->GetTransform(), 1);
        }
    } else {
        if (picNode != nullptr) {
            if (!hasUnitSprite) {
                Scale(picNode, mod.IconScale);
            } else {
                if (unit != nullptr) {
                    picNode->SetLocalPosition(engine::Vector3(unit->BattleCardOffsetX, unit->BattleCardOffsetY, 0));
                }
                const auto& rates = SrcFactory::t_cardDateRateContainer;
                // Without a table or a row for this card, the picture keeps the scale it has.
                if (const auto row = rates ? rates->GetBean(mod.ID) : nullptr) Scale(picNode, row->Card());
            }
        }
        if (engine::Image* magic = MagicFrame.TryGet()) {
            qualityFrame(UnitFrame.TryGet());
            Scale(NodeOf(UnitFrame), 1);
            Scale(magic->GetTransform(), 0);
        }
    }
    if (engine::Image* icon = DeployMarkIcon.TryGet()) {
        icon->SetSprite(art);
        icon->SetNativeSize();
        // The mark shows the same art at 80% of the card's icon scale: 0.5 becomes 0.4. The
        // offsets are not reduced.
        Scale(icon->GetTransform(), mod.IconScale * 0.8f);
        icon->GetTransform()->SetLocalPosition(engine::Vector3(mod.IconOffsetX, mod.IconOffsetY, 0));
    }
    if (engine::Text* cost = Cost.TryGet()) cost->SetText(std::to_string(card->ActualCost()));
    if (engine::Text* name = CardName.TryGet()) {
        // The twinkle copy shares the name of its base card.
        const std::int32_t id = mod.ID >= dCard::TwinkleIdOffset + 1 ? mod.ID % dCard::TwinkleIdOffset : mod.ID;
        name->SetText(LanguageText("brul_Name" + std::to_string(id)));
        if (auto* circle = name->GetComponent<TextCircle>()) {
            // Names longer than kShortName are set tighter. The length is in UTF-16 units, not
            // bytes, so a name in a three-byte script does not count threefold.
            circle->spaceCoff = Utf16Units(name->GetText()) > kShortName ? kTightSpacing : kWideSpacing;
        }
    }
    if (body != nullptr) body->SetLocalPosition(stpos);
    State = CardUiState::Normal;
    // Can run before EdgeColor is chosen below, because clearing a plan fades to white and does
    // not read it.
    SetDeployed(nullptr);
    SetMarkScale(0);
    switch (mod.Rarity) {
        case CardRarity::Common: BaseColor = CommonFrame, EdgeColor = CommonFrameEdge; break;
        case CardRarity::Rare: BaseColor = RareFrame, EdgeColor = RareFrameEdge; break;
        case CardRarity::Epic: BaseColor = EpicFrame, EdgeColor = EpicFrameEdge; break;
        case CardRarity::Legendary: BaseColor = LegendaryFrame, EdgeColor = LegendaryFrameEdge; break;
        // Training cards take the common pair crossed.
        case CardRarity::Training: BaseColor = CommonFrameEdge, EdgeColor = CommonFrame; break;
        // Any other rarity keeps the colours set before.
        default: break;
    }
    if (engine::Image* back = bg.TryGet()) {
        back->SetSprite(UITool::GetBattleCardBackground(mod));
        back->SetNativeSize();
    }
    if (engine::Image* race = RaceBg.TryGet()) race->SetSprite(UITool::GetBattleCardRaceBackground(mod));
    if (engine::SpriteRenderer* sprite = UnitSprite.TryGet(); sprite != nullptr && unit != nullptr) {
        sprite->sprite = GameDatas::UseSprite(unit->SpriteName());
        Scale(sprite->GetTransform(), 140);
    }
}

void BattleUI_HandCard::DisplayCard(BattleState::CardGainDisplayEnum display, float delay) {
    using Gain = BattleState::CardGainDisplayEnum;
    // A negative delay also means no animation: the slot gets its full width and the body its
    // resting place at once.
    if (display == Gain::AppearDirectly || delay < 0) {
        SetSlotWidth(cardwidth);
        if (engine::Transform* body = Body.TryGet()) body->SetLocalPosition(stpos);
        return;
    }
    // Like MoveCard, this takes the end value before the start value: the slot opens from 0 to
    // cardwidth.
    StartRoutine(SCCard(cardwidth, 0, 0.4f, delay));
    if (display == Gain::FromLibrary) {
        StartRoutine(MoveCard(stpos, OnOwnSide(Board(), playerIndex) ? kOwnArrival : kOpponentArrival, 0.5f, delay));
    } else if (display == Gain::FromBoard) {
        StartRoutine(showCard(delay));
    }
}

void BattleUI_HandCard::HideCard(BattleState::CardLossDisplayEnum display, float delay) {
    using Loss = BattleState::CardLossDisplayEnum;
    switch (display) {
        case Loss::Normal: {
            SetMarkScale(0);
            StartRoutine(MoveCard(OnOwnSide(Board(), playerIndex) ? kOwnLeave : kOpponentLeave, stpos, 0.4f, delay));
            // The slot narrows to 5, not to 0, before the view is destroyed.
            StartRoutine(SCCard(5, cardwidth, 0.4f, delay));
            // Both slides end at delay + 0.4, so the card goes about 0.1 seconds after them: with
            // a delay of 0.2 they end at 0.6 and it goes at 0.7.
            DestroyAfter(delay + 0.5f);
            break;
        }
        case Loss::Discarded:
            SetMarkScale(0);
            // The discarded card's face is uncovered at once, even when DesCard still waits for
            // its delay.
            StartRoutine(DelayedExpose(0));
            StartRoutine(DesCard(delay));
            break;
        // Takes no account of the delay.
        case Loss::Instant: engine::SceneObject::Destroy(Owner()); break;
    }
}

void BattleUI_HandCard::DestroyAfter(float seconds) { StartRoutine(DestroyLater(seconds)); }

engine::Routine BattleUI_HandCard::DestroyLater(float seconds) {
    // Waits on the view's own routine so that the wait follows the stepped clock like the slides.
    if (seconds > 0) co_await engine::Seconds{seconds};
    engine::SceneObject::Destroy(Owner());
}

void BattleUI_HandCard::Reveal(float delay) {
    engine::Transform* mark = twinkle.TryGet();
    // With no objects to uncover, the call only hides the twinkle mark.
    if (ShowWhenInsighted.empty()) {
        Scale(mark, 0);
        return;
    }
    StartRoutine(DelayedExpose(delay));
    // Set at once; only the uncovering waits for the delay.
    Scale(mark, Cardmod && IsTwinkle(Cardmod->ID) ? 1.0f : 0.0f);
}

void BattleUI_HandCard::UpdateMana(const std::shared_ptr<HandCard>& card) {
    if (!card) return;
    engine::Text* cost = Cost.TryGet();
    if (cost == nullptr) return;
    cost->SetText(std::to_string(card->ActualCost()));
    // The flash depends on the cost differing from the template's, not on a change since the last
    // call, so a card with a lasting discount flashes on every update. Views without a
    // DeployMarkUi do not flash.
    if (!DeployMarkUi.IsNull() && cost->Owner()->ActiveInHierarchy() && card->Template &&
        card->ActualCost() != card->Template->Cost) {
        StartRoutine(FlashCost());
    }
}

void BattleUI_HandCard::OnFrame(float /*frameTime*/) {
    if (!Card) return;
    dragmove();
    ColourCost();
}

// The order of the tests matters: a planned card is grey whatever it costs, and red for too little
// mana wins over green for a discount. For a template cost of 5 and an actual cost of 3, 2 mana
// left gives red and 3 gives green; a cost raised to 6 with 6 mana left gives white.
void BattleUI_HandCard::ColourCost() {
    engine::Text* cost = Cost.TryGet();
    if (cost == nullptr || !Card) return;
    if (IsPlanned()) {
        cost->color = engine::Color::grey;
        return;
    }
    BattleState* state = Board();
    // Keeps the index at 0 or 1, the two sides of PlayerStates.
    const std::size_t side = static_cast<std::size_t>(playerIndex & 1);
    const playBattleData* owner = state ? state->PlayerStates[side].get() : nullptr;
    const std::int32_t actual = Card->ActualCost();
    if (owner != nullptr && owner->RemainingMana() < actual) {
        cost->color = engine::Color::red;
    } else if (Cardmod && actual < Cardmod->Cost) {
        cost->color = engine::Color::green;
    } else {
        cost->color = engine::Color::white;
    }
}

// ---- Routines ----

engine::Routine BattleUI_HandCard::MoveCard(engine::Vector3 end, engine::Vector3 start, float time, float delay) {
    const engine::Ref<engine::Transform> body = Body;
    // Placed before the delay, so the card waits at its starting point instead of showing at its
    // goal first.
    if (engine::Transform* b = body.TryGet()) b->SetLocalPosition(start);
    if (delay > 0) co_await engine::Seconds{delay};
    float remaining = time;
    while (remaining > 0) {
        remaining -= engine::Time::Delta();
        engine::Transform* b = body.TryGet();
        if (b == nullptr) co_return;
        if (remaining <= 0) break;
        // The fraction runs from 1 down to 0, which is why the end is the first argument. With a
        // time of 0.5 and 0.2 left it is 0.4, so 40% of the way back towards the start remains.
        b->SetLocalPosition(engine::Vector3::Slerp(end, start, remaining / time));
        co_await engine::NextFrame{};
    }
    // The loop breaks off before drawing its last step, so the exact end is set here. A time of 0
    // skips the loop, and its division, and lands here directly.
    if (engine::Transform* b = body.TryGet()) b->SetLocalPosition(end);
}

engine::Routine BattleUI_HandCard::SCCard(float end, float start, float time, float delay) {
    SetSlotWidth(start);
    if (delay > 0) co_await engine::Seconds{delay};
    float remaining = time;
    while (remaining > 0) {
        remaining -= engine::Time::Delta();
        if (remaining <= 0) break;
        // Counts down as MoveCard does: opening from 0 to 100 in 0.4 seconds, with 0.1 left the
        // fraction is 0.25 and the width 75.
        SetSlotWidth(engine::Mathf::Lerp(end, start, remaining / time));
        co_await engine::NextFrame{};
    }
    SetSlotWidth(end);
}

engine::Routine BattleUI_HandCard::showCard(float delay) {
    engine::Transform* body = Body.TryGet();
    if (body == nullptr) co_return;
    // Parks the card far out of view until the delay is over.
    body->SetPosition(engine::Vector3(99999, 99999, 99999));
    if (delay > 0) co_await engine::Seconds{delay};
    body = Body.TryGet();
    if (body == nullptr) co_return;
    BattleUI_Sys* controller = Controller();
    if (engine::Transform* box = controller ? controller->CardInfobox.TryGet() : nullptr) {
        body->SetPosition(box->Position());
    }
    // The info box gives a world position, while MoveCard works in local coordinates, so the start
    // is read back after the body has been placed.
    const engine::Vector3 from = body->LocalPosition();
    if (engine::SceneObject* effect = ShowEffect.TryGet()) effect->SetActive(true);
    // The card rests for another 0.2 seconds before its 0.5 second slide into the hand.
    StartRoutine(MoveCard(stpos, from, 0.5f, 0.2f));
}

engine::Routine BattleUI_HandCard::DesCard(float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    if (engine::Animator* anim = DiscardAnim.TryGet()) anim->SetEnabled(true);
    // A fixed wait for the discard animation. It also runs without an animator, so the card is
    // removed either way.
    co_await engine::Seconds{0.8f};
    engine::SceneObject::Destroy(Owner());
}

engine::Routine BattleUI_HandCard::DelayedExpose(float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    Insight = true;
    for (const auto& shown : ShowWhenInsighted) {
        if (engine::SceneObject* o = shown.TryGet()) o->SetActive(true);
    }
}

engine::Routine BattleUI_HandCard::FlashCost() {
    float d = 0.2f;
    while (d > 0) {
        engine::Text* cost = Cost.TryGet();
        if (cost == nullptr) co_return;
        // d * 5 maps the 0.2 seconds onto 1 down to 0: the scale starts at 2, is 1.5 at d = 0.1
        // and falls towards 1. Changing the duration means changing this factor too.
        Scale(cost->GetTransform(), engine::Mathf::Lerp(1, 2, d * 5));
        d -= engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    // The last step drawn can still be above 1, so the normal size is restored here. Flashes that
    // overlap also end at 1, since none of them builds on the current scale.
    if (engine::Text* cost = Cost.TryGet()) Scale(cost->GetTransform(), 1);
}

void RegisterBattleUI_HandCardType() { SCREEN_TYPE(BattleUI_HandCard); }
