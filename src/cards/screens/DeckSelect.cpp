/*
 * Opens, fills and closes the deck picker. OnCreated publishes the script in Instance and ties
 * both the back key and the confirm button to onSelectOK. ShowDeckList then fills the rows from
 * Player::PlayerData, shows the picker and stores the caller's action, which onSelectOK runs
 * before it hides the object. Because the object is hidden and not destroyed, the rows in deckList
 * serve the next opening.
 */
#include "cards/screens/DeckSelect.h"

#include <string>
#include <utility>

#include "app/player/Player.h"
#include "cards/screens/BattleDeck.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/UITool.h"

void DeckSelect::OnCreated() {
    Instance.Set(this);
    UIManagement* management = Owner()->GetComponent<UIManagement>();
    if (management == nullptr) management = Owner()->AddComponent<UIManagement>();
    uiment = management;
    // The back key confirms the choice.
    management->SetOpenAction(Callback<>(engine::Ref<DeckSelect>(this), &DeckSelect::onSelectOK));
    if (engine::Transform* node = Owner()->GetTransform()->Find(kConfirmButton)) {
        if (engine::Button* button = node->Owner()->GetComponent<engine::Button>()) {
            Own(button->onClick.AddListener(
                engine::Delegate<void()>(engine::Ref<DeckSelect>(this), &DeckSelect::onSelectOK)));
        }
    }
}

void DeckSelect::ShowDeckList(engine::Transform* content, Callback<> selectDeckCall) {
    engine::Transform* own = Owner()->GetTransform();
    if (content != nullptr) own->SetParent(content, false);
    own->SetLocalPosition(engine::Vector3(1, 1, 1));
    own->SetLocalScale(engine::Vector3(1, 1, 1));
    const auto* data = Player::PlayerData.get();
    const std::size_t decks = data != nullptr ? data->DeckList.size() : 0;
    engine::UiRect* group = groupDeckTran.TryGet();
    // Adds just the rows that are missing: with 4 rows and 2 decks it makes none. The break is
    // needed because a row without a BattleDeck never enters deckList, so the loop condition would
    // stay true.
    while (deckList.size() < decks && templateBattleDeck) {
        engine::SceneObject* row =
            UITool::CreateObject(templateBattleDeck, group != nullptr ? group->Owner()->GetTransform() : own);
        BattleDeck* rowDeck = row != nullptr ? row->GetComponent<BattleDeck>() : nullptr;
        if (rowDeck == nullptr) break;
        row->GetTransform()->SetLocalScale(engine::Vector3(kRowScale, kRowScale, kRowScale));
        deckList.push_back(engine::Ref<BattleDeck>(rowDeck));
    }
    for (std::size_t i = 0; i < deckList.size(); ++i) {
        BattleDeck* row = deckList[i].TryGet();
        if (row == nullptr) continue;
        // decks is 0 when there is no player data, so data is not null inside this branch.
        if (i < decks) {
            row->Refresh(data->DeckList[i], static_cast<std::int32_t>(i), DeckSelectMode::Select);
        } else {
            row->Owner()->SetActive(false);
        }
    }
    // Sized by the decks and not by the rows, so hidden surplus rows add no height: 2 decks give
    // 300 even with 4 rows.
    if (group != nullptr) group->SetSizeWithCurrentAnchors(engine::UiRect::Axis::Vertical, kRowHeight * decks);
    if (engine::SceneObject* mask = MaskObj.TryGet()) mask->SetActive(true);
    setHideToggle(false);
    Owner()->SetActive(true);
    // Replaces the action of the opening before. With an empty callback, confirming just hides the
    // picker.
    m_selectDeckCall = std::move(selectDeckCall);
}

void DeckSelect::onSelectOK() {
    if (m_selectDeckCall) m_selectDeckCall();
    Owner()->SetActive(false);
}

void DeckSelect::HideFace() {
    if (engine::SceneObject* mask = MaskObj.TryGet(); mask != nullptr && mask->ActiveSelf()) mask->SetActive(false);
}

void DeckSelect::setHideToggle(bool isShow) {
    if (engine::Toggle* toggle = m_hideToggle.TryGet()) toggle->Owner()->SetActive(isShow);
}

void RegisterDeckSelectType() {
    SCREEN_TYPE(DeckSelect) SCREEN_METHODS(DeckSelect, onSelectOK, HideFace);
}
