/*
 * Looks up the social layer's systems in the hub on each call and keeps no pointer, so callers get
 * the system the hub holds now.
 */
#include "social/SocialServices.h"

#include "app/core/GameCenter.h"
#include "social/EmailSystem.h"
#include "social/LampMessagelSystem.h"
#include "social/SocialSystem.h"

SocialSystem* CurrentSocialSystem() { return GameCenter::System<SocialSystem>(GameCenter::socialSystem); }
EmailSystem* CurrentEmailSystem() { return GameCenter::System<EmailSystem>(GameCenter::emailSystem); }
LampMessagelSystem* CurrentLampMessagelSystem() {
    return GameCenter::System<LampMessagelSystem>(GameCenter::lampMessagelSystem);
}
