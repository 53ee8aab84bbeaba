/*
 * Builds a StateMachineAsset from a parsed "engine-states" JSON document, checking it as it goes.
 * FromJson reads the parameters first, then each layer's states, its default state and its
 * transitions, because later parts refer to earlier ones by name. Each object passes OnlyKeys
 * before its fields are read through Required or datafile::Optional. The location string grows
 * with the nesting, as in "layers[0].states[2].events[1]", so an error points at the exact
 * element. Problems are thrown as DataFormatError, and the half-built asset is then dropped.
 */
#include "engine/assets/StateMachineAsset.h"

#include "engine/runtime/FindByName.h"

namespace engine {

namespace {

// Returns a reference into `v`, so the document must outlive its use. Only absence is checked
// here; whether the value has the right type is left to the reader the result is passed to.
const Json& Required(const Json& v, const char* key, const std::string& where) {
    auto it = v.find(key);
    if (it == v.end()) throw DataFormatError(where + ": \"" + key + "\" is missing");
    return *it;
}

// Catches misspelt optional fields, which would otherwise silently leave their defaults in place.
// A new field in the format must also be added to the key list at its call, or documents that use
// it are refused.
void OnlyKeys(const Json& v, std::initializer_list<const char*> keys, const std::string& where) {
    if (!v.is_object()) throw DataFormatError(where + ": expected an object, got " + datafile::KindName(v));
    for (auto& [k, x] : v.items()) {
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) throw DataFormatError(where + ": unknown field \"" + k + "\"");
    }
}

// Integers are tested before numbers because is_number() is true for both. So 2 stays an integer
// while 2.5 becomes a float, and the event's argument keeps the type written in the document.
ReflectValue EventArg(const Json& v, const std::string& where) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) return datafile::Integer(v, where);
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    throw DataFormatError(where + ": expected a bool, number or string, got " + datafile::KindName(v));
}

}  // namespace

// Looks only in this layer, so a default or a transition cannot name a state of another layer.
const StateMachineAsset::State* StateMachineAsset::Layer::FindState(const std::string& n) const {
    return FindByName(states, n);
}

// FromJson uses it in both senses: a new parameter's name must not be found yet, while a
// condition's must be.
const StateMachineAsset::Parameter* StateMachineAsset::FindParameter(const std::string& n) const {
    return FindByName(parameters, n);
}

std::shared_ptr<StateMachineAsset> StateMachineAsset::FromJson(const Json& doc, const std::string& path) {
    // The suffix appears only in error messages; the asset itself is made with the bare path.
    const std::string file = path + ".states.json";
    datafile::RequireFormat(doc, "engine-states", 1, file);
    OnlyKeys(doc, {"format", "version", "parameters", "layers"}, file);
    auto sm = std::make_shared<StateMachineAsset>(path);
    const Json& params = datafile::Array(doc, "parameters", file);
    for (std::size_t i = 0; i < params.size(); ++i) {
        std::string w = file + ": parameters[" + std::to_string(i) + "]";
        OnlyKeys(params[i], {"name", "kind", "default"}, w);
        Parameter p;
        p.name = datafile::String(Required(params[i], "name", w), w + ".name");
        std::string kind = datafile::String(Required(params[i], "kind", w), w + ".kind");
        if (kind == "bool") p.kind = ParamKind::Bool;
        else if (kind == "int") p.kind = ParamKind::Int;
        else if (kind == "float") p.kind = ParamKind::Float;
        else if (kind == "trigger") p.kind = ParamKind::Trigger;
        else throw DataFormatError(w + ".kind: unknown kind \"" + kind + "\"");
        // Every kind keeps its default in one float, so a JSON bool becomes 1 or 0 and a number is
        // stored as it is. Without a default the value stays 0.
        if (auto* d = datafile::Optional(params[i], "default")) {
            p.defaultValue = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : datafile::Number(*d, w + ".default");
        }
        // Checked before the push, otherwise the parameter would find itself.
        if (sm->FindParameter(p.name)) throw DataFormatError(w + ": parameter \"" + p.name + "\" is listed twice");
        sm->parameters.push_back(p);
    }
    const Json& layers = datafile::Array(doc, "layers", file);
    for (std::size_t li = 0; li < layers.size(); ++li) {
        std::string lw = file + ": layers[" + std::to_string(li) + "]";
        OnlyKeys(layers[li], {"name", "default", "states", "transitions"}, lw);
        Layer layer;
        layer.name = datafile::String(Required(layers[li], "name", lw), lw + ".name");
        const Json& states = datafile::Array(layers[li], "states", lw);
        for (std::size_t si = 0; si < states.size(); ++si) {
            std::string sw = lw + ".states[" + std::to_string(si) + "]";
            OnlyKeys(states[si], {"name", "length", "loop", "speed", "events"}, sw);
            State s;
            s.name = datafile::String(Required(states[si], "name", sw), sw + ".name");
            // An absent field keeps the default of State: length 1, no loop, speed 1.
            if (auto* x = datafile::Optional(states[si], "length")) s.length = datafile::Number(*x, sw + ".length");
            if (auto* x = datafile::Optional(states[si], "loop")) s.loop = datafile::Bool(*x, sw + ".loop");
            if (auto* x = datafile::Optional(states[si], "speed")) s.speed = datafile::Number(*x, sw + ".speed");
            const Json& events = datafile::Array(states[si], "events", sw);
            for (std::size_t ei = 0; ei < events.size(); ++ei) {
                std::string ew = sw + ".events[" + std::to_string(ei) + "]";
                OnlyKeys(events[ei], {"time", "method", "arg"}, ew);
                Event e;
                e.time = datafile::Number(Required(events[ei], "time", ew), ew + ".time");
                e.method = datafile::String(Required(events[ei], "method", ew), ew + ".method");
                if (auto* a = datafile::Optional(events[ei], "arg")) e.arg = EventArg(*a, ew + ".arg");
                s.events.push_back(std::move(e));
            }
            layer.states.push_back(std::move(s));
        }
        // Without an explicit default the first listed state is taken: for idle and run, that is
        // idle. A layer without states gets an empty name.
        layer.defaultState = layer.states.empty() ? "" : layer.states.front().name;
        if (auto* d = datafile::Optional(layers[li], "default")) {
            layer.defaultState = datafile::String(*d, lw + ".default");
            // All the layer's states are in place by now, so the default may name one listed
            // anywhere in it.
            if (!layer.FindState(layer.defaultState)) {
                throw DataFormatError(lw + ".default: unknown state \"" + layer.defaultState + "\"");
            }
        }
        // Read after the states, whatever the order of the fields in the document, so both ends of
        // a transition can be checked at once.
        const Json& transitions = datafile::Array(layers[li], "transitions", lw);
        for (std::size_t ti = 0; ti < transitions.size(); ++ti) {
            std::string tw = lw + ".transitions[" + std::to_string(ti) + "]";
            OnlyKeys(transitions[ti], {"from", "to", "conditions", "exitTime"}, tw);
            Transition t;
            t.from = datafile::String(Required(transitions[ti], "from", tw), tw + ".from");
            t.to = datafile::String(Required(transitions[ti], "to", tw), tw + ".to");
            // "any" is accepted as a source without a state of that name. The target has no such
            // exception and must be a listed state.
            if (t.from != "any" && !layer.FindState(t.from)) {
                throw DataFormatError(tw + ".from: unknown state \"" + t.from + "\"");
            }
            if (!layer.FindState(t.to)) throw DataFormatError(tw + ".to: unknown state \"" + t.to + "\"");
            // Left unset when absent, which stays distinct from an exit time of 0.
            if (auto* x = datafile::Optional(transitions[ti], "exitTime"))
                t.exitTime = datafile::Number(*x, tw + ".exitTime");
            const Json& conditions = datafile::Array(transitions[ti], "conditions", tw);
            for (std::size_t ci = 0; ci < conditions.size(); ++ci) {
                std::string cw = tw + ".conditions[" + std::to_string(ci) + "]";
                OnlyKeys(conditions[ci], {"param", "op", "value"}, cw);
                Condition c;
                c.param = datafile::String(Required(conditions[ci], "param", cw), cw + ".param");
                // Parameters belong to the whole asset, so conditions in different layers can test
                // the same one.
                if (!sm->FindParameter(c.param)) throw DataFormatError(cw + ".param: unknown parameter \"" + c.param + "\"");
                std::string op = datafile::String(Required(conditions[ci], "op", cw), cw + ".op");
                // The spellings accepted in documents. A new Op needs a row here before a document
                // can use it.
                static const std::pair<const char*, Op> ops[] = {{"trigger", Op::Trigger}, {"true", Op::True},
                                                                 {"false", Op::False},     {"eq", Op::Eq},
                                                                 {"ne", Op::Ne},           {"gt", Op::Gt},
                                                                 {"lt", Op::Lt}};
                bool found = false;
                for (auto& [name, value] : ops) {
                    if (op == name) {
                        c.op = value;
                        found = true;
                    }
                }
                if (!found) throw DataFormatError(cw + ".op: unknown op \"" + op + "\"");
                // An absent value leaves 0, so a "gt" condition written without one carries 0 as
                // its operand.
                if (auto* v = datafile::Optional(conditions[ci], "value"))
                    c.value = datafile::Number(*v, cw + ".value");
                t.conditions.push_back(c);
            }
            layer.transitions.push_back(std::move(t));
        }
        // The layer is moved in only once it is complete, so nothing may use the local `layer`
        // after this.
        sm->layers.push_back(std::move(layer));
    }
    return sm;
}

}  // namespace engine
