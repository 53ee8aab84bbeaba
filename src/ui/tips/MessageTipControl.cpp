/*
 * Shows floating text tips from a fixed pool and switches three blocking overlays on and off.
 * SetUp makes the one kept control, whose start fills the pool; while the pool is empty, messages
 * are dropped. A message is turned into text and handed to ShowText, which takes the tip at
 * CurrentIndex and moves the index on. The request wait is a routine that reads isLoading after a
 * short delay. The network layer reaches all this through a hook adapter.
 */
#include "ui/tips/MessageTipControl.h"

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/templates/Template.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Text.h"
#include "net/hooks/LoadingTipHook.h"
#include "ui/anim/TextAni.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTip.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

engine::Ref<MessageTipControl> MessageTipControl::Instance;
std::vector<engine::Ref<MessageTip>> MessageTipControl::tipList;
// Slot the next message takes, from 0 up to the pool's size; at that size the pool counts as used
// up.
int MessageTipControl::CurrentIndex = 0;

namespace {

// Seconds a request wait runs before its overlay appears; a wait ended sooner does not show it.
constexpr float kShowDelay = 0.2f;

// The network layer's view of the overlays; it finds the control anew on each call, so a control made
// later (or again) is the one used.
class LoadingTipAdapter : public LoadingTipHook {
public:
    void BeginLoading(std::int32_t seconds) override {
        if (auto* c = Control("BeginLoading")) c->BeginLoading(static_cast<float>(seconds));
    }
    void EndLoading() override {
        if (auto* c = Control("EndLoading")) c->EndLoading();
    }
    void HideLoadingBattle() override {
        if (auto* c = Control("HideLoadingBattle")) c->HideLoadingBattle();
    }
    void ShowReconnect() override {
        if (auto* c = Control("ShowReconnect")) c->ShowReconnect();
    }
    void HideReconnect() override {
        if (auto* c = Control("HideReconnect")) c->HideReconnect();
    }
    void ShowMessage(const std::string& key, FLogger::Args args) override {
        // No Control() lookup here: ShowBoxedMessage tests Instance and warns by itself.
        MessageTipControl::ShowBoxedMessage(key, args);
    }

private:
    static MessageTipControl* Control(const char* call) {
        MessageTipControl* c = MessageTipControl::Instance.TryGet();
        if (c == nullptr) engine::Console::Warning(std::string("MessageTipControl.") + call + " before the tip control exists");
        return c;
    }
};

}  // namespace

void MessageTipControl::OnCreated() {
    Instance = this;
    engine::SceneObject* root = Owner();
    // Handles that are already set are kept; only empty ones are looked up by child name.
    if (!loadingObj.TryGet()) loadingObj = uiparts::ChildObject(root, "loading");
    if (!loadingBattleObj.TryGet()) loadingBattleObj = uiparts::ChildObject(root, "loadingBattle");
    if (!reconnectObj.TryGet()) reconnectObj = uiparts::ChildObject(root, "reconnect");
    if (!loadingText.TryGet()) {
        if (engine::SceneObject* loading = loadingObj.TryGet()) loadingText = loading->GetComponentInChildren<TextAni>(true);
    }
}

void MessageTipControl::OnStarted() { FillTipPool(); }

void MessageTipControl::OnDestroyed() {
    // The statics belong to the live control, so one destroyed while another is live must leave
    // them alone.
    if (Instance.TryGet() == this || !Instance.TryGet()) {
        Instance = nullptr;
        tipList.clear();
        CurrentIndex = 0;
    }
}

void MessageTipControl::FillTipPool() {
    if (!tipList.empty()) return;
    MessageTipTemplate = CustomResources::GetTemplateByName(kTipTemplate);
    if (!MessageTipTemplate) {
        engine::Console::Warning("MessageTipControl: the tip template \"MessageTip\" is missing");
        return;
    }
    for (int i = 0; i < MaxNum; ++i) {
        engine::SceneObject* tip = UITool::CreateObject(MessageTipTemplate, GetTransform());
        if (tip == nullptr) break;
        tip->SetName("MessageTip" + std::to_string(i));
        tip->SetActive(false);
        MessageTip* component = tip->GetComponent<MessageTip>();
        if (component == nullptr) component = tip->AddComponent<MessageTip>();
        tipList.emplace_back(component);
    }
}

void MessageTipControl::ShowBoxedMessage(std::string_view text, std::span<const engine::Boxed> args) {
    if (!Instance.TryGet()) {
        engine::Console::Warning("MessageTipControl.ShowMessage before the tip control exists");
        return;
    }
    // With four tips, index 3 takes the last one and index 4 drops the message; an empty pool
    // drops it at index 0.
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(tipList.size()) || CurrentIndex >= MaxNum) return;
    ShowText(LanguageTool::TextOf(text, LanguageTool::CurrentLanguage(), args, !args.empty()));
}

// Precondition: CurrentIndex is a valid slot of tipList; both callers check it first.
void MessageTipControl::ShowText(const std::string& shown) {
    MessageTip* tip = tipList[static_cast<std::size_t>(CurrentIndex)].TryGet();
    if (tip == nullptr) return;
    if (engine::Text* text = tip->tipText.TryGet()) text->SetText(shown);
    // A reused tip was moved by its last showing, so it goes back to the origin before it appears.
    tip->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    tip->Owner()->SetActive(true);
    CurrentIndex += 1;
    if (auto* pos = tip->messageTweenPos.TryGet()) {
        // The callback may outlive the tip, so it holds a handle and asks again. The first tip to
        // finish resets the index for the whole pool: with tips 0 to 2 used, the next message then
        // takes tip 0, not tip 3.
        engine::Ref<MessageTip> weak(tip);
        pos->SetOnFinished([weak] {
            if (CurrentIndex > 0) CurrentIndex = 0;
            if (MessageTip* t = weak.TryGet()) t->Owner()->SetActive(false);
        });
    }
}

void MessageTipControl::BeginLoading(float fTiem) {
    isLoading = true;
    StartRoutine(LoadingRoutine(fTiem));
}

// With fTiem 3 the overlay shows at 0.2 s and hides at 3.2 s, as the second wait counts from zero
// again. With 0 or less it is shown and hidden in the same step.
engine::Routine MessageTipControl::LoadingRoutine(float fTiem) {
    // Summed in double so that many short frames do not fall short of the time through rounding.
    double waited = 0;
    while (waited < kShowDelay) {
        co_await engine::NextFrame{};
        waited += engine::Time::Delta();
    }
    if (isLoading) {
        uiparts::Show(loadingObj, true);
        if (TextAni* text = loadingText.TryGet()) text->InitLanguage();
    } else {
        uiparts::Show(loadingObj, false);
    }
    waited = 0;
    while (waited < fTiem) {
        co_await engine::NextFrame{};
        waited += engine::Time::Delta();
    }
    uiparts::Show(loadingObj, false);
}

// The routine is not stopped: clearing the flag covers one still in its delay, hiding covers one
// that has already shown the overlay.
void MessageTipControl::EndLoading() {
    isLoading = false;
    uiparts::Show(loadingObj, false);
}

// These act at once and leave isLoading alone, so after HideLoading a routine still in its delay
// shows the overlay all the same.
void MessageTipControl::ShowLoading() { uiparts::Show(loadingObj, true); }
void MessageTipControl::HideLoading() { uiparts::Show(loadingObj, false); }
void MessageTipControl::showLoadingBattle() { uiparts::Show(loadingBattleObj, true); }
void MessageTipControl::HideLoadingBattle() { uiparts::Show(loadingBattleObj, false); }
void MessageTipControl::ShowReconnect() { uiparts::Show(reconnectObj, true); }
void MessageTipControl::HideReconnect() { uiparts::Show(reconnectObj, false); }

// On return from a first call the pool is still unfilled; that waits for the control's start.
MessageTipControl* MessageTipControl::SetUp() {
    if (MessageTipControl* live = Instance.TryGet()) return live;
    engine::SceneObject* root = messagebox::CreateKeptRoot(kControlTemplate, "MessageTipControl");
    if (root == nullptr) return nullptr;
    MessageTipControl* control = root->GetComponent<MessageTipControl>();
    if (control == nullptr) control = root->AddComponent<MessageTipControl>();
    return control;
}

void MessageTipControl::RegisterLoadingTipHook() { Hook<LoadingTipHook>::Set(std::make_shared<LoadingTipAdapter>()); }

void MessageTipControl::ResetStatics() {
    Instance = nullptr;
    tipList.clear();
    CurrentIndex = 0;
}
