/*
 * Maps numeric currency kinds to the player's fields for reading and spending, and looks up pack
 * prices and unlock texts. Field is the one place that ties a kind to its storage, so a new
 * spendable kind starts there. Pack prices come from a scan of the t_lotter rows, with ReadsAs
 * matching a row id to a pack and count.
 */
#include "shop/stores/CurrencyUtil.h"

#include <charconv>
#include <string_view>

#include "app/player/Player.h"
#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace currencyutildetail {

// The player's field of a spendable kind; none for any other kind.
std::int32_t* Field(PlayerDataInfo& data, std::int32_t kind) {
    // The result points into the live player data, so writing through it changes the holding
    // itself.
    switch (kind) {
        case 0: return &data.Gold;
        case 1: return &data.Dust;
        case 8: return &data.Vitality;
        case 13: return &data.Diamonds;
        default: return nullptr;
    }
}

bool ParseInt(std::string_view text, std::int32_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" stops early, while an empty or overflowing text
    // reports an error, and all of them fail.
    return ec == std::errc() && end == text.data() + text.size();
}

// "pack_count" split at "_", both parts whole numbers.
bool ReadsAs(const std::string& id, std::int32_t pack, std::int32_t count) {
    // Splits at the first "_", so in "3_1_2" the count part is "1_2", which does not parse.
    const auto at = id.find('_');
    if (at == std::string::npos) return false;
    std::int32_t a = 0;
    std::int32_t b = 0;
    return ParseInt(std::string_view(id).substr(0, at), a) && ParseInt(std::string_view(id).substr(at + 1), b) &&
           a == pack && b == count;
}

}  // namespace currencyutildetail

std::int32_t CurrencyUtil::GetPlayerCurrency(std::int32_t Currency) const {
    // Vitality has a field and can be spent below, but reads as 0 here; the early return keeps it
    // out of Field.
    if (!Player::PlayerData || Currency == 8) return 0;
    const std::int32_t* field = currencyutildetail::Field(*Player::PlayerData, Currency);
    return field ? *field : 0;
}

void CurrencyUtil::UsePlayerCurrent(std::int32_t Currencutype, std::int32_t num) const {
    bool done = true;
    std::int32_t* field = Player::PlayerData ? currencyutildetail::Field(*Player::PlayerData, Currencutype) : nullptr;
    if (field) {
        // Checked before subtracting, so a holding never drops below zero by a shortage: 11 gold
        // against 12 stays 11, while 22 dust against 22 leaves 0.
        if (*field >= num) {
            *field -= num;
        } else {
            done = false;
        }
    }
    Player::RefreshInfo();
    if (!done) {
        const std::string text = UITool::GetRewardName(static_cast<RewardType>(Currencutype)) + "不足";
        if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage("brul_提示", text, true, 1, {}, {}, "", "");
    }
}

std::string CurrencyUtil::GetUnlockDocs(std::int32_t unlockType) const {
    const char* key = nullptr;
    switch (unlockType) {
        case 1: key = "brul_累计抽包{0}次解锁"; break;
        case 2: key = "brul_卡组战力达到{0}，解锁此活动"; break;
        case 5: key = "brul_等级到达{0}级解锁"; break;
        case 18: key = "brul_抽取新手包{0}次解锁"; break;
        case 19: key = "brul_抽取启程包{0}次解锁"; break;
        case 20: key = "brul_抽取专家包{0}次解锁"; break;
        case 22: key = "brul_充值金额{0}解锁"; break;
        case 23: key = "brul_充值钻石{0}解锁"; break;
        case 24: key = "brul_历练等级{0}级解锁此活动"; break;
        case 25: key = "brul_冠军周赛解锁提示"; break;
        case 26: key = "brul_历练之路解锁条件"; break;
        default: return {};
    }
    return LanguageTool::GetTextByKey(key);
}

CardPackPrice CurrencyUtil::GetCardCurrencyOrPrice(std::int32_t id, std::int32_t num) const {
    CardPackPrice price;
    const auto& table = SrcFactory::t_lotterContainer;
    if (!table) return price;
    for (const auto& row : table->GetList()) {
        if (!row || row->Type() != id) continue;
        // Overwritten by each row of the pack, which is how the last one remains if nothing
        // matches: rows 3_1 to 3_3 asked for count 9 end with the prices of 3_3.
        price = {row->Diamond(), row->Gold(), row->Dust()};
        if (id == 1 || id == 2) return price;
        if (currencyutildetail::ReadsAs(row->Id(), id, num)) return price;
    }
    // No row of that count: the last row of the pack stands (or nothing at all).
    return price;
}
