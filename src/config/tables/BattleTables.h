#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The campaign, battle presentation and magic-box tables. Columns in file order; every table keys by id.

// A world map of the campaign, with its purchase settings.
class T_battleBean : public TableRow<T_battleBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.String("picture", picture);
        v.Int("vorn_id", vorn_id);
        v.Int("race", race);
        v.Int("race_min", race_min);
        v.String("map_list", map_list);
        v.Int("display", display);
        v.Int("lcok", lcok);
        v.Int("price", price);
        v.String("productId", productId);
        v.Int("rerard_gold", rerard_gold);
        v.Int("rerard_dust", rerard_dust);
        v.Int("rerard_diamond", rerard_diamond);
        v.Int("blue_card", blue_card);
        v.String("blue_cardID", blue_cardID);
        v.Int("purple_card", purple_card);
        v.String("purple_cardID", purple_cardID);
        v.String("buy_bg", buy_bg);
        v.String("buy_title", buy_title);
        v.String("buy_pic", buy_pic);
        v.String("battle_name", battle_name);
        v.String("lock_pic", lock_pic);
        v.String("battle_content", battle_content);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_TEXT(Picture, picture)
    CFG_INT(Vorn_id, vorn_id)
    CFG_INT(Race, race)
    CFG_INT(Race_min, race_min)
    CFG_TEXT(Map_list, map_list)
    CFG_INT(Display, display)
    CFG_INT(Lcok, lcok)
    CFG_INT(Price, price)
    CFG_TEXT(ProductId, productId)
    CFG_INT(Rerard_gold, rerard_gold)
    CFG_INT(Rerard_dust, rerard_dust)
    CFG_INT(Rerard_diamond, rerard_diamond)
    CFG_INT(Blue_card, blue_card)
    CFG_TEXT(Blue_cardID, blue_cardID)
    CFG_INT(Purple_card, purple_card)
    CFG_TEXT(Purple_cardID, purple_cardID)
    CFG_TEXT(Buy_bg, buy_bg)
    CFG_TEXT(Buy_title, buy_title)
    CFG_TEXT(Buy_pic, buy_pic)
    CFG_TEXT(Battle_name, battle_name)
    CFG_TEXT(Lock_pic, lock_pic)
    CFG_TEXT(Battle_content, battle_content)
};

// t_battle resolved: the 24 columns (map_list, blue_cardID and purple_cardID left absent) and the parsed
// lists.
class T_battleResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.String("picture", picture);
        v.Int("vorn_id", vorn_id);
        v.Int("race", race);
        v.Int("race_min", race_min);
        v.String("map_list", map_list);
        v.Int("display", display);
        v.Int("lcok", lcok);
        v.Int("price", price);
        v.String("productId", productId);
        v.Int("rerard_gold", rerard_gold);
        v.Int("rerard_dust", rerard_dust);
        v.Int("rerard_diamond", rerard_diamond);
        v.Int("blue_card", blue_card);
        v.String("blue_cardID", blue_cardID);
        v.Int("purple_card", purple_card);
        v.String("purple_cardID", purple_cardID);
        v.String("buy_bg", buy_bg);
        v.String("buy_title", buy_title);
        v.String("buy_pic", buy_pic);
        v.String("battle_name", battle_name);
        v.String("lock_pic", lock_pic);
        v.String("battle_content", battle_content);
        v.List("blue_cardlist", blue_cardlist);
        v.List("purple_cardIDList", purple_cardIDList);
        v.List("battle_contentList", battle_contentList);
    }

    static std::shared_ptr<T_battleResolve> From(const T_battleBean& row) { return Copied<T_battleResolve>(row); }
    static void Take(T_battleResolve& r, T_battleBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_TEXT(Picture, picture)
    CFG_INT(Vorn_id, vorn_id)
    CFG_INT(Race, race)
    CFG_INT(Race_min, race_min)
    CFG_TEXT(Map_list, map_list)
    CFG_INT(Display, display)
    CFG_INT(Lcok, lcok)
    CFG_INT(Price, price)
    CFG_TEXT(ProductId, productId)
    CFG_INT(Rerard_gold, rerard_gold)
    CFG_INT(Rerard_dust, rerard_dust)
    CFG_INT(Rerard_diamond, rerard_diamond)
    CFG_INT(Blue_card, blue_card)
    CFG_TEXT(Blue_cardID, blue_cardID)
    CFG_INT(Purple_card, purple_card)
    CFG_TEXT(Purple_cardID, purple_cardID)
    CFG_TEXT(Buy_bg, buy_bg)
    CFG_TEXT(Buy_title, buy_title)
    CFG_TEXT(Buy_pic, buy_pic)
    CFG_TEXT(Battle_name, battle_name)
    CFG_TEXT(Lock_pic, lock_pic)
    CFG_TEXT(Battle_content, battle_content)
    CFG_VALUE(StringLists, Map_listList, map_listList)
    CFG_VALUE(std::vector<std::int32_t>, Blue_cardIDList, blue_cardlist)
    CFG_VALUE(std::vector<std::int32_t>, Purple_cardIDList, purple_cardIDList)
    CFG_VALUE(std::vector<std::int32_t>, Battle_contentList, battle_contentList)
};

class T_battleContainer : public ResolvedTableContainer<T_battleBean, T_battleResolve> {};

// A strike model shown on both sides of the battle board.
class T_vornBean : public TableRow<T_vornBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("model_pic", model_pic);
        v.String("dec", dec);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Model_pic, model_pic)
    CFG_TEXT(Dec, dec)
};

class T_vornContainer : public TableContainer<T_vornBean> {};

// Battle effect settings (loaded; no reader in the client).
class T_battleEffectBean : public TableRow<T_battleEffectBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("type", type);
        v.String("effect_name", effect_name);
        v.String("sound", sound);
        v.String("action_1", action_1);
        v.String("action_2", action_2);
        v.String("action_3", action_3);
        v.Int("scale", scale);
        v.Int("settlement_delay", settlement_delay);
    }

    CFG_INT(Id, id)
    CFG_INT(Type, type)
    CFG_TEXT(Effect_name, effect_name)
    CFG_TEXT(Sound, sound)
    CFG_TEXT(Action_1, action_1)
    CFG_TEXT(Action_2, action_2)
    CFG_TEXT(Action_3, action_3)
    CFG_INT(Scale, scale)
    CFG_INT(Settlement_delay, settlement_delay)
};

class T_battleEffectContainer : public TableContainer<T_battleEffectBean> {};

// How one card is animated; keyed by card id. offsetpoint is parsed at read time into offsetpointList.
class T_cardactionBean : public TableRow<T_cardactionBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("card_type", card_type);
        v.String("skeleton_id", skeleton_id);
        v.String("sfx_nAMe", sfx_nAMe);
        v.Int("scaling", scaling);
        v.Int("scaling_interface", scaling_interface);
        v.String("attack_sound", attack_sound);
        v.String("self_buff", self_buff);
        v.String("skill_vfx", skill_vfx);
        v.Int("skill_vfx_type", skill_vfx_type);
        v.String("skill_sound", skill_sound);
        v.Int("play_speed", play_speed);
        v.String("offsetpoint", offsetpoint);
    }

    CFG_INT(Id, id)
    CFG_INT(Card_type, card_type)
    CFG_TEXT(Skeleton_id, skeleton_id)
    CFG_TEXT(Sfx_nAMe, sfx_nAMe)
    CFG_INT(Scaling, scaling)
    CFG_INT(Scaling_interface, scaling_interface)
    CFG_TEXT(Attack_sound, attack_sound)
    CFG_TEXT(Self_buff, self_buff)
    CFG_TEXT(Skill_vfx, skill_vfx)
    CFG_INT(Skill_vfx_type, skill_vfx_type)
    CFG_TEXT(Skill_sound, skill_sound)
    CFG_INT(Play_speed, play_speed)
    CFG_TEXT(Offsetpoint, offsetpoint)
    CFG_VALUE(std::vector<std::int32_t>, OffsetpointList, offsetpointList)

protected:
    void AfterRead() override;
};

// t_cardaction resolved: the 13 columns (offsetpoint left absent) and offsetpoint parsed again.
class T_cardactionResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("card_type", card_type);
        v.String("skeleton_id", skeleton_id);
        v.String("sfx_nAMe", sfx_nAMe);
        v.Int("scaling", scaling);
        v.Int("scaling_interface", scaling_interface);
        v.String("attack_sound", attack_sound);
        v.String("self_buff", self_buff);
        v.String("skill_vfx", skill_vfx);
        v.Int("skill_vfx_type", skill_vfx_type);
        v.String("skill_sound", skill_sound);
        v.Int("play_speed", play_speed);
        v.String("offsetpoint", offsetpoint);
        v.List("offsetpointList", offsetpointList);
    }

    static std::shared_ptr<T_cardactionResolve> From(const T_cardactionBean& row) { return Copied<T_cardactionResolve>(row); }
    static void Take(T_cardactionResolve& r, const T_cardactionBean& row);

    CFG_INT(Id, id)
    CFG_INT(Card_type, card_type)
    CFG_TEXT(Skeleton_id, skeleton_id)
    CFG_TEXT(Sfx_nAMe, sfx_nAMe)
    CFG_INT(Scaling, scaling)
    CFG_INT(Scaling_interface, scaling_interface)
    CFG_TEXT(Attack_sound, attack_sound)
    CFG_TEXT(Self_buff, self_buff)
    CFG_TEXT(Skill_vfx, skill_vfx)
    CFG_INT(Skill_vfx_type, skill_vfx_type)
    CFG_TEXT(Skill_sound, skill_sound)
    CFG_INT(Play_speed, play_speed)
    CFG_TEXT(Offsetpoint, offsetpoint)
    CFG_VALUE(std::vector<std::int32_t>, OffsetpointList, offsetpointList)
};

class T_cardactionContainer : public ResolvedTableContainer<T_cardactionBean, T_cardactionResolve> {
protected:
    // offsetpoint is parsed while the row is read and again in From: reading every row first keeps the
    // order of their warnings.
    bool ResolvesWhileReading() const override { return false; }
};

// Card roles for automatic deck building: the positions a card can fill, and the cards of the
// position pstn_id.
class T_cardsPositionBean : public TableRow<T_cardsPositionBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("position", position);
        v.String("pstn_name", pstn_name);
        v.String("pstn_disc", pstn_disc);
        v.Int("pstn_id", pstn_id);
        v.String("pstn_cards", pstn_cards);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Position, position)
    CFG_TEXT(Pstn_name, pstn_name)
    CFG_TEXT(Pstn_disc, pstn_disc)
    CFG_INT(Pstn_id, pstn_id)
    CFG_TEXT(Pstn_cards, pstn_cards)
};

// t_cardsPosition resolved: id, position (parsed), pstn_name, pstn_disc, pstn_id.
class T_cardsPositionResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.List("position", position);
        v.String("pstn_name", pstn_name);
        v.String("pstn_disc", pstn_disc);
        v.Int("pstn_id", pstn_id);
    }

    static std::shared_ptr<T_cardsPositionResolve> From(const T_cardsPositionBean& row) { return Copied<T_cardsPositionResolve>(row); }
    static void Take(T_cardsPositionResolve& r, const T_cardsPositionBean& row);

    CFG_INT(Id, id)
    CFG_VALUE(std::vector<std::int32_t>, Position, position)
    CFG_TEXT(Pstn_name, pstn_name)
    CFG_TEXT(Pstn_disc, pstn_disc)
    CFG_INT(Pstn_id, pstn_id)
};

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
class BoxMatchRandomTimesBean : public TableRow<BoxMatchRandomTimesBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("cost", cost);
        v.Int("times", times);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Cost, cost)
    CFG_INT(Times, times)
    CFG_VALUE(IntLists, CostList, costList)

protected:
    void AfterRead() override;
};

class BoxMatchRandomTimesContainer : public TableContainer<BoxMatchRandomTimesBean> {};
