#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The campaign, battle presentation and magic-box tables. Columns in file order; every table keys by id.

// A world map of the campaign, with its purchase settings.
#define T_battleBean_COLUMNS(F)             \
    F(Int, Id, id)                          \
    F(Text, Name, name)                     \
    F(Text, Picture, picture)               \
    F(Int, Vorn_id, vorn_id)                \
    F(Int, Race, race)                      \
    F(Int, Race_min, race_min)              \
    F(Text, Map_list, map_list)             \
    F(Int, Display, display)                \
    F(Int, Lcok, lcok)                      \
    F(Int, Price, price)                    \
    F(Text, ProductId, productId)           \
    F(Int, Rerard_gold, rerard_gold)        \
    F(Int, Rerard_dust, rerard_dust)        \
    F(Int, Rerard_diamond, rerard_diamond)  \
    F(Int, Blue_card, blue_card)            \
    F(Text, Blue_cardID, blue_cardID)       \
    F(Int, Purple_card, purple_card)        \
    F(Text, Purple_cardID, purple_cardID)   \
    F(Text, Buy_bg, buy_bg)                 \
    F(Text, Buy_title, buy_title)           \
    F(Text, Buy_pic, buy_pic)               \
    F(Text, Battle_name, battle_name)       \
    F(Text, Lock_pic, lock_pic)             \
    F(Text, Battle_content, battle_content)
TABLE_ROW(T_battleBean, std::int32_t, id);

// t_battle resolved: the 24 columns (map_list, blue_cardID and purple_cardID left absent) and the parsed
// lists.
#define T_battleResolve_COLUMNS(F)                                                   \
    T_battleBean_COLUMNS(F)                                                          \
    F(Value, Map_listList, map_listList, StringLists)                                \
    F(Value_List, Blue_cardIDList, blue_cardlist, std::vector<std::int32_t>)         \
    F(Value_List, Purple_cardIDList, purple_cardIDList, std::vector<std::int32_t>)   \
    F(Value_List, Battle_contentList, battle_contentList, std::vector<std::int32_t>)
RESOLVED_TABLE_ROW(T_battleResolve, T_battleBean);
#undef T_battleResolve_COLUMNS
#undef T_battleBean_COLUMNS

class T_battleContainer : public ResolvedTableContainer<T_battleBean, T_battleResolve> {};

// A strike model shown on both sides of the battle board.
#define T_vornBean_COLUMNS(F)     \
    F(Int, Id, id)                \
    F(Text, Model_pic, model_pic) \
    F(Text, Dec, dec)
TABLE_ROW(T_vornBean, std::int32_t, id);
#undef T_vornBean_COLUMNS

class T_vornContainer : public TableContainer<T_vornBean> {};

// Battle effect settings (loaded; no reader in the client).
#define T_battleEffectBean_COLUMNS(F)          \
    F(Int, Id, id)                             \
    F(Int, Type, type)                         \
    F(Text, Effect_name, effect_name)          \
    F(Text, Sound, sound)                      \
    F(Text, Action_1, action_1)                \
    F(Text, Action_2, action_2)                \
    F(Text, Action_3, action_3)                \
    F(Int, Scale, scale)                       \
    F(Int, Settlement_delay, settlement_delay)
TABLE_ROW(T_battleEffectBean, std::int32_t, id);
#undef T_battleEffectBean_COLUMNS

class T_battleEffectContainer : public TableContainer<T_battleEffectBean> {};

// The columns both rows of t_cardaction start with.
#define T_cardaction_COLUMNS(F)                  \
    F(Int, Id, id)                               \
    F(Int, Card_type, card_type)                 \
    F(Text, Skeleton_id, skeleton_id)            \
    F(Text, Sfx_nAMe, sfx_nAMe)                  \
    F(Int, Scaling, scaling)                     \
    F(Int, Scaling_interface, scaling_interface) \
    F(Text, Attack_sound, attack_sound)          \
    F(Text, Self_buff, self_buff)                \
    F(Text, Skill_vfx, skill_vfx)                \
    F(Int, Skill_vfx_type, skill_vfx_type)       \
    F(Text, Skill_sound, skill_sound)            \
    F(Int, Play_speed, play_speed)               \
    F(Text, Offsetpoint, offsetpoint)

// How one card is animated; keyed by card id. offsetpoint is parsed at read time into offsetpointList.
#define T_cardactionBean_COLUMNS(F)                                       \
    T_cardaction_COLUMNS(F)                                               \
    F(Value, OffsetpointList, offsetpointList, std::vector<std::int32_t>)
class T_cardactionBean : public TableRow<T_cardactionBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_cardactionBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_cardactionBean_COLUMNS

// t_cardaction resolved: the 13 columns (offsetpoint left absent) and offsetpoint parsed again.
#define T_cardactionResolve_COLUMNS(F)                                         \
    T_cardaction_COLUMNS(F)                                                    \
    F(Value_List, OffsetpointList, offsetpointList, std::vector<std::int32_t>)
class T_cardactionResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_cardactionResolve> From(const T_cardactionBean& row) { return Copied<T_cardactionResolve>(row); }
    static void Take(T_cardactionResolve& r, const T_cardactionBean& row);

    TABLE_COLUMNS(T_cardactionResolve_COLUMNS)
    TABLE_TAKES(T_cardactionResolve_COLUMNS)
};
#undef T_cardactionResolve_COLUMNS
#undef T_cardaction_COLUMNS

class T_cardactionContainer : public ResolvedTableContainer<T_cardactionBean, T_cardactionResolve> {
protected:
    // offsetpoint is parsed while the row is read and again in From: reading every row first keeps the
    // order of their warnings.
    bool ResolvesWhileReading() const override { return false; }
};

// Card roles for automatic deck building: the positions a card can fill, and the cards of the
// position pstn_id.
#define T_cardsPositionBean_COLUMNS(F) \
    F(Int, Id, id)                     \
    F(Text, Position, position)        \
    F(Text, Pstn_name, pstn_name)      \
    F(Text, Pstn_disc, pstn_disc)      \
    F(Int, Pstn_id, pstn_id)           \
    F(Text, Pstn_cards, pstn_cards)
TABLE_ROW(T_cardsPositionBean, std::int32_t, id);
#undef T_cardsPositionBean_COLUMNS

// t_cardsPosition resolved: id, position (parsed), pstn_name, pstn_disc, pstn_id.
#define T_cardsPositionResolve_COLUMNS(F)                        \
    F(Int, Id, id)                                               \
    F(Value_List, Position, position, std::vector<std::int32_t>) \
    F(Text, Pstn_name, pstn_name)                                \
    F(Text, Pstn_disc, pstn_disc)                                \
    F(Int, Pstn_id, pstn_id)
class T_cardsPositionResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_cardsPositionResolve> From(const T_cardsPositionBean& row) { return Copied<T_cardsPositionResolve>(row); }
    static void Take(T_cardsPositionResolve& r, const T_cardsPositionBean& row);

    TABLE_COLUMNS(T_cardsPositionResolve_COLUMNS)
    TABLE_TAKES(T_cardsPositionResolve_COLUMNS)
};
#undef T_cardsPositionResolve_COLUMNS

// Besides the resolved rows, the cards of each position: every row's pstn_cards appended, in file order,
// to the list of its pstn_id.
class T_cardsPositionContainer : public ResolvedTableContainer<T_cardsPositionBean, T_cardsPositionResolve> {
public:
    void Init() override;

    const Map<std::int32_t, std::shared_ptr<std::vector<std::int32_t>>>& PositionMap() const { return positionMap; }

protected:
    // Its Init reads the raw rows.
    bool ResolvesWhileReading() const override { return false; }

private:
    Map<std::int32_t, std::shared_ptr<std::vector<std::int32_t>>> positionMap;
};

// A reward multiplier of the magic-box run and the price of the next one; cost ([[type, amount], ...])
// is parsed at read time into costList.
#define BoxMatchRandomTimesBean_COLUMNS(F) \
    F(Int, Id, id)                         \
    F(Text, Cost, cost)                    \
    F(Int, Times, times)                   \
    F(Value, CostList, costList, IntLists)
class BoxMatchRandomTimesBean : public TableRow<BoxMatchRandomTimesBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(BoxMatchRandomTimesBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef BoxMatchRandomTimesBean_COLUMNS

class BoxMatchRandomTimesContainer : public TableContainer<BoxMatchRandomTimesBean> {};
