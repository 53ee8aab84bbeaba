#pragma once

// What the welfare tests share: claim records and a message box fake that also keeps the reward popup's
// OK action.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppTestFixture.h"
#include "protocol/cardpack/CardPackRecords.h"
#include "protocol/records/RewardRecords.h"
#include "ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace welfaretest {

inline std::shared_ptr<CardPointRewardInfo> Claim(std::int32_t id, std::int32_t option) {
    auto info = std::make_shared<CardPointRewardInfo>();
    info->RewardId(id);
    info->SelectIndex(option);
    return info;
}

inline std::shared_ptr<Reward> CardReward(std::int32_t cardId, std::int32_t number, std::int32_t changed) {
    auto r = std::make_shared<Reward>();
    r->RewardType(RewardType::Card);
    r->RewardId(cardId);
    r->RewardNumber(number);
    r->ChangeNumber(changed);
    return r;
}

// The over-limit notice's text, with its amount shown after "Over the limit: ".
inline void LoadNoticeText() {
    uitest::LoadLanguageTable({{.key = "brul_卡牌超出上限提示", .cn = "Over the limit: {0}", .en = "Over the limit: {0}"}});
    LanguageTool::LoadingLanguage();
}

class Popups : public apptest::RecordingBoxes {
public:
    void ShowReward(std::vector<std::shared_ptr<Reward>> list, std::vector<std::string>, Callback<> onOk, bool) override {
        rewardPopups.push_back(list.size());
        rewardOk = std::move(onOk);
    }
    std::vector<std::size_t> rewardPopups;  // the size of each reward popup's list
    Callback<> rewardOk;
};

}  // namespace welfaretest
