/*
 * Adds to the shared mail screen its event handlers, reward popup, links and lobby calls. The
 * first enable subscribes to the mail events: an update rebuilds the list, and received rewards go
 * to a popup before the claim state is refreshed. Showing a mail's attachments also stores its
 * rewards, which a later slot click looks up by index. Closing hides the canvas and brings the
 * lobby up to date.
 */
#include "social/screens/UIEmailForm.h"

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyCalls.h"
#include "app/login/LoginNoticeUI.h"
#include "app/player/Player.h"
#include "config/DBtools.h"
#include "engine/runtime/App.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxCalls.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/records/RewardRecords.h"
#include "social/screens/SocialFormSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/HyperlinkText.h"

namespace uiemailform_detail {

void Box(const std::string& text) {
    // The box may not be shown, in which case the text at least reaches the log.
    if (!messageboxes::Show("brul_提示", text, true, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok))) {
        FLogger::LogWarning("UIEmailForm: no message box for " + text);
    }
}

}  // namespace uiemailform_detail

void UIEmailForm::OnCreated() {
    MailFormBase::OnCreated();
    Instance.Set(this);
    // The back key is tied to the canvas that CloseEmail hides; the form's own object stands in
    // when the template binds no canvas.
    engine::SceneObject* root = EmailCanvas.TryGet() != nullptr ? EmailCanvas.TryGet() : Owner();
    socialforms::BackKey(root, Callback<>(engine::Ref<UIEmailForm>(this), &UIEmailForm::CloseEmail));
}

void UIEmailForm::OnEnabled() {
    // The form is hidden and shown many times but must subscribe once, or each reward would open
    // two popups.
    if (!firstEnable) return;
    firstEnable = false;
    ListenMail(true, this, &UIEmailForm::RefreshAllEmail, &UIEmailForm::ShowReward);
    const engine::Ref<UIEmailForm> self(this);
    if (engine::Text* body = mEmail_Content.TryGet()) {
        if (HyperlinkText* links = body->Owner()->GetComponent<HyperlinkText>()) {
            links->onHrefClick
                .AddListener(engine::DelegateTarget::Closure(self),
                             [self](const std::string& url) {
                                 // The listener holds a Ref and resolves it at the tap, so a link
                                 // tapped after the form is gone does nothing.
                                 if (UIEmailForm* form = self.TryGet()) form->onClickURL(url);
                             })
                .Release();
        }
    }
}

void UIEmailForm::OnDestroyed() {
    ListenMail(false, this, &UIEmailForm::RefreshAllEmail, &UIEmailForm::ShowReward);
    // Another form may have taken the slot by now; its entry must stay.
    if (Instance.Get() == this) Instance.Reset();
}

void UIEmailForm::ShowPanels(bool anyMail) {
    // The two names are easily confused: UnEmail is the part shown when there are mails,
    // UnEmailTitle the notice shown when there are none.
    ShowActive(UnEmail, anyMail);
    ShowActive(UnEmailTitle, !anyMail);
}

std::string UIEmailForm::SenderLine(EmailSystem& mailbox, std::int64_t mailId) {
    return LanguageTool::GetTextByKey("brul_发件人") + ":" + mailbox.GetEmailAddresser(mailId, false);
}

void UIEmailForm::ShowAttachments(const std::vector<MailReward>& rewards) {
    // MailItemClick reads this copy after the call has returned. It holds all the rewards, also
    // those beyond the visible slots.
    MailRewards = rewards;
    for (std::size_t i = 0; i < ShownSlots(rewards.size()); ++i) {
        engine::SceneObject* slot = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* num = nullptr;
        // The first index without a slot ends the loop, so no later reward is tried.
        if (!ItemSlot(i, slot, icon, num)) break;
        if (slot != nullptr) slot->SetActive(true);
        const MailReward& reward = rewards[i];
        const auto kind = static_cast<RewardType>(reward.type);
        if (icon != nullptr) {
            // A definition is looked up only for a reward that is of the card kind and also has a
            // card id; otherwise the pointer stays null and the kind's icon is used.
            std::shared_ptr<const dCard> card =
                kind == RewardType::Card && reward.cardId != 0 ? DBtools::GetCardMod(reward.cardId) : nullptr;
            if (card) {
                icon->SetSprite(UITool::GetCardRarityIcon(card->Rarity));
                // Slots are reused from mail to mail, so the material set for an earlier reward
                // has to be taken off.
                icon->SetMaterial(nullptr);
            } else {
                // A card that names no card definition shows the card kind's own icon.
                icon->SetSprite(UITool::GetRewardIcon(kind));
                icon->SetMaterial(UITool::getFlashCard(kind));
            }
        }
        if (num != nullptr) num->SetText("X" + std::to_string(reward.num));
    }
}

void UIEmailForm::ShowReward(std::vector<std::shared_ptr<Reward>> rewards) {
    if (auto boxes = Hook<MessageBoxHook>::Get()) {
        // The callback runs when the popup is confirmed, long after this call, so it captures the
        // rewards by value.
        boxes->ShowReward(rewards, {}, Callback<>([rewards] { CardShowTips(rewards); }), true);
    }
    // This runs even without a popup hook, because the claim has to show in the list and buttons
    // either way.
    RefreshReceive();
}

void UIEmailForm::CardShowTips(const std::vector<std::shared_ptr<Reward>>& rewards) {
    // No tip comes back when no card is over its limit, and then no box opens.
    if (const auto tip = Player::OverCapTip(rewards)) {
        messageboxes::Show("brul_提示", *tip, true, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok));
    }
}

void UIEmailForm::DelectAll() {
    EmailSystem* mailbox = Mailbox();
    // The warning only informs: the request goes in any case.
    if (mailbox != nullptr && mailbox->HaveMailItemTips()) uiemailform_detail::Box("brul_一键删除只能删除无附件邮件");
    Send(ReqBatchDeleteMailMessage{});
    MailDeleteMode = 2;
}

void UIEmailForm::MailItemClick(std::int32_t index) {
    // Reset before the checks, so it happens for a click on a non-card slot or an invalid index as
    // well.
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    // The sign is tested first, since a negative index cast to an unsigned type would become a
    // huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= MailRewards.size()) return;
    const MailReward& reward = MailRewards[static_cast<std::size_t>(index)];
    if (reward.cardId == 0) return;
    // Without an icon for the slot, the detail is opened with this default position.
    engine::Vector3 at;
    if (static_cast<std::size_t>(index) < mItem_Icons.size()) {
        if (engine::Image* icon = mItem_Icons[static_cast<std::size_t>(index)].TryGet()) {
            at = icon->Owner()->GetTransform()->Position();
        }
    }
    LobbyCalls::ShowCardDetail(reward.cardId, at);
}

void UIEmailForm::CloseEmail() {
    EmailSystem* mailbox = Mailbox();
    // Without a mailbox the lobby's mail badge is turned off.
    const bool tip = mailbox != nullptr && mailbox->UpdateMailTips();
    LobbyCalls::ShowAndHideMailTip(tip);
    ShowActive(EmailCanvas, false);
    LobbyCalls::ShowMainUIAnima(true);
    LobbyCalls::CardPackageShopTip();
    LobbyCalls::OnUnlockFunction();
}

void UIEmailForm::onClickURL(const std::string& url) {
    // Mail texts come from the server: only an absolute web address leaves the app.
    if (!LoginNoticeUI::IsOpenableUrl(url)) {
        FLogger::LogWarning("UIEmailForm: link not opened (only absolute http and https addresses are)");
        return;
    }
    engine::App::OpenUrl(url);
}

void RegisterUIEmailFormTypes() {
    SCREEN_TYPE(UIEmailForm)
        SCREEN_METHODS(UIEmailForm, Rec_Email, RecAll, Delect_Email, DelectAll, MailItemClick, CloseEmail);
}
