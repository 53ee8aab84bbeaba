#pragma once

// Shared by the card-store tests: the shop screen opened on the dust or mystery section, the goods and
// refresh tables built row by row, card definitions served by id, the server's store records and a
// language table whose texts show their arguments.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "shop/stores/CardInShop.h"
#include "shop/stores/CardsShop.h"
#include "shop/stores/ShopControl.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/dialogs/MessageBoxWin.h"

namespace cardstoretest {

inline std::vector<uitest::LangRow> StoreLanguage() {
    const auto row = shopscreentest::SameText;
    std::vector<uitest::LangRow> rows = shopscreentest::ShopLanguage();
    for (const auto& r : std::vector<uitest::LangRow>{
             row("brul_今日免费刷新次数", "free today {0}"), row("brul_免费次数", "free {0}"),
             row("brul_刷新已达上限", "limit reached"), row("brul_售 罄", "sold out"), row("brul_已集齐", "collected"),
             row("brul_90折", "10% off"), row("brul_50折", "half off"), row("brul_商店自动刷新倒计时", "next in {0}"),
             row("brul_是否花费{0}x{1}进行刷新", "spend {0} x{1}?"), row("brul_您的{0}不足", "not enough {0}"),
             row("brul_粉尘", "dust"), row("brul_金币", "gold"), row("brul_钻石", "diamonds")}) {
        rows.push_back(r);
    }
    return rows;
}

class CardStoreTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        FLogger::isWriteLog = true;  // the warnings the stores write are part of what the tests read
        uitest::LoadLanguageTable(StoreLanguage());
        LanguageTool::LoadingLanguage();
        SetServerTimeSource([this] { return now; });
        std::vector<std::shared_ptr<dCard>> cards;
        for (std::int32_t id = 1001; id <= 1010; ++id) cards.push_back(playertest::CardDef(id, CardRarity::Common));
        cards.push_back(playertest::CardDef(3001, CardRarity::Legendary));
        playertest::Cards(cards);
    }

    void TearDown() override {
        SetServerTimeSource(nullptr);
        ShopScreenTest::TearDown();
    }

    // A goods row; the card of both arrays sits at element 2.
    std::shared_ptr<T_libraryBean> Goods(std::int32_t id, std::int32_t firstCard, std::int32_t price, std::int32_t nPrice,
                                         std::int32_t priceType = 1, std::int32_t againCard = 0) {
        auto table = shoptest::RowsIn(SrcFactory::t_libraryContainer);
        auto row = std::make_shared<T_libraryBean>();
        row->SetId(id);
        row->SetLibrary(id * 10);
        row->SetFirst_random("[1,1," + std::to_string(firstCard) + "]");
        row->SetSubsequent_random("[1,1," + std::to_string(againCard != 0 ? againCard : firstCard) + "]");
        row->SetPrice_type(priceType);
        row->SetPrice(price);
        row->SetN_price(nPrice);
        table->Put(row);
        return row;
    }

    // t_refresh rows of a store: the costs of refreshes 1, 2 ... of the day (0: free).
    void RefreshCosts(std::int32_t type, const std::vector<std::int32_t>& costs, std::int32_t currency = 1) {
        auto table = shoptest::RowsIn(SrcFactory::t_refreshContainer);
        for (std::size_t i = 0; i < costs.size(); ++i) {
            auto row = std::make_shared<T_refreshBean>();
            row->SetId(std::to_string(type) + "_" + std::to_string(i + 1));
            row->SetType(type);
            row->SetTime(static_cast<std::int32_t>(i) + 1);
            row->SetCurrency(currency);
            row->SetNumber(costs[i]);
            table->Put(row);
        }
    }

    struct Entry {
        std::int32_t goodsId;
        std::int32_t buy = 0;
        std::int32_t buyedTimes = 0;
        std::int32_t discount = 0;
    };

    // The server's record of a store, as the goods message leaves it.
    std::shared_ptr<ShopRefreshInfo> Record(PurchaseLocation at, std::int32_t refreshTimes, const std::vector<Entry>& entries,
                                            std::int32_t next = 0) {
        auto info = std::make_shared<ShopRefreshInfo>();
        info->Location = at;
        info->RefreshTimes = refreshTimes;
        info->NextRefreshTime = next;
        for (const Entry& e : entries) {
            auto goods = std::make_shared<GoodsInfo>();
            goods->GoodsId(e.goodsId);
            goods->Buy(e.buy);
            goods->BuyedTimes(e.buyedTimes);
            goods->Discount(e.discount);
            info->Goods.push_back(goods);
        }
        Shop().ShopMap()[at] = info;
        return info;
    }

    // Opens the shop screen on a section and runs the frame that starts it.
    void OpenSection(ShopsType section) {
        hub = ShopControl::Instance();
        ASSERT_NE(hub, nullptr);
        hub->Show(static_cast<std::int32_t>(section));
        runtime->Frames(1);
    }

    // The requests of one kind sent, decoded, in order.
    template <class M>
    std::vector<M> SentOf() const {
        std::vector<M> out;
        for (const auto& frame : sendQueue->frames) {
            std::int32_t id = 0;
            for (std::size_t i = 8; i < 12 && i < frame.size(); ++i) id = (id << 8) | frame[i];
            if (id != M::ID || frame.size() < 16) continue;
            M message;
            prototest::Decode(std::vector<std::uint8_t>(frame.begin() + 16, frame.end()), message);
            out.push_back(message);
        }
        return out;
    }

    static std::string PriceText(const CardInShop& tile) { return shopscreentest::TextOf(tile.CrystalText); }
    static bool MaskShown(const CardInShop& tile) { return shopscreentest::Shown(tile.SellOutMask); }
    static bool Buyable(const CardInShop& tile) { return tile.BuyCardBtn && tile.BuyCardBtn->IsInteractable(); }

    std::int32_t now = 1700000000;
    ShopControl* hub = nullptr;
};

// The advert offer as a store shows it, in the real message box: its title and text, where OK and cancel
// sit, and presses on either. Made after the store's own set-up, which installs a recording box instead.
class AdvertBox {
public:
    AdvertBox() : dialogs_(std::make_unique<mbtest::DialogStage>()) {}
    MessageBoxWin* Shown() const {
        MessageBoxWin* box = MessageBox::winBox.TryGet();
        return box != nullptr && box->Owner()->ActiveInHierarchy() ? box : nullptr;
    }
    static float X(const engine::Ref<engine::Button>& button) {
        return button.TryGet() != nullptr ? button->GetTransform()->LocalPosition().x : -1000.0f;
    }

private:
    std::unique_ptr<mbtest::DialogStage> dialogs_;
};

}  // namespace cardstoretest
