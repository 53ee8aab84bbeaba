/*
 * Runs the shop screen: creates the hub on first use, switches between its seven sections and
 * leads back to what lay beneath. Show prepares the button groups, back action and currencies,
 * then passes the section to ShowShopSection, which refuses a locked store, marks the chosen
 * button and lets some sections' own screens fill themselves. BackOnClick hides the shop and
 * restores the lobby or campaign. The payment channel lives in a stored pref per account and is
 * copied to the shop system whenever it is needed. Two older server messages refresh the packs and
 * set the countdown that OnFrame turns into text.
 */
#include "shop/stores/ShopControl.h"

#include <chrono>
#include <exception>
#include <iterator>
#include <string>

#include "app/core/ClientSetting.h"
#include "app/core/Launcher.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/lobby/NewWorldMap.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/assets/AssetTypes.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/older/Network.h"
#include "net/older/OlderTime.h"
#include "foundation/proto/DateTime.pb.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/ShopHooksImpl.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/TemplateParts.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/packs/PackShop.h"
#include "shop/recharge/NewPlayerPeck.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/stores/GiftsShop.h"
#include "shop/stores/ShopSystem.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace shopcontroldetail {

using uiparts::SetText;
using uiparts::Show;

// A gift-button or mystery-button image: grey while its store is locked.
void Grey(const engine::Ref<engine::Image>& image, bool grey) {
    // Passing a null material takes the grey off again, so one call serves both locking and
    // unlocking.
    if (engine::Image* i = image.TryGet()) i->SetMaterial(grey ? UITool::DisColor() : nullptr);
}

template <class T>
const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& list, std::int32_t k) {
    // The template's lists may hold fewer entries than there are sections; a missing entry gives
    // null, which the callers skip.
    return k >= 0 && static_cast<std::size_t>(k) < list.size() ? &list[static_cast<std::size_t>(k)] : nullptr;
}

// The packs still to open before the mystery store unlocks.
std::int32_t PacksToMysteryStore() {
    const auto& table = SrcFactory::t_functionContainer;
    const auto row = table ? table->GetBean(ShopControl::kMysteryFunction) : nullptr;
    // Only a row of type 1 counts packs; without one the answer is 0. A row value of 20 with a
    // PackNum of 15 gives 5.
    if (!row || row->Type() != 1) return 0;
    CardPackageSystem* packs = shopsystems::CardPacks();
    return row->Value() - (packs != nullptr ? packs->PackNum() : 0);
}

// A box with one OK button, through the message box hook.
void Box(const std::string& title, const std::string& text) {
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage(title, text, false, 1, {}, {}, "", "");
}

// The object's back-key registration, added when the template gives it none.
UIManagement* BackKeyEntry(const engine::Ref<engine::SceneObject>& o) {
    return UIManagementOf(o.TryGet());
}

bool MysteryLocked() { return !Player::IsFunctionUnlocked(ShopControl::kMysteryFunction); }

// Without player data the id is 0, so the sign time is then read and written under id 0.
std::int64_t PlayerId() { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }

// The account is part of the key, so accounts on one device keep separate channels.
StoredPrefs::IntKey OverseaAreaKey() { return {ClientSetting::Account + "OverseaArea", 0}; }

// A stored number other than bluePay's reads as google, so an unexpected value never reaches the
// shop system.
OverseaArea StoredChannel() {
    return OverseaAreaKey().Get() == static_cast<std::int32_t>(OverseaArea::bluePay) ? OverseaArea::bluePay
                                                                                       : OverseaArea::google;
}

}  // namespace shopcontroldetail

// ---- statics ----

ShopControl* ShopControl::Instance() {
    if (ShopControl* hub = Current.Get()) return hub;
    // Nothing can be opened without a UI root, so callers have to expect null. Once a hub exists,
    // OnCreated has put it in Current and the line above returns it.
    if (UIManager::Instance().UIRoot() == nullptr) return nullptr;
    return UIManager::Instance().Open<ShopControl>(UILevelDefine::KNone, kTemplate);
}

// Clears the static state, which would otherwise outlive the hub it was set for.
void ShopControl::ResetStatics() {
    Current.Reset();
    CurrentPurchasePack = PackStruc{};
    mPackShopConsumeType = 0;
    RefreshInfo.clear();
}

// Language keys in section order, turned into text by ShowShopSection. The order has to match the
// section indexes 0 to 6 used there and in SectionTint.
const std::array<const char*, ShopControl::kSections>& ShopControl::ShopTitle() {
    static const std::array<const char*, kSections> titles = {"brul_卡牌商店", "brul_祝福神殿", "brul_粉尘商店",
                                                               "brul_专家商店", "brul_内购商店", "brul_礼包商店",
                                                               "brul_新手特惠"};
    return titles;
}

const engine::Color* ShopControl::SectionTint(std::int32_t index) {
    constexpr auto rgb = [](int r, int g, int b) {
        // Scales 0 to 255 channels to the 0 to 1 range of the colour type, so 255 becomes 1.0.
        return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f);
    };
    static const std::array<engine::Color, kSections> tints = {rgb(248, 129, 53), rgb(248, 129, 53), rgb(248, 129, 53),
                                                               rgb(46, 157, 249),  rgb(248, 129, 53), rgb(255, 101, 255),
                                                               rgb(248, 129, 53)};
    // Null tells TintBackground to leave the present colour alone.
    if (index < 0 || index >= kSections) return nullptr;
    return &tints[static_cast<std::size_t>(index)];
}

// ---- lifecycle ----

void ShopControl::OnCreated() {
    // Set before the rest, so that an Instance call made during the setup finds this hub instead
    // of opening another.
    Current.Set(this);
    const engine::Ref<ShopControl> self(this);
    Network& older = Network::Instance();
    older.RegisterMessageHandler(S2C_CardPackRefreshCount, Network::MessageHandler(self, &ShopControl::RefreshShopCallback));
    older.RegisterMessageHandler(S2C_ShopTimedAutoRefresh, Network::MessageHandler(self, &ShopControl::RefreshShopTime));
    for (std::int32_t id = 3; id <= 17; ++id) CardIds.push_back(id);
    UseUiCamera();
    // Called for its effect alone: the box gets its back-key registration, and the result is not
    // needed.
    shopcontroldetail::BackKeyEntry(RefreshBox);
    // An entry set in the template is kept; otherwise the one on the shop canvas is used, to which
    // Show later gives the back action.
    if (!uiment) uiment = engine::Ref<UIManagement>(shopcontroldetail::BackKeyEntry(ShopCanvas));
    ScaleCardBg();
    // Section 0 has no lock, so this cannot be refused and the hub starts with a valid section.
    // The canvas is hidden right after and stays so until Show.
    ShowShopSection(0);
    shopcontroldetail::Show(ShopCanvas, false);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICurrency_Refresh,
                                                 Callback<>(self, &ShopControl::OnCurrencyRefresh));
    ListenPackResults(true);
    ShopSystem* shop = shopsystems::Shop();
    if (shop != nullptr) {
        shop->mOverseaArea = shopcontroldetail::StoredChannel();
        SdkHooks& sdk = AppHook<SdkHooks>::Current();
        // The flags sit on the shop system and not on the hub, so a hub created later does not ask
        // for the same prices again.
        if (!shop->isGetShopList) {
            shop->isGetShopList = true;
            sdk.GetProductPrices();
        }
        if (!shop->isGetThirdList) {
            shop->isGetThirdList = true;
            sdk.GetThirdPartyProductPrices(sdk.Area());
        }
    }
}

void ShopControl::UseUiCamera() {
    // HasInstance is asked first so that the manager is not reached for when there is none; the
    // canvases then get an empty camera ref.
    engine::Camera* camera = UIManager::HasInstance() ? UIManager::Instance().UICamera() : nullptr;
    for (const engine::Ref<engine::SceneObject>* panel : {&ShopCanvas, &PackShowCanvas, &OpenPackCanvas}) {
        engine::SceneObject* object = panel->TryGet();
        engine::Canvas* canvas = object != nullptr ? object->GetComponent<engine::Canvas>() : nullptr;
        if (canvas != nullptr) canvas->worldCamera = engine::Ref<engine::Camera>(camera);
    }
}

// A screen wider than kCardBgAspect enlarges the background in proportion: an aspect 1.2 times as
// wide gives 1.2 times the base scale. Narrower screens keep the base, and so does a size of 0 or
// less, which would otherwise divide by zero or give a meaningless aspect.
float ShopControl::CardBgScale(std::int32_t screenWidth, std::int32_t screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return kCardBgBaseScale;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return aspect > kCardBgAspect ? kCardBgBaseScale * aspect / kCardBgAspect : kCardBgBaseScale;
}

void ShopControl::ScaleCardBg() {
    engine::SceneObject* back = CardBg.TryGet();
    if (back == nullptr) return;
    const float scale = CardBgScale(engine::Screen::Width(), engine::Screen::Height());
    back->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

engine::Routine ShopControl::RefreshPackRect() { co_await engine::Seconds{0.3f}; }

void ShopControl::OnDestroyed() {
    const engine::Ref<ShopControl> self(this);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICurrency_Refresh,
                                                   Callback<>(self, &ShopControl::OnCurrencyRefresh));
    ListenPackResults(false);
    // A newer hub that has already taken the slot keeps it.
    if (Current.Get() == this) Current.Reset();
}

void ShopControl::OnFrame(float) {
    if (!hasLocalTime) return;
    const std::int64_t seconds = static_cast<std::int64_t>((localTime - DateTime::Now()).TotalSeconds());
    // The text is rebuilt only when the whole second changes: 59.8 and 59.2 seconds left both
    // truncate to 59 and format once. At zero or below the last text stays until the server sends
    // a new time.
    if (seconds <= 0 || seconds == shownSeconds) return;
    shownSeconds = seconds;
    RefreshInfo = UITool::dateTime(seconds);
}

// ---- opening ----

void ShopControl::Show(std::int32_t shopType) {
    shopcontroldetail::Show(OpenPackCanvas, false);
    MilaBox = false;
    if (Player::IsGiftUnlocked()) {
        // The last visit to the gift section, written by ShowShopSection, decides whether today's
        // tips still show. While the gift store is locked both tips stay hidden.
        SignOpenTime = StoredPrefs::SignTime(shopcontroldetail::PlayerId()).Get();
        SetTime(SignOpenTime);
    } else {
        shopcontroldetail::Show(GiftTip1, false);
        shopcontroldetail::Show(GiftTip2, false);
    }
    m_shopType = static_cast<ShopsType>(shopType);
    switch (m_shopType) {
        case ShopsType::BlessShop:
        case ShopsType::DiamondShop:
        case ShopsType::GiftsShop:
        case ShopsType::PlayerNewShop: {
            // These four sections share two button groups, and the new-player offer decides
            // between them: group 2 when it can be bought, group 3 when it cannot.
            const bool offer = IsHaveNewPlayer();
            shopcontroldetail::Show(ButtonGroup1, false);
            shopcontroldetail::Show(ButtonGroup2, offer);
            shopcontroldetail::Show(ButtonGroup3, !offer);
            break;
        }
        case ShopsType::CardShop:
        case ShopsType::DustShop:
        case ShopsType::MysteriousShop:
            shopcontroldetail::Show(ButtonGroup1, true);
            shopcontroldetail::Show(ButtonGroup2, false);
            shopcontroldetail::Show(ButtonGroup3, false);
            break;
        // An unknown type leaves the button groups as they were.
        default: break;
    }
    const engine::Ref<ShopControl> self(this);
    Launcher::SetBackAction(Callback<>(self, &ShopControl::BackOnClick));
    // Every screen's close handler goes with it, as the game does; screens that need one register again.
    EventManager::Instance().UnRegisterType(UIEventDefine::CloseCurrentForm);
    RefreshGold();
    shopcontroldetail::Show(ShopCanvas, true);
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm() && isInitFinish) tutorial.DoGuideUI(GuideValue(UIGuide::TapShop), 0);
    // Runs after the canvas is visible, so a locked section shows its box over the shop while the
    // section chosen before stays in place.
    ShowShopSection(shopType);
    if (ShopSystem* shop = shopsystems::Shop()) shop->SendReqRechargesMessage();
    if (UIManagement* entry = uiment.TryGet()) entry->SetOpenAction(Callback<>(self, &ShopControl::BackOnClick));
}

void ShopControl::SetTime(std::int32_t signTime) {
    const std::int64_t now = ServerTime();
    // Cuts the time down to a multiple of 86400 seconds. With now at 1700000000 the remainder is
    // 80000 and the day starts at 1699920000, so a sign time between that and 1700006400 hides
    // both tips.
    const std::int64_t dayStart = now - now % 86400;
    const bool visitedToday = dayStart < signTime && signTime < dayStart + 86400;
    shopcontroldetail::Show(GiftTip1, !visitedToday);
    shopcontroldetail::Show(GiftTip2, !visitedToday);
}

// The offer exists for as long as the recharge map holds its product; without a shop system there
// is none.
bool ShopControl::IsHaveNewPlayer() const {
    ShopSystem* shop = shopsystems::Shop();
    return shop != nullptr && shop->MapRecharge().ContainsKey(kNewPlayerProduct);
}

// ---- sections ----

void ShopControl::ShowShopSection(std::int32_t index) {
    // Read once, because the same two answers refuse a section here and grey its button in the
    // loop below.
    const bool mysteryLocked = shopcontroldetail::MysteryLocked();
    const bool giftLocked = !Player::IsGiftUnlocked();
    if (index == 3 && mysteryLocked) {
        shopcontroldetail::Box("brul_解锁条件",
                               LanguageTool::GetTextByKey("brul_神秘商店解锁条件", shopcontroldetail::PacksToMysteryStore()));
        // Returns before shownSection or a button changes, so a refused choice leaves the current
        // section whole.
        return;
    }
    if (index == 5 && giftLocked) {
        shopcontroldetail::Box("brul_提示", "brul_卡组礼包首日解锁条件");
        return;
    }
    shownSection = index;
    shopcontroldetail::Show(CurrencyBar, index != 6);
    // An index outside the seven sections keeps the old title; in the loop below it matches no
    // button, so all are switched off.
    if (index >= 0 && index < kSections) shopcontroldetail::SetText(TitleText, LanguageTool::GetTextByKey(ShopTitle()[static_cast<std::size_t>(index)]));
    ShopSystem* shop = shopsystems::Shop();
    for (std::int32_t k = 0; k < kSections; ++k) {
        const auto* down = shopcontroldetail::At(ButtonDown, k);
        const auto* player = shopcontroldetail::At(PlayerDown, k);
        const auto* area = shopcontroldetail::At(AreaLength, k);
        const bool selected = k == index;
        if (down != nullptr) uiparts::Enable(*down, selected);
        if (player != nullptr) uiparts::Enable(*player, selected);
        if (area != nullptr) shopcontroldetail::Show(*area, selected);
        if (selected) {
            // Hidden first for whichever section is chosen; only section 4 in Southeast Asia
            // brings it back.
            shopcontroldetail::Show(PaySelect, false);
            if (k == 4) {
                if (AppHook<SdkHooks>::Current().isSoutheastAsia()) {
                    shopcontroldetail::Show(PaySelect, true);
                    // Read from the pref again on each visit, because GoogleBtn and SelectOtherBtn
                    // write it and then come back here to have it applied.
                    const OverseaArea channel = shopcontroldetail::StoredChannel();
                    if (shop != nullptr) shop->mOverseaArea = channel;
                    // The selected area was switched on a few lines above. With bluePay it is
                    // hidden again and ThirdPayShop takes its place, so just one of the two is
                    // visible.
                    if (area != nullptr) shopcontroldetail::Show(*area, channel == OverseaArea::google);
                    shopcontroldetail::Show(ThirdPayShop, channel == OverseaArea::bluePay);
                } else {
                    // Elsewhere google is forced on the shop system alone; the pref keeps the
                    // player's choice.
                    if (shop != nullptr) shop->mOverseaArea = OverseaArea::google;
                    shopcontroldetail::Show(ThirdPayShop, false);
                }
            } else {
                shopcontroldetail::Show(ThirdPayShop, false);
            }
            // Choosing the card section fills the pack store again and asks the server for the
            // pack counts.
            if (PackShop* store = PackShop::Instance.Get(); k == 0 && store != nullptr) {
                store->InitShopItem();
                Networker::Instance().SendMessage(ReqCardPackageTimesMessage{}, ReqCardPackageTimesMessage::ID);
            }
        }
        if (k == 5) {
            if (giftLocked) {
                // The grey would not be seen on a disabled image, so a locked store's images are
                // switched on first.
                uiparts::Enable(GiftBtnImage, true);
                uiparts::Enable(GiftBtnImage2, true);
            }
            shopcontroldetail::Grey(GiftBtnImage, giftLocked);
            shopcontroldetail::Grey(GiftBtnImage2, giftLocked);
        }
        if (k == 3 && down != nullptr) {
            // Has to follow the general Enable above, which switches the image off when another
            // section is selected: a locked mystery store keeps it on, in grey.
            uiparts::Enable(*down, index == 3 || mysteryLocked);
            shopcontroldetail::Grey(*down, mysteryLocked);
        }
    }
    if (index == 5) {
        // Opening the gift section counts as the day's visit. The stored server time makes SetTime
        // hide the tips for the rest of that day, and the lines below hide them at once, in the
        // lobby too.
        StoredPrefs::SignTime(shopcontroldetail::PlayerId()).Set(ServerTime());
        shopcontroldetail::Show(GiftTip1, false);
        shopcontroldetail::Show(GiftTip2, false);
        if (LobbyView* lobby = LobbyView::Current()) lobby->ShowShopTip(false);
        if (GiftsShop* gifts = GiftsShop::Instance.Get()) gifts->ShowGiftsShop();
    } else if (index == 6) {
        if (NewPlayerPeck* offer = NewPlayerPeck::Instance.Get()) offer->ShowItem();
    }
    engine::Image* left = BigBackLeft.TryGet();
    if (left == nullptr) return;
    // The large background is loaded on first need; once the image has its sprite, only the tint
    // changes.
    if (left->sprite) {
        TintBackground(index);
        return;
    }
    const engine::Ref<ShopControl> self(this);
    const engine::Ref<engine::Image> leftRef = BigBackLeft;
    AssetLoader::LoadAsync<engine::Sprite>(
        "Sprites/UI/Shop/shop_bg_max",
        [self, leftRef, index](bool ok, std::shared_ptr<engine::Sprite> sprite) {
            // The load may end after the hub or the image is gone, so both refs are tested before
            // use.
            ShopControl* hub = self.TryGet();
            engine::Image* image = leftRef.TryGet();
            if (!ok || !sprite || hub == nullptr || image == nullptr) return;
            // The image is enabled only now, together with its sprite, so that it does not show
            // empty while loading.
            image->SetEnabled(true);
            image->SetSprite(std::move(sprite));
            hub->TintBackground(index);
        },
        ResourceLoadFlag::Reference);
}

void ShopControl::TintBackground(std::int32_t index) {
    const engine::Color* tint = SectionTint(index);
    if (tint == nullptr) return;
    if (engine::Image* back = ShopBack.TryGet()) back->SetColor(*tint);
}

void ShopControl::GoogleBtn() {
    // Written before the call below, which reads the channel back from the pref; the other way
    // round it would show the old one.
    shopcontroldetail::OverseaAreaKey().Set(static_cast<std::int32_t>(OverseaArea::google));
    ShowShopSection(4);
}

void ShopControl::SelectOtherBtn() {
    shopcontroldetail::OverseaAreaKey().Set(static_cast<std::int32_t>(OverseaArea::bluePay));
    ShowShopSection(4);
}

void ShopControl::RefreshGold() {
    const PlayerDataInfo* data = Player::PlayerData.get();
    // Without player data the three amounts show 0 instead of stale numbers.
    shopcontroldetail::SetText(GoldText, std::to_string(data != nullptr ? data->Gold : 0));
    shopcontroldetail::SetText(DustText, std::to_string(data != nullptr ? data->Dust : 0));
    shopcontroldetail::SetText(DiamondText, std::to_string(data != nullptr ? data->Diamonds : 0));
}

void ShopControl::RefreshShop() {
    ShopSystem* shop = shopsystems::Shop();
    if (shop == nullptr) return;
    shop->isGetShopList = false;
    shop->isGetShopList = true;
    AppHook<SdkHooks>::Current().GetProductPrices();
}

void ShopControl::ShowDesc(const std::string& titleName, const std::string& info, std::shared_ptr<engine::Sprite> sprite) {
    shopcontroldetail::SetText(DescTitle, titleName);
    shopcontroldetail::SetText(DescInfo, UITool::AddLineBreaks(info));
    if (engine::Image* picture = DescImage.TryGet()) {
        // Without a sprite the picture is disabled, so that the image of an earlier description
        // does not stay visible.
        picture->SetEnabled(static_cast<bool>(sprite));
        if (sprite) {
            picture->SetSprite(std::move(sprite));
            // Takes the size from the sprite, so it has to come after SetSprite.
            picture->SetNativeSize();
        }
    }
    shopcontroldetail::Show(DescPanel, true);
}

void ShopControl::CloseDesc() {
    if (DescPanel && DescPanel->ActiveSelf()) shopcontroldetail::Show(DescPanel, false);
}

void ShopControl::HideRefreshBox() { shopcontroldetail::Show(RefreshBox, false); }

void ShopControl::ShowRefreshBox(const std::string& text, Callback<> OkEvent, Callback<bool> boolAction) {
    const engine::Ref<ShopControl> self(this);
    // Show drops every handler of this event, so the box registers its own each time it opens.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseCurrentForm, Callback<>(self, &ShopControl::HideRefreshBox));
    shopcontroldetail::SetText(RefreshBoxText, text);
    shopcontroldetail::Show(RefreshBox, true);
    if (engine::Button* ok = RefreshBoxOkBtn.TryGet()) {
        // The box is reused: without this, one click would also run the actions of earlier
        // openings. The toggle below needs the same.
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener(OkEvent).Release();
    }
    if (engine::Toggle* toggle = RefreshBoxToggle.TryGet()) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener(boolAction).Release();
    }
}

void ShopControl::RefreshCardPackage(std::int32_t index) {
    // Only section 0 has packs to refresh; other indexes do nothing, and neither does a call
    // without a pack store.
    if (PackShop* store = PackShop::Instance.Get(); index == 0 && store != nullptr) store->RefreshCardPackage();
}

// ---- leaving ----

void ShopControl::BackOnClick() {
    // May be null, so each lobby step below tests it, while the campaign and back-key steps run
    // either way.
    LobbyView* lobby = LobbyView::Current();
    if (lobby != nullptr) {
        lobby->ShowMainUIAnima(true);
        lobby->CheckWelfareRedDot();
        shopcontroldetail::Show(lobby->GameMainCanvasObj, true);
        // Only the world-map scene object: opening the world map would hide the lobby's main group (and
        // with it the PvP and campaign entrances) behind a map nobody asked for.
        if (engine::SceneObject* scene = lobby->M_UIWorldMapScene()) scene->SetActive(true);
    }
    PveHooks& pve = AppHook<PveHooks>::Current();
    // 0 brings the campaign scene back, and setting -1 keeps a later return from doing so again
    // unless EnterType is set anew.
    if (EnterType == 0) {
        pve.ShowScenePve();
        EnterType = -1;
    }
    if (pve.WarMapActive()) {
        // An active war map gets the back key for itself. The hook is looked up when the key is
        // pressed, not when the action is set.
        Launcher::SetBackAction(Callback<>([] { AppHook<PveHooks>::Current().BackHome(); }));
    } else {
        Launcher::SetBackAction({});
        if (lobby != nullptr) lobby->OnUnlockFunction();
    }
    if (isInPve) pve.ShowCanvasPve();
    shopcontroldetail::Show(ShopCanvas, false);
    if (lobby != nullptr) pve.WorldMapRefresh(lobby->m_worldMap.TryGet());
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::TapShopBack), 0);
    if (lobby != nullptr && lobby->isTreasuryPVPShow()) {
        EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPDiamondRefresh);
    }
    // The flag makes this happen on the first return only, until something resets it.
    if (!Player::isShowShopTip) {
        if (lobby != nullptr) lobby->ShowShopTip(false);
        Player::isShowShopTip = true;
    }
    // Closes the popup only if it is really visible, which takes in its parents as well as itself.
    if (PackDetailShow* popup = packDetailShow.TryGet(); popup != nullptr && popup->Owner()->ActiveInHierarchy()) {
        popup->ClosePack();
    }
    AppHook<CardHooks>::Current().ClosePackDetail();
}

// ---- older link ----

void ShopControl::RefreshShopCallback(std::istream&) { RefreshCardPackage(0); }

void ShopControl::RefreshShopTime(std::istream& body) {
    try {
        // Reads the stream to its end, binary bytes included, since the parser wants the whole
        // body at once.
        const std::string bytes((std::istreambuf_iterator<char>(body)), std::istreambuf_iterator<char>());
        wire::DateTime message;
        // Sends a malformed body to the same handler as a failed conversion. localTime is assigned
        // only after parsing and conversion have succeeded, so an error leaves the running
        // countdown as it was.
        if (!message.ParseFromString(bytes)) throw OlderTimeError("not a date-time message");
        OlderTime time;
        time.value = message.value();
        time.scale = message.scale();
        // Converted to local time because OnFrame subtracts DateTime::Now() from it.
        localTime = time.ToDateTime().ToLocalTime();
        hasLocalTime = true;
        // OnFrame shows only positive counts, so -1 matches none and the text is rewritten even if
        // the new time has the same seconds left.
        shownSeconds = -1;
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("ShopControl: unreadable timed-refresh time, the previous one is kept: ") + e.what());
    }
}

// ---- registration ----

void RegisterShopControlType() {
    SCREEN_TYPE(ShopControl)
        SCREEN_METHODS(ShopControl, BackOnClick, ShowShopSection, GoogleBtn, SelectOtherBtn, CloseDesc)
        SCREEN_ROUTINES(ShopControl, RefreshPackRect);
}
