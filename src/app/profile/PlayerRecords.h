#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/guild/GuildRecords.h"
#include "protocol/records/PlayerRecords.h"

// A guild member paired with that member's honours, as the guild honour panel lists them.
class PlayerHonorInfo {
public:
    PlayerHonorInfo() : memberIbfo(std::make_shared<GuildMemberInfo>()), honorInfo(std::make_shared<GuildHonorInfo>()) {}

    std::shared_ptr<GuildMemberInfo> memberIbfo;
    std::shared_ptr<GuildHonorInfo> honorInfo;
};

// A ranking row without its user.
struct playerRankInfo {
    std::int32_t playerID = 0;
    std::string playerName;
    std::int32_t playerRankNow = 0;
    std::int32_t changeRankNum = 0;
    std::int32_t RankNum = 0;
};
