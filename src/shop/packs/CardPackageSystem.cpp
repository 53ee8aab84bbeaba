/*
 * Holds what the shop knows about each card pack: its config row, its purchase rule, how often it
 * was bought today and over its lifetime, and the purchases still allowed. Initialization builds
 * the list and the rules from the config tables, and later calls and messages fill in the counts.
 * The message handlers store new values first and broadcast afterwards, so listeners that read
 * back from here see the updated state.
 */
#include "shop/packs/CardPackageSystem.h"

#include <cstdint>
#include <climits>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/json/BoundedJson.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "shop/packs/CardPackPurchase.h"

namespace cardpackdetail {

// Adding as unsigned makes an overflow wrap round, where signed addition would be undefined
// behaviour.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// One element of a row-49 entry: each is read as text and parsed as a whole decimal number.
std::int32_t ElementAsInt(const nlohmann::json& element) {
    const std::string text = element.is_string() ? element.get<std::string>() : engine::safejson::Excerpt(element);
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    // stoll stops at the first character it can't use, so "12.5" gives 12 with 2 of 4 characters
    // read and is refused here. Text without digits makes stoll throw by itself.
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX) {
        throw std::invalid_argument("not a whole number: " + text);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace cardpackdetail

void CardPackageSystem::Initialization() {
    // The list is rebuilt from the table, which drops purchase counts set earlier and brings back
    // packs that InitCardPack removed.
    packStrucs.clear();
    if (const auto& table = SrcFactory::t_cardshopContainer) {
        for (const auto& row : table->GetList()) {
            if (!row) continue;
            PackStruc pack;
            pack.cardBean = row;
            packStrucs.push_back(std::move(pack));
        }
    }
    BuildBuyInfo();
}

void CardPackageSystem::BuildBuyInfo() {
    mapBuyInfo = Map<std::int32_t, BuyInfoItem>();
    const auto& table = SrcFactory::t_globalContainer;
    std::shared_ptr<T_globalBean> row = table ? table->GetBean(kBuyInfoRow) : nullptr;
    if (!row) return;
    // A malformed or repeated entry stops the map there: the entries before it stay, and the load step
    // that called us goes on.
    std::string entryText = row->StringValue();
    try {
        const nlohmann::json entries = engine::safejson::Parse(row->StringValue(), "t_global row 49");
        if (!entries.is_array()) throw std::invalid_argument("not an array");
        for (const auto& entry : entries) {
            entryText = engine::safejson::Excerpt(entry);
            // Elements after the third are ignored.
            if (!entry.is_array() || entry.size() < 3) throw std::invalid_argument("not three numbers");
            BuyInfoItem item;
            item.PackId = cardpackdetail::ElementAsInt(entry[0]);
            item.Dust = cardpackdetail::ElementAsInt(entry[1]);
            item.MaxNum = cardpackdetail::ElementAsInt(entry[2]);
            // For [[13,100,5],[13,50,5],[14,100,5]] the first rule for 13 stays, the second
            // throws, and 14 is not read.
            if (mapBuyInfo.ContainsKey(item.PackId)) throw std::invalid_argument("pack named twice");
            mapBuyInfo.Add(item.PackId, item);
        }
    } catch (const std::exception& e) {
        FLogger::LogError("t_global row 49 entry " + entryText + " skipped: " + e.what());
    }
}

void CardPackageSystem::UnInitialization() {
    packStrucs.clear();
    packPayTimes.Clear();
    packTimes.Clear();
    m_DicPackages.Clear();
    packages.clear();
}

void CardPackageSystem::GetPackPayTimes(std::int32_t packageId, std::int32_t payTimes) {
    // Stores today's count, replacing the old one; TodayNum reads it back.
    packPayTimes[packageId] = payTimes;
}

void CardPackageSystem::InitPackTimes(std::int32_t packageId, std::int32_t payTimes) {
    packTimes[packageId] = payTimes;
}

// Replaces the whole list. The detail panel halves the diamond price of packs named in it, unless
// an earlier pricing rule applies.
void CardPackageSystem::GeHalfPackage(std::vector<std::int32_t> packageIds) { dailyPackage = std::move(packageIds); }

void CardPackageSystem::InitCardPack(std::int32_t PackageId, std::int32_t PayNumber) {
    // Walking backwards keeps the indexes still to be visited valid after an erase, and an empty
    // list ends the loop at once.
    for (std::size_t i = packStrucs.size(); i-- > 0;) {
        const auto& row = packStrucs[i].cardBean;
        if (!row || row->Id() != PackageId) continue;
        // Num is the purchase limit, and a value below 1 means no limit. With Num 3, a PayNumber
        // of 2 is recorded and 3 removes the pack from the list.
        if (PayNumber < row->Num() || row->Num() < 1) {
            packStrucs[i].extractNum = PayNumber;
        } else {
            packStrucs.erase(packStrucs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    InitPackTimes(PackageId, PayNumber);
}

void CardPackageSystem::InitCardPackinfo(std::shared_ptr<CardPackageInfo> info) {
    if (!info) return;
    const std::int32_t id = info->PackageId();
    m_DicPackages[id] = std::move(info);
}

void CardPackageSystem::InitCanBuyinfo(std::shared_ptr<CardPackageCanBuyInfo> info) {
    if (!info) return;
    const std::int32_t id = info->PackageId();
    m_DicCardPackCanBuyInfos[id] = std::move(info);
}

void CardPackageSystem::ResUpdatePackageCanbuy(const std::shared_ptr<const ResUpdatePackageCanbuyMessage>& msg) {
    if (!msg || !msg->Info()) return;
    const auto& info = msg->Info();
    FLogger::LogError("    ResUpdatePackageCanbuyMessage  " + std::to_string(info->PackageId()) + " Times " +
                      std::to_string(info->CanBuyTimes()));
    // Stored before the broadcast because an open detail panel rereads this map while handling the
    // event.
    m_DicCardPackCanBuyInfos[info->PackageId()] = info;
    EventManager::Instance().Broadcast(UIEventDefine::UIRrefeshBuyInfo, info->PackageId());
}

void CardPackageSystem::BuyPackCallback(const std::shared_ptr<const ResBuyCardPackageMessage>& msg) {
    if (!msg) return;
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    // This and EndLoading run whatever the result, so a refused purchase also ends the wait.
    CardPackPurchase::ReplyArrived();
    if (msg->Result() == 0) {
        const std::int32_t packageId = msg->PackageId();
        const std::int32_t payTimes = msg->PayTimes();
        // The total of packs bought grows by the purchases today's count gained (one per reply), the same
        // delta as the lifetime count, not by today's whole count.
        std::int32_t lifetime = 0;
        // payTimes is today's running count, not the size of this purchase. With 2 bought today
        // and a reply of 3, one pack was gained. A pack with no lifetime entry yet contributes the
        // full payTimes.
        const std::int32_t gained = packTimes.TryGetValue(packageId, lifetime) ? payTimes - TodayNum(packageId) : payTimes;
        if (Player::PlayerData) {
            Player::PlayerData->PackageNumber = cardpackdetail::WrapAdd(Player::PlayerData->PackageNumber, gained);
        }
        for (PackStruc& pack : packStrucs) {
            if (pack.cardBean && pack.cardBean->Id() == packageId) pack.extractNum = payTimes;
        }
        // AddPackNum must come first, as it subtracts today's old count; after GetPackPayTimes
        // that difference would be 0.
        AddPackNum(packageId, payTimes);
        GetPackPayTimes(packageId, payTimes);
    }
    EventManager& events = EventManager::Instance();
    // These go out for refused purchases too, so listeners have to check the result in the
    // message.
    events.Broadcast(UIEventDefine::UICardPackage_Buy, msg);
    events.Broadcast(UIEventDefine::UIPVE_Refresh);
    events.Broadcast(UIEventDefine::UICardPackage_Tip);
}

void CardPackageSystem::AddPackNum(std::int32_t packageId, std::int32_t payTimes) {
    std::int32_t lifetime = 0;
    if (!packTimes.TryGetValue(packageId, lifetime)) {
        packTimes.Add(packageId, payTimes);
        return;
    }
    // With a lifetime of 40, 2 bought today and a reply of 3, the new lifetime is 41.
    packTimes[packageId] = cardpackdetail::WrapAdd(lifetime, payTimes - TodayNum(packageId));
}

std::int32_t CardPackageSystem::TodayNum(std::int32_t packageId) const {
    std::int32_t count = 0;
    // A pack not yet bought today reads as 0, so its first reply counts in full.
    return packPayTimes.TryGetValue(packageId, count) ? count : 0;
}

std::int32_t CardPackageSystem::PackNum() const {
    // Sums the lifetime counts across packs, unsigned so that a very large total wraps. The detail
    // panel subtracts it from the unlock value to tell how many packs are left to open.
    std::uint32_t sum = 0;
    for (const auto& pair : packTimes) sum += static_cast<std::uint32_t>(pair.Value);
    return static_cast<std::int32_t>(sum);
}
