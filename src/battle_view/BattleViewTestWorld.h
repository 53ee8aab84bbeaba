/*
 * Builds the static battle state first, then the view on top of it, and takes both down again in
 * the destructor. The session, the save data and the picture lookup are global, so a test holds
 * one world at a time and reaches the session through it. Hand card objects made along the way are
 * kept in a list and destroyed with the world.
 */
#pragma once

// For the battle view's tests only: the shipped battle view opened over a battle session of local player 0
// in the deploy phase, in a runtime of its own, with the board laid out, the cells started and a picture
// for every card name but those a test marks missing.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "battle/BattleServices.h"
#include "battle/GamePhase.h"
#include "battle/playBattleData.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screen/BattleSessionSystem.h"
#include "battle_view/screen/BattleUI_Sys.h"
#include "battle_view/screen/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/templates/Instantiate.h"
#include "support/ScopedRuntime.h"

namespace battle_view::test {

class BattleViewWorld {
public:
    // Without services from the caller the session runs on the world's own.
    explicit BattleViewWorld(engine::RuntimeConfig config = {}, BattleServices* services = nullptr,
                             std::set<std::string> missingPictures = {})
        : runtime(config), missing_(std::move(missingPictures)) {
        // The runtime member already exists here, and the types have to be registered in it before
        // the template below is built and instantiated.
        battle_view::RegisterTypes();
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            services ? *services : services_,
            std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        Session().Initialization();
        Session().LocalPlayerIndex = 0;
        // Each player's index equals its slot: 0 is the local player, 1 the opponent.
        for (std::int32_t i = 0; i < 2; ++i) {
            Session().State->PlayerStates[static_cast<std::size_t>(i)] = std::make_shared<playBattleData>(i);
        }
        Session().State->CurrentPhase = GamePhase::DeployPhase;
        Player::SaveData = std::make_shared<PlayerSaveData>();
        // The hook keeps its own copy of the missing names. Each hit makes a new 50 by 100 sprite,
        // so two lookups of one name give different pointers; compare names, not addresses.
        previousLookup_ = GameDatas::SetResourceLookupHook(
            {[missing = missing_](const std::string& name) -> std::shared_ptr<engine::Sprite> {
                 if (missing.count(name) != 0) return nullptr;
                 auto sprite = std::make_shared<engine::Sprite>(name);
                 sprite->rect = engine::Rect(0, 0, 50, 100);
                 return sprite;
             },
             nullptr});
        const auto made = battle_view::BattleViewTemplate().Build();
        view = engine::Instantiate(*made);
        screen = view->GetComponent<BattleUI_Sys>();
        screen->InitPlayerInfo();
        runtime.Frames(1);
        // Whatever the set-up left in the list is dropped, so a test starts from an empty one.
        screen->calls.clear();
    }
    ~BattleViewWorld() {
        // A test may have destroyed the view itself, so it is destroyed only if it is still there.
        if (engine::SceneObject* v = view.TryGet()) engine::SceneObject::DestroyImmediate(v);
        // These are raw pointers with no such check: a test must leave the objects from Hand for
        // the world to destroy.
        for (engine::SceneObject* o : extras_) engine::SceneObject::DestroyImmediate(o);
        GameDatas::SetResourceLookupHook(previousLookup_);
        // The session goes after the view that was opened over it and before services_, which is
        // destroyed only once this body ends.
        GameCenter::battleSystem.reset();
        Player::SaveData.reset();
        Player::IsInBattle = false;
        BattleUI_HandCard::carddraging = false;
    }
    // A copy would destroy the same objects and restore the same statics a second time.
    BattleViewWorld(const BattleViewWorld&) = delete;
    BattleViewWorld& operator=(const BattleViewWorld&) = delete;

    // Dereferences without a check, so it is for use only while a world stands.
    static BattleSystem& Session() { return *BattleSessionSystem::Current(); }
    BattleCell& Cell(std::int32_t x, std::int32_t y) { return *screen->CellsGird.At(x, y); }

    // A hand card view with its own object and a deploy mark under it.
    std::shared_ptr<BattleUI_HandCard> Hand(std::shared_ptr<const dCard> card, std::int32_t guid) {
        auto hand = std::make_shared<BattleUI_HandCard>();
        hand->GUID = guid;
        hand->CardData = std::move(card);
        engine::SceneObject* own = engine::SceneObject::Create("HandCard" + std::to_string(guid));
        engine::SceneObject* mark = engine::SceneObject::Create("Mark" + std::to_string(guid));
        mark->GetTransform()->SetParent(own->GetTransform(), false);
        hand->transform = own->GetTransform();
        hand->DeployMarkUi = mark->GetTransform();
        extras_.push_back(own);
        return hand;
    }

    // Declared first, so it is made before the other members and outlives them.
    engine::test::ScopedRuntime runtime;
    engine::Ref<engine::SceneObject> view;
    // Belongs to the view's object and dangles once the view is destroyed.
    BattleUI_Sys* screen = nullptr;

private:
    BattleServices services_;
    std::set<std::string> missing_;
    ResourceLookupHook previousLookup_;
    std::vector<engine::SceneObject*> extras_;
};

}  // namespace battle_view::test
