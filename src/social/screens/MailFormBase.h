#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/EventListen.h"
#include "foundation/UIEventDefine.h"
#include "hashmap/Map.h"
#include "social/EmailSystem.h"
#include "social/screens/UIEmailCard.h"
#include "social/screens/UIEmailItem.h"

class Message;

// What the two mailbox screens share: the list of rows, opening a mail, the claim and delete requests and
// the claim refresh. The screens differ in the few steps they override. Main thread only.
class MailFormBase : public engine::Script {
public:
    static constexpr std::size_t kShownAttachments = 4;


    // Where the mail requests go: SocialSystem.SendHook when a test set it, else the main link.
    static void Send(const Message& message);

    // Shows the form's root area and rebuilds the list.
    void ShowEmail();
    void UpdateItem();
    void MainItemClick(std::int64_t mailId);
    void Rec_Email();
    void RecAll();
    void Delect_Email();
    void RefreshReceive();
    // Whether the form's root area shows.
    bool Visible() const;
    // The row of a mail in the list; none when it has none.
    UIEmailItem* RowOf(std::int64_t mailId) const;

    SCREEN_FIELDS(MailFormBase,
        (engine::Ref<engine::Text>, mEmail_Content)
        (engine::Ref<engine::Text>, mEmail_Title)
        (engine::Ref<engine::Text>, mEmail_Addresser)
        (engine::Ref<engine::Text>, mEmail_Time)
        (engine::Ref<engine::SceneObject>, mEmailItem)
        (engine::Ref<engine::SceneObject>, DelectBtn)
        (engine::Ref<engine::SceneObject>, RecBtn)
        (engine::Ref<engine::Transform>, scrollTrans)
        (engine::Ref<engine::SceneObject>, UnEmailTitle)
        (engine::Ref<engine::SceneObject>, EmailCanvas)
        (engine::Ref<engine::SceneObject>, ItemsClaimedMark)
        (engine::Ref<engine::SceneObject>, ClaimedIcon)
        // The template's slot parents: each child of ItemSlots is an attachment slot with an "Icon" image and a
        // "Num" text, each child of CardSlots a card slot with its UIEmailCard. They fill the slot arrays.
        (engine::Ref<engine::Transform>, ItemSlots)
        (engine::Ref<engine::Transform>, CardSlots))
    std::vector<engine::Ref<engine::SceneObject>> mItems;
    std::vector<engine::Ref<engine::Image>> mItem_Icons;
    std::vector<engine::Ref<engine::Text>> mItem_Nums;
    std::vector<engine::Ref<engine::SceneObject>> mEmailC;
    std::vector<engine::Ref<UIEmailCard>> mEmailCard;
    std::int64_t SelectMailID = 0;
    std::vector<engine::Ref<engine::SceneObject>> Objs;
    Map<std::int64_t, engine::Ref<UIEmailItem>> m_dicMailItem;
    std::int32_t MailClaimMode = 0;
    std::int32_t MailDeleteMode = 0;
    Map<std::int32_t, MailReward> MailCardRewards;

protected:
    void OnCreated() override;

    // ---- the steps the two screens do differently ----
    // Whether the code binds each row's button to MainItemClick.
    virtual bool BindsRows() const = 0;
    // Whether a rebuild opens the first mail while the form is hidden.
    virtual bool OpensFirstWhenHidden() const = 0;
    // Shows the mail panels (there is a mail) or the no-mail title.
    virtual void ShowPanels(bool anyMail) = 0;
    virtual std::string SenderLine(EmailSystem& mailbox, std::int64_t mailId) = 0;
    // Fills the slots of an open mail's attachments (already hidden).
    virtual void ShowAttachments(const std::vector<MailReward>& rewards) = 0;
    virtual bool ShowsClaimedIcon(const MailInfo& mail) const = 0;

    // Slot i of the attachment slots, with its icon and amount; false beyond the arrays.
    bool ItemSlot(std::size_t i, engine::SceneObject*& slot, engine::Image*& icon, engine::Text*& num) const;
    std::size_t ShownSlots(std::size_t attachments) const;
    // The open mail's buttons and marks from its claimed flag.
    void ShowClaimState(const MailInfo& mail, bool claimedIcon);
    static EmailSystem* Mailbox();
    static void ShowActive(const engine::Ref<engine::SceneObject>& object, bool active);

    // The mailbox's two events, a refresh to `refresh` and claimed items to `received`, listened on or off
    // for `form` while it lives.
    template <class Form, class Refresh, class Received>
    static void ListenMail(bool on, Form* form, Refresh refresh, Received received) {
        const engine::Ref<Form> self(form);
        ListenEvents(on, {{UIEventDefine::UIEmail_Refresh, Callback<>(self, refresh)},
                          {UIEventDefine::UIEmail_Receive_Item,
                           Callback<std::vector<std::shared_ptr<Reward>>>(self, received)}});
    }

private:
    void CollectSlots();
};
