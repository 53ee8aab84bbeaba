#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

namespace Quorvan::Update {

// The resource updater's one dialog, on its persistent root: a message, an OK button and an optional
// second button, each running an action. Opening it again while it is shown replaces the message, the
// captions and both actions. Main thread only.
class UIMsgBoxForm : public engine::Script {
public:
    static constexpr const char* kTypeName = "UIMsgBoxForm";

    // The live box, or none.
    static UIMsgBoxForm* Instance();
    // Shows the box. An empty `nobtnStr` means one centred button; with `closed` OK also hides the box (the
    // second button always does). Without a live box the request is logged as an error and dropped.
    static void Open(const std::string& msg, const std::string& okbtnStr, const std::string& nobtnStr,
                     std::function<void()> okAction, std::function<void()> noAction, bool closed);
    // Hides the live box; nothing without one.
    static void Close();
    static void ResetStatics();

    void OnCreated() override;
    void OnDestroyed() override;
    // What the buttons run: OK (true) or the second button (false).
    void OnClick(bool ok);

    bool IsShown() const;
    engine::Vector3 OkBtnOldPos() const { return _okBtnOldPos; }

private:
    void showUI(const std::string& msg, const std::string& okbtnStr, const std::string& nobtnStr,
                std::function<void()> okAction, std::function<void()> noAction, bool closed);
    void hideUI();
    template <class T>
    T* Find(const std::string& path);

    engine::Text* _msgLabel = nullptr;
    engine::Button* _okBtn = nullptr;
    engine::Button* _noBtn = nullptr;
    engine::Text* _okLabel = nullptr;
    engine::Text* _noLabel = nullptr;
    std::function<void()> _okCallback;
    std::function<void()> _noCallback;
    engine::Vector3 _okBtnOldPos;
    engine::Vector3 _okBtnXZeroPos;
    engine::Ref<engine::SceneObject> _uploadUI;
    bool _isClose = true;
};

}  // namespace Quorvan::Update
