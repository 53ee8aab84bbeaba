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
#include "protocol/challenge/ChallengeMessages.h"

// One finished guild challenge in the home screen's chat: both sides with the result, and a replay button.
// Side 1 is always the challenger.
class UIGuildReplayInfo : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildReplayInfo";
    // The guild battle's fight type, used while no replay list tells another.
    static constexpr std::int32_t kGuildFightType = 9;

    SCREEN_FIELDS(UIGuildReplayInfo,
        (engine::Ref<engine::Image>, Player1_Head)
        (engine::Ref<engine::Text>, Player1_Name)
        (engine::Ref<engine::Text>, Player1_Flag)
        (engine::Ref<engine::Text>, Player1_Result)
        (engine::Ref<engine::Image>, Player2_Head)
        (engine::Ref<engine::Text>, Player2_Name)
        (engine::Ref<engine::Text>, Player2_Result)
        (engine::Ref<engine::Text>, Player2_Flag)
        (engine::Ref<engine::Button>, ReplayBtn)
        (engine::Ref<engine::Button>, Player1HeadBtn)
        (engine::Ref<engine::Button>, Player2HeadBtn))
    std::int64_t FightID = 0;
    std::int64_t player1_ID = 0;
    std::int64_t player2_ID = 0;

    void OnCreated() override;
    void Refresh(const std::shared_ptr<ResChallengeFightResultMessage>& result);
    void ReplayClick();
};

// Registers the chat's replay line with the template fields it binds; the guild start-up calls it.
void RegisterUIGuildReplayInfoTypes();
