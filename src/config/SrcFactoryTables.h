// The one list of loaded tables: `CONFIG_TABLE(file name, container type, SrcFactory field)`, one line per
// table, in any order (the load order is SrcFactory::loadFileName's). A name of the load order without a
// line here is skipped with one debug line. Adding a table: its header is included by the group header
// of its issue (the __has_include lines below), and its line goes into its section.
//
// No include guard: SrcFactory.h includes this once without CONFIG_TABLE (the headers) and again with it.
#ifndef CONFIG_TABLE

#include "config/Language_UIContainer.h"
#include "config/tables/AiBehaviorTables.h"
#include "config/tables/BattleTables.h"
#include "config/tables/CardBuffTables.h"
#if __has_include("config/tables/CatalogueATables.h")
#include "config/tables/CatalogueATables.h"
#endif
#if __has_include("config/tables/CatalogueBTables.h")
#include "config/tables/CatalogueBTables.h"
#endif

#else

// Card and buff tables (t_buff, t_events, t_othercards and t_unitcards are never loaded and have no line).
CONFIG_TABLE("t_specialcard", T_specialcardContainer, t_specialcardContainer)
CONFIG_TABLE("t_toolsbuf", T_toolsbufContainer, t_toolsbufContainer)
// Campaign, battle presentation and magic-box tables.
CONFIG_TABLE("t_battle", T_battleContainer, t_battleContainer)
CONFIG_TABLE("t_vorn", T_vornContainer, t_vornContainer)
CONFIG_TABLE("t_battleEffect", T_battleEffectContainer, t_battleEffectContainer)
CONFIG_TABLE("t_cardaction", T_cardactionContainer, t_cardactionContainer)
CONFIG_TABLE("t_cardsPosition", T_cardsPositionContainer, t_cardsPositionContainer)
CONFIG_TABLE("t_boxMatchRandomTimes", BoxMatchRandomTimesContainer, t_boxMatchRandomTimesContainer)
// Computer opponent chat tables.
CONFIG_TABLE("t_aiBehavior", T_aiBehaviorContainer, t_aiBehaviorContainer)
CONFIG_TABLE("t_aiBehaviorOther", T_aiBehaviorOtherContainer, t_aiBehaviorOtherContainer)
// Interface texts.
CONFIG_TABLE("language_UI", Language_UIContainer, t_language_ui)

// Catalogue A: PvP, PvE, card display and tutorial tables.
CONFIG_TABLE("t_arenaRank", T_arenaRankContainer, t_arenaRankContainer)
CONFIG_TABLE("t_match", T_matchContainer, t_matchContainer)
CONFIG_TABLE("t_funMatch", T_funMatchContainer, t_funMatchContainer)
CONFIG_TABLE("t_goldMatchRace", T_goldMatchRaceContainer, t_goldMatchRaceContainer)
CONFIG_TABLE("t_goldMatchReward", T_goldMatchRewardContainer, t_goldMatchRewardContainer)
CONFIG_TABLE("t_weekMatchReward", T_weekMatchRewardContainer, t_weekMatchRewardContainer)
CONFIG_TABLE("t_boxMatch", T_boxMatchContainer, t_boxMatchContainer)
CONFIG_TABLE("t_boxcost", T_boxcostContainer, t_boxcostContainer)
CONFIG_TABLE("t_pve", T_pveContainer, t_pveContainer)
CONFIG_TABLE("t_campaignmap", T_campaignmapContainer, t_campaignmapContainer)
CONFIG_TABLE("t_energy", T_energyContainer, t_energyContainer)
CONFIG_TABLE("t_ocean", T_oceanContainer, t_oceanContainer)
CONFIG_TABLE("t_oceanlibrary", T_oceanlibraryContainer, t_oceanlibraryContainer)
CONFIG_TABLE("t_cardDateRate", T_cardDateRateContainer, t_cardDateRateContainer)
// The one field named as its class: the type is written qualified, as the field hides the class's name.
CONFIG_TABLE("t_cardRecommend", ::T_cardRecommendContainer, T_cardRecommendContainer)
CONFIG_TABLE("t_cardshow", T_cardshowContainer, t_cardshowContainer)
CONFIG_TABLE("t_deckgift", T_deckgiftContainer, t_deckgiftContainer)
CONFIG_TABLE("t_integral", T_integralContainer, t_integralContainer)
CONFIG_TABLE("t_guide", T_guideContainer, t_guideContainer)
CONFIG_TABLE("t_guideStage", T_guideStageContainer, t_guideStageContainer)
CONFIG_TABLE("t_npcdialog", T_npcdialogContainer, t_npcdialogContainer)
CONFIG_TABLE("t_flag", T_flagContainer, t_flagContainer)
CONFIG_TABLE("t_boxTreasure", T_boxTreasureContainer, t_boxTreasureContainer)

// Catalogue B: shop, global settings, tasks, guild, gifts and mail text tables.
CONFIG_TABLE("t_gemStore", T_gemStoreContainer, t_gemStoreContainer)
CONFIG_TABLE("t_payment", T_paymentContainer, t_paymentContainer)
CONFIG_TABLE("t_cardshop", T_cardshopContainer, t_cardshopContainer)
CONFIG_TABLE("t_mall", T_mallContainer, t_mallContainer)
CONFIG_TABLE("t_library", T_libraryContainer, t_libraryContainer)
CONFIG_TABLE("t_lotter", T_lotterContainer, t_lotterContainer)
CONFIG_TABLE("t_refresh", T_refreshContainer, t_refreshContainer)
CONFIG_TABLE("t_sumRecharge", T_sumRechargeContainer, t_sumRechargeContainer)
CONFIG_TABLE("t_exp", T_expContainer, t_expContainer)
CONFIG_TABLE("t_head", T_headContainer, t_headContainer)
CONFIG_TABLE("t_name", T_nameContainer, t_nameContainer)
CONFIG_TABLE("t_function", T_functionContainer, t_functionContainer)
CONFIG_TABLE("t_buttonLock", T_buttonLockContainer, t_buttonLockContainer)
CONFIG_TABLE("t_global", T_globalContainer, t_globalContainer)
CONFIG_TABLE("t_task", T_taskContainer, t_taskContainer)
CONFIG_TABLE("t_taskreward", T_taskrewardContainer, t_taskrewardContainer)
CONFIG_TABLE("t_active", T_activeContainer, t_activeContainer)
CONFIG_TABLE("t_signin", T_signinContainer, t_signinContainer)
CONFIG_TABLE("t_localPush", T_localPushContainer, t_localPushContainer)
CONFIG_TABLE("t_union", T_unionContainer, t_unionContainer)
CONFIG_TABLE("t_unionDevoteNum", T_unionDevoteNumContainer, t_unionDevoteNumContainer)
CONFIG_TABLE("t_unionPic", T_unionPicContainer, t_unionPicContainer)
CONFIG_TABLE("t_unionRank", T_unionRankContainer, t_unionRankContainer)
CONFIG_TABLE("t_unionWeekTask", T_unionWeekTaskContainer, t_unionWeekTaskContainer)
CONFIG_TABLE("t_honorShow", T_honorShowContainer, t_honorShowContainer)
CONFIG_TABLE("t_gifts", T_giftsContainer, t_giftsContainer)
CONFIG_TABLE("t_giftrandom", T_giftrandomContainer, t_giftrandomContainer)
CONFIG_TABLE("t_lvgift", T_lvgiftContainer, t_lvgiftContainer)
CONFIG_TABLE("t_qqreward", T_qqrewardContainer, t_qqrewardContainer)
CONFIG_TABLE("t_qqshare", T_qqshareContainer, t_qqshareContainer)
CONFIG_TABLE("t_emailUI", T_emailUIContainer, t_emailUIContainer)
CONFIG_TABLE("t_book", T_bookContainer, t_bookContainer)
CONFIG_TABLE("t_bookdescription", T_bookdescriptionContainer, t_bookdescriptionContainer)
CONFIG_TABLE("t_sensitiveWords", T_sensitiveWordsContainer, t_sensitiveWordsContainer)

#endif
