/*
 * Supplies what the shared mail screen leaves to this variant: the panels, the sender line, the
 * attachment slots and the batch delete. The first enable subscribes to the mail events and
 * destruction unsubscribes. While attachments are shown, card rewards are also stored by slot
 * index, and a later tap on a card slot finds its popup data there.
 */
#include "social/screens/UIEmail.h"

#include <algorithm>

#include "engine/templates/TemplateFields.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/records/RewardRecords.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

void UIEmail::OnCreated() {
    MailFormBase::OnCreated();
    Instance.Set(this);
}

void UIEmail::OnEnabled() {
    // Being shown again enables the component again; without this flag the handlers would be
    // registered a second time and run twice per event.
    if (!firstEnable) return;
    firstEnable = false;
    ListenMail(true, this, &UIEmail::UpdateItem, &UIEmail::OnReceiveItem);
}

void UIEmail::OnDestroyed() {
    // The same two handlers as in OnEnabled are named here, so that no event reaches a destroyed
    // form.
    ListenMail(false, this, &UIEmail::UpdateItem, &UIEmail::OnReceiveItem);
    // The slot is cleared only if it still names this form; a form created later keeps its entry.
    if (Instance.Get() == this) Instance.Reset();
}

void UIEmail::OnReceiveItem(std::vector<std::shared_ptr<Reward>> /*rewards*/) { RefreshReceive(); }

void UIEmail::ShowPanels(bool anyMail) {
    ShowActive(UnEmailTitle, !anyMail);
    ShowActive(LeftUnEmail, anyMail);
    ShowActive(RightUnEmail, anyMail);
}

std::string UIEmail::SenderLine(EmailSystem& mailbox, std::int64_t mailId) {
    return LanguageTool::GetTextByKey("brul_发件人:") + mailbox.GetEmailAddresser(mailId, false);
}

void UIEmail::ShowAttachments(const std::vector<MailReward>& rewards) {
    for (std::size_t i = 0; i < std::min(rewards.size(), kShownAttachments); ++i) {
        const MailReward& reward = rewards[i];
        if (reward.cardId != 0) {
            // Slot and card view share the reward's index, so both lists must reach it; a reward
            // without a place is skipped and the next ones are still tried.
            if (i >= mEmailC.size() || i >= mEmailCard.size()) continue;
            ShowActive(mEmailC[i], true);
            if (UIEmailCard* card = mEmailCard[i].TryGet()) card->ShowCard(reward.type, reward.num, reward.cardId);
            // Kept under the slot index, the same number EMailBtnClick gets. With an item at 0 and
            // a card at 1, only key 1 is written here.
            MailCardRewards[static_cast<std::int32_t>(i)] = reward;
            continue;
        }
        engine::SceneObject* slot = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* num = nullptr;
        if (!ItemSlot(i, slot, icon, num)) continue;
        if (slot != nullptr) slot->SetActive(true);
        if (icon != nullptr) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(reward.type)));
        if (num != nullptr) num->SetText("X" + std::to_string(reward.num));
    }
}

void UIEmail::DelectAll() {
    Send(ReqBatchDeleteMailMessage{});
    MailDeleteMode = 2;
}

void UIEmail::EMailBtnClick(std::int32_t index) {
    MailReward reward;
    // A slot for which no card was recorded has no entry, so the tap does nothing.
    if (!MailCardRewards.TryGetValue(index, reward)) return;
    MessageBox::ShowCardPopup(reward.cardId, reward.type, reward.num, "", "");
}

void UIEmail::CloseEmail() { ShowActive(EmailCanvas, false); }

void RegisterUIEmailTypes() {
    SCREEN_TYPE(UIEmail)
        SCREEN_METHODS(UIEmail, Rec_Email, RecAll, Delect_Email, DelectAll, EMailBtnClick, CloseEmail);
}
