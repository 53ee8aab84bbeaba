// SrcFactory's shop, player and global settings tables:
// `CONFIG_TABLE(file name, container type, field)` lines. No include guard: read once for each meaning
// of CONFIG_TABLE (SrcFactoryTables.h); SrcFactoryShopTables.cpp makes their containers.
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
