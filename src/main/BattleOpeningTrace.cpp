/*
 * Polls the battle screen each frame and writes a trace line when something it watches has
 * changed. The splash and intro lines are latched by flags, so one object writes each of them at
 * most once, and the intro is watched only after the splash has ended. The chat bubble is
 * independent of both and is compared with what the previous frame showed.
 */
#include "main/BattleOpeningTrace.h"

#include <cmath>

#include "battle_view/screens/BattleLoading.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleVSEffect.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "engine/objects/UiRect.h"

namespace cardclient {

namespace battleopeningtrace_detail {

// The left card's place once the intro's cards have collided.
constexpr float kCollisionX = -181.7f;

// Accepts a null parent and passes the null on, so lookups can be chained with one check at the
// end.
engine::SceneObject* Child(engine::SceneObject* parent, const char* path) {
    engine::Transform* found = parent != nullptr ? parent->GetTransform()->Find(path) : nullptr;
    return found != nullptr ? found->Owner() : nullptr;
}

}  // namespace battleopeningtrace_detail

void BattleOpeningTrace::OnFrame(BattleUI_Sys& screen) {
    namespace d = battleopeningtrace_detail;
    engine::SceneObject* loading = screen.LoadingUI.TryGet();
    BattleLoading* splash = loading != nullptr ? loading->GetComponent<BattleLoading>() : nullptr;
    if (splash != nullptr && splash->Running() && !splashShown_) {
        splashShown_ = true;
        line_("battle opening: the loading splash shows");
    }
    // splashShown_ is required because a splash that has not started yet is not running either.
    if (splash != nullptr && splashShown_ && !splash->Running() && !splashEnded_) {
        splashEnded_ = true;
        line_("battle opening: the loading splash ended, the versus intro begins");
    }

    engine::SceneObject* overlay = d::Child(screen.Owner(), "VSEffect");
    BattleVSEffect* intro = overlay != nullptr ? overlay->GetComponent<BattleVSEffect>() : nullptr;
    if (intro != nullptr && splashEnded_) {
        engine::SceneObject* left = intro->L_RoleRoot.TryGet();
        auto* rect = left != nullptr ? dynamic_cast<engine::UiRect*>(left->GetTransform()) : nullptr;
        // The position is a float, so it is compared with a tolerance: -181.695 counts as the
        // collision, -181.6 does not.
        if (!collided_ && rect != nullptr && std::fabs(rect->AnchoredPosition().x - d::kCollisionX) < 0.01f) {
            collided_ = true;
            line_("battle opening: the versus intro's cards collide");
        }
        // Does not depend on collided_, so the end is told even if no polled frame caught the
        // cards at the collision place.
        if (!introEnded_ && overlay->GetTransform()->LocalScale().x == 0.0f) {
            introEnded_ = true;
            line_("battle opening: the versus intro ended, the board in place and the overlay hidden");
        }
    }

    engine::SceneObject* bubble = screen.m_targetChatMsgPanel.TryGet();
    const bool shown = bubble != nullptr && bubble->ActiveSelf();
    if (shown) {
        engine::SceneObject* textMsg = d::Child(bubble, "textMsg");
        engine::SceneObject* label = d::Child(textMsg, "text");
        engine::Text* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
        const bool words = textMsg != nullptr && textMsg->ActiveSelf() && text != nullptr;
        const std::string said = words ? text->GetText() : "(an emote)";
        // Told when the bubble opens or its text changes while open. The same words are told again
        // if a frame without the bubble came between.
        if (!bubbleShown_ || said != bubbleText_) {
            line_("battle chat: the opponent's line \"" + said + "\" in the opponent bubble");
        }
        bubbleText_ = said;
    }
    bubbleShown_ = shown;
}

}  // namespace cardclient
