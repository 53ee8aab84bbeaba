#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/challenge/ChallengeRecords.h"
#include "protocol/records/PlayerRecords.h"

// One pending guild challenge in the home screen's chat: the challenger's head, name and send time, and
// the accept button (every other member) or the withdraw button (the challenger).
class UIGuildFightInfo : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildFightInfo";

    SCREEN_FIELDS(UIGuildFightInfo,
        (engine::Ref<engine::Button>, HeadButton)
        (engine::Ref<engine::Image>, headImage)
        (engine::Ref<engine::Text>, PlayerName)
        (engine::Ref<engine::Text>, PlayerTime)
        (engine::Ref<engine::Text>, PlayerContent)
        (engine::Ref<engine::Button>, ChanllageBtn)
        (engine::Ref<engine::Button>, CancelBtn))
    std::shared_ptr<ChallengeInfo> mChallengeInfo;
    std::int64_t player1_ID = 0;

    void OnCreated() override;

    void SendPlayerInfo(const std::shared_ptr<ShowInfo>& senderShowInfo, const std::shared_ptr<ChallengeInfo>& challenge);
    void RefreshBtn(bool isSelf, const std::shared_ptr<ShowInfo>& senderShowInfo);
    void CancelFightInfo(const std::shared_ptr<ShowInfo>& showInfo);
    void TimeOutFightInfo();
    void AcceptChallenge(const std::shared_ptr<ClientChallengeInfo>& clientChallengeInfo);

    // The buttons.
    void CancelOnClick();
    void ChanllageOnClick();
    void HeadOnClick();

private:
    void HideButtons();
};

// Registers the chat's challenge line with the template fields it binds; the guild start-up calls it.
void RegisterUIGuildFightInfoTypes();
