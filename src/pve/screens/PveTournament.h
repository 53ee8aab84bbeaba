#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class BattleDeck;
class UIManagement;
struct CampaignMap;
struct EventSpecialStage;

namespace pveview {

class BattleItem;

// One stage node of the star-sea map: the island picture, the boss, the beaten flag, and whether the run's
// wins open it. The lock and unlock-effect flags carry over between redraws, so a node that opens after a
// won battle plays its effect once.
class PveTourItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PveTourItem";

    // The node's own picture and its tween.
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::ColorTweener> tcImage;
    SCREEN_PARTS(
        (engine::Image, imageFlag, "imageFlag")
        (engine::Image, imageBoss, "imageBoss")
        (engine::ColorTweener, bossTween, "imageBoss"))
    // Stages of the run to beat before this node opens (laid out in the template).
    SCREEN_FIELDS(PveTourItem,
        (std::int32_t, RequiredStageCount, 0))
    std::int32_t index = 0;
    std::string m_starOceanID;
    bool isPass = false;
    bool isLock = false;
    bool isPlayUnlockEffect = false;

    void OnCreated() override;
    void Refresh(std::int32_t mIndex, const std::string& starOceanID);
    void OnClick();
    void PlayUnlockEffect(float delay);

private:
    void Bind();
    bool bound_ = false;
};

// The star-sea editor's stage marker: an icon, its colour tween and the stage it stands for. No behaviour.
class PveTourItemInfo : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PveTourItemInfo";
    SCREEN_FIELDS(PveTourItemInfo,
        (engine::Ref<engine::Image>, imageIcon)
        (engine::Ref<engine::ColorTweener>, tcImage))
    std::shared_ptr<EventSpecialStage> Stage;
};

// A page that mirrors a campaign page's stages as campaign stage nodes; kept for the page layout, nothing in
// the client makes one.
class PveTourMap : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PveTourMap";
    std::shared_ptr<engine::Template> templateItem;
    std::shared_ptr<CampaignMap> campaignMap;
    std::vector<engine::Ref<BattleItem>> mapList;
    // Replaces the nodes with one per stage of `page`, placed at the stage's position.
    void Refresh(std::shared_ptr<CampaignMap> page);
};

// The star-sea expedition view inside the tournament lobby: the map of the run's difficulty with one node
// per stage, the clear counts, the stage description with its bosses and races, and the challenge. It keeps
// no run state of its own: the run is the star-sea system's, the counts and refresh time the ticket
// popup's. Main thread only.
class PveTournament : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PveTournament";
    // The view and the boss icon, by their catalogue names under "Templates/".
    static constexpr const char* kTemplateName = "UI/PVE/PveTournament";
    static constexpr const char* kBossIconName = "UI/PVE/TourBossIcon";
    // First node of each difficulty's map in mapList.
    static constexpr std::int32_t kNightmareFirst = 9;
    static constexpr std::int32_t kHellFirst = 20;
    static constexpr std::size_t kDeckSize = 30;

    static inline engine::Ref<PveTournament> s_instance;
    // The live view, or none.
    static PveTournament* Instance() { return s_instance.TryGet(); }
    static void RegisterTypes();

    SCREEN_PARTS(
        (engine::SceneObject, PveTourCanvas, "PveTourCanvas"))
    // Under the canvas.
    SCREEN_PARTS_AS(FindCanvasParts,
        (engine::SceneObject, NormalMap, "NormalMap")
        (engine::SceneObject, NightmareMap, "NightmareMap")
        (engine::SceneObject, HellMap, "HellMap")
        (engine::Text, TextExplain, "TextExplain")
        (engine::Text, DifficultyName, "DifficultyName")
        (engine::Text, RefreshTimeText, "RefreshTimeText")
        (engine::Image, NormalStarSeaBackground, "NormalStarSeaBackground")
        (engine::SceneObject, RuleObj, "RuleObj")
        (engine::Text, StarSeaRules, "RuleObj/StarSeaRules")
        (engine::SceneObject, TipObj, "TipObj")
        (engine::Transform, TipRaceContent, "TipObj/TipRaceContent")
        (engine::SceneObject, goBattleDesc, "goBattleDesc")
        (engine::Text, battleNameText, "goBattleDesc/battleNameText")
        (engine::Text, battleAwardText, "goBattleDesc/battleAwardText")
        (engine::Image, titleBg, "goBattleDesc/titleBg")
        (BattleDeck, battleDeck, "goBattleDesc/BattleDeck")
        (engine::Transform, RaceContent, "goBattleDesc/RaceContent")
        (engine::Transform, DeckContent, "goBattleDesc/DeckContent")
        (engine::SceneObject, goBonus, "goBonus")
        (engine::SceneObject, CardInfoObj, "CardInfoObj")
        // The backgrounds loaded as the view starts.
        (engine::Image, OceanBg, "Canvas1/OceanBg")
        (engine::Image, TournamentBg, "Canvas1/ImageTournament/image")
        (engine::Image, RuleBg, "Canvas1/ImageRule/Image/Image (1)"))
    std::vector<engine::Ref<PveTourItem>> mapList;
    std::int32_t CheckpointNum = 0;
    std::shared_ptr<engine::Template> templateTourBossIcon;
    std::vector<engine::Ref<engine::SceneObject>> listOldBossImages;
    std::vector<std::int32_t> RaceList;
    std::vector<engine::Ref<engine::SceneObject>> raceIconList, tipRaceIconLis;
    std::string CurrentStageId;
    std::int32_t battleIndex = -1;
    bool isPlayUnlockEffect = false;
    bool IsWin = false;
    engine::Ref<UIManagement> canvasMent, descMent, ruleMent;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame(float delta) override;

    // The view's canvas is shown.
    bool CanvasShown() const;

    void GetAward();
    void RefreshStarSea();
    void ShowClearTip();
    void RefreshStarSeaAfterReconnect();
    void ShowStageInfo(const std::string& stageId, std::int32_t index);
    void RequestEnterBattle();
    void BackBtnOnClick();
    void CloseBattleDesc();
    void GoBattleCloseFace();
    void CloseRaceTipObj();
    void ShowRule();
    void CloseRule();
    void ShowDeck();
    void ShowDeckList();
    void UnlockItem();
    engine::SceneObject* AddBossIcon(engine::Transform* parent, std::int32_t card_id, float x, float y);

private:
    void Bind();
    void ShowRaces(const std::vector<std::int32_t>& forbidden);
    bool bound_ = false;
    bool registered_ = false;
    bool listening_ = false;
};

}  // namespace pveview
