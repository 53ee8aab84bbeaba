/*
 * Fills one reward cell, either as an icon with an amount or as a card view with an amount.
 * Refresh picks the look from the reward kind and switches off the card parts or the icon parts
 * accordingly. The card view is built at the first card and kept in CardCommon for later ones.
 */
#include "rewards/welfare/qq/UIRewardItemForm.h"

#include <string>

#include "config/BattleDataEnums.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "rewards/RewardKinds.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/tool/UITool.h"

namespace uirewarditemform_detail {

using namespace rewardkinds;

}  // namespace uirewarditemform_detail

// The id matters only for a card. An amount of 3 is written as "X3" in the text that belongs to
// the chosen look.
void UIRewardItemForm::Refresh(std::int32_t rewardType, std::int32_t Num, std::int32_t id) {
    using namespace uirewarditemform_detail;
    engine::Image* icon = RewardIcon.TryGet();
    if (rewardType == kGold || rewardType == kDust || rewardType == kDiamond) {
        if (icon != nullptr) {
            if (rewardType == kGold) {
                icon->SetSprite(CustomResources::GetSpriteByName("UI/Common/gold_biggest"));
                // The gold look stays with the cell: later rewards keep this scale.
                icon->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1.8f, 1.8f, 1.8f));
            } else if (rewardType == kDust) {
                icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(rewardType)));
            } else {
                icon->SetSprite(CustomResources::GetSpriteByName("UI/Shop/diamond_pile"));
            }
            // Must follow SetSprite, since the native size is taken from the sprite now set.
            icon->SetNativeSize();
            icon->SetEnabled(true);
        }
        welfarelayout::Show(CardTran, false);
        welfarelayout::SetText(RewardNumText, "X" + std::to_string(Num));
        uiparts::Enable(CardNumText, false);
        return;
    }
    // Any other kind leaves the cell exactly as it was.
    if (rewardType != kCard) return;
    // Built once, with its scale set at that time. If the view cannot be made, CardCommon stays
    // empty and the next card tries again.
    if (!CardCommon) {
        if (engine::SceneObject* view =
                welfarelayout::CardViewUnder(CardTran, "UIRewardItemForm: the card view template is missing")) {
            view->GetTransform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
            CardCommon = view;
        }
    }
    welfarelayout::Show(CardTran, true);
    welfarelayout::ShowCardIn(CardCommon, id);
    uiparts::Enable(CardNumText, true);
    welfarelayout::SetText(CardNumText, "X" + std::to_string(Num));
    uiparts::Enable(RewardNumText, false);
    if (icon != nullptr) icon->SetEnabled(false);
}

void RegisterUIRewardItemFormType() { SCREEN_TYPE(UIRewardItemForm); }
