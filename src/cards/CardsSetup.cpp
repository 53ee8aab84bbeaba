#include "cards/CardsSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "cards/CardHooksImpl.h"
#include "cards/model/CardSystem.h"
#include "cards/ui/BattleDeck.h"
#include "cards/ui/CardBase.h"
#include "cards/ui/CardIcon.h"
#include "cards/ui/CardComment.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "net/Hooks.h"
#include "ui/hooks/UiHooks.h"

void RegisterCardsStatics() {
    if (!engine::StaticResets::IsRegistered("cards")) engine::StaticResets::Register("cards", &CardSystem::ResetStatics);
}

void InstallCards() {
    RegisterCardsStatics();
    RegisterCardIconTypes();
    auto& types = engine::TypeRegistry::Current();
    if (!types.Find<CardBase>()) {
        types.Register<CardBase>("CardBase");
        types.Register<CardNewBase>("CardNewBase").Base<CardBase>();
        types.Register<CardComment>("CardComment").Method("ClickSupport", &CardComment::ClickSupport);
    }
    RegisterBattleDeckType();
    AppHook<CardHooks>::Set(std::make_shared<CardHooksImpl>());
    Hook<CardHook>::Set(std::make_shared<CardSystemLink>());
    GameCenter::RegisterSystemFactory("cardSystem", [] { return std::make_unique<CardSystem>(); });
    UiHooks::Get().IsTwinkleCard = &CardSystem::IsTwinkleCard;
    UiHooks::Get().GetMatByName = &CardSystem::GetMatByName;
}
