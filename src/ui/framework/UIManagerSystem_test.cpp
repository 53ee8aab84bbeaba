/*
 * Drives the window stack over the real event bus. The test body builds a new Stage for the table
 * entry it runs, whose constructor registers the system's handlers. The scenario then opens
 * windows through UIManagement or by direct calls, broadcasts the back key and checks what was
 * hidden, what remains on the stack and how often a quit was asked for. The log texts are matched
 * literally, so a change to the system's messages must be made here too.
 */
#include "ui/framework/UIManagerSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "ui/framework/UIManagement.h"
#include "support/hooks/RecordingAppUiHooks.h"

namespace UIManagerSystem_test {

using engine::LogKind;
using engine::SceneObject;

// One back-key scenario: a system, windows made by name, and the close actions that ran.
struct Stage {
    UIManagerSystem sys;
    // Written by closures from Action alone. A window that keeps its default action leaves no
    // trace here, so those scenarios look at ActiveSelf instead.
    std::vector<std::string> closed;

    Stage() {
        // Two scenarios look for a text that RemoveWindowCallback writes through FLogger::Log, one
        // of them for its absence.
        FLogger::isWriteLog = true;
        RecordingAppUiHooks::InSlot();
        // Comes before the first window, because windows reach the system over the bus and
        // Initialization also empties the stack.
        sys.Initialization();
    }

    // A closable window with the default close action (hiding it).
    SceneObject* Window(const std::string& name, bool canClose = true) {
        // The object stays inactive while the component is added and isCanClose is set, so the
        // flag is in place when the last SetActive turns the window on.
        SceneObject* o = SceneObject::Create(name);
        o->SetActive(false);
        auto* m = o->AddComponent<UIManagement>();
        m->isCanClose = canClose;
        o->SetActive(true);
        return o;
    }
    // A close action that records its window's name and hides it.
    Callback<> Action(SceneObject* o) {
        // The closure keeps a handle and a copy of the name, so it never touches a raw pointer to
        // a destroyed object. It also captures the Stage, which must outlive the action.
        engine::Ref<SceneObject> ref(o);
        std::string name = o->Name();
        return Callback<>([this, ref, name] {
            closed.push_back(name);
            if (SceneObject* live = ref.TryGet()) live->SetActive(false);
        });
    }
    // Goes through the bus instead of calling sys, so it needs no Stage and tests the registration
    // as well.
    static void Back() { EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE); }
    std::vector<std::string> StackNames() const {
        std::vector<std::string> out;
        // A handle to a destroyed object tests false. The placeholder keeps its position visible;
        // the top of the stack is the last name.
        for (const auto& w : sys.UIWindowPool) out.push_back(w ? w->Name() : "<destroyed>");
        return out;
    }
};

struct BackKeyCase {
    const char* name;
    std::function<void(Stage&, engine::test::ConsoleCapture&)> run;
};

class BackKeyTest : public testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKeyTest, Scenario) {
    Stage stage;
    engine::test::ConsoleCapture capture;
    GetParam().run(stage, capture);
}

const BackKeyCase kCases[] = {
    {"EmptyStackAsksToQuitAndTheNextWindowClosesFirst",
     [](Stage& s, engine::test::ConsoleCapture&) {
         // With an empty stack the press sets isFirst and calls the quit hook. The next window to
         // register becomes FirstObj and clears the flag.
         Stage::Back();
         EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("QuitGame"), 1);
         EXPECT_TRUE(s.sys.isFirst);
         SceneObject* confirm = s.Window("Confirm");
         EXPECT_FALSE(s.sys.isFirst);
         EXPECT_EQ(s.sys.FirstObj.TryGet(), confirm);
         SceneObject* above = s.Window("Above");
         // The stack is Confirm, Above, but FirstObj goes before the top, so Confirm closes. That
         // press empties FirstObj; the second press takes Above and the third finds nothing and
         // asks to quit again.
         Stage::Back();
         EXPECT_FALSE(confirm->ActiveSelf());
         EXPECT_TRUE(above->ActiveSelf());
         Stage::Back();
         EXPECT_FALSE(above->ActiveSelf());
         Stage::Back();
         EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("QuitGame"), 2);
     }},
    {"NewestWindowClosesFirst",
     [](Stage& s, engine::test::ConsoleCapture&) {
         SceneObject* a = s.Window("A");
         SceneObject* b = s.Window("B");
         EXPECT_EQ((std::vector<std::string>{"A", "B"}), s.StackNames());
         Stage::Back();
         EXPECT_TRUE(a->ActiveSelf());
         EXPECT_FALSE(b->ActiveSelf());
         EXPECT_EQ((std::vector<std::string>{"A"}), s.StackNames());
         EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("QuitGame"), 0);
     }},
    {"AHiddenTopWindowIsDroppedAndTheNextClosesInTheSamePress",
     [](Stage& s, engine::test::ConsoleCapture&) {
         SceneObject* a = s.Window("A");
         SceneObject* hidden = SceneObject::Create("Hidden");
         // SetOpenAction registers the window although it was never shown, which gives a stack
         // entry that is hidden.
         hidden->SetActive(false);
         auto* m = hidden->AddComponent<UIManagement>();
         m->SetOpenAction(s.Action(hidden));
         EXPECT_EQ((std::vector<std::string>{"A", "Hidden"}), s.StackNames());
         // Swaps A's action in the map without touching the stack order, so that closed can show
         // that it ran.
         s.sys.UIWindowCallback.SetItem(engine::Ref<SceneObject>(a), s.Action(a));
         // Hidden is popped first. It is inactive, so its action is dropped without running and
         // the loop goes on to A, which is active.
         Stage::Back();
         EXPECT_EQ((std::vector<std::string>{"A"}), s.closed);
         EXPECT_FALSE(a->ActiveSelf());
         EXPECT_TRUE(s.sys.UIWindowPool.empty());
         EXPECT_EQ(s.sys.UIWindowCallback.Count(), 0);
     }},
    {"SetOpenActionMovesTheWindowToTheTopWithItsNewAction",
     [](Stage& s, engine::test::ConsoleCapture&) {
         SceneObject* a = s.Window("A");
         SceneObject* b = s.Window("B");
         // Registering again takes out the old entry before pushing, so A, B becomes B, A with no
         // duplicate.
         a->GetComponent<UIManagement>()->SetOpenAction(s.Action(a));
         EXPECT_EQ((std::vector<std::string>{"B", "A"}), s.StackNames());
         Stage::Back();
         EXPECT_EQ((std::vector<std::string>{"A"}), s.closed);
         EXPECT_TRUE(b->ActiveSelf());
         // A null action changes nothing.
         b->GetComponent<UIManagement>()->SetOpenAction(nullptr);
         EXPECT_EQ((std::vector<std::string>{"B"}), s.StackNames());
     }},
    {"AWindowThatCannotCloseIsPushedOnlyBySetOpenAction",
     [](Stage& s, engine::test::ConsoleCapture& capture) {
         SceneObject* fixed = s.Window("Fixed", false);
         EXPECT_TRUE(s.sys.UIWindowPool.empty());
         fixed->GetComponent<UIManagement>()->SetOpenAction(s.Action(fixed));
         EXPECT_EQ((std::vector<std::string>{"Fixed"}), s.StackNames());
         // Disabling it still takes it off the stack.
         fixed->SetActive(false);
         EXPECT_TRUE(s.sys.UIWindowPool.empty());
         // The text would appear if the removal had not found the window on the stack.
         EXPECT_FALSE(capture.Contains("未持有该对象引用"));
     }},
    {"ADestroyedWindowIsSkippedAndReported",
     [](Stage& s, engine::test::ConsoleCapture& capture) {
         SceneObject* a = s.Window("A");
         SceneObject* gone = SceneObject::Create("Gone");
         // Registered directly and without UIManagement, so nothing takes it off when it is
         // destroyed and a dead handle stays on top.
         s.sys.OnWindowOpen(engine::Ref<SceneObject>(gone), s.Action(gone));
         SceneObject::DestroyImmediate(gone);
         Stage::Back();
         EXPECT_FALSE(a->ActiveSelf());
         EXPECT_TRUE(s.closed.empty());
         // The dead handle is counted and skipped, A closes in the same press, and one error is
         // logged after the loop.
         EXPECT_EQ(capture.Count(LogKind::Error), 1);
         EXPECT_TRUE(capture.Contains("当前关闭窗口没有处于最上层", LogKind::Error));
         EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("QuitGame"), 0);
     }},
    {"TheDefaultActionHidesTheWindowWhichIsNoLongerHeld",
     [](Stage& s, engine::test::ConsoleCapture& capture) {
         SceneObject* a = s.Window("A");
         // The window leaves the stack before its action runs. Hiding it then asks for a removal
         // that finds nothing, which is logged as a plain message, not an error.
         Stage::Back();
         EXPECT_FALSE(a->ActiveSelf());
         EXPECT_TRUE(capture.Contains("未持有该对象引用", LogKind::Log));
     }},
    {"AWindowWithoutActionEndsInAQuitRequest",
     [](Stage& s, engine::test::ConsoleCapture&) {
         s.Window("A");
         // A stays on the stack with no action to look up. The press pops it and asks to quit
         // instead of trying another window.
         s.sys.UIWindowCallback.Clear();
         Stage::Back();
         EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("QuitGame"), 1);
         EXPECT_TRUE(s.sys.isFirst);
     }},
    {"RegisteringADestroyedWindowIsRefused",
     [](Stage& s, engine::test::ConsoleCapture& capture) {
         SceneObject* gone = SceneObject::Create("Gone");
         engine::Ref<SceneObject> ref(gone);
         SceneObject::DestroyImmediate(gone);
         s.sys.OnWindowOpen(ref, Callback<>([] {}));
         EXPECT_TRUE(s.sys.UIWindowPool.empty());
         EXPECT_TRUE(capture.Contains("不能注册为空的信息", LogKind::Error));
     }},
    {"ReInitialisationEmptiesTheStackButKeepsFirstObj",
     [](Stage& s, engine::test::ConsoleCapture&) {
         Stage::Back();
         SceneObject* confirm = s.Window("Confirm");
         s.Window("B");
         // Clears UIWindowPool and nothing else, so Confirm is off the stack but still held by
         // FirstObj.
         s.sys.Initialization();
         EXPECT_TRUE(s.sys.UIWindowPool.empty());
         EXPECT_EQ(s.sys.FirstObj.TryGet(), confirm);
         // Registering twice on the bus does not double the handling.
         s.Window("C");
         EXPECT_EQ((std::vector<std::string>{"C"}), s.StackNames());
     }},
};

// gtest builds the test names from these strings, so they must be unique and use just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stack, BackKeyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.name); });

TEST(UIManagerSystemTest, ItsHandlersGoWithIt) {
    {
        UIManagerSystem sys;
        sys.Initialization();
        EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UICURRENT_CLOSE)), 1u);
    }
    // The destructor builds the handler list anew, so removal depends on a rebuilt handle matching
    // the registered one.
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UICURRENT_CLOSE)), 0u);
    Stage::Back();  // nothing is left to call
}

}  // namespace UIManagerSystem_test
