#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The card and buff tables. Columns are listed in file order; every table keys by id but t_specialcard.

// A unit card in table form (66 columns). Never loaded: the game reads its cards from the game data files.
class T_unitcardsBean : public TableRow<T_unitcardsBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("cost", cost);
        v.Int("cost_correct", cost_correct);
        v.Int("atk", atk);
        v.Int("hp", hp);
        v.Int("rarity", rarity);
        v.Int("type", type);
        v.Int("race", race);
        v.String("describe", describe);
        v.Int("picture", picture);
        v.Int("card_x", card_x);
        v.Int("card_y", card_y);
        v.Int("illustration_x", illustration_x);
        v.Int("illustration_y", illustration_y);
        v.Int("icon_x", icon_x);
        v.Int("icon_y", icon_y);
        v.Int("icon_zoom", icon_zoom);
        v.Int("data_attack", data_attack);
        v.Int("data_hp", data_hp);
        v.Int("data_immune_damage_from_new_fighter", data_immune_damage_from_new_fighter);
        v.Int("data_damage_for_boxer", data_damage_for_boxer);
        v.Int("data_immune_evil", data_immune_evil);
        v.Int("data_stomp", data_stomp);
        v.Int("data_armor_for_physics", data_armor_for_physics);
        v.Int("data_armor", data_armor);
        v.Int("data_first", data_first);
        v.Int("data_extra_mana_for_me", data_extra_mana_for_me);
        v.Int("data_extra_mana_for_enemy", data_extra_mana_for_enemy);
        v.Int("data_defender", data_defender);
        v.Int("data_silence", data_silence);
        v.Int("data_penetrate", data_penetrate);
        v.Int("data_extra_attack_times", data_extra_attack_times);
        v.Int("data_cooperate", data_cooperate);
        v.Int("data_inherit", data_inherit);
        v.Int("data_immune_all", data_immune_all);
        v.Int("data_add_boxer_hp", data_add_boxer_hp);
        v.Int("data_death_whisper", data_death_whisper);
        v.Int("data_trigger_event", data_trigger_event);
        v.Int("data_double_spell", data_double_spell);
        v.Int("data_unreal", data_unreal);
        v.Int("data_discover", data_discover);
        v.Int("data_death_touch", data_death_touch);
        v.Int("data_expose", data_expose);
        v.Int("data_double_add_hp", data_double_add_hp);
        v.Int("data_return_after_spell", data_return_after_spell);
        v.Int("data_strike_on_hurt", data_strike_on_hurt);
        v.Int("data_cant_add_hp_for_me", data_cant_add_hp_for_me);
        v.Int("data_cant_add_hp_for_enemy", data_cant_add_hp_for_enemy);
        v.Int("effect1", effect1);
        v.Int("effect2", effect2);
        v.Int("buff", buff);
        v.Int("basic_value", basic_value);
        v.Int("get_value", get_value);
        v.Int("round_value", round_value);
        v.Int("get_opposite_value", get_opposite_value);
        v.Int("get_column_value", get_column_value);
        v.Int("get_friendly_value", get_friendly_value);
        v.Int("get_enemy_value", get_enemy_value);
        v.Int("get_other_value", get_other_value);
        v.Int("front_value", front_value);
        v.Int("back_value", back_value);
        v.Int("friendly_value", friendly_value);
        v.Int("frozen_value", frozen_value);
        v.String("number", number);
        v.Int("probability", probability);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Cost, cost)
    CFG_INT(Cost_correct, cost_correct)
    CFG_INT(Atk, atk)
    CFG_INT(Hp, hp)
    CFG_INT(Rarity, rarity)
    CFG_INT(Type, type)
    CFG_INT(Race, race)
    CFG_TEXT(Describe, describe)
    CFG_INT(Picture, picture)
    CFG_INT(Card_x, card_x)
    CFG_INT(Card_y, card_y)
    CFG_INT(Illustration_x, illustration_x)
    CFG_INT(Illustration_y, illustration_y)
    CFG_INT(Icon_x, icon_x)
    CFG_INT(Icon_y, icon_y)
    CFG_INT(Icon_zoom, icon_zoom)
    CFG_INT(Data_attack, data_attack)
    CFG_INT(Data_hp, data_hp)
    CFG_INT(Data_immune_damage_from_new_fighter, data_immune_damage_from_new_fighter)
    CFG_INT(Data_damage_for_boxer, data_damage_for_boxer)
    CFG_INT(Data_immune_evil, data_immune_evil)
    CFG_INT(Data_stomp, data_stomp)
    CFG_INT(Data_armor_for_physics, data_armor_for_physics)
    CFG_INT(Data_armor, data_armor)
    CFG_INT(Data_first, data_first)
    CFG_INT(Data_extra_mana_for_me, data_extra_mana_for_me)
    CFG_INT(Data_extra_mana_for_enemy, data_extra_mana_for_enemy)
    CFG_INT(Data_defender, data_defender)
    CFG_INT(Data_silence, data_silence)
    CFG_INT(Data_penetrate, data_penetrate)
    CFG_INT(Data_extra_attack_times, data_extra_attack_times)
    CFG_INT(Data_cooperate, data_cooperate)
    CFG_INT(Data_inherit, data_inherit)
    CFG_INT(Data_immune_all, data_immune_all)
    CFG_INT(Data_add_boxer_hp, data_add_boxer_hp)
    CFG_INT(Data_death_whisper, data_death_whisper)
    CFG_INT(Data_trigger_event, data_trigger_event)
    CFG_INT(Data_double_spell, data_double_spell)
    CFG_INT(Data_unreal, data_unreal)
    CFG_INT(Data_discover, data_discover)
    CFG_INT(Data_death_touch, data_death_touch)
    CFG_INT(Data_expose, data_expose)
    CFG_INT(Data_double_add_hp, data_double_add_hp)
    CFG_INT(Data_return_after_spell, data_return_after_spell)
    CFG_INT(Data_strike_on_hurt, data_strike_on_hurt)
    CFG_INT(Data_cant_add_hp_for_me, data_cant_add_hp_for_me)
    CFG_INT(Data_cant_add_hp_for_enemy, data_cant_add_hp_for_enemy)
    CFG_INT(Effect1, effect1)
    CFG_INT(Effect2, effect2)
    CFG_INT(Buff, buff)
    CFG_INT(Basic_value, basic_value)
    CFG_INT(Get_value, get_value)
    CFG_INT(Round_value, round_value)
    CFG_INT(Get_opposite_value, get_opposite_value)
    CFG_INT(Get_column_value, get_column_value)
    CFG_INT(Get_friendly_value, get_friendly_value)
    CFG_INT(Get_enemy_value, get_enemy_value)
    CFG_INT(Get_other_value, get_other_value)
    CFG_INT(Front_value, front_value)
    CFG_INT(Back_value, back_value)
    CFG_INT(Friendly_value, friendly_value)
    CFG_INT(Frozen_value, frozen_value)
    CFG_TEXT(Number, number)
    CFG_INT(Probability, probability)
};

class T_unitcardsContainer : public TableContainer<T_unitcardsBean> {};

// A support card in table form (35 columns). Never loaded.
class T_othercardsBean : public TableRow<T_othercardsBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("cost", cost);
        v.Int("cost_correct", cost_correct);
        v.Int("rarity", rarity);
        v.Int("type", type);
        v.Int("race", race);
        v.String("describe", describe);
        v.Int("region_type", region_type);
        v.Int("lattice", lattice);
        v.Int("range", range);
        v.Int("end_settlement", end_settlement);
        v.Int("effect_a", effect_a);
        v.Int("effect_b", effect_b);
        v.Int("picture", picture);
        v.Int("illustration_x", illustration_x);
        v.Int("illustration_y", illustration_y);
        v.Int("icon_x", icon_x);
        v.Int("icon_y", icon_y);
        v.Int("icon_zoom", icon_zoom);
        v.String("version", version);
        v.Int("probability", probability);
        v.Int("basic_value", basic_value);
        v.Int("get_value", get_value);
        v.Int("lattice_enemy_value", lattice_enemy_value);
        v.Int("lattice_friendly_value", lattice_friendly_value);
        v.Int("row_enemy_value", row_enemy_value);
        v.Int("row_friendly_value", row_friendly_value);
        v.Int("row_space_value", row_space_value);
        v.Int("column_space_value", column_space_value);
        v.Int("enemy_value", enemy_value);
        v.Int("friendly_value", friendly_value);
        v.Int("friendly_frozen_value", friendly_frozen_value);
        v.Int("enemy_frozen_value", enemy_frozen_value);
        v.Int("frozen_value", frozen_value);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Cost, cost)
    CFG_INT(Cost_correct, cost_correct)
    CFG_INT(Rarity, rarity)
    CFG_INT(Type, type)
    CFG_INT(Race, race)
    CFG_TEXT(Describe, describe)
    CFG_INT(Region_type, region_type)
    CFG_INT(Lattice, lattice)
    CFG_INT(Range, range)
    CFG_INT(End_settlement, end_settlement)
    CFG_INT(Effect_a, effect_a)
    CFG_INT(Effect_b, effect_b)
    CFG_INT(Picture, picture)
    CFG_INT(Illustration_x, illustration_x)
    CFG_INT(Illustration_y, illustration_y)
    CFG_INT(Icon_x, icon_x)
    CFG_INT(Icon_y, icon_y)
    CFG_INT(Icon_zoom, icon_zoom)
    CFG_TEXT(Version, version)
    CFG_INT(Probability, probability)
    CFG_INT(Basic_value, basic_value)
    CFG_INT(Get_value, get_value)
    CFG_INT(Lattice_enemy_value, lattice_enemy_value)
    CFG_INT(Lattice_friendly_value, lattice_friendly_value)
    CFG_INT(Row_enemy_value, row_enemy_value)
    CFG_INT(Row_friendly_value, row_friendly_value)
    CFG_INT(Row_space_value, row_space_value)
    CFG_INT(Column_space_value, column_space_value)
    CFG_INT(Enemy_value, enemy_value)
    CFG_INT(Friendly_value, friendly_value)
    CFG_INT(Friendly_frozen_value, friendly_frozen_value)
    CFG_INT(Enemy_frozen_value, enemy_frozen_value)
    CFG_INT(Frozen_value, frozen_value)
};

class T_othercardsContainer : public TableContainer<T_othercardsBean> {};

// A buff in table form (37 columns). Never loaded.
class T_buffBean : public TableRow<T_buffBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("end_disappear", end_disappear);
        v.Int("type", type);
        v.Int("data_attack", data_attack);
        v.Int("data_hp", data_hp);
        v.Int("data_immune_damage_from_new_fighter", data_immune_damage_from_new_fighter);
        v.Int("data_damage_for_boxer", data_damage_for_boxer);
        v.Int("data_immune_evil", data_immune_evil);
        v.Int("data_stomp", data_stomp);
        v.Int("data_armor_for_physics", data_armor_for_physics);
        v.Int("data_armor", data_armor);
        v.Int("data_first", data_first);
        v.Int("data_extra_mana_for_me", data_extra_mana_for_me);
        v.Int("data_extra_mana_for_enemy", data_extra_mana_for_enemy);
        v.Int("data_defender", data_defender);
        v.Int("data_silence", data_silence);
        v.Int("data_penetrate", data_penetrate);
        v.Int("data_extra_attack_times", data_extra_attack_times);
        v.Int("data_cooperate", data_cooperate);
        v.Int("data_inherit", data_inherit);
        v.Int("data_immune_all", data_immune_all);
        v.Int("data_add_boxer_hp", data_add_boxer_hp);
        v.Int("data_death_whisper", data_death_whisper);
        v.Int("data_trigger_event", data_trigger_event);
        v.Int("data_double_spell", data_double_spell);
        v.Int("data_unreal", data_unreal);
        v.Int("data_discover", data_discover);
        v.Int("data_death_touch", data_death_touch);
        v.Int("data_expose", data_expose);
        v.Int("data_double_add_hp", data_double_add_hp);
        v.Int("data_return_after_spell", data_return_after_spell);
        v.Int("data_strike_on_hurt", data_strike_on_hurt);
        v.Int("data_cant_add_hp_for_me", data_cant_add_hp_for_me);
        v.Int("data_cant_add_hp_for_enemy", data_cant_add_hp_for_enemy);
        v.Int("addefect1", addefect1);
        v.Int("addefect2", addefect2);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(End_disappear, end_disappear)
    CFG_INT(Type, type)
    CFG_INT(Data_attack, data_attack)
    CFG_INT(Data_hp, data_hp)
    CFG_INT(Data_immune_damage_from_new_fighter, data_immune_damage_from_new_fighter)
    CFG_INT(Data_damage_for_boxer, data_damage_for_boxer)
    CFG_INT(Data_immune_evil, data_immune_evil)
    CFG_INT(Data_stomp, data_stomp)
    CFG_INT(Data_armor_for_physics, data_armor_for_physics)
    CFG_INT(Data_armor, data_armor)
    CFG_INT(Data_first, data_first)
    CFG_INT(Data_extra_mana_for_me, data_extra_mana_for_me)
    CFG_INT(Data_extra_mana_for_enemy, data_extra_mana_for_enemy)
    CFG_INT(Data_defender, data_defender)
    CFG_INT(Data_silence, data_silence)
    CFG_INT(Data_penetrate, data_penetrate)
    CFG_INT(Data_extra_attack_times, data_extra_attack_times)
    CFG_INT(Data_cooperate, data_cooperate)
    CFG_INT(Data_inherit, data_inherit)
    CFG_INT(Data_immune_all, data_immune_all)
    CFG_INT(Data_add_boxer_hp, data_add_boxer_hp)
    CFG_INT(Data_death_whisper, data_death_whisper)
    CFG_INT(Data_trigger_event, data_trigger_event)
    CFG_INT(Data_double_spell, data_double_spell)
    CFG_INT(Data_unreal, data_unreal)
    CFG_INT(Data_discover, data_discover)
    CFG_INT(Data_death_touch, data_death_touch)
    CFG_INT(Data_expose, data_expose)
    CFG_INT(Data_double_add_hp, data_double_add_hp)
    CFG_INT(Data_return_after_spell, data_return_after_spell)
    CFG_INT(Data_strike_on_hurt, data_strike_on_hurt)
    CFG_INT(Data_cant_add_hp_for_me, data_cant_add_hp_for_me)
    CFG_INT(Data_cant_add_hp_for_enemy, data_cant_add_hp_for_enemy)
    CFG_INT(Addefect1, addefect1)
    CFG_INT(Addefect2, addefect2)
};

class T_buffContainer : public TableContainer<T_buffBean> {};

// A trigger event in table form (43 columns): the effect when the condition holds (m_), and when it
// does not (n_). Never loaded.
class T_eventsBean : public TableRow<T_eventsBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("race", race);
        v.Int("value", value);
        v.Int("disposable", disposable);
        v.Int("trigger_time", trigger_time);
        v.Int("order", order);
        v.Int("condition", condition);
        v.Int("m_effect", m_effect);
        v.Int("m_type", m_type);
        v.Int("m_value", m_value);
        v.Int("m_time", m_time);
        v.Int("m_camp", m_camp);
        v.String("m_trick", m_trick);
        v.Int("m_action_delay", m_action_delay);
        v.Int("m_range", m_range);
        v.Int("m_method", m_method);
        v.String("m_atk_action", m_atk_action);
        v.Int("m_time_delay", m_time_delay);
        v.Int("m_delay", m_delay);
        v.String("m_aims_trick", m_aims_trick);
        v.Int("m_trick_delay", m_trick_delay);
        v.String("m_trick_method", m_trick_method);
        v.Int("m_position_delay", m_position_delay);
        v.Int("m_prompt", m_prompt);
        v.Int("m_always_play", m_always_play);
        v.Int("n_effect", n_effect);
        v.Int("n_type", n_type);
        v.Int("n_value", n_value);
        v.Int("n_time", n_time);
        v.Int("n_camp", n_camp);
        v.String("n_trick", n_trick);
        v.Int("n_action_delay", n_action_delay);
        v.Int("n_range", n_range);
        v.Int("n_method", n_method);
        v.String("n_atk_action", n_atk_action);
        v.Int("n_time_delay", n_time_delay);
        v.Int("n_delay", n_delay);
        v.String("n_aims_trick", n_aims_trick);
        v.Int("n_trick_delay", n_trick_delay);
        v.String("n_trick_method", n_trick_method);
        v.Int("n_position_delay", n_position_delay);
        v.Int("n_prompt", n_prompt);
        v.Int("n_always_play", n_always_play);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Race, race)
    CFG_INT(Value, value)
    CFG_INT(Disposable, disposable)
    CFG_INT(Trigger_time, trigger_time)
    CFG_INT(Order, order)
    CFG_INT(Condition, condition)
    CFG_INT(M_effect, m_effect)
    CFG_INT(M_type, m_type)
    CFG_INT(M_value, m_value)
    CFG_INT(M_time, m_time)
    CFG_INT(M_camp, m_camp)
    CFG_TEXT(M_trick, m_trick)
    CFG_INT(M_action_delay, m_action_delay)
    CFG_INT(M_range, m_range)
    CFG_INT(M_method, m_method)
    CFG_TEXT(M_atk_action, m_atk_action)
    CFG_INT(M_time_delay, m_time_delay)
    CFG_INT(M_delay, m_delay)
    CFG_TEXT(M_aims_trick, m_aims_trick)
    CFG_INT(M_trick_delay, m_trick_delay)
    CFG_TEXT(M_trick_method, m_trick_method)
    CFG_INT(M_position_delay, m_position_delay)
    CFG_INT(M_prompt, m_prompt)
    CFG_INT(M_always_play, m_always_play)
    CFG_INT(N_effect, n_effect)
    CFG_INT(N_type, n_type)
    CFG_INT(N_value, n_value)
    CFG_INT(N_time, n_time)
    CFG_INT(N_camp, n_camp)
    CFG_TEXT(N_trick, n_trick)
    CFG_INT(N_action_delay, n_action_delay)
    CFG_INT(N_range, n_range)
    CFG_INT(N_method, n_method)
    CFG_TEXT(N_atk_action, n_atk_action)
    CFG_INT(N_time_delay, n_time_delay)
    CFG_INT(N_delay, n_delay)
    CFG_TEXT(N_aims_trick, n_aims_trick)
    CFG_INT(N_trick_delay, n_trick_delay)
    CFG_TEXT(N_trick_method, n_trick_method)
    CFG_INT(N_position_delay, n_position_delay)
    CFG_INT(N_prompt, n_prompt)
    CFG_INT(N_always_play, n_always_play)
};

class T_eventsContainer : public TableContainer<T_eventsBean> {};

// One value per race; keyed by race.
class T_specialcardBean : public TableRow<T_specialcardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return race; }

    template <class V>
    void Fields(V& v) {
        v.Int("race", race);
        v.Int("library", library);
    }

    CFG_INT(Race, race)
    CFG_INT(Library, library)
};

class T_specialcardContainer : public TableContainer<T_specialcardBean> {};

// A buff that items and purchases give the player. buffEffect ([[kind, amount], ...]) is parsed at read
// time into buffEffectList; both are kept.
class T_toolsbufBean : public TableRow<T_toolsbufBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("buffname", buffname);
        v.String("buffEffect", buffEffect);
        v.Int("buffTime", buffTime);
        v.Int("buffType", buffType);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Buffname, buffname)
    CFG_TEXT(BuffEffect, buffEffect)
    CFG_INT(BuffTime, buffTime)
    CFG_INT(BuffType, buffType)
    CFG_VALUE(std::vector<std::vector<std::int32_t>>, BuffEffectList, buffEffectList)

protected:
    void AfterRead() override;
};

class T_toolsbufContainer : public TableContainer<T_toolsbufBean> {};
