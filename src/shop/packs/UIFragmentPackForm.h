#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_giftsBean;

// A pack of card fragments from t_gifts, with the purchases left; its buy button claims it on the older
// game-server link. Whoever places the form calls RefreshPack first.
class UIFragmentPackForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFragmentPackForm";
    static constexpr const char* kTemplate = "UI/UIFragmentPackForm";
    static constexpr const char* kExpertPicture = "Shop/shop_pack_zjb";

    SCREEN_FIELDS(UIFragmentPackForm,
        (engine::Ref<engine::Image>, PackImage)
        (engine::Ref<engine::Text>, PackText)
        (engine::Ref<engine::Text>, RemainCountText)
        (engine::Ref<engine::Button>, BuyPackBtn))
    std::shared_ptr<const T_giftsBean> _giftCache;

    void RefreshPack(std::shared_ptr<const T_giftsBean> gift, std::int32_t num);
    void BuyPack();
    void OnCardPackClick();

    void OnStarted() override;
};

void RegisterUIFragmentPackFormType();
