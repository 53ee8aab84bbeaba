#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class ReplayItem;

// The replay list: three tabs (points match, meteor bout, weekly match), each asking the server for its
// recorded battles, shown in 20 rows made from the row template; and the weekly reminder of the weekly
// tab. Made once by the lobby from its template; hidden and shown as a whole through its canvas.
class ReplayControl : public engine::Script {
public:
    static constexpr const char* kTypeName = "ReplayControl";
    static constexpr std::string_view kFormName = "ReplayControl";
    static constexpr const char* KTemplatePath = "Templates/SceneReplay";
    static constexpr std::size_t kRows = 20;
    static constexpr std::int32_t kTabs = 3;
    // The preference key after the player id: the server time the weekly tab was last opened.
    static constexpr const char* kWeekKey = "WeekReplay";

    static inline engine::InstanceSlot<ReplayControl> Instance;
    static void ResetStatics() { Instance.Reset(); }

    // The kind listed under a tab (5, 7, 4); none for another index.
    static std::int32_t FightTypeOfTab(std::int32_t tab);
    // The tab listing a kind; -1 for a kind no tab lists.
    static std::int32_t TabOfFightType(std::int32_t fightType);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void Show(std::int32_t tab);
    void ClickBtnType(std::int32_t tab);
    void SetImage(std::int32_t tab);
    void SetTime();
    // Whether the weekly reminder shows: the weekly tab was not opened since this server week's Monday
    // 00:00 (a stamp exactly at that moment counts as not opened).
    static bool ShowWeek();
    // The same rule on given times: whole 86400-second days from the Unix epoch, no time zone.
    static bool ShowWeek(std::int64_t stamp, std::int64_t serverTime);
    void OnRecordListResult();

    // ---- set in the template ----
    SCREEN_FIELDS(ReplayControl,
        (engine::Ref<engine::SceneObject>, templateVideo)
        (engine::Ref<engine::SceneObject>, SceneCanvas)
        (engine::Ref<engine::Transform>, content)
        (std::vector<engine::Ref<engine::Image>>, mBtnSprite)
        (std::vector<std::shared_ptr<engine::Sprite>>, mBtnSpriteUp)
        (std::vector<std::shared_ptr<engine::Sprite>>, mBtnSpriteDown)
        (engine::Ref<engine::SceneObject>, weekTip))

    engine::Ref<engine::UiRect> contentRect;
    std::vector<engine::Ref<ReplayItem>> replayList;
    bool isClick = false;
    std::int32_t mFightType = 5;

private:
    bool registered_ = false;
};

void RegisterReplayControlTypes();
