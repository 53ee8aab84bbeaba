/*
 * Shows one gift pack and sends its claim. RefreshPack stores the row that BuyPack later takes the
 * id from, so a press before it sends nothing. OnCardPackClick works from the text on screen
 * instead of the row and opens the shop hub's description.
 */
#include "shop/packs/UIFragmentPackForm.h"

#include <string>

#include "config/tables/GiftTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "net/Network.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/older/MsgType.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"

void UIFragmentPackForm::OnStarted() {
    if (engine::Button* buy = BuyPackBtn.TryGet()) {
        Own(buy->onClick.AddListener(Callback<>(engine::Ref<UIFragmentPackForm>(this), &UIFragmentPackForm::BuyPack)));
    }
}

void UIFragmentPackForm::RefreshPack(std::shared_ptr<const T_giftsBean> gift, std::int32_t num) {
    if (!gift) return;
    // Kept before the widgets are filled, since the lines below and BuyPack read the cached row.
    _giftCache = std::move(gift);
    if (engine::Text* name = PackText.TryGet()) name->SetText(LanguageTool::GetTextByKey("brul_" + _giftCache->Name()));
    if (engine::Text* left = RemainCountText.TryGet()) {
        left->SetText(LanguageTool::GetTextByKey("brul_可购买次数") + std::to_string(num));
    }
    const std::int32_t id = _giftCache->Id();
    // Ids 2 and 3 get the expert picture; any other id leaves the image as it stands.
    if (id == 2 || id == 3) {
        if (engine::Image* picture = PackImage.TryGet()) picture->SetSprite(CustomResources::GetSpriteByName(kExpertPicture));
    }
    GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void UIFragmentPackForm::BuyPack() {
    if (!_giftCache) {
        FLogger::LogWarning("UIFragmentPackForm: no pack shown, nothing claimed");
        return;
    }
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
    // The body is the id alone, passed as a 32-bit integer.
    Network::Instance().Send(static_cast<std::uint16_t>(VornNet::MsgType::C2S_ClaimGift), std::int32_t{_giftCache->Id()});
}

void UIFragmentPackForm::OnCardPackClick() {
    ShopControl* hub = ShopControl::Current.Get();
    if (hub == nullptr) return;
    // The name read here is already translated, so the keys depend on it: a shown "Shards" looks
    // up "brul_Shards标题" and "brul_Shards描述".
    const std::string name = PackText ? PackText->GetText() : std::string();
    hub->ShowDesc(LanguageTool::GetTextByKey("brul_" + name + "标题"), LanguageTool::GetTextByKey("brul_" + name + "描述"), nullptr);
}

void RegisterUIFragmentPackFormType() {
    SCREEN_TYPE(UIFragmentPackForm)
        SCREEN_METHODS(UIFragmentPackForm, BuyPack, OnCardPackClick);
}
