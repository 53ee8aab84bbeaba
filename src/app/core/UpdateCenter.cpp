#include "app/core/UpdateCenter.h"

#include "engine/objects/Scenes.h"
#include "foundation/Root.h"

void UpdateCenter::OnCreated() {
    // On the program root's routine host, so hiding the first scene's objects does not stop it.
    if (Root::Coro() == nullptr) Root::Initialize();
    Root::PostCall(Callback<>([] { engine::Scenes::Load("Launch"); }), 0.0f);
}
