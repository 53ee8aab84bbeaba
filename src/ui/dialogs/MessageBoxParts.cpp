/*
 * Carries the steps the message boxes share: making objects from templates, wiring buttons, and
 * filling in texts and sprites. The free functions keep no state of their own; a box passes in its
 * field references, and a reference that yields no object makes the setter a no-op. Text goes
 * through LanguageTool by key, except in SetPlainText, which shows the string as given.
 */
#include "ui/dialogs/MessageBoxParts.h"

#include "engine/console/Console.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"

namespace messagebox {

engine::SceneObject* CreateBox(const std::shared_ptr<engine::Template>& box, const char* kind) {
    engine::SceneObject* made = UITool::CreateObject(box);
    if (made == nullptr) {
        engine::Console::Warning(std::string("MessageBox: the template of the ") + kind + " is missing");
        return nullptr;
    }
    made->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
    return made;
}

engine::SceneObject* CreateKeptRoot(const char* templateName, const char* name) {
    engine::SceneObject* root = UITool::CreateObject(CustomResources::GetTemplateByName(templateName));
    if (root == nullptr) {
        engine::Console::Warning(std::string(name) + ": the template \"" + templateName + "\" is missing");
        return nullptr;
    }
    root->SetName(name);
    root->KeepAcrossLoads();
    return root;
}

// Switches the button's whole object, so its label and picture go with it.
void SetShown(engine::Button* button, bool shown) {
    if (button != nullptr) button->Owner()->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) { SetShown(button.TryGet(), shown); }

// Each button is compared with the mode separately, so None matches no comparison and hides all
// three.
void ShowButtons(MessageBoxButtonChoice mode, const engine::Ref<engine::Button>& ok,
                 const engine::Ref<engine::Button>& ok2, const engine::Ref<engine::Button>& cancel) {
    SetShown(ok, mode == MessageBoxButtonChoice::OkAndCancel);
    SetShown(cancel, mode == MessageBoxButtonChoice::OkAndCancel);
    SetShown(ok2, mode == MessageBoxButtonChoice::Ok);
}

// An empty key picks the fallback: with key "" and kOkKey the label shows the text of kOkKey. A
// missing button or label child leaves everything as it was.
void SetLabel(const engine::Ref<engine::Button>& button, const std::string& key, const char* fallback) {
    engine::Button* b = button.TryGet();
    engine::Text* text = b != nullptr ? uiparts::ChildComponent<engine::Text>(b->GetTransform(), kLabelChild) : nullptr;
    if (text == nullptr) return;
    text->SetText(LanguageTool::GetTextByKey(key.empty() ? std::string(fallback) : key));
}

void SetKeyText(const engine::Ref<engine::Text>& text, const std::string& key, bool lineBreaks) {
    if (engine::Text* t = text.TryGet()) {
        // The lookup comes first because the written breaks are in the translated text, not in the
        // key.
        std::string shown = LanguageTool::GetTextByKey(key);
        t->SetText(lineBreaks ? UITool::AddLineBreaks(shown) : shown);
    }
}

void SetPlainText(const engine::Ref<engine::Text>& text, const std::string& shown) {
    if (engine::Text* t = text.TryGet()) t->SetText(shown);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name, bool nativeSize) {
    engine::Image* i = image.TryGet();
    if (i == nullptr) return;
    i->SetSprite(CustomResources::GetSpriteByName(name));
    // Comes after the sprite is set, since the native size is that of the current sprite.
    if (nativeSize) i->SetNativeSize();
}

void AddAction(const engine::Ref<engine::Button>& button, const Callback<>& action) {
    engine::Button* b = button.TryGet();
    if (b == nullptr || !action) return;
    // The lambda holds its own copy of the action, and the action's target is the key under which
    // RemoveListener looks for it.
    b->onClick.AddListener(action.Target(), [action] { action.Invoke(); }).Release();
}

void RemoveAction(const engine::Ref<engine::Button>& button, const Callback<>& action) {
    engine::Button* b = button.TryGet();
    if (b == nullptr || !action) return;
    b->onClick.RemoveListener(action.Target());
}

// Tries the cached slot, then the object's own component, then adds one, and stores the result for
// the next call. Callers use the result without a null check, so each path has to yield a
// component.
UIManagement* EnsureManagement(engine::Script& box, engine::Ref<UIManagement>& slot) {
    if (UIManagement* live = slot.TryGet()) return live;
    engine::SceneObject* owner = box.Owner();
    UIManagement* found = owner->GetComponent<UIManagement>();
    if (found == nullptr) found = owner->AddComponent<UIManagement>();
    slot = found;
    return found;
}

}  // namespace messagebox
