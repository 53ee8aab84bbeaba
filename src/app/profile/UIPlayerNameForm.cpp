/*
 * Keeps the player panel up to date: name, avatar, level and the diamond, dust and gold amounts.
 * OnStarted registers for the events that announce changes to these and fills in the amounts, and
 * OnDestroyed removes the same registrations. The amounts are read from the shared player data,
 * while avatar and level arrive as arguments. Its buttons lead on to the avatar form, the flag
 * event and the lobby's rename UI.
 */
#include "app/profile/UIPlayerNameForm.h"

#include <charconv>
#include <string>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/framework/CustomResources.h"

namespace playernameformdetail {

// The number a currency text shows; a text that is not a decimal integer reads as 0.
std::int32_t ShownAmount(const engine::Text* text) {
    if (!text) return 0;
    const std::string& shown = text->text;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // is checked as well: "12a" parses as 12 but reads as 0 here. An empty text or a number too
    // large for 32 bits sets the error and also gives 0.
    if (error != std::errc() || end != shown.data() + shown.size()) return 0;
    return value;
}

// The roller takes precedence and counts from the shown number to the new one, for example from
// 100 to 250; the text is then read just for its starting value. Without a roller the amount is
// written at once, and with neither nothing happens.
void ShowAmount(engine::Text* text, UITextChangeValue* roller, std::int32_t amount) {
    if (roller) {
        roller->SetChangeValue(ShownAmount(text), amount, "");
    } else if (text) {
        text->SetText(std::to_string(amount));
    }
}

}  // namespace playernameformdetail

void UIPlayerNameForm::RegisterTypes() {
    SCREEN_TYPE(UIPlayerNameForm) SCREEN_METHODS(UIPlayerNameForm, OnOpenHeadIonc, OnOpenNationalFlag, showRenameUI);
}

void UIPlayerNameForm::RefreshWealthInfo() {
    CallLog::Add("UIPlayerNameForm.RefreshWealthInfo");
    const auto& data = Player::PlayerData;
    // Before the player data exists the texts keep what they show.
    if (!data) return;
    playernameformdetail::ShowAmount(diamondText.TryGet(), diamondValue.TryGet(), data->Diamonds);
    playernameformdetail::ShowAmount(fenchenText.TryGet(), fenchenValue.TryGet(), data->Dust);
    playernameformdetail::ShowAmount(goldText.TryGet(), goldValue.TryGet(), data->Gold);
}

void UIPlayerNameForm::SetPlayerName(const std::string& name) {
    if (engine::Text* text = playerName.TryGet()) text->SetText(name);
    if (engine::Button* button = m_renameBtn.TryGet()) {
        // The rename button is visible while ChangeNameCount is above 0. It is decided here along
        // with the name, so a changed count shows at the next call.
        button->Owner()->SetActive(Player::PlayerData && Player::PlayerData->ChangeNameCount > 0);
    }
}

void UIPlayerNameForm::SetPlayerHead(std::int32_t headId) {
    const auto& table = SrcFactory::t_headContainer;
    std::shared_ptr<T_headResolve> row = table ? table->GetBean(headId) : nullptr;
    // An id without a row, or a table not yet loaded, leaves the current avatar in place and sends
    // no event.
    if (!row) return;
    if (engine::Image* icon = playerIcon.TryGet()) {
        // A refused or missing picture leaves the icon empty rather than showing the old avatar.
        icon->SetSprite(CustomResources::GetSpriteByName("UI/Head/" + row->CardId()));
        // Native size takes the dimensions from the new picture, so it must come after the sprite
        // is set. The scale is put back to 1 so that the picture appears at that size.
        icon->SetNativeSize();
        icon->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    // Sent even when this panel has no icon of its own, so other listeners still get the new row.
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshHead, row);
}

void UIPlayerNameForm::SetPlayerLv(std::int32_t lv) {
    if (engine::Text* text = plyaerLv.TryGet()) text->SetText("LV " + std::to_string(lv));
}

void UIPlayerNameForm::OnOpenHeadIonc() {
    CallLog::Add("UIPlayerNameForm.OnOpenHeadIonc");
    if (HeadSystem* heads = GameCenter::headSystem.get()) {
        heads->OnOpenHeadForm();
        // The form reference is read after OnOpenHeadForm, because the first opening is what fills
        // it.
        if (UIPlayerHeadIconForm* form = heads->plaerHeadForm.TryGet()) form->RefreshPermanentHead();
    }
    if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->ShowMainUIAnima(false);
}

void UIPlayerNameForm::OnOpenNationalFlag() { EventManager::Instance().Broadcast(UIEventDefine::UINationalFlagOpen); }

void UIPlayerNameForm::RenameRefresh() { SetPlayerName(Player::Name); }

void UIPlayerNameForm::OnCreated() {
    if (engine::Button* button = m_renameBtn.TryGet()) {
        // The lobby is looked up at the click and not captured, so the listener holds no pointer
        // that could outlive it.
        rename_ = button->onClick.AddListener([] {
            if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->ShowRenameUI(true);
        });
    }
}

// One list serves both registering and removing, so the two can't drift apart; an event added here
// is also removed on destruction.
void UIPlayerNameForm::Listen(bool on) {
    const engine::Ref<UIPlayerNameForm> self(this);
    ListenEvents(on, {
        {UIEventDefine::UIChangeHead, Callback<std::int32_t>(self, &UIPlayerNameForm::OnChangeHead)},
        {UIEventDefine::UIChangePlayerLv, Callback<std::int32_t>(self, &UIPlayerNameForm::OnChangeLv)},
        {UIEventDefine::UICurrency_Refresh, Callback<>(self, &UIPlayerNameForm::RefreshWealthInfo)},
        {UIEventDefine::RenameRefreshPlayerName, Callback<>(self, &UIPlayerNameForm::RenameRefresh)},
    });
}

void UIPlayerNameForm::OnStarted() {
    Listen(true);
    // Set after the events are registered; from here on OnEnabled refreshes the amounts at each
    // new showing.
    started_ = true;
    RefreshWealthInfo();
}

void UIPlayerNameForm::OnEnabled() {
    // The first showing comes before the start, which refreshes itself.
    if (started_) RefreshWealthInfo();
}

// The events are removed here and not on disabling, so a hidden panel still follows name, avatar
// and level changes.
void UIPlayerNameForm::OnDestroyed() { Listen(false); }
