/*
 * Steps a popup through queued rewards, one per OK. The installed hooks find the open popup and
 * pass each call to its BonusMessageBox component, which is added on first use. SetUp has to come
 * first, as it stores the lists and resets the index; ShowRewardPopup then shows one entry and
 * moves on. The OK button runs the same ShowRewardPopup, so opening and advancing share one path,
 * and IsContinue decides whether the popup stays up.
 */
#include "shop/stores/BonusMessageBox.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/RewardPopupHooks.h"

namespace bonusboxdetail {

// Looks the popup up on each call, so no pointer is kept to one that may have gone since.
BonusMessageBox* LiveBox() {
    engine::SceneObject* popup = MessageBox::BonusBox.TryGet();
    if (popup == nullptr) {
        FLogger::LogWarning("the reward popup is not open: nothing shown");
        return nullptr;
    }
    return BonusMessageBox::On(popup);
}

}  // namespace bonusboxdetail

std::string_view BonusMessageBox::IconOf(std::int32_t kind) {
    switch (kind) {
        case 0: return "UI/img_gold";
        case 1: return "UI/shop_img_fenchen";
        case 12: return "UI/img_active";
        case 13: return "UI/shop_img_diamond";
        default: return {};
    }
}

BonusMessageBox* BonusMessageBox::On(engine::SceneObject* popup) {
    if (popup == nullptr) return nullptr;
    BonusMessageBox* box = popup->GetComponent<BonusMessageBox>();
    if (box == nullptr) box = popup->AddComponent<BonusMessageBox>();
    box->Bind();
    return box;
}

void BonusMessageBox::Bind() {
    // On comes here for each hook call. A second persistent listener would move the queue on twice
    // per press.
    if (bound) return;
    bound = true;
    FindParts(Owner()->GetTransform());
    if (engine::Button* ok = OkBtn.TryGet()) {
        ok->onClick.AddPersistentListener(Callback<>(engine::Ref<BonusMessageBox>(this), &BonusMessageBox::ShowRewardPopup));
    } else {
        FLogger::LogWarning("the reward popup has no OK button at " + std::string(kOkPath));
    }
}

void BonusMessageBox::SetUp(const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& amounts,
                            Callback<> onOk) {
    RewardTypeList = types;
    RewardAmountList = amounts;
    IsContinue = true;
    rewardIndex = 0;
    // This listener joins the persistent one from Bind; an empty onOk adds none.
    if (engine::Button* ok = OkBtn.TryGet(); ok != nullptr && onOk) ok->onClick.AddListener(std::move(onOk)).Release();
}

void BonusMessageBox::ShowRewardPopup() {
    // Hiding comes first, so each early return below leaves the popup closed; ShowReward opens it
    // again if the chain goes on.
    Owner()->SetActive(false);
    if (!IsContinue) return;
    const auto at = static_cast<std::size_t>(rewardIndex);
    // Either list ending ends the chain: a kind list shorter than the amounts has nothing more to show.
    if (at >= RewardAmountList.size() || at >= RewardTypeList.size()) {
        IsContinue = false;
        return;
    }
    const std::int32_t kind = RewardTypeList[at];
    // Must be set before ShowReward, which reads the field. With kinds 0, 13, 2, 1 the first two
    // are shown, 2 clears the flag, and 1 is not reached before the next SetUp.
    IsContinue = Continues(kind);
    ShowReward(kind, RewardAmountList[at], IsContinue);
    ++rewardIndex;
}

void BonusMessageBox::ShowReward(std::int32_t type, std::int32_t num, bool isShow) {
    if (engine::Text* text = NumText.TryGet()) text->SetText("X" + std::to_string(num));
    const std::string_view icon = IconOf(type);
    if (engine::Image* image = Icon.TryGet(); image != nullptr && !icon.empty()) {
        image->SetSprite(CustomResources::GetSpriteByName(std::string(icon)));
    }
    // Text and icon are set by now, so the popup reappears with the new reward. With IsContinue
    // false it is left as it was, which after ShowRewardPopup means hidden.
    if (IsContinue) Owner()->SetActive(isShow);
}

void RegisterBonusMessageBoxType() {
    SCREEN_TYPE(BonusMessageBox) SCREEN_METHODS(BonusMessageBox, ShowRewardPopup);
}

namespace bonusboxdetail {

// The message box's reward-kind popup: the live bonus box sets itself up and shows itself.
class BonusBoxPopupHooks : public RewardPopupHooks {
public:
    void SetUpBonusMessageBox(const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& amounts,
                              Callback<> onOk) override {
        if (BonusMessageBox* box = LiveBox()) box->SetUp(types, amounts, std::move(onOk));
    }
    void ShowRewardPopup() override {
        if (BonusMessageBox* box = LiveBox()) box->ShowRewardPopup();
    }
};

}  // namespace bonusboxdetail

void InstallBonusMessageBox() {
    // The type is registered before the hooks go in, so it is known when a popup call first adds
    // the component.
    RegisterBonusMessageBoxType();
    HookSlot<RewardPopupHooks>::Set(std::make_shared<bonusboxdetail::BonusBoxPopupHooks>());
}
