#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class Reward;
class UIManagement;

// The reward popup: the rewards of one or more ShowReward calls, one face per reward, each confirmed with
// OK. A currency face (icon and amount, with activity points beside it when they came along) or a card
// face (the card view and a count). Made once per run and hidden between uses; its queues survive hiding.
class MessageAwardBox : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageAwardBox";
    static constexpr const char* kCardViewTemplate = "UI/CardManager/UICardCommonForm";

    Callback<> _OkEvent;
    std::deque<std::shared_ptr<Reward>> _Results;
    std::deque<std::string> _Strs;
    std::string str1 = "brul_恭喜你获得如下奖励";
    std::string str2 = "brul_恭喜你获得{0}";
    std::string _mStr;
    std::shared_ptr<Reward> _NowAward;
    SCREEN_FIELDS(MessageAwardBox,
        (engine::Ref<UIManagement>, m_UIment)
        (engine::Ref<engine::SceneObject>, CurrencyFace)
        (engine::Ref<engine::Button>, OkBtn1)
        (engine::Ref<engine::Text>, message1)
        (engine::Ref<engine::Image>, Icon1)
        (engine::Ref<engine::Text>, AwardNumText1)
        (engine::Ref<engine::Image>, Icon_2)
        (engine::Ref<engine::Text>, AwardNumText_2)
        (engine::Ref<engine::SceneObject>, CardOrPieceFace)
        (engine::Ref<engine::Button>, OkBtn2)
        (engine::Ref<engine::SceneObject>, CardTran)
        (engine::Ref<engine::Text>, message2)
        (engine::Ref<engine::Text>, AwardNumText2))

    bool m_isBuff = false;

    engine::Ref<engine::SceneObject> UICardCommonForm;

    std::shared_ptr<Reward> ActiveReward;
    bool IsShowActive = false;

    MessageAwardBox();

    // Queues `results` (an activity-points reward shown beside a currency is taken out of the caller's
    // list), replaces the OK action and the bonus flag, and shows the next reward.
    void ShowAward(std::vector<std::shared_ptr<Reward>>& results, const std::vector<std::string>& InfoStrs,
                   Callback<> OkEvent, bool isBuff);
    // The next reward, or, with the queue used up, the OK action and hiding.
    void ReOpenFace();
    void CloseWin();

    void OnCreated() override;
    void OnEnabled() override;

private:
    void ShowCurrencyFace(std::int32_t kind, std::int32_t amount);
    void ShowCardFace(std::int32_t cardId, std::int32_t count);
    // The next message key, when one is queued.
    void TakeMessageKey();

    bool shownOnce_ = false;
};
