#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "net/hooks/PackShopHook.h"
#include "shop/packs/CardPackageSystem.h"

class CardPack;

// The card-pack section of the hub: pages of up to 100 store items in store order, with arrows between
// pages. Built once at creation (one row item per table row, the pages and their items); every rebuild
// reuses them, since the packs on sale only shrink while the store exists. Main thread only.
class PackShop : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PackShop";
    static constexpr std::int32_t MAX_PAGE_COUNT = 100;
    static constexpr float kPageStride = 1180.0f;
    static constexpr float kFirstPageX = 80.0f;

    // The store that exists now; empty when none does, and every caller tests it.
    static inline engine::InstanceSlot<PackShop> Instance;

    void RefreshCardPackage();
    void InitShopItem();
    void RefreshNewCard();
    void onPageDown();
    void onPageUp();
    void PreOnClick() { onPageDown(); }
    void NextOnClick() { onPageUp(); }
    void RefreshAdSaleDiscount(std::int32_t packId);
    // After 0.3 s, puts the row back at horizontal position 0, keeping its height; registered by name for
    // the template.
    engine::Routine RefreshPackRect();

    std::vector<engine::Ref<CardPack>> PackList;
    std::vector<PackStruc> cardShopList;
    std::vector<engine::Ref<engine::SceneObject>> PageCardPacks;
    std::vector<engine::Ref<CardPack>> CardPackList;
    engine::Ref<engine::ScrollView> PackRect;
    std::int32_t m_pageIndex = 0;
    std::int32_t m_maxPage = 0;

    // ---- template parts ----
    SCREEN_FIELDS(PackShop,
        (engine::Ref<engine::SceneObject>, CardPackTemplate)
        (engine::Ref<engine::SceneObject>, PackArea)
        (engine::Ref<engine::Transform>, PackTrans)
        (engine::Ref<engine::Transform>, tempTran)
        (engine::Ref<engine::SceneObject>, m_leftBtn)
        (engine::Ref<engine::SceneObject>, m_rightBtn)
        (engine::Ref<engine::Transform>, GuideBuyTran)
        (engine::Ref<engine::Transform>, PackRectTrans))
    // The fragment pack form's template, loaded when the store is made.
    std::shared_ptr<engine::Template> _FragmentPackTemplate;
    static constexpr const char* kFragmentPackTemplate = "UI/UIFragmentPackForm";

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void BuildSaleList(bool tellPopup);
    void MovePages();
    void ShowArrows();
    static void HandToPopup(const PackStruc& pack);
};

// The protocol's advert result for the card-pack store, answered by the live store (nothing without one).
class PackShopLayerHook : public PackShopHook {
public:
    void RefreshAdSaleDiscount(std::int32_t packId) override;
};

void RegisterPackShopType();
