/*
 * Checks the UITool mappings with tables of inputs and expected names, including values just
 * outside each enumeration. A shared fixture lets sprite lookups succeed without real assets and
 * loads a small English language table. Sprites are then compared by the name they resolve to, and
 * an expected empty name also requires that the catalogue was not asked at all. Card lookups and
 * hooks are replaced by lambdas that serve local data or record their calls, while the rank and
 * flag tables are written to a buffer and read back. The catalogue, hook slot and tables are
 * shared state, so each test installs what it needs before calling UITool.
 */
#include "ui/tool/UITool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/BeanExcel.h"
#include "config/CardInfo.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/TableCells.h"
#include "config/UnitData.h"
#include "config/tables/PvpTables.h"
#include "config/tables/TutorialTables.h"
#include "config/dCard.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/Material.h"
#include "foundation/ByteBuffer.h"
#include "support/ConsoleCapture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/CustomResources.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "ui/lang/LanguageTool.h"

namespace UIToolNames_test {

// A table of `rows` read back through its own reader, as the table loader does.
template <class Container, class Bean>
std::shared_ptr<Container> LoadTable(const std::vector<std::shared_ptr<Bean>>& rows) {
    // The header, a 1 and then the row count, has to precede the rows, because ReadBuff takes the
    // values in the order they were written.
    ByteBuffer buffer(256);
    BeanExcel::WriteInt(buffer, 1);
    BeanExcel::WriteInt(buffer, static_cast<std::int32_t>(rows.size()));
    for (const auto& row : rows) tablecells::WriteColumns(*row, buffer);
    // Switches the buffer from writing to reading, so it must come after the last write and before
    // ReadBuff.
    buffer.Flip();
    auto table = std::make_shared<Container>();
    table->ReadBuff(buffer);
    return table;
}

// The class of the record follows the requested type, which matters to GetCardInfo: its cast to
// dCard_Unit succeeds for a Unit and fails for other records. Tests that do not care about the
// race get Empire.
std::shared_ptr<dCard> Card(std::int32_t id, CardType type, CardRarity rarity, RaceEnum race = RaceEnum::Empire) {
    std::shared_ptr<dCard> card;
    if (type == CardType::Unit) {
        auto unit = std::make_shared<dCard_Unit>();
        // Data is created here and filled with two different numbers, so a mix-up of Attack and
        // Life would show in the CardInfo test.
        unit->Data = std::make_shared<UnitData>();
        unit->Data->Attack = 4;
        unit->Data->Life = 7;
        card = unit;
    } else {
        card = std::make_shared<dCard_Other>();
    }
    card->ID = id;
    card->Type = type;
    card->Rarity = rarity;
    card->Race = race;
    return card;
}

// Sprites resolve to stand-ins; which names were asked for is the catalogue's record.
class UIToolIconsTest : public testing::Test {
protected:
    void SetUp() override {
        // With this set, a null sprite in a test points to UITool's own decision and not to an
        // absent asset.
        engine::AssetCatalog::Current().AnySprite(true);
        // The English texts are short and distinct so that expected strings can be written by
        // hand. The text of brul_Name ends in a space, which is why "Card " and 42 join to "Card
        // 42".
        uitest::LoadLanguageTable({
            {.key = "brul_Name", .en = "Card "},
            {.key = "brul_普通卡", .en = "Common"},
            {.key = "brul_稀有卡", .en = "Rare"},
            {.key = "brul_史诗卡", .en = "Epic"},
            {.key = "brul_传说卡", .en = "Legendary"},
            {.key = "brul_训练卡", .en = "Training"},
            {.key = "brul_世界联赛", .en = "World League"},
            {.key = "brul_冠军周赛", .en = "Champion Weekly"},
            {.key = "brul_魔盒对决", .en = "Box Duel"},
            {.key = "brul_勇闯金银岛", .en = "Treasure Island"},
        });
        // Runs after the rows are in place, since it is the step that makes them available to
        // LanguageTool.
        LanguageTool::LoadingLanguage();
    }
    // One test points the static DBtools::getCardMod at a lambda that refers to a local map. The
    // reset keeps that lambda from being used by a later test, when the map is gone.
    void TearDown() override { DBtools::ResetStatics(); }

    // The sprite is the one of `name`; an empty name means none and no lookup at all.
    static void ExpectSprite(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name) {
        auto& catalog = engine::AssetCatalog::Current();
        if (name.empty()) {
            EXPECT_EQ(sprite, nullptr);
            // This holds only if the request log was empty before the getter ran, so every check
            // has to leave it empty.
            EXPECT_TRUE(catalog.Requests().empty());
        } else {
            // The catalogue keeps one stand-in per path, so the same sprite means the same name.
            EXPECT_NE(sprite, nullptr) << name;
            // This comparison makes a lookup of its own and so adds to the request log.
            EXPECT_EQ(sprite, CustomResources::GetSpriteByName(name)) << name;
        }
        // Clears both the getter's request and the one made by the comparison, ready for the next
        // check.
        catalog.ClearRequests();
    }
};

// One row per reward type with the expected result of each mapping. An empty name means no
// language key, and an empty flash means no twinkle material.
struct RewardCase {
    RewardType type;
    const char* small;
    const char* icon;
    const char* name;
    const char* flash;
};

TEST_F(UIToolIconsTest, RewardTypesMapToTheirSpritesNamesAndTwinkleMaterials) {
    // The kinds that rely on a default branch are listed too, so giving one of them its own case
    // in UITool makes a row fail until it is updated. The last row uses 25, a number without an
    // enumerator.
    const RewardCase cases[] = {
        {RewardType::Gold, "UI/Common/gold_new", "UI/Common/gold_biggest", "brul_金币", ""},
        {RewardType::Dust, "UI/Common/dust_new", "UI/Common/dust_big", "brul_粉尘", ""},
        {RewardType::Diamond, "UI/Common/diamond_new", "UI/Common/diamond_big", "brul_钻石", ""},
        {RewardType::Card, "UI/Common/gold_small", "UI/campaign/camp_card_purple", "brul_卡牌", ""},
        {RewardType::RandomAnyCard, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::RandomCommonCard, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::RandomRareCard, "UI/Common/gold_small", "UI/campaign/camp_card_bule", "brul_卡牌", ""},
        {RewardType::RandomEpicCard, "UI/Common/gold_small", "UI/campaign/camp_card_purple", "brul_卡牌", ""},
        {RewardType::RandomLegendaryCard, "UI/Common/gold_small", "UI/campaign/camp_card_orange", "brul_卡牌", ""},
        {RewardType::Stamina, "UI/Common/gold_small", "UI/Common/power_big", "brul_体力", ""},
        {RewardType::None, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::UnlockCampaign, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::Liveness, "UI/Common/gold_small", "UI/Common/active_task", "brul_活跃度", ""},
        {RewardType::FixedWildEpicShards, "UI/Common/gold_small", "UI/campaign/camp_card_purple", "brul_Name", ""},
        {RewardType::FixedWildLegendaryShards, "UI/Common/gold_small", "UI/campaign/camp_card_orange", "brul_Name",
         ""},
        {RewardType::FixedCardShards, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::RandomLegendaryShards, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::GiftPack, "UI/Common/gold_small", "UI/Common/big_box_close", "", ""},
        {RewardType::RandomSameEpicShards, "UI/Common/gold_small", "UI/campaign/camp_card_purple", "brul_Name", ""},
        {RewardType::RandomSameLegendaryShards, "UI/Common/gold_small", "UI/campaign/camp_card_orange", "brul_Name",
         ""},
        {RewardType::RandomCardInRange, "UI/Common/gold_small", "UI/campaign/camp_card_purple", "", ""},
        {RewardType::FIX_CHOOSE_CARD, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::RandomAnyTwinkleCard, "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
        {RewardType::RandomCommonTwinkleCard, "UI/Common/gold_small", "UI/campaign/camp_card_white", "",
         "camp_card_white"},
        {RewardType::RandomRareTwinkleCard, "UI/Common/gold_small", "UI/campaign/camp_card_bule", "",
         "camp_card_bule"},
        {RewardType::RandomEpicTwinkleCard, "UI/Common/gold_small", "UI/campaign/camp_card_purple", "",
         "camp_card_purple"},
        {RewardType::RandomLegendaryTwinkleCard, "UI/Common/gold_small", "UI/campaign/camp_card_orange", "",
         "camp_card_orange"},
        {static_cast<RewardType>(25), "UI/Common/gold_small", "UI/campaign/gold_biggest", "", ""},
    };
    auto& catalog = engine::AssetCatalog::Current();
    for (const auto& c : cases) {
        // Adds the numeric type to a failure message, since the checks below are the same for
        // every row.
        SCOPED_TRACE(static_cast<int>(c.type));
        ExpectSprite(UITool::GetSmallRewardIcon(c.type), c.small);
        ExpectSprite(UITool::GetRewardIcon(c.type), c.icon);
        EXPECT_EQ(UITool::GetRewardName(c.type), c.name);
        const std::string flash = c.flash;
        // The material has to be registered before getFlashCard runs. The catalogue path has the
        // Shader folder in front, while FlashCardName returns the bare name.
        if (!flash.empty()) catalog.Register("Shader/" + flash, std::make_shared<engine::Material>());
        // Compares two yes or no answers: a material must come back exactly when the row names
        // one.
        EXPECT_EQ(UITool::getFlashCard(c.type) != nullptr, !flash.empty());
        EXPECT_EQ(UITool::FlashCardName(c.type), flash);
        // The material lookup is not covered by ExpectSprite, so its request is removed here
        // before the next row.
        catalog.ClearRequests();
    }
}

// Pairs each claim type with both of its mappings, because the icon is chosen independently of the
// reward type.
struct ClaimCase {
    ClaimType type;
    RewardType reward;
    const char* icon;
};

TEST_F(UIToolIconsTest, ClaimTypesMapToRewardTypesAndSprites) {
    // Card and Shards show the gold picture although they map to card rewards. GiftPack and the
    // out-of-range value 10 both become None.
    const ClaimCase cases[] = {
        {ClaimType::None, RewardType::None, "UI/Common/gold_biggest"},
        {ClaimType::Card, RewardType::Card, "UI/Common/gold_biggest"},
        {ClaimType::Shards, RewardType::FixedCardShards, "UI/Common/gold_biggest"},
        {ClaimType::GiftPack, RewardType::None, "UI/Common/gold_biggest"},
        {ClaimType::Stamina, RewardType::Stamina, "UI/Common/power_big"},
        {ClaimType::Gold, RewardType::Gold, "UI/Common/gold_biggest"},
        {ClaimType::Diamonds, RewardType::Diamond, "UI/Common/diamond_big"},
        {ClaimType::Dust, RewardType::Dust, "UI/Common/dust_big"},
        {ClaimType::UnlockCampaign, RewardType::UnlockCampaign, "UI/Common/gold_biggest"},
        {ClaimType::Liveness, RewardType::Liveness, "UI/img_active"},
        {static_cast<ClaimType>(10), RewardType::None, "UI/Common/gold_biggest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(UITool::GetRewardType(c.type), c.reward);
        // The argument is a ClaimType, so this picks the overload with the separate icon table.
        ExpectSprite(UITool::GetRewardIcon(c.type), c.icon);
    }
}

// textOf2 and textOf0 hold the text for a count of 2 and of 0, that is with and without the "*2"
// suffix.
struct RarityCase {
    CardRarity rarity;
    const char* icon;
    std::string textOf2;
    std::string textOf0;
};

TEST_F(UIToolIconsTest, RaritiesGiveTheirPictureAndColouredCountedName) {
    // Rare, Epic and Legendary expect the count inside the colour tag, while Common and Training
    // expect no tag. The values 5 and -1 lie just beyond each end of the enumeration and give
    // empty results.
    const RarityCase cases[] = {
        {CardRarity::Common, "UI/campaign/camp_card_white", "Common*2", "Common"},
        {CardRarity::Rare, "UI/campaign/camp_card_bule", "<Color=#12B5E8FF>Rare*2</Color>",
         "<Color=#12B5E8FF>Rare</Color>"},
        {CardRarity::Epic, "UI/campaign/camp_card_purple", "<Color=#A64BDFFF>Epic*2</Color>",
         "<Color=#A64BDFFF>Epic</Color>"},
        {CardRarity::Legendary, "UI/campaign/camp_card_orange", "<Color=#F98B00FF>Legendary*2</Color>",
         "<Color=#F98B00FF>Legendary</Color>"},
        {CardRarity::Training, "UI/campaign/camp_card_white", "Training*2", "Training"},
        {static_cast<CardRarity>(5), "", "", ""},
        {static_cast<CardRarity>(-1), "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        ExpectSprite(UITool::GetCardRarityIcon(c.rarity), c.icon);
        EXPECT_EQ(UITool::GetCardRarityText(c.rarity, 2), c.textOf2);
        EXPECT_EQ(UITool::GetCardRarityText(c.rarity, 0), c.textOf0);
    }
    // A negative count behaves like zero and adds no suffix.
    EXPECT_EQ(UITool::GetCardRarityText(CardRarity::Common, -3), "Common");
}

// An empty name stands for a card that gets no name, either because its record is absent or
// because its rarity is out of range.
struct CardNameCase {
    std::int32_t id;
    bool buling;
    std::string name;
};

TEST_F(UIToolIconsTest, CardNamesUseTheBaseIdInTheRarityColour) {
    // The ids sit on both sides of the point where the base id is taken: 99999 and 100000 keep
    // their number, 100001 becomes 1 and 100042 becomes 42. Card 8 has a record but a rarity of 9.
    std::map<std::int32_t, std::shared_ptr<dCard>> cards = {
        {99999, Card(99999, CardType::Unit, CardRarity::Common)},
        {100000, Card(100000, CardType::Unit, CardRarity::Epic)},
        {100001, Card(100001, CardType::Support, CardRarity::Legendary)},
        {100042, Card(100042, CardType::Unit, CardRarity::Rare)},
        {7, Card(7, CardType::Unit, CardRarity::Training)},
        {8, Card(8, CardType::Unit, static_cast<CardRarity>(9))},
    };
    // Replaces the card lookup with the local map, which is captured by reference and so has to
    // outlive the calls below.
    DBtools::getCardMod = [&cards](std::int32_t id) -> std::shared_ptr<const dCard> {
        const auto it = cards.find(id);
        // An id without an entry gives null; 12345 in the cases takes this path.
        return it == cards.end() ? nullptr : it->second;
    };
    // The two expectations change at different ids: IsBulingCard is already true for 100000,
    // whereas the name is shortened only from 100001.
    const CardNameCase cases[] = {
        {99999, false, "Card 99999"},
        {100000, true, "<Color=#A64BDFFF>Card 100000</Color>"},
        {100001, true, "<Color=#F98B00FF>Card 1</Color>"},
        {100042, true, "<Color=#12B5E8FF>Card 42</Color>"},
        {7, false, "Card 7"},
        {8, false, ""},
        {12345, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(UITool::IsBulingCard(c.id), c.buling);
        EXPECT_EQ(UITool::getCardNameWithColor(c.id), c.name);
    }
}

// One card described by type, rarity and race, followed by the picture each should select. Empty
// strings mean that no sprite or material is expected.
struct BattleCardCase {
    CardType type;
    CardRarity rarity;
    RaceEnum race;
    const char* background;
    const char* frame;
    const char* material;
    const char* raceBackground;
};

TEST_F(UIToolIconsTest, BattleCardPicturesFollowTypeRarityAndRace) {
    // The rows cover the ends of the numbering: Common gives 1 and Training gives 5, Empire gives
    // 01 and Paradise gives 07. The later rows go out of range in rarity and race separately, to
    // show that one missing picture does not suppress the others.
    const BattleCardCase cases[] = {
        {CardType::Unit, CardRarity::Common, RaceEnum::Empire, "UI/NewCardBase/Card_bg_unit_small",
         "UI/NewCardBase/HC_1", "TwinkleUnitSmall_1", "UI/NewCardBase/SHC_BG_01"},
        {CardType::Support, CardRarity::Training, RaceEnum::Paradise, "UI/NewCardBase/Card_bg_magic_small",
         "UI/NewCardBase/MC_5", "TwinkleMagicSmall_5", "UI/NewCardBase/SHC_BG_07"},
        {CardType::Support, CardRarity::Epic, RaceEnum::Neutral, "UI/NewCardBase/Card_bg_magic_small",
         "UI/NewCardBase/MC_3", "TwinkleMagicSmall_3", ""},
        {CardType::Unit, static_cast<CardRarity>(5), RaceEnum::none, "UI/NewCardBase/Card_bg_unit_small", "", "",
         ""},
        {CardType::Unit, CardRarity::Legendary, static_cast<RaceEnum>(7), "UI/NewCardBase/Card_bg_unit_small",
         "UI/NewCardBase/HC_4", "TwinkleUnitSmall_4", ""},
    };
    std::vector<std::string> materialsAsked;
    // The hook answers any name with a material, so a null result means UITool stopped before
    // asking. The names are recorded to show which one was requested.
    RecordingCardUiHooks::InSlot().materials = [&materialsAsked](const std::string& name) {
        materialsAsked.push_back(name);
        return std::make_shared<engine::Material>();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const auto card = Card(1, c.type, c.rarity, c.race);
        ExpectSprite(UITool::GetBattleCardBackground(*card), c.background);
        ExpectSprite(UITool::GetBattleCardQualityFrame(*card), c.frame);
        ExpectSprite(UITool::GetBattleCardRaceBackground(*card), c.raceBackground);
        // Emptied for every row so that the comparison below sees only the names asked for by this
        // card.
        materialsAsked.clear();
        const auto material = UITool::GetBattleCardQualityMaterial(*card);
        const std::string expected = c.material;
        EXPECT_EQ(material != nullptr, !expected.empty());
        // Checks the exact list, so a wrong name, a second request, or a request for a card
        // without a material would all fail.
        EXPECT_EQ(materialsAsked, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
}

TEST_F(UIToolIconsTest, RaceHeadBeltDeckAndMatchNames) {
    // Neutral and none share the picture without a number. Empire shows that value 0 is still
    // written into the name, and Paradise is the highest value, 6.
    const std::pair<RaceEnum, const char*> races[] = {
        {RaceEnum::none, "UI/Common/btn_race_img_L"},    {RaceEnum::Neutral, "UI/Common/btn_race_img_L"},
        {RaceEnum::Empire, "UI/Common/btn_race_img0_L"}, {RaceEnum::WinterGod, "UI/Common/btn_race_img3_L"},
        {RaceEnum::Paradise, "UI/Common/btn_race_img6_L"},
    };
    for (const auto& [race, name] : races) ExpectSprite(UITool::GetRaceIcon(race), name);

    ExpectSprite(UITool::GetHeadIcon(1003), "UI/Head/head_1003");
    // A negative index is passed into the name unchanged, as HeadIconName has no range check.
    ExpectSprite(UITool::GetHeadIcon(-2), "UI/Head/head_-2");
    ExpectSprite(UITool::RankBelt(1), "UI/Head/head_1");
    // Only index 1 has a belt; for 2 no lookup may happen.
    ExpectSprite(UITool::RankBelt(2), "");

    // Type 3 has no picture of its own and expects the bare folder name, which still counts as a
    // name and is looked up.
    const std::pair<std::int32_t, const char*> decks[] = {{0, "UI/CardControl/recommend_new"},
                                                          {1, "UI/CardControl/recommend_advance"},
                                                          {2, "UI/CardControl/recommend_rank"},
                                                          {3, "UI/CardControl/"}};
    for (const auto& [type, name] : decks) ExpectSprite(UITool::GetRecommendDeckIcon(type), name);

    // Indexes 0 and 5 lie on either side of the valid range 1 to 4 and expect an empty text.
    const std::pair<std::int32_t, const char*> matches[] = {
        {0, ""}, {1, "World League"}, {2, "Champion Weekly"}, {3, "Box Duel"}, {4, "Treasure Island"}, {5, ""}};
    for (const auto& [index, text] : matches) EXPECT_EQ(UITool::GetMatchName(index), text) << index;
}

TEST_F(UIToolIconsTest, RankFramesAndFlagsComeFromTheirTablesAndRefuseEscapingNames) {
    // Builds a row with just the two columns that RankFrameName depends on, the id and the icon;
    // the flag helper below does the same for pictures.
    auto rank = [](std::int32_t id, std::string icon) {
        auto row = std::make_shared<T_arenaRankBean>();
        row->SetId(id);
        row->SetIcon(std::move(icon));
        return row;
    };
    auto flag = [](std::int32_t id, std::string pic) {
        auto row = std::make_shared<T_flagBean>();
        row->SetId(id);
        row->SetPic(std::move(pic));
        return row;
    };
    // The refused name sits between two good ones, and grade 3 is checked as well, so one bad row
    // must not affect its neighbours.
    SrcFactory::t_arenaRankContainer = LoadTable<T_arenaRankContainer, T_arenaRankBean>(
        {rank(1, "rank_bronze"), rank(2, "../../secret"), rank(3, "rank_gold")});
    // Flag ids start at 0 here, so index 0 has to find a real row and not be taken for "none". The
    // second row holds an absolute path, the other form of name that must be refused.
    SrcFactory::t_flagContainer =
        LoadTable<T_flagContainer, T_flagBean>({flag(0, "cn"), flag(1, "/etc/flag"), flag(2, "us")});

    ExpectSprite(UITool::GetRankFrame(1), "UI/Common/rank_bronze");
    ExpectSprite(UITool::GetRankFrame(3), "UI/Common/rank_gold");
    // There is no row 9, so the result is empty without any name having been checked.
    ExpectSprite(UITool::GetRankFrame(9), "");
    ExpectSprite(UITool::GetNationalFlag(2, 0), "guoqi/us");
    // The second argument is 5 here and 0 in the other calls, which shows that it does not alter
    // the flag.
    ExpectSprite(UITool::GetNationalFlag(0, 5), "guoqi/cn");
    ExpectSprite(UITool::GetNationalFlag(7, 0), "");

    // Starts capturing before the two refused lookups, because their warnings are written during
    // the calls.
    engine::test::ConsoleCapture console;
    // Row 2 exists, but its name tries to climb out of the folder. The expected result is the same
    // as for a missing row: no sprite and no request.
    ExpectSprite(UITool::GetRankFrame(2), "");
    ExpectSprite(UITool::GetNationalFlag(1, 0), "");
    // The warning quotes the table's value without the folder, so the offending row can be found
    // from the message.
    EXPECT_TRUE(console.Contains("refused asset name ../../secret"));
    EXPECT_TRUE(console.Contains("refused asset name /etc/flag"));
}

TEST_F(UIToolIconsTest, CardInfoCopiesAUnitsValuesAndAsksForTheTwinkleFlag) {
    // A null card returns null straight away, even with isshow set, as there is no id to log.
    EXPECT_EQ(UITool::GetCardInfo(nullptr, true), nullptr);

    std::vector<std::int32_t> asked;
    // Records each id and answers by a simple rule, so the flag in the result can be traced to the
    // hook: 100005 is above 99999 and gives true, 12 gives false.
    RecordingCardUiHooks::InSlot().isTwinkle = [&asked](std::int32_t id) {
        asked.push_back(id);
        return id > 99999;
    };
    const auto unit = UITool::GetCardInfo(Card(100005, CardType::Unit, CardRarity::Rare), false);
    // ASSERT is used because the lines below dereference the pointer; the test must stop here if
    // it is null.
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetCardID(), 100005);
    EXPECT_TRUE(unit->IsTwinkle);
    // The 4 and 7 come from the unit data that the Card helper fills in.
    EXPECT_EQ(unit->Attack, 4);
    EXPECT_EQ(unit->Life, 7);

    engine::test::ConsoleCapture console;
    // This record is a Support card without unit data, and isshow is true so that the id is
    // logged.
    const auto spell = UITool::GetCardInfo(Card(12, CardType::Support, CardRarity::Common), true);
    ASSERT_NE(spell, nullptr);
    EXPECT_FALSE(spell->IsTwinkle);
    // Attack and Life stay at zero because GetCardInfo returns before it reads any unit data.
    EXPECT_EQ(spell->Attack, 0);
    EXPECT_EQ(spell->Life, 0);
    // Each card was asked about exactly once and in call order, which also shows that the flag is
    // requested for Support cards.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{100005, 12}));
    EXPECT_TRUE(console.Contains("获得卡牌 ID ===  12"));
}

}  // namespace UIToolNames_test
