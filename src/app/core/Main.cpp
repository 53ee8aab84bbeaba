/*
 * Starts the client: publishes the server addresses, initialises Root, plays an intro movie and
 * then attaches the update center to this object. Both movie paths finish in LoadUpdateForm. The
 * button and splash entries lead to the CN movie, while OnCreated plays the EN one.
 */
#include "app/core/Main.h"

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/UpdaterHooks.h"
#include "engine/objects/Transform.h"
#include "foundation/Root.h"
#include "net/hooks/SdkHook.h"

namespace {
// GameInfoCollect.UpdateStart.
constexpr std::int32_t kUpdateStart = 90;
}  // namespace

void Main::OnCreated() {
    // The addresses come from the client's settings rather than being built in.
    if (ServerIP.empty()) ServerIP = Define::ConfiguredServerIP();
    // Addresses already set on the component take precedence; the configured list only fills an
    // empty one.
    Define::ServerIP = ServerIP;
    if (!sysCanvas.TryGet()) sysCanvas = engine::SceneObject::Find("SysCanvas");
    // Must come before the movie, because its finish callback hands Root::ManagerRoot() to the
    // assets hook.
    Root::Initialize();
    // The callback can outlive this component, so it holds a Ref and does nothing if TryGet yields
    // null.
    engine::Ref<Main> self(this);
    AppHook<UpdaterHooks>::Current().PlayMovie("intro_basic_EN.mp4", [self] {
        if (Main* main = self.TryGet()) main->LoadUpdateForm();
    });
    if (engine::Transform* parent = GetTransform()->Parent()) parent->Owner()->SetActive(false);
}

void Main::LoadUpdateForm() {
    if (engine::SceneObject* canvas = sysCanvas.TryGet()) canvas->SetActive(false);
    AppHook<AssetsHooks>::Current().AddResourcesRoot(Root::ManagerRoot());
    // The log mark is optional: without an SDK hook the updater still starts.
    if (auto sdk = Hook<SdkHook>::Require("Main.LoadUpdateForm")) sdk->LogMark(kUpdateStart, "");
    AppHook<UpdaterHooks>::Current().AddUpdateCenter(Owner());
}

void Main::PlayCnMovie() {
    engine::Ref<Main> self(this);
    AppHook<UpdaterHooks>::Current().PlayMovie("intro_basic_CN.mp4", [self] {
        if (Main* main = self.TryGet()) main->LoadUpdateForm();
    });
    if (engine::Transform* parent = GetTransform()->Parent()) parent->Owner()->SetActive(false);
}

void Main::OnButClick() { StartRoutine(OpenMovie()); }

engine::Routine Main::OpenMovie() {
    co_await engine::NextFrame{};
    PlayCnMovie();
}

void Main::OnOutSplash() {
    if (engine::SceneObject* canvas = sysCanvas.TryGet()) canvas->SetActive(false);
    PlayCnMovie();
}
