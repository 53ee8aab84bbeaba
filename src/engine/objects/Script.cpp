/*
 * Runs a script's routines and its delayed method calls. Routines go to a scheduler that the
 * script owns and creates on first start, so the stop and count methods read a missing scheduler
 * as nothing running. Invokes are instead entries in the current world's list, tied to the script
 * by a Ref. Routines and methods given by name are looked up in the type registry.
 */
#include "engine/objects/Script.h"

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/World.h"

namespace engine {

Script::Script() = default;

// Defined here because the header only forward-declares RoutineScheduler, and unique_ptr needs the
// complete type to delete it.
Script::~Script() = default;

RoutineScheduler& Script::Scheduler() {
    if (!scheduler_) scheduler_ = std::make_unique<RoutineScheduler>(this);
    return *scheduler_;
}

RoutineHandle Script::StartRoutine(Routine routine) {
    // Passing a used routine throws, whereas a dead script or inactive object only logs a warning
    // and yields an empty handle.
    if (!routine.IsStartable()) throw InvalidOperationError("StartRoutine: the routine was already started or has finished");
    if (!IsAlive() || IsDestroying()) {
        Console::Warning("StartRoutine on a destroyed " + TypeName());
        return {};
    }
    if (!Owner()->ActiveInHierarchy()) {
        Console::Warning("StartRoutine: " + TypeName() + " at " + Owner()->Path() +
                         " is on an inactive object; the routine was not started");
        return {};
    }
    return Scheduler().Run(std::move(routine));
}

RoutineHandle Script::StartRoutine(const std::string& name) { return StartRoutine(name, ReflectValue()); }

RoutineHandle Script::StartRoutine(const std::string& name, const ReflectValue& arg) {
    auto& w = detail::CurrentWorld();
    // typeid on the polymorphic object gives the most derived type, so routines registered for the
    // concrete script class are found.
    const TypeInfo* info = w.types->Find(std::type_index(typeid(*this)));
    const RoutineInfo* r = info ? info->FindRoutine(name) : nullptr;
    if (!r) {
        Console::Error("StartRoutine: " + TypeName() + " has no routine named \"" + name + "\"");
        return {};
    }
    if (!Owner()->ActiveInHierarchy()) {
        Console::Warning("StartRoutine: " + TypeName() + " at " + Owner()->Path() +
                         " is on an inactive object; the routine was not started");
        return {};
    }
    // The name travels with the routine so that a stop by name has something to match; the
    // overload taking a Routine passes none.
    return Scheduler().Run(r->make(*this, arg), RoutineSegment::Frame, name);
}

void Script::StopRoutine(const RoutineHandle& handle) {
    if (scheduler_) scheduler_->Kill(handle);
}

void Script::StopRoutine(const std::string& name) {
    if (scheduler_) scheduler_->KillByName(name);
}

void Script::StopAllRoutines() {
    if (scheduler_) scheduler_->KillAll();
}

std::size_t Script::RunningRoutineCount() const { return scheduler_ ? scheduler_->Count() : 0; }

namespace {

bool HasMethod(const Script& s, const std::string& method) {
    auto& w = detail::CurrentWorld();
    const TypeInfo* info = w.types->Find(std::type_index(typeid(s)));
    const MethodInfo* m = info ? info->FindMethod(method) : nullptr;
    // Invokes carry no arguments, so only methods with arity 0 pass. The check runs when the call
    // is scheduled, which reports a misspelt name at once and not when it falls due.
    if (!m || m->arity != 0) {
        Console::Error("Invoke: " + s.TypeName() + " has no method \"" + method + "\" without arguments");
        return false;
    }
    return true;
}

}  // namespace

void Script::Invoke(const std::string& method, float delay) {
    if (!IsAlive() || IsDestroying() || !HasMethod(*this, method)) return;
    auto& w = detail::CurrentWorld();
    // The entry stores an absolute due time: at now 12.5 a delay of 2 gives 14.5, and a negative
    // delay counts as 0. Interval -1 marks a single call, as repeating entries have a positive
    // one.
    w.invokes.push_back({Ref<Script>(this), method, w.now + std::max(0.0f, delay), -1, false});
}

void Script::InvokeRepeating(const std::string& method, float firstDelay, float interval) {
    if (!IsAlive() || IsDestroying() || !HasMethod(*this, method)) return;
    // Written as a negated comparison so that NaN is rejected too.
    if (!(interval > 0.00001f)) {
        Console::Error("InvokeRepeating: the interval of \"" + method + "\" must be positive");
        return;
    }
    auto& w = detail::CurrentWorld();
    w.invokes.push_back({Ref<Script>(this), method, w.now + std::max(0.0f, firstDelay), interval, false});
}

void Script::CancelInvoke(const std::string& method) {
    auto* w = detail::CurrentWorldOrNull();
    if (!w) return;
    Ref<Script> self(this);
    for (auto& e : w->invokes) {
        // Entries are flagged, not erased, so the list keeps its length and order during a cancel.
        if (e.target == self && (method.empty() || e.method == method)) e.cancelled = true;
    }
}

bool Script::IsInvoking(const std::string& method) const {
    auto* w = detail::CurrentWorldOrNull();
    if (!w) return false;
    Ref<Script> self(const_cast<Script*>(this));
    for (auto& e : w->invokes) {
        if (!e.cancelled && e.target == self && (method.empty() || e.method == method)) return true;
    }
    return false;
}

void Script::Own(Subscription subscription) { owned_.push_back(std::move(subscription)); }

}  // namespace engine
