/*
 * Passes the challenge answers to the social system, one operation for each kind of answer. An
 * Action looks up the SocialHook when its message is handled and gives it the shared message
 * without reading a field. If the lookup yields nothing, the message is dropped here and not kept
 * for later.
 */
#include "protocol/challenge/ChallengeHandlers.h"
#include "net/hooks/SocialHook.h"

void ResChallengeHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnChallengeRequest(SharedMsg());
}

void ResChallengeErrorHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnChallengeError(SharedMsg());
}

void ResChallengeResultHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnChallengeAccept(SharedMsg());
}

void ResChallengeOverdueHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnChallengeTimeOut(SharedMsg());
}

void ResChallengeFightResultHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnChallengeFightResult(SharedMsg());
}

void ResRespondsChallengeErrorHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnRespondsChallengeError(SharedMsg());
}

void ResRefuseChallengeHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnChallengeRefuse(SharedMsg());
}

void ResCancelChallengeHandler::Action() {
    if (auto social = Require<SocialHook>()) social->OnChallengeCancel(SharedMsg());
}
