/*
 * Registers, in one call, the server answers that a test script may send for these modules. Each
 * message class is passed to the catalogue as a template argument, so the set is fixed at compile
 * time.
 */
#include "support/ModesTasksRanksScriptClasses.h"

#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/rank/RankMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"

// Only answers (Res classes) are added, not client requests. A new answer needs its own line here
// and the header that defines it. ResVitalityMessage, which the PvE hook also takes, is not in
// this list.
void AddModesTasksRanksScriptClasses(ScriptCatalogue& classes) {
    classes.Add<ResVitalityChangeMessage>();
    classes.Add<ResVitalityBalloonMessage>();
    classes.Add<ResBuyVitalityMessage>();
    classes.Add<ResTaskInfoMessage>();
    classes.Add<ResTaskChangeMessage>();
    classes.Add<ResTaskRewardMessage>();
    classes.Add<ResLivenessMessage>();
    classes.Add<ResLivenessRewardMessage>();
    classes.Add<ResLivenessChangeMessage>();
    classes.Add<ResBattlesMessage>();
    classes.Add<ResBuyBattleMessage>();
    classes.Add<ResBuyChallengeTimesResultMessage>();
    classes.Add<ResJifenScoreMessage>();
    classes.Add<ResJifenRewardMessage>();
    classes.Add<ResJifenScoreResetMessage>();
    classes.Add<ResJifenScoreRewardInfoMessage>();
    classes.Add<ResJifenScoreRewardMessage>();
    classes.Add<ResJifenInfoMessage>();
    classes.Add<ResBuyJifenFightTimesResultMessage>();
    classes.Add<ResBuyJifenFightTimesInfoMessage>();
    classes.Add<ResJinkuWinTimesMessage>();
    classes.Add<ResJinkuRewardMessage>();
    classes.Add<ResJinkuCompleteVictoryRewardMessage>();
    classes.Add<ResJinkuTurnTimesResultMessage>();
    classes.Add<ResJinkuGetGoldResultMessage>();
    classes.Add<ResSaveMoheFailMessage>();
    classes.Add<ResRanksMessage>();
    classes.Add<ResRecordsMessage>();
}
