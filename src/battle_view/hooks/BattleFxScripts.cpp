/*
 * Runs the small effect scripts frame by frame and puts card pictures on their images. A flight
 * must be placed before Init, which reads its start point from the transform; OnFrame then spends
 * the delay, moves the object and destroys it. A drain builds its movers when it starts and asks
 * them for arrival each frame. The flight and the spell tip share one icon routine, so both scale
 * and offset a picture by the same rule.
 */
#include "battle_view/hooks/BattleFxScripts.h"

#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/dCard.h"
#include "config/dCard_Other.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"

void ShowCardIcon(engine::Image* image, const dCard* card, float share) {
    if (image == nullptr) return;
    engine::Transform* t = image->GetTransform();
    if (card == nullptr) {
        image->SetSprite(nullptr);
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
        return;
    }
    // The resources' sprite lookup, which the UI framework registers.
    image->SetSprite(GameDatas::UseSprite(card->SpriteName()));
    image->SetNativeSize();
    // IconScale counts from native size, so 0 changes nothing; 0.5 with a share of 0.8 gives 1.5 ×
    // 0.8 = 1.2.
    const float scale = (card->IconScale + 1) * share;
    t->SetLocalScale(engine::Vector3(scale, scale, scale));
    t->SetLocalPosition(engine::Vector3(card->IconOffsetX, card->IconOffsetY, 0));
}

// ---- getcardefc ----

void getcardefc::Init(std::int32_t cardId, engine::Vector2 end) {
    edpos = end;
    // The lookup logs an unknown id; the icon then flies without a picture.
    const std::shared_ptr<const dCard> card = DBtools::GetCardMod(cardId);
    engine::Image* icon = sp.TryGet();
    ShowCardIcon(icon, card.get());
    if (engine::SpriteRenderer* mirror = sr.TryGet()) mirror->sprite = icon ? icon->sprite : nullptr;
    const engine::Vector3 at = GetTransform()->Position();
    stpos = engine::Vector2(at.x, at.y);
}

void getcardefc::OnFrame(float frameTime) {
    if (!flying) {
        // The delay is tested before it is reduced, so a delay of 0 still waits one frame, while a
        // negative one flies at once.
        if (fltdelay < 0) flying = true;
        fltdelay -= frameTime;
        if (!flying) return;
    }
    engine::Transform* t = GetTransform();
    if (flytime <= destime) {
        // With a destime of 0 there is nothing to divide by, so the icon goes straight to its end
        // point.
        const float k = destime > 0 ? engine::Mathf::Clamp01(flytime / destime) : 1.0f;
        const engine::Vector2 at = engine::Vector2::Lerp(stpos, edpos, k);
        t->SetPosition(engine::Vector3(at.x, at.y, 0));
        // The depth is set in the parent's space and must follow the world position, which would
        // overwrite it.
        engine::Vector3 local = t->LocalPosition();
        local.z = kFlightZ;
        t->SetLocalPosition(local);
        flytime += frameTime;
        return;
    }
    // The transform is still used below, so this relies on Destroy not freeing the object at once.
    engine::SceneObject::Destroy(Owner());
    t->SetPosition(engine::Vector3(edpos.x, edpos.y, 0));
}

// ---- spellTip ----

void spellTip::InitSpellTip(const std::shared_ptr<const dCard_Other>& card) {
    if (!card) {
        engine::SceneObject::Destroy(Owner());
        return;
    }
    ShowCardIcon(Icon.TryGet(), card.get(), kIconShare);
}

// ---- drainSp ----

void drainSp::OnStarted() {
    ml.clear();
    for (const auto& part : parts) {
        engine::SceneObject* p = part.TryGet();
        if (p == nullptr) continue;
        p->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        ml.emplace_back(part, target, Gav, randomForce, upForce);
    }
}

void drainSp::OnFrame(float /*frameTime*/) {
    bool arrived = true;
    // move() stands before && so that each part moves every frame; the other way round, one part
    // still flying would hold up those after it.
    for (movpart& mover : ml) arrived = mover.move() && arrived;
    if (!arrived) return;
    if (engine::SceneObject* open = arriveOpenGo.TryGet()) open->SetActive(true);
}

// ---- delayEn ----

void delayEn::OnFrame(float frameTime) {
    dt -= frameTime;
    if (dt >= 0) return;
    if (engine::SceneObject* object = co.TryGet()) object->SetActive(true);
    engine::SceneObject::RemoveComponent(this);
}

void RegisterBattleFxScriptTypes() {
    SCREEN_TYPE(getcardefc);
    SCREEN_TYPE(spellTip);
    SCREEN_TYPE(drainSp);
    SCREEN_TYPE(delayEn);
}
