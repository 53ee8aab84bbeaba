/*
 * Builds the three root objects and feeds delayed calls to the routine host on the program root.
 * Initialize fills the four static references, Start needs the host reference to be live, and
 * ResetStatics empties them all again.
 */
#include "foundation/Root.h"

#include <string>

#include "engine/objects/Transform.h"
#include "foundation/StaticState.h"

namespace {

// The initialiser exists for its call: the registration runs during static initialisation, and the
// bool itself is not read.
[[maybe_unused]] const bool kRootRegistered = RegisterFoundationStatics();

engine::SceneObject* MakeKept(std::string_view name) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string(name));
    object->KeepAcrossLoads();
    return object;
}

}  // namespace

void Root::Initialize() {
    engine::SceneObject* mainEntity = MakeKept(mainEntityName);
    mMainEntityRoot = mainEntity;
    engine::SceneObject* programRoot = MakeKept(programRootName);
    mProgramRoot = programRoot;
    RootRoutineScript* routine = programRoot->AddComponent<RootRoutineScript>();
    // OR-ing the bit in leaves flags that are already set alone.
    routine->SetHideFlags(routine->HideFlags() | 2);
    _routine = routine;
    engine::SceneObject* managerRoot = MakeKept(managerRootName);
    mManagerRoot = managerRoot;
    // Parenting order sets child order: the main entity becomes child 0 of the program root.
    mainEntity->GetTransform()->SetParent(programRoot->GetTransform());
    managerRoot->GetTransform()->SetParent(programRoot->GetTransform());
}

void Root::DoDelegateAction(const Callback<>& action, const Callback<Callback<>>&) {
    if (action) action.Invoke();
}

void Root::Start(engine::Routine routine) {
    // Coro gives null both before Initialize and after the host is destroyed, so either case
    // throws here instead of dropping the routine.
    RootRoutineScript* host = Coro();
    if (!host) throw engine::InvalidOperationError("Root.PostCall: Root is not initialised");
    host->StartRoutine(std::move(routine));
}

void Root::ResetStatics() {
    _routine.Reset();
    mProgramRoot.Reset();
    mMainEntityRoot.Reset();
    mManagerRoot.Reset();
}
