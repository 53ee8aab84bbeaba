/*
 * Goes through the shop from the lobby: buys pack 1 for gold and looks through its cards, presses
 * a diamond goods' pay button, then buys the dust store's first goods. One stage handler runs a
 * frame. The lobby's shop button and the pack's gold button are tapped with a WalkFinger, down in
 * one frame and up in the next; the later buttons are called directly through Press. The stages
 * that limit their wait share frames_, so each sets it back to zero before it moves on. The other
 * waiting stages have no limit of their own.
 */
#include "main/ShopWalk.h"

#include <optional>
#include <string>
#include <utility>

#include "app/lobby/GameMain.h"
#include "cards/ui/CardDetailShow.h"
#include "config/tables/ShopTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "main/WalkFinger.h"
#include "shop/packs/CardInPack.h"
#include "shop/packs/CardPack.h"
#include "shop/packs/CardPackAni.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/ShopHooksImpl.h"
#include "shop/packs/PackShop.h"
#include "shop/recharge/PayItem.h"
#include "shop/recharge/PayShop.h"
#include "shop/stores/CardInShop.h"
#include "shop/stores/CardsShop.h"
#include "shop/stores/ShopControl.h"
#include "ui/widgets/UIChangeScale.h"

namespace cardclient {

namespace shopwalk {

// Frames a tap waits for its target to come out from under whatever covers it, and frames a tap's
// purchase request has to go out.
constexpr int kCoverFrames = 300;
// Also limits how long the hub may take to open after the finger leaves the lobby's shop button.
constexpr int kSendFrames = 30;

class ShopWalk : public Walk {
public:
    explicit ShopWalk(TraceFn trace) : trace_(std::move(trace)) {}

    // The lobby is looked up before the stage is chosen, so losing it fails the walk wherever it
    // stands. The reference is handed only to the stages that use it and is not kept.
    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        if (!lobby) return Fail("the lobby is gone");
        switch (stage_) {
            case Stage::EnterShop: return EnterShop(*lobby);
            case Stage::ReleaseShop: return ReleaseShop();
            case Stage::AwaitHub: return AwaitHub();
            case Stage::AwaitPacks: return AwaitPacks();
            case Stage::ReleaseGold: return ReleaseGold();
            case Stage::AwaitPurchase: return AwaitPurchase();
            case Stage::AwaitOpening: return AwaitOpening(*lobby);
            case Stage::OpenDiamonds: return OpenDiamonds();
            case Stage::AwaitDiamondGoods: return AwaitDiamondGoods();
            case Stage::OpenDust: return OpenDust();
            case Stage::AwaitGoods: return AwaitGoods();
            case Stage::AwaitSoldOut: return AwaitSoldOut();
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    std::string Waiting() const override {
        switch (stage_) {
            case Stage::EnterShop: return "the lobby's shop button was not shown";
            case Stage::ReleaseShop: return "the finger did not leave the lobby's shop button";
            case Stage::AwaitHub: return "the tap on the lobby's shop button did not open the shop hub";
            case Stage::AwaitPacks: return "the pack counts answer (106103) did not fill the pack list";
            case Stage::ReleaseGold: return "the finger did not leave pack 1's gold button";
            case Stage::AwaitPurchase: return "the tap on pack 1's gold button sent no purchase";
            case Stage::AwaitOpening: return "the pack purchase answer (106102) did not open the opening screen";
            case Stage::OpenDiamonds: return "the diamond section did not open";
            case Stage::AwaitDiamondGoods: return "no plain diamond goods got its store price (" + diamondState_ + ")";
            case Stage::OpenDust: return "the dust store did not open";
            case Stage::AwaitGoods: return "the dust store's goods did not fill its first tile";
            case Stage::AwaitSoldOut: return "the goods purchase answer (113203) did not sell the tile out";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage {
        EnterShop,
        ReleaseShop,
        AwaitHub,
        AwaitPacks,
        ReleaseGold,
        AwaitPurchase,
        AwaitOpening,
        OpenDiamonds,
        AwaitDiamondGoods,
        OpenDust,
        AwaitGoods,
        AwaitSoldOut,
        Failed
    };

    // The finger goes down on the lobby's shop button once it is shown and nothing covers it.
    Step EnterShop(GameMain& lobby) {
        // The shop button is the first entry of the lobby's button list; an empty list or a dead
        // entry fails at once instead of being waited for.
        UIChangeScale* button = lobby.BtnList.empty() ? nullptr : lobby.BtnList[0].TryGet();
        if (button == nullptr) return Fail("the lobby has no shop button");
        std::string why;
        const std::optional<engine::Vector2> at = WalkFinger::Reach(button->Owner(), why);
        if (!at) {
            // Only the first waiting frame is traced, or a covered button would write a line each
            // frame. The counter is raised before the limit is compared, so the 300th covered
            // frame fails, with that frame's reason.
            if (frames_++ == 0) trace_("walk shop: the lobby's shop button waits: " + why);
            if (frames_ < kCoverFrames) return Step::Going;
            return Fail("the lobby's shop button cannot be tapped: " + why);
        }
        finger_.Down(*at);
        trace_("walk shop: the lobby's shop button is tapped at " + finger_.Where());
        frames_ = 0;
        stage_ = Stage::ReleaseShop;
        return Step::Going;
    }

    // The release has a frame of its own, so that press and release do not fall into the same one.
    // EnterShop has already zeroed frames_, so AwaitHub counts from here.
    Step ReleaseShop() {
        finger_.Up();
        stage_ = Stage::AwaitHub;
        return Step::Going;
    }

    Step AwaitHub() {
        ShopControl* hub = ShopControl::Current.Get();
        // The hub object alone is not enough: its canvas must be active along with all its parents
        // before the section is read.
        if (hub == nullptr || !hub->ShopCanvas || !hub->ShopCanvas->ActiveInHierarchy()) {
            if (++frames_ < kSendFrames) return Step::Going;
            // Waiting() is evaluated before Fail changes the stage, so the failure takes this
            // stage's text.
            return Fail(Waiting());
        }
        trace_("walk shop: the shop hub opens on section " + std::to_string(hub->ShownSection()));
        frames_ = 0;
        stage_ = Stage::AwaitPacks;
        return Step::Going;
    }

    // The page item that shows pack 1, once the counts answer has laid the pages out.
    static CardPack* PackOne() {
        PackShop* store = PackShop::Instance.Get();
        if (store == nullptr) return nullptr;
        for (const auto& ref : store->CardPackList) {
            CardPack* item = ref.TryGet();
            // Hidden items and items without a card bean are passed over, and the bean is checked
            // before its id is read.
            if (item != nullptr && item->Owner()->ActiveInHierarchy() && item->Pack().cardBean &&
                item->Pack().cardBean->Id() == 1) {
                return item;
            }
        }
        return nullptr;
    }

    // Once pack 1 stands with its gold button, the finger goes down on the button where it is on screen,
    // as soon as nothing covers it there.
    Step AwaitPacks() {
        CardPack* item = PackOne();
        // Until the counts answer lays out the pages there is no pack 1, and this wait uses up
        // none of the cover frames.
        if (item == nullptr) return Step::Going;
        engine::Button* gold = item->goldBtn.TryGet();
        // The pack already stands here, so a missing or disabled button is a failure and not
        // something still loading.
        if (gold == nullptr || !gold->IsInteractable()) return Fail("pack 1 has no gold button to tap");
        std::string why;
        const std::optional<engine::Vector2> at = WalkFinger::Reach(gold->Owner(), why);
        if (!at) {
            if (frames_++ == 0) trace_("walk shop: pack 1's gold button waits: " + why);
            if (frames_ < kCoverFrames) return Step::Going;
            return Fail("pack 1's gold button cannot be tapped: " + why);
        }
        finger_.Down(*at);
        // The store instance is used without a null check because PackOne has just found the item
        // through it.
        trace_("walk shop: the pack list stands with " + std::to_string(PackShop::Instance->cardShopList.size()) +
               " packs; pack 1's gold button is tapped at " + finger_.Where());
        frames_ = 0;
        stage_ = Stage::ReleaseGold;
        return Step::Going;
    }

    Step ReleaseGold() {
        finger_.Up();
        stage_ = Stage::AwaitPurchase;
        return Step::Going;
    }

    // The event system clicks the button on the release; the purchase goes out then, and its answer may
    // already have opened the opening screen.
    Step AwaitPurchase() {
        const CardPackAni* screen = CardPackAni::Instance.Get();
        const bool opened = screen != nullptr && screen->Owner()->ActiveInHierarchy();
        // Either sign is enough: the purchase flag or the opening screen itself. With kSendFrames
        // at 30, the first 29 calls that see neither return Going and the 30th fails.
        if (!CardPackPurchase::isOpening && !opened) {
            if (++frames_ < kSendFrames) return Step::Going;
            return Fail(Waiting());
        }
        frames_ = 0;
        stage_ = Stage::AwaitOpening;
        return Step::Going;
    }

    // The opening screen with the pack's five cards: each tile is tapped (its card detail closed again), then
    // the screen is closed, back to the shop.
    Step AwaitOpening(GameMain& lobby) {
        CardPackAni* screen = CardPackAni::Instance.Get();
        // Waits for the purchase answer; once the screen is active, all the tiles and the close
        // button are handled in this one call.
        if (screen == nullptr || !screen->Owner()->ActiveInHierarchy()) return Step::Going;
        std::string cards;
        int details = 0;
        for (std::int32_t i = 0; i < CardPackAni::CardPackCount; ++i) {
            CardInPack* tile = screen->Tile(i);
            // The index starts at 0 and the message counts slots from 1, so a missing tile at
            // index 2 is reported as slot 3.
            if (tile == nullptr) return Fail("the opening screen has no tile in slot " + std::to_string(i + 1));
            cards += (i > 0 ? " " : "") + std::to_string(tile->mCardID);
            // A tile without a button is still listed by its card id; it is just not tapped.
            if (engine::Button* tap = tile->CardInPackBtn.TryGet()) tap->Press();
            // The detail is closed right after each tap so that the next tile is counted on its
            // own. Left open, it would be counted again for a tile whose tap opened nothing. The
            // total is only traced, and a low one does not fail the walk.
            if (engine::SceneObject* detail = lobby.m_UICardDetail.TryGet(); detail != nullptr && detail->ActiveSelf()) {
                ++details;
                detail->SetActive(false);
            }
        }
        trace_("walk shop: the opening screen shows five tiles: " + cards + "; " + std::to_string(details) +
               " card details opened and closed");
        engine::Button* close = screen->m_clostBtn.TryGet();
        if (close == nullptr) return Fail("the opening screen has no close button");
        close->Press();
        ShopControl* hub = ShopControl::Current.Get();
        // Checked right after the press, so the close handler has to hide this screen and bring
        // the shop canvas back within that same call.
        if (screen->Owner()->ActiveSelf() || hub == nullptr || !hub->ShopCanvas || !hub->ShopCanvas->ActiveSelf()) {
            return Fail("closing the opening screen did not return to the shop");
        }
        trace_("walk shop: the opening screen closes, back to the shop");
        stage_ = Stage::OpenDiamonds;
        return Step::Going;
    }

    Step OpenDiamonds() {
        ShopControl* hub = ShopControl::Current.Get();
        if (hub == nullptr) return Fail("the shop hub is gone");
        // Requested once, since the stage moves on in this call; whether any tiles stand is left
        // to AwaitDiamondGoods.
        hub->ShowShopSection(4);
        trace_("walk shop: the diamond section opens");
        stage_ = Stage::AwaitDiamondGoods;
        return Step::Going;
    }

    // A plain diamond goods whose store price has arrived; its pay button is pressed.
    Step AwaitDiamondGoods() {
        PayShop* shop = PayShop::Instance.Get();
        if (shop == nullptr) {
            diamondState_ = "no Google Play shop";
            return Step::Going;
        }
        ShopSystem* state = shopsystems::Shop();
        // Rewritten on each waiting frame so that Waiting can tell how far loading came: "6 tiles,
        // 0 store prices" means the tiles stand but no price has arrived.
        diamondState_ = std::to_string(shop->payItemList.size()) + " tiles, " +
                        std::to_string(state != nullptr ? state->GpProductPrices.size() : 0) + " store prices";
        for (const auto& ref : shop->payItemList) {
            PayItem* tile = ref.TryGet();
            // A tile counts only once it has both its config and its store product; until then it
            // is skipped and looked at again on the next frame.
            if (tile == nullptr || !tile->configCache || !tile->ProductCache) continue;
            if (tile->configCache->ShopType() != 4) continue;
            engine::SceneObject* pay = tile->payBtn.TryGet();
            engine::Button* button = pay != nullptr ? pay->GetComponent<engine::Button>() : nullptr;
            // The first matching tile decides: without a usable button the walk fails and does not
            // try the next tile.
            if (button == nullptr || !button->IsInteractable()) return Fail("the diamond goods has no pay button to press");
            trace_("walk shop: the diamond goods " + tile->configCache->Id() + " is tapped at its store price");
            button->Press();
            // The walk goes on to the dust store without waiting for any outcome of the pay
            // button.
            stage_ = Stage::OpenDust;
            return Step::Going;
        }
        return Step::Going;
    }

    Step OpenDust() {
        ShopControl* hub = ShopControl::Current.Get();
        if (hub == nullptr) return Fail("the shop hub is gone");
        hub->ShowShopSection(static_cast<std::int32_t>(ShopsType::DustShop));
        CardsShop* store = CardsShop::Instance.Get();
        // The store may not stand yet right after the section is requested. The stage then stays,
        // and the section is requested again on the next frame; Show is called only once the store
        // is there.
        if (store == nullptr) return Step::Going;
        trace_("walk shop: the dust store opens and asks for its refresh count");
        store->Show();
        stage_ = Stage::AwaitGoods;
        return Step::Going;
    }

    // AwaitGoods and AwaitSoldOut both go through here, so the slot that was bought is the slot
    // watched for being sold out. Null when the store is missing, has no tiles or its first tile
    // is gone.
    static CardInShop* FirstTile() {
        CardsShop* store = CardsShop::Instance.Get();
        if (store == nullptr || store->CardsInShop.empty()) return nullptr;
        return store->CardsInShop.front().TryGet();
    }

    Step AwaitGoods() {
        CardInShop* tile = FirstTile();
        // The product info marks the tile as filled; before that, its card id and price are not
        // read.
        if (tile == nullptr || !tile->_ProductInfo) return Step::Going;
        engine::Button* tap = tile->BuyCardBtn.TryGet();
        if (tap == nullptr || !tap->IsInteractable()) return Fail("the first goods tile cannot be tapped");
        trace_("walk shop: the dust store shows card " + std::to_string(tile->_mCardID) + " for " +
               std::to_string(tile->_Price) + "; the tile is tapped and its goods bought");
        tap->Press();
        // The tap opens the card layer's purchase panel; its buy button sends the purchase.
        CardDetailShow* panel = CardDetailShow::Instance.Get();
        engine::Transform* shown = panel != nullptr ? panel->BuyCardDetailTrans.TryGet() : nullptr;
        // The panel is looked for right after the press, in the same frame, so the tile's handler
        // must have shown it by the time Press returns.
        if (shown == nullptr || !shown->Owner()->ActiveSelf()) {
            return Fail("the tile's tap opened no purchase panel");
        }
        engine::Button* buy = panel->BuyBtn.TryGet();
        if (buy == nullptr || !buy->IsInteractable()) return Fail("the purchase panel's buy button is disabled");
        buy->Press();
        stage_ = Stage::AwaitSoldOut;
        return Step::Going;
    }

    // The sign of a finished purchase is the tile's button turning non-interactable. AwaitGoods
    // required it to be interactable before the tap, so the change comes after the purchase was
    // sent. A missing tile fails, while a missing button is waited for.
    Step AwaitSoldOut() {
        CardInShop* tile = FirstTile();
        if (tile == nullptr) return Fail("the dust store is gone");
        engine::Button* buy = tile->BuyCardBtn.TryGet();
        if (buy == nullptr || buy->IsInteractable()) return Step::Going;
        trace_("walk shop: the goods is sold out");
        return Step::Done;
    }

    // Takes the text by value, so a message built from the current stage is complete before stage_
    // becomes Failed.
    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk shop: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    // Kept across frames because Down and Up happen in different stages.
    WalkFinger finger_;
    // Frames waited in the current stage; zeroed when a stage that counts is left.
    int frames_ = 0;
    Stage stage_ = Stage::EnterShop;
    std::string failure_;
    // What the last look at the diamond section found, for Waiting; empty until AwaitDiamondGoods
    // first runs.
    std::string diamondState_;
};

}  // namespace shopwalk

std::unique_ptr<Walk> MakeShopWalk(Walk::TraceFn trace) { return std::make_unique<shopwalk::ShopWalk>(std::move(trace)); }

}  // namespace cardclient
