#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class PayItem;
class ResRechargeMessage;
class Reward;
class T_gemStoreResolve;

// What the two recharge screens share: pages of up to 100 tiles, 1220 units apart, built once at start
// from the screen's rows; the arrows and a swipe of more than a twentieth of the screen turn the page.
class RechargePages : public engine::Script {
public:
    static constexpr std::int32_t MAX_PAGE_COUNT = 100;
    static constexpr float kPageWidth = 1220.0f;

    // ---- template parts ----
    // Both screens register them as their own, before the screen's own fields.
    SCREEN_FIELDS(RechargePages,
        (std::int32_t, m_shopType, 4)
        (engine::Ref<engine::SceneObject>, PayItemTemplate)
        (engine::Ref<engine::SceneObject>, PayArea)
        (engine::Ref<engine::Transform>, PayTrans)
        (engine::Ref<engine::Transform>, PackTrans)
        (engine::Ref<engine::SceneObject>, PreTip)
        (engine::Ref<engine::SceneObject>, NextTip))

    std::vector<engine::Ref<PayItem>> payItemList;
    std::vector<engine::Ref<engine::Transform>> PayTranList;
    std::int32_t m_pageIndex = 0;
    std::int32_t m_maxPage = 0;

    void PreOnClick();
    void NextOnClick();
    // The swipe test on the primary pointer; run every frame while the screen is shown.
    void SwipeTest();
    void OnFrame(float delta) override;

    // The reward popup of a purchase's cards with its line, then the tip for copies beyond the cap.
    static void ShowCards(const std::vector<std::shared_ptr<Reward>>& cards, const std::string& goodsId, bool warningCapTip);

protected:
    // The rows the screen shows, in display order.
    virtual std::vector<std::shared_ptr<T_gemStoreResolve>> Rows() const = 0;
    virtual void ShowRow(PayItem& tile, const std::shared_ptr<T_gemStoreResolve>& row) = 0;
    void BuildPages();
    void PlaceStrip();
    // Tile i shows row i, for the rows and the tiles there are.
    void RefreshTiles();
    // The purchase's cards (kind 2), in order.
    static std::vector<std::shared_ptr<Reward>> Cards(const ResRechargeMessage& msg);
    // The result box of a goods: its des03 text, and the card rewards on OK when there are cards.
    void ResultBox(const ResRechargeMessage& msg, const std::shared_ptr<T_gemStoreResolve>& row, bool warningCapTip);

private:
    bool pointerDown = false;
    engine::Vector2 downAt;
};

// The Google Play recharge shop: the rows of one shop type, paid through the platform store; a purchase
// result brings the reward popups, the month-card and week-card follow-ups and the card-cap tip.
class PayShop : public RechargePages {
public:
    static constexpr std::string_view kTypeName = "PayShop";
    static inline engine::InstanceSlot<PayShop> Instance;

    engine::Ref<PayItem> CurrentPurchaseItem;
    SCREEN_FIELDS_AFTER(PayShop, RechargePages,
        (engine::Ref<engine::Image>, ShopRedDot))

    void LoadConfig();
    void RefreshItem();
    void RefreshPrice();
    void PayShow();
    void BuyProductCallBack(std::shared_ptr<const ResRechargeMessage> msg, std::int32_t shopType);
    void CardReWard(std::vector<std::shared_ptr<Reward>> cards, const std::string& goodsId);
    static void CardShowTips(const std::vector<std::shared_ptr<Reward>>& cards, bool isWarning);
    void GoUIBoon();
    void GoWeekBoon();

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

protected:
    std::vector<std::shared_ptr<T_gemStoreResolve>> Rows() const override;
    void ShowRow(PayItem& tile, const std::shared_ptr<T_gemStoreResolve>& row) override;

private:
    void GoToWelfare(std::int32_t tab);
    bool started = false;
    // The go actions of the follow-ups, made once and reused.
    Callback<> monthGo;
    Callback<> weekGo;
};

// The regional recharge shop: the rows of the player's payment area, paid through the regional channel.
class PaymentShop : public RechargePages {
public:
    static constexpr std::string_view kTypeName = "PaymentShop";
    static inline engine::InstanceSlot<PaymentShop> Instance;

    std::string key = "thailand";

    void LoadConfig();
    void RefreshItem();
    void RefreshPrice();
    void BuyProductCallBack(std::shared_ptr<const ResRechargeMessage> msg, std::int32_t shopType);
    // GetPayMentList: the rows of an area key that are on sale, in table order.
    static std::vector<std::shared_ptr<T_gemStoreResolve>> GetPayMentList(const std::string& area);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    std::vector<std::shared_ptr<T_gemStoreResolve>> Rows() const override;
    void ShowRow(PayItem& tile, const std::shared_ptr<T_gemStoreResolve>& row) override;
};

// Larger shopOrder first; an equal order compares equal.
struct PaymentSortFunc {
    static std::int32_t Compare(const T_gemStoreResolve& x, const T_gemStoreResolve& y);
    bool operator()(const std::shared_ptr<T_gemStoreResolve>& x, const std::shared_ptr<T_gemStoreResolve>& y) const {
        return Compare(*x, *y) < 0;
    }
};

void RegisterPayShopTypes();
