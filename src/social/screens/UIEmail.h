#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/templates/TemplateFields.h"
#include "social/screens/MailFormBase.h"

class Reward;

// The simpler mailbox screen of its own template ("UI/UIEmail"): the same list, opening and requests as
// UIEmailForm, with card attachments in card slots and a card popup on a card slot's tap; no reward popup,
// no link handling, no back-key registration and no lobby updates.
class UIEmail : public MailFormBase {
public:
    static constexpr std::string_view kTypeName = "UIEmail";
    static constexpr const char* kTemplate = "UI/UIEmail";

    static inline engine::InstanceSlot<UIEmail> Instance;

    void OnReceiveItem(std::vector<std::shared_ptr<Reward>> rewards);
    void DelectAll();
    void EMailBtnClick(std::int32_t index);
    void CloseEmail();

    SCREEN_FIELDS_AFTER(UIEmail, MailFormBase,
        (engine::Ref<engine::SceneObject>, LeftUnEmail)
        (engine::Ref<engine::SceneObject>, RightUnEmail)
        // Kept as template data; nothing reads them.
        (engine::Ref<engine::Transform>, scrollTransContent)
        (engine::Ref<engine::SceneObject>, aReward))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    bool BindsRows() const override { return false; }
    bool OpensFirstWhenHidden() const override { return true; }
    void ShowPanels(bool anyMail) override;
    std::string SenderLine(EmailSystem& mailbox, std::int64_t mailId) override;
    void ShowAttachments(const std::vector<MailReward>& rewards) override;
    bool ShowsClaimedIcon(const MailInfo&) const override { return true; }

private:
    bool firstEnable = true;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIEmailTypes();
