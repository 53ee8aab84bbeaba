/*
 * Runs one pack opening from creation to OK. Init fills the tiles and starts the intro, whose end
 * in Begin names the first tile as next. From then on each NextCard call moves nextindex and
 * NextCardGo on together and starts a turn of the remaining fan, which reads nextindex while it
 * runs. OnLastCardLanded then shows the button that destroys the object.
 */
#include "shop/packs/CardPaskCt.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "cards/screens/NewCardCt.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "foundation/Callback.h"

// Each effect draws its own seed from the runtime's generator, in list order, so seeding that
// generator beforehand makes the effects repeatable.
void CardPaskCt::OnCreated() {
    for (auto& system : ps) {
        if (engine::Particles* p = system.TryGet()) {
            p->SetRandomSeed(static_cast<std::uint32_t>(engine::Random::Range(0, static_cast<int>(engine::Particles::kSeedLimit))));
        }
    }
    if (engine::Button* b = OK.TryGet()) Own(b->onClick.AddListener(Callback<>(engine::Ref<CardPaskCt>(this), &CardPaskCt::OKend)));
}

// Null also stands for an empty reference in the list. Begin and NextCard turn a null into an
// empty NextCardGo, meaning no tile is next.
NewCardCt* CardPaskCt::Tile(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Cards.size()) return nullptr;
    return Cards[static_cast<std::size_t>(index)].TryGet();
}

void CardPaskCt::Init(std::shared_ptr<engine::Sprite> pack, const std::array<std::shared_ptr<const dCard>, kCards>& cards,
                      const std::array<bool, kCards>& newCards, const std::array<std::int32_t, kCards>& dust) {
    if (engine::SpriteRenderer* image = PackImage.TryGet()) {
        image->sprite = std::move(pack);
        image->SetEnabled(true);
    }
    for (std::size_t i = 0; i < kCards; ++i) {
        NewCardCt* tile = Tile(static_cast<std::int32_t>(i));
        // A template with fewer than five tiles drops the surplus cards.
        if (tile == nullptr) continue;
        tile->SetRevealOwner(this);
        tile->Init(cards[i], newCards[i], dust[i]);
    }
    StartRoutine(Intro());
}

// Animating stays true through both waits, 2.5 seconds in all, and a missing animator skips just
// the trigger.
engine::Routine CardPaskCt::Intro() {
    co_await engine::Seconds{kIntroWait};
    if (engine::Animator* animator = nwa.TryGet()) animator->SetTrigger(kIntroTrigger);
    co_await engine::Seconds{kIntroPlay};
    Begin();
}

void CardPaskCt::Begin() {
    Animating = false;
    NextCardGo = engine::Ref<NewCardCt>(Tile(0));
}

// The null check matters: while NextCardGo is empty a null tile would otherwise compare equal to
// it.
bool CardPaskCt::IsNextCard(const CardRevealTile* tile) const { return tile != nullptr && NextCardGo.TryGet() == tile; }

CardRevealTile* CardPaskCt::FifthTile() { return Tile(static_cast<std::int32_t>(kCards) - 1); }

void CardPaskCt::NextCard() {
    // Raised before the turn starts, so the tile just tapped is left out of it: the first tap
    // makes it 1 and tiles 1 to 4 turn.
    ++nextindex;
    StartRoutine(Fan());
    NextCardGo = engine::Ref<NewCardCt>(Tile(nextindex));
}

void CardPaskCt::OnLastCardLanded() {
    if (engine::Button* b = OK.TryGet()) b->Owner()->SetActive(true);
    AppHook<ShopHooks>::Current().isRequesting(false);
}

// Turns the tiles still face down 4 degrees nearer upright. The index is read again each frame, so a tap
// during the turn narrows it to the tiles still left; a turn started later runs beside this one.
engine::Routine CardPaskCt::Fan() {
    // The arrays below hold kCards entries, so surplus tiles must not be reached.
    const std::int32_t count = static_cast<std::int32_t>(std::min(Cards.size(), kCards));
    std::array<engine::Quaternion, kCards> start{};
    std::array<engine::Quaternion, kCards> target{};
    std::array<bool, kCards> known{};
    for (std::int32_t i = std::max(nextindex, 0); i < count; ++i) {
        NewCardCt* tile = Tile(i);
        if (tile == nullptr) continue;
        const auto k = static_cast<std::size_t>(i);
        start[k] = tile->Owner()->GetTransform()->LocalRotation();
        // RotateTowards stops at upright, so a tile with less than 4 degrees left does not swing
        // past it.
        target[k] = engine::Quaternion::RotateTowards(start[k], engine::Quaternion::identity, kFanDegrees);
        known[k] = true;
    }
    // Kept in double, as the tiles' countdowns, so whole frames add up to the turn's time.
    double t = kFanTime;
    while (t > 0) {
        for (std::int32_t i = std::max(nextindex, 0); i < count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            NewCardCt* tile = Tile(i);
            if (tile == nullptr || !known[k]) continue;
            // The last argument is how many degrees short of the target the tile stands: 1 at t =
            // 0.2, 0.5 at t = 0.1.
            tile->Owner()->GetTransform()->SetLocalRotation(
                engine::Quaternion::RotateTowards(target[k], start[k], static_cast<float>(t * 5)));
        }
        co_await engine::NextFrame{};
        t -= engine::Time::Delta();
    }
    // The last pass ran with t above 0, a little short of the target, so the exact end is written
    // here.
    for (std::int32_t i = std::max(nextindex, 0); i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (NewCardCt* tile = Tile(i); tile != nullptr && known[k]) tile->Owner()->GetTransform()->SetLocalRotation(target[k]);
    }
    // Past the last tile the index names no tile: the revealed ones are all there are.
    for (std::int32_t i = 0; i <= std::min(nextindex, count - 1); ++i) {
        if (NewCardCt* tile = Tile(i)) tile->Owner()->GetTransform()->SetLocalRotation(engine::Quaternion::identity);
    }
}

void CardPaskCt::OKend() { engine::SceneObject::Destroy(Owner()); }

void RegisterCardPaskCtType() {
    // The Cards field refers to NewCardCt, so that type is registered first.
    RegisterNewCardCtType();
    SCREEN_TYPE(CardPaskCt)
        SCREEN_METHODS(CardPaskCt, Begin, NextCard, OKend);
}
