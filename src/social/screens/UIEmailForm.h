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

// The mailbox screen the lobby's mail button opens: the mails as rows, the open mail with its attachments,
// and reading, claiming, claiming all, deleting and deleting all against the server. Created once from
// "UI/UiMailForm" and afterwards shown and hidden.
class UIEmailForm : public MailFormBase {
public:
    static constexpr std::string_view kTypeName = "UIEmailForm";
    static constexpr const char* kTemplate = "UI/UiMailForm";

    static inline engine::InstanceSlot<UIEmailForm> Instance;

    void RefreshAllEmail() { UpdateItem(); }
    void ShowReward(std::vector<std::shared_ptr<Reward>> rewards);
    void DelectAll();
    void MailItemClick(std::int32_t index);
    void CloseEmail();
    void onClickURL(const std::string& url);

    // The card-overflow tip of the reward popup's OK: the dust of the rewarded cards past their limit.
    static void CardShowTips(const std::vector<std::shared_ptr<Reward>>& rewards);

    SCREEN_FIELDS_AFTER(UIEmailForm, MailFormBase,
        (engine::Ref<engine::SceneObject>, UnEmail))
    std::vector<MailReward> MailRewards;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    bool BindsRows() const override { return true; }
    bool OpensFirstWhenHidden() const override { return false; }
    void ShowPanels(bool anyMail) override;
    std::string SenderLine(EmailSystem& mailbox, std::int64_t mailId) override;
    void ShowAttachments(const std::vector<MailReward>& rewards) override;
    bool ShowsClaimedIcon(const MailInfo& mail) const override { return !mail.Items().empty(); }

private:
    bool firstEnable = true;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIEmailFormTypes();
