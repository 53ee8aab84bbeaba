/*
 * Runs the window that sells a campaign: it fills itself from the campaign's table row, takes
 * payment in diamonds or through the shop, and shows the outcome. Refresh stores the campaign in
 * m_mapId, and the purchase handlers look the rows up again from it, so Refresh has to come before
 * a purchase. A diamond purchase sends a request and ends in RefreshBuyOkPanel, which the event
 * manager calls with the answer; a money purchase is handed to the ShopSystem. While the form is
 * enabled, the buy buttons on the world map take no hits.
 */
#include "pve/screens/UIBuyWorldMapForm.h"

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/Money.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/model/CardSort.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/ShopTables.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/NewWorldMap.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/UIWorldMapScene.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WorldMapProgress.h"
#include "shop/ShopHooksImpl.h"
#include "shop/stores/ShopSystem.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace buyworldmapdetail {

// Null also when the store table is not loaded. Callers read null as not sold for money: Refresh
// takes the money price as 0 and OnClickPayBtn stops.
std::shared_ptr<T_gemStoreResolve> StoreRow(const T_battleResolve& row) {
    return SrcFactory::t_gemStoreContainer ? SrcFactory::t_gemStoreContainer->GetBean(row.ProductId()) : nullptr;
}

// Whoever raises the overlay needs a matching EndOverlay on each way out. For diamonds that is
// RefreshBuyOkPanel; for money, the failure exits of StartPayment. Both helpers do nothing when no
// loading hook is installed.
void BeginOverlay() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(UIBuyWorldMapForm::kLoadingSeconds);
}
void EndOverlay() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

// A button absent from the template is skipped. The listener's handle goes to the form through
// Own, and the callback holds the form by Ref instead of a raw pointer.
template <class F>
void WireButton(const engine::Ref<engine::Button>& button, UIBuyWorldMapForm* form, F method) {
    if (engine::Button* b = button.TryGet())
        form->Own(b->onClick.AddListener(Callback<>(engine::Ref<UIBuyWorldMapForm>(form), method)));
}

// The back-key entry of a panel, whose action hides `hide`.
engine::Ref<UIManagement> BackEntry(engine::SceneObject* panel, engine::Ref<engine::SceneObject> hide) {
    if (panel == nullptr) return {};
    UIManagement* entry = UIManagementOf(panel);
    if (entry != nullptr) entry->callback = Callback<>([hide] { Show(hide, false); });
    return engine::Ref<UIManagement>(entry);
}

// Replaces the entry's whole callback, so an entry has one back action at a time. The reference is
// captured by value because the action runs long after this call returns.
void SetBackAction(const engine::Ref<UIManagement>& entry, engine::Ref<engine::SceneObject> hide) {
    if (UIManagement* e = entry.TryGet()) e->callback = Callback<>([hide] { Show(hide, false); });
}

std::string CampaignSprite(const std::string& name) { return "UI/campaign/" + name; }

}  // namespace buyworldmapdetail

using namespace buyworldmapdetail;

void UIBuyWorldMapForm::OnCreated() {
    // Must come first: the triggers, buttons, panels and card list used below are references that
    // this call fills.
    FindParts(Owner());
    pointTrigger = engine::Ref<engine::PointerRelay>(Owner()->GetComponent<engine::PointerRelay>());

    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIPVEBuyOK_Refresh,
        Callback<std::shared_ptr<const ResBuyBattleMessage>>(engine::Ref<UIBuyWorldMapForm>(this),
                                                             &UIBuyWorldMapForm::RefreshBuyOkPanel));
    registered_ = true;

    // The pointer entries capture a Ref and test it on each press, so a press that arrives after
    // the form is gone does nothing. The form's own relay closes the whole window, the buy panel's
    // relay only that panel.
    const engine::Ref<UIBuyWorldMapForm> self(this);
    if (engine::PointerRelay* relay = pointTrigger.TryGet()) {
        relay->AddEntry(engine::PointerEventKind::Down, [self](engine::PointerData&) {
            if (UIBuyWorldMapForm* form = self.TryGet()) form->CloseWindow();
        });
    }
    if (engine::PointerRelay* relay = buyPanelTrigger.TryGet()) {
        relay->AddEntry(engine::PointerEventKind::Down, [self](engine::PointerData&) {
            if (UIBuyWorldMapForm* form = self.TryGet()) form->CloseBuyPanel();
        });
    }

    // The cells are made once, hidden, and reused by each Refresh, so the number made here is the
    // most cards the list can show. If the hook yields no cell, the loop stops and the form works
    // with those it has.
    if (engine::SceneObject* content = cardListContent.TryGet()) {
        TaskHooks& cells = AppHook<TaskHooks>::Current();
        for (std::size_t i = 0; i < kCardCells; ++i) {
            engine::SceneObject* cell = cells.CreateBlessCardPackItem(content->GetTransform());
            if (cell == nullptr) break;
            engine::Transform* t = cell->GetTransform();
            // The cell is built by a hook, so its children are counted before they are moved.
            if (t->ChildCount() > 0) t->GetChild(0)->SetLocalPosition({0, 60, 0});
            if (t->ChildCount() > 1) t->GetChild(1)->SetLocalPosition({0, 0, 0});
            cell->SetActive(false);
            cardList.emplace_back(cell);
        }
    }

    WireButton(titleBtn, this, &UIBuyWorldMapForm::OnClickTitle);
    WireButton(rewardListBtn, this, &UIBuyWorldMapForm::OnClickRewardList);
    WireButton(buyBtn, this, &UIBuyWorldMapForm::OnClickBuyButton);
    WireButton(diamondBtn, this, &UIBuyWorldMapForm::OnClickDiamondBtn);
    WireButton(payBtn, this, &UIBuyWorldMapForm::OnClickPayBtn);
    WireButton(buyOKBtn, this, &UIBuyWorldMapForm::OnClickBuyOk);

    const engine::Ref<engine::SceneObject> form(Owner());
    BuyMapMent = BackEntry(Owner(), form);
    buyPanelMent = BackEntry(buyPanel.TryGet(), buyPanel);
    rewardPackageMent = BackEntry(rewardPackage.TryGet(), rewardPackage);
    buyOKPanelMent = BackEntry(buyOKPanel.TryGet(), buyOKPanel);
}

void UIBuyWorldMapForm::OnDestroyed() {
    // Skips the removal if OnCreated never registered, and avoids calling Instance once the event
    // manager is gone. The callback is built anew, so it must name the same object and method as
    // the registration.
    if (!registered_ || !EventManager::HasInstance()) return;
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIPVEBuyOK_Refresh,
        Callback<std::shared_ptr<const ResBuyBattleMessage>>(engine::Ref<UIBuyWorldMapForm>(this),
                                                             &UIBuyWorldMapForm::RefreshBuyOkPanel));
}

// Reaches each land through the world map's own table of progress entries. Without a world map, or
// for an entry whose object is gone, there is nothing to switch.
void UIBuyWorldMapForm::SetLandBuyButtonHits(bool on) {
    NewWorldMap* map = NewWorldMap::Instance();
    if (map == nullptr) return;
    for (const auto& [n, ref] : map->m_worldMapProgress) {
        if (WorldMapProgress* progress = ref.TryGet()) progress->SetBuyButtonHits(on);
    }
}

// Closing the window does not close its inner panels, so they are reset here and the form reopens
// on its main page whichever panel was up before.
void UIBuyWorldMapForm::OnEnabled() {
    SetLandBuyButtonHits(false);
    Show(buyPanel, false);
    Show(rewardPackage, false);
    Show(buyOKPanel, false);
    SetBackAction(BuyMapMent, engine::Ref<engine::SceneObject>(Owner()));
}

// The window press, the OK button and the back action all close the form by hiding its owner, so
// giving the lands their hits back here covers them together.
void UIBuyWorldMapForm::OnDisabled() { SetLandBuyButtonHits(true); }

void UIBuyWorldMapForm::Refresh(std::int32_t id) {
    m_mapId = id;
    const auto row = CampaignRow(id);
    if (!row) {
        FLogger::LogWarning("UIBuyWorldMapForm: no campaign row " + std::to_string(id));
        return;
    }
    const auto store = StoreRow(*row);
    SetText(titleText, LanguageTool::GetTextByKey("brul_" + row->Name()));
    SetText(titleName, LanguageTool::GetTextByKey("brul_" + row->Battle_name()));
    const auto& content = row->Battle_contentList();
    // A missing count is shown as 0: a list holding only 12 gives 12 and 0.
    SetText(desText, LanguageTool::GetTextByKey("brul_战役购买界面_战役包含内容", content.size() > 0 ? content[0] : 0,
                                                content.size() > 1 ? content[1] : 0));
    // Both card pictures use the same race sprite; race 3 gives the icon prefix followed by "3_L".
    const std::string race = std::string(UITool::RaceIconPrefix) + std::to_string(row->Race()) + "_L";
    SetSprite(lanCardImage, race, false);
    SetSprite(ziCardImage, race, false);
    SetText(diamondNumText, std::to_string(row->Rerard_diamond()));
    SetText(goldNumText, std::to_string(row->Rerard_gold()));
    SetText(dustNumText, std::to_string(row->Rerard_dust()));
    // Table names reach the catalogue only, which refuses names that climb out of their root.
    SetSprite(BG, CampaignSprite(row->Buy_bg()), false);
    SetSprite(titleBGImage, CampaignSprite(row->Buy_pic()), false);
    SetSprite(titleImage, CampaignSprite(row->Buy_title()), false);

    // A campaign whose store row is missing has no money price.
    const std::int32_t money = store ? store->Price() : 0;
    const std::int32_t diamonds = row->Price();
    // Each button shows only if its own price is not zero: 0 diamonds with a money price of 5
    // leaves just the pay button. If both are zero, neither button is touched.
    if (money != 0 || diamonds != 0) {
        Show(diamondBtn, diamonds != 0);
        Show(payBtn, money != 0);
    }
    SetText(diamondNum, std::to_string(diamonds));
    // The assignment drops the previous campaign's cards before the purple ones are appended. The
    // blue-then-purple order does not last, since the list is sorted below.
    cardIdList = row->Blue_cardIDList();
    const auto& purple = row->Purple_cardIDList();
    cardIdList.insert(cardIdList.end(), purple.begin(), purple.end());

    SetAnchored(payNum, {5, 0});
    if (store) {
        // The table price, such as "$5" for 5, is the fallback. The shop's own price text replaces
        // it only if prices have been loaded, this product is among them and its text is not
        // empty.
        std::string price = "$" + std::to_string(store->Price());
        ShopSystem* shop = shopsystems::Shop();
        if (shop != nullptr && !shop->GpProductPrices.empty()) {
            const auto it = shop->GpProductPrices.find(store->Id());
            if (it != shop->GpProductPrices.end() && !it->second.price.empty())
                price = UITool::CalcGPCurrency(it->second.price);
        }
        SetText(payNum, price);
    }
    SetText(payIcon, "");

    const CardSort order;
    // The comparison has to be strict, as std::sort requires: two cards that compare as 0 must
    // give false both ways round.
    std::sort(cardIdList.begin(), cardIdList.end(), [&order](std::int32_t a, std::int32_t b) { return order.Compare(a, b) < 0; });
    TaskHooks& cells = AppHook<TaskHooks>::Current();
    // Goes over the cells, not the cards, so that leftovers from a longer list are hidden: with 20
    // cells and 12 cards, the first 12 are filled and the last 8 switched off.
    for (std::size_t i = 0; i < cardList.size(); ++i) {
        engine::SceneObject* cell = cardList[i].TryGet();
        if (cell == nullptr) continue;
        if (i < cardIdList.size()) {
            cells.ShowBlessCardPackItem(cell, cardIdList[i], scrollRect.TryGet());
            cell->SetActive(true);
            if (cell->GetTransform()->ChildCount() > 1) cell->GetTransform()->GetChild(1)->Owner()->SetActive(true);
        } else {
            cell->SetActive(false);
        }
    }
}

void UIBuyWorldMapForm::OnClickTitle() {
    MessageBox::ShowMessage("brul_提示", "brul_战役购买界面_战役规则内容", false, MessageBoxButtonChoice::Ok);
}

void UIBuyWorldMapForm::OnClickRewardList() {
    // Puts the list at a fixed starting position before it appears, so it does not open where the
    // last scroll left it.
    SetAnchored(cardListContent, {0, -1000});
    Show(rewardPackage, true);
    SetBackAction(rewardPackageMent, rewardPackage);
}

void UIBuyWorldMapForm::OnClickBuyButton() {
    if (!buyPanel.TryGet()) return;
    engine::SkeletonUi* star = starEff.TryGet() ? starEff->GetComponent<engine::SkeletonUi>() : nullptr;
    if (engine::SkeletonState* state = star != nullptr ? star->AnimationState() : nullptr) {
        // Clearing the tracks first makes the star effect play from its start on each opening; the
        // final false plays it once without looping.
        state->ClearTracks();
        state->SetAnimation(0, "idle", false);
    }
    Show(buyPanel, true);
    SetBackAction(buyPanelMent, buyPanel);
}

// The balance is compared here only to choose the path: with a price of 80, holding 100 sends the
// request and holding 50 offers the diamond shop. Missing player data counts as 0 diamonds.
// Nothing is deducted here, and the answer can still report a shortage, which RefreshBuyOkPanel
// handles.
void UIBuyWorldMapForm::OnClickDiamondBtn() {
    const auto row = CampaignRow(m_mapId);
    const std::int32_t price = row ? row->Price() : 0;
    const std::int32_t held = Player::PlayerData ? Player::PlayerData->Diamonds : 0;
    if (row && held >= price) {
        BeginOverlay();
        Show(buyPanel, false);
        ReqBuyBattleMessage request;
        request.BattleId(m_mapId);
        Networker::Instance().SendMessage(request, request.GetId());
        return;
    }
    Show(buyPanel, false);
    // Hiding the owner also runs OnDisabled, so the world map's buy buttons take hits again before
    // the message appears.
    Owner()->SetActive(false);
    EventManager::Instance().UnRegisterType(UIEventDefine::CloseCurrentForm);
    MessageBox::ShowMessage("brul_提示", LanguageTool::GetTextByKey("brul_活力购买前往充值提示", price), true,
                            MessageBoxButtonChoice::OkAndCancel, Callback<>([] {
                                // The lobby and the host are looked up when the player confirms,
                                // not when the message opens, because either may have gone in
                                // between. A missing host is passed on as a null object.
                                LobbyView* lobby = LobbyView::Current();
                                UIWorldMapScene* host = UIWorldMapScene::Instance();
                                if (lobby != nullptr)
                                    lobby->EnterDiamondShopObj(host != nullptr ? host->Owner() : nullptr,
                                                               ShopHooks::DiamondShop, 0);
                            }),
                            {}, "brul_立即前往", "brul_取消");
}

void UIBuyWorldMapForm::OnClickPayBtn() {
    const auto row = CampaignRow(m_mapId);
    const auto store = row ? StoreRow(*row) : nullptr;
    FLogger::Log("UIBuyWorldMapForm: product " + (row ? row->ProductId() : std::string()));
    // Returns before the overlay goes up, so there is none to take down.
    if (!store) return;
    ShopSystem* shop = shopsystems::Shop();
    // A store row with limit 0 can be bought once: if the recharge map already contains its id,
    // the player gets a message and no payment starts. Without a shop this test is skipped and
    // StartPayment reports the problem.
    if (store->Limit() == 0 && shop != nullptr && shop->MapRecharge().ContainsKey(store->Id())) {
        MessageBox::ShowMessage("提示", "该类型商品限购1次", false, MessageBoxButtonChoice::Ok);
        return;
    }
    BeginOverlay();
    StartPayment();
}

// Expects the overlay to be up already. Each failure exit takes it down before logging; after a
// successful hand-over to the shop it is left standing.
void UIBuyWorldMapForm::StartPayment() {
    const auto row = CampaignRow(m_mapId);
    const auto store = row ? StoreRow(*row) : nullptr;
    ShopSystem* shop = shopsystems::Shop();
    if (!row || !store || shop == nullptr) {
        EndOverlay();
        FLogger::LogError("UIBuyWorldMapForm: no shop for the payment  购买商品信息有误 ");
        return;
    }
    // Amounts are in micros, millionths of the currency unit, so 5 dollars is 5000000. The table
    // price in USD holds unless the shop has this product cached; then amount and currency are
    // replaced together, because an amount from one source with a currency from the other would
    // charge a wrong sum.
    std::string currency = "USD";
    std::int64_t micros = money::DollarsToMicros(store->Price());
    if (!shop->GpProductPrices.empty()) {
        if (const ProductJsonObject* product = shop->GetProductCache(*store)) {
            const auto parsed = money::ParseMicros(product->price_amount_micros);
            // An unreadable amount ends the attempt instead of falling back to the table price, so
            // no payment starts on a figure the shop did not give.
            if (!parsed) {
                EndOverlay();
                FLogger::LogError("price_amount_micros \"" + product->price_amount_micros + "\" is not a number  购买商品信息有误 ");
                return;
            }
            micros = *parsed;
            currency = product->price_currency_code;
        } else {
            FLogger::Log("  第三方 PayItemClick  GoodsObject IS NULL -------------" + store->Id());
        }
    } else {
        FLogger::Log("GameCenter.shopSystem.GP商品价格 == null &&  Config  IS " + store->Id());
    }
    try {
        // The campaign number travels with the order as text, next to the product id and name. A
        // standard exception thrown here is logged and must not leave the overlay blocking the
        // screen.
        shop->SetPayItemInfo(currency, micros, "购买" + row->Name(), store->Id(), row->Name(), std::to_string(m_mapId),
                             OverseaArea::google);
    } catch (const std::exception& e) {
        EndOverlay();
        FLogger::LogError(std::string(e.what()) + "  购买商品信息有误 ");
    }
}

void UIBuyWorldMapForm::OnClickBuyOk() {
    Show(buyOKPanel, false);
    Owner()->SetActive(false);
}

void UIBuyWorldMapForm::CloseWindow() { Owner()->SetActive(false); }
void UIBuyWorldMapForm::CloseBuyPanel() { Show(buyPanel, false); }

void UIBuyWorldMapForm::RefreshBuyOkPanel(std::shared_ptr<const ResBuyBattleMessage> message) {
    // Comes before the null test so that even an empty answer frees the screen.
    EndOverlay();
    if (!message) return;
    FLogger::Log(std::to_string(message->Result()) + "收到购买战役消息结果················");
    // The campaign is taken from the answer, not from m_mapId, so the success panel names the one
    // that was bought even if the form has been refreshed for another since. Result 0 is success
    // and 4 a diamond shortage; other results are only logged.
    const auto row = CampaignRow(message->BattleId());
    if (message->Result() == 0) {
        if (row) {
            SetSprite(titleBG, CampaignSprite(row->Buy_title()), false);
            SetSprite(npcIcon, CampaignSprite(row->Lock_pic()), false);
        }
        SetText(unlockText, GetBattleUnlockText(message->BattleId()));
        if (LobbyView* lobby = LobbyView::Current()) {
            // The lobby holds the world map under a more general type, so the cast decides whether
            // there is one to refresh. The refresh lets the map redraw with the new purchase.
            if (auto* map = dynamic_cast<NewWorldMap*>(lobby->m_worldMap.TryGet())) map->Refresh();
        }
        Show(buyInfo, false);
        Show(buyPanel, false);
        Show(buyOKPanel, true);
        SetBackAction(BuyMapMent, engine::Ref<engine::SceneObject>(Owner()));
    } else if (message->Result() == 4) {
        Show(buyOKPanel, false);
        MessageBox::ShowMessage("brul_提示", "brul_购买失败！您的钻石不足", true, MessageBoxButtonChoice::Ok);
    }
}

std::string UIBuyWorldMapForm::GetBattleUnlockText(std::int32_t id) {
    // Campaigns 2 to 8 map to key indices 0 to 6, so id 2 reads the first key and id 8 the
    // seventh. Other ids return an empty text here, which also keeps a negative difference from
    // turning into a huge index in the cast.
    if (id < 2 || id > 8) return "";
    return LanguageTool::GetTextByKey("brul_战役解锁提示",
                                      LanguageTool::GetTextByKey(kUnlockKeys[static_cast<std::size_t>(id - 2)]));
}

void UIBuyWorldMapForm::RegisterTypes() {
    SCREEN_TYPE(UIBuyWorldMapForm)
        SCREEN_METHODS(UIBuyWorldMapForm, OnClickRewardList, OnClickBuyButton, OnClickDiamondBtn, OnClickPayBtn,
            CloseWindow, CloseBuyPanel);
}

}  // namespace pveview
