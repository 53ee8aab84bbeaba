#pragma once

// For the battle view's tests only: the shipped battle view opened over a battle session of local player 0
// in the deploy phase, in a runtime of its own, with the board laid out, the cells started and a picture
// for every card name but those a test marks missing.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "engine/assets/AssetTypes.h"
#include "engine/input/UiInput.h"
#include "engine/render/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/templates/Instantiate.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/BattleInputDriver.h"
#include "ui/hooks/CatalogAssetLoader.h"
#include "support/ScopedRuntime.h"
#include "ui/framework/UIManagerSystem.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingLayerHooks.h"
#include "support/hooks/RecordingSdkHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingSocialHooks.h"
#include "support/hooks/RecordingTaskHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace battle_view::test {

// The scripted tutorial battle's controller: it records the cards and strike presses the screen hands it.
class RecordingGuide : public BattleGuideDouble {
public:
    bool IsBattleGuide() const override { return running; }
    std::int32_t ManaInitValue() const override { return 0; }
    std::int32_t AttackID() const override { return 0; }
    void SetSuspend(bool) override {}
    void UasCard(const DeployEntry& record) override { used.push_back(record); }
    void ClickEndTrunBu() override { ++presses; }
    bool running = true;
    std::vector<DeployEntry> used;
    int presses = 0;
};

class GuideServices : public BattleServicesDouble {
public:
    BattleGuideHook* GuideController() const override { return guide; }
    BattleGuideHook* guide = nullptr;
};

// The tutorial form's side: its reports as "condition index" and whether other cards may be dragged.
class RecordingTutorial : public RecordingTutorialHooks {
public:
    bool isCanDragOther() override { return canDragOther; }
    void DoGuide(std::int32_t condition, std::int32_t index) override {
        reports.push_back(std::to_string(condition) + " " + std::to_string(index));
    }
    bool canDragOther = false;
    std::vector<std::string> reports;
};

// The card detail box: each open and close goes into the screen's call list, so a test reads them in
// order with the presentation calls.
class TipRecordingCards : public RecordingCardHooks {
public:
    void OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 position,
                         BattlefieldUnit* /*unit*/) override {
        if (BattleUI_Sys* screen = BattleUI_Sys::Current()) {
            screen->calls.push_back("ShowCardTip " + std::to_string(card ? card->ID : 0) + " " +
                                    std::to_string(position.x) + " " + std::to_string(position.y));
        }
    }
    void CloseCardInfoBox() override {
        if (BattleUI_Sys* screen = BattleUI_Sys::Current()) screen->calls.push_back("CloseCardTip");
    }
};

// The back-key stack as the running client has it: the lobby's window below, already past the stack's
// first-window rule, so the next press closes the top window. Make it before the battle view.
class BackKeyStack {
public:
    BackKeyStack() {
        stack.Initialization();
        lobby_ = engine::SceneObject::Create("LobbyWindow");
        EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_OPEN, lobby_,
                                           Callback<>::FromClosure(lobby_, [] {}));
        Press();
    }
    ~BackKeyStack() {
        if (engine::SceneObject* o = lobby_.TryGet()) engine::SceneObject::DestroyImmediate(o);
    }
    BackKeyStack(const BackKeyStack&) = delete;
    BackKeyStack& operator=(const BackKeyStack&) = delete;
    static void Press() { EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE); }

    UIManagerSystem stack;

private:
    engine::Ref<engine::SceneObject> lobby_;
};

// The shipped view's objects a finger reaches, for the input driver's pointer mode. Without an event
// system in the runtime (the client's UI root has one) it makes one for as long as it lives.
class ViewTargets : public battle::test::BattlePointerTargets {
public:
    explicit ViewTargets(BattleUI_Sys& screen) : screen_(&screen) {
        if (engine::UiInput::Current() == nullptr) {
            events_ = engine::SceneObject::Create("EventSystem");
            events_->AddComponent<engine::UiInput>();
        }
    }
    ~ViewTargets() override {
        if (engine::SceneObject* events = events_.TryGet()) engine::SceneObject::DestroyImmediate(events);
    }
    ViewTargets(const ViewTargets&) = delete;
    ViewTargets& operator=(const ViewTargets&) = delete;
    BattleSystem& System() override { return *BattleSessionSystem::Current(); }
    const engine::Camera* BoardCamera() override { return screen_->Cam.TryGet(); }
    engine::SceneObject* HandCard(std::int32_t guid) override {
        BattleUI_HandCard* view = screen_->HandView(guid, 0);
        return view ? view->Owner() : nullptr;
    }
    engine::SceneObject* Cell(std::int32_t column, std::int32_t row) override {
        BattleCell* cell = screen_->CellsGird.At(column, row);
        return cell ? cell->Owner() : nullptr;
    }
    engine::SceneObject* BurnZone() override { return screen_->BurnZone.TryGet(); }
    engine::SceneObject* StrikeButton() override { return screen_->EndTurnButton.TryGet(); }
    engine::SceneObject* ConfirmEndTurn() override {
        const engine::SceneObject* window = screen_->ConfirmEndTurnWindow.TryGet();
        engine::Button* ok = screen_->ConfirmEndTurnOk.TryGet();
        return window != nullptr && window->ActiveInHierarchy() && ok != nullptr ? ok->Owner() : nullptr;
    }
    engine::SceneObject* MulliganCard(std::int32_t guid) override {
        if (!screen_->CardChangePanelShown) return nullptr;
        const auto& shown = screen_->changeCards;
        const auto at = std::find(shown.begin(), shown.end(), guid);
        const auto slot = static_cast<std::size_t>(at - shown.begin());
        if (at == shown.end() || slot >= screen_->m_ChangeCardObj.size()) return nullptr;
        return screen_->m_ChangeCardObj[slot].TryGet();
    }
    engine::SceneObject* MulliganConfirm() override {
        engine::Button* confirm = screen_->m_changeCardBtn.TryGet();
        return screen_->CardChangePanelShown && confirm != nullptr ? confirm->Owner() : nullptr;
    }

private:
    BattleUI_Sys* screen_;
    engine::Ref<engine::SceneObject> events_;
};

template <class H, class Double>
void InstallUnlessSet() {
    if (AppHook<H>::Installed() == nullptr) AppHook<H>::Set(std::make_shared<Double>());
}

class BattleViewWorld {
public:
    explicit BattleViewWorld(engine::RuntimeConfig config = {}, BattleServices* services = nullptr,
                             std::set<std::string> missingPictures = {})
        : runtime(config), missing_(std::move(missingPictures)) {
        battle_view::RegisterTypes();
        // The screen's templates load through the catalogue unless the test installed a loader.
        CatalogAssetLoader::InstallUnlessInstalled();
        // The layers around the battle screen the test did not install stand in by their recording doubles.
        FillEmptyLayerSlotsWithRecordingHooks();
        previousCards_ = AppHook<CardHooks>::Set(std::make_shared<TipRecordingCards>());
        // The later layers the screen calls, as recording doubles unless the test installed its own.
        InstallUnlessSet<TutorialHooks, RecordingTutorialHooks>();
        InstallUnlessSet<ShopHooks, RecordingShopHooks>();
        InstallUnlessSet<SocialHooks, RecordingSocialHooks>();
        InstallUnlessSet<TaskHooks, RecordingTaskHooks>();
        InstallUnlessSet<SdkHooks, RecordingSdkHooks>();
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            services ? *services : services_,
            std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        Session().Initialization();
        Session().LocalPlayerIndex = 0;
        for (std::int32_t i = 0; i < 2; ++i) {
            Session().State->PlayerStates[static_cast<std::size_t>(i)] = std::make_shared<playBattleData>(i);
        }
        Session().State->CurrentPhase = GamePhase::DeployPhase;
        Player::SaveData = std::make_shared<PlayerSaveData>();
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
        screen->calls.clear();
    }
    ~BattleViewWorld() {
        if (engine::SceneObject* v = view.TryGet()) engine::SceneObject::DestroyImmediate(v);
        for (const auto& extra : extras_) {
            if (engine::SceneObject* o = extra.TryGet()) engine::SceneObject::DestroyImmediate(o);
        }
        GameDatas::SetResourceLookupHook(previousLookup_);
        AppHook<CardHooks>::Set(previousCards_);
        GameCenter::battleSystem.reset();
        Player::SaveData.reset();
        Player::IsInBattle = false;
        BattleUI_HandCard::carddraging = false;
    }
    BattleViewWorld(const BattleViewWorld&) = delete;
    BattleViewWorld& operator=(const BattleViewWorld&) = delete;

    static BattleSystem& Session() { return *BattleSessionSystem::Current(); }
    BattleCell& Cell(std::int32_t x, std::int32_t y) { return *screen->CellsGird.At(x, y); }

    // A local hand card view with its own object and a deploy mark under it, registered by the controller
    // and bound to a card of the local rules hand under the same GUID.
    engine::Ref<BattleUI_HandCard> Hand(std::shared_ptr<const dCard> card, std::int32_t guid) {
        engine::SceneObject* own = engine::SceneObject::Create("HandCard" + std::to_string(guid));
        engine::SceneObject* mark = engine::SceneObject::Create("Mark" + std::to_string(guid));
        mark->GetTransform()->SetParent(own->GetTransform(), false);
        auto* hand = own->AddComponent<BattleUI_HandCard>();
        hand->CARDGUID = guid;
        hand->Cardmod = card;
        hand->DeployMarkUi = mark->GetTransform();
        hand->Card = std::make_shared<HandCard>(guid, std::move(card), false);
        Session().LocalPlayerData().CardInHand.SetItem(guid, hand->Card);
        screen->MyHandCards.SetItem(guid, engine::Ref<BattleUI_HandCard>(hand));
        extras_.emplace_back(own);
        return engine::Ref<BattleUI_HandCard>(hand);
    }

    // A card dealt into a side's rules hand (1 the opponent) and shown by the controller from its template.
    BattleUI_HandCard* Deal(std::int32_t side, std::shared_ptr<const dCard> card, std::int32_t guid,
                            BattleState::CardGainDisplayEnum display = BattleState::CardGainDisplayEnum::AppearDirectly,
                            float delay = -1) {
        auto hand = std::make_shared<HandCard>(guid, std::move(card), false);
        playBattleData& player = side == 1 ? Session().OpponentPlayerData() : Session().LocalPlayerData();
        player.CardInHand.SetItem(guid, hand);
        screen->ShowCardGained(side == 1 ? 1 : 0, hand, display, delay);
        return screen->HandView(guid, side);
    }

    engine::test::ScopedRuntime runtime;
    engine::Ref<engine::SceneObject> view;
    BattleUI_Sys* screen = nullptr;

private:
    BattleServicesDouble services_;
    std::set<std::string> missing_;
    ResourceLookupHook previousLookup_;
    std::shared_ptr<CardHooks> previousCards_;
    std::vector<engine::Ref<engine::SceneObject>> extras_;
};

}  // namespace battle_view::test
