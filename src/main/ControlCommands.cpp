/*
 * Answers questions about the running client's screen: which shown object or point a word names,
 * whether a press at it would arrive, and what the screen, the battle and the signed-in player
 * look like as JSON. Resolve narrows the shown objects by path, name or text and leans on Reach,
 * which gets a point from PointOf and hit-tests it; Describe puts the same helpers together into
 * one record for Screen and Find. At then picks a single value out of such an answer. Nothing is
 * cached here: each call reads the live UI, battle and player objects again, so results hold for
 * the moment of the call. Failures come back as an empty optional, a null pointer or an "ok":
 * false answer, often with a message.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardOfPlayer.h"
#include "config/DeckRecord.h"
#include "config/dCard.h"
#include "engine/device/Device.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeOf.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"
#include "main/ControlScene.h"
#include "shop/packs/CardInPack.h"
#include "shop/stores/CardInShop.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UILevelDefine.h"

namespace cardclient::control {

namespace {

using Json = nlohmann::ordered_json;

// Every shown object that carries a component, once each, in tree order.
std::vector<engine::SceneObject*> ShownObjects() {
    std::vector<engine::SceneObject*> out;
    // Each owner is compared just with the one before it, so the "once each" promise rests on
    // FindComponents giving all components of one object in a row. If they came interleaved, an
    // object would be listed twice and the #N numbering in Resolve would shift.
    const engine::SceneObject* last = nullptr;
    for (engine::Component* c : engine::SceneObject::FindComponents<engine::Component>(false)) {
        engine::SceneObject* owner = c->Owner();
        if (owner == nullptr || owner == last) continue;
        last = owner;
        out.push_back(owner);
    }
    return out;
}

std::string WithoutClone(std::string name) {
    constexpr std::string_view clone = "(Clone)";
    // Strips one trailing mark: "Item(Clone)" becomes "Item", and "Item(Clone)(Clone)" becomes
    // "Item(Clone)". The strict size test keeps a name that is nothing but the mark, so the result
    // is not emptied.
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) {
        name.resize(name.size() - clone.size());
    }
    return name;
}

// The camera a board object (a collider, not a UI rect) is seen through: the battle screen's, else the
// main camera.
const engine::Camera* BoardCamera() {
    if (const BattleUI_Sys* screen = BattleUI_Sys::Current()) {
        // A battle screen whose camera reference is empty falls through to the main camera rather
        // than ending the search.
        if (const engine::Camera* cam = screen->Cam.TryGet()) return cam;
    }
    return engine::Camera::Main();
}

// What a player can do with the object, by its components; empty for an object nobody acts on.
std::string KindOf(const engine::SceneObject& o) {
    // The first match wins, so the order is part of the result: game pieces come before generic
    // widgets, and a card that also carries a Button is still a "card". An empty answer also works
    // as a filter: Screen and the text: search skip such objects, and PathAt climbs past them.
    if (o.GetComponent<BattleCell>() != nullptr) return "cell";
    if (o.GetComponent<BattleUI_HandCard>() != nullptr || o.GetComponent<CardOfPlayer>() != nullptr ||
        o.GetComponent<CardInPack>() != nullptr || o.GetComponent<CardInShop>() != nullptr) {
        return "card";
    }
    if (o.GetComponent<engine::TextInput>() != nullptr) return "input field";
    if (o.GetComponent<engine::Toggle>() != nullptr) return "toggle";
    if (o.GetComponent<engine::Slider>() != nullptr) return "slider";
    if (o.GetComponent<engine::Dropdown>() != nullptr) return "dropdown";
    if (o.GetComponent<engine::Button>() != nullptr) return "button";
    if (o.GetComponent<engine::ScrollView>() != nullptr) return "scroll view";
    // Objects with none of the known widgets are judged by the handler interfaces their components
    // implement. Components are tried in order and click is tested first within each, so one
    // component that takes both clicks and drags is "clickable", while a drag component placed
    // before a click component makes the object "draggable".
    for (const auto& c : o.Components()) {
        if (dynamic_cast<const engine::PointerClickHandler*>(c.get()) != nullptr) return "clickable";
        if (dynamic_cast<const engine::BeginDragHandler*>(c.get()) != nullptr) return "draggable";
        if (dynamic_cast<const engine::DropHandler*>(c.get()) != nullptr) return "drop target";
    }
    return {};
}

bool Enabled(const engine::SceneObject& o) {
    // One non-interactable Selectable is enough to disable the object; an object with no
    // Selectable counts as enabled.
    for (engine::Selectable* s : o.GetComponents<engine::Selectable>()) {
        if (!s->IsInteractable()) return false;
    }
    return true;
}

// The object's screen rectangle [x, y, width, height]: a UI rect's corners through its canvas; a
// collider's point with no size.
std::optional<Json> ScreenRect(const engine::SceneObject& o) {
    engine::Transform* t = o.GetTransform();
    if (engine::UiRect* r = t != nullptr ? t->AsUiRect() : nullptr) {
        const engine::Canvas* canvas = engine::GetComponentInParentCanvas(&o);
        // A UI rect outside any canvas has no screen place, and it does not fall back to the point
        // lookup below.
        if (canvas == nullptr) return std::nullopt;
        const engine::Rect local = r->GetRect();
        // The bounds start inside out, so the first corner replaces all four. Every corner is
        // measured because a rotated or mirrored rect can have any of them as its leftmost or
        // lowest one.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const engine::Vector2 corner : {engine::Vector2(local.x, local.y), engine::Vector2(local.x + local.width, local.y),
                                             engine::Vector2(local.x, local.y + local.height),
                                             engine::Vector2(local.x + local.width, local.y + local.height)}) {
            const engine::Vector2 s = canvas->WorldToScreen(r->TransformPoint({corner.x, corner.y, 0}));
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        // Position and size are cut to whole numbers separately: edges at 10.6 and 30.2 give x 10
        // and width 19, so x plus width can fall slightly short of the real edge.
        return Json::array({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)});
    }
    if (const auto at = PointOf(&o)) return Json::array({static_cast<int>(at->x), static_cast<int>(at->y), 0, 0});
    return std::nullopt;
}

// The whole text has to be one number that fits 32 bits. "-5" parses; "12x", "+5", " 5",
// "3000000000" and empty text give nullopt, because from_chars skips no blanks, takes no plus sign
// and reports overflow as an error.
std::optional<std::int32_t> Int(std::string_view text) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Splits at the first comma and parses both halves strictly: "3,4" gives (3, 4), while "3, 4"
// fails on the blank and "1,2,3" fails because "2,3" is not a number. Resolve depends on this
// strictness to tell a point from an object's name.
std::optional<std::pair<std::int32_t, std::int32_t>> IntPair(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto a = Int(text.substr(0, comma));
    const auto b = Int(text.substr(comma + 1));
    if (!a || !b) return std::nullopt;
    return std::make_pair(*a, *b);
}

Json FromReflect(const engine::ReflectValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const float* f = std::get_if<float>(&v)) return *f;
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    // References are reported as the path of the object they lead to; for a component that is its
    // owner's path. A reference that leads to nothing gives JSON null, as does any value type not
    // tested here, so null does not mean the field is missing.
    if (const engine::RefBase* r = std::get_if<engine::RefBase>(&v)) {
        const engine::Object* o = r->TryGetObject();
        if (const auto* so = dynamic_cast<const engine::SceneObject*>(o)) return so->Path();
        if (const auto* c = dynamic_cast<const engine::Component*>(o); c != nullptr && c->Owner() != nullptr) {
            return c->Owner()->Path();
        }
        return nullptr;
    }
    return nullptr;
}

// The component's class name without its namespace, whether or not the type registry knows it.
std::string ClassName(const engine::Component& component) {
    std::string name = engine::detail::DemangledName(typeid(component).name());
    // Keeps what follows the last dot; a name without a dot is returned whole.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
    return name;
}

// Leaves chosen untouched when nothing can be reached. Resolve relies on that: it passes in the
// first match as the default and ignores the returned bool.
bool AnyReachable(const std::vector<engine::SceneObject*>& objects, engine::SceneObject*& chosen) {
    for (engine::SceneObject* o : objects) {
        std::string why;
        if (Reach(o, why)) {
            chosen = o;
            return true;
        }
    }
    return false;
}

}  // namespace

void SettleLayout() {
    // Without a UI system this does nothing. PointOf, Reach and the rect code do not call it
    // themselves, so after a UI change they read whatever the last layout left.
    engine::UiSystem* ui = engine::UiSystem::CurrentOrNull();
    if (ui == nullptr) return;
    // In the frame's order: a canvas's size is what its layouts fill.
    ui->UpdateCanvases();
    ui->LayoutPass();
}

bool OnScreen(engine::Vector2 at) {
    // The low edges are inside and the high edges outside: at a width of 1920, x = 1919 is on the
    // screen and x = 1920 is not.
    return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(engine::Screen::Width()) &&
           at.y < static_cast<float>(engine::Screen::Height());
}

std::optional<engine::Vector2> PointOf(const engine::SceneObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) return std::nullopt;
    // The lookup without a camera goes first, and the board camera is used just when that finds no
    // point. A hidden or null object has been turned away before either is tried.
    if (auto at = engine::InputDriver::ScreenPointOf(object, nullptr)) return at;
    return engine::InputDriver::ScreenPointOf(object, BoardCamera());
}

// Returns the point at which a press would land on the target, or nullopt with the reason in why.
// On success why is left as it was, so callers should read it only after a failure. The tests run
// from general to specific: event system, visibility, point, screen bounds, then what lies on top.
std::optional<engine::Vector2> Reach(const engine::SceneObject* target, std::string& why) {
    const std::optional<engine::Vector2> at = PointOf(target);
    const engine::UiInput* events = engine::UiInput::Current();
    if (!at || events == nullptr) {
        if (events == nullptr) why = "no event system";
        else if (target == nullptr || !target->ActiveInHierarchy()) why = "it is not shown";
        else why = "it is on no canvas and no camera sees it";
        return std::nullopt;
    }
    if (!OnScreen(*at)) {
        why = "its point " + std::to_string(static_cast<int>(at->x)) + "," + std::to_string(static_cast<int>(at->y)) +
              " is outside the screen";
        return std::nullopt;
    }
    const engine::SceneObject* top = events->HitTestTop(*at).Object();
    // The walk goes up from the topmost hit, so a press on a child, such as a label on its button,
    // counts as reaching the target. The reverse does not hold: if the target's parent is the
    // topmost hit, the target is reported as covered.
    for (const engine::Transform* t = top != nullptr ? top->GetTransform() : nullptr; t; t = t->Parent()) {
        if (t->Owner() == target) return at;
    }
    why = top != nullptr ? top->Path() + " is in front" : std::string("nothing takes a press at its point");
    return std::nullopt;
}

std::string PathAt(engine::Vector2 at) {
    const engine::UiInput* events = engine::UiInput::Current();
    const engine::SceneObject* top = events != nullptr ? events->HitTestTop(at).Object() : nullptr;
    // The press goes to the nearest object up the tree that acts on it; that is what a replay names.
    for (const engine::Transform* t = top != nullptr ? top->GetTransform() : nullptr; t; t = t->Parent()) {
        if (!KindOf(*t->Owner()).empty()) return t->Owner()->Path();
    }
    // With no acting object on the way up, the hit object's own path is given; the result is empty
    // when nothing was hit or there is no event system.
    return top != nullptr ? top->Path() : std::string();
}

// Turns one word into a Target, or returns nullopt with error filled in. The forms are tried in a
// set order: point, card:, cell:, strike, then a path, name or text with an optional #N. The
// earlier forms shadow the later ones, so an object actually named "strike" or "3,4" cannot be
// picked by that bare name.
std::optional<Target> Resolve(const std::string& word, std::string& error) {
    if (word.empty()) {
        error = "no object named";
        return std::nullopt;
    }
    if (const auto point = IntPair(word)) {
        // A finger is on the screen or nowhere: a point outside its rectangle reaches nothing a player sees.
        if (!OnScreen(engine::Vector2(static_cast<float>(point->first), static_cast<float>(point->second)))) {
            error = "the point " + word + " is outside the screen (0,0 to " + std::to_string(engine::Screen::Width() - 1) +
                    "," + std::to_string(engine::Screen::Height() - 1) + ")";
            return std::nullopt;
        }
        Target t;
        t.point = engine::Vector2(static_cast<float>(point->first), static_cast<float>(point->second));
        // A point keeps the word itself as its path, so resolving that path again yields the same
        // point.
        t.path = word;
        return t;
    }
    if (word.rfind("card:", 0) == 0) {
        const auto guid = Int(std::string_view(word).substr(5));
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        // A malformed number, a missing battle screen and a card without a view all end as a null
        // view and share one error message. The last test below also turns away a view that exists
        // but is hidden.
        BattleUI_HandCard* view = guid && screen != nullptr ? screen->HandView(*guid, 0) : nullptr;
        if (view == nullptr || !view->Owner()->ActiveInHierarchy()) {
            error = "no hand card " + word.substr(5) + " is shown";
            return std::nullopt;
        }
        return Target{view->Owner(), std::nullopt, view->Owner()->Path()};
    }
    if (word.rfind("cell:", 0) == 0) {
        const auto xy = IntPair(std::string_view(word).substr(5));
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        // The board bounds are checked before the grid is indexed, so coordinates off the board
        // become a null cell and an error instead of an out-of-range access.
        BattleCell* cell = xy && screen != nullptr && BattleState::IsOnBoard(xy->first, xy->second)
                               ? screen->CellsGird.At(xy->first, xy->second)
                               : nullptr;
        if (cell == nullptr || !cell->Owner()->ActiveInHierarchy()) {
            error = "no board cell " + word.substr(5) + " is shown";
            return std::nullopt;
        }
        return Target{cell->Owner(), std::nullopt, cell->Owner()->Path()};
    }
    if (word == "strike") {
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        engine::SceneObject* button = screen != nullptr ? screen->EndTurnButton.TryGet() : nullptr;
        if (button == nullptr || !button->ActiveInHierarchy()) {
            error = "no strike button is shown";
            return std::nullopt;
        }
        return Target{button, std::nullopt, button->Path()};
    }
    // "NAME#N": the Nth (from 1, in tree order) of the shown objects the rest names, as a list's entries
    // share one path.
    std::string selector = word;
    std::optional<std::int32_t> index;
    // The last # splits the word, and only if something stands on both sides and the tail is a
    // number. "Item#2" means the second "Item"; "Item#a" and "Item#" stay whole names. An object
    // really called "Item#2" is still reachable as "Item#2#1".
    if (const auto hash = word.rfind('#'); hash != std::string::npos && hash > 0 && hash + 1 < word.size()) {
        index = Int(std::string_view(word).substr(hash + 1));
        if (index) {
            if (*index < 1) {
                error = "the index after # counts from 1 in " + word;
                return std::nullopt;
            }
            selector = word.substr(0, hash);
        }
    }
    std::vector<engine::SceneObject*> byPath;
    std::vector<engine::SceneObject*> byName;
    // "text:WORDS": the shown control whose text holds the words (a list's entries share one path).
    const bool byText = selector.rfind("text:", 0) == 0;
    const std::string wanted = byText ? selector.substr(5) : selector;
    // A selector with a slash may also match the end of a path. A bare name is compared with
    // object names instead, apart from the exact path test.
    const bool partial = !byText && selector.find('/') != std::string::npos;
    const std::vector<engine::SceneObject*> shown = ShownObjects();
    for (engine::SceneObject* o : shown) {
        if (byText) {
            // Limiting the search to objects with a kind keeps plain labels out. TextOf also looks
            // at children, so a button is found through the label below it.
            if (KindOf(*o).empty()) continue;
            if (const auto text = TextOf(*o); text && text->find(wanted) != std::string::npos) byName.push_back(o);
            continue;
        }
        // An exact path goes to byPath, everything weaker to byName. For a path ending, the
        // character before the match has to be a slash: "Panel/Ok" fits "Root/Panel/Ok", where
        // index 13 - 8 - 1 = 4 is the slash, but not "Root/BigPanel/Ok". The size test ahead of it
        // keeps that index from going below zero.
        const std::string path = o->Path();
        if (path == selector) byPath.push_back(o);
        else if (partial && path.size() > selector.size() &&
                 path.compare(path.size() - selector.size(), selector.size(), selector) == 0 &&
                 path[path.size() - selector.size() - 1] == '/') byName.push_back(o);
        else if (o->Name() == selector || WithoutClone(o->Name()) == selector) byName.push_back(o);
    }
    // One exact path match is enough to drop all weaker matches, and #N then counts within the
    // winning list alone.
    const std::vector<engine::SceneObject*>& found = byPath.empty() ? byName : byPath;
    if (found.empty()) {
        error = byText ? "no shown control has the text " + wanted : "no shown object is named " + selector;
        return std::nullopt;
    }
    if (index) {
        // The index is at least 1 here, as smaller ones were refused when it was parsed, so the
        // cast to an unsigned type and the later subtraction of 1 cannot wrap.
        if (static_cast<std::size_t>(*index) > found.size()) {
            error = "only " + std::to_string(found.size()) + " shown object" + (found.size() == 1 ? " is" : "s are") +
                    " named " + selector + ", not " + std::to_string(*index);
            return std::nullopt;
        }
        engine::SceneObject* chosen = found[static_cast<std::size_t>(*index - 1)];
        // Named by its path and its place among the shown objects of that path, so that a replay finds it again.
        const std::string path = chosen->Path();
        std::size_t place = 0;
        std::size_t sharing = 0;
        for (engine::SceneObject* o : shown) {
            if (o->Path() != path) continue;
            // Counting before the comparison makes place start at 1, the same base Resolve reads
            // after #. For example, "text:Buy#2" may be the fifth shown object with the path
            // "Shop/List/Item"; it is then returned as "Shop/List/Item#5", which the exact path
            // branch leads back to the same object while the same objects are shown.
            ++sharing;
            if (o == chosen) place = sharing;
        }
        if (sharing > 1) return Target{chosen, std::nullopt, path + "#" + std::to_string(place)};
        return Target{chosen, std::nullopt, path};
    }
    // Without an index, the first match a press can reach is taken. If none is reachable, the
    // first match is still returned, so success here does not mean the object can be pressed;
    // Reach has to be asked for that.
    engine::SceneObject* chosen = found.front();
    AnyReachable(found, chosen);
    return Target{chosen, std::nullopt, chosen->Path()};
}

std::vector<std::string> OpenForms() {
    std::vector<std::string> forms;
    // Shared by both halves of the function, so that an object listed as a form is not listed
    // again as a canvas.
    std::set<const engine::SceneObject*> seen;
    if (UIManager::HasInstance()) {
        // The layers front first, each by its last child first, then the forms placed on the root itself.
        std::vector<const engine::Transform*> roots;
        for (const UILevelDefine level : {UILevelDefine::KUp, UILevelDefine::KMid, UILevelDefine::KLower}) {
            if (const engine::Transform* root = UIManager::Instance().LevelRoot(level)) roots.push_back(root);
        }
        const engine::SceneObject* uiRoot = UIManager::Instance().UIRoot();
        if (uiRoot != nullptr) roots.push_back(uiRoot->GetTransform());
        // The layer roots are marked as seen before any children are read. Otherwise a layer root
        // that is also a child of the UI root would be reported as a form when the root's own
        // children are walked.
        for (const engine::Transform* root : roots) seen.insert(root->Owner());
        for (const engine::Transform* root : roots) {
            const auto& children = root->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                const engine::SceneObject* form = (*it)->Owner();
                // A form is a UI rect; the event system and the camera under the root are not.
                if (form != nullptr && form->ActiveInHierarchy() && (*it)->AsUiRect() != nullptr && seen.insert(form).second) {
                    forms.push_back(WithoutClone(form->Name()));
                }
            }
        }
    }
    // Screens outside the form layers (the battle screen, a scene's own canvas): its root canvases.
    std::vector<std::pair<int, std::string>> canvases;
    for (engine::Canvas* canvas : engine::SceneObject::FindComponents<engine::Canvas>(false)) {
        const engine::SceneObject* o = canvas->Owner();
        engine::Transform* parent = o->GetTransform()->Parent();
        // A canvas with another canvas above it is part of that screen, so just the outermost one
        // is named.
        if (parent != nullptr && engine::GetComponentInParentCanvas(parent->Owner()) != nullptr) continue;
        const engine::SceneObject* uiRoot = UIManager::HasInstance() ? UIManager::Instance().UIRoot() : nullptr;
        bool underRoot = false;
        // Anything below the UI root belongs to the form layers handled above and is skipped here,
        // even when that pass did not list it.
        for (const engine::Transform* t = o->GetTransform(); t && !underRoot; t = t->Parent()) underRoot = t->Owner() == uiRoot;
        if (underRoot || !seen.insert(o).second) continue;
        // The sorting order is negated so that an ascending sort puts the highest canvas first:
        // orders 0 and 10 become 0 and -10, and -10 leads. The stable sort keeps canvases of equal
        // order as they were found.
        canvases.emplace_back(-canvas->sortingOrder, WithoutClone(o->Name()));
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, name] : canvases) forms.push_back(std::move(name));
    return forms;
}

Json Describe(const engine::SceneObject& o) {
    Json d;
    d["path"] = o.Path();
    d["name"] = o.Name();
    const std::string kind = KindOf(o);
    if (!kind.empty()) d["kind"] = kind;
    if (const auto text = TextOf(o)) d["text"] = *text;
    if (const auto rect = ScreenRect(o)) d["rect"] = *rect;
    d["enabled"] = Enabled(o);
    std::string why;
    const bool reachable = Reach(&o, why).has_value();
    // "covered" is true for every reason Reach can fail, including a point outside the screen, and
    // not just for an object in front; "why" tells them apart. It is independent of "enabled": a
    // disabled button with nothing over it is uncovered.
    d["covered"] = !reachable;
    if (!reachable) d["why"] = why;
    if (const auto* card = o.GetComponent<BattleUI_HandCard>()) d["guid"] = card->CARDGUID;
    if (const auto* card = o.GetComponent<CardOfPlayer>()) d["card"] = card->CardId;
    // A pack opening's tile and a store's goods tile show their card by id.
    if (const auto* tile = o.GetComponent<CardInPack>()) d["card"] = tile->mCardID;
    if (const auto* tile = o.GetComponent<CardInShop>()) d["card"] = tile->_mCardID;
    if (const auto* cell = o.GetComponent<BattleCell>()) d["cell"] = Json::array({cell->PosX(), cell->PosY()});
    return d;
}

Json Screen() {
    Json objects = Json::array();
    for (engine::SceneObject* o : ShownObjects()) {
        // Objects without a kind are left out here, whereas Find can return them. Each listed
        // object costs its own hit test through Describe.
        if (!KindOf(*o).empty()) objects.push_back(Describe(*o));
    }
    return Json{{"ok", true}, {"forms", OpenForms()}, {"objects", std::move(objects)}};
}

// Returns a bare array, without the "ok" wrapper Screen uses. A by value other than name, path,
// text, type or any matches nothing and gives an empty array, not an error. Paths must match in
// full here; the path endings Resolve accepts are not tried.
Json Find(const std::string& by, const std::string& value) {
    Json objects = Json::array();
    const engine::TypeRegistry* types = engine::TypeRegistry::CurrentOrNull();
    for (engine::SceneObject* o : ShownObjects()) {
        bool match = false;
        if (by == "name" || by == "any") match = match || o->Name() == value || WithoutClone(o->Name()) == value;
        if (by == "path" || by == "any") match = match || o->Path() == value;
        if (by == "text" || by == "any") {
            // Just the object's own Text components are searched, so for a labelled button this
            // finds the child holding the label, while text: in Resolve finds the button.
            for (engine::Text* t : o->GetComponents<engine::Text>()) match = match || t->GetText().find(value) != std::string::npos;
        }
        if (by == "type" || by == "any") {
            for (const auto& c : o->Components()) {
                const engine::Component& component = *c;
                // The class's own name works without the registry. For a registered component the
                // base classes are tried as well, so asking for a base type also finds components
                // derived from it.
                match = match || ClassName(component) == value;
                if (types == nullptr) continue;
                for (const engine::TypeInfo* type = types->Find(std::type_index(typeid(component))); type && !match; type = type->base) {
                    match = type->simpleName == value;
                }
            }
        }
        if (match) objects.push_back(Describe(*o));
    }
    return objects;
}

std::optional<std::string> TextOf(const engine::SceneObject& o) {
    // The input field comes first so that its content wins over any Text on or below it. After
    // that the object's own Text is preferred to one found among its children.
    if (const auto* input = o.GetComponent<engine::TextInput>()) return input->GetText();
    if (const auto* text = o.GetComponent<engine::Text>()) return text->GetText();
    if (const auto* text = o.GetComponentInChildren<engine::Text>(false)) return text->GetText();
    return std::nullopt;
}

std::optional<Json> FieldOf(const engine::SceneObject& o, const std::string& field, std::string& error) {
    // These plain words are answered before any component is looked at, so they hide component
    // fields of the same name. Such a field can still be asked for as COMPONENT.FIELD, since the
    // comparison is with the whole word.
    if (field == "active") return o.ActiveInHierarchy();
    if (field == "path") return o.Path();
    if (field == "text") {
        if (auto text = TextOf(o)) return *text;
        error = o.Path() + " shows no text";
        return std::nullopt;
    }
    if (field == "rect") {
        if (auto rect = ScreenRect(o)) return *rect;
        error = o.Path() + " is on no screen";
        return std::nullopt;
    }
    if (field == "interactable" || field == "enabled") return Enabled(o);
    // COMPONENT.FIELD, or FIELD of the first component that has it.
    std::string type;
    std::string name = field;
    // The first dot splits the request: "Slider.value" asks for value on a Slider, and further
    // dots stay in the field name.
    if (const auto dot = field.find('.'); dot != std::string::npos) {
        type = field.substr(0, dot);
        name = field.substr(dot + 1);
    }
    const engine::TypeRegistry* types = engine::TypeRegistry::CurrentOrNull();
    // Decides whether the built-in names further down may be answered: true from the start for a
    // bare field, otherwise once a component's own class name equals the one asked for.
    bool typed = type.empty();
    for (const auto& c : o.Components()) {
        const engine::Component& component = *c;
        const engine::TypeInfo* own = types != nullptr ? types->Find(std::type_index(typeid(component))) : nullptr;
        bool typeMatch = type.empty() || ClassName(component) == type;
        typed = typed || typeMatch;
        for (const engine::TypeInfo* t = own; t && !typeMatch; t = t->base) typeMatch = t->simpleName == type;
        if (!typeMatch) continue;
        // The search runs from the component's own class up through its bases, so a derived
        // class's field is found before a base field of the same name. An unregistered component
        // has no type entry and is passed over. The first component with the field ends the
        // search.
        for (const engine::TypeInfo* t = own; t; t = t->base) {
            if (const engine::FieldInfo* f = t->FindField(name)) return FromReflect(f->get(*c));
        }
    }
    // The built-in fields a template cannot set are read here.
    if (typed && name == "interactable") return Enabled(o);
    // A built-in name whose component is absent from the object falls through to the "has no
    // field" error at the end.
    if (typed && name == "isOn") {
        if (const auto* toggle = o.GetComponent<engine::Toggle>()) return toggle->isOn;
    }
    if (typed && name == "value") {
        if (auto* slider = o.GetComponent<engine::Slider>()) return slider->value;
    }
    if (typed && name == "normalizedPosition") {
        if (auto* view = o.GetComponent<engine::ScrollView>()) {
            const engine::Vector2 p = view->NormalizedPosition();
            return Json::array({p.x, p.y});
        }
    }
    error = o.Path() + " has no field " + field;
    return std::nullopt;
}

bool TextShown(const std::string& text) {
    for (engine::Text* t : engine::SceneObject::FindComponents<engine::Text>(false)) {
        // Matches any part of a text, with case counting. The extra test drops Text components
        // that are not active and enabled.
        if (t->IsActiveAndEnabled() && t->GetText().find(text) != std::string::npos) return true;
    }
    return false;
}

Json Battle() {
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    BattleSystem* session = BattleSessionSystem::Current();
    // Both the battle screen and a session with a state are required, since the answer mixes what
    // the rules hold with what the screen shows.
    if (screen == nullptr || session == nullptr || !session->State) return Json{{"ok", false}, {"error", "no battle is on screen"}};
    const BattleState& state = *session->State;
    const std::int32_t me = session->LocalPlayerIndex;
    Json b{{"ok", true}, {"round", state.RoundNumber}, {"maxRounds", state.MaxRounds}};
    b["phase"] = static_cast<std::int32_t>(state.CurrentPhase);
    // Stays "other" for a phase the switch does not list; the numeric "phase" beside it still
    // tells which one it is.
    const char* phase = "other";
    switch (state.CurrentPhase) {
        case GamePhase::WaitForPlayersPhase: phase = "waiting"; break;
        case GamePhase::CardChangePhase: phase = "card change"; break;
        case GamePhase::BattleStartPhase: phase = "battle start"; break;
        case GamePhase::RoundStartPhase: phase = "round start"; break;
        case GamePhase::DeployPhase: phase = "deploy"; break;
        case GamePhase::ClashStartPhase: phase = "clash start"; break;
        case GamePhase::ClashAnimationPhase: phase = "clash"; break;
        case GamePhase::ClashEndPhase: phase = "clash end"; break;
        case GamePhase::BattleEndPhase: phase = "battle end"; break;
        case GamePhase::RoomClosedPhase: phase = "room closed"; break;
        case GamePhase::OwnDeployDoneWaitingPhase: phase = "own deployment sent"; break;
    }
    b["phaseName"] = phase;
    b["me"] = me;
    b["replay"] = state.IsReplay;
    b["deploymentSent"] = screen->isDeploye;
    Json lives = Json::array();
    Json mana = Json::array();
    Json clash = Json::array();
    // Both arrays are indexed by side and not by "me": the local player's lives are at lives[me].
    // A side with no player state reports zeros, so 0 lives can also mean the player is not there
    // yet.
    for (std::int32_t side = 0; side < 2; ++side) {
        const auto& player = state.PlayerStates[static_cast<std::size_t>(side)];
        lives.push_back(player ? player->Life() : 0);
        mana.push_back(player ? player->RemainingMana() : 0);
        Json last{{"damageTaken", player ? player->LastRoundDamageTaken : 0}, {"deaths", player ? player->LastRoundDeaths : 0}};
        // "deadUnits" is left out when the state holds no list for that side, so readers must
        // allow for the key being absent.
        if (const auto& dead = state.RoundSideDeadUnits[static_cast<std::size_t>(side)]) last["deadUnits"] = *dead;
        clash.push_back(std::move(last));
    }
    b["lives"] = std::move(lives);
    b["mana"] = std::move(mana);
    b["lastClash"] = std::move(clash);
    Json board = Json::array();
    // Cells are written column by column and empty ones are included, so cell (x, y) sits at
    // position x * BoardRows + y in "board". An empty cell simply lacks the card, attack, health
    // and buffs keys.
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            Json cell{{"cell", Json::array({x, y})}, {"side", BattleState::SideOfColumn(x)}};
            cell["state"] = static_cast<std::int32_t>(state.CellStates[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
            if (const BattlefieldUnit* unit = state.UnitAt(x, y)) {
                cell["card"] = unit->ID;
                cell["attack"] = unit->Data.Attack;
                cell["health"] = unit->Data.Life;
                Json buffs = Json::array();
                for (const auto& pair : unit->Buff) buffs.push_back(Json{{"id", pair.Key}, {"count", pair.Value}});
                cell["buffs"] = std::move(buffs);
            }
            board.push_back(std::move(cell));
        }
    }
    b["board"] = std::move(board);
    const playBattleData& own = session->LocalPlayerData();
    // Cards can be played only in the deploy phase, before the local deployment is sent, and not
    // in a replay. With this false, each card in the hand is reported as not playable, whatever
    // its cost.
    const bool deploying = state.CurrentPhase == GamePhase::DeployPhase && !screen->isDeploye && !state.IsReplay;
    Json hand = Json::array();
    for (const auto& pair : own.CardInHand) {
        const std::shared_ptr<HandCard>& card = pair.Value;
        if (!card || !card->Template) continue;
        // A card can be in the hand by the rules and yet have no view on the screen. It is still
        // listed but marked as not playable, which fits the card: form of Resolve, as that also
        // needs a view.
        const bool shown = screen->HandView(card->GUID, 0) != nullptr;
        const std::int32_t cost = card->ActualCost();
        hand.push_back(Json{{"guid", card->GUID},
                            {"card", card->Template->ID},
                            {"name", card->Template->Name},
                            {"kind", card->Template->Type == CardType::Unit ? "unit" : "support"},
                            {"cost", cost},
                            {"playable", deploying && shown && cost <= own.RemainingMana()}});
    }
    b["hand"] = std::move(hand);
    // The deployment plan: what the screen has planned for this round (sent with the strike), and the
    // round's plan the rules hold once it has gone out.
    Json plan = Json::array();
    for (const DeployEntry& entry : screen->deploys) {
        plan.push_back(Json{{"guid", entry.Guid}, {"card", entry.CardId}, {"cell", Json::array({entry.X, entry.Y})},
                            {"round", entry.Round}, {"unit", entry.Fighter != 0}});
    }
    for (const CardUsePlan& use : own.RoundDeployPlan) {
        // The screen's entries come first and win. A planned use is added only if its GUID is not
        // in the list yet, and as the list grows during the loop, a repeat within RoundDeployPlan
        // is dropped too.
        const bool listed = std::any_of(plan.begin(), plan.end(), [&](const Json& p) { return p["guid"] == use.CardGuid; });
        if (!listed) plan.push_back(Json{{"guid", use.CardGuid}, {"card", use.CardId}, {"cell", Json::array({use.PosX, use.PosY})}, {"round", use.UseRound}, {"unit", use.IsUnit}});
    }
    b["plan"] = std::move(plan);
    const engine::SceneObject* victory = screen->VictoryScreen.TryGet();
    const engine::SceneObject* defeat = screen->DefeatScreen.TryGet();
    const bool won = victory != nullptr && victory->ActiveInHierarchy();
    const bool lost = defeat != nullptr && defeat->ActiveInHierarchy();
    // The result is read from which end screen is showing, so the three keys below are missing
    // until one appears. If both were shown, victory would be reported. The two sides are 0 and 1,
    // so 1 - me is the opponent: for me = 0 the winner of a defeat is 1.
    if (won || lost) {
        b["ended"] = won ? "victory" : "defeat";
        b["winner"] = won ? me : 1 - me;
        b["endReason"] = static_cast<std::int32_t>(screen->EndReason);
    }
    return b;
}

Json PlayerState() {
    // Copying the shared pointer keeps this data alive for the whole call, even if
    // Player::PlayerData is pointed at other data meanwhile. A PlayerId of 0 counts as not signed
    // in.
    const std::shared_ptr<PlayerDataInfo> data = Player::PlayerData;
    if (!data || data->PlayerId == 0) return Json{{"ok", false}, {"error", "no player is signed in"}};
    Json p{{"ok", true}, {"id", data->PlayerId}, {"name", Player::Name}};
    p["currencies"] = Json{{"gold", data->Gold}, {"diamonds", data->Diamonds}, {"dust", data->Dust}, {"vitality", data->Vitality}};
    p["head"] = data->Head;
    p["country"] = data->Country;
    p["points"] = data->Points;
    p["level"] = Player::GetPlayerRankTier(data->Points);
    p["currentDeck"] = Player::CurrentDeckIndex;
    Json decks = Json::array();
    for (const auto& deck : data->DeckList) {
        // Null entries are skipped, so a deck's position in "decks" can be lower than its position
        // in DeckList.
        if (!deck) continue;
        decks.push_back(Json{{"id", deck->GroupId}, {"name", deck->Name}, {"cards", deck->Deck}});
    }
    p["decks"] = std::move(decks);
    // The deck the card manager's editor holds, as it stands before it is saved.
    if (const CardSystem* cards = CardSystem::Current(); cards != nullptr && cards->deckInfo) {
        p["editing"] = Json{{"id", cards->deckInfo->GroupId}, {"name", cards->deckInfo->Name}, {"cards", cards->deckInfo->Deck}};
    }
    p["unlocked"] = data->UnLockList;
    // Just the number of entries is given here, while "unlocked" carries the whole list.
    p["cards"] = data->HaveCardList.size();
    return p;
}

// Follows a dotted path through an answer: object keys by name, array items by index from 0, so
// "board.3.card" reads the card of the fourth cell. Returns nullptr when a step does not exist. A
// value that is JSON null gives a valid pointer instead. The pointer leads into answer and lasts
// only as long as answer lives unchanged.
const Json* At(const Json& answer, const std::string& path) {
    const Json* at = &answer;
    std::size_t from = 0;
    while (from <= path.size()) {
        // When no dot is left, find gives npos and min turns it into the path's length, so the
        // last key runs to the end. For "lives.1", of length 7, from goes 0, 6, 8, and 8 > 7 ends
        // the loop.
        const std::size_t dot = std::min(path.find('.', from), path.size());
        const std::string key = path.substr(from, dot - from);
        if (at->is_object()) {
            const auto it = at->find(key);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            const auto index = Int(key);
            // Text that is not a number, a negative index and one past the end are all treated as
            // a missing step. The sign is checked before the cast, which would turn -1 into a huge
            // index.
            if (!index || *index < 0 || static_cast<std::size_t>(*index) >= at->size()) return nullptr;
            at = &(*at)[static_cast<std::size_t>(*index)];
        } else {
            return nullptr;
        }
        from = dot + 1;
    }
    return at;
}

}  // namespace cardclient::control
