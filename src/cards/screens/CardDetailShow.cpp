/*
 * Drives the purchase panel of a shop: ShowCardInfo stores the slot, location, price and goods
 * row, draws them and sets the buy button from IsBlocked, and BuyProduct later builds its request
 * from those stored values. OnStarted has to run first, since it finds or creates the canvas, the
 * card face and the UIManagement that ShowCardInfo then looks up. Closing has two depths:
 * HideDetail only hides the panel and its mask, while ClosePackDetail also gives up the canvas's
 * raised sorting.
 */
#include "cards/screens/CardDetailShow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardDetailCells.h"
#include "cards/screens/CardDetailInfo.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/GameDataEnums.h"
#include "config/dCard.h"
#include "config/tables/ShopTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/shop/ShopMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/LatePictures.h"
#include "ui/tool/UITool.h"

namespace carddetailshow {

using Self = engine::Ref<CardDetailShow>;

// The key word of a currency's name text, by RewardType.
std::string CurrencyWord(std::int32_t kind) {
    // These words are parts of text keys, not text to show: BuyProduct puts "brul_" in front, so
    // Gold looks up "brul_金币". Another kind yields its number, so 42 would look up "brul_42".
    switch (static_cast<RewardType>(kind)) {
        case RewardType::Gold:
            return "金币";
        case RewardType::Dust:
            return "粉尘";
        case RewardType::Diamond:
            return "钻石";
        default:
            return std::to_string(kind);
    }
}

// HaveCardList holds one entry per copy, so {1001, 1001} counts 2 for 1001. The match is on the
// exact id: an owned 101004 adds nothing to the count of 1004. Without player data the count is 0.
std::int32_t Copies(std::int32_t cardID) {
    const auto& data = Player::PlayerData;
    if (!data) return 0;
    return static_cast<std::int32_t>(std::count(data->HaveCardList.begin(), data->HaveCardList.end(), cardID));
}

void Sorting(engine::Canvas* canvas, bool open) {
    if (canvas == nullptr) return;
    canvas->overrideSorting = open;
    canvas->sortingOrder = open ? CardDetailShow::kOpenSortingOrder : 0;
}

}  // namespace carddetailshow

void CardDetailShow::OnStarted() {
    static constexpr uiparts::Picture kBackground[] = {{kBackgroundSprite, "Mask/bg"}};
    uiparts::LoadPictures(carddetailshow::Self(this), kBackground);
    // The hit tester and the canvas are added only when the object has none, so a template may
    // bring its own.
    if (Owner()->GetComponent<engine::UiHitTester>() == nullptr) Owner()->AddComponent<engine::UiHitTester>();
    engine::Canvas* own = Owner()->GetComponent<engine::Canvas>();
    if (own == nullptr) own = Owner()->AddComponent<engine::Canvas>();
    canvas = own;
    carddetailshow::Sorting(own, true);
    Instance.Set(this);
    if (!DisColorMaterial) DisColorMaterial = UITool::DisColor();
    if (!_UICardCommon) {
        auto face = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
        // The face is created once below CardTrans and kept; ShowCardInfo only refreshes it for
        // another card.
        if (engine::SceneObject* made = UITool::CreateObject(face, CardTrans.TryGet())) {
            _UICardCommon = made->GetComponent<UICardCommonForm>();
        }
    }
    if (engine::Transform* root = BuyCardDetailTrans.TryGet()) {
        UIManagement* management = root->Owner()->GetComponent<UIManagement>();
        if (management == nullptr) management = root->Owner()->AddComponent<UIManagement>();
        uiment = management;
    }
    // Feeding the panel's own active state back leaves the panel as it was but brings Mask into
    // line with it, so a template saved closed starts with its mask hidden too.
    SetOpen(BuyCardDetailTrans && BuyCardDetailTrans->Owner()->ActiveSelf());
}

bool CardDetailShow::IsBlocked(bool bought, std::int32_t currency, std::int32_t price, std::int32_t cardID) {
    if (bought) return true;
    // Currency equal to the price is enough: 100 against 100 passes, 99 is refused.
    if (currency < price) return true;
    const std::int32_t copies = carddetailshow::Copies(cardID);
    if (copies >= 3) return true;
    // Two copies of a common card still pass here, while one copy of a legendary is refused. An id
    // without a card row has no rarity and is judged by the earlier checks alone.
    const auto def = DBtools::GetCardMod(cardID);
    return def && def->Rarity == CardRarity::Legendary && copies >= 1;
}

void CardDetailShow::ShowCardInfo(std::int32_t index, std::int32_t cardID, std::int32_t price,
                                  PurchaseLocation location, std::shared_ptr<const T_libraryBean> product) {
    // Returning before anything is stored keeps the previous goods and the panel's visibility
    // unchanged.
    if (!product) {
        FLogger::LogWarning("the store panel was opened without its goods row; not shown");
        return;
    }
    // ClosePackDetail drops the sorting, so each opening has to raise it again.
    carddetailshow::Sorting(canvas.TryGet(), true);
    UITool::RegisterCurrentForm(Callback<>(carddetailshow::Self(this), &CardDetailShow::HideDetail));
    CurrentBuyIndex = index;
    SetOpen(true);
    if (UICardCommonForm* face = _UICardCommon.TryGet()) face->Refresh(cardID, 0);
    BuyLocation = location;
    _Price = price;
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    const bool bought = shop.BuyGoods(location, index);
    if (engine::Image* icon = PriceIcon.TryGet()) {
        icon->SetSprite(UITool::GetSmallRewardIcon(static_cast<RewardType>(product->Price_type())));
    }
    _Product = product;
    // The goods row decides which currency is counted, but the amount compared is the price
    // argument, the same one BuyProduct checks as _Price.
    const bool blocked = IsBlocked(bought, shop.GetPlayerCurrency(product->Price_type()), price, cardID);
    carddetail::SetText(BuyCardPriceText, UITool::AddColor(blocked ? "FF7A7AFF" : "FFFFFFFF", std::to_string(price)));
    if (engine::Button* button = BuyBtn.TryGet()) {
        if (auto* image = button->Owner()->GetComponent<engine::Image>()) {
            image->SetMaterial(blocked ? DisColorMaterial : nullptr);
        }
        button->SetEnabled(!blocked);
    }
    if (engine::Text* label = BuyBtnText.TryGet()) {
        label->color = blocked ? engine::Color(UITool::GreyFont) : engine::Color(1, 1, 1, 1);
    }
    if (CardDetailInfo* info = _CardDetail.TryGet()) info->ShowCardInfo(cardID);
    if (UIManagement* management = uiment.TryGet()) {
        management->SetOpenAction(Callback<>(carddetailshow::Self(this), &CardDetailShow::ClosePackDetail));
    }
}

void CardDetailShow::BuyProduct() {
    // There is no goods row until ShowCardInfo has stored one, and without it neither the currency
    // nor the goods id is known.
    if (!_Product) return;
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    const std::int32_t kind = _Product->Price_type();
    // The amount can change while the panel is open.
    if (shop.GetPlayerCurrency(kind) >= _Price) {
        ReqBuyGoodsMessage request;
        request.ShopType(static_cast<std::int32_t>(BuyLocation));
        request.MallIndex(CurrentBuyIndex);
        request.GoodsId(_Product->Id());
        CardSystem::Send(request);
        if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
        HideDetail();
        return;
    }
    // The warning joins two translated texts, the currency's name and the shortfall, and the panel
    // stays open behind it.
    carddetail::ShowWarning(LanguageTool::GetTextByKey("brul_" + carddetailshow::CurrencyWord(kind)) +
                            LanguageTool::GetTextByKey("brul_不足"));
}

void CardDetailShow::ClosePackDetail() {
    carddetailshow::Sorting(canvas.TryGet(), false);
    HideDetail();
}

// The stored goods, price and slot survive hiding; the next ShowCardInfo overwrites them.
void CardDetailShow::HideDetail() { SetOpen(false); }

void CardDetailShow::SetOpen(bool open) {
    if (engine::Transform* root = BuyCardDetailTrans.TryGet()) root->Owner()->SetActive(open);
    if (engine::SceneObject* mask = Mask.TryGet()) mask->SetActive(open);
}

void RegisterCardDetailShowType() {
    SCREEN_TYPE(CardDetailShow)
        SCREEN_METHODS(CardDetailShow, BuyProduct, ClosePackDetail);
}
