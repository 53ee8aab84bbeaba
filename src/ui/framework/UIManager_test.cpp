/*
 * Checks how UIManager opens, finds, ticks and closes two kinds of form: plain forms, which are
 * UIBase objects that own an entity, and component forms, which are scripts found on a template's
 * instance. Both are registered under a hash of their name. The fixture registers small templates
 * and sets up the manager; tests then open forms directly or asynchronously and step frames so
 * that loads arrive and destroyed objects go. Plain forms write their lifecycle calls to one
 * shared log, whose order is compared.
 */
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/input/UiInput.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateBuilder.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"

namespace UIManager_test {

// Lives as long as the process, so entries would carry over between tests without the clear in
// SetUp. Tests clear it again before a part whose calls they compare in full.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class TestPlainForm : public UIBase {
public:
    // The code taken from the type and the one from an instance's Code() must agree, or a form
    // would be registered under one key and looked up under another. ClassName therefore returns
    // this same constant.
    static constexpr std::string_view kFormName = "TestPlainForm";
    std::string TemplateName() const override { return "Templates/UI/TestPlainForm"; }
    std::string_view ClassName() const override { return kFormName; }
    void InitEntity() override { Log().push_back("InitEntity"); }
    void OnInit() override { Log().push_back("OnInit"); }
    void OnShow() override { Log().push_back("OnShow"); }
    void OnHide() override { Log().push_back("OnHide"); }
    // Counts instead of logging, so that ticks do not disturb the comparisons of the log.
    void OnUpdate(float) override { ++ticks; }
    int ticks = 0;
};

// Inherits the recording hooks but hides the name and overrides the template, so it gets a code
// and an entry of its own beside TestPlainForm.
class OtherPlainForm : public TestPlainForm {
public:
    static constexpr std::string_view kFormName = "OtherPlainForm";
    std::string TemplateName() const override { return "Templates/UI/OtherPlainForm"; }
    std::string_view ClassName() const override { return kFormName; }
};

// Has no lifecycle hooks: the manager has to find it as a component on the instance, and its
// caller passes the template path.
class TestComponentForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "TestComponentForm";
};

int Count(const std::string& entry) {
    int n = 0;
    for (const auto& e : Log()) n += e == entry ? 1 : 0;
    return n;
}

// Advances the runtime by n steps of a thirtieth of a second. The tests allow two frames for an
// asynchronous load and one for a deferred destroy.
void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 1.0 / 30.0); }

class UIManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        uitest::UseRepoResources();
        // The template below names its component by this string, so the type is registered under
        // exactly that name.
        engine::TypeRegistry::Current().Register<TestComponentForm>("TestComponentForm");
        auto& catalog = engine::AssetCatalog::Current();
        for (const char* name : {"TestPlainForm", "OtherPlainForm"}) {
            engine::TemplateBuilder plain(std::string("Templates/UI/") + name);
            plain.Root(name).Rect(engine::Stretch);
            catalog.Register(std::string("Templates/UI/") + name, plain.Build());
        }
        engine::TemplateBuilder component("Templates/UI/TestComponentForm");
        component.Root("TestComponentForm").Add("TestComponentForm");
        catalog.Register("Templates/UI/TestComponentForm", component.Build());
        // Loads like the others but carries no form component, for the case where an instance is
        // made and no form is found on it.
        engine::TemplateBuilder bare("Templates/UI/Bare");
        bare.Root("Bare");
        catalog.Register("Templates/UI/Bare", bare.Build());
        // Set-up requests the asset Default/UIRoot, so it follows the resource set-up above.
        UIManager::Initialize();
    }

    UIManager& ui() { return UIManager::Instance(); }
    std::string ParentName(engine::SceneObject* o) {
        engine::Transform* p = o->GetTransform()->Parent();
        return p ? p->Owner()->Name() : "<scene root>";
    }
};

TEST(FormCodeTest, HashesTheSimpleNameOverUtf16Units) {
    // No units leave the hash at its start value of 0. Each further unit gives hash * 31 + unit in
    // 32 bits, which wraps, so longer names can have negative codes.
    EXPECT_EQ(FormCode(""), 0);
    EXPECT_EQ(FormCode("GameMain"), -1704730389);
    EXPECT_EQ(FormCode("UILoadingForm"), -1195746068);
    // One unit per BMP character, not per UTF-8 byte.
    EXPECT_EQ(FormCode("中"), 0x4E2D);
    // 97 * 31 is 3007, and 0x4E2D is 20013, so the code is 23020. Hashing the three UTF-8 bytes of
    // the second character one by one would give another value.
    EXPECT_EQ(FormCode("a中"), 97 * 31 + 0x4E2D);
    EXPECT_EQ(FormCodeOf<TestPlainForm>(), FormCode("TestPlainForm"));
    EXPECT_EQ(TestPlainForm().Code(), FormCode("TestPlainForm"));
}

TEST_F(UIManagerTest, SetUpBuildsThePersistentRootWithItsLayers) {
    engine::SceneObject* root = ui().UIRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "[UIRoot]");
    EXPECT_TRUE(root->IsKeptAcrossLoads());
    EXPECT_TRUE(engine::AssetCatalog::Current().WasRequested("Default/UIRoot"));

    struct LayerCase {
        int level;
        const char* parent;
    };
    // Level 0 is the root itself, and 1, 2 and 3 are the lower, middle and upper canvas. The
    // values 7 and -1 match no canvas and fall back to CanvasMid instead of giving null.
    for (const LayerCase& c : {LayerCase{0, "[UIRoot]"}, LayerCase{1, "CanvasLower"}, LayerCase{2, "CanvasMid"},
                               LayerCase{7, "CanvasMid"}, LayerCase{-1, "CanvasMid"}, LayerCase{3, "CanvasUp"}}) {
        engine::Transform* t = ui().LevelRoot(static_cast<UILevelDefine>(c.level));
        ASSERT_NE(t, nullptr) << c.level;
        EXPECT_EQ(t->Owner()->Name(), c.parent) << c.level;
    }
    ASSERT_NE(ui().UICamera(), nullptr);
    EXPECT_EQ(ui().UICamera()->cullingMask, 0x22);
    EXPECT_EQ(ui().UICameraObject()->Name(), "Camera");
    ASSERT_NE(ui().EventSystem(), nullptr);
    // The event system exists after set-up but its object is inactive, so finding it does not mean
    // that it is running.
    EXPECT_FALSE(ui().EventSystem()->Owner()->ActiveSelf());

    // A second set-up keeps the root.
    UIManager::Initialize();
    // The same pointer shows that no second root was built, so forms already parented under its
    // layers would keep their place.
    EXPECT_EQ(ui().UIRoot(), root);
}

TEST_F(UIManagerTest, APlainFormOpensOnceAndIsShownAgainOnEveryLaterOpen) {
    auto first = ui().Open<TestPlainForm>(UILevelDefine::KUp);
    ASSERT_NE(first, nullptr);
    // The first open runs no OnShow, though IsShow is already true. Work needed on the first
    // display therefore belongs in InitEntity or OnInit.
    EXPECT_EQ((std::vector<std::string>{"InitEntity", "OnInit"}), Log());
    ASSERT_NE(first->CurrentEntity(), nullptr);
    EXPECT_EQ(ParentName(first->CurrentEntity()), "CanvasUp");
    EXPECT_TRUE(first->IsShow());

    // The second open shows the hidden form and the third shows it while it is already visible.
    // Both run OnShow, hence the count of 2, while OnInit stays at 1.
    first->Hide();
    auto second = ui().Open<TestPlainForm>(UILevelDefine::KLower);
    auto third = ui().Open<TestPlainForm>();
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    EXPECT_EQ(Count("OnInit"), 1);
    EXPECT_EQ(Count("OnShow"), 2);
    EXPECT_TRUE(first->IsShow());
    // Re-opening neither re-parents nor makes a second object.
    EXPECT_EQ(ParentName(first->CurrentEntity()), "CanvasUp");
    EXPECT_EQ(ui().GetBase(FormCodeOf<TestPlainForm>()), first);
    EXPECT_EQ(ui().Count(), 1);
}

TEST_F(UIManagerTest, AComponentFormComesBackUnchangedWhileOpen) {
    TestComponentForm* form = ui().Open<TestComponentForm>(UILevelDefine::KMid, "Templates/UI/TestComponentForm");
    ASSERT_NE(form, nullptr);
    engine::Transform* t = form->GetTransform();
    EXPECT_EQ(ParentName(form->Owner()), "CanvasMid");
    EXPECT_EQ(t->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(t->LocalScale(), engine::Vector3(1, 1, 1));

    // Unlike a plain form, an open component form is handed back as it is: the second open neither
    // activates its object nor moves it to the upper canvas.
    form->Owner()->SetActive(false);
    EXPECT_EQ(ui().Open<TestComponentForm>(UILevelDefine::KUp, "Templates/UI/TestComponentForm"), form);
    EXPECT_FALSE(form->Owner()->ActiveSelf());
    EXPECT_EQ(ParentName(form->Owner()), "CanvasMid");
    EXPECT_EQ(ui().Get<TestComponentForm>(), form);
}

TEST_F(UIManagerTest, AComponentFormUnderAGivenRoot) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    // Makes the parenting rule visible. Keeping the world scale would leave the form with a local
    // scale of 0.5; the expected 1 means it takes on the holder's scale.
    holder->GetTransform()->SetLocalScale(engine::Vector3(2, 2, 2));
    TestComponentForm* form = ui().Open<TestComponentForm>("Templates/UI/TestComponentForm", holder->GetTransform());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ParentName(form->Owner()), "Holder");
    EXPECT_EQ(form->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(UIManagerTest, KindsDoNotAnswerForEachOther) {
    auto plain = ui().Open<TestPlainForm>();
    TestComponentForm* component = ui().Open<TestComponentForm>(UILevelDefine::KMid, "Templates/UI/TestComponentForm");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(component, nullptr);
    // The component form is registered under this code, but GetBase answers for plain forms alone
    // and gives null, just as for a code that nobody registered.
    EXPECT_EQ(ui().GetBase(FormCodeOf<TestComponentForm>()), nullptr);
    EXPECT_EQ(ui().GetBase(12345), nullptr);

    // A template without the form's component gives none and registers nothing; its instance stays.
    ui().Close<TestComponentForm>();
    // The close just before is needed: with the form still open, this call would return it and
    // never load the bare template.
    EXPECT_EQ(ui().Open<TestComponentForm>(UILevelDefine::KMid, "Templates/UI/Bare"), nullptr);
    EXPECT_FALSE(ui().IsRegistered(FormCodeOf<TestComponentForm>()));
    EXPECT_NE(engine::SceneObject::Find("Bare(Clone)"), nullptr);
}

TEST_F(UIManagerTest, AComponentFormDestroyedElsewhereReadsAsNone) {
    TestComponentForm* form = ui().Open<TestComponentForm>(UILevelDefine::KMid, "Templates/UI/TestComponentForm");
    ASSERT_NE(form, nullptr);
    // Destroys the object behind the manager's back, so nothing removes its entry. The destroy
    // takes effect when the frame is stepped.
    engine::SceneObject::Destroy(form->Owner());
    Frames(1);
    EXPECT_EQ(ui().Get<TestComponentForm>(), nullptr);
    // IsRegistered tells that an entry exists, not that the form is alive. Code that is going to
    // use the form must check the result of Get.
    EXPECT_TRUE(ui().IsRegistered(FormCodeOf<TestComponentForm>()));
    // The next open replaces the stale entry.
    TestComponentForm* again = ui().Open<TestComponentForm>(UILevelDefine::KMid, "Templates/UI/TestComponentForm");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ui().Get<TestComponentForm>(), again);
}

TEST_F(UIManagerTest, TheAsyncPlainOpenCallsBackBeforeInitAndBeforeShowWhenOpen) {
    int calls = 0;
    engine::SceneObject* delivered = nullptr;
    // The callback captures locals by reference, so the load has to arrive before the test
    // returns.
    ui().OpenAsync<TestPlainForm>(UILevelDefine::KUp, UIManager::OpenCallback([&](bool ok, engine::SceneObject* go) {
        EXPECT_TRUE(ok);
        ++calls;
        delivered = go;
        Log().push_back("callback");
    }));
    // Registered at once, before the template arrives.
    auto pending = ui().GetBase(FormCodeOf<TestPlainForm>());
    // Until the load arrives, GetBase returns a form whose CurrentEntity is null. Callers must
    // check the entity as well as the form.
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->CurrentEntity(), nullptr);
    EXPECT_EQ(calls, 0);
    ui().Update(0.1f);  // a form without its entity is not ticked
    EXPECT_EQ(static_cast<TestPlainForm&>(*pending).ticks, 0);

    Frames(2);
    ASSERT_EQ(calls, 1);
    // The callback gets the object before InitEntity and OnInit have run, so it must not rely on
    // anything that the form sets up there.
    EXPECT_EQ((std::vector<std::string>{"callback", "InitEntity", "OnInit"}), Log());
    EXPECT_EQ(delivered, pending->CurrentEntity());
    EXPECT_EQ(ParentName(delivered), "CanvasUp");

    // Open already: the callback first, then OnShow, both inside the call.
    Log().clear();
    ui().OpenAsync<TestPlainForm>(UILevelDefine::KUp, UIManager::OpenCallback([&](bool, engine::SceneObject*) {
        Log().push_back("callback");
    }));
    // No frame is stepped before this check. An open form needs no load, so a caller must be ready
    // for the callback to run before OpenAsync returns.
    EXPECT_EQ((std::vector<std::string>{"callback", "OnShow"}), Log());
}

TEST_F(UIManagerTest, AnAsyncComponentOpenRegistersOnArrivalAndIsIgnoredWhileOpen) {
    int calls = 0;
    ui().OpenAsync<TestComponentForm>(UILevelDefine::KLower, "Templates/UI/TestComponentForm",
                                      UIManager::OpenCallback([&](bool ok, engine::SceneObject*) {
                                          EXPECT_TRUE(ok);
                                          ++calls;
                                          // Registered before the callback runs.
                                          EXPECT_NE(UIManager::Instance().Get<TestComponentForm>(), nullptr);
                                      }));
    // A component form can be registered only once its instance exists, so nothing is found while
    // the load is pending. A plain form is registered at once.
    EXPECT_EQ(ui().Get<TestComponentForm>(), nullptr);
    Frames(2);
    EXPECT_EQ(calls, 1);
    TestComponentForm* form = ui().Get<TestComponentForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ParentName(form->Owner()), "CanvasLower");

    // The form is open, so this request is ignored and its callback is not called, even after two
    // more frames. calls stays at 1, and a caller must not wait for that callback.
    ui().OpenAsync<TestComponentForm>(UILevelDefine::KLower, "Templates/UI/TestComponentForm",
                                      UIManager::OpenCallback([&](bool, engine::SceneObject*) { ++calls; }));
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui().Get<TestComponentForm>(), form);
}

TEST_F(UIManagerTest, APlainFormWhoseTemplateFailsIsNotRegisteredAndTheNextOpenTriesAgain) {
    auto& catalog = engine::AssetCatalog::Current();
    catalog.SetMissing("Templates/UI/TestPlainForm");
    // A failed direct open returns null and leaves no entry behind; a leftover one would make
    // later opens return a form without an entity.
    EXPECT_EQ(ui().Open<TestPlainForm>(), nullptr);
    EXPECT_FALSE(ui().IsRegistered(FormCodeOf<TestPlainForm>()));

    int calls = 0;
    ui().OpenAsync<TestPlainForm>(UILevelDefine::KMid,
                                  UIManager::OpenCallback([&](bool, engine::SceneObject*) { ++calls; }));
    // The form is registered while its load is pending, and the entry is taken out again when the
    // load fails.
    EXPECT_TRUE(ui().IsRegistered(FormCodeOf<TestPlainForm>()));
    Frames(2);
    // A failed load does not call back at all, not even with false, so a caller cannot learn of
    // the failure this way.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ui().IsRegistered(FormCodeOf<TestPlainForm>()));
    EXPECT_TRUE(Log().empty());

    // Passing false makes the template available again. The next open starts afresh, and its one
    // OnInit is the first in this test.
    catalog.SetMissing("Templates/UI/TestPlainForm", false);
    auto form = ui().Open<TestPlainForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->CurrentEntity(), nullptr);
    EXPECT_EQ(Count("OnInit"), 1);
}

TEST_F(UIManagerTest, AnAsyncLoadThatOutlivesItsFormDoesNothing) {
    int calls = 0;
    ui().OpenAsync<TestPlainForm>(UILevelDefine::KMid,
                                  UIManager::OpenCallback([&](bool, engine::SceneObject*) { ++calls; }));
    // Drops the form while its load is still on the way. The replacement is then registered under
    // the same form code.
    ui().CloseAll();
    auto replacement = ui().Open<TestPlainForm>();
    ASSERT_NE(replacement, nullptr);
    // Removes the replacement's own InitEntity and OnInit, so that anything logged from here on
    // would come from the late load.
    Log().clear();
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Log().empty());
    // The late load must be matched to the form that started it. A check by code alone would take
    // the replacement for that form and initialize it a second time.
    EXPECT_EQ(ui().GetBase(FormCodeOf<TestPlainForm>()), replacement);
}

TEST_F(UIManagerTest, ClosingDestroysTheObjectAtTheEndOfTheFrameAndDropsTheEntry) {
    auto plain = ui().Open<TestPlainForm>();
    TestComponentForm* component = ui().Open<TestComponentForm>(UILevelDefine::KMid, "Templates/UI/TestComponentForm");
    // Handles are taken before the close, since they can tell whether an object is alive after it
    // has been destroyed; a raw pointer could not.
    engine::Ref<engine::SceneObject> plainEntity(plain->CurrentEntity());
    engine::Ref<engine::SceneObject> componentObject(component->Owner());

    ui().CloseWindow<TestPlainForm>();
    ui().Close<TestComponentForm>();
    // The entries go at once while the objects last until the frame ends, so in between an object
    // can be alive with its form no longer registered.
    EXPECT_EQ(ui().Count(), 0);
    EXPECT_TRUE(plainEntity.Alive());
    Frames(1);
    EXPECT_FALSE(plainEntity.Alive());
    EXPECT_FALSE(componentObject.Alive());
    // Neither OnHide nor OnDestroy runs on a close.
    EXPECT_EQ(Count("OnHide"), 0);
    // Closing what is not open is quiet.
    ui().Close<TestComponentForm>();
    ui().CloseWindow<TestPlainForm>();
    EXPECT_EQ(ui().Count(), 0);
}

TEST_F(UIManagerTest, UpdateTicksEveryPlainFormShownOrHiddenAndCloseAllStopsIt) {
    auto shown = ui().Open<TestPlainForm>();
    auto hidden = ui().Open<OtherPlainForm>();
    // Hiding does not stop the ticks: after two updates both counters stand at 2. A form that
    // should rest while hidden has to check that itself.
    hidden->Hide();
    ui().Open<TestComponentForm>(UILevelDefine::KMid, "Templates/UI/TestComponentForm");
    ui().Update(0.1f);
    ui().Update(0.1f);
    EXPECT_EQ(shown->ticks, 2);
    EXPECT_EQ(hidden->ticks, 2);

    ui().CloseAll();
    EXPECT_EQ(ui().Count(), 0);
    EXPECT_EQ(ui().GetBase(FormCodeOf<TestPlainForm>()), nullptr);
    EXPECT_EQ(ui().GetBase(FormCodeOf<OtherPlainForm>()), nullptr);
    EXPECT_EQ(ui().Get<TestComponentForm>(), nullptr);
    ui().Update(0.1f);
    // The test still holds the form, so its counter can be read after CloseAll. It stays at 2
    // because the manager no longer ticks it.
    EXPECT_EQ(shown->ticks, 2);
    Frames(1);
    // The form kept by its owner after a reset is harmless: its entity is gone, so nothing runs.
    EXPECT_EQ(shown->CurrentEntity(), nullptr);
    Log().clear();
    // Called directly on the form, past the manager. With its entity gone, none of the three calls
    // reaches a hook, so the log stays empty and ticks does not move.
    shown->Show();
    shown->Hide();
    shown->Update(1);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(shown->ticks, 2);
}

TEST_F(UIManagerTest, UninitializeClosesEverything) {
    ui().Open<TestPlainForm>();
    UIManager::Uninitialize();
    // Instance() can still be used after Uninitialize and reports an empty registry.
    EXPECT_EQ(ui().Count(), 0);
}

}  // namespace UIManager_test
