/*
 * Fills one gift pack page and starts its payment. RefreshItem looks up the pack row, then its
 * price row, and from these sets the texts, the button, the entry lists and the card cells. Both
 * rows are kept as members, so a later DoPay pays for the pack last shown. Price display and
 * payment follow the same order: the store's cached product if there is one, otherwise the table's
 * dollar price. OnFrame only keeps the time text going.
 */
#include "shop/stores/GiftShopItem.h"

#include <string>

#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"
#include "config/tables/ShopTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/TimeUtils.h"
#include "protocol/records/RewardRecords.h"
#include "shop/ShopHooksImpl.h"
#include "shop/stores/ShopSystem.h"
#include "shop/stores/UIGiftCardItem.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

// Fetched once here, because BuildCells makes every card cell from this template.
void GiftShopItem::OnCreated() { UIGiftItem = CustomResources::GetTemplateByName(UIGiftCardItem::kTemplate); }

void GiftShopItem::RefreshItem(const GoodsInfo& goods) {
    const auto& gifts = SrcFactory::t_deckgiftContainer;
    std::shared_ptr<T_deckgiftResolve> row = gifts ? gifts->GetBean(goods.GoodsId()) : nullptr;
    if (!row) {
        FLogger::LogError("t_deckgiftContainer IS  null" + std::to_string(goods.GoodsId()));
        BuildCells();
        return;
    }
    // Has to be set before ShowPrice and ReadEntries, which take the pack from this member;
    // ReadEntries uses it without a null check.
    mDeckgiftBean = row;
    const auto record = shopsystems::StoreRecord(PurchaseLocation::GiftShop);
    FLogger::Log("    NextRefreshTime   " + std::to_string(record ? record->NextRefreshTime : 0) + "    ServerTime " +
                 std::to_string(ServerTime()));
    // The name becomes a language key by adding the prefix, while DeckSpecial is passed as a key
    // unchanged.
    uiparts::SetText(ItemName, LanguageTool::GetTextByKey("brul_" + row->DeckName()));
    uiparts::SetText(ItemDes, LanguageTool::GetTextByKey(row->DeckSpecial()));
    const bool bought = goods.Buy() == 1;
    if (engine::Button* buy = BuyBtn.TryGet()) buy->SetInteractable(!bought);
    if (engine::SceneObject* mark = BuyConfirm.TryGet()) mark->SetActive(bought);

    const auto& store = SrcFactory::t_gemStoreContainer;
    // May end up empty, and that state is used further on: ShowPrice blanks the price and DoPay
    // refuses.
    _mGemStoreBeanConfig = store ? store->GetBean(row->ProductIDen()) : nullptr;
    ShowPrice();
    if (!bought && !_mGemStoreBeanConfig) {
        // No price row: the page cannot be paid.
        if (engine::Button* buy = BuyBtn.TryGet()) buy->SetInteractable(false);
    }
    FLogger::Log("Gemcfg" + (_mGemStoreBeanConfig ? _mGemStoreBeanConfig->Id() : std::string("<none>")) + "  GoodsInfo  " +
                 std::to_string(goods.GoodsId()));
    // Sorts the entries first, since BuildCells draws from the card list filled here.
    ReadEntries();
    BuildCells();
}

void GiftShopItem::ShowPrice() {
    if (!_mGemStoreBeanConfig) {
        FLogger::LogWarning("gift pack " + std::to_string(mDeckgiftBean ? mDeckgiftBean->Id() : 0) +
                            " names no t_gemStore row " + (mDeckgiftBean ? mDeckgiftBean->ProductIDen() : std::string()) +
                            ": no price");
        uiparts::SetText(BuyPrice, "");
        return;
    }
    // The fallback text, a price of 5 giving "$5"; it stands unless the store has a cached product
    // for this row.
    std::string price = "$" + std::to_string(_mGemStoreBeanConfig->Price());
    ShopSystem* shop = shopsystems::Shop();
    if (shop != nullptr && !shop->GpProductPrices.empty()) {
        if (const ProductJsonObject* product = shop->GetProductCache(*_mGemStoreBeanConfig)) {
            price = UITool::CalcGPCurrency(product->price);
        }
    }
    uiparts::SetText(BuyPrice, price);
}

// An entry reads kind, amount and, for cards, the card id. {2, 3, 1001} becomes 3 of card 1001 and
// {1, 500} becomes 500 dust, while {2, 3} lacks its card id and is skipped with a warning.
void GiftShopItem::ReadEntries() {
    CardGiftItems.clear();
    DustGiftItems.clear();
    for (const auto& entry : mDeckgiftBean->GiftList()) {
        const bool card = entry.size() >= 1 && entry[0] == kCardKind;
        if (entry.size() < 2 || (card && entry.size() < 3)) {
            FLogger::LogWarning("gift pack " + std::to_string(mDeckgiftBean->Id()) + " has a short entry of " +
                                std::to_string(entry.size()) + " values: skipped");
            continue;
        }
        GiftItem item;
        item.GiftItemType = entry[0];
        item.GiftItemNum = entry[1];
        if (card) {
            item.GiftItemID = entry[2];
            CardGiftItems.push_back(item);
        } else {
            // Despite the list's name, every kind other than cards lands here, so the sum below
            // has to pick out dust.
            DustGiftItems.push_back(item);
        }
    }
    std::int32_t dust = 0;
    for (const GiftItem& item : DustGiftItems) {
        // Several dust entries add up: {1, 200}, {1, 300} and {0, 50} show 500.
        if (item.GiftItemType == kDustKind) dust += item.GiftItemNum;
    }
    uiparts::SetText(BuyDes, std::to_string(dust));
}

void GiftShopItem::BuildCells() {
    for (const auto& cell : tempObjs) {
        // TryGet passes over cells that are already gone; the list is cleared afterwards so that
        // no reference to a destroyed cell remains.
        if (engine::SceneObject* object = cell.TryGet()) engine::SceneObject::Destroy(object);
    }
    tempObjs.clear();
    for (const GiftItem& item : CardGiftItems) {
        engine::SceneObject* cell = UITool::CreateObject(UIGiftItem, Tran.TryGet());
        // Template and parent are the same for each cell, so one failed creation ends the loop.
        if (cell == nullptr) break;
        cell->GetTransform()->SetLocalScale(engine::Vector3(kCellScale, kCellScale, kCellScale));
        tempObjs.emplace_back(cell);
        if (auto* card = cell->GetComponent<UIGiftCardItem>()) card->ShowCard(item.GiftItemID);
    }
    // Spacing depends on the number of card entries, not their amounts: two entries use -270,
    // three use 30.
    if (engine::HorizontalLayout* grid = mgrid.TryGet()) grid->spacing = CardGiftItems.size() < 3 ? -270.0f : 30.0f;
}

void GiftShopItem::OnFrame(float /*delta*/) {
    const auto record = shopsystems::StoreRecord(PurchaseLocation::GiftShop);
    // Without a record, or once the refresh time is reached, the last text stays as it is.
    if (!record || ServerTime() >= record->NextRefreshTime) return;
    uiparts::SetText(BuyTime, TimeUtils::SplitTimeHour(record->NextRefreshTime));
}

void GiftShopItem::DoPay() {
    // Checked again here, as DoPay is also registered as a screen method and does not rely on the
    // button's state.
    if (!_mGemStoreBeanConfig || !mDeckgiftBean) {
        FLogger::LogWarning("gift pack " + std::to_string(mDeckgiftBean ? mDeckgiftBean->Id() : 0) + " has no price: not paid");
        return;
    }
    ShopSystem* shop = shopsystems::Shop();
    if (shop == nullptr) return;
    std::string currency = "USD";
    // Starts from the table price, 5 dollars being 5000000 micros, so there is a complete amount
    // and currency if the store offers nothing usable.
    std::int64_t micros = DollarsToMicros(_mGemStoreBeanConfig->Price());
    if (!shop->GpProductPrices.empty()) {
        if (const ProductJsonObject* product = shop->GetProductCache(*_mGemStoreBeanConfig)) {
            try {
                std::size_t used = 0;
                const long long parsed = std::stoll(product->price_amount_micros, &used);
                // stoll stops at the first character that is no digit: "4.99" gives 4 with 1 of 4
                // characters used and is rejected, as is a negative amount. Micros and currency
                // are replaced together, so an amount never goes with the other source's currency.
                if (used == product->price_amount_micros.size() && parsed >= 0) {
                    micros = parsed;
                    currency = product->price_currency_code;
                } else {
                    FLogger::LogWarning("the store's price of " + product->productId + " is no number: the table price is paid");
                }
            } catch (const std::exception&) {
                // Reached when stoll throws, for an empty text, one without leading digits or a
                // number too large; the table price set above then stands.
                FLogger::LogWarning("the store's price of " + product->productId + " is no number: the table price is paid");
            }
        }
    }
    // The name goes into the payment both behind a prefix and on its own. The last text joins pack
    // id and server time with a bar, as in "12|5000" for pack 12 at time 5000.
    const std::string& name = mDeckgiftBean->DeckName();
    // SetPayItemInfo starts the loading overlay itself.
    shop->SetPayItemInfo(currency, micros, "购买" + name, _mGemStoreBeanConfig->Id(), name,
                         std::to_string(mDeckgiftBean->Id()) + "|" + std::to_string(ServerTime()), OverseaArea::google);
}

// Registering DoPay under its name is what lets a screen control refer to it, so renaming the
// method affects the templates that bind it.
void RegisterGiftShopItemType() { SCREEN_TYPE(GiftShopItem) SCREEN_METHODS(GiftShopItem, DoPay); }
