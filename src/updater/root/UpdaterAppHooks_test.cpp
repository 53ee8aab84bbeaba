#include "updater/root/UpdaterAppHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/media/Movie.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ScopedRuntime.h"
#include "updater/UpdaterSetup.h"
#include "updater/root/UpdateCenter.h"
#include "updater/screens/UIUpdateForm.h"
#include "updater/ui/MsgBoxTestKit.h"
#include "updater/ui/UIMsgBoxForm.h"

namespace UpdaterAppHooks_test {

using namespace engine;
using Quorvan::Update::UIMsgBoxForm;
using Quorvan::Update::UIUpdateForm;

class UpdaterStartUpHooks : public testing::Test {
protected:
    void SetUp() override {
        InstallUpdaterStartUp();
        CallLog::Enable(true);
        auto clip = std::make_shared<MovieClip>("intro_basic_EN.mp4");
        clip->length = 1.0f;
        AssetCatalog::Current().Register(clip);
    }
    void TearDown() override { CallLog::Enable(false); }
};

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

TEST_F(UpdaterStartUpHooks, AddUpdateCenterAddsTheUpdatersOwnOnce) {
    SceneObject* main = SceneObject::Create("Main");
    AppHook<UpdaterHooks>::Current().AddUpdateCenter(main);
    AppHook<UpdaterHooks>::Current().AddUpdateCenter(main);
    EXPECT_EQ(main->GetComponents<Quorvan::Update::UpdateCenter>().size(), 1u);
    EXPECT_NE(TypeRegistry::Current().Find("UpdateCenter"), nullptr);
    EXPECT_EQ(TypeRegistry::Current().Find("UpdateCenter"), TypeRegistry::Current().Find<Quorvan::Update::UpdateCenter>());
}

TEST_F(UpdaterStartUpHooks, CloseUpdateFormsHidesTheScreenAndTheBox) {
    Quorvan::Update::test::MsgBoxKit box;
    SceneObject* screen = SceneObject::Create("UIUpdateForm");
    screen->AddComponent<UIUpdateForm>();
    UIMsgBoxForm::Open("question", "OK", "", nullptr, nullptr, true);
    ASSERT_TRUE(box.form->IsShown());
    AppHook<UpdaterHooks>::Current().CloseUpdateForms();
    EXPECT_FALSE(box.form->IsShown());
    EXPECT_FALSE(screen->ActiveSelf());
}

}  // namespace UpdaterAppHooks_test
