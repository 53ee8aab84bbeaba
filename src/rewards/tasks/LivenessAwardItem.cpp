/*
 * Shows one reward box in one of three states and rebuilds its click to match. RefreshItem sets
 * the threshold and the last box's layout and passes the state to UpdateBoxState, which can also
 * be called alone when only the state changes. A claimable box sends the claim through
 * GetLivenessReward, and one that is not yet claimable opens an explanation. The row count taken
 * in OnCreated tells the last box from the others, so OnCreated has to run before a refresh.
 */
#include "rewards/tasks/LivenessAwardItem.h"

#include <string>

#include "app/core/CallLog.h"
#include "config/SrcFactory.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/events/DelegateTarget.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/task/TaskMessages.h"
#include "ui/tips/MessageTipControl.h"

void LivenessAwardItem::OnCreated() {
    dataCount = SrcFactory::t_activeContainer ? static_cast<std::int32_t>(SrcFactory::t_activeContainer->GetList().size()) : 0;
    if (engine::SceneObject* closed = unOpenBox.TryGet()) {
        skeleton = engine::Ref<engine::SkeletonUi>(closed->GetComponent<engine::SkeletonUi>());
        if (engine::SkeletonUi* s = skeleton.TryGet()) s->Initialize();
    }
}

// A null row leaves the box entirely as it was, its state included.
void LivenessAwardItem::RefreshItem(std::int32_t id, const std::shared_ptr<T_activeResolve>& row, BoxState boxState) {
    if (!row) return;
    UpdateBoxState(id, boxState);
    if (engine::Text* t = rewardText.TryGet()) t->SetText(std::to_string(row->Num()));
    // The last box is the one whose id equals the number of rows: with 5 rows, id 5. This relies
    // on ids that count up from 1.
    if (id == dataCount) {
        if (engine::SceneObject* m = mask.TryGet()) m->SetActive(false);
        if (engine::Transform* plan = planRect ? planRect->GetTransform() : nullptr) {
            plan->SetLocalPosition({0, -6, 0});
            plan->SetLocalScale({1, 1, 1});
        }
    }
}

void LivenessAwardItem::UpdateBoxState(std::int32_t id, BoxState boxState) {
    state = boxState;
    engine::Button* button = boxButton.TryGet();
    if (button != nullptr) {
        // Boxes are refreshed repeatedly, and without this each refresh would add one more
        // listener, so that a single tap sent several claims.
        button->onClick.RemoveAllListeners();
        button->SetEnabled(boxState != BoxState::Claimed);
        const engine::Ref<LivenessAwardItem> self(this);
        if (boxState == BoxState::Claimable) {
            button->onClick.AddListener(engine::DelegateTarget::Closure(self), [this, id] { GetLivenessReward(id); }).Release();
        } else if (boxState == BoxState::NotClaimable) {
            // Worked out now and captured by value, so the message fits the id of this refresh.
            const bool last = id == dataCount;
            button->onClick
                .AddListener(engine::DelegateTarget::Closure(self),
                             [last] {
                                 if (auto boxes = Hook<MessageBoxHook>::Get()) {
                                     boxes->ShowMessage(last ? "brul_精致宝箱" : "brul_宝箱",
                                                        last ? "brul_精致宝箱提示" : "brul_活跃度宝箱提示", false, 1,
                                                        {}, {}, "", "");
                                 }
                             })
                .Release();
        }
    }
    engine::SceneObject* opened = openBox.TryGet();
    engine::SceneObject* closed = unOpenBox.TryGet();
    if (boxState == BoxState::Claimed) {
        if (closed != nullptr) closed->SetActive(false);
        if (opened != nullptr) opened->SetActive(true);
    } else if (boxState == BoxState::NotClaimable) {
        if (closed != nullptr) closed->SetActive(true);
        // A claimable box loops its idle animation and leaves both looks as active or inactive as
        // they were. A skeleton without an animation state is skipped.
        if (opened != nullptr) opened->SetActive(false);
    } else if (engine::SkeletonUi* s = skeleton.TryGet(); s != nullptr && s->AnimationState() != nullptr) {
        s->AnimationState()->SetAnimation(0, "idle", true);
    }
}

// Does not check or change the state: the listener exists only while the box is claimable, and the
// look changes with the next UpdateBoxState.
void LivenessAwardItem::GetLivenessReward(std::int32_t id) {
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
    ReqLivenessRewardMessage request;
    request.RewardId(id);
    CallLog::Add("Networker.SendMessage " + std::to_string(ReqLivenessRewardMessage::ID));
    Networker::Instance().SendMessage(request, ReqLivenessRewardMessage::ID);
}

void RegisterLivenessAwardItemType() { SCREEN_TYPE(LivenessAwardItem); }
