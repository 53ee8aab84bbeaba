#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class GuildInfo;
class PlayerBriefInfo;
class ResLookOtherMessage;
class UIManagement;

// The honour screen on "Templates/UI/Honor/SceneHonor": a card of the player's own achievements, or of
// another player's, filled from the honour answers. Hidden and shown parts are scaled to zero and to one.
class UIHonorForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIHonorForm";
    static constexpr std::string_view kTypeName = "UIHonorForm";
    static constexpr const char* kTemplate = "Templates/UI/Honor/SceneHonor";
    static constexpr const char* KTemplatePath = kTemplate;

    SCREEN_FIELDS(UIHonorForm,
        (engine::Ref<engine::SceneObject>, maskTrans)
        (engine::Ref<engine::Text>, titleText)
        (engine::Ref<engine::Image>, playerHead)
        (engine::Ref<engine::Text>, playerName)
        (engine::Ref<engine::Image>, rankIcon)
        (engine::Ref<engine::SceneObject>, selfStarPanel1)
        (engine::Ref<engine::SceneObject>, selfStarPanel2)
        (engine::Ref<engine::SceneObject>, selfStarPanel3)
        (engine::Ref<engine::Button>, addFriend)
        (engine::Ref<engine::Text>, addFriendBigTip)
        (engine::Ref<engine::Text>, addFriendSmallTip)
        (engine::Ref<engine::Button>, goldBtn)
        (engine::Ref<engine::Text>, goldText)
        (engine::Ref<engine::Button>, dustBtn)
        (engine::Ref<engine::Text>, dustText)
        (engine::Ref<engine::Button>, cardBtn)
        (engine::Ref<engine::Text>, cardText)
        (engine::Ref<engine::Button>, cardPackageBtn)
        (engine::Ref<engine::Text>, cardPackageText)
        (engine::Ref<engine::Image>, rankHighIcon)
        (engine::Ref<engine::SceneObject>, rankSrarPanel1)
        (engine::Ref<engine::SceneObject>, rankSrarPanel2)
        (engine::Ref<engine::SceneObject>, rankSrarPanel3)
        (engine::Ref<engine::Text>, rankWinCount)
        (engine::Ref<engine::Text>, weekBestCount)
        (engine::Ref<engine::Text>, weekHundredCount)
        (engine::Ref<engine::Text>, warMapClearanceCount)
        (engine::Ref<engine::Text>, funWinCount)
        (engine::Ref<engine::Text>, simpleStarCount)
        (engine::Ref<engine::Text>, commonStarCount)
        (engine::Ref<engine::Text>, difficultyStarCount)
        (engine::Ref<engine::Text>, starTotalDustCount)
        (engine::Ref<engine::Text>, treasuryDayGoldCount)
        (engine::Ref<engine::Text>, treasuryHistoryGoldCount)
        (engine::Ref<engine::Text>, boxWinCount)
        (engine::Ref<engine::Text>, boxWinRate)
        (engine::Ref<engine::Text>, boxTwelveCount)
        (engine::Ref<engine::Button>, guildBtn)
        (engine::Ref<engine::Image>, guildIcon)
        (engine::Ref<engine::Image>, guildIconFrame)
        (engine::Ref<engine::Image>, guildLvFrame)
        (engine::Ref<engine::Text>, guildLv)
        (engine::Ref<engine::Text>, guildName)
        (engine::Ref<engine::Button>, inviteGuildBtn)
        (engine::Ref<engine::SceneObject>, inviteGuildTip)
        (engine::Ref<engine::SceneObject>, guildInfoContent)
        (engine::Ref<engine::Button>, closeBtn)
        (engine::Ref<engine::Button>, ShareQQTextBtn)
        (engine::Ref<engine::Button>, ShareQQIconBtn)
        (engine::Ref<engine::Button>, ShareFbBtn))

    std::int64_t guildID = 0;
    std::int64_t playerID = 0;
    engine::Ref<UIManagement> uiment;

    static void RegisterTypes();

    void RefreshSelf();
    void UpdateRefreshSelf();
    void RefreshOther(std::shared_ptr<ResLookOtherMessage> msg);
    // The stars of a ladder tier on one of three panels (3, 5 and 4 stars); tier 0 reads tier 1's row, and
    // a tier without a row hides the three panels.
    static void RefreshStar(std::int32_t tier, engine::SceneObject* panel1, engine::SceneObject* panel2,
                            engine::SceneObject* panel3);
    void OnAddFriend(std::int64_t playerId);
    void OnClickItem();
    void OnClickInviteBtn();
    void OpenCreateGuildInfoForm(std::shared_ptr<GuildInfo> info);
    void Close();
    void ShareFB();
    void ShareQQ() {}

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // Registers (or removes) the honour, guild-info and looked-at-player refreshes.
    void Listen(bool on);
    // The gold, dust, card and pack labels and their buttons' boxes.
    void BindCounts(std::int32_t gold, std::int32_t dust, std::int32_t cards, std::int32_t packs);
    // The star-sea, treasury and magic-box fields, the same for both.
    void FillRecords(const PlayerBriefInfo& brief);
    void ShowGuild(std::int64_t id, std::int32_t icon, std::int32_t level, const std::string& name);
};
