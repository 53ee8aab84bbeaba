#include "protocol/head/HeadHandlers.h"

void ResDelHeadHandler::Action() {
    auto heads = Require<HeadHook>();
    if (!heads) return;
    heads->SetUndoActivationHead(Msg().HeadId());
}
