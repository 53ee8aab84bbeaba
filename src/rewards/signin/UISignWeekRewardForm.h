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

class T_gemStoreResolve;
class UIBlessCardItem;
class UIManagement;

// The reward card picker: one pop-up that lists cards in four modes. Two preview the candidates of a
// sign-in day or of a new-player store item; two let the player pick one card of a cumulative-recharge
// tier or of a points reward and claim it (135201 or 106203). A fresh form is made for each use and
// destroyed by Close. Main thread only.
class UISignWeekRewardForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISignWeekRewardForm";
    static constexpr const char* kTemplate = "UI/UISignWeekRewardForm";
    static constexpr const char* kPreviewItemTemplate = "UI/PrefabSignItem";

    // `day`: the 1-based sign-in day.
    void ShowReward(std::int32_t day);
    void ShowNewPlayerCard(const std::shared_ptr<T_gemStoreResolve>& row);
    void ShowBlessCard(const std::vector<std::int32_t>& cards, std::int32_t tier, bool reached);
    void ShowPointCard(const std::vector<std::int32_t>& cards, std::int32_t rewardId, bool reached,
                       const std::string& titleKey, bool random);

    void OnClickCardItem(engine::SceneObject* item);
    void OnClickPointItem(engine::SceneObject* item);
    void OnClickOk();
    void OnClickPointOK();
    void Close();

    void OnCreated() override;
    void OnDestroyed() override;

    // Set in the template.
    SCREEN_FIELDS(UISignWeekRewardForm,
        (engine::Ref<engine::SceneObject>, GroupTran)
        (engine::Ref<engine::Text>, title)
        (engine::Ref<engine::Image>, DetermineBtn)
        (engine::Ref<engine::Image>, okBtn)
        (engine::Ref<engine::SceneObject>, checkBox)
        (engine::Ref<engine::ScrollView>, scrollView))

    engine::Ref<UIManagement> uiment;
    std::int32_t blessID = 0;
    bool IsReach = false;
    std::int32_t pointID = 0;
    bool isPointReach = false;
    engine::Ref<UIBlessCardItem> blessItem;

    // The items listed, in order.
    std::vector<engine::Ref<engine::SceneObject>> items;

private:
    void Open();
    void Opened();
    engine::SceneObject* AddItem(const char* templateName);
    void AddPreview(std::int32_t cardId);
    void AddChoices(const std::vector<std::int32_t>& cards, std::int32_t page);
    bool BlessClaimed() const;
    bool PointClaimed() const;
    void Pick(engine::SceneObject* item, const engine::Ref<engine::Image>& confirm);

    std::shared_ptr<engine::Template> itemTemplate_;
};

// Registers the picker's type and template fields.
void RegisterUISignWeekRewardFormType();
