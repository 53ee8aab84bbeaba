// SrcFactory's card, buff, campaign, battle presentation, computer chat and interface text tables:
// `CONFIG_TABLE(file name, container type, field)` lines. No include guard: read once for each meaning
// of CONFIG_TABLE (SrcFactoryTables.h); SrcFactoryCoreTables.cpp makes their containers.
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
