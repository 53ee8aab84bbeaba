/*
 * Checks the updater's answers to the app core through the installed hook,
 * AppHook<UpdaterHooks>::Current(), rather than on a UpdaterAppHooks made by hand. The fixture
 * installs the updater's start-up, switches the call log on and registers a one-second intro clip.
 * The tests then cover the movie request, where and how often the UpdateCenter is added, what its
 * start does to the scene, the closing of both forms and the form of the package's asset path.
 */
#include "updater/root/UpdaterAppHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/input/UiInput.h"
#include "engine/media/Movie.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/App.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ScopedRuntime.h"
#include "updater/UpdaterSetup.h"
#include "updater/flow/TransResource.h"
#include "updater/root/UpdateCenter.h"
#include "updater/screens/UIUpdateForm.h"
#include "support/updater/screens/MsgBoxTestKit.h"
#include "updater/screens/UIMsgBoxForm.h"

namespace UpdaterAppHooks_test {

using namespace engine;
using Quorvan::Update::UIMsgBoxForm;
using Quorvan::Update::UIUpdateForm;

class UpdaterStartUpHooks : public testing::Test {
protected:
    // The log has to be on before a test acts, since the movie test compares its entries; TearDown
    // switches it off so that later tests do not inherit it.
    void SetUp() override {
        InstallUpdaterStartUp();
        CallLog::Enable(true);
        auto clip = std::make_shared<MovieClip>("intro_basic_EN.mp4");
        clip->length = 1.0f;
        AssetCatalog::Current().Register(clip);
    }
    void TearDown() override { CallLog::Enable(false); }
};

// The action notes how many movies have been played at the moment it runs. A count of 0 there and
// 1 afterwards proves the order, and the call log shows the same order from the outside.
TEST_F(UpdaterStartUpHooks, TheIntroMovieRunsItsFinishActionBeforeThePlayRequest) {
    std::vector<std::string> seen;
    AppHook<UpdaterHooks>::Current().PlayMovie("intro_basic_EN.mp4", [&] {
        seen.push_back("finish, " + std::to_string(Movie::History().size()) + " played");
        CallLog::Add("LoadUpdateForm");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"finish, 0 played"}));
    ASSERT_EQ(Movie::History().size(), 1u);
    EXPECT_EQ(Movie::History()[0].mode, MovieControlMode::CancelOnInput);
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"LoadUpdateForm", "MoviePlayerCenter.Play intro_basic_EN.mp4"}));
}

// The second call finds the component on the same object and adds nothing. Looking the type up by
// name and by C++ type must give the same registry entry, so the name belongs to the updater's own
// class.
TEST_F(UpdaterStartUpHooks, AddUpdateCenterAddsTheUpdatersOwnOnce) {
    SceneObject* main = SceneObject::Create("Main");
    AppHook<UpdaterHooks>::Current().AddUpdateCenter(main);
    AppHook<UpdaterHooks>::Current().AddUpdateCenter(main);
    EXPECT_EQ(main->GetComponents<Quorvan::Update::UpdateCenter>().size(), 1u);
    EXPECT_NE(TypeRegistry::Current().Find("UpdateCenter"), nullptr);
    EXPECT_EQ(TypeRegistry::Current().Find("UpdateCenter"), TypeRegistry::Current().Find<Quorvan::Update::UpdateCenter>());
}

// The update's screens take taps on the first scene, before the UI root brings its event system; one that
// is already there is kept, without a second.
TEST_F(UpdaterStartUpHooks, TheUpdaterStartsWithAnEventSystemInTheScene) {
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "one there" : "none there");
        SceneObject* mine = existing ? SceneObject::Create("Events") : nullptr;
        if (mine) mine->AddComponent<UiInput>();
        SceneObject* main = SceneObject::Create("Main");
        AppHook<UpdaterHooks>::Current().AddUpdateCenter(main);
        // OnStarted does its work within this one frame; before it the component has merely been
        // added.
        engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
        ASSERT_NE(UiInput::Current(), nullptr);
        if (mine) {
            EXPECT_EQ(UiInput::Current()->Owner(), mine);
        }
        // Counts the system the updater would make and the one the test made. With none there at
        // first the sum is 1 + 0, with one there it is 0 + 1; a needless second system would make
        // it 2.
        std::size_t systems = 0;
        for (SceneObject* o : {SceneObject::Find("EventSystem"), mine}) systems += o != nullptr;
        EXPECT_EQ(systems, 1u);
        // Removed at once, because an "EventSystem" left from the first pass would be found again
        // in the second and spoil its count.
        if (SceneObject* made = SceneObject::Find("EventSystem")) SceneObject::DestroyImmediate(made);
        if (mine) SceneObject::DestroyImmediate(mine);
        SceneObject::DestroyImmediate(main);
    }
}

// As the first scene does: the owner's holder is hidden right after the call. On the persistent root the
// updater still starts and hooks its per-frame work.
TEST_F(UpdaterStartUpHooks, TheUpdaterStartsOnThePersistentRootWhenTheOwnerIsHidden) {
    // AddUpdateCenter finds the persistent root by this exact name, and then ignores the owner it
    // was given.
    SceneObject* root = SceneObject::Create("[UpdateRoot]");
    SceneObject* holder = SceneObject::Create("StartUp");
    SceneObject* main = SceneObject::Create("Main");
    main->GetTransform()->SetParent(holder->GetTransform(), false);
    AppHook<UpdaterHooks>::Current().AddUpdateCenter(main);
    // Hidden before the frame is stepped, so a component on Main would sit under an inactive
    // parent when starts are due.
    holder->SetActive(false);
    engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
    EXPECT_EQ(root->GetComponents<Quorvan::Update::UpdateCenter>().size(), 1u);
    EXPECT_TRUE(main->GetComponents<Quorvan::Update::UpdateCenter>().empty());
    EXPECT_NE(UiInput::Current(), nullptr);
}

TEST_F(UpdaterStartUpHooks, CloseUpdateFormsHidesTheScreenAndTheBox) {
    Quorvan::Update::test::MsgBoxKit box;
    SceneObject* screen = SceneObject::Create("UIUpdateForm");
    screen->AddComponent<UIUpdateForm>();
    UIMsgBoxForm::Open("question", "OK", "", nullptr, nullptr, true);
    // Makes sure the box was really open, or the check after the close would prove nothing.
    ASSERT_TRUE(box.form->IsShown());
    AppHook<UpdaterHooks>::Current().CloseUpdateForms();
    EXPECT_FALSE(box.form->IsShown());
    EXPECT_FALSE(screen->ActiveSelf());
}

// The update copies from the app's own package, named the way the copy step opens it.
TEST_F(UpdaterStartUpHooks, TheStreamingAssetsAreThoseInsideThePackage) {
    const std::string package = App::PackagePath();
    ASSERT_FALSE(package.empty());
    const std::string assets = AppHook<UpdaterHooks>::Current().GetStreamingAssetsPath();
    EXPECT_EQ(assets, "jar:file://" + package + "!/assets");
    // The round trip matters: the copy step has to get the plain package path back out of the
    // address.
    EXPECT_EQ(Quorvan::Update::PathUtil::PackageFileOf(assets), package);
    EXPECT_NE(assets, App::StreamingAssetsPath());
}

}  // namespace UpdaterAppHooks_test
