/*
 * Keeps a chosen index within a list of options, mirrors it in a caption, and builds a pop-up list
 * on demand by copying a hidden template. A click leads to Show, which puts a blocker on the root
 * canvas, copies the template and then its item once per option. A toggled item calls Choose and a
 * click on the blocker calls Hide, so both ways end in Hide. The reference to the list object is
 * the open or closed state that the other methods test.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

// With three options, 7 becomes 2 and -1 becomes 0. A result equal to the current value returns
// before the caption refresh and the signal, so listeners hear real changes only.
void Dropdown::Set(int v, bool notify) {
    // std::clamp needs its low bound not above its high one, and an empty list would give 0 and
    // -1, hence the separate case.
    int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value) return;
    value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = nullptr;
    // The value and options are public and can disagree, for example value 5 with three options.
    // Such a value shows an empty caption instead of indexing past the end.
    if (value >= 0 && value < static_cast<int>(options.size())) shown = &options[static_cast<std::size_t>(value)];
    if (Text* t = captionText.TryGet()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage.TryGet()) {
        i->SetSprite(shown ? shown->image : nullptr);
        i->SetEnabled(i->sprite != nullptr);
    }
}

// Resets the value directly, so onValueChanged stays silent even if the index was not 0.
void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

// The value stays as it is. After a clear it is 0, so the first text added becomes the caption at
// this refresh, without a notification.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& list) {
    options.insert(options.end(), list.begin(), list.end());
    RefreshShownValue();
}

namespace {

// Child indexes from `root` down to `node`; empty when node is root or not under it.
bool PathBelow(const Transform* root, const Transform* node, std::vector<int>& path) {
    // The climb collects indexes from the node upwards and the reverse puts them in root-first
    // order. If it reaches the top without meeting root it returns false with the indexes gathered
    // so far still in path, so the result decides whether path means anything.
    path.clear();
    for (const Transform* t = node; t && t != root; t = t->Parent()) {
        if (!t->Parent()) return false;
        path.push_back(t->SiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return node == root || !path.empty();
}

// Replays a path in a copy of the tree it was recorded in. An empty path gives root itself, and an
// index beyond the children gives null.
Transform* Follow(Transform* root, const std::vector<int>& path) {
    Transform* t = root;
    for (int i : path) {
        if (!t || i >= t->ChildCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t;
}

// The list and its blocker sort above everything else on the screen.
constexpr int kListSortingOrder = 30000;

void MakeSortingCanvas(SceneObject* o, int order) {
    auto* c = o->GetComponent<Canvas>();
    if (!c) c = o->AddComponent<Canvas>();
    // Without the override the canvas would take its parent's sorting key and the order below
    // would have no effect.
    c->overrideSorting = true;
    c->sortingOrder = order;
    if (!o->GetComponent<UiHitTester>()) o->AddComponent<UiHitTester>();
}

}  // namespace

bool Dropdown::IsExpanded() const { return list_.TryGet() != nullptr; }

UiRect* Dropdown::ShownList() const {
    SceneObject* o = list_.TryGet();
    return o ? o->GetTransform()->AsUiRect() : nullptr;
}

// References that no longer resolve are skipped, so a position equals the option index only while
// all the items are alive.
std::vector<Toggle*> Dropdown::ShownItems() const {
    std::vector<Toggle*> out;
    if (!IsExpanded()) return out;
    for (const auto& r : items_) {
        if (Toggle* t = r.TryGet()) out.push_back(t);
    }
    return out;
}

void Dropdown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    // Fires before the template and options are read, so a listener can still fill them in for
    // this showing.
    onShow.Invoke();
    UiRect* tmpl = templateRect.TryGet();
    if (!tmpl) return;
    Transform* tmplT = tmpl->Owner()->GetTransform();

    // The item: the toggle at or above the item label, else the template's first toggle.
    Toggle* item = nullptr;
    if (Text* label = itemText.TryGet()) {
        item = label->Owner()->GetComponentInParent<Toggle>();
        // The search upwards may find a toggle that encloses the whole dropdown, so one outside
        // the template is dropped.
        if (item && !item->Owner()->GetTransform()->IsChildOf(tmplT)) item = nullptr;
    }
    if (!item) item = tmpl->Owner()->GetComponentInChildren<Toggle>(true);
    // The item must lie below the template's root: an item that was the root would make each
    // option a copy of the entire list.
    if (!item || item->Owner() == tmpl->Owner()) return;
    Transform* itemT = item->Owner()->GetTransform();
    std::vector<int> itemPath, textPath, imagePath;
    // Paths are taken from the template because its references point at the original objects, not
    // at the copies. The label and image paths start at the item, so they fit each item copy.
    PathBelow(tmplT, itemT, itemPath);
    bool hasText = itemText.TryGet() && PathBelow(itemT, itemText.TryGet()->Owner()->GetTransform(), textPath);
    bool hasImage = itemImage.TryGet() && PathBelow(itemT, itemImage.TryGet()->Owner()->GetTransform(), imagePath);

    Canvas* canvas = Owner()->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    if (root) {
        // A transparent full-screen catch for clicks outside the list.
        SceneObject* blocker = SceneObject::CreateUi("Blocker");
        blocker->GetTransform()->SetParent(root->Owner()->GetTransform(), false);
        UiRect* br = blocker->GetTransform()->AsUiRect();
        br->SetAnchorMin({0, 0});
        br->SetAnchorMax({1, 1});
        br->SetOffsetMin({0, 0});
        br->SetOffsetMax({0, 0});
        // One below the list: 29999 against 30000, so items get the pointer first and the blocker
        // gets what misses them.
        MakeSortingCanvas(blocker, kListSortingOrder - 1);
        blocker->AddComponent<Image>()->color = Color(0, 0, 0, 0);
        auto* close = blocker->AddComponent<Button>();
        close->transition = Transition::None;
        // The listener holds a Ref instead of a bare pointer, so a click after the dropdown is
        // gone does nothing.
        Ref<Dropdown> self(this);
        close->onClick
            .AddListener(Signal<>::Listener::FromClosure([self] {
                if (Dropdown* d = self.TryGet()) d->Hide();
            }))
            .Release();
        blocker_ = blocker;
    }

    // Copies are made through the type registry: a runtime that never registered the UI types does now.
    if (!TypeRegistry::Current().Find<Toggle>()) RegisterUiTypes();
    SceneObject* list = Instantiate(*tmpl->Owner(), tmplT->Parent(), false);
    list->SetName("Dropdown List");
    list->SetActive(true);
    MakeSortingCanvas(list, kListSortingOrder);
    // From here IsExpanded is true, and Hide can find the list to remove it.
    list_ = list;

    Transform* protoT = Follow(list->GetTransform(), itemPath);
    if (!protoT || !protoT->Owner()) return;
    SceneObject* proto = protoT->Owner();
    // The copied item serves only as the pattern; it stays hidden while its copies are switched on
    // one by one.
    proto->SetActive(false);
    UiRect* protoRect = protoT->AsUiRect();
    float step = protoRect ? protoRect->GetRect().height : 0;
    items_.clear();
    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject* copy = Instantiate(*proto, protoT->Parent(), false);
        copy->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        copy->SetActive(true);
        if (UiRect* r = copy->GetTransform()->AsUiRect(); r && protoRect) {
            Vector2 p = protoRect->AnchoredPosition();
            // With an item at y = 45 and a height of 30, the copies go to 45, 15 and -15.
            r->SetAnchoredPosition({p.x, p.y - step * static_cast<float>(i)});
        }
        Transform* ct = copy->GetTransform();
        if (hasText) {
            if (Transform* t = Follow(ct, textPath); t && t->Owner()) {
                if (Text* label = t->Owner()->GetComponent<Text>()) label->SetText(options[i].text);
            }
        }
        if (hasImage) {
            if (Transform* t = Follow(ct, imagePath); t && t->Owner()) {
                if (Image* img = t->Owner()->GetComponent<Image>()) {
                    img->SetSprite(options[i].image);
                    img->SetEnabled(options[i].image != nullptr);
                }
            }
        }
        auto* toggle = copy->GetComponent<Toggle>();
        if (!toggle) continue;
        // The copies join no toggle group, and the starting state is set before the listener is
        // added, so building the list chooses nothing.
        toggle->SetGroup(nullptr);
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value);
        Ref<Dropdown> self(this);
        int index = static_cast<int>(i);
        // Any change counts as a choice: tapping the item already on chooses it again.
        toggle->onValueChanged
            .AddListener(Signal<bool>::Listener::FromClosure([self, index](bool) {
                if (Dropdown* d = self.TryGet()) d->Choose(index);
            }))
            .Release();
        items_.push_back(toggle);
    }
    // The content holding the items grows to fit them, as a scrolled list's content would.
    if (UiRect* content = protoT->Parent() ? protoT->Parent()->AsUiRect() : nullptr;
        content && protoT->Parent() != list->GetTransform()) {
        // SizeDelta need not equal the height when anchors stretch, so the shortfall is added to
        // it: 90 needed against a height of 50 adds 40. Content that is already tall enough never
        // shrinks.
        Vector2 size = content->SizeDelta();
        float h = content->GetRect().height;
        float need = step * static_cast<float>(options.size());
        if (need > h) content->SetSizeDelta({size.x, size.y + need - h});
    }
}

// Set ignores the current index, but Hide still runs, so choosing it again just closes the list.
void Dropdown::Choose(int index) {
    if (!IsExpanded()) return;
    Set(index, true);
    Hide();
}

// Works with nothing shown too, which OnDisabled relies on. Clearing both references at once lets
// Show build a new list before the old objects are destroyed.
void Dropdown::Hide() {
    items_.clear();
    // Off at once so nothing more lands on them; the objects go at the frame's end.
    for (Ref<SceneObject>* r : {&list_, &blocker_}) {
        if (SceneObject* o = r->TryGet()) {
            o->SetActive(false);
            SceneObject::Destroy(o);
        }
        *r = nullptr;
    }
}

void Dropdown::OnPointerClick(PointerData& d) {
    if (d.button == 0) Show();
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    RefreshShownValue();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

}  // namespace engine
