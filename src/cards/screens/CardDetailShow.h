#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/hooks/ShopHooks.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class CardDetailInfo;
class T_libraryBean;
class UICardCommonForm;
class UIManagement;

// The panel a tap on a card of the dust store or the mystery store opens: the card, its information, the
// price with its currency's icon and a buy button enabled only when the purchase is allowed. Drawn above
// the shop by its own canvas (sorting order 111 while open).
class CardDetailShow : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardDetailShow";
    static constexpr const char* kTemplate = "UI/Shop/CardDetailShow";
    static constexpr int kOpenSortingOrder = 111;
    static constexpr const char* kBackgroundSprite = "Sprites/UI/Common/bg_rectangle";

    // Empty until a panel has started, and once it is destroyed: the shop's card item then does nothing.
    static inline engine::InstanceSlot<CardDetailShow> Instance;

    SCREEN_FIELDS(CardDetailShow,
        (engine::Ref<engine::Transform>, BuyCardDetailTrans)
        // The full-screen mask behind the panel: shown and hidden with BuyCardDetailTrans, so an open panel
        // catches the taps meant for the shop behind it and a closed one catches none.
        (engine::Ref<engine::SceneObject>, Mask)
        (engine::Ref<engine::Transform>, CardTrans)
        (engine::Ref<engine::Text>, BuyCardPriceText)
        (engine::Ref<engine::Button>, BuyBtn)
        (engine::Ref<engine::Text>, BuyBtnText)
        (engine::Ref<engine::Image>, PriceIcon)
        (engine::Ref<CardDetailInfo>, _CardDetail))
    std::shared_ptr<engine::Material> DisColorMaterial;
    std::int32_t _Price = 0;
    std::int32_t CurrentBuyIndex = 0;
    PurchaseLocation BuyLocation = PurchaseLocation::None;
    std::shared_ptr<const T_libraryBean> _Product;
    engine::Ref<UICardCommonForm> _UICardCommon;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<UIManagement> uiment;

    void ShowCardInfo(std::int32_t index, std::int32_t cardID, std::int32_t price, PurchaseLocation location,
                      std::shared_ptr<const T_libraryBean> product);
    void BuyProduct();
    void ClosePackDetail();
    // Whether the purchase of this card at this price is refused, in the order bought, currency, three
    // copies of the exact id, an owned legendary.
    static bool IsBlocked(bool bought, std::int32_t currency, std::int32_t price, std::int32_t cardID);

    void OnStarted() override;

    static void ResetStatics() { Instance.Reset(); }

private:
    void HideDetail();
    void SetOpen(bool open);
};

void RegisterCardDetailShowType();
