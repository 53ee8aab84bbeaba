#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class DungeonFailInfo;
class T_pveBean;
struct PlayerStageRecord;

namespace pveview {

class WarMap;

// The state of a stage node, chosen by the page from the stage's record and row.
enum class BattleType : std::int32_t { BattleEnd = 0, BattleOPen = 1, BattleUnOpen = 2 };

// One stage node of a campaign-map page: the stage's picture and progress, or for a dungeon portal its
// name, portal effect and tries; a tap opens the stage description, the dungeon map or the unlock
// condition. Main thread only.
class BattleItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BattleItem";
    static constexpr const char* kTemplate = "UI/PVE/TemplateBattle";
    // Dark transparent: the boss picture's look where the plate or the effect carries the node.
    static constexpr engine::Color kDarkClear{0.06f, 0.06f, 0.06f, 0.0f};
    static constexpr engine::Color kPlate{0.06f, 0.06f, 0.06f, 0.75f};

    // ---- bound from the template ----
    SCREEN_PARTS(
        (engine::Image, imageIcon, "imageIcon")
        (engine::Image, imageBoss, "imageBoss")
        (engine::Image, ResImage, "imageBoss/RewardBg/ResImage")
        (engine::Image, imageProgressBG, "imageProgressBG")
        (engine::Text, CompletionCount, "imageProgressBG/CompletionCount")
        (engine::Image, imageFlag, "imageFlag")
        (engine::SceneObject, ClearedMark, "ClearedMark")
        (engine::SceneObject, LifeObj, "LifeObj")
        (engine::ColorTweener, tcImage, "imageIcon")
        (engine::ColorTweener, bossTween, "imageBoss")
        (engine::ScaleTweener, StageTipScale, "tip"))
    // The pictures under LifeObj, one a try.
    std::vector<engine::Ref<engine::Image>> LifeImage;
    SCREEN_FIELDS(BattleItem,
        (bool, isPlayUnlockEffect, false)
        (std::int32_t, CampaignIslandWins, 0))
    std::shared_ptr<engine::Material> DisColor;
    std::shared_ptr<engine::Template> ChuanSongMen;
    std::shared_ptr<engine::Template> LockChuanSongMen;
    std::shared_ptr<engine::Template> TongGuan;

    // ---- state ----
    engine::Ref<engine::SceneObject> ChuanSongMenClone;
    engine::Ref<engine::SceneObject> LockChuanSongMenClone;
    std::string m_battleID;
    std::shared_ptr<PlayerStageRecord> StageRecord;
    BattleType mBattleType = BattleType::BattleUnOpen;
    std::int32_t CampaignmapID = 0;
    engine::Ref<engine::SceneObject> goWarMap;
    engine::Ref<WarMap> warMap;

    static void RegisterTypes();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void Refresh(const std::string& battleID, std::shared_ptr<PlayerStageRecord> record, BattleType state);
    void OnClick();
    void PlayUnlockEffect(float delay);
    void RefreshLife(const T_pveBean& row);
    void RrefreshLife(std::string stageId);
    void RefreshDungeonLife(std::shared_ptr<DungeonFailInfo> info);
    static bool TongGuanChuang(const std::string& stageId);
    // The node's position reported to the tutorial a second after it is first shown.
    engine::Routine initItem();

private:
    void PortalEffect(engine::Ref<engine::SceneObject>& slot, const std::shared_ptr<engine::Template>& effect,
                      float scale);
    bool registered_ = false;
};

// The enemy card icon of the stage description: shows the card and opens its detail when tapped.
class BossIcon : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BossIcon";
    static constexpr const char* kTemplate = "UI/PVE/BossIcon";

    engine::Ref<engine::Image> imageIcon;
    std::int32_t card_id = 0;

    static void RegisterTypes();
    void OnCreated() override;
    void Refresh(std::int32_t cardId);
    void IconOnClick();
};

}  // namespace pveview
