#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class UIManagement;
enum class MessageBoxButtonChoice : std::int32_t;

// Small steps every message box takes: labels, button actions, texts and the back-key registration.
namespace messagebox {

inline constexpr const char* kOkKey = "brul_确定";
inline constexpr const char* kCancelKey = "brul_取消";
inline constexpr const char* kRedFrame = "UI/Common/frame_red";
inline constexpr const char* kBrownFrame = "UI/Common/frame_brown";
// The child of each button that holds its label.
inline constexpr const char* kLabelChild = "Text_CN";

// A new box from `box`, at the scene root and at scale zero so that its opening animation grows it; none
// (with a warning naming `kind`) when the template is missing.
engine::SceneObject* CreateBox(const std::shared_ptr<engine::Template>& box, const char* kind);
// The persistent root of a message layer (the boxes', the tips'): made from the template `templateName`,
// named `name` and kept across scene loads; none, after a warning, when the template is missing.
engine::SceneObject* CreateKeptRoot(const char* templateName, const char* name);

void SetShown(engine::Button* button, bool shown);
void SetShown(const engine::Ref<engine::Button>& button, bool shown);
// The buttons a mode shows: OK and cancel, the lone OK (`ok2`), or none; the others are hidden.
void ShowButtons(MessageBoxButtonChoice mode, const engine::Ref<engine::Button>& ok,
                 const engine::Ref<engine::Button>& ok2, const engine::Ref<engine::Button>& cancel);
// The text of the language key `key`, or of `fallback` when `key` is empty, on the button's label.
void SetLabel(const engine::Ref<engine::Button>& button, const std::string& key, const char* fallback);
// The text of a key (with written line breaks made real when `lineBreaks`).
void SetKeyText(const engine::Ref<engine::Text>& text, const std::string& key, bool lineBreaks);
void SetPlainText(const engine::Ref<engine::Text>& text, const std::string& shown);
// The sprite by name on the image.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name, bool nativeSize);

// The caller's action as a click listener, removable again by the same action. A null action adds nothing.
void AddAction(const engine::Ref<engine::Button>& button, const Callback<>& action);
void RemoveAction(const engine::Ref<engine::Button>& button, const Callback<>& action);

// The box's back-key registration: the one on its object, added when there is none.
UIManagement* EnsureManagement(engine::Script& box, engine::Ref<UIManagement>& slot);

}  // namespace messagebox
