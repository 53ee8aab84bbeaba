#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationDriver.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/objects/Script.h"

namespace engine {

// Runs a state machine asset on its object: one current state per layer, parameters, transitions and
// animation events. Headless there is no pose: a state is its name, length, speed and timed events.
//
// Each frame (in the animation stage) every layer's state advances by dt x `speed` x the state's speed, the
// events whose times were passed fire, and then the layer's transitions are checked once: any-state ones
// first, then those from the current state, in the asset's order; the first whose conditions all hold (and
// whose exit time, when it has one, was reached) is taken at once, consuming the triggers it tested.
//
// An event calls the named method, registered in the type registry, on every script of the object that has
// it, with the event's argument when the method takes one; when no script has it a warning is logged.
//
// Enabling the component, or activating its object, starts again from the default states with the
// parameters at their defaults. An unknown state, parameter or id logs a warning and changes nothing.
class Animator : public Script, public Animated {
public:
    // Read again whenever it changes; the animator then starts from its default states.
    std::shared_ptr<StateMachineAsset> controller;
    float speed = 1;

    struct StateInfo {
        std::string name;
        int nameHash = 0;
        // Whole loops played plus the part of the current one: 0.5 halfway through the first pass.
        float normalizedTime = 0;
        float length = 0;
        float speed = 1;
        bool loop = false;
        bool IsName(const std::string& n) const { return name == n; }
    };

    // The id of a state or parameter name: 32-bit FNV-1a over its UTF-8 bytes, stable across runs.
    static int Hash(const std::string& name);

    // layer -1 plays the state on the first layer that has it. normalizedTime places the start.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // Headless a cross fade is instant: the same as Play.
    void CrossFade(const std::string& state, float duration, int layer = -1, float normalizedTime = 0);

    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;

    // Back to the default states at their start and the parameters at their defaults.
    void Rebind();

    // An empty info (no name) for a layer that does not exist or has no state.
    StateInfo CurrentState(int layer = 0) const;
    bool HasState(int layer, int stateHash) const;
    bool HasState(int layer, const std::string& state) const { return HasState(layer, Hash(state)); }
    int layerCount() const;
    bool HasController() const { return controller != nullptr; }

    // Advances by dt seconds (before `speed`) as one frame does.
    void Advance(float dt);

    void OnCreated() override;
    void OnEnabled() override;
    void AnimationTick(float scaledDelta, float unscaledDelta) override;

private:
    using Asset = StateMachineAsset;

    struct LayerState {
        const Asset::Layer* layer = nullptr;
        const Asset::State* state = nullptr;
        double time = 0;  // seconds into the state
        bool fresh = true;  // events at the start time have not been looked at yet
    };
    struct ParamState {
        const Asset::Parameter* param = nullptr;
        int hash = 0;
        float value = 0;
    };

    // Const: a controller assigned in code is taken up by the next call, reads included.
    void Bind() const;
    bool EnsureBound() const;
    ParamState* FindParam(int id, const std::string& shown, const char* op);
    const ParamState* FindParam(int id, const std::string& shown, const char* op) const;
    // The parameter when it exists and is of `kind`; null after a warning otherwise.
    ParamState* CheckedParam(int id, const std::string& shown, Asset::ParamKind kind, const char* op) const;
    // Records "<op> <logged>" for the tests' log, then sets the value.
    void SetParam(int id, const std::string& shown, Asset::ParamKind kind, float value, const char* op,
                  const std::string& logged);
    float GetParam(int id, const std::string& shown, Asset::ParamKind kind, const char* op) const;
    void PlayOn(int stateHash, const std::string& shown, int layer, float normalizedTime);
    void Enter(LayerState& layer, const Asset::State& state, float normalizedTime);
    // False when a callback took the animator or its object away.
    bool FireEvents(LayerState& layer, double from, double to, bool inclusive);
    bool SendEvent(const Asset::Event& event);
    void CheckTransitions(LayerState& layer);
    bool Holds(const Asset::Condition& condition) const;
    bool Usable() const;

    mutable std::shared_ptr<StateMachineAsset> bound_;
    mutable std::vector<LayerState> layers_;
    mutable std::vector<ParamState> params_;
    mutable std::uint64_t generation_ = 0;  // bumped by every rebind and play, so a walk stops when a callback moved on
};

}  // namespace engine
