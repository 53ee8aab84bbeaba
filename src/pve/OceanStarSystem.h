#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/LogicSystem.h"
#include "pve/StarSeaRecords.h"

class Reward;
class T_oceanBean;
class ResXinghaiBarriersMessage;
class ResChallengeXinghaiBarrierMessage;
class ResChallengeXinghaiBarrierResultMessage;

// The star-sea run as the server deals it: its stages, difficulty, forbidden races and wins, the enter and
// challenge requests, the challenge answers and the rewards of a won battle, which the lobby shows after
// the battle. Main thread only.
class OceanStarSystem : public LogicSystem {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    // The loading sign the tournament lobby waits on before it opens the star-sea view.
    static constexpr std::int32_t kEnterWait = 129202;
    // The statistics mark of the first star-sea battles, sent while the honour record's Xinghai1 is at most 1.
    static constexpr std::int32_t kFirstOceanMark = 18;
    static constexpr std::string_view kTitle = "提示";
    // A challenge refusal: the code and its language key.
    struct Refusal {
        std::int32_t code;
        std::string_view key;
    };
    static constexpr std::array<Refusal, 6> kChallengeRefusals = {{
        {1, "状态错误"},
        {2, "请求挑战星海结果_星海未解锁"},
        {3, "请求挑战星海结果_套牌不可用"},
        {4, "请求挑战星海结果_种族已无法使用"},
        {5, "请求挑战星海结果_已战胜全部关卡"},
        {6, "请求挑战星海结果_还未战胜前面关卡"},
    }};
    // The refusal whose OK closes the star-sea view.
    static constexpr std::int32_t kEarlierStagesFirst = 6;

    using LogicSystem::Update;

    // ---- requests ----
    void SendRefreshStarOcean();
    void SendChallengeStarOcean(std::int64_t cardGroupId, const std::string& mapID);

    // ---- answers ----
    void onResXinghaiBarriersHandler(const ResXinghaiBarriersMessage& message);
    void onResChallengeXinghaiBarrierHandler(const ResChallengeXinghaiBarrierMessage& message);
    void onResChallengeXinghaiBarrierResultHandler(const ResChallengeXinghaiBarrierResultMessage& message);

    // The first t_ocean row, in table order, of that library; none without one.
    static std::shared_ptr<T_oceanBean> gett_OceanByLibaryID(std::int32_t libraryID);

    // ---- state ----
    StarOceanDifficultyLevelEnum CurStarOceanDifficultyLevel = StarOceanDifficultyLevelEnum::Max;
    std::int32_t WinTimes = 0;
    std::int32_t refreshDate = 0;
    std::vector<std::string> CurStarOceanLevelMap;
    std::vector<std::int32_t> ForbiddenRaces;
    Rewards WinReward;
};

// The hub's star-sea system when it is this layer's; none before the hub made it.
OceanStarSystem* CurrentOceanStarSystem();
