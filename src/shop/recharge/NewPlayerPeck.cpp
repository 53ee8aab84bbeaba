/*
 * Presents the balloon offer of the recharge shop, starts its purchase and reacts to the recharge
 * answer. OnCreated looks up the goods row that ShowItem, Refresh, DaPay and ClickCard all work
 * from, so it has to run before them. DaPay only hands the order to the shop system; the outcome
 * returns as a UIShop_ResRecharge event to BuyProductCallBack, which shows the result and
 * refreshes the form.
 */
#include "shop/recharge/NewPlayerPeck.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "app/player/Player.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/recharge/RechargeMessages.h"
#include "shop/ShopHooksImpl.h"
#include "ui/tool/TemplateParts.h"
#include "shop/recharge/PayItem.h"
#include "shop/recharge/PayShop.h"
#include "shop/recharge/RechargeGoods.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageChange.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/LatePictures.h"
#include "ui/tool/UITool.h"

namespace newplayerpeckdetail {

using uiparts::SetText;
using uiparts::Show;

// Null past the end of the list, so ShowItem skips a slot that the template does not have.
template <class T>
const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& list, std::size_t k) {
    return k < list.size() ? &list[k] : nullptr;
}

}  // namespace newplayerpeckdetail

void NewPlayerPeck::OnCreated() {
    Instance.Set(this);
    GemKey = RechargeGoods::Id(RechargeGoods::Special::Balloon);
    // May be null when the table has no such row; the methods that read it check for that first.
    config = RechargeGoods::Row(GemKey);
    const engine::Ref<NewPlayerPeck> self(this);
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIShop_ResRecharge,
        Callback<std::shared_ptr<const ResRechargeMessage>, std::int32_t>(self, &NewPlayerPeck::BuyProductCallBack));
    // The title is the offer's own; the automatic language text would overwrite it.
    if (engine::Text* title = mTitle.TryGet()) {
        if (LanguageChange* automatic = title->Owner()->GetComponent<LanguageChange>()) automatic->SetEnabled(false);
    }
}

void NewPlayerPeck::OnDestroyed() {
    const engine::Ref<NewPlayerPeck> self(this);
    // Built from the same object and method as in OnCreated, so that it names the registration to
    // remove; a handler left behind would outlive the form.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIShop_ResRecharge,
        Callback<std::shared_ptr<const ResRechargeMessage>, std::int32_t>(self, &NewPlayerPeck::BuyProductCallBack));
    // Another form may have taken over Instance by now; only this form's own entry is cleared.
    if (Instance.Get() == this) Instance.Reset();
}

void NewPlayerPeck::OnFrame(float) {
    // The pictures are requested on the first frame only; the flag is set before loading, so later
    // frames return here.
    if (artRequested) return;
    artRequested = true;
    static constexpr uiparts::Picture kArt[] = {{kArtBg, "Mask/GameObject/Bg"}, {kArtLeft, "Mask/GameObject/Left"}};
    uiparts::LoadPictures(engine::Ref<engine::Script>(this), kArt);
}

void NewPlayerPeck::ShowItem() {
    if (!config) return;
    const T_gemStoreResolve& row = *config;
    newplayerpeckdetail::SetText(mTitle, LanguageTool::GetTextByKey("brul_" + row.Name()));
    if (engine::Image* icon = Icon.TryGet()) {
        // The name from the table becomes part of a resource path. One that the check rejects is
        // logged, and the icon keeps its current picture.
        if (RechargeGoods::IsSafeCell(row.Icon())) {
            icon->SetSprite(CustomResources::GetSpriteByName(std::string(PayItem::kIconFolder) + row.Icon()));
            icon->SetNativeSize();
        } else {
            FLogger::LogError("NewPlayerPeck: refused the icon name \"" + row.Icon() + "\"");
        }
    }
    newplayerpeckdetail::Show(ConfirmImg, false);
    ShopSystem* shop = shopsystems::Shop();
    const ProductJsonObject* product = shop != nullptr ? shop->GetProductCache(row) : nullptr;
    // The platform's price is preferred. Without it the table's price is shown with a dollar sign,
    // but DaPay will not start a purchase until the product is known.
    newplayerpeckdetail::SetText(Price, product != nullptr ? UITool::CalcGPCurrency(product->price)
                                                           : "$" + std::to_string(row.Price()));
    // Emptied first, because a second ShowItem would otherwise append the same rewards again.
    NewPlayerCards.clear();
    for (const auto& reward : row.RewardList()) {
        GiftItem item;
        // A reward is a list of numbers: type at 0, amount at 1 and, for a random card, the card
        // id at 3. Each length is checked first, so a shorter list leaves the remaining fields at
        // their defaults.
        if (!reward.empty()) item.GiftItemType = reward[0];
        if (reward.size() > 1) item.GiftItemNum = reward[1];
        if (item.GiftItemType == RechargeGoods::kRewardRandomCard && reward.size() > 3) item.GiftItemID = reward[3];
        NewPlayerCards.push_back(item);
    }
    bool hasCard = false;
    const engine::Ref<NewPlayerPeck> self(this);
    // Random cards go to slot 0. If there are several, each overwrites the amount, so the last
    // one's is shown.
    for (const GiftItem& item : NewPlayerCards) {
        if (item.GiftItemType != RechargeGoods::kRewardRandomCard) continue;
        hasCard = true;
        if (const auto* count = newplayerpeckdetail::At(ItemCount, 0)) newplayerpeckdetail::SetText(*count, "*" + std::to_string(item.GiftItemNum));
        if (const auto* button = newplayerpeckdetail::At(ItemBtns, 0)) {
            if (engine::Button* b = button->TryGet()) {
                // ShowItem may run more than once; without this, one click would call ClickCard
                // once per run.
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener(Callback<>(self, &NewPlayerPeck::ClickCard)).Release();
            }
        }
    }
    // The other rewards share slot 1, which is filled only when the offer also contains a random
    // card.
    if (hasCard) {
        for (const GiftItem& item : NewPlayerCards) {
            if (item.GiftItemType == RechargeGoods::kRewardRandomCard) continue;
            if (const auto* count = newplayerpeckdetail::At(ItemCount, 1)) newplayerpeckdetail::SetText(*count, "X" + std::to_string(item.GiftItemNum));
        }
    }
    // Comes last, as it sets ConfirmImg by the purchase state after the image was hidden above.
    Refresh();
}

void NewPlayerPeck::Refresh() {
    // Without a row the offer counts as not bought, so the buy object is shown.
    const bool bought = config && RechargeGoods::IsBought(*config);
    newplayerpeckdetail::Show(ConfirmImg, bought);
    newplayerpeckdetail::Show(BuyObj, !bought);
}

void NewPlayerPeck::DaPay() {
    if (!config) return;
    const T_gemStoreResolve& row = *config;
    // Only a row with Limit 0 is stopped once bought; with any other limit a bought row goes on to
    // pay. This return comes before the loading tip starts, so there is none to end.
    if (row.Limit() == 0 && RechargeGoods::IsBought(row)) {
        PayItem::ShowBoughtOnceBox(false);
        return;
    }
    // Every failure inside is thrown, so the one handler below ends the loading tip and logs the
    // cause. On success the tip is left running here.
    try {
        if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
        ShopSystem* shop = shopsystems::Shop();
        if (shop == nullptr) throw std::runtime_error("no shop state");
        const ProductJsonObject* product = shop->GetProductCache(row);
        if (product == nullptr) throw std::runtime_error("no platform price for " + row.Id());
        // Logged before it is parsed, so the log has the raw text even when the conversion fails.
        FLogger::Log("_mProductCache.price_amount_micros  " + product->price_amount_micros);
        // Micros are millionths of the currency unit: 4990000 means 4.99.
        const std::optional<std::int64_t> micros = PayItem::ProductMicros(*product);
        if (!micros) throw std::invalid_argument("the price micros \"" + product->price_amount_micros + "\" are no whole number");
        shop->SetPayItemInfo(product->price_currency_code, *micros, "购买" + row.Name(), row.Id(), row.Name(), "",
                             OverseaArea::google);
    } catch (const std::exception& e) {
        if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
        FLogger::LogError(std::string(e.what()) + "  购买商品信息有误 ");
    }
}

void NewPlayerPeck::ClickCard() {
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    // The reward form is opened first, and the card for this offer is then shown through the same
    // hook.
    tasks.OpenSignWeekRewardForm();
    tasks.ShowNewPlayerCard(config);
}

void NewPlayerPeck::BuyProductCallBack(std::shared_ptr<const ResRechargeMessage> msg, std::int32_t shopType) {
    // The event carries the shop type it belongs to; answers for another type are ignored.
    if (!msg || shopType != m_shopType) return;
    // Looked up by the goods id in the answer and not taken from config, so the text fits what was
    // actually bought.
    const auto row = RechargeGoods::Row(msg->GoodsId());
    if (!row) FLogger::LogWarning("NewPlayerPeck: no t_gemStore row for " + msg->GoodsId() + "; the message is empty");
    const std::string text = row ? UITool::AddLineBreaks(LanguageTool::GetTextByKey("brul_" + row->Des03())) : std::string();
    std::vector<std::shared_ptr<Reward>> cards;
    for (const auto& reward : msg->Rewards()) {
        // The answer is filtered for kRewardCard, whereas the offer's own row is searched for
        // kRewardRandomCard. Null entries are dropped here, so later steps need no check.
        if (reward && static_cast<std::int32_t>(reward->RewardType()) == RechargeGoods::kRewardCard) cards.push_back(reward);
    }
    // Stays empty when no card was won, so confirming the box then triggers no card display.
    Callback<> onOk;
    if (!cards.empty()) {
        const std::string goodsId = msg->GoodsId();
        // Captures copies of the cards and the id and not the form, so it still works if the form
        // is destroyed while the box is open.
        onOk = Callback<>([cards, goodsId] { CardReWard(cards, goodsId); });
    }
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage("brul_提示", text, false, 1, std::move(onOk), {}, "", "");
    // Swaps the buy object for the confirm image if the goods now count as bought.
    Refresh();
    if (ShopControl* hub = ShopControl::Current.Get()) hub->RefreshGiftBtn();
}

void NewPlayerPeck::CardReWard(const std::vector<std::shared_ptr<Reward>>& cards, const std::string& productId) {
    RechargePages::ShowCards(cards, productId, true);
}

void NewPlayerPeck::CardShowTips(const std::vector<std::shared_ptr<Reward>>& cards) { PayShop::CardShowTips(cards, true); }

void RegisterNewPlayerPeckType() {
    SCREEN_TYPE(NewPlayerPeck) SCREEN_METHODS(NewPlayerPeck, DaPay, ClickCard);
}
