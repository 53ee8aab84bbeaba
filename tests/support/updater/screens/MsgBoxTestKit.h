/*
 * Builds a message box by hand from rects, images, buttons and texts, attaches the UIMsgBoxForm
 * under test to it, and reads back what the form shows. The constructor makes the canvas, then the
 * box, then the children, and adds the form last, when the parts are already in place.
 */
#pragma once

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"
#include "updater/screens/UIMsgBoxForm.h"

namespace Quorvan::Update::test {

// The updater's box as the root template lays it out, on an 800 x 600 canvas "Canvas" with an event
// system: "Canvas/Box" with its message "Label", "OkBtn" at (-120, -80) and "NoBtn" at (120, -80), each
// with its caption "Label".
class MsgBoxKit {
public:
    // These paths start at the canvas, while TextAt and ActiveAt search from the box: the same
    // button is "OkBtn" there.
    static constexpr const char* kOk = "Canvas/Box/OkBtn";
    static constexpr const char* kNo = "Canvas/Box/NoBtn";

    MsgBoxKit() {
        using namespace engine::uitest;
        engine::Canvas* canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        engine::SceneObject* box = MakeRect(canvas->Owner(), "Box", {0, 0}, {500, 300})->Owner();
        Label(box, "Label", {0, 60});
        Label(Button(box, "OkBtn", {-120, -80}), "Label", {0, 0});
        Label(Button(box, "NoBtn", {120, -80}), "Label", {0, 0});
        form = box->AddComponent<UIMsgBoxForm>();
    }

    // For example "OkBtn/Label" gives the caption of the OK button. A path that exists must lead
    // to an object with a Text, as only the transform is checked for null.
    std::string TextAt(const std::string& path) const {
        engine::Transform* t = form->GetTransform()->Find(path);
        return t ? t->Owner()->GetComponent<engine::Text>()->GetText() : "<missing>";
    }
    bool ActiveAt(const std::string& path) const {
        engine::Transform* t = form->GetTransform()->Find(path);
        return t && t->Owner()->ActiveInHierarchy();
    }
    // Starts at -120 as laid out, so a different value shows that the button was moved.
    float OkX() const { return form->GetTransform()->Find("OkBtn")->LocalPosition().x; }

    UIMsgBoxForm* form = nullptr;

private:
    static engine::SceneObject* Button(engine::SceneObject* parent, const std::string& name, engine::Vector2 at) {
        engine::Image* image = engine::uitest::MakeImage(parent, name, at, {160, 50});
        image->Owner()->AddComponent<engine::Button>()->targetGraphic = image;
        return image->Owner();
    }
    static void Label(engine::SceneObject* parent, const std::string& name, engine::Vector2 at) {
        engine::uitest::MakeRect(parent, name, at, {150, 30})->Owner()->AddComponent<engine::Text>();
    }
};

}  // namespace Quorvan::Update::test
