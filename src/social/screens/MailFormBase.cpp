/*
 * Builds the list of mail rows from the mailbox and shows one mail at a time beside it, sending
 * the read, claim and delete requests for it. A rebuild runs through UpdateItem, which normally
 * ends by opening the first mail through MainItemClick; that call records the id in SelectMailID,
 * which the claim and delete steps then act on. RefreshReceive later redraws buttons and rows
 * according to MailClaimMode, set when a claim was sent. The slot arrays are collected on creation
 * and reused for each opened mail, while the rows are destroyed and made anew on each rebuild.
 */
#include "social/screens/MailFormBase.h"

#include <algorithm>

#include "engine/objects/UiRect.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "protocol/mail/MailMessages.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "ui/lang/LanguageTool.h"
#include "ui/widgets/HyperlinkText.h"

namespace mailformbase_detail {

engine::SceneObject* Child(engine::Transform* parent, const char* name) {
    // A missing parent and a missing child both end as none, so callers have one result to test.
    engine::Transform* t = parent != nullptr ? parent->Find(name) : nullptr;
    return t != nullptr ? t->Owner() : nullptr;
}

void SetLocalY(engine::Transform* t, float y) {
    if (t == nullptr) return;
    engine::Vector3 p = t->LocalPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

}  // namespace mailformbase_detail

void MailFormBase::Send(const Message& message) { SocialSystem::Send(message); }

EmailSystem* MailFormBase::Mailbox() { return CurrentEmailSystem(); }

void MailFormBase::ShowActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(active);
}

void MailFormBase::OnCreated() { CollectSlots(); }

UIEmailItem* MailFormBase::RowOf(std::int64_t mailId) const {
    engine::Ref<UIEmailItem> row;
    return m_dicMailItem.TryGetValue(mailId, row) ? row.TryGet() : nullptr;
}

void MailFormBase::CollectSlots() {
    // Each group of arrays is filled only while it is empty, so a second call adds no duplicate
    // slots.
    if (mItems.empty()) {
        if (engine::Transform* parent = ItemSlots.TryGet()) {
            for (int i = 0; i < parent->ChildCount(); ++i) {
                engine::Transform* slot = parent->GetChild(i);
                engine::SceneObject* icon = mailformbase_detail::Child(slot, "Icon");
                engine::SceneObject* num = mailformbase_detail::Child(slot, "Num");
                mItems.emplace_back(slot->Owner());
                // An entry is added even when the child or its component is missing. That keeps
                // the three arrays aligned: index i means the same slot in each of them.
                mItem_Icons.emplace_back(icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr);
                mItem_Nums.emplace_back(num != nullptr ? num->GetComponent<engine::Text>() : nullptr);
            }
        }
    }
    if (mEmailC.empty()) {
        if (engine::Transform* parent = CardSlots.TryGet()) {
            for (int i = 0; i < parent->ChildCount(); ++i) {
                engine::SceneObject* slot = parent->GetChild(i)->Owner();
                mEmailC.emplace_back(slot);
                mEmailCard.emplace_back(slot->GetComponent<UIEmailCard>());
            }
        }
    }
}

bool MailFormBase::Visible() const {
    const engine::SceneObject* canvas = EmailCanvas.TryGet();
    // Without a canvas reference the form's own object decides; either way an inactive ancestor
    // makes the form count as hidden.
    return canvas != nullptr ? canvas->ActiveInHierarchy() : Owner()->ActiveInHierarchy();
}

void MailFormBase::ShowEmail() {
    ShowActive(EmailCanvas, true);
    UpdateItem();
}

void MailFormBase::UpdateItem() {
    // Objs owns the list's upkeep: whatever was instantiated for the previous list is destroyed
    // from here. The id map is cleared with it, so that later lookups can't reach rows of the old
    // list.
    for (const auto& row : Objs) engine::SceneObject::Destroy(row);
    Objs.clear();
    m_dicMailItem.Clear();
    EmailSystem* mailbox = Mailbox();
    engine::SceneObject* rowTemplate = mEmailItem.TryGet();
    // The list is copied, so the loop and the opening step below keep working on the same records
    // even if the mailbox's own list changes meanwhile.
    const std::vector<std::shared_ptr<MailInfo>> mails =
        mailbox != nullptr ? mailbox->MailDatas : std::vector<std::shared_ptr<MailInfo>>{};
    for (const auto& mail : mails) {
        if (rowTemplate == nullptr) {
            FLogger::LogWarning("Mail form: no row template");
            break;
        }
        engine::SceneObject* made = engine::Instantiate(*rowTemplate, scrollTrans.TryGet());
        made->SetActive(true);
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        UIEmailItem* row = made->GetComponent<UIEmailItem>();
        if (row == nullptr) {
            FLogger::LogWarning("Mail form: the row template has no UIEmailItem");
            engine::SceneObject::Destroy(made);
            break;
        }
        row->mailData = mail;
        if (engine::Button* button = row->MailBtn.TryGet(); button != nullptr && BindsRows()) {
            // The handler keeps a reference to the form and the id by value, not the row or the
            // loop variable. The form is looked up again at click time, and a click after it is
            // gone does nothing.
            const engine::Ref<MailFormBase> self(this);
            const std::int64_t id = mail->MailId();
            button->onClick
                .AddListener(engine::DelegateTarget::Closure(self),
                             [self, id] {
                                 if (MailFormBase* form = self.TryGet()) form->MainItemClick(id);
                             })
                .Release();
        }
        Objs.emplace_back(made);
        row->ShowEmail();
        // The map is keyed by mail id, so if two mails shared an id the later row would be the one
        // found; Objs still holds both for the next cleanup.
        m_dicMailItem[mail->MailId()] = engine::Ref<UIEmailItem>(row);
    }
    if (engine::Transform* list = scrollTrans.TryGet()) {
        if (engine::UiRect* rect = list->AsUiRect()) {
            // The list goes back to the top after a rebuild; x is kept because only the vertical
            // position is scroll state here.
            rect->SetAnchoredPosition(engine::Vector2(rect->AnchoredPosition().x, 0));
        }
    }
    if (!mails.empty()) {
        // Opening a mail also sends its read request. A hidden form whose OpensFirstWhenHidden is
        // false therefore skips this, and SelectMailID keeps its earlier value.
        if (Visible() || OpensFirstWhenHidden()) MainItemClick(mails.front()->MailId());
        ShowPanels(true);
    } else {
        ShowPanels(false);
    }
}

bool MailFormBase::ItemSlot(std::size_t i, engine::SceneObject*& slot, engine::Image*& icon,
                            engine::Text*& num) const {
    // All three arrays are checked before any output is written, so on false the caller's pointers
    // are unchanged. On true a pointer can still be none, when that slot lacks the object or
    // component.
    if (i >= mItems.size() || i >= mItem_Icons.size() || i >= mItem_Nums.size()) return false;
    slot = mItems[i].TryGet();
    icon = mItem_Icons[i].TryGet();
    num = mItem_Nums[i].TryGet();
    return true;
}

std::size_t MailFormBase::ShownSlots(std::size_t attachments) const {
    // The smallest number wins: 6 attachments with 5 collected slots give min(6, 4, 5, 5, 5) = 4,
    // and 3 attachments give 3.
    return std::min({attachments, kShownAttachments, mItems.size(), mItem_Icons.size(), mItem_Nums.size()});
}

void MailFormBase::MainItemClick(std::int64_t mailId) {
    EmailSystem* mailbox = Mailbox();
    if (mailbox == nullptr) return;
    // The body text returns to y 0, so a mail opened after a scrolled one starts at its beginning.
    if (engine::Text* body = mEmail_Content.TryGet()) mailformbase_detail::SetLocalY(body->Owner()->GetTransform(), 0);
    // Every slot is hidden first because ShowAttachments only fills what the new mail needs; slots
    // left from a mail with more attachments would otherwise stay visible.
    for (const auto& slot : mItems) ShowActive(slot, false);
    for (const auto& slot : mEmailC) ShowActive(slot, false);
    for (const auto& entry : m_dicMailItem) {
        if (UIEmailItem* row = entry.Value.TryGet()) row->UpdateState(entry.Key == mailId);
    }
    MailCardRewards.Clear();
    // Set before anything is sent, since Rec_Email, Delect_Email and RefreshReceive take their
    // target from here.
    SelectMailID = mailId;

    ReqReadMailMessage read;
    read.MailId(mailId);
    Send(read);

    const std::string body = mailbox->GetEmailContent(mailId);
    if (engine::Text* text = mEmail_Content.TryGet()) {
        // A HyperlinkText on the same object takes the body as markup; only without one is the
        // plain text set directly.
        if (HyperlinkText* links = text->Owner()->GetComponent<HyperlinkText>()) {
            links->SetMarkup(body);
        } else {
            text->SetText(body);
        }
    }
    if (engine::Text* t = mEmail_Title.TryGet()) t->SetText(mailbox->GetEmailTitle(mailId));
    if (engine::Text* t = mEmail_Addresser.TryGet()) t->SetText(SenderLine(*mailbox, mailId));
    if (engine::Text* t = mEmail_Time.TryGet()) {
        t->SetText(mailbox->GetExpireTiem(mailId) + LanguageTool::GetTextByKey("brul_删除邮件"));
    }
    if (UIEmailItem* row = RowOf(mailId)) row->ShowEmail();

    const std::vector<MailReward> rewards = mailbox->GetMailRewardList(mailId);
    const std::shared_ptr<MailInfo> mail = mailbox->FindMail(mailId);
    // With nothing to claim, the mail can be deleted at once and the claim button is hidden. The
    // empty list still goes to ShowAttachments so that the screen can run its own step for that
    // case.
    if (rewards.empty() || !mail) {
        ShowActive(DelectBtn, true);
        ShowActive(RecBtn, false);
        ShowActive(ClaimedIcon, false);
        ShowAttachments({});
        return;
    }
    ShowAttachments(rewards);
    ShowClaimState(*mail, true);
}

void MailFormBase::ShowClaimState(const MailInfo& mail, bool claimedIcon) {
    // The delete and claim buttons exclude each other: a flag of 0 shows claim and hides delete, 1
    // does the reverse, so attachments are claimed before delete is offered.
    const bool claimed = mail.MailGetItems() > 0;
    ShowActive(DelectBtn, claimed);
    ShowActive(ClaimedIcon, claimed && claimedIcon);
    ShowActive(RecBtn, !claimed);
    ShowActive(ItemsClaimedMark, !claimed);
}

void MailFormBase::Rec_Email() {
    ReqGetMailItemsMessage request;
    request.MailId(SelectMailID);
    Send(request);
    // Mode 1 makes RefreshReceive redraw just the selected row, mode 2 all rows; 0, the initial
    // value, redraws none.
    MailClaimMode = 1;
}

void MailFormBase::RecAll() {
    Send(ReqBatchGetMailItemsMessage{});
    MailClaimMode = 2;
}

void MailFormBase::Delect_Email() {
    ReqDeleteMailMessage request;
    request.MailId(SelectMailID);
    Send(request);
    // The mail leaves the local list without waiting for a reply. It has to go before UpdateItem,
    // which rebuilds from that list and would otherwise show it again.
    if (EmailSystem* mailbox = Mailbox()) mailbox->RemoveEmail(SelectMailID);
    UpdateItem();
}

void MailFormBase::RefreshReceive() {
    EmailSystem* mailbox = Mailbox();
    if (mailbox == nullptr) return;
    const std::shared_ptr<MailInfo> open = mailbox->FindMail(SelectMailID);
    // If the selected mail is no longer in the mailbox, the buttons stay as they are, but a claim
    // of all mails still redraws the rows below.
    if (open) ShowClaimState(*open, ShowsClaimedIcon(*open));
    if (MailClaimMode == 2) {
        // The reply handler has marked the mails the server credited; the rows show their own flags, so a
        // mail the server left out stays claimable.
        for (const auto& entry : m_dicMailItem) {
            if (UIEmailItem* row = entry.Value.TryGet()) row->ShowEmail();
        }
    } else if (MailClaimMode == 1 && open) {
        if (UIEmailItem* row = RowOf(SelectMailID)) row->ShowEmail();
    }
}
