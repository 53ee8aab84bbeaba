#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The tutorial, national-flag and guild-chest tables: plain tables whose JSON cells stay text until the tutorial
// reads them.

// A tutorial step; the tutorial walks GetList in file order.
#define T_guideBean_COLUMNS(F)                     \
    F(Int, Id, id)                                 \
    F(Text, Info, info)                            \
    F(Int, Guide_type, guide_type)                 \
    F(Text, Guide_para, guide_para)                \
    F(Text, Start_condition, start_condition)      \
    F(Int, Procedure_group, procedure_group)       \
    F(Int, Procedure_group_id, procedure_group_id) \
    F(Text, Type, type)                            \
    F(Text, Parameter1, parameter1)                \
    F(Int, IsFocus, isFocus)                       \
    F(Int, FocusAnchor, focusAnchor)               \
    F(Text, FocusPostion, focusPostion)            \
    F(Int, IsGuide, isGuide)                       \
    F(Int, IsPause, isPause)                       \
    F(Text, IsJump, isJump)
TABLE_ROW(T_guideBean, std::int32_t, id);
#undef T_guideBean_COLUMNS

class T_guideContainer : public TableContainer<T_guideBean> {};

// A scripted tutorial battle, keyed by its text id.
#define T_guideStageBean_COLUMNS(F)                 \
    F(Text, Id, id)                                 \
    F(Text, Initial_hand, initial_hand)             \
    F(Text, Initial_hand_enemy, initial_hand_enemy) \
    F(Text, Initial_hand_our, initial_hand_our)     \
    F(Text, Our_card, our_card)                     \
    F(Text, Sequence_enemy, sequence_enemy)         \
    F(Int, Initial_power, initial_power)            \
    F(Int, Initial_life_our, initial_life_our)      \
    F(Int, Initial_life_enemy, initial_life_enemy)  \
    F(Int, Nochage, nochage)                        \
    F(Text, Enemy_name, enemy_name)                 \
    F(Int, Enemy_head, enemy_head)                  \
    F(Text, Pause_unit, pause_unit)
TABLE_ROW(T_guideStageBean, std::string, id);
#undef T_guideStageBean_COLUMNS

class T_guideStageContainer : public TableContainer<T_guideStageBean> {};

// A tutorial character dialogue.
#define T_npcdialogBean_COLUMNS(F)    \
    F(Int, Id, id)                    \
    F(Text, Dialog_desc, dialog_desc) \
    F(Text, Dialog_key, dialog_key)   \
    F(Text, Music, music)
TABLE_ROW(T_npcdialogBean, std::int32_t, id);
#undef T_npcdialogBean_COLUMNS

class T_npcdialogContainer : public TableContainer<T_npcdialogBean> {};

// A national flag; a player's country is its id. The flag picker lists GetList in file order.
#define T_flagBean_COLUMNS(F) \
    F(Int, Id, id)            \
    F(Text, Pic, pic)
TABLE_ROW(T_flagBean, std::int32_t, id);
#undef T_flagBean_COLUMNS

class T_flagContainer : public TableContainer<T_flagBean> {};

// A guild treasure chest: grade and the closed and opened pictures.
#define T_boxTreasureBean_COLUMNS(F) \
    F(Int, Id, id)                   \
    F(Int, ModelID, modelID)         \
    F(Text, Reward, reward)          \
    F(Text, Pic_close, pic_close)    \
    F(Text, Pic_open, pic_open)
TABLE_ROW(T_boxTreasureBean, std::int32_t, id);
#undef T_boxTreasureBean_COLUMNS

class T_boxTreasureContainer : public TableContainer<T_boxTreasureBean> {};
