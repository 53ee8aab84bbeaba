#pragma once

#include <string>
#include <string_view>

#include "engine/events/Subscription.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The versus intro over the battle screen: when the splash has gone (UIBattleEntry) the two players' cards
// rush in and collide under the versus logo, the backdrop clears and the cards fly out, the card change
// panel comes in; once the mulligan is sent (UIBattleChaneCardEnd) the board furniture slides into place
// and the overlay hides. A PvE battle skips the collision and the logo, a replay or a battle already under
// way goes straight to the board entry. Every tween runs on unscaled time and ends with the overlay.
class BattleVSEffect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BattleVSEffect";

    // Set in the template: the board furniture the intro brings in.
    SCREEN_FIELDS(BattleVSEffect,
        (engine::Ref<engine::SceneObject>, L_RoleInfo)
        (engine::Ref<engine::SceneObject>, R_RoleInfo)
        (engine::Ref<engine::SceneObject>, VS_Object)
        (engine::Ref<engine::SceneObject>, ManeObjce)
        (engine::Ref<engine::SceneObject>, FogObjce)
        (engine::Ref<engine::SceneObject>, BookObjce)
        (engine::Ref<engine::SceneObject>, HandCardRoot)
        (engine::Ref<engine::SceneObject>, L_HandCard)
        (engine::Ref<engine::SceneObject>, R_HandCard)
        (engine::Ref<engine::SceneObject>, StartBattleBut)
        (engine::Ref<engine::SceneObject>, ExchangeCard)
        (engine::Ref<engine::Image>, RoleBack)
        (engine::Ref<engine::SceneObject>, VSBack)
        (engine::Ref<engine::SceneObject>, SettingObj)
        (engine::Ref<engine::SceneObject>, ChatObj)
        (engine::Ref<engine::SceneObject>, L_Mana)
        (engine::Ref<engine::SceneObject>, R_Mana))

    // Found under the overlay at creation.
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::SceneObject> L_RoleRoot, R_RoleRoot;
    engine::Ref<engine::Image> L_RoleHesd, L_Flag, L_Race1, L_Race2, R_RoleHesd, R_Flag, R_Race1, R_Race2;
    engine::Ref<engine::Text> L_RorlNmae, R_RorlNmae;
    engine::Ref<engine::Transform> L_Twinkle1, L_Twinkle2, R_Twinkle1, R_Twinkle2;
    engine::Ref<engine::SkeletonUi> VS;

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void OnStartEffect();
    void OnBattlEvtry();
    void Show();
    void Heid();

private:
    void SetRoleInfo();
    void OnStartColliding();
    void OnStartVS();
    void OnVSSound(const engine::SkeletonEvent& e);
    void OnVSEnd();
    void OnInExchangeCard();
    void OnStartRoleInfoBack();
    void OnStartSetting();
    void OnStartChat();
    void Unregister();
    // Unscaled, tagged as this overlay's, so they all end with it.
    engine::Tween& Keep(engine::Tween& tween);
    std::string TweenId() const;

    engine::Subscription vsComplete_;
    engine::Subscription vsEvent_;
    bool registered_ = false;
};

// Registers the versus intro with the fields its template sets.
void RegisterBattleVSEffectType();
