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
class T_guideBean : public TableRow<T_guideBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("info", info);
        v.Int("guide_type", guide_type);
        v.String("guide_para", guide_para);
        v.String("start_condition", start_condition);
        v.Int("procedure_group", procedure_group);
        v.Int("procedure_group_id", procedure_group_id);
        v.String("type", type);
        v.String("parameter1", parameter1);
        v.Int("isFocus", isFocus);
        v.Int("focusAnchor", focusAnchor);
        v.String("focusPostion", focusPostion);
        v.Int("isGuide", isGuide);
        v.Int("isPause", isPause);
        v.String("isJump", isJump);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Info, info)
    CFG_INT(Guide_type, guide_type)
    CFG_TEXT(Guide_para, guide_para)
    CFG_TEXT(Start_condition, start_condition)
    CFG_INT(Procedure_group, procedure_group)
    CFG_INT(Procedure_group_id, procedure_group_id)
    CFG_TEXT(Type, type)
    CFG_TEXT(Parameter1, parameter1)
    CFG_INT(IsFocus, isFocus)
    CFG_INT(FocusAnchor, focusAnchor)
    CFG_TEXT(FocusPostion, focusPostion)
    CFG_INT(IsGuide, isGuide)
    CFG_INT(IsPause, isPause)
    CFG_TEXT(IsJump, isJump)
};

class T_guideContainer : public TableContainer<T_guideBean> {};

// A scripted tutorial battle, keyed by its text id.
class T_guideStageBean : public TableRow<T_guideStageBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.String("initial_hand", initial_hand);
        v.String("initial_hand_enemy", initial_hand_enemy);
        v.String("initial_hand_our", initial_hand_our);
        v.String("our_card", our_card);
        v.String("sequence_enemy", sequence_enemy);
        v.Int("initial_power", initial_power);
        v.Int("initial_life_our", initial_life_our);
        v.Int("initial_life_enemy", initial_life_enemy);
        v.Int("nochage", nochage);
        v.String("enemy_name", enemy_name);
        v.Int("enemy_head", enemy_head);
        v.String("pause_unit", pause_unit);
    }

    CFG_TEXT(Id, id)
    CFG_TEXT(Initial_hand, initial_hand)
    CFG_TEXT(Initial_hand_enemy, initial_hand_enemy)
    CFG_TEXT(Initial_hand_our, initial_hand_our)
    CFG_TEXT(Our_card, our_card)
    CFG_TEXT(Sequence_enemy, sequence_enemy)
    CFG_INT(Initial_power, initial_power)
    CFG_INT(Initial_life_our, initial_life_our)
    CFG_INT(Initial_life_enemy, initial_life_enemy)
    CFG_INT(Nochage, nochage)
    CFG_TEXT(Enemy_name, enemy_name)
    CFG_INT(Enemy_head, enemy_head)
    CFG_TEXT(Pause_unit, pause_unit)
};

class T_guideStageContainer : public TableContainer<T_guideStageBean> {};

// A tutorial character dialogue.
class T_npcdialogBean : public TableRow<T_npcdialogBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("dialog_desc", dialog_desc);
        v.String("dialog_key", dialog_key);
        v.String("music", music);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Dialog_desc, dialog_desc)
    CFG_TEXT(Dialog_key, dialog_key)
    CFG_TEXT(Music, music)
};

class T_npcdialogContainer : public TableContainer<T_npcdialogBean> {};

// A national flag; a player's country is its id. The flag picker lists GetList in file order.
class T_flagBean : public TableRow<T_flagBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("pic", pic);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Pic, pic)
};

class T_flagContainer : public TableContainer<T_flagBean> {};

// A guild treasure chest: grade and the closed and opened pictures.
class T_boxTreasureBean : public TableRow<T_boxTreasureBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("modelID", modelID);
        v.String("reward", reward);
        v.String("pic_close", pic_close);
        v.String("pic_open", pic_open);
    }

    CFG_INT(Id, id)
    CFG_INT(ModelID, modelID)
    CFG_TEXT(Reward, reward)
    CFG_TEXT(Pic_close, pic_close)
    CFG_TEXT(Pic_open, pic_open)
};

class T_boxTreasureContainer : public TableContainer<T_boxTreasureBean> {};
