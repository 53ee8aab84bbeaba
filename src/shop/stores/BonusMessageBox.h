#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "ui/tool/ChildComponent.h"

// The queued reward popup: currency and activity-point rewards shown one after another, each OK showing
// the next. The UI framework's reward-kind popup object gets this component when it is set up: the
// framework's own template cannot name a type of the shop layer.
class BonusMessageBox : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BonusMessageBox";
    // The OK button's path, which the warning of a popup without one names.
    static constexpr const char* kOkPath = "Panel/OkBtn";

    SCREEN_PARTS(
        (engine::Image, Icon, "Panel/Icon")
        (engine::Text, NumText, "Panel/Num")
        (engine::Button, OkBtn, kOkPath))
    std::vector<std::int32_t> RewardTypeList;
    std::vector<std::int32_t> RewardAmountList;
    bool IsContinue = true;
    std::int32_t rewardIndex = 0;

    // The popup on `popup`, made on first use; binds its parts and OK (every OK shows the next reward).
    static BonusMessageBox* On(engine::SceneObject* popup);
    // Hands over the two lists and adds `onOk` beside the OK button's own action.
    void SetUp(const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& amounts, Callback<> onOk);
    void ShowRewardPopup();
    void ShowReward(std::int32_t type, std::int32_t num, bool isShow);

    // Only these kinds continue the chain: gold, dust, activity points and diamonds.
    static bool Continues(std::int32_t kind) { return kind == 0 || kind == 1 || kind == 12 || kind == 13; }
    // The icon sprite of a kind; empty for kinds that keep the icon.
    static std::string_view IconOf(std::int32_t kind);

private:
    void Bind();
    bool bound = false;
};

void RegisterBonusMessageBoxType();
// Points the UI framework's reward-kind popup at this box.
void InstallBonusMessageBox();
