#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/CfgVector2.h"
#include "config/Container.h"
#include "config/TableCells.h"

// The campaign, dungeon, stamina and star-sea tables. Stage ids are texts; the other tables key by int id.

// A campaign stage, keyed by its text id "<map>_<n>". Its JSON cells are parsed at read time and never again:
// the campaign-map editor sets columns and edits the lists in place without either touching the other.
class T_pveBean : public TableRow<T_pveBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.Int("campId", campId);
        v.String("relation_id", relation_id);
        v.Int("front_id", front_id);
        v.Int("unlock", unlock);
        v.Int("pve_num", pve_num);
        v.String("name", name);
        v.String("icon", icon);
        v.Int("clearance", clearance);
        v.String("enemy_display", enemy_display);
        v.String("picture", picture);
        v.Int("scaling", scaling);
        v.String("enemy_card", enemy_card);
        v.String("initial_unit", initial_unit);
        v.Int("cost", cost);
        v.Int("random", random);
        v.String("gold_reward1", gold_reward1);
        v.String("gold_reward2", gold_reward2);
        v.String("gold_reward3", gold_reward3);
        v.String("card_reward1", card_reward1);
        v.String("card_reward2", card_reward2);
        v.String("card_reward3", card_reward3);
        v.String("reward_icon", reward_icon);
        v.Int("type", type);
        v.Int("transfer_id", transfer_id);
        v.Int("pos_x", pos_x);
        v.Int("pos_y", pos_y);
        v.String("special_stage", special_stage);
    }

    CFG_TEXT(Id, id)
    CFG_INT(CampId, campId)
    CFG_TEXT(Relation_id, relation_id)
    CFG_INT(Front_id, front_id)
    CFG_INT(Unlock, unlock)
    CFG_INT(Pve_num, pve_num)
    CFG_TEXT(Name, name)
    CFG_TEXT(Icon, icon)
    CFG_INT(Clearance, clearance)
    CFG_TEXT(Enemy_display, enemy_display)
    CFG_TEXT(Picture, picture)
    CFG_INT(Scaling, scaling)
    CFG_TEXT(Enemy_card, enemy_card)
    CFG_TEXT(Initial_unit, initial_unit)
    CFG_INT(Cost, cost)
    CFG_INT(Random, random)
    CFG_TEXT(Gold_reward1, gold_reward1)
    CFG_TEXT(Gold_reward2, gold_reward2)
    CFG_TEXT(Gold_reward3, gold_reward3)
    CFG_TEXT(Card_reward1, card_reward1)
    CFG_TEXT(Card_reward2, card_reward2)
    CFG_TEXT(Card_reward3, card_reward3)
    CFG_TEXT(Reward_icon, reward_icon)
    CFG_INT(Type, type)
    CFG_INT(Transfer_id, transfer_id)
    CFG_INT(Pos_x, pos_x)
    CFG_INT(Pos_y, pos_y)
    CFG_TEXT(Special_stage, special_stage)
    CFG_LIST(std::vector<std::int32_t>, Enemy_displayList, enemy_displayList)
    CFG_LIST(std::vector<std::int32_t>, Card_reward1List, card_reward1List)
    CFG_LIST(std::vector<std::int32_t>, Card_reward2List, card_reward2List)
    CFG_LIST(std::vector<std::string>, RelationMapList, relationMapList)
    CFG_LIST(IntLists, Gold_reward1List, gold_reward1List)
    CFG_LIST(IntLists, Gold_reward2List, gold_reward2List)
    CFG_LIST(IntLists, Gold_reward3List, gold_reward3List)

protected:
    void AfterRead() override;
};

class T_pveContainer : public TableContainer<T_pveBean> {};

// A campaign page or dungeon map; the id is map * 100 + page. map_list, pathNode and pathPoint are parsed at
// read time (map_list into MapList, as Map_list is the text column's property).
class T_campaignmapBean : public TableRow<T_campaignmapBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("relationBattle", relationBattle);
        v.String("relationBarrier", relationBarrier);
        v.Int("isDungeon", isDungeon);
        v.String("dungeonMapName", dungeonMapName);
        v.String("backgroundResource", backgroundResource);
        v.String("map_list", map_list);
        v.String("pathNode", pathNode);
        v.String("pathPoint", pathPoint);
        v.Int("challengeTimes", challengeTimes);
        v.String("explain", explain);
    }

    CFG_INT(Id, id)
    CFG_INT(RelationBattle, relationBattle)
    CFG_TEXT(RelationBarrier, relationBarrier)
    CFG_INT(IsDungeon, isDungeon)
    CFG_TEXT(DungeonMapName, dungeonMapName)
    CFG_TEXT(BackgroundResource, backgroundResource)
    CFG_TEXT(Map_list, map_list)
    CFG_TEXT(PathNode, pathNode)
    CFG_TEXT(PathPoint, pathPoint)
    CFG_INT(ChallengeTimes, challengeTimes)
    CFG_TEXT(Explain, explain)
    CFG_LIST(std::vector<std::string>, MapList, jsonmap_list)
    CFG_LIST(std::vector<std::string>, PathNodeList, pathNodeList)
    CFG_LIST(std::vector<std::vector<CfgVector2>>, PathPointList, pathPointList)

protected:
    void AfterRead() override;
};

class T_campaignmapContainer : public TableContainer<T_campaignmapBean> {};

// The k-th stamina purchase of a day; price is parsed at read time too.
class T_energyBean : public TableRow<T_energyBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("price", price);
        v.Int("energy", energy);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Price, price)
    CFG_INT(Energy, energy)
    CFG_LIST(std::vector<std::int32_t>, PriceList, priceList)

protected:
    void AfterRead() override;
};

// A purchase resolved: price left absent, priceList as the row parsed it.
class T_energyResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("price", price);
        v.Int("energy", energy);
        v.List("priceList", priceList);
    }

    static std::shared_ptr<T_energyResolve> From(const T_energyBean& row) { return Copied<T_energyResolve>(row); }
    static void Take(T_energyResolve& r, T_energyBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Price, price)
    CFG_INT(Energy, energy)
    CFG_LIST(std::vector<std::int32_t>, PriceList, priceList)
};

class T_energyContainer : public ResolvedTableContainer<T_energyBean, T_energyResolve> {};

// A star-sea difficulty group: the stages whose library_id is library have this difficulty.
class T_oceanBean : public TableRow<T_oceanBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("difficulty", difficulty);
        v.Int("sequence", sequence);
        v.Int("library", library);
    }

    CFG_INT(Id, id)
    CFG_INT(Difficulty, difficulty)
    CFG_INT(Sequence, sequence)
    CFG_INT(Library, library)
};

class T_oceanContainer : public TableContainer<T_oceanBean> {};

// A star-sea stage, keyed by the text of the server's stage id; picture and reward are parsed at read time.
class T_oceanlibraryBean : public TableRow<T_oceanlibraryBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.Int("library_id", library_id);
        v.String("name", name);
        v.String("icon", icon);
        v.String("picture", picture);
        v.Int("picture_1", picture_1);
        v.String("enemy_card", enemy_card);
        v.String("initial_unit", initial_unit);
        v.String("reward", reward);
        v.Int("pos_x", pos_x);
        v.Int("pos_y", pos_y);
        v.Int("imageFlag", imageFlag);
        v.Int("imageBoss", imageBoss);
        v.Int("random", random);
    }

    CFG_TEXT(Id, id)
    CFG_INT(Library_id, library_id)
    CFG_TEXT(Name, name)
    CFG_TEXT(Icon, icon)
    CFG_TEXT(Picture, picture)
    CFG_INT(Picture_1, picture_1)
    CFG_TEXT(Enemy_card, enemy_card)
    CFG_TEXT(Initial_unit, initial_unit)
    CFG_TEXT(Reward, reward)
    CFG_INT(Pos_x, pos_x)
    CFG_INT(Pos_y, pos_y)
    CFG_INT(ImageFlag, imageFlag)
    CFG_INT(ImageBoss, imageBoss)
    CFG_INT(Random, random)
    CFG_LIST(std::vector<std::int32_t>, PictureList, pictureList)
    CFG_LIST(IntLists, RewardList, rewardList)

protected:
    void AfterRead() override;
};

class T_oceanlibraryContainer : public TableContainer<T_oceanlibraryBean> {};
