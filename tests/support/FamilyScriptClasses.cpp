#include "support/FamilyScriptClasses.h"

#include "protocol/login/LoginMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/ResHeartMessage.h"
#include "protocol/system/SystemMessages.h"
#include "support/EconomyScriptClasses.h"
#include "support/MailGuildQqScriptClasses.h"
#include "support/ModesTasksRanksScriptClasses.h"
#include "support/ShopCardsScriptClasses.h"
#include "support/SocialCardsScriptClasses.h"

void AddFamilyScriptClasses(ScriptCatalogue& classes) {
    classes.Add<ResHeartMessage>();
    classes.Add<ResErrorMessage>();
    classes.Add<ResCrossDayMessage>();
    classes.Add<ResChangeServerMessage>();
    classes.Add<ResLoginUserSuccessMessage>();
    classes.Add<ResPlayerBaseInfoMessage>();
    classes.Add<ResPlayerNewbieInfoMessage>();
    classes.Add<ResPlayerHonorMessage>();
    // Challenges, friends, chat, account binding, guilds, cards and card packs.
    AddSocialCardsScriptClasses(classes);
    // The economy, campaign, star-sea and PvP-mode answers of the family scripts.
    AddEconomyScriptClasses(classes);
    // Deck saving, card grants, packs, shops, recharge, gifts, cumulative recharge, sign-in, heads, buffs and
    // books.
    AddShopCardsScriptClasses(classes);
    // The vitality, task, campaign-progress, ladder, treasury, magic-box save and leaderboard answers.
    AddModesTasksRanksScriptClasses(classes);
    // The mail results, friend, chat and duel replies, marquee, guild replies, QQ and adverts.
    AddMailGuildQqScriptClasses(classes);
}
