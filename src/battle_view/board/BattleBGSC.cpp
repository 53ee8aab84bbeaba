/*
 * Stretches the background sprite evenly until it suits the screen's aspect ratio; the scale is
 * set outright from ratios, so running it again does not add up.
 */
#include "battle_view/board/BattleBGSC.h"

#include <string>

#include "engine/console/Console.h"
#include "engine/device/Device.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Boxed.h"
#include "engine/templates/TemplateFields.h"

void BattleBGSC::Strength() {
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    const engine::Bounds bounds = sprite->bounds();
    const float w = bounds.size().x;
    const float h = bounds.size().y;
    engine::Console::Log("Sprite width: " + engine::Boxed(w).ToString());
    engine::Console::Log("Sprite height: " + engine::Boxed(h).ToString());
    if (w <= 0 || h <= 0 || engine::Screen::Height() <= 0) return;
    const float screen = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    const float picture = w / h;
    // The larger ratio over the smaller, hence at least 1: a 1600x800 screen (2.0) with an 800x800
    // picture (1.0) gives 2, and so does the reverse.
    const float s = screen > picture ? screen / picture : picture / screen;
    engine::Console::Log("Sprite scale: " + engine::Boxed(s).ToString());
    GetTransform()->SetLocalScale(engine::Vector3(s, s, 1));
}

void RegisterBattleBGSCType() { SCREEN_TYPE(BattleBGSC); }
