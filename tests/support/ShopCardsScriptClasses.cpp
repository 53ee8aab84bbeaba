/*
 * Registers, by type, the server answers of the shop and reward modules with the catalogue a test
 * server script draws on. It has no state of its own; the caller's catalogue receives the classes.
 */
#include "support/ShopCardsScriptClasses.h"

#include "protocol/book/BookMessages.h"
#include "protocol/buff/BuffMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/recharge/RechargeMessages.h"
#include "protocol/shop/ShopMessages.h"
#include "protocol/signin/SigninMessages.h"
#include "protocol/sumactive/SumActiveMessages.h"

// The deck and pack answers are split between this function and AddSocialCardsScriptClasses, with
// no class in both. A script that creates a deck and then renames it needs both calls on the same
// catalogue.
void AddShopCardsScriptClasses(ScriptCatalogue& classes) {
    classes.Add<ResSetCardGroupNameResultMessage>();
    classes.Add<ResSetCardGroupResultMessage>();
    classes.Add<ResAddCardMessage>();
    classes.Add<ResBuyCardPackageMessage>();
    classes.Add<ResHalfPackageMessage>();
    classes.Add<ResUpdatePackageCanbuyMessage>();
    // The goods shop ends with ResBuyGoodsResultMessage; real-money recharges follow as a group of
    // their own, from another protocol header.
    classes.Add<ResGoodsMessage>();
    classes.Add<ResShopRefreshTimesMessage>();
    classes.Add<ResShopRefreshResultMessage>();
    classes.Add<ResBuyGoodsResultMessage>();
    classes.Add<ResRechargeMessage>();
    classes.Add<ResRechargesMessage>();
    classes.Add<ResBuyRechargeMessage>();
    classes.Add<ResGiftsMessage>();
    classes.Add<ResGiftMessage>();
    classes.Add<ResGiftRewardMessage>();
    classes.Add<ResSumActiveMessage>();
    classes.Add<ResSumActiveRewardMessage>();
    classes.Add<ResSigninInfoMessage>();
    classes.Add<ResSigninRewardMessage>();
    classes.Add<ResGetStayRewardResultMessage>();
    classes.Add<ResHeadInfoMessage>();
    classes.Add<ResAddHeadMessage>();
    classes.Add<ResSetHeadResultMessage>();
    classes.Add<ResAddBuffMessage>();
    classes.Add<ResBuffMessage>();
    classes.Add<ResBooksMessage>();
}
