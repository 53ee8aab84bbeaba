#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class Reward;
class MessageAwardBox;
class MessageBoxNoneWin;
class MessageBoxTime;
class MessageBoxUnlock;
class MessageBoxWin;
class UIMessagGoFaceForm;

// The buttons of a box: none (a tap closes it), one OK, or OK and cancel.
enum class MessageBoxButtonChoice : std::int32_t { None = 0, Ok = 1, OkAndCancel = 2 };

namespace messageboxdetail {

// The third argument of a ShowMessage picks the kind of box (bool warning, float count-down, int unlock
// id); a value of any other type would reach one of them through an implicit conversion and land in the
// wrong kind, so each kind refuses every other type there.
template <class T, class Exact>
concept Other = !std::is_same_v<std::remove_cvref_t<T>, Exact>;

}  // namespace messageboxdetail

// The one entry point for modal boxes and reward popups. A component on a persistent object made once per
// run (SetUp); it holds the templates every box is created from. Every entry point is static and logs a
// warning and does nothing while the component does not exist. A second box never replaces the first: it
// opens on top, and the back key closes the newest first.
class MessageBox : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageBox";
    // The stand-in template of the persistent object.
    static constexpr const char* kPersistentTemplate = "UI/MessageBox";

    SCREEN_FIELDS(MessageBox,
        // The boxes' templates, set up on the persistent object's template.
        (std::shared_ptr<engine::Template>, MessageBoxTemplate)
        (std::shared_ptr<engine::Template>, MessageAwardTemplate)
        (std::shared_ptr<engine::Template>, BonusMessageBoxTemplate)
        (std::shared_ptr<engine::Template>, CardPopupTemplate)
        (std::shared_ptr<engine::Template>, UIMessagGoFaceTemplate)
        (std::shared_ptr<engine::Template>, MessageBoxTimeTemplate)
        (std::shared_ptr<engine::Template>, MessageBoxNoneTemplate)
        (std::shared_ptr<engine::Template>, MessageBoxUnlockTemplate))

    static engine::Ref<MessageBox> Instance;
    // The newest box of each kind; each reads as none once its box is destroyed.
    static engine::Ref<MessageBoxWin> winBox;
    static engine::Ref<MessageBoxNoneWin> NoneWin;
    static engine::Ref<MessageAwardBox> AwardBox;
    // The reward-kind and card popups belong to later layers: their objects are kept.
    static engine::Ref<engine::SceneObject> BonusBox;
    static engine::Ref<engine::SceneObject> CardInfoBox;
    static engine::Ref<UIMessagGoFaceForm> GoFaceBox;
    static engine::Ref<MessageBoxUnlock> UnlockBox;

    // A box without buttons (mode None) or a button box. Title, message and labels are language keys; empty
    // labels give "brul_确定" and "brul_取消"; isChange swaps OK and cancel.
    static void ShowMessage(const std::string& titleInfo, const std::string& messageInfo, bool isWarning,
                            MessageBoxButtonChoice mode, Callback<> onOkEvent = {}, Callback<> onCancelEvent = {},
                            const std::string& OKInfo = "", const std::string& cancelInfo = "",
                            bool isChange = false);
    // A box that shows the time since it opened (countDown and onTimeOverEvent do not change the shown
    // time). The caller keeps the box to close it; none when no box could be made.
    static MessageBoxTime* ShowMessage(const std::string& titleInfo, const std::string& messageInfo, float countDown,
                                       MessageBoxButtonChoice mode, Callback<> onOkEvent, Callback<> onCancelEvent,
                                       Callback<> onTimeOverEvent, const std::string& OKInfo = "",
                                       const std::string& cancelInfo = "");
    // The box announcing an unlocked function; asks the server for its unlock rate (102209).
    static void ShowMessage(const std::string& titleInfo, const std::string& messageInfo, std::int32_t unlockID,
                            const std::string& icon, const std::string& iconText, Callback<> onOkEvent = {});
    // A third argument that only converts to bool, float or int is refused (see messageboxdetail::Other).
    template <class T>
        requires messageboxdetail::Other<T, bool>
    static void ShowMessage(const std::string&, const std::string&, T&&, MessageBoxButtonChoice, Callback<> = {},
                            Callback<> = {}, const std::string& = "", const std::string& = "", bool = false) = delete;
    template <class T>
        requires messageboxdetail::Other<T, float>
    static MessageBoxTime* ShowMessage(const std::string&, const std::string&, T&&, MessageBoxButtonChoice,
                                       Callback<>, Callback<>, Callback<>, const std::string& = "",
                                       const std::string& = "") = delete;
    template <class T>
        requires messageboxdetail::Other<T, std::int32_t>
    static void ShowMessage(const std::string&, const std::string&, T&&, const std::string&, const std::string&,
                            Callback<> = {}) = delete;

    // The vitality notice: refreshes itself once a second until it closes.
    static void ShowVitalityTipMessage(const std::string& titleInfo, MessageBoxButtonChoice mode,
                                       Callback<> onOkEvent = {});
    // The card popup of the cards layer.
    static void ShowCardPopup(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum,
                              const std::string& titleInfo, const std::string& content, Callback<> onOkEvent = {});
    // The reward-kind popup of the shop layer: parallel kinds and amounts, shown one after another.
    static void ShowRewardTypePopup(const std::vector<std::int32_t>& rewardTypes,
                                    const std::vector<std::int32_t>& rewardAmounts, Callback<> OkEvent = {});
    // The go-to popup: made once, then reused.
    static void ShowGoToPopup(const std::string& infoStr, Callback<> OkEvent);
    // Downloads the server's maintenance text and shows it (re-login as OK), or the cannot-connect box; then
    // back to the login buttons. Start it on Instance.
    static engine::Routine ShowServerMaintenanceReason();

    // The reward popup: the rewards join its queue and show one at a time. An activity-points reward shown
    // beside a currency is taken out of `results`. Empty InfoStrs give the default messages.
    static void ShowReward(std::vector<std::shared_ptr<Reward>>& results, const std::vector<std::string>& InfoStrs = {},
                           Callback<> OkEvent = {}, bool isBuff = true);
    static void ShowReward(std::vector<std::shared_ptr<Reward>>&& results,
                           const std::vector<std::string>& InfoStrs = {}, Callback<> OkEvent = {},
                           bool isBuff = true);

    void OnCreated() override;
    void OnDestroyed() override;

    // Makes the persistent object from its template, kept across scene loads (once per run; a second call
    // gives the live one). None when the template is missing.
    static MessageBox* SetUp();
    // Points the network layer's message box hook at ShowMessage.
    static void RegisterMessageBoxHook();
    static void ResetStatics();
};
