/*
 * Writes an object tree as text by walking it depth first, each parent before its children,
 * appending to one shared string. Numbers go through one formatter so equal values read the same
 * in each dump.
 */
#include "engine/ui/DumpTree.h"

#include <fmt/format.h>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::string Num(float v) {
    if (v == 0) v = 0;  // no "-0"
    // Six significant digits without trailing zeros: 1.0 prints as "1".
    return fmt::format("{:g}", v);
}

std::string ColorText(Color c) { return fmt::format("({},{},{},{})", Num(c.r), Num(c.g), Num(c.b), Num(c.a)); }

void Dump(const SceneObject* o, const std::string& parentPath, std::string& out) {
    // The root has no prefix, so child B of root A gets "A/B"; siblings sharing a name share a
    // path.
    std::string path = parentPath.empty() ? o->Name() : parentPath + "/" + o->Name();
    out += path;
    out += o->ActiveSelf() ? " [on]" : " [off]";
    for (auto* t : o->GetComponents<Text>()) out += " text=\"" + t->text + "\" color=" + ColorText(t->color);
    for (auto* i : o->GetComponents<Image>()) {
        out += " sprite=" + (i->sprite ? i->sprite->Name() : std::string("none")) + " color=" + ColorText(i->color);
    }
    if (UiRect* r = o->GetTransform()->AsUiRect()) {
        Vector2 p = r->AnchoredPosition();
        out += " pos=(" + Num(p.x) + "," + Num(p.y) + ")";
    } else {
        Vector3 p = o->GetTransform()->LocalPosition();
        out += " pos=(" + Num(p.x) + "," + Num(p.y) + "," + Num(p.z) + ")";
    }
    out += "\n";
    for (Transform* c : o->GetTransform()->Children()) Dump(c->Owner(), path, out);
}

}  // namespace

std::string DumpTree(const SceneObject* root) {
    std::string out;
    // A null root gives an empty string.
    if (root) Dump(root, "", out);
    return out;
}

}  // namespace engine
