/*
 * Sets up the kit's root object with its guard and routine host, and starts routines on that host.
 * Accessors call Initialize on demand, so no explicit start-up call is needed before running a
 * delayed call.
 */
#include "foundation/kit/Root.h"

#include "engine/runtime/TypeRegistry.h"
#include "foundation/kit/EngineUtils.h"

namespace Common {

bool RootRoutine::HasRegisteredRoutine(const std::string& name) const {
    // typeid(*this) gives the dynamic type, so a subclass is looked up under its own registration,
    // not this class's.
    const engine::TypeInfo* info = engine::TypeRegistry::Current().Find(std::type_index(typeid(*this)));
    return info && info->FindRoutine(name) != nullptr;
}

engine::RoutineHandle RootRoutine::StartRoutine(const std::string& name) {
    return StartRoutine(name, engine::ReflectValue());
}

engine::RoutineHandle RootRoutine::StartRoutine(const std::string& name, const engine::ReflectValue& arg) {
    if (!HasRegisteredRoutine(name)) {
        ULogFile::sharedInstance()->LogWarning("RootRoutine.StartRoutine: no registered routine named \"" + name +
                                               "\"; nothing started");
        return {};
    }
    return Script::StartRoutine(name, arg);
}

// With the flag cleared, the next root(), node() or coro() call goes through Initialize again.
void RootGuard::OnDestroyed() { Root::_hasInitialized = false; }

void Root::Initialize() {
    if (_node) return;
    _hasInitialized = true;
    engine::SceneObject* found = engine::SceneObject::Find(std::string(Name));
    engine::SceneObject* node = found ? found : engine::SceneObject::Create(std::string(Name));
    _node = node;
    RootGuard* guard = EngineUtils::RequireComponent<RootGuard>(node);
    // The bit is OR-ed in, so flags already set on an adopted object's component are kept.
    guard->SetHideFlags(guard->HideFlags() | 2);
    RootRoutine* routine = EngineUtils::RequireComponent<RootRoutine>(node);
    routine->SetHideFlags(routine->HideFlags() | 2);
    _routine = routine;
    if (engine::App::IsPlaying()) node->KeepAcrossLoads();
    ULogFile::sharedInstance()->Log("ProgramRoot Startup!");
    _root = node->GetTransform();
    node->SetTag("EditorOnly");
}

engine::RoutineHandle Root::Run(engine::Routine routine) {
    // coro() initializes the root if needed, so this may be the first use of the class.
    RootRoutine* host = coro();
    return host->RunRoutine(std::move(routine), engine::RoutineSegment::Frame);
}

void Root::ResetStatics() {
    _hasInitialized = false;
    _node.Reset();
    _root.Reset();
    _routine.Reset();
}

}  // namespace Common
