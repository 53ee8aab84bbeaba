/*
 * Keeps the list of packs on sale and shows it through two sets of items, the row in PackList and
 * the paged ones in CardPackList. The items are made in OnCreated; after that the
 * UICardPackage_Refresh event drives RefreshCardPackage, which sorts the shared table, rebuilds
 * cardShopList and refills both sets. Entry i of cardShopList goes to item i of each set, so
 * sorting must come before building and building before filling. Turning a page only moves a
 * container and updates the arrows.
 */
#include "shop/packs/PackShop.h"

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "config/SrcFactory.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/tool/TemplateParts.h"
#include "shop/packs/CardPack.h"
#include "shop/packs/PackSortFunc.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace packshopdetail {

using uiparts::Show;

// Null when the table is not loaded. The result points into the shared table rather than to a
// copy, so a later SortTable changes the order seen through it.
const std::vector<std::shared_ptr<T_cardshopResolve>>* Rows() {
    const auto& table = SrcFactory::t_cardshopContainer;
    return table ? &table->GetList() : nullptr;
}

// Division rounded up: 0 packs need 0 pages, 100 need 1 (199 / 100) and 101 need 2 (200 / 100).
std::int32_t Pages(std::size_t count) {
    return static_cast<std::int32_t>((count + PackShop::MAX_PAGE_COUNT - 1) / PackShop::MAX_PAGE_COUNT);
}

// Null means either that no object was made or that it has no CardPack component; OnCreated skips
// the entry in both cases.
CardPack* Make(const engine::Ref<engine::SceneObject>& templ, engine::Transform* parent) {
    engine::SceneObject* made = UITool::CreateObject(templ.TryGet(), parent);
    return made != nullptr ? made->GetComponent<CardPack>() : nullptr;
}

}  // namespace packshopdetail

// ---- lifecycle ----

void PackShop::OnCreated() {
    Instance.Set(this);
    _FragmentPackTemplate = CustomResources::GetTemplateByName(kFragmentPackTemplate);
    const auto* rows = packshopdetail::Rows();
    const std::size_t rowCount = rows != nullptr ? rows->size() : 0;
    // One row item per table row, whether or not its pack is on sale. Scale 0 keeps each out of
    // sight until InitShopItem gives it a pack and sets the scale to 1.
    for (std::size_t i = 0; i < rowCount; ++i) {
        CardPack* item = packshopdetail::Make(CardPackTemplate, tempTran.TryGet());
        if (item == nullptr) continue;
        item->Owner()->SetName(CardPackTemplate->Name() + std::to_string(i));
        item->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
        PackList.emplace_back(item);
    }
    // BuildSaleList copies the table's order, so the sort has to come first.
    PackSortFunc::SortTable();
    BuildSaleList(false);
    // Pages are counted from all rows but filled from the packs on sale: 101 rows with 90 on sale
    // make two pages, the second empty. RefreshNewCard later shows only the pages the sale list
    // needs.
    const std::int32_t pages = packshopdetail::Pages(rowCount);
    for (std::int32_t p = 0; p < pages; ++p) {
        engine::SceneObject* page = UITool::CreateObject(PackArea.TryGet(), PackTrans.TryGet());
        if (page == nullptr) break;
        page->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        PageCardPacks.emplace_back(page);
        engine::Transform* rect = page->GetTransform()->Find("PackRect");
        if (rect != nullptr) PackRect = engine::Ref<engine::ScrollView>(rect->Owner()->GetComponent<engine::ScrollView>());
        page->SetActive(false);
        // Page p takes entries p * 100 up to p * 100 + 99, so page 1 starts at entry 100.
        // CardPackList runs on across pages, which lets RefreshNewCard use the same index for pack
        // and item.
        for (std::size_t i = static_cast<std::size_t>(p) * MAX_PAGE_COUNT;
             i < cardShopList.size() && i < static_cast<std::size_t>(p + 1) * MAX_PAGE_COUNT; ++i) {
            CardPack* item = packshopdetail::Make(CardPackTemplate, rect != nullptr ? rect : page->GetTransform());
            if (item == nullptr) continue;
            item->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            item->Owner()->SetActive(false);
            CardPackList.emplace_back(item);
        }
    }
    // OnDestroyed removes this handler with the same event, object and method; change the two
    // together.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICardPackage_Refresh,
                                                 Callback<>(engine::Ref<PackShop>(this), &PackShop::RefreshCardPackage));
}

void PackShop::OnStarted() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    ShopControl* hub = ShopControl::Current.Get();
    if (tutorial.HasTutorialForm() && tutorial.isGuide()) {
        engine::Vector3 position;
        // The spot's world position is converted through the UI camera before the tutorial gets
        // it. Without a spot the default position is sent.
        if (engine::Transform* spot = GuideBuyTran.TryGet()) position = UITool::CalcPos(spot->Position(), UIManager::Instance().UICamera());
        tutorial.AddPosPoint(TutorialHooks::BuyPackBtn, {position});
        tutorial.DoGuideUI(TutorialHooks::TapShop, 0);
    }
    // Set whether or not a tutorial is running, once the store has had its first start.
    if (hub != nullptr) hub->isInitFinish = true;
}

void PackShop::OnEnabled() {
    engine::ScrollView* rect = PackRect.TryGet();
    if (rect == nullptr) return;
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // Sideways scrolling is locked only while a tutorial is guiding below step 31: step 30 locks
    // it, step 31 leaves it free.
    rect->horizontal = !(tutorial.HasTutorialForm() && tutorial.isGuide() && tutorial.GuideId() < 31);
    AppHook<SdkHooks>::Current().CheckAdsStatus();
}

void PackShop::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICardPackage_Refresh,
                                                   Callback<>(engine::Ref<PackShop>(this), &PackShop::RefreshCardPackage));
    // Cleared only if the slot still holds this store, so that destroying an old one does not drop
    // a newer one.
    if (Instance.Get() == this) Instance.Reset();
}

// ---- rebuilding ----

void PackShop::HandToPopup(const PackStruc& pack) {
    ShopControl* hub = ShopControl::Current.Get();
    if (hub == nullptr) return;
    if (PackDetailShow* popup = hub->packDetailShow.TryGet()) popup->RefreshPack(pack);
}

void PackShop::BuildSaleList(bool tellPopup) {
    // Cleared before the table is tested, so a missing table leaves an empty list and not the
    // previous packs.
    cardShopList.clear();
    const auto* rows = packshopdetail::Rows();
    if (rows == nullptr) return;
    for (const auto& row : *rows) {
        if (!row) continue;
        PackStruc pack = PackSortFunc::MakePack(row);
        if (PackSortFunc::IsOnSale(*row)) {
            cardShopList.push_back(std::move(pack));
        } else if (tellPopup) {
            // A pack no longer on sale is not in cardShopList, so InitShopItem will not pass it to
            // the popup; this is where the popup gets its final counts.
            HandToPopup(pack);
        }
    }
}

void PackShop::RefreshCardPackage() {
    // The order depends on unlocks and today's counts, which may have changed since the last
    // refresh.
    PackSortFunc::SortTable();
    BuildSaleList(true);
    InitShopItem();
    RefreshNewCard();
}

void PackShop::InitShopItem() {
    for (std::size_t i = 0; i < cardShopList.size(); ++i) {
        // The row items were counted at creation and none are added here, so any packs beyond them
        // are left out.
        if (i >= PackList.size()) break;
        CardPack* item = PackList[i].TryGet();
        if (item == nullptr) continue;
        item->RefreshPack(cardShopList[i]);
        HandToPopup(cardShopList[i]);
        item->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    for (std::size_t i = cardShopList.size(); i < PackList.size(); ++i) {
        if (CardPack* item = PackList[i].TryGet()) item->Owner()->SetActive(false);
    }
}

void PackShop::RefreshNewCard() {
    m_pageIndex = 0;
    // PackArea is the object the pages were copied from; it is hidden so that only the copies
    // appear.
    packshopdetail::Show(PackArea, false);
    m_maxPage = packshopdetail::Pages(cardShopList.size());
    for (const auto& page : PageCardPacks) packshopdetail::Show(page, false);
    // Everything is switched off first, so a shorter list leaves no old page or item showing.
    // Nothing below switches the items back on directly; that is left to CardPack::RefreshPack.
    for (const auto& item : CardPackList) {
        if (CardPack* p = item.TryGet()) p->Owner()->SetActive(false);
    }
    // m_maxPage follows the current list while PageCardPacks was fixed at creation, so both limits
    // are needed.
    for (std::int32_t p = 0; p < m_maxPage && static_cast<std::size_t>(p) < PageCardPacks.size(); ++p) {
        packshopdetail::Show(PageCardPacks[static_cast<std::size_t>(p)], true);
        for (std::size_t i = static_cast<std::size_t>(p) * MAX_PAGE_COUNT;
             i < cardShopList.size() && i < static_cast<std::size_t>(p + 1) * MAX_PAGE_COUNT; ++i) {
            if (i >= CardPackList.size()) break;
            if (CardPack* item = CardPackList[i].TryGet()) item->RefreshPack(cardShopList[i]);
        }
    }
    ShowArrows();
}

// ---- pages ----

void PackShop::ShowArrows() {
    // With two pages, page 0 shows only the right arrow and page 1 only the left. With one page or
    // none, both are hidden.
    packshopdetail::Show(m_leftBtn, m_pageIndex > 0);
    packshopdetail::Show(m_rightBtn, m_pageIndex < m_maxPage - 1);
}

void PackShop::MovePages() {
    engine::Transform* trans = PackTrans.TryGet();
    engine::Transform* parent = trans != nullptr ? trans->Parent() : nullptr;
    engine::Transform* holder = parent != nullptr ? parent->Parent() : nullptr;
    if (holder != nullptr) {
        // Worked out from the index each time, so repeated moves cannot drift: page 0 is at x 80,
        // page 1 at 80 - 1180 = -1100.
        holder->SetLocalPosition(engine::Vector3(kFirstPageX - kPageStride * static_cast<float>(m_pageIndex), -20, 0));
    }
    ShowArrows();
}

void PackShop::onPageDown() {
    m_pageIndex = std::max(m_pageIndex - 1, 0);
    MovePages();
}

void PackShop::onPageUp() {
    m_pageIndex = std::min(m_pageIndex + 1, m_maxPage - 1);
    MovePages();
}

// ---- advert ----

void PackShop::RefreshAdSaleDiscount(std::int32_t packId) {
    if (CardPackList.empty()) return;
    CardPack* found = nullptr;
    for (const auto& ref : CardPackList) {
        CardPack* item = ref.TryGet();
        if (item != nullptr && item->Pack().cardBean && item->Pack().cardBean->Id() == packId) {
            found = item;
            break;
        }
    }
    // A pack that no page item holds gets neither the discount nor the message.
    if (found == nullptr) return;
    found->AdDiscount();
    // The message names the pack by its language text, not by the item's object name.
    const std::string name = LanguageTool::GetTextByKey("brul_" + found->Pack().cardBean->Name());
    // The discount is already applied by now, so without a message box hook only the notice is
    // lost.
    if (auto box = Hook<MessageBoxHook>::Get()) {
        box->ShowMessage("brul_提示", LanguageTool::GetTextByKey("brul_广告_卡包广告提示", name), false, 1, {}, {}, "", "");
    }
}

engine::Routine PackShop::RefreshPackRect() {
    co_await engine::Seconds{0.3f};
    // Looked up after the wait, since the row may have gone in the meantime.
    engine::Transform* row = PackRectTrans.TryGet();
    if (engine::UiRect* rect = row != nullptr ? row->AsUiRect() : nullptr) {
        rect->SetAnchoredPosition(engine::Vector2(0.0f, rect->AnchoredPosition().y));
    }
}

void PackShopLayerHook::RefreshAdSaleDiscount(std::int32_t packId) {
    if (PackShop* store = PackShop::Instance.Get()) store->RefreshAdSaleDiscount(packId);
}

// ---- registration ----

void RegisterPackShopType() {
    // The methods and the routine are reached by these names, as in
    // StartRoutine("RefreshPackRect"), so a rename must be matched wherever the name is used as
    // text.
    SCREEN_TYPE(PackShop)
        SCREEN_METHODS(PackShop, PreOnClick, NextOnClick)
        SCREEN_ROUTINES(PackShop, RefreshPackRect);
}
