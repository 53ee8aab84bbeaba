/*
 * Declares the row types and containers for campaign stages, maps, stamina purchases and star-sea
 * stages. A column list macro describes each row once and is expanded into its fields and
 * accessors, then undefined. Rows with JSON cells keep the text column and add list columns, which
 * AfterRead fills when the row is read. Stamina purchases go one step further: the row that was
 * read is turned into a second row type, and the container hands out that one.
 */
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
#define T_pveBean_COLUMNS(F)                                                 \
    F(Text, Id, id)                                                          \
    F(Int, CampId, campId)                                                   \
    F(Text, Relation_id, relation_id)                                        \
    F(Int, Front_id, front_id)                                               \
    F(Int, Unlock, unlock)                                                   \
    F(Int, Pve_num, pve_num)                                                 \
    F(Text, Name, name)                                                      \
    F(Text, Icon, icon)                                                      \
    F(Int, Clearance, clearance)                                             \
    F(Text, Enemy_display, enemy_display)                                    \
    F(Text, Picture, picture)                                                \
    F(Int, Scaling, scaling)                                                 \
    F(Text, Enemy_card, enemy_card)                                          \
    F(Text, Initial_unit, initial_unit)                                      \
    F(Int, Cost, cost)                                                       \
    F(Int, Random, random)                                                   \
    F(Text, Gold_reward1, gold_reward1)                                      \
    F(Text, Gold_reward2, gold_reward2)                                      \
    F(Text, Gold_reward3, gold_reward3)                                      \
    F(Text, Card_reward1, card_reward1)                                      \
    F(Text, Card_reward2, card_reward2)                                      \
    F(Text, Card_reward3, card_reward3)                                      \
    F(Text, Reward_icon, reward_icon)                                        \
    F(Int, Type, type)                                                       \
    F(Int, Transfer_id, transfer_id)                                         \
    F(Int, Pos_x, pos_x)                                                     \
    F(Int, Pos_y, pos_y)                                                     \
    F(Text, Special_stage, special_stage)                                    \
    F(Edit, Enemy_displayList, enemy_displayList, std::vector<std::int32_t>) \
    F(Edit, Card_reward1List, card_reward1List, std::vector<std::int32_t>)   \
    F(Edit, Card_reward2List, card_reward2List, std::vector<std::int32_t>)   \
    F(Edit, RelationMapList, relationMapList, std::vector<std::string>)      \
    F(Edit, Gold_reward1List, gold_reward1List, IntLists)                    \
    F(Edit, Gold_reward2List, gold_reward2List, IntLists)                    \
    F(Edit, Gold_reward3List, gold_reward3List, IntLists)
// Written out as a class, not through TABLE_ROW, because it overrides AfterRead. Its seven Edit
// columns hold parsed lists: six come from the text column whose name they extend, and
// relationMapList comes from relation_id. A gold_reward1 cell of [[37,2]] becomes one inner list
// {37, 2}, while the flat cells give a single list of integers or texts.
class T_pveBean : public TableRow<T_pveBean> {
public:
    using KeyType = std::string;
    // Returns a reference to the row's own id, which avoids copying a text for each call; the
    // reference must not outlive the row.
    const KeyType& TableKey() const { return id; }

    // Declares the fields, id among them. TableKey above may already use id, as member function
    // bodies see the whole class. The line must stay ahead of the #undef, or there is no column
    // list left to expand.
    TABLE_COLUMNS(T_pveBean_COLUMNS)

protected:
    // Parses from the text columns, so these must be filled first. A new list column also needs
    // its own line in this override, otherwise it stays empty.
    void AfterRead() override;
};
#undef T_pveBean_COLUMNS

// Lookups need the exact stage text, such as "3_2"; a different spelling of the same stage is
// another key.
class T_pveContainer : public TableContainer<T_pveBean> {};

// A campaign page or dungeon map; the id is map * 100 + page. map_list, pathNode and pathPoint are parsed at
// read time (map_list into MapList, as Map_list is the text column's property).
#define T_campaignmapBean_COLUMNS(F)                                            \
    F(Int, Id, id)                                                              \
    F(Int, RelationBattle, relationBattle)                                      \
    F(Text, RelationBarrier, relationBarrier)                                   \
    F(Int, IsDungeon, isDungeon)                                                \
    F(Text, DungeonMapName, dungeonMapName)                                     \
    F(Text, BackgroundResource, backgroundResource)                             \
    F(Text, Map_list, map_list)                                                 \
    F(Text, PathNode, pathNode)                                                 \
    F(Text, PathPoint, pathPoint)                                               \
    F(Int, ChallengeTimes, challengeTimes)                                      \
    F(Text, Explain, explain)                                                   \
    F(Edit, MapList, jsonmap_list, std::vector<std::string>)                    \
    F(Edit, PathNodeList, pathNodeList, std::vector<std::string>)               \
    F(Edit, PathPointList, pathPointList, std::vector<std::vector<CfgVector2>>)
// With the id built as map * 100 + page, page 3 of map 2 is 203. Pages have to stay below 100,
// since page 100 of map 1 would get 200, the same id as page 0 of map 2.
class T_campaignmapBean : public TableRow<T_campaignmapBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    // The field behind the MapList accessor is jsonmap_list; the accessor cannot be called
    // Map_list too, as the text column has that name.
    TABLE_COLUMNS(T_campaignmapBean_COLUMNS)

protected:
    // map_list and pathNode become flat lists of texts, while pathPoint becomes a list of point
    // lists, so a point is reached by two indexes.
    void AfterRead() override;
};
#undef T_campaignmapBean_COLUMNS

// GetBean takes the combined id, so a caller holding a map and a page has to join them first; an
// id without a row gives null.
class T_campaignmapContainer : public TableContainer<T_campaignmapBean> {};

// The k-th stamina purchase of a day; price is parsed at read time too.
#define T_energyBean_COLUMNS(F)                              \
    F(Int, Id, id)                                           \
    F(Text, Price, price)                                    \
    F(Int, Energy, energy)                                   \
    F(Edit, PriceList, priceList, std::vector<std::int32_t>)
// The form in which a purchase is read from the table. Its priceList lives here only until
// T_energyResolve::Take takes it over, so nothing should count on the list in this row after
// resolving.
class T_energyBean : public TableRow<T_energyBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_energyBean_COLUMNS)

protected:
    // Has to run before the row is resolved, as Take does not parse price again but uses the list
    // made here.
    void AfterRead() override;
};
#undef T_energyBean_COLUMNS

// A purchase resolved: price left absent, priceList as the row parsed it.
#define T_energyResolve_COLUMNS(F)                                \
    F(Int, Id, id)                                                \
    F(Text, Price, price)                                         \
    F(Int, Energy, energy)                                        \
    F(Edit_List, PriceList, priceList, std::vector<std::int32_t>)
// Code that wants the cost of a purchase must use PriceList, as Price holds no text in this row.
// The macro declares the Take function that the source file defines; a column added here and meant
// to be copied needs a column in T_energyBean to come from.
RESOLVED_TABLE_ROW(T_energyResolve, T_energyBean);
#undef T_energyResolve_COLUMNS

// Reads T_energyBean rows and gives out T_energyResolve rows. It overrides nothing, so resolving
// follows the base container's own way.
class T_energyContainer : public ResolvedTableContainer<T_energyBean, T_energyResolve> {};

// A star-sea difficulty group: the stages whose library_id is library have this difficulty.
#define T_oceanBean_COLUMNS(F)     \
    F(Int, Id, id)                 \
    F(Int, Difficulty, difficulty) \
    F(Int, Sequence, sequence)     \
    F(Int, Library, library)
// Four plain integers with nothing to parse, so the short macro is enough. id and library are
// separate numbers: a group with id 3 and library 12 belongs to the stages whose library_id is 12.
TABLE_ROW(T_oceanBean, std::int32_t, id);
#undef T_oceanBean_COLUMNS

// Keyed by the group's id, so GetBean must not be given a stage's library_id; finding a group by
// library means going through the list.
class T_oceanContainer : public TableContainer<T_oceanBean> {};

// A star-sea stage, keyed by the text of the server's stage id; picture and reward are parsed at read time.
#define T_oceanlibraryBean_COLUMNS(F)                            \
    F(Text, Id, id)                                              \
    F(Int, Library_id, library_id)                               \
    F(Text, Name, name)                                          \
    F(Text, Icon, icon)                                          \
    F(Text, Picture, picture)                                    \
    F(Int, Picture_1, picture_1)                                 \
    F(Text, Enemy_card, enemy_card)                              \
    F(Text, Initial_unit, initial_unit)                          \
    F(Text, Reward, reward)                                      \
    F(Int, Pos_x, pos_x)                                         \
    F(Int, Pos_y, pos_y)                                         \
    F(Int, ImageFlag, imageFlag)                                 \
    F(Int, ImageBoss, imageBoss)                                 \
    F(Int, Random, random)                                       \
    F(Edit, PictureList, pictureList, std::vector<std::int32_t>) \
    F(Edit, RewardList, rewardList, IntLists)
// picture_1 is a column of its own and not an element of picture. The parsed forms are
// PictureList, a flat list of integers, and RewardList, with one inner list for each entry.
class T_oceanlibraryBean : public TableRow<T_oceanlibraryBean> {
public:
    using KeyType = std::string;
    // The key is a text even where the caller has a number: stage 1001 must be looked up as
    // "1001". The reference is valid as long as the row is.
    const KeyType& TableKey() const { return id; }

    TABLE_COLUMNS(T_oceanlibraryBean_COLUMNS)

protected:
    // Fills just pictureList and rewardList; enemy_card and initial_unit remain texts for their
    // readers to interpret.
    void AfterRead() override;
};
#undef T_oceanlibraryBean_COLUMNS

// Holds the rows as read, with no resolve step, so text columns and parsed lists are both
// available from a looked-up stage.
class T_oceanlibraryContainer : public TableContainer<T_oceanlibraryBean> {};
