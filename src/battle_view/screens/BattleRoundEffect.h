#pragma once

#include <cstdint>
#include <string_view>

#include "engine/events/Subscription.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"

// The round-begins banner (UIBattleRoundStart) and the clash banner (UIBattleStart): each scales in, plays
// its skeleton's "in" and "out", scales and fades out on the skeleton's "attack_tx" and rests on "idle".
// The scale tweens are made once and restarted.
class BattleRoundEffect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BattleRoundEffect";
    static constexpr const char* kRoundTextKey = "brul_第{0}回合开始";
    static constexpr const char* kRoundSound = "RoundBegin";
    static constexpr const char* kBattleSound = "BattleBegin";

    SCREEN_FIELDS(BattleRoundEffect,
        (engine::Ref<engine::SceneObject>, RoundRoot)
        (engine::Ref<engine::Image>, RoundImage)
        (engine::Ref<engine::Text>, RoundNum)
        (engine::Ref<engine::SkeletonUi>, RoundAnimation)
        (engine::Ref<engine::SceneObject>, BattleRoot)
        (engine::Ref<engine::Image>, BattleImage)
        (engine::Ref<engine::SkeletonUi>, BattleAnimation))
    engine::TweenPtr StartRoundTween;
    engine::TweenPtr EndRoundTween;
    engine::TweenPtr StartBattleTween;
    engine::TweenPtr EndBattleTween;

    void OnCreated() override;
    void OnDisabled() override;

    void OnRoundStart(std::int32_t round);
    void OnBattleStart();

private:
    // One banner's parts and the state of its run.
    struct Banner {
        engine::Ref<engine::SceneObject>* root;
        engine::Ref<engine::Image>* image;
        engine::Ref<engine::SkeletonUi>* animation;
        engine::TweenPtr* startTween;
        engine::TweenPtr* endTween;
        float seconds;
        engine::Subscription complete;
        engine::Subscription event;
    };
    enum class Which { Round, Battle };

    Banner& Of(Which which) { return which == Which::Round ? round_ : battle_; }
    void Play(Which which, const char* sound);
    void ScaledIn(Which which);
    void InDone(Which which, engine::TrackEntry& entry);
    void AnimationEvent(Which which, const engine::SkeletonEvent& e);
    void ScaledOut(Which which);
    void Unregister();

    Banner round_{&RoundRoot, &RoundImage, &RoundAnimation, &StartRoundTween, &EndRoundTween, 1.0f, {}, {}};
    Banner battle_{&BattleRoot, &BattleImage, &BattleAnimation, &StartBattleTween, &EndBattleTween, 0.5f, {}, {}};
    bool registered_ = false;
};

// Registers the round and battle banners with the fields its template sets.
void RegisterBattleRoundEffectType();
