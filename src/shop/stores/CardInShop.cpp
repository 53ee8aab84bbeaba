/*
 * Fills a goods tile from a library row and opens the purchase panel on a tap. OnCreated builds
 * the card view through init; RefreshInfo then picks price and card, draws them and sets the mask.
 * The price, card id, index and location it stores are what BuyCardOnClick later hands on, and
 * OnEnabled redraws from the same fields. Sold-out and fully collected goods share one mask and
 * one state text, so the state set last is the one seen.
 */
#include "shop/stores/CardInShop.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/player/Player.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/dCard.h"
#include "config/tables/ShopTables.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "shop/ShopHooksImpl.h"
#include "ui/tool/TemplateParts.h"
#include "shop/stores/CurrencyUtil.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace cardinshopdetail {

using uiparts::SetText;

}  // namespace cardinshopdetail

std::optional<std::int32_t> CardInShop::CardIdOf(const std::string& randomJson) {
    const nlohmann::json parsed = engine::safejson::Read(randomJson, "shop card random list");
    if (!parsed.is_array() || parsed.size() < 3) return std::nullopt;
    const nlohmann::json& id = parsed[2];
    if (!id.is_number_integer()) return std::nullopt;
    // Read as 64 bits so that an id outside the 32-bit range is refused, not cut to another card's
    // id.
    const auto value = id.get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t CardInShop::Discounted(std::int32_t price, std::int32_t discount) {
    if (discount < 1 || discount > 99) return price;
    // The discount is the share still paid: 250 at 70 costs 175, and 99 at 50 costs 49. The
    // product needs 64 bits, as 30000000 times 80 no longer fits in 32.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(price) * discount / 100);
}

void CardInShop::OnCreated() { init(); }

void CardInShop::init() {
    // A view already made is kept. After a failed load the reference stays empty, so another call
    // tries again.
    if (_UICardCommon) return;
    auto templ = CustomResources::GetTemplateByName(kCardTemplate);
    engine::SceneObject* made = UITool::CreateObject(templ, CardTrans.TryGet());
    UICardCommonForm* view = made != nullptr ? made->GetComponent<UICardCommonForm>() : nullptr;
    if (view == nullptr) {
        FLogger::LogWarning("the goods tile has no card view: " + std::string(kCardTemplate) + " did not load");
        return;
    }
    _UICardCommon = engine::Ref<UICardCommonForm>(view);
    // The view's clicks are cleared before the tile adds its own, so a tap on the card leads to
    // BuyCardOnClick.
    view->RemoveClick();
    view->AddOnClick(Callback<>(engine::Ref<CardInShop>(this), &CardInShop::BuyCardOnClick));
}

void CardInShop::RefreshInfo(std::shared_ptr<const T_libraryBean> row, std::int32_t index, PurchaseLocation location,
                             std::int32_t discount) {
    if (!row) return;
    _ProductInfo = row;
    Location = location;
    const std::shared_ptr<GoodsInfo> entry = shopsystems::GoodsAt(location, index);
    const bool bought = entry && entry->Buy() == 1;
    // Card list and price switch together. Bought with BuyedTimes 1 still uses First_random and
    // N_price; from 2 on it is Subsequent_random and Price. Goods without an entry count as not
    // bought.
    const bool again = bought && entry->BuyedTimes() >= 2;
    const std::string& random = again ? row->Subsequent_random() : row->First_random();
    const std::int32_t price = again ? row->Price() : row->N_price();
    _Price = price;
    // The same range as in Discounted. If the two differed, the tile could show an old price
    // beside one that was not reduced.
    const bool discounted = discount >= 1 && discount <= 99;
    if (discounted) {
        uiparts::ShowOwner(OldPriceText, true);
        cardinshopdetail::SetText(OldPriceText, std::to_string(price));
        _Price = Discounted(price, discount);
        uiparts::Enable(DiscountText, true);
        // The discount is part of the text key: 80 looks up "brul_80折".
        cardinshopdetail::SetText(DiscountText, LanguageTool::GetTextByKey("brul_" + std::to_string(discount) + "折"));
    } else {
        uiparts::ShowOwner(OldPriceText, false);
        cardinshopdetail::SetText(OldPriceText, "");
        uiparts::Enable(DiscountText, false);
    }
    const std::optional<std::int32_t> cardId = CardIdOf(random);
    // A cell without a usable id and an id without a card end alike: one error naming row and
    // library, and the rest of the fill is skipped.
    const std::shared_ptr<const dCard> card = cardId ? DBtools::GetCardMod(*cardId) : nullptr;
    if (!card) {
        FLogger::LogError("ID = " + std::to_string(row->Id()) + " 库ID " + std::to_string(row->Library()) + "配置有误");
        return;
    }
    _mCardID = card->ID;
    _Rarity = card->Rarity;
    if (engine::Image* icon = CurrencyIcon.TryGet()) {
        icon->SetSprite(UITool::GetSmallRewardIcon(static_cast<RewardType>(row->Price_type())));
        icon->SetNativeSize();
    }
    CardIndex = index;
    if (UICardCommonForm* view = _UICardCommon.TryGet()) view->Refresh(_mCardID, 0);
    // Reads _ProductInfo and _Price, so it has to follow their assignment above.
    ColourPrice(kShortColor);
    // Sets the mask both ways, so one left from an earlier fill is lifted when the new goods are
    // not bought.
    if (engine::SceneObject* mask = SellOutMask.TryGet()) mask->SetActive(bought);
    if (engine::Button* buy = BuyCardBtn.TryGet()) buy->SetInteractable(!bought);
    CheckCardLimitReached();
    // Comes after the limit check so that goods both bought and fully collected show the sold-out
    // text.
    if (bought) SellOut();
    if (discounted && location == PurchaseLocation::DustSecretShop) {
        uiparts::Enable(DiscountText, true);
        uiparts::ShowOwner(OldPriceText, true);
        // Only discounted goods at this location get OldPriceText itself enabled; the discount
        // branch above shows just its owner.
        uiparts::Enable(OldPriceText, true);
    }
}

void CardInShop::ColourPrice(std::string_view shortColor) {
    if (!_ProductInfo) return;
    const std::int32_t held = CurrencyUtil::Instance().GetPlayerCurrency(_ProductInfo->Price_type());
    // Holding exactly the price is enough: at _Price 175, 174 gets the short colour and 175 the
    // affordable one.
    cardinshopdetail::SetText(CrystalText, UITool::AddColor(held < _Price ? shortColor : kAffordColor, std::to_string(_Price)));
}

// Only puts the mask up and blocks buying; RefreshInfo is where both are undone.
void CardInShop::ShowMask(const char* key) {
    if (engine::SceneObject* mask = SellOutMask.TryGet()) mask->SetActive(true);
    cardinshopdetail::SetText(StateText, LanguageTool::GetTextByKey(key));
    if (engine::Button* buy = BuyCardBtn.TryGet()) buy->SetInteractable(false);
}

void CardInShop::SellOut() { ShowMask("brul_售 罄"); }

void CardInShop::ShowNull() { ShowMask("brul_已集齐"); }

void CardInShop::CheckCardLimitReached() {
    if (!Player::PlayerData) return;
    const auto& owned = Player::PlayerData->HaveCardList;
    const auto copies = std::count(owned.begin(), owned.end(), _mCardID);
    // A third copy fills the limit, while a Legendary card fills it with one: two Common copies
    // leave the goods on sale, three mask them.
    if (copies > 2 || (_Rarity == CardRarity::Legendary && copies > 0)) ShowNull();
}

void CardInShop::OnEnabled() {
    // The tile can be enabled before its first fill, when there is nothing to redraw.
    if (!_ProductInfo) return;
    // Cards and currency may have changed while the tile was hidden, so limit and price colour are
    // worked out again; the price itself stays as filled.
    CheckCardLimitReached();
    ColourPrice(kShortAgainColor);
}

void CardInShop::BuyCardOnClick() {
    AppHook<CardHooks>::Current().ShowStoreCardInfo(CardIndex, _mCardID, _Price, static_cast<std::int32_t>(Location),
                                                    _ProductInfo);
}

void RegisterCardInShopType() { SCREEN_TYPE(CardInShop) SCREEN_METHODS(CardInShop, BuyCardOnClick); }
