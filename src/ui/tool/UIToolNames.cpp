// The tool functions that map reward kinds, rarities, races, ranks and flags to sprites, materials and texts.

#include <string>

#include "config/CardInfo.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "config/dCard_Unit.h"
#include "engine/console/Console.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace {

// Turns a picture name into a sprite for the sprite getters further down. An empty name is how the
// name functions say "no picture", so it becomes nullptr before the resource lookup is reached and
// no request is made for it.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    if (name.empty()) return nullptr;
    return CustomResources::GetSpriteByName(name);
}

// An enumeration variable can hold a number that has no enumerator, for example 5 or -1, so the
// test is made on the integer. The bounds cover the five rarities from Common (0) to Training (4)
// and have to move if a rarity is added.
bool InRarityRange(CardRarity rarity) {
    const auto r = static_cast<std::int32_t>(rarity);
    return r >= 0 && r <= 4;
}

// The colour of a coloured rarity; empty for Common, Training and values outside the enumeration.
std::string_view RarityColor(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Rare: return UITool::RareColor;
        case CardRarity::Epic: return UITool::EpicColor;
        case CardRarity::Legendary: return UITool::LegendaryColor;
        // Callers test the view for emptiness and then leave the text without a colour tag.
        default: return {};
    }
}

bool IsSupport(const dCard& card) { return card.Type == CardType::Support; }

// A table's picture name joined under `folder`; a name that could leave the folder gives "" and a warning.
std::string TableSpriteName(std::string_view folder, const std::string& name) {
    // The check looks at the bare table value, before the folder is put in front of it. The empty
    // result later becomes a null sprite, so a refused name looks to the caller like a missing
    // row; the warning is the difference.
    if (!CustomResources::IsSafeName(name)) {
        engine::Console::Warning("refused asset name " + name);
        return {};
    }
    return std::string(folder) + name;
}

}  // namespace

// Only the three currencies have their own small picture. Other values, None included, share the
// default, so the result is never empty.
std::string UITool::SmallRewardIconName(RewardType type) {
    switch (type) {
        case RewardType::Gold: return "UI/Common/gold_new";
        case RewardType::Dust: return "UI/Common/dust_new";
        case RewardType::Diamond: return "UI/Common/diamond_new";
        default: return "UI/Common/gold_small";
    }
}

std::string UITool::RewardIconName(RewardType type) {
    switch (type) {
        case RewardType::Gold: return "UI/Common/gold_biggest";
        case RewardType::Dust: return "UI/Common/dust_big";
        // A plain Card carries no rarity here and shares the purple picture with the epic kinds.
        case RewardType::Card:
        case RewardType::RandomEpicCard:
        case RewardType::FixedWildEpicShards:
        case RewardType::RandomSameEpicShards:
        case RewardType::RandomCardInRange:
        case RewardType::RandomEpicTwinkleCard: return "UI/campaign/camp_card_purple";
        // The path is looked up exactly as spelled, and the same spelling is used in FlashCardName
        // and CardRarityIconName.
        case RewardType::RandomRareCard:
        case RewardType::RandomRareTwinkleCard: return "UI/campaign/camp_card_bule";
        case RewardType::RandomLegendaryCard:
        case RewardType::FixedWildLegendaryShards:
        case RewardType::RandomSameLegendaryShards:
        case RewardType::RandomLegendaryTwinkleCard: return "UI/campaign/camp_card_orange";
        case RewardType::Stamina: return "UI/Common/power_big";
        case RewardType::Liveness: return "UI/Common/active_task";
        case RewardType::Diamond: return "UI/Common/diamond_big";
        case RewardType::GiftPack: return "UI/Common/big_box_close";
        case RewardType::RandomCommonTwinkleCard: return "UI/campaign/camp_card_white";
        // Kinds without a case, such as FixedCardShards, land here. The path lies under
        // UI/campaign, while Gold above uses UI/Common.
        default: return "UI/campaign/gold_biggest";
    }
}

// This overload keeps its own table and does not go through GetRewardType, so the two can differ:
// Liveness gives img_active here but active_task for the reward type, and Card gives the gold
// picture here but the purple card there.
std::string UITool::RewardIconName(ClaimType type) {
    switch (type) {
        case ClaimType::Stamina: return "UI/Common/power_big";
        case ClaimType::Gold: return "UI/Common/gold_biggest";
        case ClaimType::Diamonds: return "UI/Common/diamond_big";
        case ClaimType::Dust: return "UI/Common/dust_big";
        case ClaimType::Liveness: return "UI/img_active";
        default: return "UI/Common/gold_biggest";
    }
}

// Translates by case, not by casting the number. A GiftPack claim becomes None, so feeding the
// result to RewardIconName yields the default picture and not the box.
RewardType UITool::GetRewardType(ClaimType type) {
    switch (type) {
        case ClaimType::Card: return RewardType::Card;
        case ClaimType::Shards: return RewardType::FixedCardShards;
        case ClaimType::Stamina: return RewardType::Stamina;
        case ClaimType::Gold: return RewardType::Gold;
        case ClaimType::Diamonds: return RewardType::Diamond;
        case ClaimType::Dust: return RewardType::Dust;
        case ClaimType::UnlockCampaign: return RewardType::UnlockCampaign;
        case ClaimType::Liveness: return RewardType::Liveness;
        default: return RewardType::None;  // None, GiftPack and values outside the enumeration
    }
}

// Returns a language key, not display text; the caller still has to look it up. Kinds without a
// key give an empty string.
std::string UITool::GetRewardName(RewardType type) {
    switch (type) {
        case RewardType::Gold: return "brul_金币";
        case RewardType::Dust: return "brul_粉尘";
        case RewardType::Card:
        case RewardType::RandomRareCard:
        case RewardType::RandomEpicCard:
        case RewardType::RandomLegendaryCard: return "brul_卡牌";
        case RewardType::Stamina: return "brul_体力";
        case RewardType::Liveness: return "brul_活跃度";
        case RewardType::Diamond: return "brul_钻石";
        case RewardType::FixedWildEpicShards:
        case RewardType::FixedWildLegendaryShards:
        case RewardType::RandomSameEpicShards:
        // Shards use the same key that getCardNameWithColor puts in front of a card number.
        case RewardType::RandomSameLegendaryShards: return "brul_Name";
        default: return {};
    }
}

// Gives a bare material name without a folder, unlike the sprite names around it. Empty means the
// reward has no twinkle material, which includes RandomAnyTwinkleCard, as it names no rarity.
std::string UITool::FlashCardName(RewardType type) {
    switch (type) {
        case RewardType::RandomCommonTwinkleCard: return "camp_card_white";
        case RewardType::RandomRareTwinkleCard: return "camp_card_bule";
        case RewardType::RandomEpicTwinkleCard: return "camp_card_purple";
        case RewardType::RandomLegendaryTwinkleCard: return "camp_card_orange";
        default: return {};
    }
}

std::string UITool::CardRarityIconName(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
        case CardRarity::Training: return "UI/campaign/camp_card_white";
        case CardRarity::Rare: return "UI/campaign/camp_card_bule";
        case CardRarity::Epic: return "UI/campaign/camp_card_purple";
        case CardRarity::Legendary: return "UI/campaign/camp_card_orange";
    }
    // Reached by values that match no enumerator, since the switch has no default. Without this
    // return such a value would run off the end of the function, which is undefined behaviour.
    return {};
}

std::string UITool::BattleCardBackgroundName(const dCard& card) {
    return IsSupport(card) ? "UI/NewCardBase/Card_bg_magic_small" : "UI/NewCardBase/Card_bg_unit_small";
}

// The pictures are numbered from 1 while the rarities start at 0, hence the added one: a Support
// card of rarity Epic (2) gives MC_3, a Common unit gives HC_1.
std::string UITool::BattleCardQualityFrameName(const dCard& card) {
    if (!InRarityRange(card.Rarity)) return {};
    return std::string(IsSupport(card) ? "UI/NewCardBase/MC_" : "UI/NewCardBase/HC_") +
           std::to_string(static_cast<std::int32_t>(card.Rarity) + 1);
}

// Uses the same numbering and range rule as the quality frame, so a card without a frame also has
// no material.
std::string UITool::BattleCardQualityMaterialName(const dCard& card) {
    if (!InRarityRange(card.Rarity)) return {};
    return std::string(IsSupport(card) ? "TwinkleMagicSmall_" : "TwinkleUnitSmall_") +
           std::to_string(static_cast<std::int32_t>(card.Rarity) + 1);
}

std::string UITool::BattleCardRaceBackgroundName(const dCard& card) {
    const auto race = static_cast<std::int32_t>(card.Race);
    // Races 0 to 6 become 01 to 07, so Paradise (6) gives SHC_BG_07. The fixed "0" in the name
    // relies on the number staying a single digit. Neutral and none fall outside the range and
    // have no background.
    if (race < 0 || race > 6) return {};
    return "UI/NewCardBase/SHC_BG_0" + std::to_string(race + 1);
}

// The raw race value goes into the name without an added one, unlike the race background: Empire
// (0) gives btn_race_img0_L. Neutral and none share the picture without a number, and other values
// are not range checked.
std::string UITool::RaceIconName(RaceEnum race) {
    if (race == RaceEnum::none || race == RaceEnum::Neutral) return "UI/Common/btn_race_img_L";
    return "UI/Common/btn_race_img" + std::to_string(static_cast<std::int32_t>(race)) + "_L";
}

std::string UITool::HeadIconName(std::int32_t index) { return "UI/Head/head_" + std::to_string(index); }

std::string UITool::RankBeltName(std::int32_t index) { return index == 1 ? "UI/Head/head_1" : std::string(); }

// Empty in three cases: the table is not loaded, it has no row for the grade, or the row's icon
// name is refused.
std::string UITool::RankFrameName(std::int32_t grade) {
    const auto& table = SrcFactory::t_arenaRankContainer;
    if (!table) return {};
    const auto row = table->GetBean(grade);
    if (!row) return {};
    return TableSpriteName("UI/Common/", row->Icon());
}

// Follows the same steps as RankFrameName; the index is a row id, not a position in the table.
std::string UITool::NationalFlagName(std::int32_t index) {
    const auto& table = SrcFactory::t_flagContainer;
    if (!table) return {};
    const auto row = table->GetBean(index);
    if (!row) return {};
    return TableSpriteName("guoqi/", row->Pic());
}

std::string UITool::RecommendDeckIconName(std::int32_t type) {
    switch (type) {
        case 0: return "UI/CardControl/recommend_new";
        case 1: return "UI/CardControl/recommend_advance";
        case 2: return "UI/CardControl/recommend_rank";
        // The folder alone is not an empty name, so Sprite still performs a lookup for an unknown
        // type.
        default: return "UI/CardControl/";
    }
}

std::shared_ptr<engine::Sprite> UITool::GetSmallRewardIcon(RewardType type) { return Sprite(SmallRewardIconName(type)); }
std::shared_ptr<engine::Sprite> UITool::GetRewardIcon(RewardType type) { return Sprite(RewardIconName(type)); }
std::shared_ptr<engine::Sprite> UITool::GetRewardIcon(ClaimType type) { return Sprite(RewardIconName(type)); }

std::shared_ptr<engine::Material> UITool::getFlashCard(RewardType type) {
    const std::string name = FlashCardName(type);
    // Materials do not pass through Sprite, so the rule that an empty name makes no lookup is
    // repeated here.
    if (name.empty()) return nullptr;
    return CustomResources::GetMatByName(name);
}

std::shared_ptr<engine::Sprite> UITool::GetCardRarityIcon(CardRarity rarity) {
    return Sprite(CardRarityIconName(rarity));
}

std::string UITool::GetCardRarityText(CardRarity rarity, std::int32_t num) {
    // Counts below 1 add nothing: 2 gives "*2", while 0 and -3 give no suffix.
    const std::string suffix = num >= 1 ? "*" + std::to_string(num) : std::string();
    std::string_view key;
    switch (rarity) {
        case CardRarity::Common: key = "brul_普通卡"; break;
        case CardRarity::Rare: key = "brul_稀有卡"; break;
        case CardRarity::Epic: key = "brul_史诗卡"; break;
        case CardRarity::Legendary: key = "brul_传说卡"; break;
        case CardRarity::Training: key = "brul_训练卡"; break;
        // Leaves before the language lookup, as no key was chosen.
        default: return {};
    }
    // The count is joined before colouring so that it ends up inside the colour tag, as in a blue
    // "Rare*2".
    const std::string text = LanguageTool::GetTextByKey(key) + suffix;
    const std::string_view color = RarityColor(rarity);
    return color.empty() ? text : AddColor(color, text);
}

std::string UITool::getCardNameWithColor(std::int32_t cardID) {
    const auto card = DBtools::GetCardMod(cardID);
    // The rarity test is needed because RarityColor treats an unknown rarity like Common, and the
    // name would otherwise come out uncoloured instead of empty.
    if (!card || !InRarityRange(card->Rarity)) return {};
    // Ids from 100001 up are reduced to their base id: 100042 gives 42. The limit is not 100000,
    // because 100000 % 100000 would give 0; that id stays as it is.
    const std::int32_t baseId = cardID < 100001 ? cardID : cardID % 100000;
    const std::string name = LanguageTool::GetTextByKey("brul_Name") + std::to_string(baseId);
    const std::string_view color = RarityColor(card->Rarity);
    return color.empty() ? name : AddColor(color, name);
}

std::shared_ptr<CardInfo> UITool::GetCardInfo(const std::shared_ptr<const dCard>& card, bool isshow) {
    if (!card) return nullptr;
    auto info = std::make_shared<CardInfo>(card);
    // Asked before the type is looked at, so Support cards get the flag as well.
    info->IsTwinkle = HookSlot<CardUiHooks>::Current().IsTwinkleCard(card->ID);
    // The isshow argument controls this log line and nothing else.
    if (isshow) FLogger::LogError("获得卡牌 ID ===  " + std::to_string(card->ID));
    // A Support card keeps the Attack and Life that CardInfo was constructed with.
    if (card->Type == CardType::Support) return info;
    // Read through the data directly: the record's accessors would give a const definition empty data.
    if (const auto* unit = dynamic_cast<const dCard_Unit*>(card.get()); unit != nullptr && unit->Data) {
        info->Attack = unit->Data->Attack;
        info->Life = unit->Data->Life;
    }
    return info;
}

std::shared_ptr<engine::Sprite> UITool::GetBattleCardBackground(const dCard& card) {
    return Sprite(BattleCardBackgroundName(card));
}

std::shared_ptr<engine::Sprite> UITool::GetBattleCardQualityFrame(const dCard& card) {
    return Sprite(BattleCardQualityFrameName(card));
}

std::shared_ptr<engine::Material> UITool::GetBattleCardQualityMaterial(const dCard& card) {
    const std::string name = BattleCardQualityMaterialName(card);
    if (name.empty()) return nullptr;
    // The material is requested through the card hooks and not from CustomResources directly, so
    // whoever fills the hook slot decides what is returned.
    return HookSlot<CardUiHooks>::Current().GetMatByName(name);
}

std::shared_ptr<engine::Sprite> UITool::GetBattleCardRaceBackground(const dCard& card) {
    return Sprite(BattleCardRaceBackgroundName(card));
}

std::shared_ptr<engine::Sprite> UITool::GetRaceIcon(RaceEnum race) { return Sprite(RaceIconName(race)); }
std::shared_ptr<engine::Sprite> UITool::GetHeadIcon(std::int32_t index) { return Sprite(HeadIconName(index)); }
std::shared_ptr<engine::Sprite> UITool::RankBelt(std::int32_t index) { return Sprite(RankBeltName(index)); }
std::shared_ptr<engine::Sprite> UITool::GetRankFrame(std::int32_t grade) { return Sprite(RankFrameName(grade)); }

// The second argument has no influence on the result.
std::shared_ptr<engine::Sprite> UITool::GetNationalFlag(std::int32_t index, std::int32_t /*type*/) {
    return Sprite(NationalFlagName(index));
}

std::shared_ptr<engine::Sprite> UITool::GetRecommendDeckIcon(std::int32_t type) {
    return Sprite(RecommendDeckIconName(type));
}

// Returns translated text, unlike GetRewardName, which returns a key. Indexes outside 1 to 4 give
// an empty string.
std::string UITool::GetMatchName(std::int32_t index) {
    switch (index) {
        case 1: return LanguageTool::GetTextByKey("brul_世界联赛");
        case 2: return LanguageTool::GetTextByKey("brul_冠军周赛");
        case 3: return LanguageTool::GetTextByKey("brul_魔盒对决");
        case 4: return LanguageTool::GetTextByKey("brul_勇闯金银岛");
        default: return {};
    }
}
