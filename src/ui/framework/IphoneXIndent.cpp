/*
 * Records the starting x and orientation, then compares the orientation on each frame tick and
 * logs a difference; it moves nothing.
 */
#include "ui/framework/IphoneXIndent.h"

#include "engine/console/Console.h"
#include "engine/device/Device.h"
#include "engine/objects/Transform.h"

void IphoneXIndent::OnStarted() {
    oriX = GetTransform()->LocalPosition().x;
    oriOrientation = static_cast<int>(engine::Screen::Orientation());
    engine::Console::Log("iphoneX check oritations at start!");
}

void IphoneXIndent::OnFrame(float) {
    const int now = static_cast<int>(engine::Screen::Orientation());
    if (now == oriOrientation) return;
    engine::Console::Log("iphonex, checked oritation changed!");
    // Storing the new value keeps the next tick from logging the same change again.
    oriOrientation = now;
}
