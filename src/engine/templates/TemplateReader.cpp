/*
 * Turns JSON template text into a node tree and refuses what does not fit the registered types.
 * The work goes in two passes. The first walks nodes, components, fields and bindings from the top
 * down, checking values against the type tables and carrying the node path along for error
 * messages. The second walks the finished tree and resolves the paths of refs and bindings, which
 * may point at nodes that come later in the document. The entry points narrow from text or a disk
 * file to a document and then to its root node, and problems found here are thrown as
 * DataFormatError.
 */
#include "engine/templates/TemplateReader.h"

#include <optional>

#include "engine/assets/AssetCatalog.h"
#include "engine/console/Console.h"
#include "engine/objects/Layers.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"

namespace engine {

namespace {

// The state of one read: the name used in errors and, once the tree is built, its root. `root` is
// null during the first pass, so nothing called from Node may reach CheckTarget, which
// dereferences it.
struct Reader {
    std::string file;
    const TemplateNode* root = nullptr;

    // Never returns, so callers can use a pointer right after a null test that ends here. With a
    // file, a node path and a key, a message reads like "ui/card.template.json: Root/Icon: layer:
    // layer out of range 0-31".
    [[noreturn]] void Fail(const std::string& where, const std::string& message) const {
        throw DataFormatError(file + ": " + where + ": " + message);
    }

    // Gives a pointer into `v`, good only as long as the document lives, or null when the key is
    // absent. A key that is present with a JSON null still gives a non-null pointer.
    static const Json* Member(const Json& v, const char* key) {
        auto it = v.find(key);
        return it == v.end() ? nullptr : &*it;
    }

    // Makes a misspelt key an error instead of a setting that silently has no effect. For
    // "postion" in a transform, `known` stays false through the whole list and the read fails.
    void OnlyKeys(const Json& v, std::initializer_list<const char*> keys, const std::string& where) const {
        for (auto& [k, x] : v.items()) {
            bool known = false;
            for (const char* key : keys) known = known || k == key;
            if (!known) Fail(where, "unknown key \"" + k + "\"");
        }
    }

    // Wraps the shared value readers so their messages carry the file and place.
    template <class F>
    auto Read(const std::string& where, F&& f) const {
        // Just the data file readers run in here, as Fail puts the file name in by itself. The
        // place is handed to `f`, which passes it to the reader, so the rethrown message needs
        // only the file in front.
        try {
            return f(where);
        } catch (const DataFormatError& e) {
            throw DataFormatError(file + ": " + e.Message());
        }
    }

    // Reads a node and, by recursion, everything below it. The path grows by one name per level: a
    // child "Icon" of "Root/Panel" is reported as "Root/Panel/Icon". The paths inside refs and
    // bindings are still untested when this returns.
    TemplateNode Node(const Json& v, const std::string& parentPath) const {
        // Until the name is read, an error can only be placed at the parent, or at "root" for the
        // top node.
        if (!v.is_object()) Fail(parentPath.empty() ? "root" : parentPath, "a node is an object");
        auto* name = Member(v, "name");
        if (!name || !name->is_string()) Fail(parentPath.empty() ? "root" : parentPath, "a node needs a name");
        TemplateNode n;
        n.name = name->get<std::string>();
        const std::string path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
        // The key check waits until the path is known, so that its error names this node and not
        // the parent.
        OnlyKeys(v, {"name", "active", "tag", "layer", "transform", "rect", "components", "children", "instance"},
                 path);
        if (auto* x = Member(v, "active")) n.active = Read(path + ": active", [&](auto& w) { return datafile::Bool(*x, w); });
        if (auto* x = Member(v, "tag")) n.tag = Read(path + ": tag", [&](auto& w) { return datafile::String(*x, w); });
        // A layer comes as a name or as a number and is stored as a number either way. A negative
        // result of the name lookup is taken as not found. A number must lie in 0 to 31, so 31
        // passes and 32 fails.
        if (auto* x = Member(v, "layer")) {
            if (x->is_string()) {
                n.layer = Layers::NameToLayer(x->get<std::string>());
                if (n.layer < 0) Fail(path + ": layer", "unknown layer \"" + x->get<std::string>() + "\"");
            } else {
                n.layer = Read(path + ": layer", [&](auto& w) { return datafile::Integer(*x, w); });
                if (n.layer < 0 || n.layer > 31) Fail(path + ": layer", "layer out of range 0-31");
            }
        }
        if (auto* t = Member(v, "transform")) {
            if (!t->is_object()) Fail(path + ": transform", "expected an object");
            OnlyKeys(*t, {"position", "euler", "quat", "scale"}, path + ": transform");
            TemplateTransform tr;
            if (auto* x = Member(*t, "position")) tr.position = Read(path + ": transform.position", [&](auto& w) { return datafile::ReadVector3(*x, w); });
            if (auto* x = Member(*t, "euler")) tr.euler = Read(path + ": transform.euler", [&](auto& w) { return datafile::ReadVector3(*x, w); });
            if (auto* x = Member(*t, "quat")) {
                Vector4 q = Read(path + ": transform.quat", [&](auto& w) { return datafile::ReadVector4(*x, w); });
                // The four numbers are taken in the order x, y, z, w and passed on as they are;
                // nothing is normalised here.
                tr.quat = Quaternion(q.x, q.y, q.z, q.w);
            }
            // Both describe the same rotation, so one would have to override the other. The test
            // is on presence: an identity quat beside an euler is refused as well.
            if (tr.euler && tr.quat) Fail(path + ": transform", "give euler or quat, not both");
            if (auto* x = Member(*t, "scale")) tr.scale = Read(path + ": transform.scale", [&](auto& w) { return datafile::ReadVector3(*x, w); });
            n.transform = tr;
        }
        if (auto* r = Member(v, "rect")) {
            if (!r->is_object()) Fail(path + ": rect", "expected an object");
            OnlyKeys(*r, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}, path + ": rect");
            TemplateRect rect;
            // Writes only when the key is there, so an omitted key keeps the default that
            // TemplateRect starts with.
            auto vec2 = [&](const char* key, Vector2& out) {
                if (auto* x = Member(*r, key)) {
                    out = Read(path + ": rect." + key, [&](auto& w) { return datafile::ReadVector2(*x, w); });
                }
            };
            vec2("anchorMin", rect.anchorMin);
            vec2("anchorMax", rect.anchorMax);
            vec2("pivot", rect.pivot);
            vec2("anchoredPosition", rect.anchoredPosition);
            vec2("sizeDelta", rect.sizeDelta);
            n.rect = rect;
        }
        if (auto* inst = Member(v, "instance")) {
            n.instance = Read(path + ": instance", [&](auto& w) { return datafile::String(*inst, w); });
            // Tested for presence, so even an empty "children" array is refused. The name, active,
            // tag, layer, transform and rect of the node may still be given beside the instance.
            // Standing before the load, the test spares loading a template for a malformed node.
            if (Member(v, "components") || Member(v, "children")) {
                Fail(path, "an instance node takes no components or children of its own");
            }
            // Loading happens during the read, so a template cannot be read without the templates
            // it instances. The kind asked for is Template, which the static cast below relies on.
            auto asset = AssetCatalog::Current().LoadOrThrow(n.instance, AssetKind::Template);
            if (!asset) Fail(path + ": instance", "unknown template \"" + n.instance + "\"");
            n.instanceOf = std::static_pointer_cast<const Template>(asset);
        }
        if (auto* list = Member(v, "components")) {
            if (!list->is_array()) Fail(path + ": components", "expected an array");
            for (const auto& c : *list) {
                // A skipped component leaves just its type name on the node. The others keep their
                // document order in `components`.
                if (auto skipped = SkippedOptional(c, path)) {
                    n.skippedOptional.push_back(std::move(*skipped));
                } else {
                    n.components.push_back(Component(c, path));
                }
            }
        }
        if (auto* list = Member(v, "children")) {
            if (!list->is_array()) Fail(path + ": children", "expected an array");
            // Goes depth first: the whole subtree of a child is read before its next sibling. This
            // node's path becomes the parent path there.
            for (const auto& c : *list) n.children.push_back(Node(c, path));
        }
        return n;
    }

    // A type counts only when it has a factory to build it. One registered without a factory is
    // treated like an unknown one: an error in Component, and a reason to skip in SkippedOptional.
    static bool IsComponentType(const TypeInfo* info) {
        return info && info->factory && (info->kind == TypeKind::Component || info->kind == TypeKind::Script);
    }

    // The type of a component marked optional whose type this runtime does not know: such a component is
    // left out unread (a library below the one that registers the type builds the template without it).
    // Everything else, an optional component of a known type included, is read strictly.
    std::optional<std::string> SkippedOptional(const Json& v, const std::string& path) const {
        // A malformed component is not judged here. Returning nullopt sends it on to Component,
        // which raises the error for it.
        if (!v.is_object()) return std::nullopt;
        auto* type = Member(v, "type");
        auto* optional = Member(v, "optional");
        if (!type || !type->is_string() || !optional) return std::nullopt;
        const std::string name = type->get<std::string>();
        // Read before the type is looked up, so an "optional" that is not a boolean is an error
        // whether or not the type is known.
        const bool marked = Read(path + ": " + name + ".optional", [&](auto& w) { return datafile::Bool(*optional, w); });
        // Only marked and unknown together lead to a skip. With Foo unregistered, {"type": "Foo",
        // "optional": true} gives "Foo", while "optional": false goes on to Component and fails
        // there as an unknown type. The fields and events of a skipped component are not looked
        // at, since no table describes them.
        if (!marked || IsComponentType(TypeRegistry::Current().Find(name))) return std::nullopt;
        return name;
    }

    // Reads a component against the tables of its own type, which decide what field and event
    // names exist and what shape each value must have. The result is a description by name; no
    // component is created here.
    TemplateComponent Component(const Json& v, const std::string& path) const {
        if (!v.is_object()) Fail(path, "a component is an object");
        auto* type = Member(v, "type");
        if (!type || !type->is_string()) Fail(path, "a component needs a type");
        TemplateComponent c;
        c.type = type->get<std::string>();
        OnlyKeys(v, {"type", "enabled", "optional", "fields", "events"}, path + ": " + c.type);
        const TypeInfo* info = TypeRegistry::Current().Find(c.type);
        if (!IsComponentType(info)) Fail(path, "unknown component type \"" + c.type + "\"");
        if (auto* x = Member(v, "optional")) {
            c.optional = Read(path + ": " + c.type + ".optional", [&](auto& w) { return datafile::Bool(*x, w); });
        }
        if (auto* x = Member(v, "enabled")) {
            c.enabled = Read(path + ": " + c.type + ".enabled", [&](auto& w) { return datafile::Bool(*x, w); });
        }
        if (auto* fields = Member(v, "fields")) {
            if (!fields->is_object()) Fail(path + ": " + c.type + ".fields", "expected an object");
            for (auto& [name, value] : fields->items()) {
                // The lookup includes the bases, so a field declared by a base type can be set on
                // a derived component. The result is used only after the null test below.
                const FieldSpec* field = TemplateTypes::FindField(info, name);
                const std::string where = path + ": " + c.type + "." + name;
                if (!field) Fail(path + ": " + c.type, "unknown field \"" + name + "\"");
                c.fields.emplace_back(name, Value(value, field->type, where));
            }
        }
        if (auto* events = Member(v, "events")) {
            if (!events->is_object()) Fail(path + ": " + c.type + ".events", "expected an object");
            for (auto& [name, list] : events->items()) {
                const std::string where = path + ": " + c.type + "." + name;
                const EventSpec* event = TemplateTypes::FindEvent(info, name);
                if (!event) Fail(path + ": " + c.type, "unknown event \"" + name + "\"");
                if (!list.is_array()) Fail(where, "expected an array of bindings");
                std::vector<BindingDesc> bindings;
                // Here only the shape of a binding is checked. Whether its target, component and
                // method exist has to wait for Check, since the target node may not have been read
                // yet.
                for (const auto& b : list) bindings.push_back(Binding(b, where));
                c.events.emplace_back(name, std::move(bindings));
            }
        }
        return c;
    }

    // Reads the description of one listener call. The target, component and method are required.
    // The argument is fixed by "arg", passed through from the event with "dynamic", or absent.
    BindingDesc Binding(const Json& v, const std::string& where) const {
        if (!v.is_object()) Fail(where, "a binding is an object");
        OnlyKeys(v, {"target", "component", "method", "arg", "dynamic"}, where);
        BindingDesc b;
        auto str = [&](const char* key) {
            auto* x = Member(v, key);
            if (!x) Fail(where, std::string("a binding needs \"") + key + "\"");
            return Read(where + "." + key, [&](auto& w) { return datafile::String(*x, w); });
        };
        b.target = str("target");
        b.component = str("component");
        b.method = str("method");
        // Must come before "arg", whose first test looks at `b.dynamic`.
        if (auto* d = Member(v, "dynamic")) b.dynamic = Read(where + ".dynamic", [&](auto& w) { return datafile::Bool(*d, w); });
        if (auto* a = Member(v, "arg")) {
            if (b.dynamic) Fail(where, "a dynamic binding takes no arg");
            // The single key names the kind of the value. {"int": 3} and {"float": 3} are
            // therefore different arguments and not interchangeable, because Check compares the
            // kind with the method's parameter without converting.
            if (!a->is_object() || a->size() != 1) Fail(where + ".arg", "expected one of bool, int, float, string, ref");
            const std::string k = a->begin().key();
            const Json& x = a->begin().value();
            const std::string w = where + ".arg." + k;
            // A ref argument is stored with an empty component, which makes it a path to an
            // object; Check then tests only that the path resolves.
            if (k == "bool") b.arg = Read(w, [&](auto& ww) { return datafile::Bool(x, ww); });
            else if (k == "int") b.arg = Read(w, [&](auto& ww) { return static_cast<std::int32_t>(datafile::Integer(x, ww)); });
            else if (k == "float") b.arg = Read(w, [&](auto& ww) { return datafile::Number(x, ww); });
            else if (k == "string") b.arg = Read(w, [&](auto& ww) { return datafile::String(x, ww); });
            else if (k == "ref") b.arg = PathRef{Read(w, [&](auto& ww) { return datafile::String(x, ww); }), ""};
            else Fail(where + ".arg", "unknown argument kind \"" + k + "\"");
        }
        return b;
    }

    // Converts a JSON value to the shape the field's type asks for, recursing for lists and
    // records. `where` grows with the nesting, as in "Root: Foo.items[2].name", so an error points
    // at the exact value. Null is turned into an empty FieldValue for refs and assets only.
    FieldValue Value(const Json& v, const ValueType& type, const std::string& where) const {
        // Ends in Fail and so never returns; the lines after each use can rely on the kind just
        // tested.
        auto kindError = [&](const std::string& expected) {
            Fail(where, "expected " + expected + ", got " + datafile::KindName(v));
        };
        switch (type.kind) {
            case ValueKind::Bool:
                if (!v.is_boolean()) kindError("a boolean");
                return v.get<bool>();
            case ValueKind::Int:
                // A number written as 2.0 is floating point to the JSON library and is refused
                // here, while the Float case takes both 2 and 2.5.
                if (!v.is_number_integer()) kindError("an integer");
                return static_cast<std::int32_t>(Read(where, [&](auto& w) { return datafile::Integer(v, w); }));
            case ValueKind::Float:
                if (!v.is_number()) kindError("a number");
                return v.get<float>();
            case ValueKind::String:
                if (!v.is_string()) kindError("a string");
                return v.get<std::string>();
            case ValueKind::Vector2: return Read(where, [&](auto& w) { return datafile::ReadVector2(v, w); });
            case ValueKind::Vector3: return Read(where, [&](auto& w) { return datafile::ReadVector3(v, w); });
            case ValueKind::Vector4: return Read(where, [&](auto& w) { return datafile::ReadVector4(v, w); });
            case ValueKind::Color: return Read(where, [&](auto& w) { return datafile::ReadColor(v, w); });
            case ValueKind::Enum: {
                // The enum must be in the template table, and only its registered names are
                // accepted, so a bare number fails. The result keeps the name together with its
                // number.
                const EnumSpec* e = TemplateTypes::Current().FindEnum(type.type);
                if (!e) Fail(where, "the enum type is not registered for templates");
                if (!v.is_string()) kindError("an enum name of " + e->name);
                const std::int64_t* value = e->ValueOf(v.get<std::string>());
                if (!value) Fail(where, "unknown enum name \"" + v.get<std::string>() + "\" of " + e->name);
                return EnumChoice{v.get<std::string>(), *value};
            }
            case ValueKind::ObjectRef:
            case ValueKind::ComponentRef: {
                if (v.is_null()) return FieldValue();
                if (!v.is_object() || !Member(v, "ref")) kindError("{\"ref\": path}");
                OnlyKeys(v, {"ref", "component"}, where);
                PathRef r;
                r.path = Read(where + ".ref", [&](auto& w) { return datafile::String(v.at("ref"), w); });
                if (auto* c = Member(v, "component")) {
                    r.component = Read(where + ".component", [&](auto& w) { return datafile::String(*c, w); });
                }
                const TypeRegistry& types = TypeRegistry::Current();
                if (type.kind == ValueKind::ComponentRef) {
                    // A path alone names a node, so a component ref must also say which component
                    // it means. For an object ref the rule is the reverse, and a component is
                    // refused.
                    if (r.component.empty()) Fail(where, "a component ref needs \"component\"");
                    const TypeInfo* named = types.Find(r.component);
                    if (!named) Fail(where, "unknown component type \"" + r.component + "\"");
                    const TypeInfo* wanted = types.Find(type.type);
                    // The named component must be the field's type or derive from it. When the
                    // field's own type is not in the registry, `wanted` is null and this test is
                    // left out; the second pass still looks for the named component on the target
                    // node.
                    if (wanted && !TypeRegistry::IsA(named, wanted)) {
                        Fail(where, "\"" + r.component + "\" is not a " + wanted->simpleName);
                    }
                } else if (!r.component.empty()) {
                    Fail(where, "an object ref takes no component");
                }
                return r;
            }
            case ValueKind::Asset: {
                if (v.is_null()) return FieldValue();
                if (!v.is_object() || v.size() != 1) kindError("an asset {\"<kind>\": path}");
                const std::string key = v.begin().key();
                const Json& x = v.begin().value();
                const AssetKind kind = type.asset;
                // The key must suit the asset kind of the field. "asset" goes with any kind,
                // "clip" with sounds and movies, and the others with their own kind, so
                // {"texture": path} on a sprite field fails.
                bool fits = key == "asset" || (key == "sprite" && kind == AssetKind::Sprite) ||
                            (key == "material" && kind == AssetKind::Material) ||
                            (key == "template" && kind == AssetKind::Template) ||
                            (key == "texture" && kind == AssetKind::Texture) ||
                            (key == "clip" && (kind == AssetKind::SoundClip || kind == AssetKind::MovieClip));
                if (!fits) Fail(where, "expected a " + std::string(ToString(kind)) + ", got \"" + key + "\"");
                std::string path = Read(where + "." + key, [&](auto& w) { return datafile::String(x, w); });
                // The value returned carries the key and the path, not the asset, so whoever
                // applies the template has to look it up. A missing asset of a kind other than
                // sprite or material stops the read.
                if (!AssetCatalog::Current().Exists(path, kind)) {
                    if (kind == AssetKind::Sprite || kind == AssetKind::Material) {
                        Console::Warning(file + ": " + where + ": " + ToString(kind) + " \"" + path +
                                         "\" not found; left empty");
                        return FieldValue();
                    }
                    Fail(where, "unknown " + std::string(ToString(kind)) + " \"" + path + "\"");
                }
                return AssetPath{key, path};
            }
            case ValueKind::Curve: {
                if (!v.is_object() || !Member(v, "curve")) kindError("{\"curve\": keys}");
                OnlyKeys(v, {"curve", "pre", "post"}, where);
                CurveValue c;
                const Json& keys = v.at("curve");
                if (!keys.is_array()) Fail(where + ".curve", "expected an array of keys");
                // Each key is read as a four-component vector whose parts go in order into the
                // curve key. Keys stay in document order, and an empty array gives a curve without
                // keys.
                for (const auto& k : keys) {
                    auto f = Read(where + ".curve", [&](auto& w) { return datafile::ReadVector4(k, w); });
                    c.keys.push_back({f.x, f.y, f.z, f.w});
                }
                // Leaves the default of CurveValue in place when the key is absent. The names are
                // compared exactly, so "clamp" is an error.
                auto wrap = [&](const char* key, CurveWrap& out) {
                    if (auto* x = Member(v, key)) {
                        std::string s = Read(where + "." + key, [&](auto& w) { return datafile::String(*x, w); });
                        if (s == "Clamp") out = CurveWrap::Clamp;
                        else if (s == "Loop") out = CurveWrap::Loop;
                        else if (s == "PingPong") out = CurveWrap::PingPong;
                        else Fail(where + "." + key, "unknown enum name \"" + s + "\" of CurveWrap");
                    }
                };
                wrap("pre", c.pre);
                wrap("post", c.post);
                return c;
            }
            case ValueKind::List: {
                if (!v.is_array()) kindError("an array");
                ValueList out;
                for (std::size_t i = 0; i < v.size(); ++i) {
                    // `element` is dereferenced without a test, so a List type must carry one;
                    // FieldCodec sets it for vectors. An empty array gives an empty list.
                    out.push_back(Value(v[i], *type.element, where + "[" + std::to_string(i) + "]"));
                }
                return out;
            }
            case ValueKind::Record: {
                const RecordSpec* r = TemplateTypes::Current().FindRecord(type.type);
                if (!r) Fail(where, "the record type is not registered for templates");
                if (!v.is_object()) kindError("a " + r->name + " object");
                // Names and values are parallel lists: entry i of one belongs to entry i of the
                // other. CheckRefs and the record codec index them that way, so the two pushes
                // below belong together. Fields that the document leaves out have no entry.
                ValueRecord out;
                for (auto& [name, x] : v.items()) {
                    const FieldSpec* f = r->FindField(name);
                    if (!f) Fail(where, "unknown field \"" + name + "\" of " + r->name);
                    out.names.push_back(name);
                    out.values.push_back(Value(x, f->type, where + "." + name));
                }
                return out;
            }
        }
        // Reached only by a kind without a case above. As Fail does not return, the function needs
        // no value here.
        Fail(where, "unsupported value");
    }

    // ---- second pass: paths and bindings against the finished tree ----

    void CheckRefs(const FieldValue& v, const std::string& where) const {
        // Refs can sit at any depth, so the walk goes into lists and records; other values have
        // nothing to check. An error inside a list names the list without an index. An object ref
        // has an empty component, so only its path is tested.
        if (auto* r = v.As<PathRef>()) {
            CheckTarget(r->path, r->component, where);
        } else if (auto* list = v.As<ValueList>()) {
            for (const auto& x : *list) CheckRefs(x, where);
        } else if (auto* rec = v.As<ValueRecord>()) {
            for (std::size_t i = 0; i < rec->values.size(); ++i) CheckRefs(rec->values[i], where + "." + rec->names[i]);
        }
    }

    // Finds the node at `path` and a component on it that satisfies `component`. Returns null when
    // no component is asked for and otherwise the type found; it throws when the node or the
    // component is missing.
    const TypeInfo* CheckTarget(const std::string& path, const std::string& component, const std::string& where) const {
        const TemplateNode* target = root->Resolve(path);
        if (!target) Fail(where, "bad path \"" + path + "\"");
        if (component.empty()) return nullptr;
        const TypeRegistry& types = TypeRegistry::Current();
        const TypeInfo* wanted = types.Find(component);
        if (!wanted) Fail(where, "unknown component type \"" + component + "\"");
        // Transform is accepted on any node without a look at its components. UiRect is accepted
        // when the node has a rect or instances a template; a plain node without a rect goes on to
        // the search below.
        if (component == "Transform" || (component == "UiRect" && (target->rect || target->instanceOf))) return wanted;
        // Returns the type found and not the one asked for, so a binding that names a base type
        // can call a method of the derived component. With several matches the first in the list
        // wins.
        for (const auto& c : target->BuiltComponents()) {
            if (TypeRegistry::IsA(types.Find(c.type), wanted)) return types.Find(c.type);
        }
        Fail(where, "no " + component + " at \"" + path + "\"");
    }

    // The second pass, over a node and its children. It builds the same paths as Node, so errors
    // of both passes name places alike. The first pass has already found each component type and
    // event, which is why `owner` and `event` are used without null tests.
    void Check(const TemplateNode& n, const std::string& parentPath) const {
        const std::string path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
        for (const auto& c : n.components) {
            for (const auto& [name, value] : c.fields) CheckRefs(value, path + ": " + c.type + "." + name);
            const TypeInfo* owner = TypeRegistry::Current().Find(c.type);
            for (const auto& [name, bindings] : c.events) {
                const EventSpec* event = TemplateTypes::FindEvent(owner, name);
                for (const auto& b : bindings) {
                    const std::string where = path + ": " + c.type + "." + name;
                    const TypeInfo* target = CheckTarget(b.target, b.component, where);
                    // CheckTarget returns null only for an empty component name, so this catches a
                    // binding with "component": "".
                    if (!target) Fail(where, "a binding needs a component");
                    const MethodInfo* m = target->FindMethod(b.method);
                    if (!m) Fail(where, "unknown method \"" + b.method + "\" of " + b.component);
                    std::size_t argKind = 0;
                    // The index of the held argument serves as its kind number, on the same scale
                    // as the kinds of events and methods. Index 5 is a ref, whose path is checked
                    // as well. Without an argument the kind stays 0.
                    switch (b.arg.index()) {
                        case 1: argKind = 1; break;
                        case 2: argKind = 2; break;
                        case 3: argKind = 3; break;
                        case 4: argKind = 4; break;
                        case 5:
                            argKind = 5;
                            CheckTarget(std::get<PathRef>(b.arg).path, "", where + ".arg");
                            break;
                        default: break;
                    }
                    // A dynamic binding holds no argument, so its kind is the one the event
                    // passes.
                    if (b.dynamic) {
                        if (event->argKind == 0) Fail(where, "the event passes no argument for a dynamic binding");
                        argKind = event->argKind;
                    }
                    // Kind 0 needs a method without parameters; any other kind needs one parameter
                    // of exactly that kind. An int argument has kind 2, so a method whose
                    // parameter has kind 3 is refused, even though a number could be converted.
                    if (m->arity != (argKind == 0 ? 0 : 1) || (argKind != 0 && m->argKind != argKind)) {
                        Fail(where, "method \"" + b.method + "\" does not take that argument");
                    }
                }
            }
        }
        // An instance node has no children of its own, so the walk does not enter the template it
        // instances.
        for (const auto& child : n.children) Check(child, path);
    }
};

}  // namespace

TemplateNode TemplateReader::ReadRootNode(const Json& node, const std::string& file) {
    // The tree does not exist yet, so the reader starts without a root. Setting it must come
    // between Node and Check, because Check resolves paths through it.
    Reader r{file, nullptr};
    TemplateNode root = r.Node(node, "");
    // Points at the local tree and is used only by Check on the next line; the reader ends with
    // this function.
    r.root = &root;
    r.Check(root, "");
    return root;
}

std::shared_ptr<Template> TemplateReader::FromJson(const Json& doc, const std::string& path) {
    // Built from the logical path and not from the disk location, so errors name the same file for
    // each entry point: "ui/card" gives "ui/card.template.json".
    const std::string file = path + ".template.json";
    // Checked first, so a foreign document fails on its format or version and not on some unknown
    // key.
    datafile::RequireFormat(doc, "engine-template", 1, file);
    // Serves just for the key check and needs no root; ReadRootNode makes a reader of its own.
    Reader r{file, nullptr};
    r.OnlyKeys(doc, {"format", "version", "root"}, "document");
    auto* root = Reader::Member(doc, "root");
    if (!root) throw DataFormatError(file + ": the document has no root");
    auto t = std::make_shared<Template>(path);
    t->root = ReadRootNode(*root, file);
    return t;
}

std::shared_ptr<Template> TemplateReader::Parse(const std::string& text, const std::string& path) {
    return FromJson(datafile::Parse(text, path + ".template.json"), path);
}

// `file` says where the text is on disk, while `path` is the name that the template and its errors
// carry.
std::shared_ptr<Template> TemplateReader::ReadFile(const std::filesystem::path& file, const std::string& path) {
    return FromJson(datafile::ReadFile(file, path + ".template.json"), path);
}

}  // namespace engine
