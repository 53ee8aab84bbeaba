// The lobby's national flag: the player's flag next to the name and the chooser that changes it.

#include <string>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/UIHeadList.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "app/profile/UIPlayerNameForm.h"
#include "app/profile/guoqitem.h"
#include "config/SrcFactory.h"
#include "engine/assets/AssetTypes.h"
#include "engine/events/DelegateTarget.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "net/Networker.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/ScreenClicks.h"

namespace gamemain_flag {

// The helpers here accept references that may be unset and then do nothing, so a template lacking
// an image or object does not stop the rest of the flag setup.
void SetScale(const engine::Ref<engine::Image>& image, engine::Vector3 scale) {
    if (engine::Image* i = image.TryGet()) i->GetTransform()->SetLocalScale(scale);
}

void SetScale(const engine::Ref<engine::SceneObject>& object, engine::Vector3 scale) {
    if (engine::SceneObject* o = object.TryGet()) o->GetTransform()->SetLocalScale(scale);
}

// A null sprite is passed on to the image as it is, not skipped, so a failed lookup replaces the
// earlier flag instead of leaving it in place.
void ShowSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* i = image.TryGet()) i->SetSprite(std::move(sprite));
}

}  // namespace gamemain_flag

// Sets both looks completely, picked and not picked, so the same call also undoes an earlier pick.
// The picked icon grows to 1.2 times its size, and the highlight is scaled unevenly, 0.9 by 0.8.
void GameMain::StyleFlag(guoqitem& item, bool picked) {
    using gamemain_flag::SetScale;
    if (engine::SceneObject* light = item.hiLight.TryGet()) light->SetActive(picked);
    SetScale(item.icon, picked ? engine::Vector3(1.2f, 1.2f, 1.2f) : engine::Vector3::one);
    SetScale(item.hiLight, picked ? engine::Vector3(0.9f, 0.8f, 1) : engine::Vector3::one);
}

// Finds the slanted picture through the name of the already loaded flag sprite, so it works only
// after InitFlagTable has filled FlagSprites. An index out of range, or a country whose sprite is
// missing, gives null.
std::shared_ptr<engine::Sprite> GameMain::GetSlantedFlag(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(FlagSprites.size())) return nullptr;
    const std::shared_ptr<engine::Sprite>& flag = FlagSprites[static_cast<std::size_t>(index)];
    if (!flag) return nullptr;
    return CustomResources::GetSpriteByName(kFlagFolder + flag->Name());
}

// Can be called again: the sprite list and the chooser's items are emptied and rebuilt. The
// sprites must come first, since the country check, both flag images and the items all index into
// them.
void GameMain::InitFlagTable() {
    PlayerDataInfo* data = Player::PlayerData.get();
    if (UIPlayerNameForm* name = playerNameForm.TryGet()) {
        name->SetPlayerName(Player::Name);
        // Without player data the head falls back to 0, as the country does further down.
        name->SetPlayerHead(data ? data->Head : 0);
    }
    if (GameCenter::headSystem) {
        // Built once: the form may have made its slots when it first opened, and a second build would
        // double them.
        UIPlayerHeadIconForm* heads = GameCenter::headSystem->plaerHeadForm.TryGet();
        UIHeadList* list = heads ? heads->headList.TryGet() : nullptr;
        if (heads && (!list || list->HeadObject.empty())) heads->InitHeadIcon();
    }

    // Without this, a second call would append a second set of flags, and the count used for the
    // range check and for the items would double.
    FlagSprites.clear();
    if (SrcFactory::t_flagContainer) {
        for (const auto& row : SrcFactory::t_flagContainer->GetList()) {
            // A refused or missing sprite keeps its place, so the row index stays the country.
            FlagSprites.push_back(row ? CustomResources::GetSpriteByName(kFlagFolder + row->Pic()) : nullptr);
        }
    }
    const auto flags = static_cast<std::int32_t>(FlagSprites.size());
    // A country the table does not have (past its end, or negative from the server) becomes the first.
    if (data && (data->Country >= flags || data->Country < 0)) data->Country = 0;
    // With 5 flags, a stored country of 7 or -1 has just become 0, while 3 is kept. Without player
    // data the first flag is used.
    const std::int32_t country = data ? data->Country : 0;
    PendingCountry = country;
    // This check matters when the table is empty: the country is then 0 and so is the count, so 0
    // < 0 fails and the missing element is not read.
    if (country < flags) gamemain_flag::ShowSprite(PlayerFlag, FlagSprites[static_cast<std::size_t>(country)]);
    gamemain_flag::ShowSprite(PlayerSlantedFlag, GetSlantedFlag(country));

    // The old items are destroyed through their owner objects before the list is cleared, because
    // the list is the only place here that keeps track of them.
    for (const auto& item : SelectableFlags) {
        if (guoqitem* old = item.TryGet()) engine::SceneObject::Destroy(old->Owner());
    }
    SelectableFlags.clear();
    engine::SceneObject* itemTemplate = FlagItem.TryGet();
    // The items' area is the item template's parent unless the template names one.
    if (!FlagArea.TryGet() && itemTemplate) FlagArea = dynamic_cast<engine::UiRect*>(itemTemplate->GetTransform()->Parent());
    // Still null when the template's parent is not a UiRect, as the cast then fails; in that case
    // no items are built.
    engine::UiRect* area = FlagArea.TryGet();
    const engine::Ref<GameMain> self(this);
    if (itemTemplate && area) {
        for (std::int32_t i = 0; i < flags; ++i) {
            engine::SceneObject* copy = engine::Instantiate(*itemTemplate, area->GetTransform());
            // Activated explicitly, so the copy shows even if the template itself is kept
            // inactive.
            copy->SetActive(true);
            guoqitem* item = copy->GetComponent<guoqitem>();
            if (!item) {
                FLogger::LogWarning("GameMain: the flag item has no guoqitem; the chooser stays empty");
                // The copy is not in SelectableFlags yet, so it has to be destroyed here or the
                // next rebuild would miss it. The loop stops because every further copy comes from
                // the same template.
                engine::SceneObject::Destroy(copy);
                break;
            }
            SelectableFlags.emplace_back(item);
            // The loop index is handed to the item and comes back through SwitchFlag as the
            // country number, so items must keep the order of FlagSprites.
            item->Init(FlagSprites[static_cast<std::size_t>(i)], i);
            if (engine::Button* button = item->bu.TryGet()) {
                // The listener keeps references instead of raw pointers and resolves both at click
                // time; if either is gone the click does nothing.
                const engine::Ref<guoqitem> picked(item);
                button->onClick
                    .AddListener(engine::DelegateTarget::Closure(self),
                                 [self, picked] {
                                     GameMain* lobby = self.TryGet();
                                     guoqitem* flag = picked.TryGet();
                                     if (lobby && flag) lobby->SwitchFlag(flag);
                                 })
                    .Release();
            }
            StyleFlag(*item, i == country);
        }
        // Puts the items' area back at its origin after a rebuild, whatever position it had been
        // moved to.
        area->SetAnchoredPosition(engine::Vector2(0, 0));
    }

    // The chooser's confirm button, when the template has one.
    CallOnClick(uiparts::ChildComponent<engine::Button>(nationalFlagObj.TryGet(), "Confirm"), self,
                &GameMain::ConfirmCountryChange);
}

// A pick only changes the pending country and the highlighting; the player's data and the server
// are untouched until ConfirmCountryChange. All items are restyled, so the former pick loses its
// highlight without having to be remembered.
void GameMain::SwitchFlag(guoqitem* item) {
    if (!item) return;
    PendingCountry = item->index;
    for (const auto& ref : SelectableFlags) {
        if (guoqitem* flag = ref.TryGet()) StyleFlag(*flag, flag == item);
    }
}

void GameMain::OnNationalFlagOpen() {
    engine::SceneObject* chooser = nationalFlagObj.TryGet();
    // The pending country is reset only when the chooser really goes from closed to open, so a
    // repeated call while it is open does not discard a pick.
    if (chooser && !chooser->ActiveSelf()) {
        // An unpicked confirm keeps the present country.
        PendingCountry = Player::PlayerData ? Player::PlayerData->Country : 0;
        chooser->SetActive(true);
    }
    ShowMainUIAnima(false);
}

// Closing without confirming leaves the pending country as it was; the next opening resets it.
void GameMain::HideNationalFlag() {
    if (engine::SceneObject* chooser = nationalFlagObj.TryGet()) chooser->SetActive(false);
    ShowMainUIAnima(true);
}

// Sends the pending country and applies it locally at once, without waiting for an answer. The
// slanted flag is redrawn from the same value, so request, player data and picture agree.
void GameMain::ConfirmCountryChange() {
    ReqSetPlayerCountryMessage request;
    request.Country(PendingCountry);
    CallLog::Add("Networker.SendMessage " + std::to_string(ReqSetPlayerCountryMessage::ID));
    Networker::Instance().SendMessage(request, ReqSetPlayerCountryMessage::ID);
    if (Player::PlayerData) Player::PlayerData->Country = PendingCountry;
    gamemain_flag::ShowSprite(PlayerSlantedFlag, GetSlantedFlag(PendingCountry));
    ShowMainUIAnima(true);
}
