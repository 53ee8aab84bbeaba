/*
 * Puts the answer messages of the economy, campaign, star-sea and PvP-mode modules into the
 * catalogue the caller passes in. Each message is named only by its type, as the template argument
 * of Add, so every type listed needs its full definition from the protocol headers above.
 */
#include "support/EconomyScriptClasses.h"

#include "protocol/buff/BuffMessages.h"
#include "protocol/currency/CurrencyMessages.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"

// A new answer that a server script should send needs a line here, and its protocol header among
// the includes if that is not there yet.
void AddEconomyScriptClasses(ScriptCatalogue& classes) {
    classes.Add<ResChangePlayerNameMessage>();
    classes.Add<ResDeleteTaskMessage>();
    classes.Add<ResDelHeadMessage>();
    classes.Add<ResCurrencyChangeMessage>();
    classes.Add<ResDelBuffMessage>();
    classes.Add<ResVitalityMessage>();
    classes.Add<ResChallengeBattleMessage>();
    classes.Add<ResChallengeBattleResultMessage>();
    classes.Add<ResDungeonFailTimesMessage>();
    classes.Add<ResEnterPvpTimeMessage>();
    // One entry is enough although several modes use this answer: the treasury, week match and
    // magic box fakes take the same type.
    classes.Add<ResEnterPvpMessage>();
    classes.Add<ResCancelMatchPvpMessage>();
    classes.Add<ResMatchPvpMessage>();
    classes.Add<ResMatchMessage>();
    classes.Add<ResYuleWinTimesMessage>();
    classes.Add<ResYuleRewardMessage>();
    classes.Add<ResYuleLevelRewardMessage>();
    classes.Add<ResZhousaiWinTimesMessage>();
    classes.Add<ResZhousaiRewardMessage>();
    classes.Add<ResMoheWinTimesMessage>();
    classes.Add<ResMoheRewardMessage>();
    classes.Add<ResMoheCompleteVictoryRewardMessage>();
    classes.Add<ResOpenMoheFailMessage>();
    classes.Add<ResDrawMoheFailMessage>();
    classes.Add<ResChallengeXinghaiBarrierMessage>();
    classes.Add<ResChallengeXinghaiBarrierResultMessage>();
    classes.Add<ResXinghaiBarriersMessage>();
    classes.Add<ResXinghaiEnterInfoMessage>();
    classes.Add<ResXinghaiEnterResultMessage>();
}
