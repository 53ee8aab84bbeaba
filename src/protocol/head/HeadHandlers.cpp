/*
 * Passes the head replies on to the head system and announces an accepted head change to the UI.
 */
#include "protocol/head/HeadHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/HeadHook.h"

void ResDelHeadHandler::Action() {
    auto heads = Require<HeadHook>();
    if (!heads) return;
    heads->SetUndoActivationHead(Msg().HeadId());
}

// ---- the owned heads, a new head and a head change ----

void ResHeadInfoHandler::Action() {
    const auto& m = Msg();
    auto heads = Require<HeadHook>();
    if (!heads) return;
    heads->SetPlayerHead(m.HeadId());
    for (const auto& head : m.Heads()) {
        if (head) heads->SetActivationHead(head);
    }
}

void ResAddHeadHandler::Action() { PassPresent<HeadHook>(Msg().Head(), &HeadHook::SetActivationHead); }

void ResSetHeadResultHandler::Action() {
    const auto& m = Msg();
    // Result 0 alone goes on; for 1 or -1 neither the hook nor a listener hears of the change.
    if (m.Result() != 0) return;
    if (auto heads = Require<HeadHook>()) {
        heads->SetPlayerHead(m.HeadId());
        heads->RefreshPermanentHead();
    }
    // Stands outside the hook test, so listeners are told even without a head system, and comes
    // last, so they find the head already set.
    EventManager::Instance().Broadcast(UIEventDefine::UIChangeHead, m.HeadId());
}
