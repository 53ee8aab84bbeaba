/*
 * Draws one mailbox row from the mail in mailData and the current mail system. ShowEmail needs
 * mailData to be set first and otherwise returns without touching the row. OnCreated fills the two
 * sprite lists whose order ShowEmail relies on: index 0 is read or unclaimed, index 1 is unread or
 * claimed.
 */
#include "social/screens/UIEmailItem.h"

#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "social/EmailSystem.h"
#include "social/SocialServices.h"
#include "ui/framework/CustomResources.h"

namespace uiemailitem_detail {

// A missing image or an index past the end of the list leaves the sprite as it was.
void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
               std::size_t index) {
    engine::Image* target = image.TryGet();
    if (target != nullptr && index < sprites.size()) target->SetSprite(sprites[index]);
}

}  // namespace uiemailitem_detail

void UIEmailItem::OnCreated() {
    // The template carries no sprite lists; the marks use the placeholder sprites.
    if (MailStates.empty()) {
        MailStates = {CustomResources::GetSpriteByName(kReadSprite), CustomResources::GetSpriteByName(kUnreadSprite)};
    }
    if (MailGift.empty()) {
        MailGift = {CustomResources::GetSpriteByName(kGiftSprite), CustomResources::GetSpriteByName(kGiftOpenSprite)};
    }
}

void UIEmailItem::ShowEmail() {
    if (!mailData) return;
    EmailSystem* mailbox = CurrentEmailSystem();
    uiemailitem_detail::SetSprite(ItemState, MailStates, mailData->MailRead() == 1 ? 0 : 1);
    // Without a mail system the row counts as having no attachments, so the mark is hidden and the
    // title below becomes empty.
    const bool hasItems = mailbox != nullptr && !mailbox->GetMailRewardList(mailData->MailId()).empty();
    if (engine::Image* lift = Itemlift.TryGet()) {
        lift->Owner()->SetActive(hasItems);
        if (hasItems) uiemailitem_detail::SetSprite(Itemlift, MailGift, mailData->MailGetItems() != 0 ? 1 : 0);
    }
    if (engine::Text* title = ItemTitle.TryGet()) {
        title->SetText(mailbox != nullptr ? mailbox->GetEmailTitle(mailData->MailId()) : std::string());
    }
}

void UIEmailItem::UpdateState(bool flag) {
    if (engine::Image* light = LightImage.TryGet()) light->Owner()->SetActive(flag);
}

void RegisterUIEmailItemTypes() { SCREEN_TYPE(UIEmailItem); }
