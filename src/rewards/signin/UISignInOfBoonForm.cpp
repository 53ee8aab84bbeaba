/*
 * Draws the weekly sign-in page from the shared sign-in state and reacts to server replies through
 * events. The first enable registers the handlers, loads the cell template and draws; later
 * enables redraw the cells only if the round or day moved, but the stay panel each time. Signing
 * runs from the button or today's cell to a request, and the reply comes back as an event that
 * starts the animation and popup routine. The stay panel is redrawn from the same state, helped by
 * a stored flag that covers the time until the server reports a claim.
 */
#include "rewards/signin/UISignInOfBoonForm.h"

#include <exception>
#include <string>

#include "app/core/ClientSetting.h"
#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/screens/ScreenParts.h"
#include "config/BeanExcel.h"
#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/signin/SigninMessages.h"
#include "rewards/signin/SignRound.h"
#include "rewards/signin/SignSystem.h"
#include "rewards/signin/UISignItemForm.h"
#include "rewards/signin/UISignSelectForm.h"
#include "rewards/welfare/IntegralSystem.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/UITool.h"

namespace uisigninofboonform_detail {

constexpr std::int32_t kDaySeconds = 86400;
constexpr std::int32_t kStayDaysForCard = 30;
constexpr std::int32_t kFirstWeekStaminaRow = 85;
// The time between starting the day's animation and opening the reward popup.
constexpr float kAnimationSeconds = 1.2f;

// Null when the button is unset or destroyed, or has no such child; callers test the result.
engine::SceneObject* Child(const engine::Ref<engine::Button>& button, const char* name) {
    const engine::Button* b = button.TryGet();
    return b != nullptr ? uiparts::ObjectAt(b->Owner()->GetTransform(), name).TryGet() : nullptr;
}

void ShowChild(const engine::Ref<engine::Button>& button, const char* name, bool shown) {
    if (engine::SceneObject* o = Child(button, name)) o->SetActive(shown);
}

std::string PlayerAccount() { return Player::PlayerData ? Player::PlayerData->PlayerAccount : std::string(); }

// Set by GetStayDayReward after a successful claim. It is kept per account, so another player on
// the same device still sees the panel.
bool StayRewardClaimedHere() { return StoredPrefs::PlayerStayDayGetReward(PlayerAccount()).Get() == 1; }

// Today's stamina of the first-week gift: element 1 of row 85's array for the day. Empty (with a warning)
// when the row is missing, is no JSON array of arrays, or has no such element.
std::string FirstWeekStamina(std::int32_t day) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto row = table ? table->GetBean(kFirstWeekStaminaRow) : nullptr;
    if (!row) {
        FLogger::LogWarning("UISignInOfBoonForm: t_global row 85 is missing, no first-week stamina shown");
        return {};
    }
    std::vector<std::vector<std::int32_t>> days;
    try {
        // Text that does not parse is treated like an empty list, so the range check below gives
        // the warning for both cases.
        days = BeanExcel::ParseJsonLists(row->StringValue());
    } catch (const std::exception&) {
        days.clear();
    }
    // The order matters: the day is checked against both ends before it is cast and used as an
    // index. With "[[8,10]]" day 0 passes and gives 10, while day 3 stops at the size test.
    if (day < 0 || day >= static_cast<std::int32_t>(days.size()) ||
        days[static_cast<std::size_t>(day)].size() < 2) {
        FLogger::LogWarning("UISignInOfBoonForm: t_global row 85 has no stamina for first-week day " +
                            std::to_string(day));
        return {};
    }
    return std::to_string(days[static_cast<std::size_t>(day)][1]);
}

// The form's handlers, registered as it first shows and unregistered as it goes.
void Listen(UISignInOfBoonForm* form, bool on) {
    const engine::Ref<UISignInOfBoonForm> self(form);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UISignIn_Tip, Callback<>(self, &UISignInOfBoonForm::RefreshAward));
        handle(UIEventDefine::UISignIn_Click, Callback<>(self, &UISignInOfBoonForm::FreshClickBtn));
        handle(UIEventDefine::UIPlayerStayDay, Callback<>(self, &UISignInOfBoonForm::RefreshStayDay));
        handle(UIEventDefine::UIGetPalyerStayDayAward,
               Callback<std::shared_ptr<const ResGetStayRewardResultMessage>>(self, &UISignInOfBoonForm::GetStayDayReward));
        handle(UIEventDefine::UISignIn_Refresh,
               Callback<std::shared_ptr<const ResSigninRewardMessage>>(self, &UISignInOfBoonForm::ShowSignReward));
    });
}

}  // namespace uisigninofboonform_detail

void UISignInOfBoonForm::OnCreated() {
    // The stay explanation closes with the back key.
    if (engine::SceneObject* box = stayMessageBox.TryGet()) {
        UIManagement* window = UIManagementOf(box);
        engine::Ref<engine::SceneObject> boxRef(box);
        // The window's callback can outlive the box, so it holds a Ref and looks the box up when
        // it runs.
        window->callback = Callback<>([boxRef] {
            if (engine::SceneObject* b = boxRef.TryGet()) b->SetActive(false);
        });
    }
    if (engine::Button* b = SignBtn.TryGet()) {
        b->onClick.AddListener(Callback<>(engine::Ref<UISignInOfBoonForm>(this), &UISignInOfBoonForm::SendSignMsg)).Release();
    }
}

void UISignInOfBoonForm::OnEnabled() {
    // Read before SetTime, which may overwrite the stored value: SignOpenTime keeps the time of
    // the earlier visit.
    SignOpenTime = StoredPrefs::SignTime(ClientSetting::Account).Get();
    SetTime(SignOpenTime);
    // The template pointer also marks the first enable, so the handlers are registered and the
    // template is loaded before anything is drawn.
    if (!itemTemplate_) {
        uisigninofboonform_detail::Listen(this, true);
        registered_ = true;
        itemTemplate_ = CustomResources::GetTemplateByName(UISignItemForm::kTemplate);
        Index = signround::SignRounds();
        Day = signround::SignTimes();
        RefreshAward();
        RefreshStayDay();
        return;
    }
    // Index and Day hold what was drawn last. The stay panel has no such copy and is redrawn
    // regardless.
    if (Index != signround::SignRounds() || Day != signround::SignTimes()) RefreshAward();
    RefreshStayDay();
}

void UISignInOfBoonForm::OnDestroyed() {
    // A page that was never enabled has registered nothing, and at shutdown the event manager may
    // be gone before the page.
    if (!registered_ || !EventManager::HasInstance()) return;
    uisigninofboonform_detail::Listen(this, false);
}

// Hides both tips and stores the current server time unless the stored one already falls within
// the current server day.
void UISignInOfBoonForm::SetTime(std::int32_t storedTime) {
    using namespace uisigninofboonform_detail;
    welfarelayout::Show(tipImage, false);
    welfarelayout::Show(tipDes, false);
    const std::int32_t now = ServerTime();
    // Rounds down to a multiple of 86400. For now = 1000000 the remainder is 49600, so the day
    // runs from 950400 up to, but not including, 1036800.
    const std::int32_t dayStart = now - now % kDaySeconds;
    // Times past the end of the day count as stale too, so a stored value ahead of the server
    // clock is replaced.
    if (storedTime < dayStart || storedTime >= dayStart + kDaySeconds) {
        StoredPrefs::SignTime(ClientSetting::Account).Set(now, true);
    }
}

void UISignInOfBoonForm::ShowTips() {
    for (const auto* tween : {&tipImage, &tipDes}) {
        if (engine::AlphaTweener* t = tween->TryGet()) {
            // Rewinding first makes a repeated call play from the start again.
            t->ResetToBeginning();
            t->PlayForward();
        }
    }
}

// Makes the day cells on the first call that finds a row and redraws those same cells afterwards,
// then brings the sign button in line with the state.
void UISignInOfBoonForm::RefreshAward() {
    Index = signround::SignRounds();
    Day = signround::SignTimes();
    const auto row = signround::Row(Index);
    // Without a row the cells and the button stay as they were drawn, though Index and Day have
    // already moved on.
    if (!row) return;
    const auto& entries = row->RewardList();
    // Making cells only while the list is empty also attaches one click listener per cell, however
    // often the page is redrawn.
    if (SignItemList.empty()) {
        engine::SceneObject* parent = GroupTran.TryGet();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::SceneObject* object =
                UITool::CreateObject(itemTemplate_, parent != nullptr ? parent->GetTransform() : nullptr);
            UISignItemForm* cell = object != nullptr ? object->GetComponent<UISignItemForm>() : nullptr;
            if (cell == nullptr) {
                FLogger::LogWarning("UISignInOfBoonForm: the day cell template is missing");
                if (object != nullptr) engine::SceneObject::Destroy(object);
                // If the very first cell fails the list stays empty, so the next refresh tries
                // again.
                break;
            }
            engine::Vector3 p = object->GetTransform()->LocalPosition();
            object->GetTransform()->SetLocalPosition(engine::Vector3(p.x, p.y, 0));
            // The click handler gets its own copy of the zero-based index, and a Ref to the page
            // in case the page is gone when it runs.
            const auto index = static_cast<std::int32_t>(i);
            engine::Ref<UISignInOfBoonForm> self(this);
            if (engine::Button* b = cell->ItemClick.TryGet()) {
                b->onClick.AddListener(Callback<>([self, index] {
                    if (UISignInOfBoonForm* page = self.TryGet()) page->AddItemClick(index);
                })).Release();
            }
            SignItemList.emplace_back(cell);
        }
    } else if (SignItemList.size() != entries.size()) {
        // The cells were made for the first round drawn; a round of another length redraws what exists.
        FLogger::LogWarning("UISignInOfBoonForm: round " + std::to_string(Index) + " has " +
                            std::to_string(entries.size()) + " days, the page shows " +
                            std::to_string(SignItemList.size()));
    }
    // Bounded by both lengths: with 7 cells and 5 entries, cells 5 and 6 keep their earlier
    // drawing.
    for (std::size_t i = 0; i < SignItemList.size() && i < entries.size(); ++i) {
        UISignItemForm* cell = SignItemList[i].TryGet();
        if (cell == nullptr) continue;
        // Day counts the signed days, so with Day = 2 the cells 0 and 1 are signed and cell 2 is
        // the next one. The cell itself is given the day number, which starts at 1.
        const bool isSigned = static_cast<std::int32_t>(i) < Day;
        cell->Resfresh(entries[i], static_cast<std::int32_t>(i) + 1, isSigned ? SignOutBgSprite : NoSignOutBgSprite,
                       isSigned ? SignInBgSprite : NoSignInBgSprite, isSigned);
        cell->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    ShowSignState(signround::SignDeal());
}

// Takes the state as an argument so that ShowAwarDialog can pass 1 and show the day as signed
// without reading the shared state.
void UISignInOfBoonForm::ShowSignState(std::int32_t done) {
    signround::ShowSignButton(done, SignBtnImg, SignBtn, SignText, DiscolorMaterial);
}

void UISignInOfBoonForm::FreshClickBtn() { signround::FreshSignButton(SignBtn); }

void UISignInOfBoonForm::SignToday() {
    const auto row = signround::Row(Index);
    if (!row) return;
    // Day is the number of days signed and so also the index of the next one: after three signed
    // days, entry 3 is day 4.
    const std::vector<std::int32_t>* today = signround::Entry(row, Day);
    if (today != nullptr && !today->empty() && today->front() == signround::kFixChooseCard) {
        if (UISignSelectForm* choice = selectForm.TryGet()) choice->ShowReward(Day);
        // Leaves even when the choice form is missing, so a choice day is not sent as a plain
        // request without chosen cards.
        return;
    }
    ReqDealSignMessage request;
    Networker::Instance().SendMessage(request, ReqDealSignMessage::ID);
    // Blocks a second press while the reply is under way; the next ShowSignState draws the button
    // again.
    if (engine::Button* b = SignBtn.TryGet()) b->SetInteractable(false);
}

void UISignInOfBoonForm::SendSignMsg() { SignToday(); }

void UISignInOfBoonForm::AddItemClick(std::int32_t index) {
    const auto row = signround::Row(Index);
    if (!row) return;
    const std::vector<std::int32_t>* entry = signround::Entry(row, index);
    if (entry == nullptr || entry->empty()) return;
    // Asks the live state and not Day. With two days signed and today open, index 2 signs; indexes
    // 0 and 5 are explained. Once today is signed, every cell is explained.
    if (index == signround::SignTimes() && signround::SignDeal() == 0) {
        SignToday();
        return;
    }
    // An entry is read as kind, amount, card id: {2, 3, 41} gives 3 of card 41. Shorter entries
    // leave the absent values at 0.
    const std::int32_t cardId = entry->size() >= 3 ? (*entry)[2] : 0;
    const std::int32_t num = entry->size() >= 2 ? (*entry)[1] : 0;
    signround::Explain(entry->front(), cardId, num, index + 1);
}

void UISignInOfBoonForm::ShowSignReward(std::shared_ptr<const ResSigninRewardMessage> reply) {
    if (!reply) return;
    StartRoutine(ShowAwarDialog(std::move(reply)));
}

// The reply is taken by value, so the routine's own frame keeps it alive across the wait below.
engine::Routine UISignInOfBoonForm::ShowAwarDialog(std::shared_ptr<const ResSigninRewardMessage> reply) {
    if (UISignSelectForm* choice = selectForm.TryGet()) choice->Owner()->SetActive(false);
    // The reply counts the day just signed: 3 signed days mean cell 2. A count of 0 gives -1 and
    // is caught by the next test, which skips the animation but not the popup.
    const std::int32_t cell = reply->SiginTimes() - 1;
    if (cell < 0 || cell >= static_cast<std::int32_t>(SignItemList.size()) || !SignItemList[static_cast<std::size_t>(cell)]) {
        // The day comes from the server: one the page has no cell for is not animated.
        FLogger::LogWarning("UISignInOfBoonForm: no day cell for signed day " + std::to_string(reply->SiginTimes()));
    } else {
        SignItemList[static_cast<std::size_t>(cell)]->PlayGetAward(SignOutBgSprite, SignInBgSprite);
    }
    co_await engine::Seconds{uisigninofboonform_detail::kAnimationSeconds};
    ShowSignState(1);
    std::vector<std::string> texts{LanguageTool::GetTextByKey("brul_恭喜你获得签到奖励")};
    // The first round gets a second line about its stamina gift; later rounds show only the
    // congratulation.
    if (reply->SigninRound() < 1) texts.push_back(LanguageTool::GetTextByKey("brul_签到_活力奖励提示内容"));
    if (auto boxes = Hook<MessageBoxHook>::Get()) boxes->ShowReward(reply->Rewards(), texts, {}, true);
    RefreshStayDay();
}

void UISignInOfBoonForm::SetStayAction(void (UISignInOfBoonForm::*action)()) {
    engine::Button* b = stayButton.TryGet();
    if (b == nullptr) return;
    // One action at a time: the phase drawn last.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(Callback<>(engine::Ref<UISignInOfBoonForm>(this), action)).Release();
}

void UISignInOfBoonForm::OpenStayMessage() { welfarelayout::Show(stayMessageBox, true); }

void UISignInOfBoonForm::ClaimStayReward() {
    // GetStayDayReward ends this loading overlay when the reply arrives.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
    ReqGetStayRewardMessage request;
    Networker::Instance().SendMessage(request, ReqGetStayRewardMessage::ID);
}

// Adds the stamina icon once. RefreshStayDay calls this on each first-week draw, so an icon
// already there is kept.
void UISignInOfBoonForm::SetStayPower(engine::SceneObject* button) {
    if (button == nullptr || button->GetTransform()->Find("PowerBtn") != nullptr) return;
    engine::SceneObject* power = engine::SceneObject::CreateUi("PowerBtn");
    power->GetTransform()->SetParent(button->GetTransform(), false);
    power->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    power->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    engine::Image* image = power->AddComponent<engine::Image>();
    image->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(signround::kStamina)));
    // The native size is taken from the sprite, so the sprite has to be set first.
    image->SetNativeSize();
}

// Picks one of three phases: the first week's stamina gift, the countdown to the card, or its
// claim. A claimed card hides the panel.
void UISignInOfBoonForm::RefreshStayDay() {
    using namespace uisigninofboonform_detail;
    const SignSystem* state = CurrentSignSystem();
    const std::int32_t rounds = signround::SignRounds();
    const std::int32_t times = signround::SignTimes();
    // Without sign-in state the panel is drawn as for no days stayed and nothing claimed.
    const std::int32_t stay = state != nullptr ? state->StayDays() : 0;
    const std::int32_t got = state != nullptr ? state->IsGetReward() : 0;
    FLogger::Log("UISignInOfBoonForm: stay reward taken " + std::to_string(got));
    FLogger::Log("UISignInOfBoonForm: stay reward stored " + std::to_string(StayRewardClaimedHere() ? 1 : 0));
    engine::Button* button = stayButton.TryGet();
    std::string text;
    // The first week ends with its seventh signature, while the round may still read 0.
    if (rounds > 0 || times > 6) {
        if (button != nullptr) button->SetInteractable(true);
        welfarelayout::SetText(StayAwardTip, LanguageTool::GetTextByKey("brul_随机传说卡"));
        ShowChild(stayButton, "text1", false);
        ShowChild(stayButton, "chengka", true);
        if (engine::SceneObject* power = Child(stayButton, "PowerBtn")) engine::SceneObject::Destroy(power);
        welfarelayout::Tint(stayBG, engine::Color32(90, 43, 23, 255));
        // 29 days still count down with 1 left; 30 days open the claim.
        if (stay < kStayDaysForCard) {
            SetStayAction(&UISignInOfBoonForm::OpenStayMessage);
            text = LanguageTool::GetTextByKey("brul_签到送传说卡_说明", kStayDaysForCard - stay);
        } else {
            // Either source is enough: the stored flag hides the panel while the server's state
            // still says unclaimed.
            if (got == 1 || StayRewardClaimedHere()) {
                welfarelayout::Show(stayBG, false);
                // Returning here skips the last line of the method, which would show the panel
                // again.
                return;
            }
            SetStayAction(&UISignInOfBoonForm::ClaimStayReward);
            text = LanguageTool::GetTextByKey("brul_点击领取");
        }
    } else {
        welfarelayout::Tint(stayBG, engine::Color32(0, 35, 49, 255));
        SetStayAction(&UISignInOfBoonForm::OpenStayMessage);
        SetStayPower(button != nullptr ? button->Owner() : nullptr);
        if (button != nullptr) button->SetInteractable(false);
        ShowChild(stayButton, "chengka", false);
        if (engine::SceneObject* amount = Child(stayButton, "text1")) {
            // In this branch the signed count runs from 0 to 6 and is used directly as the index
            // of the day's stamina.
            const std::string stamina = FirstWeekStamina(times);
            // With no amount the text is cleared, so neither a bare "X" nor an earlier number
            // stays.
            if (engine::Text* t = amount->GetComponent<engine::Text>()) t->SetText(stamina.empty() ? "" : "X" + stamina);
        }
        welfarelayout::SetText(StayAwardTip, LanguageTool::GetTextByKey("brul_签到_首周赠送活力"));
        // Gives 7 before the first signature and 1 when only the seventh day is left.
        text = LanguageTool::GetTextByKey("brul_签到_剩余领取时间", 7 - times);
    }
    welfarelayout::SetText(stayText, text);
    // Needed after an earlier draw has hidden the panel as claimed.
    welfarelayout::Show(stayBG, true);
}

void UISignInOfBoonForm::GetStayDayReward(std::shared_ptr<const ResGetStayRewardResultMessage> reply) {
    // Comes before any return, so the overlay also ends on a failure or an empty reply.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    if (!reply) return;
    auto boxes = Hook<MessageBoxHook>::Get();
    if (reply->Result() != 0) {
        if (boxes) boxes->ShowMessage("brul_提示", "brul_领取失败", false, 1, {}, {}, "", "");
        // A failure stores no flag and leaves the claim button as it is, so the player can try
        // again.
        return;
    }
    std::vector<std::shared_ptr<Reward>> rewards = reply->Rewards();
    // The popup may be confirmed after the page is gone, so its callback holds a Ref to the image
    // and its own copy of the rewards, not the page.
    engine::Ref<engine::Image> background = stayBG;
    if (boxes) {
        boxes->ShowReward(rewards, {}, Callback<>([background, rewards] {
                              welfarelayout::Show(background, false);
                              IntegralSystem::CardShowTips(rewards);
                          }),
                          false);
    }
    // Stored as soon as the reply is accepted, without waiting for the popup, so a redraw in
    // between already finds the reward claimed.
    StoredPrefs::PlayerStayDayGetReward(uisigninofboonform_detail::PlayerAccount()).Set(1, true);
}

void RegisterUISignInOfBoonFormType() { SCREEN_TYPE(UISignInOfBoonForm); }
