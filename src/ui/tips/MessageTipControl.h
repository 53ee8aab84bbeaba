#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/console/Console.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiForward.h"
#include "ui/lang/LanguageTool.h"

class MessageTip;
class TextAni;

// The persistent owner of the floating tips and of the three overlays that block the screen: the
// request wait (with its animated loading text), the battle loading and the reconnect overlay.
class MessageTipControl : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageTipControl";
    static constexpr int MaxNum = 4;
    // The stand-in template of the persistent object, and the tip template by name.
    static constexpr const char* kControlTemplate = "UI/MessageTipControl";
    static constexpr const char* kTipTemplate = "MessageTip";

    static engine::Ref<MessageTipControl> Instance;
    static std::vector<engine::Ref<MessageTip>> tipList;
    static int CurrentIndex;

    std::shared_ptr<engine::Template> MessageTipTemplate;
    engine::Ref<engine::SceneObject> loadingObj;
    engine::Ref<engine::SceneObject> loadingBattleObj;
    engine::Ref<engine::SceneObject> reconnectObj;
    engine::Ref<TextAni> loadingText;
    bool isLoading = false;

    // One floating tip showing the text of `text` formatted with `args`; dropped when every pooled tip is
    // in use.
    template <class... Args>
    static void ShowMessage(std::string_view text, const Args&... args) {
        if (!Instance.TryGet()) {
            engine::Console::Warning("MessageTipControl.ShowMessage before the tip control exists");
            return;
        }
        if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(tipList.size()) || CurrentIndex >= MaxNum) return;
        ShowText(LanguageTool::GetTextByKey(text, args...));
    }
    // The same with the arguments already boxed (none: the text unformatted).
    static void ShowBoxedMessage(std::string_view text, std::span<const engine::Boxed> args);

    void BeginLoading(float fTiem);
    void EndLoading();
    void ShowLoading();
    void HideLoading();
    void showLoadingBattle();
    void HideLoadingBattle();
    void ShowReconnect();
    void HideReconnect();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // Makes the persistent object from its template (once per run; a second call gives the live one).
    static MessageTipControl* SetUp();
    // Points the network layer's loading overlay hook at Instance.
    static void RegisterLoadingTipHook();
    static void ResetStatics();

private:
    static void ShowText(const std::string& shown);
    void FillTipPool();
    engine::Routine LoadingRoutine(float fTiem);
};
