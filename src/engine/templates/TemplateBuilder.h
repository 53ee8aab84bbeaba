#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataFile.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/templates/Template.h"

namespace engine {

// Builds a template in code. It writes the same description the files hold, and Build reads it through
// the file reader, so a built template passes the same checks and equals its loaded twin:
//   TemplateBuilder b("Templates/UI/UIDemoForm");
//   auto root = b.Root("UIDemoForm").Rect(Stretch);
//   root.Child("Bg/Title").Add("Text").Set("text", "brul_标题");   // creates the path
//   root.Add("UIDemoForm").Ref("titleText", "Bg/Title", "Text").Set("StayTime", 2.5f);
class TemplateBuilder {
public:
    class ComponentRef {
    public:
        ComponentRef& Enabled(bool enabled);
        // Marks the component "optional": left out, with no error, where its type is not registered.
        ComponentRef& Optional();
        ComponentRef& Set(const std::string& field, bool value) { return Raw(field, Json(value)); }
        ComponentRef& Set(const std::string& field, int value) { return Raw(field, Json(value)); }
        ComponentRef& Set(const std::string& field, float value) { return Raw(field, datafile::FloatJson(value)); }
        ComponentRef& Set(const std::string& field, double value) {
            return Raw(field, datafile::FloatJson(static_cast<float>(value)));
        }
        // Strings and enum member names.
        ComponentRef& Set(const std::string& field, const char* value) { return Raw(field, Json(value)); }
        ComponentRef& Set(const std::string& field, const std::string& value) { return Raw(field, Json(value)); }
        ComponentRef& Set(const std::string& field, Vector2 v) { return Raw(field, datafile::VectorJson({v.x, v.y})); }
        ComponentRef& Set(const std::string& field, Vector3 v) {
            return Raw(field, datafile::VectorJson({v.x, v.y, v.z}));
        }
        ComponentRef& Set(const std::string& field, Vector4 v) {
            return Raw(field, datafile::VectorJson({v.x, v.y, v.z, v.w}));
        }
        ComponentRef& Set(const std::string& field, Color c) { return Raw(field, datafile::ColorJson(c)); }
        // Any value in its file form (lists, records, curves).
        ComponentRef& Raw(const std::string& field, Json value);
        // {"ref": path} or {"ref": path, "component": type}.
        ComponentRef& Ref(const std::string& field, const std::string& path, const std::string& component = "");
        // key is "sprite", "material", "template", "clip", "texture" or "asset".
        ComponentRef& Asset(const std::string& field, const std::string& key, const std::string& path);
        ComponentRef& Sprite(const std::string& field, const std::string& path) { return Asset(field, "sprite", path); }

        ComponentRef& OnEvent(const std::string& event, const std::string& target, const std::string& component,
                              const std::string& method);
        // With a fixed argument: {"bool"|"int"|"float"|"string": v} or {"ref": path}.
        ComponentRef& OnEvent(const std::string& event, const std::string& target, const std::string& component,
                              const std::string& method, Json arg);
        ComponentRef& OnEventDynamic(const std::string& event, const std::string& target, const std::string& component,
                                     const std::string& method);

    private:
        friend class TemplateBuilder;
        ComponentRef(TemplateBuilder* b, std::string pointer) : b_(b), pointer_(std::move(pointer)) {}
        Json& Self() const;
        ComponentRef& Bind(const std::string& event, Json binding);

        TemplateBuilder* b_;
        std::string pointer_;
    };

    class NodeRef {
    public:
        NodeRef& Rect(StretchRect);
        NodeRef& Rect(const TemplateRect& rect);
        NodeRef& Active(bool active);
        NodeRef& Tag(const std::string& tag);
        NodeRef& Layer(int layer);
        NodeRef& Layer(const std::string& layerName);
        NodeRef& Position(Vector3 position);
        NodeRef& Euler(Vector3 degrees);
        NodeRef& Scale(Vector3 scale);
        NodeRef& Instance(const std::string& templatePath);
        // The node at a path below this one, made (with a rect when this node has one) where missing.
        NodeRef Child(const std::string& path);
        ComponentRef Add(const std::string& type);

    private:
        friend class TemplateBuilder;
        NodeRef(TemplateBuilder* b, std::string pointer) : b_(b), pointer_(std::move(pointer)) {}
        Json& Self() const;
        // One key of the node, or of its transform (a vector), set to the value.
        NodeRef& Put(const char* key, Json value);
        NodeRef& PutTransform(const char* key, Vector3 value);

        TemplateBuilder* b_;
        std::string pointer_;
    };

    explicit TemplateBuilder(std::string path);

    NodeRef Root(const std::string& name);
    // Checked like a file; throws DataFormatError.
    std::shared_ptr<Template> Build() const;
    const Json& Document() const { return doc_; }
    const std::string& Path() const { return path_; }

private:
    Json& At(const std::string& pointer) { return doc_[Json::json_pointer(pointer)]; }

    std::string path_;
    Json doc_;
};

namespace test {
// The plain rect tree that a named-children table needs: every path's nodes, in the order given, with a
// stretched root. Components are added afterwards.
std::shared_ptr<Template> TemplateFromPaths(const std::string& name, std::initializer_list<std::string> paths);
}  // namespace test

}  // namespace engine
