/*
 * Runs the screen that reveals a bought pack. Creation looks up the controls, puts a card tile in
 * the slots and ties the buttons to their handlers; the screen object is then reused from one
 * opening to the next. OpenPack fills the tiles and makes the effects while the screen is hidden,
 * and Play then activates it, which leads through OnEnabled to the removal of effects left by the
 * previous opening. OKend closes the screen, tells the shop hub and the lobby, and either offers
 * the starter blessing or broadcasts the refresh events. The list of current effects links these
 * steps: it has to be complete before the screen is activated.
 */
#include "shop/packs/CardPackAni.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/core/ClientSetting.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/PlayerRulesHooks.h"
#include "app/profile/UIPrieceForm.h"
#include "cards/screens/ScreenParts.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "shop/ShopHooksImpl.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/TemplateParts.h"
#include "shop/packs/CardInPack.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/recharge/BlessSystem.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/UITool.h"

namespace cardpackani_detail {

// Finds a node by path and gives back the node's object, its transform or a component on it,
// depending on T. A missing path is logged and yields an empty reference, so callers test the
// result instead of failing. A node that exists but lacks the component is not logged.
template <class T>
engine::Ref<T> Get(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    if (t == nullptr) {
        FLogger::LogWarning("CardPackAni: the screen has no " + path);
        return {};
    }
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return engine::Ref<engine::SceneObject>(t->Owner());
    } else if constexpr (std::is_same_v<T, engine::Transform>) {
        return engine::Ref<engine::Transform>(t);
    } else {
        return engine::Ref<T>(t->Owner()->template GetComponent<T>());
    }
}

using uiparts::Show;

// A button the screen does not have is skipped, so OnCreated can bind its buttons without testing
// them first.
void Bind(const engine::Ref<engine::Button>& button, Callback<> action) {
    if (engine::Button* b = button.TryGet()) b->onClick.AddListener(std::move(action)).Release();
}

// The effects a rarity shows: border and glow, and the border's position under the tile.
struct RarityEffects {
    // Both templates stay null for a rarity without effects, and OpenPack then creates nothing.
    std::shared_ptr<engine::Template> border;
    std::shared_ptr<engine::Template> glow;
    // Applies to the border alone; the glow sits at the tile's origin.
    engine::Vector3 at;
};

// The names of the effects an opening leaves under a tile: rarity border, rarity glow, dust.
constexpr std::array<std::string_view, 3> kEffectNames = {"particle", "particle1", "particlefenchen"};

// Gives 0 when there is no pack system, which StatisticOf treats like a first opening.
std::int32_t PackTimesOf(std::int32_t packId) {
    CardPackageSystem* packs = shopsystems::CardPacks();
    std::int32_t count = 0;
    if (packs != nullptr) packs->PackTimes().TryGetValue(packId, count);
    return count;
}

// The statistic type of an opening of `packId` with `openCount` openings so far; 0 for none.
std::int32_t StatisticOf(std::int32_t packId, std::int32_t openCount) {
    // Packs 1 and 2 are matched before the count is looked at, so they report on every opening.
    // The others report only while the count is at most 1: pack 7 gives kDiamondPack at count 1
    // and 0 at count 2. Moving the count test up would silence repeat openings of packs 1 and 2.
    if (packId == 1) return CardPackAni::kNewbiePack;
    if (packId == 2) return CardPackAni::kJourneyPack;
    if (openCount > 1) return 0;
    if (packId == 3) return CardPackAni::kElitePack;
    if (packId >= 4 && packId <= 10) return CardPackAni::kDiamondPack;
    if (packId == 12) return CardPackAni::kAdvancedPack;
    return 0;
}

}  // namespace cardpackani_detail

// Built on the first call and kept from then on: eleven fixed paths, then the five slots, sixteen
// in all.
const std::vector<std::string>& CardPackAni::ChildPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p = {"Button/button_panel/Left/closeBtn",
                                      "Button/button_panel/Right/goldBtn/price",
                                      "Button/button_panel/Right/diamondBuy/price",
                                      "Button/button_panel/Right/DustBuy/price",
                                      "cardbag/cardpack/image",
                                      "Button/ShareFB",
                                      "Button/ShareQQ/Icon",
                                      "Button/ShareQQ/ShareLogo",
                                      "Button/progress/Slider/bg/button",
                                      "Button/RecommendRoot/UIRecommendCardsTips/Bg",
                                      "Button/prieceNode"};
        // Slot paths count from 1 while m_packCard counts from 0, so SlotPath(1) belongs to index
        // 0.
        for (std::int32_t i = 1; i <= CardPackCount; ++i) p.push_back(SlotPath(i));
        return p;
    }();
    return paths;
}

// The range is tested before the cast, since a negative index would turn into a huge unsigned one.
// The tile is looked up anew on each call, through the name "card" that OnCreated gives it.
CardInPack* CardPackAni::Tile(std::int32_t i) const {
    if (i < 0 || i >= CardPackCount) return nullptr;
    engine::Transform* slot = m_packCard[static_cast<std::size_t>(i)].TryGet();
    return slot != nullptr ? uiparts::ChildOf<CardInPack>(slot, "card").TryGet() : nullptr;
}

// ---- creation ----

void CardPackAni::OnCreated() {
    namespace d = cardpackani_detail;
    Instance.Set(this);
    const engine::Ref<CardPackAni> self(this);
    engine::Transform* root = Owner()->GetTransform();
    m_clostBtn = d::Get<engine::Button>(root, "Button/button_panel/Left/closeBtn");
    m_goldBtn = d::Get<engine::Button>(root, "Button/button_panel/Right/goldBtn");
    m_diamond = d::Get<engine::Button>(root, "Button/button_panel/Right/diamondBuy");
    m_dustBtn = d::Get<engine::Button>(root, "Button/button_panel/Right/DustBuy");
    m_packBg = d::Get<engine::Image>(root, "cardbag/cardpack/image");
    m_shareFB = d::Get<engine::Button>(root, "Button/ShareFB");
    m_shareQQ = d::Get<engine::Button>(root, "Button/ShareQQ");
    m_shareQQIcon = d::Get<engine::SceneObject>(root, "Button/ShareQQ/Icon");
    m_shareLogo = d::Get<engine::SceneObject>(root, "Button/ShareQQ/ShareLogo");
    m_progressSliderObj = d::Get<engine::SceneObject>(root, "Button/progress");
    m_button = d::Get<engine::Button>(root, "Button/progress/Slider/bg/button");
    RecommendBut = d::Get<engine::SceneObject>(root, "Button/RecommendRoot");
    uiRecommendCardsTips = d::Get<UIRecommendCardsTips>(root, "Button/RecommendRoot/UIRecommendCardsTips");
    animator = engine::Ref<engine::Animator>(Owner()->GetComponentInChildren<engine::Animator>(true));
    // The currency bar is optional: without its node or its template object mUIPrieceForm stays
    // empty, and no warning is logged here.
    if (engine::Transform* node = root->Find("Button/prieceNode")) {
        engine::SceneObject* bar = UITool::CreateObject(CustomResources::GetTemplateByName(kCurrencyBar), node);
        if (bar != nullptr) mUIPrieceForm = engine::Ref<UIPrieceForm>(bar->GetComponent<UIPrieceForm>());
    }
    m_cardUI = CustomResources::GetTemplateByName(CardInPack::kTemplate);
    for (std::int32_t i = 0; i < CardPackCount; ++i) {
        m_packCard[static_cast<std::size_t>(i)] = d::Get<engine::Transform>(root, SlotPath(i + 1));
        engine::Transform* slot = m_packCard[static_cast<std::size_t>(i)].TryGet();
        engine::SceneObject* tile = slot != nullptr ? UITool::CreateObject(m_cardUI, slot) : nullptr;
        // A slot without a tile is left as it is; Tile then returns null for it and OpenPack
        // passes over it.
        if (tile == nullptr) continue;
        // Tile and ClearOldEffects find the tile by this exact name, so the three places have to
        // change together.
        tile->SetName("card");
        tile->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        tile->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        // Effects hang under the tile and inherit this scale. The border's own scale of 1000
        // therefore comes out as 0.01 * 1000 = 10 relative to the slot.
        tile->GetTransform()->SetLocalScale(engine::Vector3(0.01f, 0.01f, 0.01f));
    }
    // A clear image over the whole screen takes the taps that miss a control.
    engine::Image* cover = Owner()->GetComponent<engine::Image>();
    // An image already on the root is reused, and its colour is overwritten with the clear one.
    if (cover == nullptr) cover = Owner()->AddComponent<engine::Image>();
    cover->SetColor(engine::Color(1, 1, 1, 0));
    d::Bind(m_clostBtn, Callback<>(self, &CardPackAni::OKend));
    d::Bind(m_goldBtn, Callback<>(self, &CardPackAni::onBuyGold));
    d::Bind(m_diamond, Callback<>(self, &CardPackAni::onBuyDiamond));
    d::Bind(m_dustBtn, Callback<>(self, &CardPackAni::onBuyDust));
    d::Bind(m_shareFB, Callback<>(self, &CardPackAni::ShareFB));
    // Templates are fetched once here; OpenPack makes new objects from them for every opening.
    m_whiteParticle = CustomResources::GetTemplateByName("Effect/cardborderewh");
    m_blueParticle = CustomResources::GetTemplateByName("Effect/cardborderbl");
    m_purpleParticle = CustomResources::GetTemplateByName("Effect/cardborderpu");
    m_orangeParticel = CustomResources::GetTemplateByName("Effect/cardborderye");
    m_blueParticle1 = CustomResources::GetTemplateByName("Effect/eff_cardopen_lv3");
    m_purpleParticle1 = CustomResources::GetTemplateByName("Effect/eff_cardopen_lv4");
    m_orangeParticel1 = CustomResources::GetTemplateByName("Effect/eff_cardopen_lv5");
    if (UIRecommendCardsTips* tip = uiRecommendCardsTips.TryGet()) {
        tip->SetBack(1);
        tip->Owner()->GetTransform()->SetLocalPosition(engine::Vector3(0, kTipY, 0));
        if (tip->Bg) {
            if (auto* bg = tip->Bg->Owner()->GetComponent<engine::Button>()) {
                bg->onClick.AddListener(Callback<>(self, &CardPackAni::OnGetIntoRecommend)).Release();
            }
        }
    }
    if (m_shareFB) m_shareFB->Owner()->SetActive(true);
    if (m_shareQQ) m_shareQQ->Owner()->SetActive(false);
    // OKend broadcasts this same event, so closing the screen also reaches this object's own
    // RefreshCard.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIRrefeshBuyInfo,
                                                 Callback<std::int32_t>(self, &CardPackAni::RefreshCard));
    uiment = engine::Ref<UIManagement>(UIManagementOf(Owner()));
}

void CardPackAni::OnDestroyed() {
    // The callback is built again rather than stored, so it has to name the same object and method
    // as the registration in OnCreated.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIRrefeshBuyInfo, Callback<std::int32_t>(engine::Ref<CardPackAni>(this), &CardPackAni::RefreshCard));
    // The slot is emptied only if it still points here; a newer screen that has taken it over
    // stays registered.
    if (Instance.Get() == this) Instance.Reset();
}

void CardPackAni::OnEnabled() {
    ClearOldEffects();
    cardpackani_detail::Show(m_shareLogo, false);
    // Uses the same handler as the close button, so both ways run the full closing sequence.
    if (UIManagement* entry = uiment.TryGet()) entry->SetOpenAction(Callback<>(engine::Ref<CardPackAni>(this), &CardPackAni::OKend));
}

// Hidden along with the screen, so the next opening does not begin with the old bar; Play decides
// afresh whether to show it.
void CardPackAni::OnDisabled() { cardpackani_detail::Show(m_progressSliderObj, false); }

// Effects of an earlier opening go once the screen shows again. The new ones were made while it was
// hidden, so only objects this opening did not make are destroyed: a slot whose earlier card had no
// effect keeps the new card's.
void CardPackAni::ClearOldEffects() {
    namespace d = cardpackani_detail;
    for (std::int32_t i = 0; i < CardPackCount; ++i) {
        engine::Transform* slot = m_packCard[static_cast<std::size_t>(i)].TryGet();
        engine::Transform* tile = slot != nullptr ? slot->Find("card") : nullptr;
        if (tile == nullptr) continue;
        for (engine::Transform* child : tile->Children()) {
            const std::string& name = child->Owner()->Name();
            // Children with other names belong to the tile itself and must survive, so a new kind
            // of effect has to be added to kEffectNames to be removed here.
            if (std::find(d::kEffectNames.begin(), d::kEffectNames.end(), name) == d::kEffectNames.end()) continue;
            // The name cannot tell old from new, because an old Rare border and a new Epic one are
            // both called "particle". Only the object's identity in currentEffects does.
            const bool current = std::any_of(currentEffects.begin(), currentEffects.end(),
                                             [child](const engine::Ref<engine::SceneObject>& e) { return e.TryGet() == child->Owner(); });
            if (!current) engine::SceneObject::Destroy(child->Owner());
        }
    }
}

// ---- the opening ----

void CardPackAni::OpenPack(const Ints& cardIds, const Flags& newFlags, const Ints& dust, const Ints& copies) {
    namespace d = cardpackani_detail;
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::BuyNewbiePack), 0);
    // Clearing the lists destroys nothing. The earlier objects merely stop counting as current,
    // which is what lets ClearOldEffects pick them out.
    tempPar.clear();
    currentEffects.clear();
    std::vector<std::int32_t> kept;
    // Each pass adds exactly one entry to tempPar, also on the two early exits, so entry i always
    // belongs to slot i.
    for (std::size_t i = 0; i < cardIds.size(); ++i) {
        CardInPack* tile = Tile(static_cast<std::int32_t>(i));
        if (tile == nullptr) {
            tempPar.emplace_back();
            continue;
        }
        tile->RefreshCard(cardIds[i], newFlags[i], dust[i], copies[i]);
        // Read after the tile's RefreshCard, so that the effect belongs to the card just set. A
        // dust amount of 1 or more keeps the card out of the recommendation: amounts 0, 20, 0, 0,
        // 0 pass on four ids.
        if (dust[i] >= 1 && tile->particle) currentEffects.push_back(tile->particle);
        if (dust[i] < 1) kept.push_back(cardIds[i]);
        const auto card = DBtools::GetCardMod(cardIds[i]);
        // The tile has been filled and the id sorted into kept by now, so a card without a
        // definition loses only its border and glow.
        if (!card) {
            FLogger::LogError("CardPackAni: card " + std::to_string(cardIds[i]) + " has no definition; its tile shows no rarity");
            tempPar.emplace_back();
            continue;
        }
        d::RarityEffects fx;
        // A rarity not listed leaves fx empty and gets no effects. The Rare border sits 5 units
        // lower than the other two.
        switch (card->Rarity) {
            case CardRarity::Rare: fx = {m_blueParticle, m_blueParticle1, engine::Vector3(-5, -59, 0)}; break;
            case CardRarity::Epic: fx = {m_purpleParticle, m_purpleParticle1, engine::Vector3(-5, -54, 0)}; break;
            case CardRarity::Legendary: fx = {m_orangeParticel, m_orangeParticel1, engine::Vector3(-5, -54, 0)}; break;
            default: break;
        }
        engine::Transform* at = tile->Owner()->GetTransform();
        engine::SceneObject* border = fx.border ? UITool::CreateObject(fx.border, at) : nullptr;
        if (border != nullptr) {
            border->GetTransform()->SetLocalPosition(fx.at);
            border->GetTransform()->SetLocalScale(engine::Vector3(1000, 1000, 1000));
            border->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 180, 0));
            border->SetName(std::string(d::kEffectNames[0]));
            currentEffects.emplace_back(border);
        }
        if (engine::SceneObject* glow = fx.glow ? UITool::CreateObject(fx.glow, at) : nullptr) {
            glow->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            glow->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            glow->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
            glow->SetName(std::string(d::kEffectNames[1]));
            // The glow is recorded as current but not in tempPar, so ReactivateCards leaves it
            // alone.
            currentEffects.emplace_back(glow);
        }
        tempPar.push_back(border != nullptr ? engine::Ref<engine::SceneObject>(border) : engine::Ref<engine::SceneObject>());
    }
    // Needs the finished kept list, and Play needs the finished effect list: activating the screen
    // earlier would let ClearOldEffects destroy effects just made.
    PlayCardRecommend(kept);
    Play();
    Refresh();
    SendStatistic();
}

void CardPackAni::SendStatistic() const {
    const PackStruc& pack = ShopControl::CurrentPurchasePack;
    // Without a recorded purchase there is no pack to report.
    if (!pack.cardBean) return;
    const std::int32_t packId = pack.cardBean->Id();
    const std::int32_t openCount = cardpackani_detail::PackTimesOf(packId);
    // Type 0 means nothing to report and ends here; otherwise the opening count goes along as
    // text.
    if (const std::int32_t type = cardpackani_detail::StatisticOf(packId, openCount)) {
        AppHook<SdkHooks>::Current().AppFlyer(type, {std::to_string(openCount)});
    }
}

void CardPackAni::Play() {
    Owner()->SetActive(true);
    if (engine::Animator* player = animator.TryGet()) {
        player->SetEnabled(true);
        player->Play(kAnimState);
    }
    const auto& table = SrcFactory::t_integralContainer;
    // A missing table counts as 0 rows.
    const std::int32_t rows = table ? static_cast<std::int32_t>(table->GetList().size()) : 0;
    // The bar is for rewards still to come. With 8 rows, a count of 8 hides it and a count of 7
    // starts the ShowSlider routine.
    if (AppHook<PlayerRulesHooks>::Current().IntegralRewardCount() == rows) {
        cardpackani_detail::Show(m_progressSliderObj, false);
    } else {
        StartRoutine(ShowSlider());
    }
}

void CardPackAni::HideTip() {
    if (UIRecommendCardsTips* tip = uiRecommendCardsTips.TryGet()) {
        tip->SetStartTime(10);
        // Back to the height set in OnCreated, so the next showing starts from the same place.
        tip->Owner()->GetTransform()->SetLocalPosition(engine::Vector3(0, kTipY, 0));
        tip->Owner()->SetActive(false);
    }
}

// Closes the screen first and deals with the purchase afterwards, so it also closes properly when
// no purchase is recorded; only the blessing, the tutorial step and the events are then left out.
void CardPackAni::OKend() {
    HideTip();
    Owner()->SetActive(false);
    if (ShopControl* hub = ShopControl::Current.Get()) hub->FinishOpenPack();
    LobbyView* lobby = LobbyView::Current();
    if (lobby != nullptr) lobby->ShowMainUIAnima(true);
    cardpackani_detail::Show(m_progressSliderObj, false);
    // A reference to the shared record, not a copy: the code below relies on cardBean staying set
    // until the last broadcast.
    const PackStruc& pack = ShopControl::CurrentPurchasePack;
    if (!pack.cardBean) return;
    BlessSystem* bless = shopsystems::Bless();
    const std::shared_ptr<SumRechargeInfo> record = bless != nullptr ? bless->SumInfo : nullptr;
    FLogger::LogFormat("购买卡包ID = {0}， 启程祝福消息结构 = {1}， 消息中时间 = {2}",
                       {engine::Boxed(pack.cardBean->Id()), engine::Boxed(record ? record->ToString() : std::string("null")),
                        engine::Boxed(record ? record->Time() : 0)});
    const StoredPrefs::IntKey blessed = StoredPrefs::Bless01(ClientSetting::Account);
    // The offer appears for pack 1 only, needs a blessing record with a time above 0, and is made
    // once per account, as the stored flag remembers.
    if (pack.cardBean->Id() == 1 && record && record->Time() > 0 && !blessed.Has()) {
        if (lobby != nullptr) lobby->ShowBless();
        if (auto box = Hook<MessageBoxHook>::Get()) {
            box->ShowMessage("brul_提示", "brul_恭喜你开启了启程祝福活动", false, 1,
                             Callback<>(engine::Ref<CardPackAni>(this), &CardPackAni::StarterBlessingOk), {}, "brul_前往", "");
        }
        blessed.Set(1, true);
        // Skips the tutorial step and the broadcasts below. StarterBlessingOk makes up for the
        // tutorial step and the unlock event once the player confirms, but does not send the
        // buy-info event.
        return;
    }
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::ExitPackOpeningAnimation), 0);
    EventManager::Instance().Broadcast(UIEventDefine::UICardUnlokShow);
    EventManager::Instance().Broadcast(UIEventDefine::UIRrefeshBuyInfo, pack.cardBean->Id());
}

// Follows the message box shown by OKend, which has already hidden the screen and called
// FinishOpenPack, so both have to tolerate being done twice. It then leaves the shop as well, so
// that the player ends up in the lobby.
void CardPackAni::StarterBlessingOk() {
    LobbyView* lobby = LobbyView::Current();
    if (lobby != nullptr) lobby->ShowBlessButton();
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::ExitPackOpeningAnimation), 0);
    EventManager::Instance().Broadcast(UIEventDefine::UICardUnlokShow);
    Owner()->SetActive(false);
    ShopControl* hub = ShopControl::Current.Get();
    if (hub != nullptr) hub->FinishOpenPack();
    if (lobby != nullptr) lobby->ShowMainUIAnima(true);
    if (hub != nullptr) {
        // The detail popup is closed before the hub goes back.
        if (PackDetailShow* popup = hub->packDetailShow.TryGet()) popup->ClosePackDetail();
        hub->BackOnClick();
    }
    if (lobby != nullptr) lobby->ShowWorldMapUI(false);
}

void CardPackAni::ShareFB() { AppHook<SdkHooks>::Current().ShareFB(); }

void CardPackAni::ReactivateCards() {
    for (const auto& effect : tempPar) {
        // Covers both an empty entry, for a card without a border, and a border destroyed in the
        // meantime.
        if (engine::SceneObject* object = effect.TryGet()) object->SetActive(true);
    }
}

void RegisterCardPackAniType() {
    SCREEN_TYPE(CardPackAni)
        SCREEN_METHODS(CardPackAni, OKend, ShareFB, onBuyGold, onBuyDust, onBuyDiamond);
}
