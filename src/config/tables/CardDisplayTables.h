#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"
#include "hashmap/Map.h"

// The card art placement, recommended-deck, card detail, deck gift and card-point tables: resolved tables keyed
// by int id.

// Where a card's art sits in the long (deck strip) and the full card layout; keyed by card id. Scales are in
// hundredths, offsets [x, y].
#define T_cardDateRateBean_COLUMNS(F) \
    F(Int, Id, id)                    \
    F(Int, Long_card, long_card)      \
    F(Text, Long_card_1, long_card_1) \
    F(Int, Card, card)                \
    F(Text, Card_1, card_1)
TABLE_ROW(T_cardDateRateBean, std::int32_t, id);
#undef T_cardDateRateBean_COLUMNS

// The placement resolved: the scales as factors and the four offsets, all floats.
#define T_cardDateRateResolve_COLUMNS(F) \
    F(Int, Id, id)                       \
    F(Float, Long_card, long_card)       \
    F(Float, Long_card_X, long_card_x)   \
    F(Float, Long_card_Y, long_card_y)   \
    F(Float, Card, card)                 \
    F(Float, Card_X, card_x)             \
    F(Float, Card_Y, card_y)
class T_cardDateRateResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_cardDateRateResolve> From(const T_cardDateRateBean& row) { return Copied<T_cardDateRateResolve>(row); }
    static void Take(T_cardDateRateResolve& r, const T_cardDateRateBean& row);

    TABLE_COLUMNS(T_cardDateRateResolve_COLUMNS)
};
#undef T_cardDateRateResolve_COLUMNS

class T_cardDateRateContainer : public ResolvedTableContainer<T_cardDateRateBean, T_cardDateRateResolve> {};

// A recommended deck; content holds its [card id, count] entries.
#define T_cardRecommendBean_COLUMNS(F) \
    F(Int, Id, id)                     \
    F(Text, Name, name)                \
    F(Int, Type, type)                 \
    F(Text, Race, race)                \
    F(Text, Pic, pic)                  \
    F(Text, Tip1, tip1)                \
    F(Text, Tip2, tip2)                \
    F(Text, Tip3, tip3)                \
    F(Text, Disc, disc)                \
    F(Text, Content, content)
TABLE_ROW(T_cardRecommendBean, std::int32_t, id);

// A recommended deck resolved: content left absent (race kept as text and parsed), then the entries, the races
// and the card ids; ContentMap is derived from content too.
#define T_cardRecommendResolve_COLUMNS(F)                           \
    T_cardRecommendBean_COLUMNS(F)                                  \
    F(Edit_Nested, ContentList, contentList, IntLists)              \
    F(Edit_List, RaceList, raceList, std::vector<std::int32_t>)     \
    F(Edit_List, CardIDList, cardIDList, std::vector<std::int32_t>)
class T_cardRecommendResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_cardRecommendResolve> From(const T_cardRecommendBean& row) { return Copied<T_cardRecommendResolve>(row); }
    static void Take(T_cardRecommendResolve& r, T_cardRecommendBean& row);

    TABLE_COLUMNS(T_cardRecommendResolve_COLUMNS)
    TABLE_TAKES(T_cardRecommendResolve_COLUMNS)

public:
    // Card id to count, from content; a card named twice in one row is refused (the map's repeated-key
    // failure), which ends the table's load.
    const Map<std::int32_t, std::int32_t>& ContentMap() const { return contentMap; }
    Map<std::int32_t, std::int32_t>& ContentMap() { return contentMap; }

private:
    Map<std::int32_t, std::int32_t> contentMap;
};
#undef T_cardRecommendResolve_COLUMNS
#undef T_cardRecommendBean_COLUMNS

class T_cardRecommendContainer : public ResolvedTableContainer<T_cardRecommendBean, T_cardRecommendResolve> {};

// A card's detail page: related cards, type name and the cards shown with it.
#define T_cardshowBean_COLUMNS(F)             \
    F(Int, Id, id)                            \
    F(Int, One, one)                          \
    F(Int, Two, two)                          \
    F(Int, Three, three)                      \
    F(TextAs, Typename, typeName, "typename") \
    F(Text, Cardinfo, cardinfo)               \
    F(Text, Gift, gift)                       \
    F(Text, Typecard, typecard)
TABLE_ROW(T_cardshowBean, std::int32_t, id);

// A detail page resolved: typecard left absent. The detail page inserts into TypecardList, and the entry stays
// for the run.
#define T_cardshowResolve_COLUMNS(F)                     \
    T_cardshowBean_COLUMNS(F)                            \
    F(Edit_Nested, TypecardList, typecardList, IntLists)
RESOLVED_TABLE_ROW(T_cardshowResolve, T_cardshowBean);
#undef T_cardshowResolve_COLUMNS
#undef T_cardshowBean_COLUMNS

class T_cardshowContainer : public ResolvedTableContainer<T_cardshowBean, T_cardshowResolve> {};

// A deck gift pack of the shop, keyed by its goods id.
#define T_deckgiftBean_COLUMNS(F)     \
    F(Int, Id, id)                    \
    F(Text, Gift, gift)               \
    F(Text, DeckName, deckName)       \
    F(Text, DeckSpecial, deckSpecial) \
    F(Int, Type, type)                \
    F(Text, ProductIDcn, productIDcn) \
    F(Text, ProductIDen, productIDen) \
    F(Int, Discount, discount)
TABLE_ROW(T_deckgiftBean, std::int32_t, id);

// A gift pack resolved: gift left absent, giftList parsed from it.
#define T_deckgiftResolve_COLUMNS(F)             \
    T_deckgiftBean_COLUMNS(F)                    \
    F(Edit_Nested, GiftList, giftList, IntLists)
RESOLVED_TABLE_ROW(T_deckgiftResolve, T_deckgiftBean);
#undef T_deckgiftResolve_COLUMNS
#undef T_deckgiftBean_COLUMNS

class T_deckgiftContainer : public ResolvedTableContainer<T_deckgiftBean, T_deckgiftResolve> {};

// A card-point reward step; ids run 1 to N in file order.
#define T_integralBean_COLUMNS(F) \
    F(Int, Id, id)                \
    F(Int, Condition, condition)  \
    F(Text, Reward, reward)       \
    F(Int, Kind, kind)            \
    F(Text, Txt, txt)
TABLE_ROW(T_integralBean, std::int32_t, id);

// A step resolved: reward left absent, rewardList parsed from it.
#define T_integralResolve_COLUMNS(F)                 \
    T_integralBean_COLUMNS(F)                        \
    F(Edit_Nested, RewardList, rewardList, IntLists)
RESOLVED_TABLE_ROW(T_integralResolve, T_integralBean);
#undef T_integralResolve_COLUMNS
#undef T_integralBean_COLUMNS

class T_integralContainer : public ResolvedTableContainer<T_integralBean, T_integralResolve> {};
