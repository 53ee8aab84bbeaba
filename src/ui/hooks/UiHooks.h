#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "ui/lang/LanguageEnum.h"

namespace engine {
class Material;
class PointerData;
class SceneObject;
}  // namespace engine

// Facts of the layers above the UI framework (the app, cards, PvE, guild, shop), reached through one
// registry because those libraries link after ui. Each later owner assigns its members at start-up
// (UiHooks::Get().QuitGame = ...). Until then every member is a default that records its call in Calls()
// and does the least its owner promises. Main thread only.
struct UiHooks {
    // ClientSetting.Language.
    std::function<LanguageEnum()> Language;
    // Launcher.QuitGame: the quit confirmation.
    std::function<void()> QuitGame;
    // Whether a title screen is live, and Title.ShowLogin on it.
    std::function<bool()> IsTitleLive;
    std::function<void()> TitleShowLogin;
    // Player.GoldBonusText / DustBonusText of a credited amount; default "+" and the amount.
    std::function<std::string(std::int32_t)> GoldBonusText;
    std::function<std::string(std::int32_t)> DustBonusText;
    // PopupTipsSystem.StartTips: the guild action tips.
    std::function<void()> StartTips;
    // NetworkSystem.UpdateDownloadAddress and Network.ReLogin.
    std::function<std::string()> UpdateDownloadAddress;
    std::function<void()> ReLogin;
    // CardSystem.IsTwinkleCard and CardSystem.GetMatByName.
    std::function<bool(std::int32_t)> IsTwinkleCard;
    std::function<std::shared_ptr<engine::Material>(const std::string&)> GetMatByName;
    // The card view's Refresh(cardId, id) on a card view object.
    std::function<void(engine::SceneObject* view, std::int32_t cardId, std::int32_t id)> RefreshCardView;
    // The card view's AddOnClick (its click does only `action`) and its GUID (-1 for no card view); both
    // leave an object without a card view alone.
    std::function<void(engine::SceneObject* view, Callback<> action)> AddCardViewOnClick;
    std::function<std::int32_t(engine::SceneObject* view)> CardViewGUID;
    // CardInfoMessbox.ShowMessage.
    std::function<void(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum, const std::string& titleInfo,
                       const std::string& content, Callback<> onOkEvent)>
        ShowCardInfoMessage;
    // BonusMessageBox set-up (parallel reward kinds and amounts, the OK action) and ShowRewardPopup.
    std::function<void(const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& amounts,
                       Callback<> onOk)>
        SetUpBonusMessageBox;
    std::function<void()> ShowRewardPopup;
    // CardControl.DragWithPage (one drag event over the card collection) and CardControl.DragWithPageEnd.
    std::function<void(const engine::PointerData&)> DragWithPage;
    std::function<void()> DragWithPageEnd;
    // AudioPlayer.PlayUI: one interface sound ("Sound/UI/" + name) at the UI volume.
    std::function<void(const std::string& name)> PlayUI;

    // The registry, with the defaults until members are assigned.
    static UiHooks& Get();
    // Shorthands over Get().
    static LanguageEnum CurrentLanguage();
    static void SetLanguage(LanguageEnum language);

    // The names of the default members called so far ("QuitGame", "StartTips" ...), in call order.
    static const std::vector<std::string>& Calls();
    static int CallCount(const std::string& name);
    static void ClearCalls();

    // Every member back to its default; the call record emptied.
    static void ResetStatics();

    static UiHooks Defaults();
};
