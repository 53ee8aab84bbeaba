/*
 * Connects the bridge to the rest of the client: it registers the system factory, the hooks, the
 * ports and the form types, along with the function that clears the bridge's static state.
 * Installing replaces hooks and ports with new objects, so a test's own fakes must be set after
 * it.
 */
#include "sdk/SdkSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "engine/runtime/StaticResets.h"
#include "net/hooks/SdkHook.h"
#include "sdk/QuorvanSDK.h"
#include "sdk/QuorvanSDKCallBack.h"
#include "sdk/SdkBridgeHooks.h"
#include "sdk/SdkPorts.h"
#include "sdk/SdkSystem.h"
#include "sdk/ShareToQQ.h"
#include "sdk/StatisticsQuorVan.h"
#include "sdk/UIEnAccountRewardForm.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"

void ResetSdkStatics() {
    Quorvan::QuorvanSDK::QuorvanSDK::ResetInstance();
    StatisticsQuorVan::ResetStatics();
    SdkSystem::isHaveStorePermissions = false;
    Quorvan::QuorvanSDK::QQDef::QQBid.clear();
    Quorvan::QuorvanSDK::QQDef::PurchaseQQVipParam.clear();
    AppHook<ShopPort>::Reset();
    AppHook<RewardItemPort>::Reset();
}

void InstallSdk() {
    // The check keeps a repeated InstallSdk from registering the same reset twice.
    if (!engine::StaticResets::IsRegistered("sdk")) engine::StaticResets::Register("sdk", &ResetSdkStatics);
    // The name has to match the one under which the system is looked up, so its spelling must stay
    // as it is.
    GameCenter::RegisterSystemFactory("sdkSytem", [] { return std::make_unique<SdkSystem>(); });
    AppHook<SdkHooks>::Set(std::make_shared<SdkBridgeHooks>());
    Hook<SdkHook>::Set(std::make_shared<SdkSystemHook>());
    AppHook<ShopPort>::Set(std::make_shared<SdkShopPort>());
    AppHook<RewardItemPort>::Set(std::make_shared<SdkRewardItemPort>());
    QuorvanSDKCallBack::RegisterTypes();
    // Without a type registry the form types are skipped, while the hooks and ports above are
    // already in place.
    if (engine::TypeRegistry::CurrentOrNull() != nullptr) {
        auto& types = engine::TypeRegistry::Current();
        // The binding form's template names transforms as its fields' targets.
        if (!types.Find<engine::Transform>()) types.Register<engine::Transform>("Transform");
        RegisterUIEnAccountRewardFormType();
        RegisterShareToQQType();
    }
}
