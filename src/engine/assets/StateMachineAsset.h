#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataFile.h"
#include "engine/runtime/ReflectValue.h"

namespace engine {

// The description an animator runs: parameters and layers of states with timed events and transitions.
class StateMachineAsset : public AssetOfKind<AssetKind::StateMachineAsset> {
public:
    using AssetOfKind::AssetOfKind;

    enum class ParamKind { Bool, Int, Float, Trigger };
    enum class Op { Trigger, True, False, Eq, Ne, Gt, Lt };

    struct Parameter {
        std::string name;
        ParamKind kind = ParamKind::Bool;
        float defaultValue = 0;
    };
    struct Event {
        float time = 0;
        std::string method;
        ReflectValue arg;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        float speed = 1;
        std::vector<Event> events;
    };
    struct Condition {
        std::string param;
        Op op = Op::True;
        float value = 0;
    };
    struct Transition {
        std::string from;  // "any" or a state
        std::string to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // normalised
    };
    struct Layer {
        std::string name;
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;
        const State* FindState(const std::string& name) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    const Parameter* FindParameter(const std::string& name) const;

    // Reads an "engine-states" document; `path` names it in errors. Unknown names are errors.
    static std::shared_ptr<StateMachineAsset> FromJson(const Json& doc, const std::string& path);
};

}  // namespace engine
