/*
 * Stands in for the client systems that shop, reward and deck message handlers call, turning each
 * recorded call into a line of text on one shared log. Fakes also keep the objects or lists they
 * were handed, so a test can check both the order of calls across systems and the identity of the
 * data. Some classes extend the recording fakes of other support headers, and the rest pair a hook
 * interface with HoldingFake. Constructing ShopCardsFakes builds them all and registers them,
 * after which a handler under test reaches them through Hook.
 */
#pragma once

// Recording fakes of the shop, gift, cumulative-recharge, sign-in and hall-of-fame hooks, and of the
// operations the deck-saving, pack, recharge, head and buff handlers add to the card, card-pack, head,
// buff, player and SDK hooks, all on one call log. Tests only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/hooks/BlessHook.h"
#include "net/hooks/BookHook.h"
#include "net/hooks/BuffHook.h"
#include "net/hooks/CardHook.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/GiftHook.h"
#include "net/hooks/HeadHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/ShopHook.h"
#include "net/hooks/SignHook.h"
#include "protocol/book/BookMessages.h"
#include "protocol/buff/BuffMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/recharge/RechargeMessages.h"
#include "support/EconomyTestSupport.h"
#include "support/SocialCardsTestFakes.h"
#include "protocol/shop/ShopMessages.h"
#include "protocol/signin/SigninMessages.h"
#include "protocol/sumactive/SumActiveMessages.h"

namespace shopcardstest {

using prototest::Calls;

// Takes 64 bits so that ids, results and list sizes cast to int64 share one formatter.
inline std::string N(std::int64_t v) { return std::to_string(v); }

// What a fake was handed (messages and records), in order, so a test can see it is the very object the
// handler held.
using Held = std::vector<std::shared_ptr<const void>>;

// Base for fakes that note a call and keep its argument. The log is held by reference and shared
// with other fakes, so it must outlive this object.
class HoldingFake {
public:
    explicit HoldingFake(Calls& c) : calls(c) {}
    Calls& calls;
    // Keeps the objects alive and lets a test compare addresses. Its indexes do not follow those
    // of calls, which also receives lines from other fakes and from calls that hand over plain
    // numbers.
    Held held;

protected:
    // Adds one entry to each list. A null object is kept as a null entry, so the call still shows.
    void Hold(std::string what, std::shared_ptr<const void> object) {
        calls.push_back(std::move(what));
        held.push_back(std::move(object));
    }
};

// The player with a save record or none, and the recharge figures.
class ShopCardsPlayer : public prototest::RecordingPackPlayer {
public:
    explicit ShopCardsPlayer(Calls& c) : prototest::RecordingPackPlayer(c) {}
    bool HasSaveData() override { return saveData; }
    // The recharge setters below store nothing; the figures can be read just from the log, for
    // example "SetRechargedDiamonds 60".
    void SetRechargedDiamonds(std::int32_t v) override { calls.push_back("SetRechargedDiamonds " + N(v)); }
    void SetPayAmount(std::int32_t v) override { calls.push_back("SetPayAmount " + N(v)); }
    void SetMiraGemBoxOpenableCount(std::int32_t v) override {
        calls.push_back("SetMiraGemBoxOpenableCount " + N(v));
    }
    void SetMiraGemBoxLastCardCount(std::int32_t v) override {
        calls.push_back("SetMiraGemBoxLastCardCount " + N(v));
    }
    void SetPlayerFirstCharge(std::int32_t v) override { calls.push_back("SetPlayerFirstCharge " + N(v)); }
    void SetPlayerSecondCharge(std::int32_t v) override { calls.push_back("SetPlayerSecondCharge " + N(v)); }
    // What HasSaveData answers, without a log line. A test clears it before running the handler to
    // take the path of a player with no save record.
    bool saveData = true;
};

// Adds one operation to the SDK fake and inherits its constructor, so it is built on the same log.
class ShopCardsSdk : public prototest::RecordingSdk {
public:
    using prototest::RecordingSdk::RecordingSdk;
    void ChangeQQStaus() override { calls.push_back("ChangeQQStaus"); }
};

// Messages taken here go to held, while those of the inherited methods go to
// RecordingCards::messages. The base's Keep cannot be reused: it is private and takes a mutable
// Message, whereas these arrive as const.
class ShopCardsCards : public prototest::RecordingCards {
public:
    using prototest::RecordingCards::RecordingCards;
    void OnAddCard(std::int32_t cardId, std::int32_t newcard) override {
        calls.push_back("OnAddCard " + N(cardId) + " " + N(newcard));
    }
    void OnReqChangeDeckNameCallback(std::shared_ptr<const ResSetCardGroupNameResultMessage> m) override {
        calls.push_back("OnReqChangeDeckNameCallback");
        held.push_back(std::move(m));
    }
    // The operation has no argument, so the log line is all there is to check. Its place relative
    // to "SetIsSaving" shows which of the two the handler did first.
    void OnReqSaveDeckCallback() override { calls.push_back("OnReqSaveDeckCallback"); }
    void SetIsSaving(bool saving) override { calls.push_back("SetIsSaving " + prototest::Str(saving)); }
    Held held;
};

// As in ShopCardsCards, the messages received by these overrides are in held, apart from the lists
// the base class fills.
class ShopCardsPacks : public prototest::RecordingCardPacks {
public:
    using prototest::RecordingCardPacks::RecordingCardPacks;
    void BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage> m) override {
        calls.push_back("BuyPackCallback");
        held.push_back(std::move(m));
    }
    // The size is logged before the list is moved away: ids 3 and 7 give "GeHalfPackage 2" and
    // leave both in halfPrice. A second call replaces the list.
    void GeHalfPackage(std::vector<std::int32_t> ids) override {
        calls.push_back("GeHalfPackage " + N(static_cast<std::int64_t>(ids.size())));
        halfPrice = std::move(ids);
    }
    void ResUpdatePackageCanbuy(std::shared_ptr<const ResUpdatePackageCanbuyMessage> m) override {
        // Logs -1 when the message or its package record is absent, so a test can tell that from 0
        // purchases left. The message is added to held in either case.
        calls.push_back("ResUpdatePackageCanbuy " + N(m && m->Info() ? m->Info()->CanBuyTimes() : -1));
        held.push_back(std::move(m));
    }
    Held held;
    std::vector<std::int32_t> halfPrice;
};

class ShopCardsHead : public economytest::RecordingHead {
public:
    explicit ShopCardsHead(Calls& c) : economytest::RecordingHead(c) {}
    void SetPlayerHead(std::int32_t headId) override { calls.push_back("SetPlayerHead " + N(headId)); }
    // Needs a non-null head, since its id and limit are read for the log before the pointer is
    // moved into heads. Head 12 with limit 0 gives "SetActivationHead 12 0".
    void SetActivationHead(std::shared_ptr<HeadInfo> head) override {
        calls.push_back("SetActivationHead " + N(head->HeadId()) + " " + N(head->Limit()));
        heads.push_back(std::move(head));
    }
    void RefreshPermanentHead() override { calls.push_back("RefreshPermanentHead"); }
    std::vector<std::shared_ptr<HeadInfo>> heads;
};

class ShopCardsBuff : public economytest::RecordingBuff {
public:
    explicit ShopCardsBuff(Calls& c) : economytest::RecordingBuff(c) {}
    // Reads the id first and moves the pointer afterwards, so buff must not be null. Records pile
    // up in buffs in order of arrival.
    void GetBuffSystem(std::shared_ptr<BuffInfo> buff) override {
        calls.push_back("GetBuffSystem " + N(buff->BuffId()));
        buffs.push_back(std::move(buff));
    }
    std::vector<std::shared_ptr<BuffInfo>> buffs;
};

// The hook interface supplies the operations and HoldingFake the log and the kept objects; the
// inherited constructor takes the log.
class RecordingShop : public ShopHook, public HoldingFake {
public:
    using HoldingFake::HoldingFake;
    void SetShopInfo(std::shared_ptr<const ResGoodsMessage> m) override {
        // Read into a local first: the order in which call arguments are evaluated is unspecified,
        // so m could already be moved from when ShopType is called inside the Hold call.
        const std::string shop = N(m->ShopType());
        Hold("SetShopInfo " + shop, std::move(m));
    }
    void ShopRefreshTimes(std::int32_t shopType, std::int32_t refreshTimes) override {
        calls.push_back("ShopRefreshTimes " + N(shopType) + " " + N(refreshTimes));
    }
    // Logged as shop type, refresh count, result: 2, 1 and 0 give "ShopRefreshResult 2 1 0".
    void ShopRefreshResult(std::int32_t shopType, std::int32_t refreshTimes, std::int32_t result) override {
        calls.push_back("ShopRefreshResult " + N(shopType) + " " + N(refreshTimes) + " " + N(result));
    }
    void BuyOneCardCallback(std::shared_ptr<const ResBuyGoodsResultMessage> m) override {
        Hold("BuyOneCardCallback", std::move(m));
    }
    void ResBuyProductOrder(std::shared_ptr<const ResRechargeMessage> m) override {
        // Copied out before the move, for the same reason as in SetShopInfo.
        const std::string id = m->GoodsId();
        Hold("ResBuyProductOrder " + id, std::move(m));
    }
    // Keeps the latest list whole in recharges and does not add to held. An empty list logs
    // "SetRechargeInfo 0" and clears what was there.
    void SetRechargeInfo(std::vector<std::shared_ptr<RechargeInfo>> list) override {
        calls.push_back("SetRechargeInfo " + N(static_cast<std::int64_t>(list.size())));
        recharges = std::move(list);
    }
    void RefreshPayItemType(std::shared_ptr<const ResBuyRechargeMessage> m) override {
        Hold("RefreshPayItemType", std::move(m));
    }
    std::vector<std::shared_ptr<RechargeInfo>> recharges;
};

// The gift id is part of the log line for a single gift, while a reward is logged by name and its
// contents are looked up through held.
class RecordingGift : public GiftHook, public HoldingFake {
public:
    using HoldingFake::HoldingFake;
    void GetGiftMap(std::shared_ptr<GiftInfo> info) override {
        // The id has to be taken while info still owns the record; info must not be null.
        const std::string id = N(info->GiftId());
        Hold("GetGiftMap " + id, std::move(info));
    }
    void ShowGiftReward(std::shared_ptr<const ResGiftRewardMessage> m) override {
        Hold("ShowGiftReward", std::move(m));
    }
};

// Neither operation reads its argument, so a null one is recorded too, as a null entry in held.
class RecordingBless : public BlessHook, public HoldingFake {
public:
    using HoldingFake::HoldingFake;
    void OnSetSumRechargeInfo(std::shared_ptr<SumRechargeInfo> info) override {
        Hold("OnSetSumRechargeInfo", std::move(info));
    }
    void OnSetReward(std::shared_ptr<const ResSumActiveRewardMessage> m) override { Hold("OnSetReward", std::move(m)); }
};

// Both the sign-in state and the reward land in held, in call order; the log tells which entry is
// which.
class RecordingSign : public SignHook, public HoldingFake {
public:
    using HoldingFake::HoldingFake;
    void GetSignInfo(std::shared_ptr<const ResSigninInfoMessage> m) override { Hold("GetSignInfo", std::move(m)); }
    void ResSignReward(std::shared_ptr<const ResSigninRewardMessage> m) override {
        Hold("ResSignReward", std::move(m));
    }
};

// One operation, recorded by name, with the message itself in held.
class RecordingBook : public BookHook, public HoldingFake {
public:
    using HoldingFake::HoldingFake;
    void ResBooksInfo(std::shared_ptr<const ResBooksMessage> m) override { Hold("ResBooksInfo", std::move(m)); }
};

// prototest::Fakes with every fake above registered on its call log.
struct ShopCardsFakes : prototest::Fakes {
    // Runs after the Fakes constructor and after the members below are built, so the pointers are
    // ready and these registrations come last. The base is Fakes rather than SocialCardsFakes, so
    // the social, guild and integral fakes of that struct are not set here.
    ShopCardsFakes() {
        Hook<PlayerHook>::Set(shopPlayer);
        Hook<SdkHook>::Set(shopSdk);
        Hook<CardHook>::Set(cards);
        Hook<CardPackHook>::Set(packs);
        Hook<HeadHook>::Set(head);
        Hook<BuffHook>::Set(buff);
        Hook<ShopHook>::Set(shop);
        Hook<GiftHook>::Set(gift);
        Hook<BlessHook>::Set(bless);
        Hook<SignHook>::Set(sign);
        Hook<BookHook>::Set(book);
    }

    // calls belongs to the base class and therefore exists before any of these members. The
    // pointers keep their concrete types so that tests can reach fields such as saveData and held,
    // which the hook interfaces do not offer.
    std::shared_ptr<ShopCardsPlayer> shopPlayer = std::make_shared<ShopCardsPlayer>(calls);
    std::shared_ptr<ShopCardsSdk> shopSdk = std::make_shared<ShopCardsSdk>(calls);
    std::shared_ptr<ShopCardsCards> cards = std::make_shared<ShopCardsCards>(calls);
    std::shared_ptr<ShopCardsPacks> packs = std::make_shared<ShopCardsPacks>(calls);
    std::shared_ptr<ShopCardsHead> head = std::make_shared<ShopCardsHead>(calls);
    std::shared_ptr<ShopCardsBuff> buff = std::make_shared<ShopCardsBuff>(calls);
    std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>(calls);
    std::shared_ptr<RecordingGift> gift = std::make_shared<RecordingGift>(calls);
    std::shared_ptr<RecordingBless> bless = std::make_shared<RecordingBless>(calls);
    std::shared_ptr<RecordingSign> sign = std::make_shared<RecordingSign>(calls);
    std::shared_ptr<RecordingBook> book = std::make_shared<RecordingBook>(calls);
};

}  // namespace shopcardstest
