#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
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
// SDK and the reward popup. Each layer's owner replaces the default (AppHook<LobbyNeighbours>). The
// defaults record each call in CallLog; the existence flags and the collected rewards are plain fields
// that a layer (or a test) sets, so a screen that does not exist is skipped.
class LobbyNeighbours {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    virtual ~LobbyNeighbours() = default;

    // ---- the older link (Network.GSLink); none until the link exists ----
    virtual LobbyOlderLink* GSLink() { return gsLink.get(); }
    std::shared_ptr<LobbyOlderLink> gsLink;

    // ---- audio ----
    // The lobby music, looped, stopping other music first; and every music channel stopped (through the
    // assets layer's audio player).
    virtual void PlayMusic(const std::string& name);
    virtual void StopMusic();

    // ---- SDK ----
    // Through the app's SdkHooks, which the platform bridge registers.
    virtual void GetAccountBindStaus();
    virtual void GetStorePermission();
    // Opens `url` in the browser; only called with an absolute http or https address.
    virtual void OpenURL(const std::string& url);
    // The community invitation link of the Halvex chat service (a client setting).
    std::string halvexUrl = "https://halvex.chat/invite/cardclient";

    // ---- start-up reads of the red dots ----
    // Forwards to the social layer's hooks (SocialHooks::UpdateMailTips).
    virtual bool UpdateMailTips();
    virtual bool GetDicGuildPointBool();
    virtual bool HasAvailableTask() { return false; }
    virtual void ShowAchievementTip() { CallLog::Add("TaskSystem.ShowAchievementTip"); }
    // The guild entries forward to the guild layer's hooks (GuildHooks).
    virtual void ReqGuildHonorRewards();
    virtual void InitLabourUnion();

    // ---- the tutorial manager (its existence and guiding state are TutorialHooks') ----
    // Creates the manager from "UI/Guide/UIGuideManagerForm" with no parent. These forward to TutorialHooks.
    virtual void CreateGuideManager();
    virtual void AddPosPoint(std::int32_t kind, engine::Vector3 screen);
    virtual void DoGuide(std::int32_t condition, std::int32_t value);
    virtual void DoGuideUI(std::int32_t guide, std::int32_t value);

    // ---- the battle system ----
    // Set by the field or by the battle system (a lost battle left for another screen).
    virtual bool IsDefeatGuide();
    bool defeatGuide = false;

    // ---- battle entry: each acts only when its screen exists and answers whether it did ----
    virtual bool OnHideTournamentList();
    virtual bool GoBattleCloseFace();
    virtual bool HideTask();
    virtual bool CloseAchievement();
    virtual bool HideRankCanvas();
    virtual bool HideGuildHome();
    virtual bool BeforeEnterBattle();
    virtual void ShowLoadingBattle();
    virtual void EndLoading();
    // The screens without a stand-in yet: the PvE tournament, the guild home form.
    bool pveTournamentExists = false;
    bool guildHomeExists = false;

    // ---- battle return ----
    virtual void SetTipsList();
    // The reward popup (MessageBox.ShowReward with the income bonus shown).
    virtual void ShowReward(Rewards& rewards, const std::vector<std::string>& texts, Callback<> onOk);
    // Fun match: the storage of PvpHooks' default YuLeReward() and YuLeString(), which the battle return
    // reads.
    Rewards YuLeReward;
    std::vector<std::string> YuLeString;
    // Points match: forwards to PvpHooks.RaceRefresh.
    virtual void RaceRefresh();
    // PvE: the PvE screen reopens the current campaign map and shows its canvas; false when it does not exist.
    virtual bool ScenePVEShow();
    virtual void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier);
    virtual void RefreshGold();
    virtual void GrantReward(std::int32_t gold, std::int32_t rewardType,
                             const std::shared_ptr<std::vector<std::int32_t>>& cards);
    std::int32_t GoldReward = 0;
    std::int32_t CampaignRewardType = 0;
    // None when the stage gave no cards.
    std::shared_ptr<std::vector<std::int32_t>> CardRewards;
    // Star sea.
    Rewards OceanStarWinReward;
    // Weekly match, on the weekly view.
    virtual void ReturnToEventView();
    virtual void SettleWeeklyBattle();
    // Magic box: the tournament screen's canvas; false when missing. The run view is PvpHooks.OpenBoxTour.
    virtual bool ShowTournamentCanvas();
    Rewards MagicBoxWinReward;
    std::int32_t CurMul = 1;
    // Guild challenge.
    virtual void OpenLabourUnion();
};
