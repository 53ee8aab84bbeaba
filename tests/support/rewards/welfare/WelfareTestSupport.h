#pragma once

// What the welfare tests share: claim records and a message box fake that also keeps the reward popup's
// OK action.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "engine/objects/SceneObject.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "support/ProtocolTestSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "protocol/cardpack/CardPackRecords.h"
#include "protocol/records/RewardRecords.h"
#include "support/ui/UiTestFixtures.h"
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
    void ShowReward(std::vector<std::shared_ptr<Reward>> list, std::vector<std::string> texts, Callback<> onOk,
                    bool isBuff) override {
        rewardPopups.push_back(list.size());
        rewardOk = std::move(onOk);
        lines = std::move(texts);
        buff = isBuff;
    }
    std::vector<std::size_t> rewardPopups;  // the size of each reward popup's list
    Callback<> rewardOk;
    std::vector<std::string> lines;  // the last popup's texts
    bool buff = false;               // the last popup's isBuff
};

// The requests sent through the Networker, kept as frames and decoded by message type.
class SentRequests : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override { frames.push_back(std::move(frame)); }

    // Every sent request of type M, decoded from its frame's body (after the 16-byte header).
    template <class M>
    std::vector<M> Of() const {
        std::vector<M> out;
        for (const auto& frame : frames) {
            if (frame.size() < 16) continue;
            std::int32_t id = 0;
            for (std::size_t i = 8; i < 12; ++i) id = (id << 8) | frame[i];
            if (id != M::ID) continue;
            M message;
            const std::vector<std::uint8_t> body(frame.begin() + 16, frame.end());
            if (prototest::Decode(body, message) == 0) out.push_back(message);
        }
        return out;
    }

    std::vector<std::vector<std::uint8_t>> frames;
};

// The component T of a new instance of the shipped template `name`; none when it is missing.
template <class T>
T* FromTemplate(const std::string& name) {
    engine::SceneObject* o = UITool::CreateObject(CustomResources::GetTemplateByName(name));
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace welfaretest
