#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class DungeonFailInfo;
class T_campaignmapBean;

namespace pveview {

class WarMapItem;

// One dungeon map inside the campaign map host: its title, its page of stage nodes, the tries left with
// their purchase, and the introduction bubble shown once per player and map. Main thread only.
class CopyMapScene : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CopyMapScene";
    static constexpr const char* kTemplate = "UI/PVE/CopyMapScene";

    static CopyMapScene* Instance() { return s_instance.TryGet(); }
    static inline engine::Ref<CopyMapScene> s_instance;
    static void RegisterTypes();
    // The introduction's preference key: player id, "campaignmap", map id.
    static std::string ChatKey(std::int32_t mapId);

    // ---- scene references, bound by path ----
    std::vector<engine::Ref<engine::Image>> mLife;
    SCREEN_PARTS(
        (engine::SceneObject, mChatObj, "mChatObj")
        (engine::Text, mChatText, "mChatObj/mChatText")
        (engine::Image, Chat_Icon, "mChatObj/Chat_Icon")
        (engine::SceneObject, RoleModelRoot, "mChatObj/RoleModelRoot")
        (engine::SceneObject, CopyMapTran, "CopyMapTran")
        (engine::SceneObject, Title_bg, "Title_bg")
        (engine::Text, Title_Name, "Title_bg/Title_Name")
        (engine::SceneObject, _mBuyLifeBtn, "Lives/BuyLifeBtn")
        (engine::SceneObject, _BuyLifeObject, "BuyLifeObject")
        (engine::Text, _DesLifeObject, "BuyLifeObject/text")
        (engine::Button, ButtonOK, "BuyLifeObject/ButtonOK")
        (engine::Button, ButtonCancel, "BuyLifeObject/ButtonCancel"))

    // ---- state ----
    std::int32_t mCampaignmapId = 0;
    std::string BattleID;
    std::int32_t CampID = 0;
    std::string mPve_ID;
    engine::Vector2 textpos;
    engine::Ref<WarMapItem> mItem;
    engine::Ref<engine::SceneObject> RoleOBJ;

    void OnCreated() override;
    void OnDestroyed() override;

    void ShowCopyMap(bool IsShow);
    void RefreshMap(const T_campaignmapBean& cfg, const std::string& battleID);
    void RreshLife(std::int32_t mapId);
    void RefreshDungeonLife(std::shared_ptr<DungeonFailInfo> info);
    void RrefreshLife(std::string stageId);
    void ReplayChat();
    void CloseChat();
    void LifeTipBtn();
    void BuyLifeBtn();
    void BuyLifeFromBattle();
    void SureBuy();
    void CancelBuy();
    void ShowDiamond();
    void UnEnoughDiamond();

private:
    void OpenBuyPanel(const char* limitText, const char* panelText);
    // The next purchase's price; none when the price table has no step for it.
    bool NextCost(std::int32_t& cost) const;
    bool registered_ = false;
};

}  // namespace pveview
