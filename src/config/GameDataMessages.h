#pragma once

// The generated classes of config/proto/GameData.proto (package gamedata), and the message each record of
// a data file is stored as.
#include "config/proto/GameData.pb.h"

#include "config/CardPackConfig.h"
#include "config/EventMod.h"
#include "config/GameDatas.h"
#include "config/Language.h"
#include "config/MiscGameData.h"
#include "config/StarSeaExpedition.h"
#include "config/TaskConfig.h"
#include "config/UnitBuffMod.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"

template <class T>
struct GameDataMessage;
template <> struct GameDataMessage<MiscGameData> { using type = gamedata::MiscGameData; };
template <> struct GameDataMessage<StarSeaExpedition> { using type = gamedata::StarSeaExpedition; };
template <> struct GameDataMessage<Language> { using type = gamedata::Language; };
template <> struct GameDataMessage<DataFileList<TaskConfig>> { using type = gamedata::TaskConfigList; };
template <> struct GameDataMessage<DataFileList<CardPackConfig>> { using type = gamedata::CardPackConfigList; };
template <> struct GameDataMessage<DataFileList<dCard_Unit>> { using type = gamedata::UnitCardList; };
template <> struct GameDataMessage<DataFileList<dCard_Other>> { using type = gamedata::OtherCardList; };
template <> struct GameDataMessage<DataFileList<UnitBuffMod>> { using type = gamedata::UnitBuffModList; };
template <> struct GameDataMessage<DataFileList<EventMod>> { using type = gamedata::EventModList; };

// The root message of each data file by its name ("UnitCards" for /Datas/UnitCards.pb), in load order.
struct GameDataFile {
    const char* name;
    const char* message;
};
inline constexpr GameDataFile kGameDataFiles[] = {
    {"MiscDatas", "gamedata.MiscGameData"},   {"Tasks", "gamedata.TaskConfigList"},
    {"CardPacks", "gamedata.CardPackConfigList"}, {"UnitCards", "gamedata.UnitCardList"},
    {"OtherCards", "gamedata.OtherCardList"}, {"Buffs", "gamedata.UnitBuffModList"},
    {"Events", "gamedata.EventModList"},      {"StarOcean1", "gamedata.StarSeaExpedition"},
    {"StarOcean2", "gamedata.StarSeaExpedition"}, {"StarOcean3", "gamedata.StarSeaExpedition"},
};
