/*
 * Installs the client's libraries and can tell, slot by slot, which class answers an interface
 * afterwards. InstallClientLayers fills the slots; the table from HookSlots pairs an interface
 * with its expected owner and with a function that reads the slot when called. The readers differ
 * in the holder they ask and share TypeOf, which turns the held object into a class name or an
 * empty string. FirstUnfilledSlot goes through the table, so it has a use only after the install:
 * RunClient calls it then and does not start when it gets a name back.
 */
#include "main/HookSlots.h"

#include <memory>
#include <typeinfo>

#include "app/AppSetup.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/hooks/UpdaterHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/player/PlayerRulesHooks.h"
#include "assets/AssetsSetup.h"
#include "battle/BattleServices.h"
#include "battle_view/BattleViewSetup.h"
#include "cards/CardsSetup.h"
#include "cards/model/CardScreens.h"
#include "engine/runtime/TypeOf.h"
#include "guild/GuildSetup.h"
#include "net/hooks/BlessHook.h"
#include "net/hooks/BookHook.h"
#include "net/hooks/BuffHook.h"
#include "net/hooks/CampaignHook.h"
#include "net/hooks/CardHook.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/EmailHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/GiftHook.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/HeadHook.h"
#include "net/hooks/IntegralHook.h"
#include "net/hooks/LampHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/LoginHook.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/OceanStarHook.h"
#include "net/hooks/PackShopHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/PurchaseHook.h"
#include "net/hooks/PveHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/RankListHook.h"
#include "net/hooks/ReconnectHost.h"
#include "net/hooks/ReplayHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/ShopHook.h"
#include "net/hooks/SignHook.h"
#include "net/hooks/SocialHook.h"
#include "net/hooks/TaskHook.h"
#include "net/hooks/TournamentHook.h"
#include "net/hooks/TreasuryHook.h"
#include "net/hooks/WeekMatchHook.h"
#include "protocol/Protocol.h"
#include "pve/PveSetup.h"
#include "pvp/PvpSetup.h"
#include "pvp/hooks/StarSeaHook.h"
#include "rewards/RewardsServices.h"
#include "rewards/RewardsSetup.h"
#include "sdk/SdkPorts.h"
#include "sdk/SdkSetup.h"
#include "shop/ShopSetup.h"
#include "social/SocialSetup.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/TutorialSetup.h"
#include "ui/UiSetup.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/hooks/AppUiHooks.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/hooks/PveUiHooks.h"
#include "ui/hooks/RewardPopupHooks.h"
#include "ui/hooks/UiSoundHooks.h"
#include "updater/UpdaterSetup.h"

namespace cardclient {

namespace {

// "ns.Owner" as "Owner".
std::string Unqualified(const std::type_info& type) {
    const std::string name = engine::detail::DemangledName(type.name());
    // The last dot counts, so nested scopes go as well: "a.b.Owner" gives "Owner", the form in
    // which the table spells its owners.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// A slot whose implementer is the interface itself answers with the interface's default: not filled.
template <class H>
std::string TypeOf(const H* hook) {
    // The null test has to come first, because typeid of a dereferenced null pointer throws. The
    // comparison needs an interface with a virtual function: without one typeid would give H
    // itself for any implementer, and a filled slot would read as empty.
    if (hook == nullptr || typeid(*hook) == typeid(H)) return {};
    return Unqualified(typeid(*hook));
}

// One plain function per interface, without state, so its address fits the function pointer in a
// table row.
template <class H>
std::string AppSlot() {
    return TypeOf<H>(AppHook<H>::Installed());
}

template <class H>
std::string NetSlot() {
    // The raw pointer is used within the same expression, so it stays valid even if Get hands out
    // a temporary owner.
    return TypeOf<H>(Hook<H>::Get().get());
}

// A slot of the one slot style.
template <class H>
std::string SlotOf() {
    // The leading :: is needed: inside this namespace the bare name HookSlot means the table's row
    // struct, not the global slot template.
    return TypeOf<H>(::HookSlot<H>::Installed());
}

// The battle's services and the UI framework's loader keep their own spelling over the one slot.
std::string BattleServicesSlot() { return TypeOf<BattleServices>(BattleServices::Installed()); }
std::string AssetLoaderSlot() { return TypeOf<AssetLoader>(AssetLoader::Installed()); }

// The interface's name and the reader's type come from the same token, so a row cannot name one
// slot and read another. Owner becomes text only: the class need not be declared here, and a
// misspelled one still compiles and shows up when the test compares the names.
#define APP_SLOT(H, Owner) HookSlot{#H, #Owner, &AppSlot<H>}
#define NET_SLOT(H, Owner) HookSlot{#H, #Owner, &NetSlot<H>}
#define UI_HOOK(H, Owner) HookSlot{#H, #Owner, &SlotOf<H>}

}  // namespace

// Built on the first call and then shared. The rows hold functions, not results, so a slot that is
// changed later shows its new holder at the next call of installed. When several slots are empty,
// the order of the rows decides which one FirstUnfilledSlot names.
const std::vector<HookSlot>& HookSlots() {
    // A new row needs the reader of its slot's style: APP_SLOT for AppHook, NET_SLOT for Hook,
    // UI_HOOK for the global HookSlot. The TutorialServices row is written out but equals what
    // UI_HOOK would make of it.
    static const std::vector<HookSlot> slots = {
        // what the battle rules read of the app
        HookSlot{"BattleServices", "LobbyBattleServices", &BattleServicesSlot},
        // the app's hooks of the later layers
        APP_SLOT(AssetsHooks, AssetLayerHooks),
        APP_SLOT(BattleViewHooks, ReplayListHooks),
        APP_SLOT(CardHooks, CardHooksImpl),
        APP_SLOT(CardScreens, CardScreensLive),
        APP_SLOT(ShopHooks, ShopLayerHooks),
        APP_SLOT(PvpHooks, PvpLayerHooks),
        APP_SLOT(PveHooks, PveLayerHooks),
        APP_SLOT(StarSeaHook, StarSeaLayerHook),
        APP_SLOT(SocialHooks, SocialLayerHooks),
        APP_SLOT(GuildHooks, GuildLayerHooks),
        APP_SLOT(PlayerRulesHooks, RewardsPlayerRules),
        APP_SLOT(TaskHooks, RewardsTaskHooks),
        APP_SLOT(LobbyNeighbours, RewardsNeighbours),
        APP_SLOT(RewardsServices, ShopRewardsServices),
        APP_SLOT(TutorialHooks, GuideTutorialHooks),
        HookSlot{"TutorialServices", "CampaignTutorialServices", &SlotOf<TutorialServices>},
        APP_SLOT(UpdaterHooks, UpdaterAppHooks),
        APP_SLOT(SdkHooks, SdkBridgeHooks),
        APP_SLOT(ShopPort, SdkShopPort),
        APP_SLOT(RewardItemPort, SdkRewardItemPort),
        // the link's and the protocol's hooks
        NET_SLOT(MessageBoxHook, MessageBoxAdapter),
        NET_SLOT(LoadingTipHook, LoadingTipAdapter),
        NET_SLOT(LobbyHook, LoginLobbyHook),
        NET_SLOT(LoginHook, LoginResetHook),
        NET_SLOT(ReconnectHost, LoginReconnectHost),
        NET_SLOT(GameStateHook, AppGameStateHook),
        NET_SLOT(PlayerHook, PlayerDataHook),
        NET_SLOT(HeadHook, HubHeadHook),
        NET_SLOT(SdkHook, SdkSystemHook),
        NET_SLOT(PvpHook, PvpReplies),
        NET_SLOT(TreasuryHook, TreasuryReplies),
        NET_SLOT(WeekMatchHook, WeekReplies),
        NET_SLOT(MagicBoxHook, MagicBoxReplies),
        NET_SLOT(RankListHook, RankListReplies),
        NET_SLOT(BookHook, BookReplies),
        NET_SLOT(TournamentHook, TournamentReplies),
        NET_SLOT(PopupTipsHook, GuildTips),
        NET_SLOT(GuildHook, GuildReplies),
        NET_SLOT(ReplayHook, ReplayReplies),
        NET_SLOT(SocialHook, SocialReplies),
        NET_SLOT(EmailHook, EmailReplies),
        NET_SLOT(LampHook, LampReplies),
        NET_SLOT(CardHook, CardSystemLink),
        NET_SLOT(CardPackHook, ShopCardPackHook),
        NET_SLOT(ShopHook, ShopStoreHook),
        NET_SLOT(GiftHook, ShopGiftHook),
        NET_SLOT(BlessHook, ShopBlessHook),
        NET_SLOT(PackShopHook, PackShopLayerHook),
        NET_SLOT(TaskHook, TaskReplies),
        NET_SLOT(BuffHook, BuffReplies),
        NET_SLOT(IntegralHook, IntegralReplies),
        NET_SLOT(SignHook, SignReplies),
        NET_SLOT(PveHook, PveReplies),
        NET_SLOT(CampaignHook, CampaignReplies),
        NET_SLOT(OceanStarHook, OceanStarReplies),
        NET_SLOT(PurchaseHook, PurchaseReplies),
        // the UI framework's hooks of the later layers
        HookSlot{"AssetLoader", "AssetManagerLoader", &AssetLoaderSlot},
        UI_HOOK(PveUiHooks, PveLayerUiHooks),
        UI_HOOK(AppUiHooks, AppLayerUiHooks),
        UI_HOOK(CardUiHooks, CardLayerUiHooks),
        UI_HOOK(RewardPopupHooks, BonusBoxPopupHooks),
        UI_HOOK(UiSoundHooks, AudioUiSound),
    };
    return slots;
}

#undef APP_SLOT
#undef NET_SLOT
#undef UI_HOOK

// Has to run before the first scene loads, as RunClient does it, and must work again after
// ResetAppStatics, as the test does it. A later call may replace what an earlier one set, so
// moving a line can change which implementer stays. A library added here needs its slots in the
// table too, or FirstUnfilledSlot will not notice one left empty.
void InstallClientLayers() {
    // The main link decodes the game server's replies through the shared catalogue.
    protocol::RegisterAll();
    RegisterUiFrameworkTypes();
    // The link's and the protocol's message box and tips: the UI framework's dialogs.
    InstallUiDialogHooks();
    RegisterAppTypes();
    InstallAppHooks();
    InstallAssets();
    InstallBattleView();
    InstallCards();
    InstallShop();
    InstallPvp();
    InstallPve();
    InstallSocial();
    InstallGuild();
    InstallRewards();
    InstallTutorial();
    // The real resource update runs at start-up, in place of the app's stand-in.
    InstallUpdaterStartUp();
    InstallSdk();
}

// Asks whether a slot is filled, not by whom: a class other than the row's ownerType passes here.
// Comparing the names is left to the test.
std::string FirstUnfilledSlot() {
    for (const HookSlot& slot : HookSlots()) {
        if (slot.installed().empty()) return slot.interfaceName;
    }
    return {};
}

}  // namespace cardclient
