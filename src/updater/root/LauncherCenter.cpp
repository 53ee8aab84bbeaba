#include "updater/root/LauncherCenter.h"

#include "engine/device/Device.h"

namespace Quorvan::Update {

void LauncherCenter::OnCreated() { engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep); }

}  // namespace Quorvan::Update
