/*
 * Fills one deck row and keeps it in step with the player's current deck number. The deck refresh
 * event links the rows: a click on a select row stores its index as the current deck and
 * broadcasts the event, on which select rows redo their highlight and display rows load the
 * current deck again. Refresh does the drawing, while the highlight and reload methods return at
 * once in the mode they are not meant for, so both may be called for either kind of row.
 */
#include "cards/screens/BattleDeck.h"

#include <string>
#include <utility>

#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "cards/model/DeckTools.h"
#include "cards/screens/DeckLooks.h"
#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace battledeckdetail {

// The refresh handler of the mode the tile started in: a select tile redraws its state, any other its deck.
Callback<> Handler(BattleDeck* tile, bool select) {
    return Callback<>(engine::Ref<BattleDeck>(tile), select ? &BattleDeck::ChangeState : &BattleDeck::RefreshCurrentDeck);
}

}  // namespace battledeckdetail

void BattleDeck::OnCreated() {
    decklooks::ClearTwinkleLook(TwinkleBack, imageDeckRace1, imageDeckRace2, RaceStar1, RaceStar2);
    // Both backgrounds are fetched once here, so Refresh only has to pick one of them.
    UnRecBg = CustomResources::GetSpriteByName(kUnRecBg);
    RecBg = CustomResources::GetSpriteByName(kRecBg);
}

void BattleDeck::OnStarted() {
    if (engine::Button* button = buttonDeck.TryGet()) {
        Own(button->onClick.AddListener(
            engine::Delegate<void()>(engine::Ref<BattleDeck>(this), &BattleDeck::SelectCurrentDeck)));
    }
    // Lets OnDestroyed tell a row that never started, which has no handler to take back.
    registered_ = true;
    registeredSelect_ = CurrentMode == DeckSelectMode::Select;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISelectDeck_Refresh,
                                                 battledeckdetail::Handler(this, registeredSelect_));
    // A select row is not drawn here: its deck arrives through a call of Refresh.
    if (!registeredSelect_) RefreshCurrentDeck();
}

void BattleDeck::OnEnabled() {
    RefreshCurrentDeck();
    ChangeState();
}

void BattleDeck::OnDestroyed() {
    if (!registered_) return;
    // Built from the mode noted at start, because Refresh may have changed CurrentMode since and
    // the handler must name the same method that was registered.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UISelectDeck_Refresh,
                                                   battledeckdetail::Handler(this, registeredSelect_));
}

void BattleDeck::Refresh(std::shared_ptr<DeckRecord> shown, std::int32_t index, DeckSelectMode selectMode) {
    deck = std::move(shown);
    DeckIndex = index;
    CurrentMode = selectMode;
    // A null deck still replaces the kept deck, index and mode, but what is drawn stays as it was.
    if (!deck) return;
    if (engine::Text* name = textName.TryGet()) name->SetText(decklooks::ShownName(*deck));
    if (engine::Text* num = textNum.TryGet()) {
        const auto count = static_cast<std::int32_t>(deck->Deck.size());
        const std::string n = std::to_string(count);
        // Only the count is coloured, and only when short: with a maximum of 30, 28 cards give a
        // coloured 28 and a plain /30.
        num->SetText((count < CardSystem::DeckMaxNum ? UITool::AddColor("A40000", n) : n) + "/" +
                     std::to_string(CardSystem::DeckMaxNum));
    }
    // Race 0 counts as a first race but not as a second: Race1 = 0 passes 0, Race2 = 0 passes -1.
    decklooks::ShowBadge(imageDeckRace1, textDeckRace1, deck->Race1 >= 0 ? deck->Race1 : -1, deck->Race1Num);
    decklooks::ShowBadge(imageDeckRace2, textDeckRace2, deck->Race2 >= 1 ? deck->Race2 : -1, deck->Race2Num);
    Owner()->SetActive(true);
    ChangeState();
    if (engine::Image* back = imageDeck.TryGet()) back->SetSprite(deck->recommedId != 0 ? RecBg : UnRecBg);
    decklooks::ShowTwinkleLook(*deck, TwinkleBack, imageDeckRace1, imageDeckRace2, RaceStar1, RaceStar2, false);
}

void BattleDeck::ChangeState() {
    if (CurrentMode != DeckSelectMode::Select) return;
    if (engine::Image* light = imageHightlight.TryGet()) light->SetEnabled(DeckIndex == Player::CurrentDeckNumber());
}

void BattleDeck::SelectCurrentDeck() {
    if (CurrentMode != DeckSelectMode::Select) return;
    const auto* data = Player::PlayerData.get();
    const auto count = data != nullptr ? static_cast<std::int32_t>(data->DeckList.size()) : 0;
    // An index outside the list, such as -1, selects deck 0.
    Player::CurrentDeckNumber(DeckIndex >= 0 && DeckIndex < count ? DeckIndex : 0);
    ChangeState();
    EventManager::Instance().Broadcast(UIEventDefine::UISelectDeck_Refresh);
}

void BattleDeck::RefreshCurrentDeck() {
    if (CurrentMode != DeckSelectMode::Display) return;
    const auto* data = Player::PlayerData.get();
    if (data == nullptr || data->DeckList.empty()) return;
    Refresh(data->DeckList[static_cast<std::size_t>(Player::CurrentDeckNumber())], -1, DeckSelectMode::Display);
}

void RegisterBattleDeckType() {
    SCREEN_TYPE(BattleDeck)
        SCREEN_METHODS(BattleDeck, ChangeState, SelectCurrentDeck, RefreshCurrentDeck);
}
