/*
 * Init fills the tile, PlayCardAnimation starts its reveal, and the routine waits `delay` seconds
 * before asking the CardRevealOwner above it to show its button.
 */
#include "cards/ui/NewCardAward.h"

#include <string>
#include <utility>

#include "cards/ui/CardRevealOwner.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"

void NewCardAward::Init(std::shared_ptr<const dCard> c, std::int32_t isNew, std::int32_t gotDust) {
    card = std::move(c);
    newCard = isNew;
    dust = gotDust;
    // Lets a tile that is filled again be revealed again.
    revealed = false;
}

void NewCardAward::PlayCardAnimation() {
    if (revealed) return;
    // Set before the wait, so a second call during the delay starts no second routine.
    revealed = true;
    StartRoutine(Reveal());
}

engine::Routine NewCardAward::Reveal() {
    co_await engine::Seconds{delay};
    if (auto* owner = Owner()->GetComponentInParent<CardRevealOwner>()) owner->ShowBtn();
}

void RegisterNewCardAwardType() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<NewCardAward>()) return;
    types.Register<NewCardAward>(std::string(NewCardAward::kTypeName)).Method("PlayCardAnimation", &NewCardAward::PlayCardAnimation);
    engine::TemplateTypes::Of<NewCardAward>().Field("delay", &NewCardAward::delay);
}
