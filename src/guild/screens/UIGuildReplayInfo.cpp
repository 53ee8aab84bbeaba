/*
 * Shows one finished guild challenge and lets the player open either side's honour form or ask for
 * the replay. OnCreated binds the buttons once, Refresh stores the ids and fills in the texts, and
 * the click handlers read those stored ids when tapped. The line can therefore be refilled without
 * binding again.
 */
#include "guild/screens/UIGuildReplayInfo.h"

#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/lobby/LobbyCalls.h"
#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"

void UIGuildReplayInfo::OnCreated() {
    const engine::Ref<UIGuildReplayInfo> self(this);
    guildforms::OnClick(ReplayBtn, this, &UIGuildReplayInfo::ReplayClick);
    guildforms::OnClick(Player1HeadBtn, self,
                        [](UIGuildReplayInfo& line) { LobbyCalls::EnterHonorForm(line.player1_ID); });
    guildforms::OnClick(Player2HeadBtn, self,
                        [](UIGuildReplayInfo& line) { LobbyCalls::EnterHonorForm(line.player2_ID); });
}

void UIGuildReplayInfo::Refresh(const std::shared_ptr<ResChallengeFightResultMessage>& result) {
    if (!result || !result->Challenge()) return;
    const ClientChallengeInfo& info = *result->Challenge();
    // Each part of the message is optional and handled by itself. A missing challenge record or
    // show info leaves the earlier ids or names in place, while a challenge without a sender or
    // receiver sets that side's id to 0.
    if (const auto& challenge = info.Challenge()) {
        player1_ID = challenge->Sender() ? challenge->Sender()->PlayerId() : 0;
        player2_ID = challenge->Receiver() ? challenge->Receiver()->PlayerId() : 0;
    }
    FightID = result->FightId();
    if (const auto& sender = info.SenderShowInfo()) {
        guildforms::SetHead(Player1_Head, sender->Head());
        uiparts::SetText(Player1_Name, sender->Name());
    }
    if (const auto& receiver = info.ReceiverShowInfo()) {
        guildforms::SetHead(Player2_Head, receiver->Head());
        uiparts::SetText(Player2_Name, receiver->Name());
    }
    // Winner 0 means the sender won, so side 1 gets "brul_胜利" and side 2 "brul_失败"; any other
    // value swaps them.
    const bool receiverWon = result->Winner() != 0;
    uiparts::SetText(Player1_Result, LanguageTool::GetTextByKey(receiverWon ? "brul_失败" : "brul_胜利"));
    uiparts::SetText(Player2_Result, LanguageTool::GetTextByKey(receiverWon ? "brul_胜利" : "brul_失败"));
}

void UIGuildReplayInfo::ReplayClick() {
    // While a challenge is waiting, the player gets a message box and no request is sent.
    if (GuildHomeCalls::ChallengeWaiting()) {
        LabourUnionSystem::ShowBox("brul_公会挑战无法查看录像");
        return;
    }
    ReqFightRecordMessage request;
    request.FightId(FightID);
    // The replay list's own kind while that list exists; the guild battle's otherwise.
    request.FightType(AppHook<BattleViewHooks>::Current().ReplayFightType().value_or(kGuildFightType));
    LabourUnionSystem::Send(request);
    if (auto overlay = Hook<LoadingTipHook>::Get()) overlay->BeginLoading(3);
}

void RegisterUIGuildReplayInfoTypes() {
    SCREEN_TYPE(UIGuildReplayInfo);
}
