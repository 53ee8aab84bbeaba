/*
 * Draws one pack's tile in the shop and answers its buttons. RefreshPack drives the drawing: it
 * caches the pack, works out the prices, writes badge and limit or lock texts, remakes the model
 * and sets the buttons. Its steps overwrite each other's results, so their order decides what is
 * seen, and canBuyPack has the last word for the two points packs. The buy handlers pass the
 * cached pack and the CurrentPack prices on to CardPackPurchase, so they use what the last refresh
 * worked out. Events and adverts lead back into the same fields.
 */
#include "shop/packs/CardPack.h"

#include <algorithm>
#include <string>

#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "cards/screens/ScreenParts.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/SrcFactory.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/assets/AssetTypes.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "shop/ShopHooksImpl.h"
#include "ui/tool/TemplateParts.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/packs/PackSortFunc.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/stores/CurrencyUtil.h"
#include "shop/stores/ShopControl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace cardpackdetail {

using uiparts::SetText;
using uiparts::Show;

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string(); }

// UITool keeps the grey as bytes, while SetColor takes channels from 0 to 1, so 255 becomes 1.0.
engine::Color Grey() {
    const engine::Color32 c = UITool::GreyWhiteFont;
    return engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    return AssetLoader::Load<engine::Sprite>("Sprites/" + name);
}

void Place(const engine::Ref<engine::SceneObject>& row, float x, float y) {
    engine::SceneObject* object = row.TryGet();
    if (object == nullptr) return;
    if (engine::UiRect* rect = object->GetTransform()->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(x, y));
}

void Size(const engine::Ref<engine::SceneObject>& row, float w, float h) {
    engine::SceneObject* object = row.TryGet();
    if (object == nullptr) return;
    if (engine::UiRect* rect = object->GetTransform()->AsUiRect()) rect->SetSizeDelta(engine::Vector2(w, h));
}

// A sprite that does not load leaves the old one in place. The native size is taken after the
// sprite is set, because it depends on it.
void ButtonLook(const engine::Ref<engine::Image>& image, const std::string& sprite, bool nativeSize) {
    engine::Image* i = image.TryGet();
    if (i == nullptr) return;
    if (auto s = Sprite(sprite)) i->SetSprite(std::move(s));
    if (nativeSize) i->SetNativeSize();
}

// A missing map and a missing id both count as 0, so callers can treat an absent system like a
// pack that was never opened.
std::int32_t CountOf(Map<std::int32_t, std::int32_t>* map, std::int32_t id) {
    std::int32_t n = 0;
    if (map != nullptr) map->TryGetValue(id, n);
    return n;
}

// The player's id is part of the key, so accounts on one device keep their own tips: player 7 and
// pack 3 give "7PackTips3". Without player data the id is 0.
StoredPrefs::IntKey PackTipsKey(std::int32_t packId) {
    const std::int64_t player = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    return {std::to_string(player) + "PackTips" + std::to_string(packId), 0};
}

// The tile's handlers, registered as it starts and unregistered as it goes; the advert handler, which only
// a pack with adverts adds, goes on its own.
void Listen(CardPack* tile, bool on) {
    const engine::Ref<CardPack> self(tile);
    // One list serves both directions, so a handler added here is also removed when the tile goes.
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UICardUnlockHint, Callback<>(self, &CardPack::OnCardUnlockHint));
        handle(UIEventDefine::UIRrefeshBuyInfo, Callback<std::int32_t>(self, &CardPack::RefreshCard));
    });
}

}  // namespace cardpackdetail

using cardpackdetail::SetText;

// Tests a table's name before it becomes part of an asset path. An empty name is refused too, as
// it would leave just the folder.
bool CardPack::IsLogicalAssetName(std::string_view name) {
    return !name.empty() && CustomResources::IsSafeName(name);
}

// Gives 0 until RefreshPack has cached a row.
std::int32_t CardPack::PackId() const { return _packCache.cardBean ? _packCache.cardBean->Id() : 0; }

// ---- lifecycle ----

void CardPack::OnCreated() {
    const engine::Ref<CardPack> self(this);
    // Own ties each listener's handle to the tile.
    if (engine::Button* b = goldBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &CardPack::GoldBuy)));
    if (engine::Button* b = diamondBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &CardPack::DiamondBuy)));
    if (engine::Button* b = dustBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &CardPack::DustBuy)));
    // The advert area starts hidden by scale and stays active; OpenAds sets the scale to 1 and
    // CardPackCloseAds sets it back to 0.
    if (engine::SceneObject* ads = FBAdsTran.TryGet()) ads->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
    for (const auto& control : {AdIconBtn, AdTextBtn}) {
        if (engine::Button* b = control.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &CardPack::PlayAdOnClick)));
    }
}

void CardPack::OnStarted() {
    // Done before the early returns below, so a tile without the advert button or its decoration
    // still gets its events.
    cardpackdetail::Listen(this, true);
    engine::Button* adIcon = AdIconBtn.TryGet();
    if (adIcon == nullptr) return;
    auto decoration = AssetLoader::Load<engine::Template>(kAdvertDecoration);
    engine::SceneObject* made = UITool::CreateObject(decoration, adIcon->Owner()->GetTransform());
    if (made == nullptr) return;
    if (engine::Transform* video = made->GetTransform()->Find("ad_video")) {
        // Points the button's visual feedback at the decoration's "ad_video" graphic instead of
        // its own.
        adIcon->targetGraphic = engine::Ref<engine::Graphic>(video->Owner()->GetComponent<engine::Graphic>());
    }
}

void CardPack::OnDestroyed() {
    cardpackdetail::Listen(this, false);
    // Runs for every tile, including those that never added the advert handler, as listensToAds is
    // not consulted here.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::CloseAds,
                                                   Callback<>(engine::Ref<CardPack>(this), &CardPack::CardPackCloseAds));
}

// ---- refresh ----

void CardPack::Prices(const T_cardshopResolve& row, std::int32_t opened) {
    // Picks one of three prices: free openings left, nothing extracted yet, or the price for the
    // current extractNum. The first two read the price at count 0.
    const CurrencyUtil& currency = CurrencyUtil::Instance();
    CardPackPrice price;
    if (opened < row.Free()) {
        price = currency.GetCardCurrencyOrPrice(row.Id(), 0);
        // A free opening clears the gold price alone; diamonds and dust keep theirs. LimitTexts
        // later takes the zero as the sign of a free pack.
        price.gold = 0;
    } else if (_packCache.extractNum < 1) {
        price = currency.GetCardCurrencyOrPrice(row.Id(), 0);
        if (PackSortFunc::InHalfPriceList(row.Id())) {
            // Whole-number division drops the half: 101 diamonds become 50.
            price.diamond /= 2;
        } else if (row.Id() == 3 && Player::IsFunctionUnlocked(row.Unlock())) {
            // Pack 3 gets the half price only while its function is unlocked; packs on the
            // half-price list get it without that test.
            price.diamond /= 2;
        }
    } else {
        price = currency.GetCardCurrencyOrPrice(row.Id(), _packCache.extractNum);
    }
    // RefeshIcon draws these three fields and the buy handlers pass them on, so a change of price
    // has to go through them.
    CurrentPackCoin = price.gold;
    CurrentPackDiamond = price.diamond;
    CurrentPackDust = price.dust;
}

void CardPack::BadgeAndPoints(const T_cardshopResolve& row) {
    const std::int32_t id = row.Id();
    engine::Text* caption = nullptr;
    if (engine::SceneObject* badge = m_teJia.TryGet()) {
        caption = uiparts::ChildOf<engine::Text>(badge->GetTransform(), "text").TryGet();
    }
    const auto badgeCaption = [&](const char* key) {
        if (caption != nullptr) caption->SetText(LanguageTool::GetTextByKey(key));
    };
    // Starts from a hidden badge and an empty points text, so a tile reused for another pack shows
    // nothing of the last one.
    cardpackdetail::Show(m_teJia, false);
    SetText(IntegralCountText, "");
    // The first-purchase offer, for pack 3 and the half-price list, never for packs 1 and 2. Pack
    // 3 shows it at extractNum 0 and drops it from 1 on.
    if (!(_packCache.extractNum > 0 || id == 1 || id == 2) && (PackSortFunc::InHalfPriceList(id) || id == 3)) {
        SetText(IntegralCountText, LanguageTool::GetTextByKey("brul_种族包首次购买显示"));
        if (m_teJia) {
            cardpackdetail::Show(m_teJia, true);
            badgeCaption("brul_种族包首次购买显示");
        }
    }
    // Runs after the offer above and replaces its text with the points a draw earns, from the
    // row's Mark.
    if (id == 11) {
        cardpackdetail::Show(m_teJia, false);
        badgeCaption("brul_钻石打折优惠");
        SetText(IntegralCountText, LanguageTool::GetTextByKey("brul_抽包获取积分", row.Mark()));
    }
    // Shows the badge with the new-pack caption and leaves the points text as it is.
    if (id == 15 && m_teJia) {
        cardpackdetail::Show(m_teJia, true);
        badgeCaption("brul_新卡包标签");
    }
}

void CardPack::LimitTexts(const T_cardshopResolve& row, std::int32_t opened, bool& buyable) {
    CardPackageSystem* packs = shopsystems::CardPacks();
    const std::string limitKey = "brul_" + row.CardDes2();
    // A row without free openings: the gold price is shown, and the remaining-count text depends
    // on which limit the row has. A daily limit is tested before a total one.
    if (row.Free() < 1) {
        cardpackdetail::Show(freeAdmissionText, false);
        if (engine::Image* icon = CoinIcon.TryGet()) icon->Owner()->SetActive(true);
        if (engine::Text* text = CurrentPackCoinText.TryGet()) text->Owner()->SetActive(true);
        if (row.DayTimes() >= 1) {
            // Daily purchases come from PackPayTimes and not from the opened count. With 5 a day
            // and 3 made, 2 are left; at 5 the pack is switched off.
            const std::int32_t left =
                row.DayTimes() - cardpackdetail::CountOf(packs != nullptr ? &packs->PackPayTimes() : nullptr, row.Id());
            SetText(RemainCountText, LanguageTool::GetTextByKey(limitKey, std::max(left, 0)));
            if (left <= 0) {
                SetPackDisable();
                // Tells RefreshPack to draw the tile as locked and makes canBuyPack return early,
                // so the buttons are not enabled again.
                buyable = false;
            }
        } else if (row.Num() < 1) {
            SetText(RemainCountText, LanguageTool::GetTextByKey(limitKey));
        } else {
            // Limits the shown number to 0 or more, should the opened count exceed Num.
            SetText(RemainCountText, LanguageTool::GetTextByKey(limitKey, std::max(row.Num() - opened, 0)));
        }
    } else if (CurrentPackCoin < 1) {
        // While free openings last, Prices has set the gold price to 0, so the free label takes
        // the place of coin and price. With 3 free and 1 opened the text says 2.
        if (engine::Text* text = CurrentPackCoinText.TryGet()) text->Owner()->SetActive(false);
        if (engine::Image* icon = CoinIcon.TryGet()) icon->Owner()->SetActive(false);
        cardpackdetail::Show(freeAdmissionText, true);
        SetText(RemainCountText, LanguageTool::GetTextByKey("brul_免费次数: {0}", row.Free() - opened));
    } else {
        // The free openings are used up and the pack has a gold price, so coin and price come
        // back.
        cardpackdetail::Show(freeAdmissionText, false);
        if (engine::Image* icon = CoinIcon.TryGet()) icon->Owner()->SetActive(true);
        if (engine::Text* text = CurrentPackCoinText.TryGet()) text->Owner()->SetActive(true);
        SetText(RemainCountText, LanguageTool::GetTextByKey(limitKey));
    }
    if (LockText) {
        // Copies the text written above, so it has to come last. A pack with neither limit gets an
        // empty lock text.
        SetText(LockText, row.DayTimes() > 0 || row.Num() > 0 ? cardpackdetail::TextOf(RemainCountText) : std::string());
    }
}

void CardPack::LockedTexts(const T_cardshopResolve& row) {
    // Takes away a badge that BadgeAndPoints may have just shown, so this has to run after it.
    cardpackdetail::Show(m_teJia, false);
    const auto& functions = SrcFactory::t_functionContainer;
    const auto f = functions ? functions->GetBean(row.Unlock()) : nullptr;
    // Without the function's row, type and value are 0 and the text is still built from them.
    const std::int32_t type = f ? f->Type() : 0;
    const std::int32_t value = f ? f->Value() : 0;
    const std::string unlockText = Format(CurrencyUtil::Instance().GetUnlockDocs(type), value);
    SetText(RemainCountText, unlockText);
    // The two points packs unlock by total draws and name that number in the lock text; the other
    // packs repeat the general unlock text.
    if (row.Id() == kPointsPackA || row.Id() == kPointsPackB) {
        SetText(LockText, LanguageTool::GetTextByKey("brul_累计抽包{0}次解锁", value));
    } else {
        SetText(LockText, unlockText);
    }
    SetPackDisable();
}

void CardPack::MakeModel(const T_cardshopResolve& row) {
    // The old model goes before anything below can return, so a refused or missing model leaves an
    // empty reference and not the previous pack's picture.
    if (UICardSkeleton* old = skeletonModel.TryGet()) engine::SceneObject::Destroy(old->Owner());
    skeletonModel = {};
    // The tip on pack 1 appears from 150 gold on.
    const bool rich = Player::PlayerData && Player::PlayerData->Gold > 149;
    cardpackdetail::Show(tipObj, row.Id() == 1 && rich);
    // The name comes from the table row and is joined to the model folder below, so it is tested
    // first.
    if (!IsLogicalAssetName(row.Picture())) {
        FLogger::LogError("CardPack: refused the model name \"" + row.Picture() + "\" of pack " + std::to_string(row.Id()));
        return;
    }
    engine::Image* image = PackImage.TryGet();
    auto model = AssetLoader::Load<engine::Template>(kModelFolder + row.Picture());
    engine::SceneObject* made = UITool::CreateObject(model, image != nullptr ? image->Owner()->GetTransform() : nullptr);
    if (made != nullptr) {
        made->SetName(row.Picture());
        made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        if (UICardSkeleton* skeleton = made->GetComponent<UICardSkeleton>()) {
            // Initialised before the reference is kept, since RefeshIcon calls RefeshSkeleton on
            // it right after MakeModel.
            skeleton->InitSkeleton();
            skeletonModel = engine::Ref<UICardSkeleton>(skeleton);
        }
    }
    Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void CardPack::RefreshPack(const PackStruc& pack) {
    // A pack without a row changes nothing and keeps the last cache.
    if (!pack.cardBean) return;
    _packCache = pack;
    const T_cardshopResolve& row = *pack.cardBean;
    CardPackageSystem* packs = shopsystems::CardPacks();
    const std::int32_t opened = cardpackdetail::CountOf(packs != nullptr ? &packs->PackTimes() : nullptr, row.Id());
    // Alpha 0 makes the image itself invisible; it serves as the parent of the model that
    // MakeModel puts there.
    if (engine::Image* image = PackImage.TryGet()) image->SetColor(engine::Color(1, 1, 1, 0));
    Prices(row, opened);
    SdkHooks& sdk = AppHook<SdkHooks>::Current();
    if (sdk.NowAdsPos() == SdkHooks::kAdsPosCardPackStore && sdk.NowAdsPackId() == row.Id()) {
        OpenAds();
        // A tile is refreshed many times, and the flag keeps the close handler from being added
        // again each time.
        if (!listensToAds) {
            listensToAds = true;
            EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseAds,
                                                         Callback<>(engine::Ref<CardPack>(this), &CardPack::CardPackCloseAds));
        }
    }
    // Has to follow Prices, which sets the full price anew on each refresh, so the discount is
    // taken once and does not build up. It has to come before RefeshIcon, which draws the result.
    if (packs != nullptr && packs->AdSalePackageId == row.Id()) AdDiscount();
    if (engine::Image* icon = CoinIcon.TryGet()) icon->SetSprite(cardpackdetail::Sprite("UI/Common/gold_new"));
    if (engine::Image* icon = DiamondIcon.TryGet()) icon->SetSprite(cardpackdetail::Sprite("UI/Common/diamond_new"));
    SetText(PackText, LanguageTool::GetTextByKey("brul_" + row.Name()));
    BadgeAndPoints(row);
    Owner()->SetActive(true);
    const bool unlocked = Player::IsFunctionUnlocked(row.Unlock());
    bool buyable = unlocked;
    if (unlocked) {
        // Enables first, because LimitTexts may switch the pack off again when its daily limit is
        // reached.
        SetPackEnable();
        LimitTexts(row, opened, buyable);
    } else {
        LockedTexts(row);
        buyable = false;
    }
    // The model must exist before RefeshIcon gives it its locked or unlocked look.
    MakeModel(row);
    RefeshIcon(buyable);
    // Comes last, so that a points pack without purchase rights overrides the enabled look set
    // above.
    canBuyPack(buyable, row.Id());
}

void CardPack::RefreshCard(std::int32_t packId) {
    // Passes the tile's own cache, so the assignment in RefreshPack copies the object onto itself.
    // Events for other packs are ignored.
    if (_packCache.cardBean && _packCache.cardBean->Id() == packId) RefreshPack(_packCache);
}

void CardPack::PriceRow(const engine::Ref<engine::SceneObject>& row, const engine::Ref<engine::Text>& text,
                        std::int32_t price, std::int32_t currency, bool unlocked) {
    if (price < 1) {
        cardpackdetail::Show(row, false);
        return;
    }
    cardpackdetail::Show(row, true);
    // Red for a locked pack, white when the player can pay, light red when not. Holding exactly
    // the price counts as enough: 100 for 100 is white.
    const std::string colour = !unlocked ? "FF0000"
                               : CurrencyUtil::Instance().GetPlayerCurrency(currency) >= price ? "FFFFFF"
                                                                                              : "FF7A7AFF";
    SetText(text, UITool::AddColor(colour, std::to_string(price)));
}

void CardPack::RefeshIcon(bool unlocked) {
    // Kept for OnCardPackClick, which marks the tip as read only on an unlocked pack.
    isUnLock = unlocked;
    if (UICardSkeleton* model = skeletonModel.TryGet()) model->RefeshSkeleton(!unlocked);
    // The numbers 13, 0 and 1 are the ids under which GetPlayerCurrency is asked for diamonds,
    // gold and dust.
    PriceRow(DiamondObj, DiamondText, CurrentPackDiamond, 13, unlocked);
    PriceRow(GoldObj, CurrentPackCoinText, CurrentPackCoin, 0, unlocked);
    PriceRow(DustObj, DustText, CurrentPackDust, 1, unlocked);
    // A dust price wins over the others: its row takes the middle place and the gold and diamond
    // rows are hidden, even if they have a price.
    if (CurrentPackDust != 0) {
        cardpackdetail::Show(DustObj, true);
        cardpackdetail::Show(GoldObj, false);
        cardpackdetail::Show(DiamondObj, false);
        cardpackdetail::Place(DustObj, -15, -15);
        cardpackdetail::ButtonLook(DustBtnImage, "UI/Common/button_blue_long", true);
    } else {
        cardpackdetail::Show(DustObj, false);
        if (CurrentPackCoin != 0 && CurrentPackDiamond != 0) {
            // Two prices share the width, so both buttons get a fixed 130 by 67 and do not take
            // their sprite's native size.
            cardpackdetail::Place(GoldObj, -83, -15);
            cardpackdetail::Size(GoldObj, 130, 67);
            cardpackdetail::ButtonLook(goldBtnImage, "UI/Common/button_green", false);
            cardpackdetail::Place(DiamondObj, 60, -15);
            cardpackdetail::Size(DiamondObj, 130, 67);
            cardpackdetail::ButtonLook(diamondBtnImage, "UI/Common/button_blue_2", false);
        } else if (CurrentPackCoin != 0) {
            cardpackdetail::Place(GoldObj, -15, -15);
            cardpackdetail::ButtonLook(goldBtnImage, "UI/Common/button_blue_long", true);
            cardpackdetail::Show(DiamondObj, false);
        } else {
            // Diamonds alone, and also the case with no price at all. PriceRow has then already
            // hidden the diamond row, so placing it shows nothing.
            cardpackdetail::Place(DiamondObj, -15, -15);
            cardpackdetail::ButtonLook(diamondBtnImage, "UI/Common/button_blue_long", true);
            cardpackdetail::Show(GoldObj, false);
        }
    }
    cardpackdetail::Show(LockImage, !unlocked);
    // The tip stays until a click on the unlocked pack stores 1 under this player's key.
    cardpackdetail::Show(tips, unlocked && cardpackdetail::PackTipsKey(PackId()).Get() != 1);
}

void CardPack::canBuyPack(bool unlocked, std::int32_t packId) {
    if (packId != kPointsPackA && packId != kPointsPackB) return;
    // A pack that is still locked keeps the unlock text from LockedTexts.
    if (!unlocked) return;
    CardPackageSystem* packs = shopsystems::CardPacks();
    std::int32_t rights = 0;
    if (packs != nullptr) {
        std::shared_ptr<CardPackageCanBuyInfo> info;
        // A missing entry and an empty pointer both leave the rights at 0.
        if (packs->M_DicCardPackCanBuyInfos().TryGetValue(packId, info) && info) rights = info->CanBuyTimes();
    }
    if (rights < 1) {
        if (LockText) {
            BuyInfoItem item;
            const bool found = packs != nullptr && packs->MapBuyInfo().TryGetValue(packId, item);
            // Also protects the division below, as a step of 0 or less never reaches it.
            if (!found || item.Dust <= 0) {
                // Without the points setting there is no number to show; the pack still cannot be bought.
                FLogger::LogWarning("CardPack: no points per purchase right for pack " + std::to_string(packId));
                SetText(LockText, "");
            } else {
                const std::int32_t points = Player::PlayerData ? Player::PlayerData->Points : 0;
                const std::int32_t step = item.Dust;
                // Points still missing to the next multiple of the step: with step 100 and 250
                // points, 100 * 3 - 250 = 50. At exactly 200 points it gives 100, a full step,
                // never 0. The product is taken in 64 bits.
                const std::int64_t needed = static_cast<std::int64_t>(step) * (points / step + 1) - points;
                SetText(LockText, LanguageTool::GetTextByKey("brul_卡包_解锁购买次数", static_cast<std::int32_t>(needed)));
            }
        }
        SetPackDisable();
        return;
    }
    if (LockText) SetText(LockText, LanguageTool::GetTextByKey("brul_剩余可购买", rights));
    SetPackEnable();
}

void CardPack::SetLooks(bool enabled) {
    const auto material = enabled ? std::shared_ptr<engine::Material>() : UITool::DisColor();
    // The pack image takes no grey material in either state; the model shows the lock through
    // RefeshSkeleton.
    if (engine::Image* image = PackImage.TryGet()) image->SetMaterial(nullptr);
    for (const auto& image : {CoinIcon, DiamondIcon, DustIcon, goldBtnImage, diamondBtnImage, DustBtnImage}) {
        if (engine::Image* i = image.TryGet()) i->SetMaterial(material);
    }
    const engine::Color colour = enabled ? engine::Color::white : cardpackdetail::Grey();
    for (const auto& text : {PackText, CurrentPackCoinText, DiamondText, DustText}) {
        if (engine::Text* t = text.TryGet()) t->SetColor(colour);
    }
    for (const auto& button : {goldBtn, diamondBtn, dustBtn}) {
        // Look and clicks change together, so a greyed tile's buy buttons do not respond.
        if (engine::Button* b = button.TryGet()) b->SetInteractable(enabled);
    }
}

void CardPack::SetPackEnable() { SetLooks(true); }
void CardPack::SetPackDisable() { SetLooks(false); }

void CardPack::AdDiscount() {
    const auto& globals = SrcFactory::t_globalContainer;
    const auto row = globals ? globals->GetBean(kAdvertDiscountRow) : nullptr;
    // The percentage is the part still to pay: 80 turns 300 diamonds into 240. Without the row,
    // 100 leaves the price unchanged.
    const std::int32_t percent = row ? row->IntValue() : 100;
    // Single precision, as the game computes it: exact for the prices the tables hold.
    CurrentPackDiamond = static_cast<std::int32_t>(static_cast<float>(CurrentPackDiamond) * static_cast<float>(percent) / 100.0f);
    const bool short_ = CurrencyUtil::Instance().GetPlayerCurrency(13) < CurrentPackDiamond;
    SetText(DiamondText, UITool::AddColor(short_ ? "FF7A7AFF" : "FFFFFF", std::to_string(CurrentPackDiamond)));
}

// ---- buying ----

void CardPack::GoldBuy() {
    CardPackPurchase::Buy(_packCache, PackCurrency::Gold, CurrentPackCoin, [] { CardPackPurchase::GoldTutorialStep(); });
}

void CardPack::DustBuy() { CardPackPurchase::Buy(_packCache, PackCurrency::Dust, CurrentPackDust); }

void CardPack::DiamondBuy() {
    // The callback keeps a copy of the id and not the tile, so it does not depend on the tile
    // still being there or showing the same pack.
    const std::int32_t id = PackId();
    CardPackPurchase::Buy(_packCache, PackCurrency::Diamond, CurrentPackDiamond,
                          [id] { CardPackPurchase::SpendAdvertDiscount(id); });
}

void CardPack::BuyPack() {
    // No detail popup while a pack is being opened.
    if (CardPackPurchase::IsOpening()) return;
    ShopControl* hub = ShopControl::Current.Get();
    if (hub == nullptr) return;
    if (PackDetailShow* popup = hub->packDetailShow.TryGet()) popup->ShowPack(_packCache);
}

void CardPack::OnCardPackClick() {
    ShopControl* hub = ShopControl::Current.Get();
    if (hub != nullptr) {
        if (CardPackageDetailShow* detail = hub->cardDesObj.TryGet()) detail->Show(_packCache);
    }
    cardpackdetail::Show(tips, false);
    // A click on a locked tile does not use up the tip, which can then still appear once the pack
    // is unlocked.
    if (isUnLock) cardpackdetail::PackTipsKey(PackId()).Set(1);
}

void CardPack::SetSkeletonLayer(std::int32_t layer) {
    UICardSkeleton* model = skeletonModel.TryGet();
    if (model == nullptr) return;
    // Passing true takes in inactive children as well. MakeModel builds a new model on each
    // refresh and sets no order, so the layer has to be set again afterwards.
    for (engine::Renderer* renderer : model->Owner()->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->sortingOrder = layer;
    }
}

void CardPack::OnCardUnlockHint() {
    if (!_packCache.cardBean) return;
    const T_cardshopResolve& row = *_packCache.cardBean;
    // Packs up to id 3, card type 1 and pack 12 give no unlock hint.
    if (row.Id() <= 3 || row.CardType() == 1 || row.Id() == 12) return;
    if (!Player::JustReachedUnlock(row.Unlock())) return;
    ShopControl* hub = ShopControl::Current.Get();
    if (hub == nullptr) return;
    auto& queue = hub->cardShopIDs;
    // The event can come again while an id is still waiting in the queue, so an id already there
    // is not added twice.
    if (std::find(queue.begin(), queue.end(), row.Id()) == queue.end()) queue.push_back(row.Id());
}

// ---- advert ----

void CardPack::OpenAds() {
    if (engine::SceneObject* ads = FBAdsTran.TryGet()) ads->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void CardPack::CardPackCloseAds() {
    if (engine::SceneObject* ads = FBAdsTran.TryGet()) ads->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
}

void CardPack::PlayAdOnClick() {
    const engine::Ref<CardPack> self(this);
    // Confirming leads to PlayAd; cancelling reports the refusal to the SDK hook. The tile is held
    // through a Ref while the box is open.
    MessageBox::ShowMessage("brul_广告", "brul_广告_前往观看弹窗", false, MessageBoxButtonChoice::OkAndCancel,
                            Callback<>(self, &CardPack::PlayAd),
                            Callback<>([] { AppHook<SdkHooks>::Current().PutRefuseAds(); }), "brul_广告_前往观看",
                            "brul_取消", true);
}

void CardPack::PlayAd() {
    // Hides the advert area before the advert starts, so its buttons are gone in the meantime.
    CardPackCloseAds();
    AppHook<SdkHooks>::Current().StartAds(SdkHooks::kAdsPosCardPackStore);
}

// ---- registration ----

void RegisterCardPackType() {
    // BuyPack and OnCardPackClick are listed by name because OnCreated connects neither of them.
    // The badge's text is listed as a path because BadgeAndPoints looks it up itself.
    SCREEN_TYPE(CardPack)
        SCREEN_METHODS(CardPack, BuyPack, OnCardPackClick)
        .ChildPaths({"m_teJia/text"});
}
