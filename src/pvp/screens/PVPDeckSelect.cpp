/*
 * Fills a reusable panel with the player's saved decks and hands the fight button's press to
 * whoever opened it. OnCreated prepares the row template and the button, and ShowDeckList must
 * then run to place the panel, sync the rows and store the action that onSelectOK invokes. Rows
 * are kept between calls and hidden when surplus.
 */
#include "pvp/screens/PVPDeckSelect.h"

#include <string>
#include <utility>

#include "app/player/Player.h"
#include "app/player/PlayerSaveData.h"
#include "cards/screens/BattleDeck.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

void PVPDeckSelect::OnCreated() {
    Instance = engine::Ref<PVPDeckSelect>(this);
    if (!templateBattleDeck) templateBattleDeck = CustomResources::GetTemplateByName(kDeckRow);
    if (engine::Button* b = fightBtn.TryGet()) {
        Own(b->onClick.AddListener(Callback<>(engine::Ref<PVPDeckSelect>(this), &PVPDeckSelect::onSelectOK)));
    }
}

void PVPDeckSelect::ShowDeckList(engine::Transform* content, Callback<> selectDeckCall) {
    engine::Transform* own = Owner()->GetTransform();
    // With null content the panel keeps its present parent.
    if (content != nullptr) own->SetParent(content, false);
    own->SetLocalPosition({1, 1, 1});
    own->SetLocalScale({1, 1, 1});
    const std::vector<std::shared_ptr<DeckRecord>> none;
    const auto& decks = Player::SaveData ? Player::SaveData->DeckList : none;
    const auto count = static_cast<std::int32_t>(decks.size());
    // Valid numbers end at count - 1, so with 3 decks a current number of 3 goes back to 0.
    if (Player::CurrentDeckIndex >= count) Player::CurrentDeckNumber(0);
    engine::SceneObject* groupObject = groupDeckTran.TryGet();
    engine::UiRect* group = groupObject != nullptr ? groupObject->GetTransform()->AsUiRect() : nullptr;
    // Adds just the missing rows: going from 3 decks to 1 creates none, and the loop below hides
    // rows 1 and 2. A failed creation must break, since the size would stop growing and the loop
    // would not end.
    while (static_cast<std::int32_t>(deckList.size()) < count && group != nullptr && templateBattleDeck) {
        engine::SceneObject* row = UITool::CreateObject(templateBattleDeck, group);
        BattleDeck* deck = row != nullptr ? row->GetComponent<BattleDeck>() : nullptr;
        if (deck == nullptr) break;
        row->GetTransform()->SetLocalScale({0.7f, 0.7f, 0.7f});
        deckList.emplace_back(deck);
    }
    for (std::size_t i = 0; i < deckList.size(); ++i) {
        BattleDeck* row = deckList[i].TryGet();
        if (row == nullptr) continue;
        const bool shown = i < decks.size();
        row->Owner()->SetActive(shown);
        if (shown) row->Refresh(decks[i], static_cast<std::int32_t>(i), DeckSelectMode::Select);
    }
    // Height follows the decks, not the rows kept, so hidden rows take no scroll space.
    if (group != nullptr) group->SetSizeDelta({group->SizeDelta().x, kRowHeight * static_cast<float>(count)});
    setHideToggle(false);
    m_selectDeckCall = std::move(selectDeckCall);
}

void PVPDeckSelect::setHideToggle(bool isShow) {
    if (engine::SceneObject* toggle = m_hideToggle.TryGet()) toggle->SetActive(isShow);
}

void PVPDeckSelect::onSelectOK() {
    if (m_selectDeckCall) m_selectDeckCall.Invoke();
}

void RegisterPVPDeckSelectType() {
    SCREEN_TYPE(PVPDeckSelect) SCREEN_METHODS(PVPDeckSelect, setHideToggle, onSelectOK);
}
