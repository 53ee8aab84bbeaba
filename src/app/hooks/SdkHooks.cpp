#include "app/hooks/SdkHooks.h"

#include "app/core/DaemonSystem.h"
#include "engine/objects/Scenes.h"

void SdkHooks::OnPlatformToGameLogoutCallBack() {
    if (engine::Scenes::Active() == "Title") return;
    DaemonSystem::Instance().ReturnToTitleScreen();
}
