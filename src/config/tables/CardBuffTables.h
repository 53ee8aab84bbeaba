/*
 * Builds table row types from column lists. Each list is a macro that applies F to a kind, an
 * accessor name and a field name, and TABLE_ROW turns it into a row class with a key type and a
 * key field. A container class per row type then supplies reading and lookup through
 * TableContainer. The order of entries is the order in which cells are read, so moving an entry
 * changes which cell lands in which field. Each list is undefined once its row type exists, and
 * the ability list, shared by two row types, goes after the second of them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The card and buff tables. Columns are listed in file order; every table keys by id but t_specialcard.

// The ability columns of a unit card and of a buff, in file order.
#define CARD_ABILITY_COLUMNS(F)                                                      \
    F(Int, Data_attack, data_attack)                                                 \
    F(Int, Data_hp, data_hp)                                                         \
    F(Int, Data_immune_damage_from_new_fighter, data_immune_damage_from_new_fighter) \
    F(Int, Data_damage_for_boxer, data_damage_for_boxer)                             \
    F(Int, Data_immune_evil, data_immune_evil)                                       \
    F(Int, Data_stomp, data_stomp)                                                   \
    F(Int, Data_armor_for_physics, data_armor_for_physics)                           \
    F(Int, Data_armor, data_armor)                                                   \
    F(Int, Data_first, data_first)                                                   \
    F(Int, Data_extra_mana_for_me, data_extra_mana_for_me)                           \
    F(Int, Data_extra_mana_for_enemy, data_extra_mana_for_enemy)                     \
    F(Int, Data_defender, data_defender)                                             \
    F(Int, Data_silence, data_silence)                                               \
    F(Int, Data_penetrate, data_penetrate)                                           \
    F(Int, Data_extra_attack_times, data_extra_attack_times)                         \
    F(Int, Data_cooperate, data_cooperate)                                           \
    F(Int, Data_inherit, data_inherit)                                               \
    F(Int, Data_immune_all, data_immune_all)                                         \
    F(Int, Data_add_boxer_hp, data_add_boxer_hp)                                     \
    F(Int, Data_death_whisper, data_death_whisper)                                   \
    F(Int, Data_trigger_event, data_trigger_event)                                   \
    F(Int, Data_double_spell, data_double_spell)                                     \
    F(Int, Data_unreal, data_unreal)                                                 \
    F(Int, Data_discover, data_discover)                                             \
    F(Int, Data_death_touch, data_death_touch)                                       \
    F(Int, Data_expose, data_expose)                                                 \
    F(Int, Data_double_add_hp, data_double_add_hp)                                   \
    F(Int, Data_return_after_spell, data_return_after_spell)                         \
    F(Int, Data_strike_on_hurt, data_strike_on_hurt)                                 \
    F(Int, Data_cant_add_hp_for_me, data_cant_add_hp_for_me)                         \
    F(Int, Data_cant_add_hp_for_enemy, data_cant_add_hp_for_enemy)

// A unit card in table form (66 columns). Never loaded: the game reads its cards from the game data files.
#define T_unitcardsBean_COLUMNS(F)                 \
    F(Int, Id, id)                                 \
    F(Text, Name, name)                            \
    F(Int, Cost, cost)                             \
    F(Int, Cost_correct, cost_correct)             \
    F(Int, Atk, atk)                               \
    F(Int, Hp, hp)                                 \
    F(Int, Rarity, rarity)                         \
    F(Int, Type, type)                             \
    F(Int, Race, race)                             \
    F(Text, Describe, describe)                    \
    F(Int, Picture, picture)                       \
    F(Int, Card_x, card_x)                         \
    F(Int, Card_y, card_y)                         \
    F(Int, Illustration_x, illustration_x)         \
    F(Int, Illustration_y, illustration_y)         \
    F(Int, Icon_x, icon_x)                         \
    F(Int, Icon_y, icon_y)                         \
    F(Int, Icon_zoom, icon_zoom)                   \
    CARD_ABILITY_COLUMNS(F)                        \
    F(Int, Effect1, effect1)                       \
    F(Int, Effect2, effect2)                       \
    F(Int, Buff, buff)                             \
    F(Int, Basic_value, basic_value)               \
    F(Int, Get_value, get_value)                   \
    F(Int, Round_value, round_value)               \
    F(Int, Get_opposite_value, get_opposite_value) \
    F(Int, Get_column_value, get_column_value)     \
    F(Int, Get_friendly_value, get_friendly_value) \
    F(Int, Get_enemy_value, get_enemy_value)       \
    F(Int, Get_other_value, get_other_value)       \
    F(Int, Front_value, front_value)               \
    F(Int, Back_value, back_value)                 \
    F(Int, Friendly_value, friendly_value)         \
    F(Int, Frozen_value, frozen_value)             \
    F(Text, Number, number)                        \
    F(Int, Probability, probability)
// The macro finds the column list by name, the row's name followed by _COLUMNS, so the two have to
// be renamed together and the list must still be defined at this point. The 66 columns are 18
// before the ability block, 31 in it and 17 after it. CardBuffTables_test checks that total and
// the three text columns, name, describe and number, so a column added here has to be counted
// there as well.
TABLE_ROW(T_unitcardsBean, std::int32_t, id);
#undef T_unitcardsBean_COLUMNS

// Adds no members of its own: reading, lookup by id and the row list come from the template. As a
// class and not an alias it can be forward declared by name, which lets other headers mention it
// without including this one.
class T_unitcardsContainer : public TableContainer<T_unitcardsBean> {};

// A support card in table form (35 columns). Never loaded.
#define T_othercardsBean_COLUMNS(F)                        \
    F(Int, Id, id)                                         \
    F(Text, Name, name)                                    \
    F(Int, Cost, cost)                                     \
    F(Int, Cost_correct, cost_correct)                     \
    F(Int, Rarity, rarity)                                 \
    F(Int, Type, type)                                     \
    F(Int, Race, race)                                     \
    F(Text, Describe, describe)                            \
    F(Int, Region_type, region_type)                       \
    F(Int, Lattice, lattice)                               \
    F(Int, Range, range)                                   \
    F(Int, End_settlement, end_settlement)                 \
    F(Int, Effect_a, effect_a)                             \
    F(Int, Effect_b, effect_b)                             \
    F(Int, Picture, picture)                               \
    F(Int, Illustration_x, illustration_x)                 \
    F(Int, Illustration_y, illustration_y)                 \
    F(Int, Icon_x, icon_x)                                 \
    F(Int, Icon_y, icon_y)                                 \
    F(Int, Icon_zoom, icon_zoom)                           \
    F(Text, Version, version)                              \
    F(Int, Probability, probability)                       \
    F(Int, Basic_value, basic_value)                       \
    F(Int, Get_value, get_value)                           \
    F(Int, Lattice_enemy_value, lattice_enemy_value)       \
    F(Int, Lattice_friendly_value, lattice_friendly_value) \
    F(Int, Row_enemy_value, row_enemy_value)               \
    F(Int, Row_friendly_value, row_friendly_value)         \
    F(Int, Row_space_value, row_space_value)               \
    F(Int, Column_space_value, column_space_value)         \
    F(Int, Enemy_value, enemy_value)                       \
    F(Int, Friendly_value, friendly_value)                 \
    F(Int, Friendly_frozen_value, friendly_frozen_value)   \
    F(Int, Enemy_frozen_value, enemy_frozen_value)         \
    F(Int, Frozen_value, frozen_value)
// Three of the 35 columns are text: name, describe and version. The kind in an entry decides both
// the field's type and how its cell is read, so it has to match the table's data. The test checks
// the number of columns and the number of text columns, but not which ones are text.
TABLE_ROW(T_othercardsBean, std::int32_t, id);
#undef T_othercardsBean_COLUMNS

// Rows are found by id, the key field named in TABLE_ROW above, through the GetBean that
// TableContainer provides.
class T_othercardsContainer : public TableContainer<T_othercardsBean> {};

// A buff in table form (37 columns). Never loaded.
#define T_buffBean_COLUMNS(F)            \
    F(Int, Id, id)                       \
    F(Text, Name, name)                  \
    F(Int, End_disappear, end_disappear) \
    F(Int, Type, type)                   \
    CARD_ABILITY_COLUMNS(F)              \
    F(Int, Addefect1, addefect1)         \
    F(Int, Addefect2, addefect2)
// The shared ability block lies between type and addefect1. Counting columns from 0, it fills 4 to
// 34: data_attack is 4, data_hp is 5, and addefect1 follows at 35. An entry added to the shared
// list therefore moves addefect1 and addefect2 here and the 17 trailing columns of the unit card,
// and raises both expected totals in the test. Another row type that uses the shared list has to
// stand above the undefinition that follows.
TABLE_ROW(T_buffBean, std::int32_t, id);
#undef T_buffBean_COLUMNS
#undef CARD_ABILITY_COLUMNS

// The test fills this container straight from a buffer with ReadBuff, without SrcFactory, so the
// row type and its column order are checked even though the game loads no such table.
class T_buffContainer : public TableContainer<T_buffBean> {};

// A trigger event in table form (43 columns): the effect when the condition holds (m_), and when it
// does not (n_). Never loaded.
#define T_eventsBean_COLUMNS(F)                \
    F(Int, Id, id)                             \
    F(Text, Race, race)                        \
    F(Int, Value, value)                       \
    F(Int, Disposable, disposable)             \
    F(Int, Trigger_time, trigger_time)         \
    F(Int, Order, order)                       \
    F(Int, Condition, condition)               \
    F(Int, M_effect, m_effect)                 \
    F(Int, M_type, m_type)                     \
    F(Int, M_value, m_value)                   \
    F(Int, M_time, m_time)                     \
    F(Int, M_camp, m_camp)                     \
    F(Text, M_trick, m_trick)                  \
    F(Int, M_action_delay, m_action_delay)     \
    F(Int, M_range, m_range)                   \
    F(Int, M_method, m_method)                 \
    F(Text, M_atk_action, m_atk_action)        \
    F(Int, M_time_delay, m_time_delay)         \
    F(Int, M_delay, m_delay)                   \
    F(Text, M_aims_trick, m_aims_trick)        \
    F(Int, M_trick_delay, m_trick_delay)       \
    F(Text, M_trick_method, m_trick_method)    \
    F(Int, M_position_delay, m_position_delay) \
    F(Int, M_prompt, m_prompt)                 \
    F(Int, M_always_play, m_always_play)       \
    F(Int, N_effect, n_effect)                 \
    F(Int, N_type, n_type)                     \
    F(Int, N_value, n_value)                   \
    F(Int, N_time, n_time)                     \
    F(Int, N_camp, n_camp)                     \
    F(Text, N_trick, n_trick)                  \
    F(Int, N_action_delay, n_action_delay)     \
    F(Int, N_range, n_range)                   \
    F(Int, N_method, n_method)                 \
    F(Text, N_atk_action, n_atk_action)        \
    F(Int, N_time_delay, n_time_delay)         \
    F(Int, N_delay, n_delay)                   \
    F(Text, N_aims_trick, n_aims_trick)        \
    F(Int, N_trick_delay, n_trick_delay)       \
    F(Text, N_trick_method, n_trick_method)    \
    F(Int, N_position_delay, n_position_delay) \
    F(Int, N_prompt, n_prompt)                 \
    F(Int, N_always_play, n_always_play)
// After seven common columns come two halves of 18 with the same names and kinds apart from the
// prefix. Counting from 0, the m_ half fills 7 to 24 and the n_ half 25 to 42, so a column and its
// counterpart lie 18 apart: m_effect is 7 and n_effect is 25. The halves are written out
// separately, so a change to one has to be repeated in the other to keep them parallel. The test
// pins n_effect at 25 and n_always_play at the end.
TABLE_ROW(T_eventsBean, std::int32_t, id);
#undef T_eventsBean_COLUMNS

// One row carries both outcomes of an event, so a single lookup by id gives the m_ and the n_
// columns together.
class T_eventsContainer : public TableContainer<T_eventsBean> {};

// One value per race; keyed by race.
#define T_specialcardBean_COLUMNS(F) \
    F(Int, Race, race)               \
    F(Int, Library, library)
// There is no id column here. The key field is race, which is also the first column, and the
// number passed to a lookup is therefore a race.
TABLE_ROW(T_specialcardBean, std::int32_t, race);
#undef T_specialcardBean_COLUMNS

// GetBean takes a race, while GetList keeps file order. With rows for race 3 and then race 1,
// GetBean(3) finds the first row and GetList()[1] is the row of race 1. A race without a row gives
// null.
class T_specialcardContainer : public TableContainer<T_specialcardBean> {};

// A buff that items and purchases give the player. buffEffect ([[kind, amount], ...]) is parsed at read
// time into buffEffectList; both are kept.
#define T_toolsbufBean_COLUMNS(F)                                                    \
    F(Int, Id, id)                                                                   \
    F(Text, Buffname, buffname)                                                      \
    F(Text, BuffEffect, buffEffect)                                                  \
    F(Int, BuffTime, buffTime)                                                       \
    F(Int, BuffType, buffType)                                                       \
    F(Value, BuffEffectList, buffEffectList, std::vector<std::vector<std::int32_t>>)
// Written out as a class instead of through TABLE_ROW because it overrides AfterRead. What the
// macro would take as arguments, the key type and the key field, is supplied by hand. The last
// column entry declares the parsed list as a member with an accessor like the others, but its
// content is derived from buffEffect and not given in the table's data.
class T_toolsbufBean : public TableRow<T_toolsbufBean> {
public:
    using KeyType = std::int32_t;
    // The key under which the container finds the row. It returns the id field, so it is
    // meaningful once the row has been read.
    KeyType TableKey() const { return id; }

    // Expands the list into the fields and their accessors, such as buffEffect with BuffEffect()
    // and SetBuffEffect(). Setting the text through its setter does not refresh the list, which is
    // parsed in AfterRead.
    TABLE_COLUMNS(T_toolsbufBean_COLUMNS)

protected:
    // Runs once the row's cells are in their fields, since it needs two of them: buffEffect as the
    // text to parse and id to name the row in a warning. The text [[1,20],[3,5]] gives two inner
    // lists, {1, 20} and {3, 5}, and an empty cell gives an empty list. The result is assigned and
    // not appended, so reading into the same object again replaces the earlier list.
    void AfterRead() override;
};
#undef T_toolsbufBean_COLUMNS

// Hands out rows whose list is already parsed, so callers can use BuffEffectList() right after a
// lookup.
class T_toolsbufContainer : public TableContainer<T_toolsbufBean> {};
