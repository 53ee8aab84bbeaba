/*
 * Runs a single card reveal from the pack picture to the return to the lobby. `Init` fills the
 * pack and the tile and starts `Go`, which triggers the opening after one second and calls `Begin`
 * two seconds later. `Begin` releases the tile, and OK destroys the whole object.
 */
#include "pvp/screens/GetCard.h"

#include <string>
#include <utility>

#include "app/lobby/LobbyView.h"
#include "cards/screens/NewCardAward.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "pvp/screens/SceneTournament.h"
#include "pvp/screens/Tournament.h"

void GetCard::OnStarted() {
    for (auto& system : ps) {
        if (engine::Particles* p = system.TryGet()) {
            // Each system gets its own seed, so they do not all play the same pattern.
            p->SetRandomSeed(static_cast<std::uint32_t>(engine::Random::Range(0, static_cast<int>(engine::Particles::kSeedLimit))));
        }
    }
    if (engine::Button* b = OK.TryGet()) Own(b->onClick.AddListener(Callback<>(engine::Ref<GetCard>(this), &GetCard::OKend)));
}

void GetCard::Init(std::shared_ptr<engine::Sprite> pack, std::shared_ptr<const dCard> card, std::int32_t newCard,
                   std::int32_t dust) {
    if (engine::SpriteRenderer* image = PackImage.TryGet()) {
        image->sprite = std::move(pack);
        image->SetEnabled(true);
    }
    if (NewCardAward* tile = Card.TryGet()) {
        // The owner is set before the tile is filled, so the tile already knows which panel to
        // ask.
        tile->SetRevealOwner(this);
        tile->delay = kTileDelay;
        tile->Init(std::move(card), newCard, dust);
    }
    StartRoutine(Go());
}

engine::Routine GetCard::Go() {
    co_await engine::Seconds{1};
    if (engine::Animator* animator = nwa.TryGet()) animator->SetTrigger("ok");
    co_await engine::Seconds{2};
    Begin();
}

void GetCard::Begin() {
    // Both values change before the animation starts, so `IsAnimating` and `IsNextCard` already
    // let the tile proceed.
    Animating = false;
    NextCardGo = Card;
    if (NewCardAward* tile = NextCardGo.TryGet()) tile->PlayCardAnimation();
}

// `NextCardGo` is empty until `Begin`; without the null test, a null tile would match it.
bool GetCard::IsNextCard(const CardRevealTile* tile) const { return tile != nullptr && NextCardGo.TryGet() == tile; }

void GetCard::ShowBtn() {
    if (engine::Button* b = OK.TryGet()) b->Owner()->SetActive(true);
}

void GetCard::OKend() {
    if (SceneTournament* lobby = SceneTournament::_instance.TryGet()) lobby->ShowTournament(TournamentType::TreasuryContest);
    if (LobbyView* main = LobbyView::Current()) {
        if (engine::SceneObject* canvas = main->GameMainCanvasObj.TryGet()) canvas->SetActive(true);
    }
    engine::SceneObject::Destroy(Owner());
}

void RegisterGetCardType() {
    SCREEN_TYPE(GetCard) SCREEN_METHODS(GetCard, Begin, ShowBtn, OKend);
}
