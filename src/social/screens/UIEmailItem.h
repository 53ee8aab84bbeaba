#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/mail/MailRecords.h"

// One row of a mailbox list: the read mark, the attachment mark, the title and the selection highlight.
class UIEmailItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIEmailItem";
    // The placeholder sprites of the marks: read, unread; unclaimed, claimed.
    static constexpr const char* kReadSprite = "UI/mail_read";
    static constexpr const char* kUnreadSprite = "UI/mail_unread";
    static constexpr const char* kGiftSprite = "UI/mail_gift";
    static constexpr const char* kGiftOpenSprite = "UI/mail_gift_open";

    // Refreshes the row from its mail.
    void ShowEmail();
    void UpdateState(bool flag);

    SCREEN_FIELDS(UIEmailItem,
        (engine::Ref<engine::Image>, ItemState)
        (engine::Ref<engine::Image>, Itemlift)
        (engine::Ref<engine::Text>, ItemTitle)
        (engine::Ref<engine::Button>, MailBtn)
        (engine::Ref<engine::Image>, LightImage))
    std::vector<std::shared_ptr<engine::Sprite>> MailStates;
    std::vector<std::shared_ptr<engine::Sprite>> MailGift;
    std::shared_ptr<MailInfo> mailData;

protected:
    void OnCreated() override;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIEmailItemTypes();
