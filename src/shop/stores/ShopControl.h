#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "foundation/DateTime.h"
#include "shop/packs/CardPackageSystem.h"

class UIManagement;
class PackShop;
class PackDetailShow;
class CardPackageDetailShow;
class UIGetFragmentForm;
class CardPackAni;
class ResBuyCardPackageMessage;
struct ClaimResult;

// ShopsType: the section of the hub; the section index equals the value.
enum class ShopsType : std::int32_t {
    None = -1,
    CardShop = 0,
    BlessShop = 1,
    DustShop = 2,
    MysteriousShop = 3,
    DiamondShop = 4,
    GiftsShop = 5,
    PlayerNewShop = 6,
};

// The one screen through which every store is reached: it switches between the store sections of its
// template "SceneShop", keeps the currency bar, offers the description panel and the refresh box to the
// pages, and holds the pack being bought. Created on first use of Instance and kept; shown and hidden,
// never closed. Main thread only.
class ShopControl : public engine::Script {
public:
    static constexpr std::string_view kFormName = "ShopControl";
    static constexpr std::string_view kTypeName = "ShopControl";
    static constexpr const char* kTemplate = "Templates/UI/Shop/SceneShop";
    static constexpr std::int32_t kSections = 7;
    // The older link's messages the hub handles.
    static constexpr std::int32_t S2C_CardPackRefreshCount = 50191;
    static constexpr std::int32_t S2C_ShopTimedAutoRefresh = 50194;
    static constexpr std::int32_t kMysteryFunction = 2;  // CardsOtherShop::function
    static constexpr const char* kNewPlayerProduct = "com.quorvan.galdrenvoke.ballon";

    // The live hub, or none; Instance() opens the template when none exists (none without a UI root).
    static inline engine::InstanceSlot<ShopControl> Current;
    static ShopControl* Instance();

    // What the pack screens leave for the opening sequence: the pack being bought and its currency (0 gold,
    // 1 dust, 13 diamonds). Kept with the shop's statics: the hub is created once and never closed, so
    // they outlive no hub, and a purchase screen may run before the hub's object has started.
    static inline PackStruc CurrentPurchasePack;
    static inline std::int32_t mPackShopConsumeType = 0;
    // The countdown to the next timed refresh, "HH:mm:ss".
    static inline std::string RefreshInfo;
    static void ResetStatics();

    static const std::array<const char*, kSections>& ShopTitle();
    // The background tint of a section; none outside 0 to 6.
    static const engine::Color* SectionTint(std::int32_t index);

    void Show(std::int32_t shopType);
    void ShowShopSection(std::int32_t index);
    void BackOnClick();
    void RefreshGold();
    void SetTime(std::int32_t signTime);
    bool IsHaveNewPlayer() const;
    void GoogleBtn();
    void SelectOtherBtn();
    void RefreshShop();
    void RefreshGiftBtn() { ShowShopSection(6); }
    void ShowDesc(const std::string& titleName, const std::string& info, std::shared_ptr<engine::Sprite> sprite);
    void CloseDesc();
    void ShowRefreshBox(const std::string& text, Callback<> OkEvent, Callback<bool> boolAction);
    void RefreshCardPackage(std::int32_t index);
    // Opens the fragments popup on the open-pack panel (made on first use and kept).
    void ShowGetFragmentUI(const std::vector<ClaimResult>& rewardList);
    // Makes the opening backdrop (OpenPackageBack) on the open-pack panel; nothing opens packs on it yet.
    void LoadCardPackBack();
    bool GiftFun() const { return false; }
    void Open() {}
    // Waits 0.3 s and ends; registered by name for the template.
    engine::Routine RefreshPackRect();
    // The card background's scale: the base 100 at 16:9 or narrower, widened with the screen beyond it so
    // the picture still covers the width.
    static constexpr float kCardBgBaseScale = 100.0f;
    static constexpr float kCardBgAspect = 1.7777778f;
    static float CardBgScale(std::int32_t screenWidth, std::int32_t screenHeight);

    // ---- the pack purchase's results ----
    // One opening holds at most this many cards.
    static constexpr std::int32_t kPackCards = 5;
    using PackInts = std::array<std::int32_t, kPackCards>;
    using PackFlags = std::array<bool, kPackCards>;
    static constexpr const char* kOpeningTemplate = "Model/UI/cardain_all_2";
    static constexpr std::int32_t kMiraBoxRow = 27;  // t_global: packs per Mira gem box
    static constexpr std::int32_t kMostMiraBoxes = 3;

    // UI event 200073: the server's answer to a pack purchase.
    void BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage> obj);
    // Back to the shop once the opening screen closes.
    void FinishOpenPack();
    // UI event 200042 and the tips' own buttons: shows the next unlock tip, at most one box.
    void OnShowCardLock();
    void ShowCardPackAni(const PackInts& cards, const PackFlags& isNew, const PackInts& dust, const PackInts& changes);
    void CalcMiraGemBox();
    void MysteryShopUnlockTip();
    static PackFlags IsNewCard(const std::vector<std::int32_t>& cardIds);
    static PackInts CalcDustFromCards(const PackInts& cardIds);
    void GoSecretShop();
    void GoMilaBox();
    bool GetCardNum() const;

    // The older link's handlers: 50191 rebuilds the pack store, 50194 carries the next timed refresh.
    void RefreshShopCallback(std::istream& body);
    void RefreshShopTime(std::istream& body);

    // The section the last accepted switch showed; -1 before the first.
    std::int32_t ShownSection() const { return shownSection; }

    // ---- state ----
    ShopsType m_shopType = ShopsType::None;
    std::int32_t EnterType = -1;
    bool isInPve = false;
    bool isInitFinish = false;
    std::int32_t SignOpenTime = 0;
    std::deque<std::int32_t> cardShopIDs;
    std::vector<std::int32_t> CardIds;
    bool MilaBox = false;
    bool SecretStore = false;
    bool IsAutoRefresh = false;
    // Next timed refresh, local time; unset until the server names one.
    DateTime localTime;
    bool hasLocalTime = false;

    // ---- template parts ----
    SCREEN_FIELDS(ShopControl,
        (engine::Ref<engine::SceneObject>, ShopCanvas)
        (engine::Ref<engine::SceneObject>, PackShowCanvas)
        (engine::Ref<engine::SceneObject>, OpenPackCanvas)
        (engine::Ref<engine::SceneObject>, CurrencyBar)
        (engine::Ref<engine::Text>, GoldText)
        (engine::Ref<engine::Text>, DustText)
        (engine::Ref<engine::Text>, DiamondText)
        (engine::Ref<engine::Text>, TitleText)
        (std::vector<engine::Ref<engine::Image>>, ButtonDown)
        (std::vector<engine::Ref<engine::Image>>, PlayerDown)
        (std::vector<engine::Ref<engine::SceneObject>>, AreaLength)
        (engine::Ref<engine::Image>, BigBackLeft)
        (engine::Ref<engine::Image>, ShopBack)
        (engine::Ref<engine::SceneObject>, GiftTip1)
        (engine::Ref<engine::SceneObject>, GiftTip2)
        (engine::Ref<engine::SceneObject>, ButtonGroup1)
        (engine::Ref<engine::SceneObject>, ButtonGroup2)
        (engine::Ref<engine::SceneObject>, ButtonGroup3)
        (engine::Ref<engine::SceneObject>, ThirdPayShop)
        (engine::Ref<engine::SceneObject>, PaySelect)
        (engine::Ref<engine::Image>, GiftBtnImage)
        (engine::Ref<engine::Image>, GiftBtnImage2)
        (engine::Ref<engine::SceneObject>, DescPanel)
        (engine::Ref<engine::Text>, DescTitle)
        (engine::Ref<engine::Text>, DescInfo)
        (engine::Ref<engine::Image>, DescImage)
        (engine::Ref<engine::SceneObject>, RefreshBox)
        (engine::Ref<engine::Text>, RefreshBoxText)
        (engine::Ref<engine::Toggle>, RefreshBoxToggle)
        (engine::Ref<engine::Button>, RefreshBoxOkBtn)
        (engine::Ref<PackShop>, packShop)
        (engine::Ref<PackDetailShow>, packDetailShow)
        (engine::Ref<CardPackageDetailShow>, cardDesObj)
        // The picture behind opened cards, scaled to the screen at creation.
        (engine::Ref<engine::SceneObject>, CardBg))
    engine::Ref<UIGetFragmentForm> getFragmentForm;
    engine::Ref<UIManagement> uiment;
    // The opening screen, made on the first opening and kept.
    engine::Ref<CardPackAni> cardPackAni;

    void OnCreated() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

private:
    void OnCurrencyRefresh() { RefreshGold(); }
    void TintBackground(std::int32_t index);
    void HideRefreshBox();
    void ListenPackResults(bool on);
    void UseUiCamera();
    void ScaleCardBg();

    std::int32_t shownSection = -1;
    // The countdown's last whole second, so the text is formatted once a second.
    std::int64_t shownSeconds = -1;
};

// Registers the hub's type and its template fields. Idempotent.
void RegisterShopControlType();
