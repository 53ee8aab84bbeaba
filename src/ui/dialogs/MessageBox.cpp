/*
 * Opens the modal boxes and reward popups from static entry points that first fetch the live
 * persistent component, which holds the templates. Message, unlock and vitality boxes are made
 * anew on each call, filled and then activated. The reward and go-to popups are made once, kept in
 * a static handle, and activated before they are filled. SetUp has to run first, or the entry
 * points only log a warning. Protocol handlers reach the same functions through the adapter that
 * RegisterMessageBoxHook installs.
 */
#include "ui/dialogs/MessageBox.h"

#include <fmt/format.h>

#include <utility>
#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/StaticResets.h"
#include "engine/templates/Template.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/HttpRequest.h"
#include "net/Networker.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/records/RewardRecords.h"
#include "ui/dialogs/MessageAwardBox.h"
#include "ui/dialogs/MessageBoxNoneWin.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/dialogs/MessageBoxTime.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "ui/dialogs/UIMessagGoFaceForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/AppUiHooks.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/hooks/RewardPopupHooks.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/EnsureComponent.h"
#include "ui/tool/UITool.h"

engine::Ref<MessageBox> MessageBox::Instance;
engine::Ref<MessageBoxWin> MessageBox::winBox;
engine::Ref<MessageBoxNoneWin> MessageBox::NoneWin;
engine::Ref<MessageAwardBox> MessageBox::AwardBox;
engine::Ref<engine::SceneObject> MessageBox::BonusBox;
engine::Ref<engine::SceneObject> MessageBox::CardInfoBox;
engine::Ref<UIMessagGoFaceForm> MessageBox::GoFaceBox;
engine::Ref<MessageBoxUnlock> MessageBox::UnlockBox;

namespace {

// The initializer runs during static initialization, which registers the reset without any
// explicit call. The bool exists only to give the lambda something to initialize.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::StaticResets::Register("ui.messagebox", &MessageBox::ResetStatics);
    return true;
}();

// The component, or none after a warning naming the entry point.
MessageBox* Live(const char* call) {
    MessageBox* box = MessageBox::Instance.TryGet();
    if (box == nullptr) engine::Console::Warning(std::string("MessageBox.") + call + " before the message box exists");
    return box;
}

// A new box of `T` made from the message box's `boxTemplate`, for the caller to fill and show; none after a
// warning naming the entry point or the missing template.
template <class T>
T* NewBox(const char* call, std::shared_ptr<engine::Template> MessageBox::*boxTemplate, const char* kind) {
    // The template comes as a pointer to member because the component that holds it is only known
    // once Live has returned it.
    MessageBox* self = Live(call);
    if (self == nullptr) return nullptr;
    engine::SceneObject* made = messagebox::CreateBox(self->*boxTemplate, kind);
    return made != nullptr ? uiparts::Ensure<T>(made) : nullptr;
}

// The popup kept in `slot`, made from `popupTemplate` on first use, then shown; none after a warning when
// the template is missing.
template <class T>
T* ReusedPopup(engine::Ref<T>& slot, const std::shared_ptr<engine::Template>& popupTemplate, const char* kind) {
    // A popup destroyed by a scene load reads as none here, so it is made again and the slot is
    // overwritten. A popup that is merely hidden is found and reused.
    T* popup = slot.TryGet();
    if (popup == nullptr) {
        engine::SceneObject* made = UITool::CreateObject(popupTemplate);
        if (made == nullptr) {
            engine::Console::Warning(fmt::format("MessageBox: the template of the {} is missing", kind));
            return nullptr;
        }
        popup = uiparts::Ensure<T>(made);
        slot = popup;
    }
    // Runs for new and reused popups alike, so the caller always fills an active one. If a queue
    // is still showing, the caller gets that same popup and adds to it.
    popup->Owner()->SetActive(true);
    return popup;
}

// The protocol handlers' view of the message box.
class MessageBoxAdapter : public MessageBoxHook {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                     Callback<> onOk, Callback<> onCancel, const std::string& okText,
                     const std::string& cancelText) override {
        // 0 gives no buttons and 2 gives OK and cancel. Any other number, such as 1, 7 or -1,
        // keeps the single OK, so an unexpected mode never becomes an undefined enum value.
        MessageBoxButtonChoice choice = MessageBoxButtonChoice::Ok;
        if (mode == 0) choice = MessageBoxButtonChoice::None;
        else if (mode == 2) choice = MessageBoxButtonChoice::OkAndCancel;
        MessageBox::ShowMessage(title, text, isWarning, choice, std::move(onOk), std::move(onCancel), okText,
                                cancelText);
    }
    void ShowReward(std::vector<std::shared_ptr<Reward>> rewards, std::vector<std::string> lines, Callback<> onOk,
                    bool isBuff) override {
        // Moving the list picks the rvalue overload, so the handler does not learn which rewards
        // were taken out for display beside a currency.
        MessageBox::ShowReward(std::move(rewards), lines, std::move(onOk), isBuff);
    }
    void ShowGoToPopup(const std::string& text, Callback<> onGo) override {
        MessageBox::ShowGoToPopup(text, std::move(onGo));
    }
};

}  // namespace

void MessageBox::OnCreated() { Instance = this; }

void MessageBox::OnDestroyed() {
    // Clears the handle when it names this component or already reads as none. If another
    // component has since taken over Instance, its handle is left alone.
    if (Instance.TryGet() == this || !Instance.TryGet()) Instance = nullptr;
}

void MessageBox::ShowMessage(const std::string& titleInfo, const std::string& messageInfo, bool isWarning,
                             MessageBoxButtonChoice mode, Callback<> onOkEvent, Callback<> onCancelEvent,
                             const std::string& OKInfo, const std::string& cancelInfo, bool isChange) {
    // The box without buttons uses only the title and the message; the warning flag, callbacks,
    // labels and swap are not passed on.
    if (mode == MessageBoxButtonChoice::None) {
        MessageBoxNoneWin* box =
            NewBox<MessageBoxNoneWin>("ShowMessage", &MessageBox::MessageBoxNoneTemplate, "box without buttons");
        if (box == nullptr) return;
        // Only the handle moves to the new box. An older box of this kind stays open underneath.
        NoneWin = box;
        box->ShowMessage(titleInfo, messageInfo);
        box->Owner()->SetActive(true);
        return;
    }
    MessageBoxWin* box = NewBox<MessageBoxWin>("ShowMessage", &MessageBox::MessageBoxTemplate, "button box");
    if (box == nullptr) return;
    winBox = box;
    box->ShowMessage(titleInfo, messageInfo, isWarning, mode, std::move(onOkEvent), std::move(onCancelEvent), OKInfo,
                     cancelInfo, isChange);
    // Activated last, so the box already has its texts and callbacks when it appears.
    box->Owner()->SetActive(true);
}

// The unnamed float serves to select this overload: a third argument of 30.0f lands here, true
// gives a button box and 30 an unlock box. The unnamed callback is not used either.
MessageBoxTime* MessageBox::ShowMessage(const std::string& titleInfo, const std::string& messageInfo, float,
                                        MessageBoxButtonChoice mode, Callback<> onOkEvent, Callback<> onCancelEvent,
                                        Callback<>, const std::string& OKInfo, const std::string& cancelInfo) {
    MessageBoxTime* box =
        NewBox<MessageBoxTime>("ShowMessage", &MessageBox::MessageBoxTimeTemplate, "elapsed-time box");
    if (box == nullptr) return nullptr;
    box->ShowMessage(titleInfo, messageInfo, mode, std::move(onOkEvent), std::move(onCancelEvent), OKInfo,
                     cancelInfo);
    box->Owner()->SetActive(true);
    // No static handle is kept for this kind, so the returned pointer is the caller's way to reach
    // the box. It does not keep the box alive.
    return box;
}

void MessageBox::ShowMessage(const std::string& titleInfo, const std::string& messageInfo, std::int32_t unlockID,
                             const std::string& icon, const std::string& iconText, Callback<> onOkEvent) {
    MessageBoxUnlock* box =
        NewBox<MessageBoxUnlock>("ShowMessage", &MessageBox::MessageBoxUnlockTemplate, "unlock box");
    if (box == nullptr) return;
    // Set before the request goes out, so the handle is in place by the time an answer can arrive.
    UnlockBox = box;
    box->ShowMessage(titleInfo, messageInfo, icon, iconText, std::move(onOkEvent), "");
    box->Owner()->SetActive(true);
    ReqUnlockRateMessage request;
    request.LockId(unlockID);
    Networker::Instance().SendMessage(request, request.GetId());
}

void MessageBox::ShowVitalityTipMessage(const std::string& titleInfo, MessageBoxButtonChoice mode,
                                        Callback<> onOkEvent) {
    MessageBoxWin* box =
        NewBox<MessageBoxWin>("ShowVitalityTipMessage", &MessageBox::MessageBoxTemplate, "vitality notice");
    if (box == nullptr) return;
    // The vitality notice shares its template and handle with the button box, so winBox names
    // whichever of the two was opened last.
    winBox = box;
    box->ShowMessage(titleInfo, mode, std::move(onOkEvent));
    box->Owner()->SetActive(true);
}

void MessageBox::ShowCardPopup(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum,
                               const std::string& titleInfo, const std::string& content, Callback<> onOkEvent) {
    MessageBox* self = Live("ShowCardPopup");
    if (self == nullptr) return;
    engine::SceneObject* made = messagebox::CreateBox(self->CardPopupTemplate, "card popup");
    if (made == nullptr) return;
    CardInfoBox = made;
    // Here the object is activated before the hook fills it, the reverse of the message boxes. The
    // hook is not given the object.
    made->SetActive(true);
    HookSlot<CardUiHooks>::Current().ShowCardInfoMessage(cardId, cardType, cardNum, titleInfo, content,
                                                         std::move(onOkEvent));
}

void MessageBox::ShowRewardTypePopup(const std::vector<std::int32_t>& rewardTypes,
                                     const std::vector<std::int32_t>& rewardAmounts, Callback<> OkEvent) {
    MessageBox* self = Live("ShowRewardTypePopup");
    if (self == nullptr) return;
    engine::SceneObject* made = messagebox::CreateBox(self->BonusMessageBoxTemplate, "reward-kind popup");
    if (made == nullptr) return;
    BonusBox = made;
    // The popup shows itself.
    HookSlot<RewardPopupHooks>::Current().SetUpBonusMessageBox(rewardTypes, rewardAmounts, std::move(OkEvent));
    HookSlot<RewardPopupHooks>::Current().ShowRewardPopup();
}

void MessageBox::ShowGoToPopup(const std::string& infoStr, Callback<> OkEvent) {
    MessageBox* self = Live("ShowGoToPopup");
    if (self == nullptr) return;
    // ReusedPopup has already logged a missing template, so none is simply passed over.
    if (UIMessagGoFaceForm* popup = ReusedPopup(GoFaceBox, self->UIMessagGoFaceTemplate, "go-to popup")) {
        popup->ShowAward(infoStr, std::move(OkEvent));
    }
}

engine::Routine MessageBox::ShowServerMaintenanceReason() {
    // Checked before the loading tip and the download begin, so without a message box neither is
    // started.
    if (Live("ShowServerMaintenanceReason") == nullptr) co_return;
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
    std::shared_ptr<HttpRequest> request =
        HttpRequest::Get(HookSlot<AppUiHooks>::Current().UpdateDownloadAddress() + "error.txt");
    // The routine is suspended here until the request is done; the shared pointer in its frame
    // keeps the request alive meanwhile.
    co_await request;
    // The tip control is looked up again because it may have gone during the wait. Ending the
    // loading before the result is examined covers success and failure alike.
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->EndLoading();
    if (request->Failed()) {
        engine::Console::Warning("maintenance text: " + request->ErrorText());
        ShowMessage("brul_提示", "brul_无法连接服务器", true, MessageBoxButtonChoice::Ok);
    } else {
        // The server's text is shown as a key without arguments: it is never used as a format.
        ShowMessage("brul_提示", request->Text(), false, MessageBoxButtonChoice::Ok,
                    Callback<>([] { HookSlot<AppUiHooks>::Current().ReLogin(); }));
    }
    request.reset();
    // Runs after both outcomes and does not wait for the box to be closed. The title is checked
    // now because it may no longer be live after the download.
    if (AppUiHooks& app = HookSlot<AppUiHooks>::Current(); app.IsTitleLive()) app.TitleShowLogin();
}

void MessageBox::ShowReward(std::vector<std::shared_ptr<Reward>>& results, const std::vector<std::string>& InfoStrs,
                            Callback<> OkEvent, bool isBuff) {
    MessageBox* self = Live("ShowReward");
    if (self == nullptr) return;
    if (MessageAwardBox* popup = ReusedPopup(AwardBox, self->MessageAwardTemplate, "reward popup")) {
        // `results` goes on by reference, and the popup may shorten it: gold 100 with 20 activity
        // points comes back as a list of one.
        popup->ShowAward(results, InfoStrs, std::move(OkEvent), isBuff);
    }
}

void MessageBox::ShowReward(std::vector<std::shared_ptr<Reward>>&& results, const std::vector<std::string>& InfoStrs,
                            Callback<> OkEvent, bool isBuff) {
    std::vector<std::shared_ptr<Reward>> list = std::move(results);
    // `list` has a name and is therefore an lvalue, so this calls the other overload and does not
    // recurse. Whatever the popup takes out is taken from this local list.
    ShowReward(list, InfoStrs, std::move(OkEvent), isBuff);
}

MessageBox* MessageBox::SetUp() {
    // Makes a second call harmless: the live component is returned and no second persistent object
    // is made.
    if (MessageBox* live = Instance.TryGet()) return live;
    engine::SceneObject* root = messagebox::CreateKeptRoot(kPersistentTemplate, "MessageBox");
    if (root == nullptr) return nullptr;
    MessageBox* box = uiparts::Ensure<MessageBox>(root);
    if (!root->ActiveSelf()) root->SetActive(true);
    return box;
}

// The adapter has no state and calls the static entry points, so it can be installed before SetUp;
// until then its calls only log a warning.
void MessageBox::RegisterMessageBoxHook() { Hook<MessageBoxHook>::Set(std::make_shared<MessageBoxAdapter>()); }

// Lets go of the handles without destroying the boxes. A new static handle needs its own line
// here, or it would keep its old value across a reset.
void MessageBox::ResetStatics() {
    Instance = nullptr;
    winBox = nullptr;
    NoneWin = nullptr;
    AwardBox = nullptr;
    BonusBox = nullptr;
    CardInfoBox = nullptr;
    GoFaceBox = nullptr;
    UnlockBox = nullptr;
}
