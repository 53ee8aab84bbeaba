/*
 * Runs the tabbed welfare screen from opening to closing. Show picks which of two button groups is
 * visible, refreshes the red dots, makes the points page if its slot is empty, and ends in
 * ShowBtn, which selects the requested tab. Player clicks take another path: a toggle's change
 * handler leads to ApplyToggles, which reads the toggles and switches pages. Both groups index the
 * same _BoonFace list, so a position means the same page in either. Events and the points-gift
 * message touch just the dots, and Hide passes control back to the lobby.
 */
#include "rewards/welfare/UIBoonForm.h"

#include <exception>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/older/MsgType.h"
#include "net/older/Network.h"
#include "rewards/RewardsServices.h"
#include "rewards/signin/SignRound.h"
#include "rewards/welfare/UIIntegrationForm.h"
#include "rewards/welfare/UIMonthCardOfBoonForm.h"
#include "rewards/welfare/UISliderChange.h"
#include "rewards/welfare/UIWeekCardOfBoonForm.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/UITool.h"

namespace uiboonform_detail {

// An index past the end gives null, as an empty reference does, so callers need one check for
// both.
engine::SceneObject* Page(const std::vector<engine::Ref<engine::SceneObject>>& pages, std::size_t i) {
    return i < pages.size() ? pages[i].TryGet() : nullptr;
}

void SetIcon(const std::vector<engine::Ref<engine::Image>>& icons, std::size_t i, bool on) {
    if (engine::Image* icon = i < icons.size() ? icons[i].TryGet() : nullptr) icon->SetEnabled(on);
}

}  // namespace uiboonform_detail

void UIBoonForm::OnCreated() {
    live = engine::Ref<UIBoonForm>(this);
    LobbyView* lobby = LobbyView::Current();
    engine::Canvas* lobbyCanvas = lobby != nullptr ? lobby->GameMainCanvas.TryGet() : nullptr;
    engine::Canvas* own = Owner()->GetComponent<engine::Canvas>();
    // The hub's canvas has to be drawn by the same camera as the lobby's main canvas. With either
    // canvas absent the camera stays as the template set it.
    if (own != nullptr && lobbyCanvas != nullptr) own->worldCamera = lobbyCanvas->worldCamera;
    if (engine::SceneObject* face = BoonMainFace.TryGet()) {
        UIManagement* window = UIManagementOf(face);
        // Closing through the window runs the whole of Hide, so the lobby gets its dots and
        // animation back on that path too.
        window->SetOpenAction(Callback<>(engine::Ref<UIBoonForm>(this), &UIBoonForm::Hide));
        uiment = window;
    }
}

void UIBoonForm::Listen(bool on) {
    const engine::Ref<UIBoonForm> self(this);
    // Registering and unregistering run through this one list, so a handler added here is also
    // removed on destruction.
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UIIntegral_Refresh, Callback<>(self, &UIBoonForm::OnIntegralRefresh));
        handle(UIEventDefine::UISignIn_Tip, Callback<>(self, &UIBoonForm::OnSignInTip));
        handle(UIEventDefine::GetMonthCardRefresh, Callback<std::int32_t>(self, &UIBoonForm::RrefreshCardTip));
    });
}

void UIBoonForm::OnStarted() {
    engine::Ref<UIBoonForm> self(this);
    Listen(true);
    // Kept in a member because OnDestroyed has to hand the same callback to
    // UnregisterMessageHandler.
    pointsGiftHandler_ = Callback<std::istream&>(self, &UIBoonForm::NotifyNewPointsGiftAvailable);
    Network::Instance().RegisterMessageHandler(static_cast<std::int32_t>(VornNet::MsgType::S2C_NewPointsGiftAvailable),
                                               pointsGiftHandler_);
    // Each tab group's toggles call their group's change handler while the form lives.
    const auto bind = [&self](const std::vector<engine::Ref<engine::Toggle>>& toggles, void (UIBoonForm::*changed)()) {
        for (const auto& toggle : toggles) {
            if (engine::Toggle* t = toggle.TryGet()) {
                // The new value is ignored since ApplyToggles reads isOn from the toggles itself.
                // The handler holds a reference and checks it, so a toggle that outlives the hub
                // does nothing.
                t->onValueChanged.AddListener(Callback<bool>([self, changed](bool) {
                    if (UIBoonForm* hub = self.TryGet()) (hub->*changed)();
                })).Release();
            }
        }
    };
    bind(_Toggles, &UIBoonForm::OnBtnChange);
    bind(_Toggles_2, &UIBoonForm::OnBtnChange_1);
    registered_ = true;
}

void UIBoonForm::OnDestroyed() {
    // Cleared only if it still names this hub, so destroying an old one does not lose a newer one
    // that has taken its place.
    if (live.TryGet() == this) live = {};
    // A hub destroyed before OnStarted has registered nothing, so there is nothing to take back.
    if (registered_) {
        if (EventManager::HasInstance()) Listen(false);
        Network::Instance().UnregisterMessageHandler(static_cast<std::int32_t>(VornNet::MsgType::S2C_NewPointsGiftAvailable),
                                                     pointsGiftHandler_);
    }
    EngineSingleton<UIBoonForm>::OnDestroyed();
}

void UIBoonForm::Show(std::int32_t id) {
    welfarelayout::Show(BoonMainFace, true);
    const bool weekSign = IsShowWeekSign();
    IsShowSign(weekSign);
    engine::SceneObject* signPage = uiboonform_detail::Page(_BoonFace, kSignInPage);
    // The sign-in page may still be open from an earlier visit although its tab is now hidden. The
    // second group then falls back to its first tab. The toggles are set without notification, so
    // the pages are switched once, by the call after the loop, and not from a half-updated group.
    if (!weekSign && signPage != nullptr && signPage->ActiveSelf()) {
        for (std::size_t i = 0; i < _Toggles_2.size(); ++i) {
            if (engine::Toggle* t = _Toggles_2[i].TryGet()) t->SetIsOnWithoutNotify(i == 0);
        }
        OnBtnChange_1();
    }
    ShowBoonTip();
    // This has to come before ShowBtn, which skips a page that does not exist. Later calls find
    // the slot filled and make no second page.
    if (uiboonform_detail::Page(_BoonFace, kPointsPage) == nullptr) {
        engine::SceneObject* points =
            welfarelayout::CreateUnder(CustomResources::GetTemplateByName(kPointsTemplate), InfoFaceTran);
        if (points == nullptr) {
            FLogger::LogWarning("UIBoonForm: the points page template is missing");
        } else {
            points->GetTransform()->SetLocalPosition(engine::Vector3(-136, -11, 0));
            // The template may list fewer pages. Index 2 needs at least 3 entries, and the added
            // ones are empty references.
            if (_BoonFace.size() <= static_cast<std::size_t>(kPointsPage)) _BoonFace.resize(kPointsPage + 1);
            _BoonFace[kPointsPage] = points;
        }
    }
    ShowBtn(id);
}

void UIBoonForm::Hide() {
    LobbyView* lobby = LobbyView::Current();
    // Without a lobby the hub still hides itself, and the steps that need the lobby are skipped.
    if (lobby != nullptr) {
        lobby->CheckWelfareRedDot();
        lobby->CardPackageShopTip();
    }
    welfarelayout::Show(BoonMainFace, false);
    if (lobby != nullptr) lobby->ShowMainUIAnima(true);
    if (UISliderChange* slider = UISliderChange::Instance.TryGet()) slider->RefreshSlider();
    AppHook<RewardsServices>::Current().ReactivatePackCards();
    if (lobby != nullptr) lobby->OnUnlockFunction();
}

// The weekly tab stays while there is something left to sign. With 7 rewards in the round, 3 signs
// give true at once; 7 signs give true only if a row for the next round exists. A current round
// without a row gives false.
bool UIBoonForm::IsShowWeekSign() const {
    const std::int32_t round = signround::SignRounds();
    const auto row = signround::Row(round);
    if (!row) return false;
    if (signround::SignTimes() != static_cast<std::int32_t>(row->RewardList().size())) return true;
    return signround::Row(round + 1) != nullptr;
}

void UIBoonForm::IsShowSign(bool show) {
    welfarelayout::Show(ToggleBtn_3, show);
    welfarelayout::Show(ToggleBtn_2, !show);
}

// Index is a position in _Toggles. The toggles change without notification, so OnBtnChange does
// not run for each one. An index outside the list matches no tab and turns every listed one off.
void UIBoonForm::ShowBtn(std::int32_t index) {
    for (std::size_t i = 0; i < _Toggles.size(); ++i) {
        const bool on = static_cast<std::int32_t>(i) == index;
        if (engine::Toggle* t = _Toggles[i].TryGet()) t->SetIsOnWithoutNotify(on);
        uiboonform_detail::SetIcon(_ToggleIcons, i, on);
        if (engine::SceneObject* page = uiboonform_detail::Page(_BoonFace, i)) page->SetActive(on);
    }
}

// Toggle i belongs to page i. The walk stops at the first missing toggle or page, so pairs before
// it are already applied and those after it keep their state.
void UIBoonForm::ApplyToggles(const std::vector<engine::Ref<engine::Toggle>>& toggles,
                              const std::vector<engine::Ref<engine::Image>>& icons) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const engine::Toggle* t = toggles[i].TryGet();
        engine::SceneObject* page = uiboonform_detail::Page(_BoonFace, i);
        if (t == nullptr || page == nullptr) {
            FLogger::LogError("福利按钮+missing toggle or page " + std::to_string(i));
            return;
        }
        uiboonform_detail::SetIcon(icons, i, t->isOn);
        if (t->isOn) {
            page->SetActive(true);
        } else if (page->ActiveSelf()) {
            page->SetActive(false);
        }
    }
}

void UIBoonForm::OnBtnChange() {
    FLogger::Log(std::to_string(_Toggles.size()) + "福利按钮长度length·········");
    for (const auto& toggle : _Toggles) {
        if (const engine::Toggle* t = toggle.TryGet(); t != nullptr && t->isOn) {
            FLogger::Log(t->Owner()->Name() + "被点击了·········");
        }
    }
    ApplyToggles(_Toggles, _ToggleIcons);
}

void UIBoonForm::OnBtnChange_1() { ApplyToggles(_Toggles_2, _ToggleIcons_2); }

// Recomputes each dot from current state, which is why the refresh events can call it without
// saying what changed.
void UIBoonForm::ShowBoonTip() {
    ShowPointsClaimGift(Player::HasClaimableReward());
    ShowSignTip(signround::SignDeal() == 0);
    ShowMonthCardTip();
    ShowWeekCardTip();
}

void UIBoonForm::ShowSignTip(bool show) { welfarelayout::Show(SignInOfWeekTip, show); }

void UIBoonForm::ShowPointsClaimGift(bool show) {
    welfarelayout::Show(IntegrationTip, show);
    welfarelayout::Show(IntegrationTip_2, show);
}

// The message body is not read; its arrival alone lights both points dots. The next ShowBoonTip
// replaces this with what Player::HasClaimableReward reports.
void UIBoonForm::NotifyNewPointsGiftAvailable(std::istream&) { ShowPointsClaimGift(true); }

void UIBoonForm::ShowMonthCardTip() {
    // Both conditions are needed: a card that has ended stays dark even with a draw left, and so
    // does an active card whose draw is used.
    const bool lit = UICardOfBoonPage::IsActive(UIMonthCardOfBoonForm::kBuffId) &&
                     UICardOfBoonPage::IsClaimable(UIMonthCardOfBoonForm::kGiftId);
    welfarelayout::Show(MonthCardTip, lit);
}

void UIBoonForm::ShowWeekCardTip() {
    const bool lit = UICardOfBoonPage::IsActive(UIWeekCardOfBoonForm::kBuffId) &&
                     UICardOfBoonPage::IsClaimable(UIWeekCardOfBoonForm::kGiftId);
    welfarelayout::Show(WeekCardTip, lit);
    // The second group's month-card dot follows the week card, as the hub has always drawn it.
    welfarelayout::Show(MonthCardTip_2, lit);
}

// The gift id is ignored and both cards are recomputed, so an unknown id does no harm to the dots.
void UIBoonForm::RrefreshCardTip(std::int32_t) {
    ShowWeekCardTip();
    ShowMonthCardTip();
}

void UIBoonForm::OnClick() { FLogger::LogError("        BoonBtnType    "); }

void RegisterUIBoonFormType() { SCREEN_TYPE(UIBoonForm); }
