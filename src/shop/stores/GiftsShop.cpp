/*
 * Fills the gift section with one page per goods of the store's record and turns pages by moving
 * the row that holds them. Opening the section or a refresh event for this store rebuilds the
 * pages from the first one; a purchase event only redraws them in place, so the player stays on
 * the page being viewed. Goods and tempObjs run in parallel by index, while m_pageIndex and
 * m_maxPage decide the row's offset and the arrows. The event handlers are held from start to
 * destruction.
 */
#include "shop/stores/GiftsShop.h"

#include <algorithm>
#include <string>

#include "cards/screens/ShowCardDetail.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/records/RewardRecords.h"
#include "shop/ShopHooksImpl.h"
#include "ui/tool/TemplateParts.h"
#include "shop/stores/GiftShopItem.h"
#include "shop/stores/ShopSystem.h"
#include "shop/stores/UIGiftCardItem.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace giftsshopdetail {

using uiparts::Show;

}  // namespace giftsshopdetail

// The store's handlers of the shop state's events, added or removed.
void GiftsShop::Listen(bool on) {
    // The callbacks are built anew on each call, so a removal has to name the same event, object
    // and method as the registration did.
    const engine::Ref<GiftsShop> self(this);
    EventManager& events = EventManager::Instance();
    const auto handle = [&](auto event, const auto& callback) {
        if (on) {
            events.RegisterEventHandle(event, callback);
        } else {
            events.UnRegisterEventHandle(event, callback);
        }
    };
    handle(UIEventDefine::UIShop_Refresh_Goods, Callback<std::int32_t>(self, &GiftsShop::RefreshShop));
    handle(UIEventDefine::UIShop_RefreshBuy_Goods, Callback<std::int32_t>(self, &GiftsShop::RefreshBuyGoods));
    handle(UIEventDefine::UIShop_GiftBuy_Goods,
           Callback<std::vector<std::shared_ptr<Reward>>>(self, &GiftsShop::BuyGoodRewards));
}

// ---- lifecycle ----

void GiftsShop::OnCreated() {
    Instance.Set(this);
    mGiftShopItem = CustomResources::GetTemplateByName(kPageTemplate);
}

void GiftsShop::OnStarted() { Listen(true); }

void GiftsShop::OnDestroyed() {
    Listen(false);
    // Clears the slot only while it still names this screen; a newer one that took it stays.
    if (Instance.Get() == this) Instance.Reset();
}

// ---- pages ----

void GiftsShop::ShowGiftsShop() {
    // The request goes out first, but the record already held is shown without waiting for the
    // answer.
    if (ShopSystem* shop = shopsystems::Shop()) shop->SendReqHotCardShopMessage();
    if (const auto info = shopsystems::StoreRecord(PurchaseLocation::GiftShop)) {
        Goods = info->Goods;
        BuildPages();
    }
}

void GiftsShop::RefreshShop(std::int32_t type) {
    if (type != static_cast<std::int32_t>(PurchaseLocation::GiftShop)) return;
    const auto info = shopsystems::StoreRecord(PurchaseLocation::GiftShop);
    if (!info) return;
    Goods = info->Goods;
    BuildPages();
}

void GiftsShop::BuildPages() {
    for (const auto& page : tempObjs) {
        if (GiftShopItem* item = page.TryGet()) engine::SceneObject::Destroy(item->Owner());
    }
    tempObjs.clear();
    m_maxPage = static_cast<std::int32_t>(Goods.size());
    for (const auto& goods : Goods) {
        // A shopItem set in the screen's template is cloned; without one the page comes from the
        // template fetched in OnCreated.
        engine::SceneObject* made = shopItem ? UITool::CreateObject(shopItem->Owner(), ShopTran.TryGet())
                                             : UITool::CreateObject(mGiftShopItem, ShopTran.TryGet());
        GiftShopItem* page = made != nullptr ? made->GetComponent<GiftShopItem>() : nullptr;
        // Stopping instead of skipping keeps page i on goods i, which RefreshBuyGoods relies on.
        // Null goods still get a page, left unfilled, for the same reason.
        if (page == nullptr) break;
        made->SetActive(true);
        made->GetTransform()->SetLocalScale(engine::Vector3(kPageScale, kPageScale, kPageScale));
        tempObjs.emplace_back(page);
        if (goods) page->RefreshItem(*goods);
    }
    m_pageIndex = 0;
    PlacePages();
}

void GiftsShop::PlacePages() {
    if (engine::Transform* row = giftsTrans.TryGet()) {
        // The row moves left as the index grows: page 2 puts it at x = -2480.
        row->SetLocalPosition(engine::Vector3(-kPageStride * static_cast<float>(m_pageIndex), kPagesY, 0));
    }
    giftsshopdetail::Show(m_leftBtn, m_pageIndex > 0);
    // With no goods m_maxPage - 1 is -1, so both arrows stay hidden.
    giftsshopdetail::Show(m_rightBtn, m_pageIndex < m_maxPage - 1);
}

void GiftsShop::RefreshBuyGoods(std::int32_t /*type*/) {
    const auto info = shopsystems::StoreRecord(PurchaseLocation::GiftShop);
    if (!info) return;
    Goods = info->Goods;
    // Bounded by both lists, since the new record may hold more or fewer goods than there are
    // pages.
    for (std::size_t i = 0; i < tempObjs.size() && i < Goods.size(); ++i) {
        GiftShopItem* page = tempObjs[i].TryGet();
        if (page != nullptr && Goods[i]) page->RefreshItem(*Goods[i]);
    }
}

void GiftsShop::onPageDown() {
    m_pageIndex = std::max(0, m_pageIndex - 1);
    PlacePages();
}

void GiftsShop::onPageUp() {
    // The outer max covers an empty store, where the inner min(1, -1) would give page -1.
    m_pageIndex = std::max(0, std::min(m_pageIndex + 1, m_maxPage - 1));
    PlacePages();
}

void GiftsShop::OnFrame(float /*delta*/) {
    // The card detail view lies over the pages: no paging under it, and a press that began stays unfinished.
    if (ShowCardDetail::Instance) {
        m_isPress = false;
        return;
    }
    if (engine::Input::MouseButtonDown(0)) {
        m_isPress = true;
        m_pressDownPos = engine::Input::MousePosition();
    }
    if (engine::Input::MouseButtonUp(0)) {
        m_isPress = false;
        m_pressUpPos = engine::Input::MousePosition();
        const float dx = m_pressUpPos.x - m_pressDownPos.x;
        // Integer division: a width of 1920 gives 96, and the move must exceed it, so 96 stays and
        // 97 turns the page. A drag to the right goes back, one to the left goes forward.
        const float threshold = static_cast<float>(engine::Screen::Width() / 20);
        if (dx > 0 && dx > threshold) {
            onPageDown();
        } else if (dx < 0 && dx < -threshold) {
            onPageUp();
        }
    }
}

// ---- rewards ----

void GiftsShop::BuyGoodRewards(std::vector<std::shared_ptr<Reward>> rewards) {
    auto box = Hook<MessageBoxHook>::Get();
    if (!box) return;
    const engine::Ref<GiftsShop> self(this);
    // The popup may be closed after this screen is gone, so the callback holds a ref and its own
    // copy of the rewards.
    box->ShowReward(rewards, {}, Callback<>([self, rewards] {
                        if (GiftsShop* shop = self.TryGet()) shop->CardShowTips(rewards);
                    }),
                    true);
}

void GiftsShop::CardShowTips(const std::vector<std::shared_ptr<Reward>>& rewards) {
    std::int32_t dust = 0;
    bool any = false;
    for (const auto& reward : rewards) {
        if (!reward || reward->ChangeNumber() <= 0) continue;
        any = true;
        const auto card = DBtools::GetCardMod(reward->RewardId());
        // A card that is not in the tables counts as rarity 0.
        dust += GetDustNum(card ? static_cast<std::int32_t>(card->Rarity) : 0);
    }
    // Tests the flag and not the sum, so a converted card whose rarity yields 0 dust still brings
    // the tip.
    if (!any) return;
    if (auto box = Hook<MessageBoxHook>::Get()) {
        box->ShowMessage("brul_提示", LanguageTool::GetTextByKey("brul_卡牌超出上限提示", dust), true, 1, {}, {}, "", "");
    }
}

// The same table row as the gift card cell's.
std::int32_t GiftsShop::GetDustNum(std::int32_t rarity) { return UIGiftCardItem::GetDustNum(rarity); }

void RegisterGiftsShopType() {
    SCREEN_TYPE(GiftsShop) SCREEN_METHODS(GiftsShop, NextOnClick, PreOnClick);
}
