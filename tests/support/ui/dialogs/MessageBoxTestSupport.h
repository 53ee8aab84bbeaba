/*
 * Brings the UI up to the point where a test can open a box, then reads the box back as plain
 * strings and flags. A test makes one DialogStage, whose constructor runs the whole set-up in a
 * fixed order, and calls Frames to let the runtime advance. The readers resolve their engine::Ref
 * on each call, so a reference that resolves to nothing gives a marker text, false or no action
 * instead of a null dereference.
 */
#pragma once

// Shared by the message box and reward popup tests: the shipped stand-in templates, a language table with
// the keys the boxes use, the back-key stack, and helpers to read a box's parts.

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/UiSetup.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"

namespace mbtest {

inline void Frames(int n, double dt = 1.0 / 30.0) { engine::test::CurrentTestRuntime().StepFrames(n, dt); }

// Fills only the key and en columns. The \\n in brul_Quit is a backslash followed by the letter n,
// not a line break.
inline void LoadBoxLanguage() {
    uitest::LoadLanguageTable({
        {.key = "brul_确定", .en = "OK"},
        {.key = "brul_取消", .en = "Cancel"},
        {.key = "brul_提示", .en = "Notice"},
        {.key = "brul_无法连接服务器", .en = "Cannot connect"},
        {.key = "brul_每场PVE战斗消耗1点活力值", .en = "Each battle costs 1"},
        {.key = "brul_活力值恢复倒计时", .en = "Recovery in "},
        {.key = "brul_气球刷新倒计时", .en = "Balloons in {0}"},
        {.key = "brul_恭喜你获得如下奖励", .en = "You got:"},
        {.key = "brul_恭喜你获得{0}", .en = "You got {0}"},
        {.key = "brul_卡牌", .en = "a card"},
        {.key = "brul_恭喜你成功合成", .en = "Combined {0}"},
        {.key = "brul_Name", .en = "Card "},
        {.key = "brul_Quit", .en = "Quit?\\nReally"},
        {.key = "brul_Yes", .en = "Yes"},
        {.key = "brul_No", .en = "No"},
    });
    LanguageTool::LoadingLanguage();
}

// The framework set up over the shipped templates, the back-key stack listening and the persistent
// dialog objects made.
struct DialogStage {
    UIManagerSystem backKeys;

    DialogStage() {
        uitest::UseRepoResources();
        LoadBoxLanguage();
        SetUpUiFramework();
        backKeys.Initialization();
        SetUpPersistentDialogs();
        Frames(1);
    }

    static void Back() { EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE); }
};

// Returns a reference, so the fallback is static and outlives the call.
inline const std::string& TextOf(const engine::Ref<engine::Text>& text) {
    static const std::string none = "<no text>";
    return text.TryGet() ? text.TryGet()->GetText() : none;
}

// Tells a missing button from a button without a label child by two different markers, so a failed
// comparison shows which part was absent.
inline std::string LabelOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.TryGet();
    if (b == nullptr) return "<no button>";
    engine::Text* text = uiparts::ChildComponent<engine::Text>(b->GetTransform(), messagebox::kLabelChild);
    return text ? text->GetText() : "<no label>";
}

inline bool Shown(const engine::Ref<engine::Button>& button) {
    return button.TryGet() && button.TryGet()->Owner()->ActiveInHierarchy();
}

// Does nothing when the button is gone; a test has to check the effect of the press, since no
// failure is reported here.
inline void Press(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.TryGet()) b->Press();
}

}  // namespace mbtest
