/*
 * Builds one toggle per card offered by the current round's entry, records the picks in order and
 * sends them as the sign-in request. ShowReward clears the previous choice and connects each
 * toggle to AddItemListener, which keeps CardIds within MaxCount; SendMsg then checks that list
 * against the count. CardIds and selectMap use the same 0-based positions, so they have to be
 * reset together. The reply arrives as a UISignIn_Refresh event, which redraws the confirm button.
 */
#include "rewards/signin/UISignSelectForm.h"

#include <algorithm>
#include <string>

#include "config/tables/TaskTables.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/signin/SigninMessages.h"
#include "rewards/signin/SignRound.h"
#include "rewards/signin/UISignSelectItem.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace uisignselectform_detail {

constexpr float kItemScale = 0.75f;

}  // namespace uisignselectform_detail

// Runs both before a new choice is built and on Close, so no pick or position carries over. Items
// that are already gone are skipped.
void UISignSelectForm::Clear() {
    selectMap.Clear();
    MaxCount = 0;
    CardIds.clear();
    for (const auto& object : TempObjs) {
        if (engine::SceneObject* o = object.TryGet()) engine::SceneObject::Destroy(o);
    }
    TempObjs.clear();
}

// One list of handlers serves both directions, so whatever is registered with true is also what
// gets unregistered with false.
void UISignSelectForm::Listen(bool on) {
    const engine::Ref<UISignSelectForm> self(this);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UISignIn_Refresh,
               Callback<std::shared_ptr<const ResSigninRewardMessage>>(self, &UISignSelectForm::OnSignedIn));
        handle(UIEventDefine::UISignIn_Click, Callback<>(self, &UISignSelectForm::FreshClickBtn));
    });
}

void UISignSelectForm::ShowReward(std::int32_t day) {
    Clear();
    // The button gets its unsigned state before the entry is checked, so the early return below
    // has the last word when it switches the button off.
    ShowSignState(0);
    Owner()->SetActive(true);
    engine::Ref<UISignSelectForm> self(this);
    // The form can be shown many times but connects its handlers once; a second click listener
    // would send the request twice for one press.
    if (!registered_) {
        registered_ = true;
        Listen(true);
        if (engine::Button* b = SignBtn.TryGet()) {
            b->onClick.AddListener(Callback<>(self, &UISignSelectForm::SendMsg)).Release();
        }
    }
    if (!itemTemplate_) itemTemplate_ = CustomResources::GetTemplateByName(UISignSelectItem::kTemplate);
    // The choice comes from the round the page decided today's reward from.
    const std::vector<std::int32_t>* entry = signround::Entry(signround::CurrentRow(), day);
    if (entry == nullptr || entry->size() < 2) {
        // Nothing to choose from: no items, and the confirm button stays off so nothing can be sent.
        FLogger::LogWarning("UISignSelectForm: no card choice on sign-in day index " + std::to_string(day));
        if (engine::Button* b = SignBtn.TryGet()) b->SetInteractable(false);
        return;
    }
    MaxCount = (*entry)[1];
    welfarelayout::SetText(TextDes, LanguageTool::GetTextByKey("brul_签到可选卡牌提示", MaxCount));
    // Cards start at index 2, after kind and amount. For {26, 2, 501, 502} MaxCount is 2, card 501
    // gets position 0 and card 502 position 1.
    for (std::size_t a = 2; a < entry->size(); ++a) {
        const auto position = static_cast<std::int32_t>(a - 2);
        UISignSelectItem* item = welfarelayout::CreateUnderWith<UISignSelectItem>(
            itemTemplate_, Tran, "UISignSelectForm: the card item template is missing");
        if (item == nullptr) return;
        engine::SceneObject* object = item->Owner();
        object->GetTransform()->SetLocalScale(engine::Vector3(uisignselectform_detail::kItemScale,
                                                              uisignselectform_detail::kItemScale, 1));
        // Called before the listener is added, so the toggle's reset to off is not reported to
        // AddItemListener.
        item->ShowCard((*entry)[a]);
        if (engine::Toggle* toggle = item->mToggle.TryGet()) {
            toggle->onValueChanged
                .AddListener(Callback<bool>([self, position](bool on) {
                    if (UISignSelectForm* form = self.TryGet()) form->AddItemListener(position, on);
                }))
                .Release();
        }
        TempObjs.emplace_back(object);
        selectMap.SetItem(position, engine::Ref<UISignSelectItem>(item));
    }
}

void UISignSelectForm::AddItemListener(std::int32_t position, bool on) {
    if (!on) {
        // A position that is not in the list is simply ignored.
        const auto found = std::find(CardIds.begin(), CardIds.end(), position);
        if (found != CardIds.end()) CardIds.erase(found);
        return;
    }
    CardIds.push_back(position);
    // The new pick is added first and the list trimmed afterwards. With MaxCount 2 and picks 0 and
    // 3, picking 5 gives {0, 3, 5}; switching off item 0 calls this method again with on == false,
    // which leaves {3, 5}.
    if (static_cast<std::int32_t>(CardIds.size()) > MaxCount && !CardIds.empty()) {
        // Turning the oldest pick off fires its change action, which removes it from the list.
        const std::int32_t oldest = CardIds.front();
        engine::Ref<UISignSelectItem> found;
        UISignSelectItem* item = selectMap.TryGetValue(oldest, found) ? found.TryGet() : nullptr;
        if (item != nullptr) {
            item->SetToggleState(false);
        } else {
            // Without a live item no change action will follow, so the pick is removed here;
            // otherwise the list would stay longer than MaxCount and SendMsg would refuse it.
            CardIds.erase(CardIds.begin());
        }
    }
}

void UISignSelectForm::SendMsg() {
    // After Clear both the list size and MaxCount are 0, so the second test is what stops an empty
    // choice from being sent.
    if (static_cast<std::int32_t>(CardIds.size()) == MaxCount && MaxCount > 0) {
        ReqDealSignMessage request;
        request.Choose(CardIds);
        Networker::Instance().SendMessage(request, ReqDealSignMessage::ID);
        // Keeps a second press from sending the same choice again while the reply is on its way.
        if (engine::Button* b = SignBtn.TryGet()) b->SetInteractable(false);
        return;
    }
    if (auto boxes = Hook<MessageBoxHook>::Get()) {
        boxes->ShowMessage("brul_提示", "brul_选择卡牌数量不对", true, 1, {}, {}, "", "");
    }
}

void UISignSelectForm::Close() {
    Clear();
    Owner()->SetActive(false);
}

void UISignSelectForm::ShowSignState(std::int32_t done) {
    signround::ShowSignButton(done, SignBtnImg, SignBtn, SignText, DiscolorMaterial);
}

void UISignSelectForm::FreshClickBtn() { signround::FreshSignButton(SignBtn); }

// The reply's content is not read; its arrival alone marks the day as signed.
void UISignSelectForm::OnSignedIn(std::shared_ptr<const ResSigninRewardMessage>) { ShowSignState(1); }

void UISignSelectForm::OnDestroyed() {
    // A form that was never shown has nothing to unregister, and the event manager may already be
    // gone when the form is destroyed.
    if (!registered_ || !EventManager::HasInstance()) return;
    Listen(false);
}

void RegisterUISignSelectFormType() { SCREEN_TYPE(UISignSelectForm); }
