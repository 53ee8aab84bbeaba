#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class ResRechargeMessage;
class Reward;
class T_gemStoreResolve;

// The newbie balloon offer, the hub's section 6: one store product bought once through the platform
// store, with its reward items (a choice of epic card among them) and a bought mark. Main thread only.
class NewPlayerPeck : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "NewPlayerPeck";
    static constexpr std::int32_t m_shopType = 6;
    static constexpr const char* kArtBg = "Sprites/UI/Textures/camp_8";
    static constexpr const char* kArtLeft = "Sprites/UI/Shop/shop_balloon_bg";

    static inline engine::InstanceSlot<NewPlayerPeck> Instance;

    // One reward item of the offer: its kind, amount and, for a random card, the card.
    struct GiftItem {
        std::int32_t GiftItemType = 0;
        std::int32_t GiftItemNum = 0;
        std::int32_t GiftItemID = 0;
    };

    std::string GemKey;
    std::shared_ptr<T_gemStoreResolve> config;
    std::vector<GiftItem> NewPlayerCards;

    // ---- template parts ----
    SCREEN_FIELDS(NewPlayerPeck,
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::Text>, Price)
        (engine::Ref<engine::SceneObject>, ConfirmImg)
        (engine::Ref<engine::SceneObject>, BuyObj)
        (engine::Ref<engine::Text>, mTitle)
        (std::vector<engine::Ref<engine::Text>>, ItemCount)
        (std::vector<engine::Ref<engine::Button>>, ItemBtns)
        (std::vector<engine::Ref<engine::SceneObject>>, ItemObj)
        (std::vector<engine::Ref<engine::Image>>, Itemicon))

    virtual void ShowItem();
    void Refresh();
    void DaPay();
    void ClickCard();
    void BuyProductCallBack(std::shared_ptr<const ResRechargeMessage> msg, std::int32_t shopType);
    static void CardReWard(const std::vector<std::shared_ptr<Reward>>& cards, const std::string& productId);
    static void CardShowTips(const std::vector<std::shared_ptr<Reward>>& cards);

    void OnCreated() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

private:
    bool artRequested = false;
};

void RegisterNewPlayerPeckType();
