#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/Callback.h"

class Reward;

// The older game-server link as the lobby uses it: one message type with an integer body.
class LobbyOlderLink {
public:
    virtual ~LobbyOlderLink() = default;
    virtual void SendMsg(std::int32_t msgType, std::int32_t body) = 0;
};

// The lobby's older link through the process-wide facade: each send goes through the facade's current
// link, and is dropped while the facade holds none. The lobby's owner installs it.
std::shared_ptr<LobbyOlderLink> FacadeOlderLink();

// What the lobby screen and its battle entry and return use of the later layers: audio, the battle
// system, PvP and PvE screens and systems, guild, tasks, mail, replays, cards, the tutorial manager, the
// SDK and the reward popup. The rewards layer installs the implementer once at start-up, with the
// facade's older link (AppHook<LobbyNeighbours>); tests register their own. The existence flags and the
// collected rewards are plain fields that the layers hand over through it, so a screen that does not
// exist is skipped.
class LobbyNeighbours {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    virtual ~LobbyNeighbours() = default;

    // ---- the older link (Network.GSLink); none until the link exists ----
    virtual LobbyOlderLink* GSLink() = 0;

    // ---- audio ----
    // The lobby music, looped, stopping other music first; and every music channel stopped (through the
    // assets layer's audio player).
    virtual void PlayMusic(const std::string& name) = 0;
    virtual void StopMusic() = 0;

    // ---- SDK ----
    // Through the app's SdkHooks, which the platform bridge registers.
    virtual void GetAccountBindStaus() = 0;
    virtual void GetStorePermission() = 0;
    // Opens `url` in the browser; only called with an absolute http or https address.
    virtual void OpenURL(const std::string& url) = 0;
    // The community invitation link of the Halvex chat service (a client setting).
    std::string halvexUrl = "https://halvex.chat/invite/cardclient";

    // ---- start-up reads of the red dots ----
    // Forwards to the social layer's hooks (SocialHooks::UpdateMailTips).
    virtual bool UpdateMailTips() = 0;
    virtual bool GetDicGuildPointBool() = 0;
    virtual bool HasAvailableTask() = 0;
    virtual void ShowAchievementTip() = 0;
    // The guild entries forward to the guild layer's hooks (GuildHooks).
    virtual void ReqGuildHonorRewards() = 0;
    virtual void InitLabourUnion() = 0;

    // ---- the tutorial manager (its existence and guiding state are TutorialHooks') ----
    // Creates the manager from "UI/Guide/UIGuideManagerForm" with no parent. These forward to TutorialHooks.
    virtual void CreateGuideManager() = 0;
    virtual void AddPosPoint(std::int32_t kind, engine::Vector3 screen) = 0;
    virtual void DoGuide(std::int32_t condition, std::int32_t value) = 0;
    virtual void DoGuideUI(std::int32_t guide, std::int32_t value) = 0;

    // ---- the battle system ----
    // Set by the field or by the battle system (a lost battle left for another screen).
    virtual bool IsDefeatGuide() = 0;
    bool defeatGuide = false;

    // ---- battle entry: each acts only when its screen exists and answers whether it did ----
    virtual bool OnHideTournamentList() = 0;
    virtual bool GoBattleCloseFace() = 0;
    virtual bool HideTask() = 0;
    virtual bool CloseAchievement() = 0;
    virtual bool HideRankCanvas() = 0;
    virtual bool HideGuildHome() = 0;
    virtual bool BeforeEnterBattle() = 0;
    virtual void ShowLoadingBattle() = 0;
    virtual void EndLoading() = 0;
    // The screens without a stand-in yet: the PvE tournament, the guild home form.
    bool pveTournamentExists = false;
    bool guildHomeExists = false;

    // ---- battle return ----
    virtual void SetTipsList() = 0;
    // The reward popup (MessageBox.ShowReward with the income bonus shown).
    virtual void ShowReward(Rewards& rewards, const std::vector<std::string>& texts, Callback<> onOk) = 0;
    // Fun match: the storage of PvpHooks' default YuLeReward() and YuLeString(), which the battle return
    // reads.
    Rewards YuLeReward;
    std::vector<std::string> YuLeString;
    // Points match: forwards to PvpHooks.RaceRefresh.
    virtual void RaceRefresh() = 0;
    // PvE: the PvE screen reopens the current campaign map and shows its canvas; false when it does not exist.
    virtual bool ScenePVEShow() = 0;
    virtual void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) = 0;
    virtual void RefreshGold() = 0;
    virtual void GrantReward(std::int32_t gold, std::int32_t rewardType,
                             const std::shared_ptr<std::vector<std::int32_t>>& cards) = 0;
    std::int32_t GoldReward = 0;
    std::int32_t CampaignRewardType = 0;
    // None when the stage gave no cards.
    std::shared_ptr<std::vector<std::int32_t>> CardRewards;
    // Star sea.
    Rewards OceanStarWinReward;
    // Weekly match, on the weekly view.
    virtual void ReturnToEventView() = 0;
    virtual void SettleWeeklyBattle() = 0;
    // Magic box: the tournament screen's canvas; false when missing. The run view is PvpHooks.OpenBoxTour.
    virtual bool ShowTournamentCanvas() = 0;
    Rewards MagicBoxWinReward;
    std::int32_t CurMul = 1;
    // Guild challenge.
    virtual void OpenLabourUnion() = 0;
};
