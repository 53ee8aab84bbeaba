/*
 * Applies the server's mail answers to the email system obtained through Require, then informs the
 * mail screen through EventManager. Without that hook a handler neither changes a mail nor
 * broadcasts.
 */
#include "protocol/mail/MailHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/EmailHook.h"

// The mail list goes to the email system whole.
void ResMailsHandler::Action() {
    if (auto email = Require<EmailHook>()) email->SetEmailInfo(SharedMsg());
}

void ResAddMailHandler::Action() {
    if (auto email = Require<EmailHook>()) email->SetEmailInfo(Msg().Mail());
}

void ResGetMailItemsHandler::Action() {
    const auto& m = Msg();
    // Checked before the hook is requested, so a failed answer has no effect at all.
    if (m.Result() != 0) return;
    auto email = Require<EmailHook>();
    if (!email) return;
    if (auto mail = email->FindMail(m.MailId())) mail->MailGetItems(1);
    EventManager::Instance().Broadcast(UIEventDefine::UIEmail_Receive_Item, m.Rewards());
}

void ResBatchGetMailItemsHandler::Action() {
    const auto& m = Msg();
    auto email = Require<EmailHook>();
    if (!email) return;
    for (std::int64_t id : m.MailId()) {
        if (auto mail = email->FindMail(id)) {
            mail->MailGetItems(1);
            mail->MailRead(1);
        }
    }
    // One event after the loop covers the whole batch; the rewards are not matched to single
    // mails.
    EventManager::Instance().Broadcast(UIEventDefine::UIEmail_Receive_Item, m.Rewards());
}

void ResBatchDeleteMailsHandler::Action() {
    auto email = Require<EmailHook>();
    if (!email) return;
    // Ids are passed on without a lookup, unknown ones included.
    for (std::int64_t id : Msg().MailId()) email->RemoveEmail(id);
    EventManager::Instance().Broadcast(UIEventDefine::UIEmail_Refresh);
}
