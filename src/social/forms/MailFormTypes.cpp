/*
 * Registers the mail item, the mail card and the two mailbox screens with the current type
 * registry, tying string names to their fields and button methods. Each type is registered first
 * and described afterwards, and the two screens pass through SharedMembers for what they inherit
 * from or have in common through MailFormBase before adding their own members.
 */
#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "social/forms/MailFormBase.h"
#include "social/forms/UIEmail.h"
#include "social/forms/UIEmailCard.h"
#include "social/forms/UIEmailForm.h"
#include "social/forms/UIEmailItem.h"

namespace mailformtypes_detail {

// A pointer to an inherited member has the base class in its type, even when written through T.
// The cast turns it into a member pointer of T, which requires T to derive from MailFormBase.
template <class T, class F>
void Shared(engine::TemplateTypes::Builder<T>& b, const std::string& name, F MailFormBase::*member) {
    b.Field(name, static_cast<F T::*>(member));
}

// The template fields and the buttons both mailbox screens have.
template <class T>
void SharedMembers(engine::TypeBuilder<T>& methods, engine::TemplateTypes::Builder<T> b) {
    // The string is the registered name and is independent of the C++ identifier: renaming a
    // member does not rename its entry.
    Shared(b, "mEmail_Content", &MailFormBase::mEmail_Content);
    Shared(b, "mEmail_Title", &MailFormBase::mEmail_Title);
    Shared(b, "mEmail_Addresser", &MailFormBase::mEmail_Addresser);
    Shared(b, "mEmail_Time", &MailFormBase::mEmail_Time);
    Shared(b, "mEmailItem", &MailFormBase::mEmailItem);
    Shared(b, "DelectBtn", &MailFormBase::DelectBtn);
    Shared(b, "RecBtn", &MailFormBase::RecBtn);
    Shared(b, "scrollTrans", &MailFormBase::scrollTrans);
    Shared(b, "UnEmailTitle", &MailFormBase::UnEmailTitle);
    Shared(b, "EmailCanvas", &MailFormBase::EmailCanvas);
    Shared(b, "ItemsClaimedMark", &MailFormBase::ItemsClaimedMark);
    Shared(b, "ClaimedIcon", &MailFormBase::ClaimedIcon);
    Shared(b, "ItemSlots", &MailFormBase::ItemSlots);
    Shared(b, "CardSlots", &MailFormBase::CardSlots);
    // Taken through T and not the base, so each screen registers the method that name lookup finds
    // in its own class.
    methods.Method("Rec_Email", &T::Rec_Email).Method("RecAll", &T::RecAll).Method("Delect_Email", &T::Delect_Email);
}

}  // namespace mailformtypes_detail

void RegisterMailFormTypes() {
    auto& types = engine::TypeRegistry::Current();
    // The lookup makes repeated calls harmless: a type already present skips its registration and
    // its fields together. Each type has its own check, so one being present does not hold back
    // the others.
    if (!types.Find<UIEmailItem>()) {
        types.Register<UIEmailItem>(std::string(UIEmailItem::kTypeName));
        engine::TemplateTypes::Of<UIEmailItem>()
            .Field("ItemState", &UIEmailItem::ItemState)
            .Field("Itemlift", &UIEmailItem::Itemlift)
            .Field("ItemTitle", &UIEmailItem::ItemTitle)
            .Field("MailBtn", &UIEmailItem::MailBtn)
            .Field("LightImage", &UIEmailItem::LightImage);
    }
    if (!types.Find<UIEmailCard>()) {
        types.Register<UIEmailCard>(std::string(UIEmailCard::kTypeName));
        engine::TemplateTypes::Of<UIEmailCard>()
            .Field("cardNum", &UIEmailCard::cardNum)
            .Field("cardPiece", &UIEmailCard::cardPiece)
            .Field("UICardCommonForm", &UIEmailCard::UICardCommonForm);
    }
    if (!types.Find<UIEmailForm>()) {
        // Methods go through this builder and fields through the template one, so it is kept for
        // the screen's own buttons further down.
        auto b = types.Register<UIEmailForm>(std::string(UIEmailForm::kTypeName));
        mailformtypes_detail::SharedMembers(b, engine::TemplateTypes::Of<UIEmailForm>());
        engine::TemplateTypes::Of<UIEmailForm>().Field("UnEmail", &UIEmailForm::UnEmail);
        // Both screens have DelectAll and CloseEmail, yet these are registered per screen and not
        // in SharedMembers; a new screen using that helper must add them itself.
        b.Method("DelectAll", &UIEmailForm::DelectAll)
            .Method("MailItemClick", &UIEmailForm::MailItemClick)
            .Method("CloseEmail", &UIEmailForm::CloseEmail);
    }
    if (!types.Find<UIEmail>()) {
        auto b = types.Register<UIEmail>(std::string(UIEmail::kTypeName));
        // The shared fields come first, then this screen's own, in the same order as for
        // UIEmailForm.
        mailformtypes_detail::SharedMembers(b, engine::TemplateTypes::Of<UIEmail>());
        engine::TemplateTypes::Of<UIEmail>()
            .Field("LeftUnEmail", &UIEmail::LeftUnEmail)
            .Field("RightUnEmail", &UIEmail::RightUnEmail)
            .Field("scrollTransContent", &UIEmail::scrollTransContent)
            .Field("aReward", &UIEmail::aReward);
        b.Method("DelectAll", &UIEmail::DelectAll)
            .Method("EMailBtnClick", &UIEmail::EMailBtnClick)
            .Method("CloseEmail", &UIEmail::CloseEmail);
    }
}
