/*
 * Plays the state machines of a controller asset. A tick leads to Advance, which moves a layer's
 * time, fires the events that were passed and then looks for a transition; Play and transitions
 * both switch states through Enter. Parameters of all kinds are stored as floats and found by the
 * hash of their name. Most calls go through EnsureBound first, so a swapped controller is picked
 * up on the next use. Event receivers may call back into the animator, so Bind and Enter raise
 * generation_, and a walk that sees it change stops before touching old state.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorLog.h"
#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"

namespace engine {

namespace {

// A state that loops through a long frame still fires every pass, up to this many per frame.
constexpr long long kMaxPassesPerFrame = 1000;

std::string Where(const Animator& a) { return a.Owner() ? a.Owner()->Path() : std::string("(no object)"); }

// Calls made by hash carry no name, so their messages show the number, as in "id 42".
std::string Shown(int id, const std::string& name) { return name.empty() ? "id " + std::to_string(id) : name; }

const char* KindName(StateMachineAsset::ParamKind kind) {
    switch (kind) {
        case StateMachineAsset::ParamKind::Bool: return "bool";
        case StateMachineAsset::ParamKind::Int: return "int";
        case StateMachineAsset::ParamKind::Float: return "float";
        case StateMachineAsset::ParamKind::Trigger: return "trigger";
    }
    return "?";
}

// The argument a registered one-argument method is handed: the event's own when the kinds agree, a
// number converted between int and float, and the method's default otherwise.
ReflectValue ArgumentFor(const MethodInfo& method, const ReflectValue& arg) {
    if (method.arity == 0) return {};
    // argKind is compared with the variant's index, so the order of ReflectValue's alternatives
    // matters: the conversions below rely on 2 being the int and 3 the float.
    if (arg.index() == method.argKind) return arg;
    if (method.argKind == 3) {
        if (auto* i = std::get_if<std::int32_t>(&arg)) return static_cast<float>(*i);
    }
    if (method.argKind == 2) {
        // The cast cuts toward zero: an event argument of 2.7 reaches an int method as 2, and -2.7
        // as -2.
        if (auto* f = std::get_if<float>(&arg)) return static_cast<std::int32_t>(*f);
    }
    return {};
}

}  // namespace

// The 32-bit FNV-1a hash of the name's bytes, cast to int, so ids can be negative: the empty name
// gives -2128831035. Bytes are taken as unsigned, which keeps names outside ASCII the same on
// platforms where char is signed. Callers may hold ids from here, so lookups by id depend on this
// staying unchanged.
int Animator::Hash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::OnCreated() { AnimationDriver::Current().Join(this, this); }

// Enabling starts over: layers return to their default states and parameters to their default
// values, so nothing set before a disable survives it.
void Animator::OnEnabled() { Rebind(); }

// Only the scaled delta is used, so playback slows and stops with the time scale.
void Animator::AnimationTick(float scaledDelta, float) { Advance(scaledDelta); }

// Asked again after receivers have run, because a receiver may destroy this component.
bool Animator::Usable() const { return IsAlive() && !IsDestroying(); }

// Rebuilds the layers and parameters from the controller. It is const because getters may trigger
// it. generation_ goes up even when the controller is null, so a running event walk notices that
// its layers are gone.
void Animator::Bind() const {
    ++generation_;
    bound_ = controller;
    layers_.clear();
    params_.clear();
    if (!bound_) return;
    // Both loops take references because the address of the asset's element is stored; looping
    // over copies would leave dangling pointers.
    for (const auto& p : bound_->parameters) params_.push_back({&p, Hash(p.name), p.defaultValue});
    for (const auto& l : bound_->layers) {
        LayerState layer;
        layer.layer = &l;
        layer.state = l.FindState(l.defaultState);
        layers_.push_back(layer);
    }
}

// Compares the controller with the one last bound. A difference rebinds, which discards the
// current states and parameter values. False means there is no controller to play.
bool Animator::EnsureBound() const {
    if (bound_ != controller) Bind();
    return bound_ != nullptr;
}

void Animator::Rebind() { Bind(); }

// ---- playing ----

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    // Recorded before the state is looked up, so a Play that fails is in the log too.
    test::AnimatorLog::Record(*this, "Play " + state);
    PlayOn(Hash(state), state, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    test::AnimatorLog::Record(*this, "Play " + Shown(stateHash, ""));
    PlayOn(stateHash, "", layer, normalizedTime);
}

// The fade duration is ignored: the switch is immediate, and the log shows it as a Play.
void Animator::CrossFade(const std::string& state, float, int layer, float normalizedTime) {
    Play(state, layer, normalizedTime);
}

// Layer -1 searches the layers from the first and enters only the first match. With two layers, -1
// searches 0 and 1, layer 1 searches just itself, and 2 or -2 gives a warning. A failed call
// leaves the current states as they are.
void Animator::PlayOn(int stateHash, const std::string& shown, int layer, float normalizedTime) {
    if (!EnsureBound()) {
        Console::Warning("Animator at " + Where(*this) + " has no controller; cannot play " + Shown(stateHash, shown));
        return;
    }
    if (layer >= static_cast<int>(layers_.size()) || layer < -1) {
        Console::Warning("Animator at " + Where(*this) + ": layer " + std::to_string(layer) + " does not exist");
        return;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
    for (int i = first; i <= last; ++i) {
        LayerState& l = layers_[static_cast<std::size_t>(i)];
        for (const auto& s : l.layer->states) {
            if (Hash(s.name) == stateHash) {
                Enter(l, s, normalizedTime);
                return;
            }
        }
    }
    Console::Warning("Animator at " + Where(*this) + ": state " + Shown(stateHash, shown) + " could not be found");
}

// Turns the normalized start into seconds: 0.5 in a state of length 2 starts at 1.0. Negative,
// infinite and NaN values start at 0, and so does a state without length. `fresh` lets the next
// advance include an event lying exactly on the start time.
void Animator::Enter(LayerState& layer, const Asset::State& state, float normalizedTime) {
    ++generation_;
    layer.state = &state;
    const float n = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    layer.time = state.length > 0 ? static_cast<double>(n) * state.length : 0.0;
    layer.fresh = true;
}

// ---- advancing ----

void Animator::Advance(float dt) {
    // The check for a live component comes first, as binding is pointless for one being destroyed.
    if (!Usable() || !EnsureBound()) return;
    const std::uint64_t generation = generation_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerState& layer = layers_[i];
        if (!layer.state) continue;
        // The step is never negative, so a negative speed holds the state still and does not play
        // it backwards. With dt 0.1, speed 2 and state speed 0.5 the step is 0.1.
        const double step = std::max(0.0, static_cast<double>(dt) * speed * layer.state->speed);
        const double from = layer.time;
        // Read before it is cleared below. Later advances leave out their start time, because the
        // advance before them already fired the events there.
        const bool inclusive = layer.fresh;
        // The time moves before the events fire, so a receiver that asks CurrentState sees the end
        // of this step.
        layer.time += step;
        layer.fresh = false;
        const Asset::State* state = layer.state;
        if (!FireEvents(layer, from, layer.time, inclusive)) return;
        // This must come before the next use of `layer`: a rebind clears layers_, and the
        // reference would then dangle.
        if (generation != generation_) return;  // a receiver played, rebound or swapped the controller
        if (layer.state == state) CheckTransitions(layer);
        if (!Usable()) return;
    }
}

// Fires the events in the span after `from` up to and including `to`; `inclusive` adds `from`
// itself. Returns false only when the animator can no longer be used. Events are collected first
// and sent afterwards, as a receiver may change the state they come from.
bool Animator::FireEvents(LayerState& layer, double from, double to, bool inclusive) {
    const Asset::State& state = *layer.state;
    if (state.events.empty()) return true;
    struct Due {
        double at;
        const Asset::Event* event;
    };
    std::vector<Due> due;
    const double length = state.length;
    auto collect = [&](double lo, double hi, bool withLo, double offset) {
        for (const auto& e : state.events) {
            const double t = e.time;
            if ((withLo ? t >= lo : t > lo) && t <= hi) due.push_back({offset + t, &e});
        }
    };
    // A state without length fires only its events at time 0, once after it is entered.
    if (length <= 0) {
        if (inclusive) collect(0, 0, true, 0);
    } else if (!state.loop) {
        // Time keeps growing past the end of a state that does not loop, so the span is cut at its
        // length: 1.9 to 2.3 in a state of length 2 covers 1.9 to 2. Once `from` is past the end
        // nothing fires.
        if (from <= length) collect(from, std::min(to, length), inclusive, 0);
    } else {
        // Splits the span into passes. With length 1 and events at 0 and 0.5, going from 0.8 to
        // 1.6 covers 0.8 to 1 of pass 0, which has none, and 0 to 0.6 of pass 1, which fires them
        // at 1.0 and 1.5.
        const auto firstPass = static_cast<long long>(std::floor(from / length));
        long long lastPass = static_cast<long long>(std::floor(to / length));
        // Passes beyond the limit are dropped, not postponed, since the layer's time has already
        // moved on.
        lastPass = std::min(lastPass, firstPass + kMaxPassesPerFrame);
        for (long long k = firstPass; k <= lastPass; ++k) {
            const double start = static_cast<double>(k) * length;
            const bool first = k == firstPass;
            const double lo = first ? from - start : 0.0;
            const double hi = std::min(to - start, length);
            // Later passes include their start, or an event at time 0 would be lost on every loop.
            collect(lo, hi, first ? inclusive : true, start);
        }
    }
    // The stable sort keeps events of the same time in the asset's order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const std::uint64_t generation = generation_;
    for (const Due& d : due) {
        if (!SendEvent(*d.event)) return false;
        // The remaining events belong to a state that was left or restarted, so they are dropped.
        // The animator is still usable, hence true.
        if (generation != generation_) return true;
    }
    return true;
}

// Calls the named method on the owner's scripts that have it registered. A missing receiver is
// only a warning and returns true; false means that the animator has no owner or was destroyed by
// a receiver.
bool Animator::SendEvent(const Asset::Event& event) {
    SceneObject* owner = Owner();
    if (!owner) return false;
    TypeRegistry* types = TypeRegistry::CurrentOrNull();
    // The receivers are gathered first: a method may add or remove components.
    std::vector<std::pair<Ref<Script>, const MethodInfo*>> receivers;
    for (const auto& c : owner->Components()) {
        if (!c->IsAlive() || c->IsDestroying()) continue;
        auto* script = dynamic_cast<Script*>(c.get());
        if (!script || !types) continue;
        // Looks up the script's actual class, not Script, so an unregistered class receives
        // nothing.
        const TypeInfo* info = types->Find(std::type_index(typeid(*script)));
        if (const MethodInfo* m = info ? info->FindMethod(event.method) : nullptr) receivers.emplace_back(script, m);
    }
    if (receivers.empty()) {
        Console::Warning("Animator at " + Where(*this) + ": animation event \"" + event.method +
                         "\" has no receiver");
        return true;
    }
    for (auto& [ref, method] : receivers) {
        // Resolved again just before the call, because an earlier receiver may have destroyed this
        // script.
        Script* script = ref.TryGet();
        if (!script || script->IsDestroying()) continue;
        try {
            method->call(*script, ArgumentFor(*method, event.arg));
        } catch (...) {
            // An exception is reported and goes no further, so the other receivers still get the
            // event.
            Console::Exception(std::current_exception());
        }
        if (!Usable()) return false;
    }
    return true;
}

// Takes at most one transition per call: any-state transitions are tried first, then those from
// the current state, and within a pass the first ready one in the asset's order wins.
void Animator::CheckTransitions(LayerState& layer) {
    const Asset::State* current = layer.state;
    // Not wrapped for loops, so it goes on past 1: an exit time of 0.9 in a state of length 2 is
    // reached at 1.8 seconds and stays reached in later passes. A state without length counts as
    // finished.
    const double n = current->length > 0 ? layer.time / current->length : 1.0;
    // The exit time and all conditions must hold together; a transition with neither is ready at
    // once.
    auto ready = [&](const Asset::Transition& t) {
        if (t.exitTime && n < *t.exitTime) return false;
        for (const auto& c : t.conditions) {
            if (!Holds(c)) return false;
        }
        return true;
    };
    auto usesTrigger = [&](const Asset::Transition& t) {
        for (const auto& c : t.conditions) {
            if (c.op == Asset::Op::Trigger) return true;
        }
        return false;
    };
    const Asset::Transition* chosen = nullptr;
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (const auto& t : layer.layer->transitions) {
            const bool any = t.from == "any";
            if (pass == 0 ? !any : (any || t.from != current->name)) continue;
            // An any-state transition into the running state would restart it every frame; only a
            // trigger, which is used up, may do that.
            if (any && t.to == current->name && !usesTrigger(t)) continue;
            if (ready(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return;
    // Only the triggers of the chosen transition are used up; others stay set until a transition
    // takes them or they are reset.
    for (const auto& c : chosen->conditions) {
        if (c.op != Asset::Op::Trigger) continue;
        if (ParamState* p = FindParam(Hash(c.param), c.param, nullptr)) p->value = 0;
    }
    if (const Asset::State* next = layer.layer->FindState(chosen->to)) Enter(layer, *next, 0);
}

// A condition on an unknown parameter fails, even one that asks for false, and does so silently
// because no operation name is passed.
bool Animator::Holds(const Asset::Condition& c) const {
    const ParamState* p = FindParam(Hash(c.param), c.param, nullptr);
    if (!p) return false;
    const float v = p->value;
    switch (c.op) {
        case Asset::Op::Trigger: return v != 0;
        case Asset::Op::True: return v != 0;
        case Asset::Op::False: return v == 0;
        case Asset::Op::Eq: return v == c.value;
        case Asset::Op::Ne: return v != c.value;
        case Asset::Op::Gt: return v > c.value;
        case Asset::Op::Lt: return v < c.value;
    }
    return false;
}

// ---- parameters ----

Animator::ParamState* Animator::FindParam(int id, const std::string& shown, const char* op) {
    // The const overload does the search; casting back is fine because this object is not const
    // here.
    return const_cast<ParamState*>(static_cast<const Animator*>(this)->FindParam(id, shown, op));
}

// `op` names the calling operation for the warning; null means that a miss is not reported.
const Animator::ParamState* Animator::FindParam(int id, const std::string& shown, const char* op) const {
    for (const auto& p : params_) {
        if (p.hash == id) return &p;
    }
    if (op) {
        Console::Warning("Animator at " + Where(*this) + ": " + op + ": parameter " + Shown(id, shown) +
                         " does not exist");
    }
    return nullptr;
}

Animator::ParamState* Animator::CheckedParam(int id, const std::string& shown, Asset::ParamKind kind,
                                             const char* op) const {
    // Binding first lets parameters be set before the first tick.
    EnsureBound();
    const ParamState* p = FindParam(id, shown, op);
    if (!p) return nullptr;
    // Kinds are not converted: SetBool on a trigger or GetFloat on an int warns and has no effect.
    if (p->param->kind != kind) {
        Console::Warning("Animator at " + Where(*this) + ": " + op + ": parameter " + Shown(id, shown) + " is a " +
                         KindName(p->param->kind) + ", not a " + KindName(kind));
        return nullptr;
    }
    // The states live in a mutable list, so a const reader may hand out a writable one.
    return const_cast<ParamState*>(p);
}

void Animator::SetParam(int id, const std::string& shown, Asset::ParamKind kind, float value, const char* op,
                        const std::string& logged) {
    // The call is logged even if the parameter is then refused.
    test::AnimatorLog::Record(*this, std::string(op) + " " + logged);
    if (ParamState* p = CheckedParam(id, shown, kind, op)) p->value = value;
}

float Animator::GetParam(int id, const std::string& shown, Asset::ParamKind kind, const char* op) const {
    const ParamState* p = CheckedParam(id, shown, kind, op);
    // A missing parameter or one of another kind reads as 0, which the getters turn into false, 0
    // or 0.0.
    return p ? p->value : 0;
}

void Animator::SetTrigger(const std::string& name) {
    SetParam(Hash(name), name, Asset::ParamKind::Trigger, 1, "SetTrigger", name);
}
void Animator::SetTrigger(int id) { SetParam(id, "", Asset::ParamKind::Trigger, 1, "SetTrigger", Shown(id, "")); }
void Animator::ResetTrigger(const std::string& name) {
    SetParam(Hash(name), name, Asset::ParamKind::Trigger, 0, "ResetTrigger", name);
}
void Animator::ResetTrigger(int id) { SetParam(id, "", Asset::ParamKind::Trigger, 0, "ResetTrigger", Shown(id, "")); }

void Animator::SetBool(const std::string& name, bool value) {
    SetParam(Hash(name), name, Asset::ParamKind::Bool, value ? 1.0f : 0.0f, "SetBool",
             name + (value ? " true" : " false"));
}
void Animator::SetBool(int id, bool value) {
    SetParam(id, "", Asset::ParamKind::Bool, value ? 1.0f : 0.0f, "SetBool",
             Shown(id, "") + (value ? " true" : " false"));
}
bool Animator::GetBool(const std::string& name) const {
    return GetParam(Hash(name), name, Asset::ParamKind::Bool, "GetBool") != 0;
}
bool Animator::GetBool(int id) const { return GetParam(id, "", Asset::ParamKind::Bool, "GetBool") != 0; }

// Held as a float, which represents whole numbers exactly up to 16777216 in magnitude.
void Animator::SetInteger(const std::string& name, int value) {
    SetParam(Hash(name), name, Asset::ParamKind::Int, static_cast<float>(value), "SetInteger",
             name + " " + std::to_string(value));
}
void Animator::SetInteger(int id, int value) {
    SetParam(id, "", Asset::ParamKind::Int, static_cast<float>(value), "SetInteger",
             Shown(id, "") + " " + std::to_string(value));
}
int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(GetParam(Hash(name), name, Asset::ParamKind::Int, "GetInteger"));
}
int Animator::GetInteger(int id) const {
    return static_cast<int>(GetParam(id, "", Asset::ParamKind::Int, "GetInteger"));
}

void Animator::SetFloat(const std::string& name, float value) {
    // fmt writes the shortest text that reads back as the same float, so 0.5 is logged as "0.5",
    // where std::to_string would give "0.500000".
    SetParam(Hash(name), name, Asset::ParamKind::Float, value, "SetFloat", fmt::format("{} {}", name, value));
}
void Animator::SetFloat(int id, float value) {
    SetParam(id, "", Asset::ParamKind::Float, value, "SetFloat", fmt::format("{} {}", Shown(id, ""), value));
}
float Animator::GetFloat(const std::string& name) const {
    return GetParam(Hash(name), name, Asset::ParamKind::Float, "GetFloat");
}
float Animator::GetFloat(int id) const { return GetParam(id, "", Asset::ParamKind::Float, "GetFloat"); }

// ---- state ----

int Animator::layerCount() const {
    // Binds first, so the count is that of the present controller, and 0 without one.
    EnsureBound();
    return static_cast<int>(layers_.size());
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    EnsureBound();
    StateInfo info;
    // A layer out of range, or one whose default state was not found, gives a default StateInfo
    // without a warning.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.state) return info;
    info.name = l.state->name;
    info.nameHash = Hash(l.state->name);
    info.length = l.state->length;
    info.speed = l.state->speed;
    info.loop = l.state->loop;
    // Counts passes as well: 3 seconds into a state of length 2 gives 1.5. A state without length
    // reports 1.
    info.normalizedTime = l.state->length > 0 ? static_cast<float>(l.time / l.state->length) : 1.0f;
    return info;
}

bool Animator::HasState(int layer, int stateHash) const {
    EnsureBound();
    // Unlike Play, -1 does not mean all layers here; it gives false.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
    for (const auto& s : layers_[static_cast<std::size_t>(layer)].layer->states) {
        if (Hash(s.name) == stateHash) return true;
    }
    return false;
}

}  // namespace engine
