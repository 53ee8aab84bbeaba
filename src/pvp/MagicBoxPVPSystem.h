#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/core/LogicSystem.h"

class Reward;
class ResEnterPvpMessage;
class ResMoheWinTimesMessage;
class ResMoheRewardMessage;
class ResMoheCompleteVictoryRewardMessage;
class ResOpenMoheFailMessage;
class ResDrawMoheFailMessage;
class ResSaveMoheFailMessage;

// The magic-box limited run as the server runs it: the sign-up, the packs opened and the run's own deck,
// the run's wins and losses with their rewards, and the refusals. Mirrors the server's answers, sends the
// run's requests and tells the screens through UI events. Main thread.
class MagicBoxPVPSystem : public LogicSystem {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    // A refusal reason with the language key of its message.
    struct Refusal {
        std::int32_t reason;
        std::string_view key;
    };
    static constexpr std::array<Refusal, 4> kJoinRefusals = {{
        {1, "brul_金币不足无法报名魔盒对决"},
        {2, "brul_活力不足无法报名魔盒对决"},
        {3, "brul_前一场魔盒对决未结束"},
        {4, "brul_魔盒未解锁"},
    }};
    static constexpr std::array<Refusal, 2> kDrawRefusals = {{
        {1, "brul_魔盒抽卡已经抽完"},
        {2, "brul_上次抽卡未保存"},
    }};
    static constexpr std::array<Refusal, 3> kSaveRefusals = {{
        {1, "brul_魔盒保存错误卡牌数量错误"},
        {2, "brul_魔盒保存错误添加卡牌错误"},
        {3, "brul_魔盒保存错误移除卡牌错误"},
    }};
    // How long the loading overlay of a run request stays up at most, in seconds.
    static constexpr std::int32_t kLoadingSeconds = 3;
    static constexpr std::int32_t kJoinWithDiamonds = 3;

    // ---- lifecycle ----
    void Initialization() override {}
    void Update(float delta) override;
    void UnInitialization() override { InitMagicBoxData(); }
    // Forgets the run; the sign-up counts, the open state and the multiplier fields stay.
    void InitMagicBoxData();

    // ---- requests ----
    void RequestWinTimes();
    void RequestJoinMagicBox(std::int32_t joinType, std::int32_t rewardTimes);
    void RequestDrawBoxCard();
    void ReuqestSaveBoxCard(std::vector<std::int32_t> removeCards, std::vector<std::int32_t> addCards);

    // ---- answers ----
    void onResEnterPvpHandler(const ResEnterPvpMessage& message);
    void onResMoheWinTimesHandler(const ResMoheWinTimesMessage& message);
    void onResMoheRewardHandler(const ResMoheRewardMessage& message);
    void onResMoheCompleteVictoryRewardHandler(const ResMoheCompleteVictoryRewardMessage& message);
    void onResOpenMoheFailMessage(const ResOpenMoheFailMessage& message);
    void onResDrawMoheFailHandler(const ResDrawMoheFailMessage& message);
    void onResSaveMoheFailHandler(const ResSaveMoheFailMessage& message);

    // ---- state ----
    std::int32_t OpenTimes = 0;
    std::int32_t FreeTimes = 0;
    bool IsOpen = false;
    float NewbieOpenTime = 0;
    std::int32_t FailTimes = 0;
    std::int32_t WinTimes = 0;
    // True until the first run-state answer says otherwise.
    bool IsJoined = true;
    bool MagicNewJoined = false;
    std::int32_t OpenBoxCount = 0;
    std::vector<std::int32_t> NewCardsInBox;
    std::vector<std::int32_t> CardsInBox;
    std::vector<std::int32_t> CardsAddToBox;
    std::vector<std::int32_t> CardsRemove;
    std::int32_t NextRace = -1;
    Rewards WinReward;
    std::vector<std::int32_t> selectRewardTimes;
    std::int32_t RewardMulTimes = 0;
    std::int32_t NextRewardTimesId = 0;
    std::int32_t RewardMul = 1;
    std::int32_t CurMul = 1;
};

// The hub's magic-box system when it is this layer's; none before the hub made it.
MagicBoxPVPSystem* CurrentMagicBoxSystem();
