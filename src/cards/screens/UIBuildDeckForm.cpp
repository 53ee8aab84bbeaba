/*
 * Lets the player choose up to two races and start the quick deck build. The form and its toggles
 * share the static RaceIndex and meet through the UIBuildDeck event: a toggle edits the list and
 * broadcasts, then the form picks its tip again and toggles whose race has left the list switch
 * themselves off. Showing the form clears the list and broadcasts too, so each showing starts
 * without a choice.
 */
#include "cards/screens/UIBuildDeckForm.h"

#include <algorithm>
#include <string>

#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace buildeckform {

// A race outside the list counts as 0 cards, which also covers a count list that is still empty.
std::int32_t OwnedOfRace(std::int32_t race) {
    const auto& counts = Player::RaceCardCounts;
    return race >= 0 && race < static_cast<std::int32_t>(counts.size()) ? counts[static_cast<std::size_t>(race)] : 0;
}

std::size_t DeckCount() { return Player::PlayerData ? Player::PlayerData->DeckList.size() : 0; }

// Without client data the limit is 0, so a single deck is already over it.
std::int32_t MaxDecks() { return GameDatas::clientGameData ? GameDatas::clientGameData->MaxDecksPerPlayer : 0; }

void AddManagement(engine::SceneObject* object) {
    if (object != nullptr && object->GetComponent<UIManagement>() == nullptr) object->AddComponent<UIManagement>();
}

}  // namespace buildeckform

// ---- the form ----

void UIBuildDeckForm::OnCreated() {
    rect = Owner()->GetTransform()->AsUiRect();
    buildeckform::AddManagement(Owner());
    buildeckform::AddManagement(HelpTipObj.TryGet());
}

void UIBuildDeckForm::OnEnabled() {
    // The list must be empty before the broadcast, because the toggles compare themselves with it
    // to decide whether to switch off. The direct RefreshTip call sets the tip even if Init has
    // not registered the handler yet.
    RaceIndex.clear();
    RefreshTip();
    EventManager::Instance().Broadcast(UIEventDefine::UIBuildDeck);
}

void UIBuildDeckForm::Init() {
    if (engine::UiRect* r = rect.TryGet()) {
        r->SetOffsetMin(engine::Vector2(0, 0));
        r->SetOffsetMax(engine::Vector2(0, 0));
    }
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBuildDeck, Callback<>(this, &UIBuildDeckForm::RefreshTip));
    // A template that is already set is kept. If none is found, the form still works but shows no
    // toggles.
    if (!RaceTemplate) RaceTemplate = CustomResources::GetTemplateByName(kRaceTemplate);
    if (RaceTemplate) {
        for (std::int32_t race = 0; race < kRaces; ++race) {
            engine::SceneObject* item = UITool::CreateObject(RaceTemplate, RaceGroupTrans.TryGet());
            if (item == nullptr) continue;
            // Makes the toggles in race order, 0 to 6, and gives each its race, since a new item
            // starts with _Race at 0.
            if (auto* toggle = item->GetComponent<UIBuildRaceItemForm>()) toggle->Refresh(race);
        }
    }
    if (engine::Button* close = HelpCloseBtn.TryGet()) {
        Own(close->onClick.AddListener(engine::Delegate<void()>(engine::Ref<UIBuildDeckForm>(this), &UIBuildDeckForm::CloseTipObj)));
    }
}

// The first matching case wins: no race, then too many decks, then the card total. The deck test
// is strict, so with a limit of 3 the third deck passes and a fourth brings the limit tip. Num
// changes in the last case only.
void UIBuildDeckForm::RefreshTip() {
    std::string_view key;
    if (RaceIndex.empty()) {
        key = "brul_不选任何种族则会创建一个空卡组";
    } else if (static_cast<std::int64_t>(buildeckform::DeckCount()) > buildeckform::MaxDecks()) {
        key = "brul_卡组达到上限";
    } else {
        Num = 0;
        // Owning 10 and 30 cards of the two races gives 40 and passes; 10 and 29 give 39, one
        // short of kFewestCards.
        for (std::int32_t race : RaceIndex) Num += buildeckform::OwnedOfRace(race);
        key = Num >= kFewestCards ? "brul_自动组卡_可选1至2个种族" : "brul_你所选的种族卡牌数量过少";
    }
    if (engine::Text* tip = TipText.TryGet()) tip->SetText(LanguageTool::GetTextByKey(key));
}

void UIBuildDeckForm::BuildDeck() {
    // The build starts before the form hides. Hiding leaves RaceIndex alone; it is cleared at the
    // next showing.
    if (CardSystem* cards = CardSystem::Current()) cards->QuickBuildDeck();
    Owner()->SetActive(false);
}

void UIBuildDeckForm::CloseForm() { Owner()->SetActive(false); }

void UIBuildDeckForm::OpenTipObj() {
    if (engine::SceneObject* help = HelpTipObj.TryGet()) help->SetActive(true);
}

void UIBuildDeckForm::CloseTipObj() {
    if (engine::SceneObject* help = HelpTipObj.TryGet()) help->SetActive(false);
}

// The whole event goes, not only this form's handler: the toggles' listeners with it.
void UIBuildDeckForm::OnDestroyed() { EventManager::Instance().UnRegisterType(UIEventDefine::UIBuildDeck); }

// ---- a race toggle ----

void UIBuildRaceItemForm::Refresh(std::int32_t race) {
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBuildDeck,
                                                 Callback<>(this, &UIBuildRaceItemForm::RefreshToggle));
    _Race = race;
    if (engine::Image* icon = RaceIcon.TryGet()) {
        icon->SetSprite(UITool::GetRaceIcon(static_cast<RaceEnum>(race)));
        icon->SetNativeSize();
    }
    ShowCount();
}

void UIBuildRaceItemForm::OnStarted() {
    if (engine::Toggle* toggle = RaceSelect.TryGet()) {
        Own(toggle->onValueChanged.AddListener(
            engine::Delegate<void(bool)>(engine::Ref<UIBuildRaceItemForm>(this), &UIBuildRaceItemForm::SelectChange)));
    }
}

// Also runs on every enabling, so a count that changed while the form was hidden is picked up.
// Before Refresh has set the race it shows the count of race 0.
void UIBuildRaceItemForm::ShowCount() {
    if (engine::Text* num = RaceNum.TryGet()) num->SetText(std::to_string(buildeckform::OwnedOfRace(_Race)));
}

void UIBuildRaceItemForm::SelectChange(bool on) {
    auto& chosen = UIBuildDeckForm::RaceIndex;
    if (on) {
        // The oldest race makes room. With {1, 4} chosen, switching on 6 gives {4, 6}; the
        // broadcast below then makes toggle 1 switch itself off, which enters this method again
        // with on false, finds 1 already gone and erases nothing.
        if (chosen.size() >= 2) chosen.erase(chosen.begin());
        chosen.push_back(_Race);
    } else if (auto it = std::find(chosen.begin(), chosen.end(), _Race); it != chosen.end()) {
        chosen.erase(it);
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIBuildDeck);
}

// Works in one direction: it switches off a toggle whose race was dropped but never switches one
// on. The isOn test keeps toggles that are already off from being set again during nested
// broadcasts.
void UIBuildRaceItemForm::RefreshToggle() {
    const auto& chosen = UIBuildDeckForm::RaceIndex;
    if (std::find(chosen.begin(), chosen.end(), _Race) != chosen.end()) return;
    if (engine::Toggle* toggle = RaceSelect.TryGet(); toggle != nullptr && toggle->isOn) toggle->SetIsOn(false);
}

void UIBuildRaceItemForm::OnDestroyed() {
    // Names the same object and method as the registration in Refresh, so a toggle that goes away
    // before the form takes only its own handler along.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBuildDeck,
                                                   Callback<>(this, &UIBuildRaceItemForm::RefreshToggle));
}

void RegisterBuildDeckFormTypes() {
    SCREEN_TYPE(UIBuildDeckForm)
        SCREEN_METHODS(UIBuildDeckForm, BuildDeck, CloseForm, OpenTipObj, CloseTipObj);
    SCREEN_TYPE(UIBuildRaceItemForm);
}
