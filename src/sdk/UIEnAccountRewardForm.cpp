/*
 * Fills the account-binding form and reacts to its buttons. OnCreated wires the buttons and the
 * back key; OnStarted then sets the texts, parses the reward list into arr, has ShowRewards build
 * one cell per valid pair, and shows either the channel buttons or the claim button by SdkSystem's
 * LoginChannel. Binding requests go to the platform through StatisticsQuorVan, while the claim
 * goes out through Networker.
 */
#include "sdk/UIEnAccountRewardForm.h"

#include <string>

#include "app/lobby/LobbyView.h"
#include "config/SrcFactory.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "net/Networker.h"
#include "protocol/qq/QQMessages.h"
#include "sdk/SdkPorts.h"
#include "sdk/SdkSystem.h"
#include "sdk/StatisticsQuorVan.h"
#include "app/hooks/AppHook.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace uienaccount_detail {

using Quorvan::QuorvanSDK::channelType;

void SetText(const engine::Ref<engine::Text>& ref, const std::string& value) {
    if (engine::Text* text = ref.TryGet()) text->SetText(value);
}

void SetScale(engine::Transform* transform, engine::Vector3 scale) {
    if (transform != nullptr) transform->SetLocalScale(scale);
}

// The reward list of t_global row 25. A missing row or a text that is not a JSON array gives none.
nlohmann::json RewardList() {
    // The table container itself may be null when no tables are loaded; that takes the same path
    // as a missing row.
    const auto& table = SrcFactory::t_globalContainer;
    std::shared_ptr<T_globalBean> row = table ? table->GetBean(UIEnAccountRewardForm::kRewardRow) : nullptr;
    if (!row) {
        FLogger::LogError("t_global row 25 is missing: the account-binding form shows no reward");
        return nlohmann::json::array();
    }
    nlohmann::json list = engine::safejson::Read(row->StringValue(), "account reward cell");
    // Valid JSON of another shape, such as {"a":1}, ends here too, so ShowRewards can rely on arr
    // being an array.
    if (!list.is_array()) {
        FLogger::LogError("t_global row 25 is not a JSON array: the account-binding form shows no reward");
        return nlohmann::json::array();
    }
    return list;
}

// A [type, amount] pair of 32-bit integers.
bool IsRewardPair(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() != 2) return false;
    for (const auto& value : entry) {
        if (!value.is_number_integer()) return false;
        // Read as 64 bits so that the range test sees the number before it is narrowed:
        // 2147483648, one above INT32_MAX, is refused here instead of wrapping when ShowRewards
        // reads it as 32 bits.
        const auto n = value.get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
    }
    return true;
}

}  // namespace uienaccount_detail

void UIEnAccountRewardForm::Bind(const engine::Ref<engine::Button>& button, void (UIEnAccountRewardForm::*action)()) {
    engine::Button* b = button.TryGet();
    // A button not set in the template is skipped, so the remaining buttons still get their
    // listeners.
    if (b == nullptr) return;
    const engine::Ref<UIEnAccountRewardForm> self(this);
    b->onClick.AddListener(Callback<>(self, action)).Release();
}

void UIEnAccountRewardForm::OnCreated() {
    Bind(FbBtn, &UIEnAccountRewardForm::goFb);
    Bind(GpBtn, &UIEnAccountRewardForm::goGp);
    Bind(VkBtn, &UIEnAccountRewardForm::goVk);
    Bind(GetBtn, &UIEnAccountRewardForm::GetAward);
    Bind(CloseBtn, &UIEnAccountRewardForm::Close);
    // The back key closes the form as its close button does.
    UIManagement* back = Owner()->GetComponent<UIManagement>();
    // An existing UIManagement is reused, so the object does not end up with two; its callback is
    // replaced either way.
    if (back == nullptr) back = Owner()->AddComponent<UIManagement>();
    back->callback = Callback<>(engine::Ref<UIEnAccountRewardForm>(this), &UIEnAccountRewardForm::Close);
}

void UIEnAccountRewardForm::OnStarted() {
    using namespace uienaccount_detail;
    rewardItems.clear();
    SetText(TitleText, LanguageTool::GetTextByKey("brul_UI_Text_bindAccountText"));
    SetText(DescHeadText, LanguageTool::GetTextByKey("brul_UI_Text_bindAccountAwardTip"));
    RewardItem = CustomResources::GetTemplateByName(kRewardItemTemplate);
    // RewardItem and arr must both be set before ShowRewards, which takes its input from these
    // members.
    arr = RewardList();
    ShowRewards();

    const SdkSystem* sdk = SdkSystem::Current();
    // The match is exact, case included: an empty channel or "oversea" counts as unbound, and so
    // does a missing SdkSystem.
    const bool bound = sdk != nullptr && sdk->LoginChannel == "OverSea";
    // Zero scale hides the group while its object stays active.
    SetScale(BtnGroup.TryGet(), bound ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
    if (engine::Button* get = GetBtn.TryGet()) {
        engine::Transform* t = get->Owner()->GetTransform();
        // Only x and y switch the claim button; its own z scale is read first and written back.
        const float z = t->LocalScale().z;
        t->SetLocalScale(bound ? engine::Vector3{1, 1, z} : engine::Vector3{0, 0, z});
    }
    if (engine::UiRect* rect = Owner()->GetTransform()->AsUiRect()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

void UIEnAccountRewardForm::ShowRewards() {
    using namespace uienaccount_detail;
    // Only the cells are lost without a template; OnStarted goes on to set the buttons and layout.
    if (!RewardItem) {
        FLogger::LogError(std::string("the reward cell template ") + kRewardItemTemplate + " is missing");
        return;
    }
    engine::Transform* parent = ItemGroupTran.TryGet();
    for (std::size_t i = 0; i < arr.size(); ++i) {
        const nlohmann::json& entry = arr[i];
        // A damaged entry is left out rather than ending the whole list.
        if (!IsRewardPair(entry)) {
            FLogger::LogError("t_global row 25 element " + std::to_string(i) + " skipped: not a [type, amount] pair");
            continue;
        }
        engine::SceneObject* item = UITool::CreateObject(RewardItem, parent);
        // A cell that could not be made leaves no gap, and neither does a skipped entry, so
        // positions in rewardItems can differ from those in arr: for [[1,500],"bad",[5,1]] the
        // last pair is arr[2] but rewardItems[1].
        if (item == nullptr) continue;
        AppHook<RewardItemPort>::Current().Refresh(item, entry[0].get<std::int32_t>(), entry[1].get<std::int32_t>(), 0);
        rewardItems.emplace_back(item);
    }
}

// These three only send the request. The choice between channel and claim buttons is made in
// OnStarted, so nothing here switches the form to the claim button.
void UIEnAccountRewardForm::goFb() { StatisticsQuorVan::BindAccount(uienaccount_detail::channelType::facebook); }
void UIEnAccountRewardForm::goGp() { StatisticsQuorVan::BindAccount(uienaccount_detail::channelType::google); }
void UIEnAccountRewardForm::goVk() { StatisticsQuorVan::BindAccount(uienaccount_detail::channelType::vk); }

void UIEnAccountRewardForm::GetAward() {
    // The request is sent as constructed, with no field filled in.
    Networker::Instance().SendMessage(ReqBindFaceBookMessage(), ReqBindFaceBookMessage::ID);
}

void UIEnAccountRewardForm::Close() {
    // Without a lobby the refresh is skipped and the form still hides.
    if (LobbyView* lobby = LobbyView::Current()) lobby->RefreshAccountStatus();
    Owner()->SetActive(false);
}

void RegisterUIEnAccountRewardFormType() {
    SCREEN_TYPE(UIEnAccountRewardForm);
}
