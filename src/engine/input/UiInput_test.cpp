/*
 * Plays presses, moves, drags and taps through InputDriver against small canvases built in code,
 * then compares what the scripts received with an exact expected sequence or count. The logging
 * scripts and some listeners append to one global log, which the fixture empties before a test and
 * longer tests empty between phases. Other tests skip the driver and ask the event system's hit
 * test directly for the graphic or object at a point. Positions are written in canvas units around
 * the centre and go through ScreenOf before they reach the driver or the hit test. Tests that need
 * a particular platform open their own runtime and build the canvas and event system again inside
 * it.
 */
#include "engine/input/UiInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/input/PointerRelay.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "support/ScopedRuntime.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace UiInput_test {

using namespace uitest;

// One log for the whole scene, so the order of events across different objects can be compared,
// such as a drop on one object against the end of the drag on another. Entries pile up until
// somebody clears it: a test that checks several phases must do so between them.
std::vector<std::string> gLog;

// Logs every pointer event it gets as "<object>.<kind>".
class EventLog : public Script,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    // Implementing a handler is what makes an object take that kind of event, so adding this
    // script also changes where events go. An object under it in the hierarchy that lacks a
    // handler for a kind lets that kind come up to this one.
    void OnPointerDown(PointerData&) override { Log("down"); }
    void OnPointerUp(PointerData&) override { Log("up"); }
    void OnPointerClick(PointerData&) override { Log("click"); }
    void OnBeginDrag(PointerData&) override { Log("begindrag"); }
    void OnDrag(PointerData&) override { Log("drag"); }
    void OnEndDrag(PointerData&) override { Log("enddrag"); }
    void OnDrop(PointerData&) override { Log("drop"); }
    void OnPointerEnter(PointerData&) override { Log("enter"); }
    void OnPointerExit(PointerData&) override { Log("exit"); }

private:
    // Uses the object's name, so objects in one test need distinct names for their entries to be
    // told apart: "Card" and "up" give "Card.up".
    void Log(const char* kind) { gLog.push_back(Name() + "." + kind); }
};

// Takes only drops.
class DropZone : public Script, public DropHandler {
public:
    // With no other handler here, a slot adds exactly one entry per drop and no enter or exit,
    // which keeps the end of the log predictable.
    void OnDrop(PointerData&) override { gLog.push_back(Name() + ".drop"); }
};

// An item in a scroll view that both scrolls it and reacts to taps, raising its own down and up only
// while no drag runs.
class DragAndClick : public Script,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    // The view that drags are handed to. When it is not set or no longer exists, TryGet gives null
    // and the drag only changes the flag.
    Ref<ScrollView> scrollView;
    // True from the start of a drag until its end event; it decides whether down and up are passed
    // on as signals.
    bool isDrag = false;
    Signal<> PointerDown, PointerUp;
    int clicks = 0;

    // A plain tap never sets the flag, so it raises both signals once.
    void OnPointerDown(PointerData&) override {
        if (!isDrag) PointerDown.Invoke();
    }
    // Depends on the release order. By default up arrives before end-drag, so the flag is still
    // set after a scroll and no signal goes out. With endDragBeforeUp on, the flag would already
    // be cleared and the signal would be raised.
    void OnPointerUp(PointerData&) override {
        if (!isDrag) PointerUp.Invoke();
    }
    void OnPointerClick(PointerData&) override { ++clicks; }
    // This object takes the drag kinds itself, so the scroll view above it does not get them on
    // its own. Each of the three drag events has to be forwarded, or the content would not move.
    void OnBeginDrag(PointerData& d) override {
        isDrag = true;
        if (auto* s = scrollView.TryGet()) s->OnBeginDrag(d);
    }
    void OnDrag(PointerData& d) override {
        isDrag = true;
        if (auto* s = scrollView.TryGet()) s->OnDrag(d);
    }
    void OnEndDrag(PointerData& d) override {
        isDrag = false;
        if (auto* s = scrollView.TryGet()) s->OnEndDrag(d);
    }
};

class UiInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is global and outlives a test, so entries of the previous test would otherwise
        // show up in this one.
        gLog.clear();
        canvas_ = MakeCanvas("Canvas");
        events_ = MakeEventSystem();
    }

    // The image is both what the pointer hits and the button's target graphic. It measures 100 x
    // 40 around the given position, so a button at {0, 0} covers x -50..50 and y -20..20.
    Button* MakeButton(SceneObject* parent, const std::string& name, Vector2 pos) {
        Image* img = MakeImage(parent, name, pos, {100, 40});
        auto* b = img->Owner()->AddComponent<Button>();
        b->targetGraphic = img;
        return b;
    }

    // A 200 x 200 view at the centre with a 200 x 600 content whose top starts at the view's top.
    ScrollView* MakeScrollView() {
        UiRect* view = MakeRect(canvas_->Owner(), "Scroll", {0, 0}, {200, 200});
        // The view gets a graphic of its own, so there is something to hit where no item covers
        // it.
        view->Owner()->AddComponent<Image>();
        UiRect* content = MakeRect(view->Owner(), "Content", {0, 0}, {200, 600}, {0, 1}, {0, 1}, {0, 1});
        auto* sv = view->Owner()->AddComponent<ScrollView>();
        sv->content = content;
        sv->horizontal = false;
        // Without inertia the content stays where the drag left it, so its position can be
        // compared with an exact number.
        sv->inertia = false;
        // Clamped keeps the content within its scroll range: 600 high in a view of 200 leaves
        // 0..400, so a scroll of 100 is not cut off.
        sv->movementType = ScrollView::MovementType::Clamped;
        return sv;
    }

    // Dereferences the current runtime without a check, so one must exist when a test calls it.
    Runtime& rt() { return *Runtime::Current(); }

    Canvas* canvas_ = nullptr;
    UiInput* events_ = nullptr;
};

TEST_F(UiInputTest, ATapCallsTheButtonListenersInOrderPersistentFirst) {
    // Both a finger (the default Android runtime) and the mouse of a desktop one.
    for (bool mobile : {true, false}) {
        RuntimeConfig config;
        config.platform = mobile ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
        // Objects are made in the current runtime, so the canvas, event system and driver of this
        // round must all be created after this line; those from SetUp belong to another runtime.
        test::ScopedRuntime scoped(config);
        gLog.clear();
        canvas_ = MakeCanvas("Canvas");
        MakeEventSystem();
        Button* b = MakeButton(canvas_->Owner(), "Ok", {0, 0});
        // Runtime and persistent listeners are added alternately on purpose. If they ran simply in
        // the order of adding, "runtime 1" would come first and the comparison below would fail.
        auto s1 = b->onClick.AddListener(Signal<>::Listener::FromClosure([] { gLog.push_back("runtime 1"); }));
        b->onClick.AddPersistentListener(Signal<>::Listener::FromClosure([] { gLog.push_back("template 1"); }));
        auto s2 = b->onClick.AddListener(Signal<>::Listener::FromClosure([] { gLog.push_back("runtime 2"); }));
        b->onClick.AddPersistentListener(Signal<>::Listener::FromClosure([] { gLog.push_back("template 2"); }));
        InputDriver driver(scoped.Get());
        ASSERT_TRUE(driver.Tap("Canvas/Ok"));
        EXPECT_EQ(gLog, (std::vector<std::string>{"template 1", "template 2", "runtime 1", "runtime 2"})) << mobile;
        // A path that names no object makes Tap report false.
        EXPECT_FALSE(driver.Tap("Canvas/Missing"));
        // A tap beside the button does nothing.
        gLog.clear();
        driver.Press(ScreenOf({0, 100}));
        driver.Release();
        EXPECT_TRUE(gLog.empty());
    }
}

TEST_F(UiInputTest, AGraphicScaledToNothingTakesNoPointer) {
    // A hidden mark over the whole screen, shrunk to nothing, above a button.
    Image* mark = MakeImage(canvas_->Owner(), "Mark", {0, 0}, {2000, 2000});
    Button* b = MakeButton(canvas_->Owner(), "Ok", {300, 0});
    // The button was made after the mark and would win the hit anyway. Moving the mark to the end
    // puts it in front, so the button can be hit only if the flattened mark is really skipped.
    mark->GetTransform()->SetAsLastSibling();
    int clicks = 0;
    auto s = b->onClick.AddListener(Signal<>::Listener::FromClosure([&] { ++clicks; }));
    InputDriver driver(rt());
    // One zero axis is enough to leave no area: the list has both axes at zero, then x alone, then
    // y alone.
    for (Vector3 scale : {Vector3(0, 0, 0), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
        mark->GetTransform()->SetLocalScale(scale);
        EXPECT_EQ(events_->HitTestTop(ScreenOf({0, 0})).Object(), nullptr);
        EXPECT_EQ(events_->HitTestTop(ScreenOf({300, 0})).Object(), b->Owner());
    }
    EXPECT_TRUE(driver.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
    // A holder scaled to nothing takes its children out of the hit test too.
    UiRect* holder = MakeRect(canvas_->Owner(), "Holder", {-300, 0}, {100, 100});
    Image* child = MakeImage(holder->Owner(), "Child", {0, 0}, {100, 100});
    // The mark still has its last flat scale (1, 0, 1) here. At full size it would be found behind
    // the holder when sx is 0, and the expected null would not hold.
    for (const float sx : {0.0f, 1.0f}) {
        holder->SetLocalScale({sx, 1, 1});
        EXPECT_EQ(events_->HitTestTop(ScreenOf({-300, 0})).graphic, sx == 0 ? nullptr : child) << sx;
    }
    mark->GetTransform()->SetLocalScale({1, 1, 1});
    // The counter-check: at full size the mark covers the button, so the earlier hits on the
    // button came from the scale.
    EXPECT_EQ(events_->HitTestTop(ScreenOf({300, 0})).Object(), mark->Owner());
}

TEST_F(UiInputTest, PressMoveReleaseOnOneObjectGivesDownUpClickInOrder) {
    Image* img = MakeImage(canvas_->Owner(), "Item", {0, 0}, {100, 100});
    img->Owner()->AddComponent<EventLog>();
    InputDriver driver(rt());
    driver.Press(ScreenOf({0, 0}));
    driver.MoveTo(ScreenOf({5, 0}), 2);  // under the drag threshold
    driver.Release();
    // The runtime is the default one with a finger, so the pointer leaves the object once it is
    // lifted and exit closes the list. The move of 5 stays under the threshold of 10, which is why
    // the click still comes and no drag events do.
    EXPECT_EQ(gLog, (std::vector<std::string>{"Item.enter", "Item.down", "Item.up", "Item.click", "Item.exit"}));
}

TEST_F(UiInputTest, APressThatBecomesAScrollGivesTheRelayNoPointerUpAndNoClick) {
    ScrollView* sv = MakeScrollView();
    // The first row of the content: canvas x -100..100, y 0..100.
    Image* item = MakeRect(sv->content->Owner(), "Item", {0, 0}, {200, 100}, {0, 1}, {0, 1}, {0, 1})
                      ->Owner()->AddComponent<Image>();
    auto* relay = item->Owner()->AddComponent<DragAndClick>();
    relay->scrollView = sv;
    int downs = 0, ups = 0;
    relay->PointerDown.AddPersistentListener(Signal<>::Listener::FromClosure([&] { ++downs; }));
    relay->PointerUp.AddPersistentListener(Signal<>::Listener::FromClosure([&] { ++ups; }));
    InputDriver driver(rt());

    driver.Tap("Canvas/Scroll/Content/Item");
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(relay->clicks, 1);

    Vector2 start = ScreenOf({0, 50});
    // Six steps of 20 px. The first already passes the threshold of 10, so the drag begins 20 px
    // in and the remaining 100 px move the content.
    driver.Drag(start, start + Vector2(0, 120), 6);
    EXPECT_EQ(downs, 2);
    // The second press raised a down, but its up came while the drag was still running, so the
    // count stays at the one from the tap.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(relay->clicks, 1);
    // Shows that end-drag did reach the item, so the next tap would raise its signals again.
    EXPECT_FALSE(relay->isDrag);
    // The view follows from where the drag began (past the 10 px threshold).
    EXPECT_NEAR(sv->content->AnchoredPosition().y, 100, 1e-3f);
}

TEST_F(UiInputTest, ADropRunsBeforeEndDragAndAfterPointerUpUnlessTheOrderIsTurnedRound) {
    Image* item = MakeImage(canvas_->Owner(), "Card", {-200, 0}, {80, 80});
    item->Owner()->AddComponent<EventLog>();
    Image* zone = MakeImage(canvas_->Owner(), "Slot", {200, 0}, {80, 80});
    zone->Owner()->AddComponent<DropZone>();
    InputDriver driver(rt());
    for (bool endDragFirst : {false, true}) {
        SCOPED_TRACE(endDragFirst);
        gLog.clear();
        events_->endDragBeforeUp = endDragFirst;
        driver.Drag("Canvas/Card", "Canvas/Slot", 4);
        // Guards the iterator arithmetic below, which needs at least three entries.
        ASSERT_GE(gLog.size(), 3u);
        // The card's exit is logged when the pointer leaves it on the way, and the slot logs only
        // drops, so the last three entries are exactly those of the release.
        std::vector<std::string> tail(gLog.end() - 3, gLog.end());
        EXPECT_EQ(tail, endDragFirst ? (std::vector<std::string>{"Slot.drop", "Card.enddrag", "Card.up"})
                                     : (std::vector<std::string>{"Card.up", "Slot.drop", "Card.enddrag"}));
        EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "Card.click"), 0);
        EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "Card.begindrag"), 1);
    }
}

TEST_F(UiInputTest, AnEventTriggerSwallowsDragsMeantForItsScrollView) {
    ScrollView* sv = MakeScrollView();
    // The first row of the content: canvas x -100..100, y 0..100.
    Image* item = MakeRect(sv->content->Owner(), "Item", {0, 0}, {200, 100}, {0, 1}, {0, 1}, {0, 1})
                      ->Owner()->AddComponent<Image>();
    auto* relay = item->Owner()->AddComponent<PointerRelay>();
    int clicks = 0;
    relay->AddEntry(PointerEventKind::Click, [&](PointerData&) { ++clicks; });
    relay->AddEntry(PointerEventKind::Click, [&](PointerData&) { clicks += 10; });
    InputDriver driver(rt());
    Vector2 start = ScreenOf({0, 50});
    driver.Drag(start, start + Vector2(0, 120), 6);
    // The relay has only click entries, yet it takes the drag as well, so the view above it gets
    // nothing and the content stays at 0.
    EXPECT_FLOAT_EQ(sv->content->AnchoredPosition().y, 0);
    EXPECT_EQ(clicks, 0);
    driver.Tap("Canvas/Scroll/Content/Item");
    // 1 + 10: both entries of the same kind ran, each once. A sum of 1 or 10 would mean that one
    // replaced the other.
    EXPECT_EQ(clicks, 11);
}

// A relay on a widget inside a holder that handles its own pointer events: as a plain trigger it keeps
// every kind; passing on, it keeps only the kinds it has an entry for and the holder gets the rest.
TEST_F(UiInputTest, ARelayThatPassesOnKeepsOnlyTheKindsItHasEntriesFor) {
    Image* cell = MakeImage(canvas_->Owner(), "Cell", {0, 0}, {200, 200});
    cell->Owner()->AddComponent<EventLog>();
    Image* face = MakeImage(cell->Owner(), "Face", {0, 0}, {160, 160});
    using K = PointerEventKind;
    const std::vector<K> kinds{K::Enter, K::Exit,    K::Down, K::Up,   K::Click, K::InitDrag,
                               K::BeginDrag, K::Drag, K::EndDrag, K::Drop, K::Scroll};
    // faceTakes lists the kinds for which the widget itself is the handler. The two cell lists are
    // what the holder logs for a tap and for a drag, and relayOnDrag is what the relay's own
    // entries log.
    struct Case {
        const char* name;
        bool passOn;
        std::vector<K> entries;
        std::vector<K> faceTakes;
        std::vector<std::string> cellOnTap, cellOnDrag, relayOnDrag;
    };
    const std::vector<std::string> none;
    const Case cases[] = {
        {"trigger_without_entries", false, {}, kinds, none, none, none},
        {"trigger_with_drag_entries", false, {K::BeginDrag, K::Drag, K::EndDrag}, kinds, none, none,
         {"begindrag", "drag", "enddrag"}},
        {"passing_on_without_entries", true, {}, {}, {"Cell.down", "Cell.up", "Cell.click"},
         {"Cell.down", "Cell.begindrag", "Cell.drag", "Cell.up", "Cell.drop", "Cell.enddrag"}, none},
        // The holder keeps the press (and is released once the face's drag begins) and the drop, the face
        // the drag.
        {"passing_on_with_drag_entries", true, {K::BeginDrag, K::Drag, K::EndDrag}, {K::BeginDrag, K::Drag, K::EndDrag},
         {"Cell.down", "Cell.up", "Cell.click"}, {"Cell.down", "Cell.up", "Cell.drop"}, {"begindrag", "drag", "enddrag"}},
        {"passing_on_with_a_drop_entry", true, {K::Drop}, {K::Drop}, {"Cell.down", "Cell.up", "Cell.click"},
         {"Cell.down", "Cell.begindrag", "Cell.drag", "Cell.up", "Cell.enddrag"}, {"drop"}},
    };
    InputDriver driver(rt());
    const Vector2 centre = ScreenOf({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh relay per case: entries are never removed.
        for (auto* old : face->Owner()->GetComponents<PointerRelay>()) SceneObject::DestroyImmediate(old);
        auto* relay = face->Owner()->AddComponent<PointerRelay>();
        relay->passOnUnhandled = c.passOn;
        std::vector<std::string> relayLog;
        for (K kind : c.entries) {
            // The cases use only these four kinds as entries. Any other kind would be logged as
            // "drop", so a case with a new kind needs a label here first.
            const char* label = kind == K::BeginDrag ? "begindrag" : kind == K::Drag ? "drag" : kind == K::EndDrag ? "enddrag" : "drop";
            relay->AddEntry(kind, [&relayLog, label](PointerData&) {
                // Drag is raised repeatedly during one gesture, so repeats in a row are folded
                // into one and the result does not depend on the number of steps.
                if (relayLog.empty() || relayLog.back() != label) relayLog.emplace_back(label);
            });
        }
        for (K kind : kinds) {
            const bool takes = std::find(c.faceTakes.begin(), c.faceTakes.end(), kind) != c.faceTakes.end();
            // HandlerOf gives the object that would receive the kind starting from the face. For a
            // kind the relay passes on, that is the holder or, for kinds the holder does not
            // handle either, such as Scroll, not the face in any case.
            EXPECT_EQ(pointer::HandlerOf(face->Owner(), kind) == face->Owner(), takes) << static_cast<int>(kind);
        }
        // Enter and exit are left out because they go to the hovered object's parents too,
        // whatever the relay keeps.
        auto cellEvents = [] {
            std::vector<std::string> out;
            for (const std::string& e : gLog) {
                if (e != "Cell.enter" && e != "Cell.exit" && (out.empty() || out.back() != e)) out.push_back(e);
            }
            return out;
        };
        gLog.clear();
        driver.Tap("Canvas/Cell/Face");
        EXPECT_EQ(cellEvents(), c.cellOnTap);
        gLog.clear();
        // Four steps of 15 px, so the first one passes the threshold. The end point 60 above the
        // centre is still on the face, which reaches 80, so the drop lands on the same widget or
        // its holder.
        driver.Drag(centre, centre + Vector2(0, 60), 4);
        EXPECT_EQ(cellEvents(), c.cellOnDrag);
        EXPECT_EQ(relayLog, c.relayOnDrag);
    }
}

TEST_F(UiInputTest, BlockingFadeGroupsAndAnInactiveEventSystemStopInput) {
    Button* b = MakeButton(canvas_->Owner(), "Ok", {0, 0});
    int clicks = 0;
    b->onClick.AddPersistentListener(Signal<>::Listener::FromClosure([&] { ++clicks; }));
    auto* group = canvas_->Owner()->AddComponent<FadeGroup>();
    InputDriver driver(rt());
    struct Case {
        const char* name;
        bool blocksPointer, interactable, eventsActive;
        int clicks;
    };
    // The closed states sit between two open ones. The last case shows that input works again
    // after the group and the event system have been switched back, not just that it stopped.
    for (Case c : {Case{"open", true, true, true, 1}, Case{"group_lets_pointer_through", false, true, true, 0},
                   Case{"group_not_interactable", true, false, true, 0}, Case{"event_system_inactive", true, true, false, 0},
                   Case{"open_again", true, true, true, 1}}) {
        // The listener counts into this outer variable across cases, so it has to start from zero
        // each time.
        clicks = 0;
        group->blocksPointer = c.blocksPointer;
        group->interactable = c.interactable;
        events_->Owner()->SetActive(c.eventsActive);
        driver.Tap("Canvas/Ok");
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(UiInputTest, TheTopCanvasByOrderWinsThenLaterSiblings) {
    Canvas* low = canvas_;
    low->sortingOrder = 5;
    Canvas* high = MakeCanvas("Popup", 101);
    Canvas* plain = MakeCanvas("Plain", 0);
    Image* a = MakeImage(low->Owner(), "A", {0, 0}, {100, 100});
    Image* b = MakeImage(high->Owner(), "B", {0, 0}, {100, 100});
    Image* c = MakeImage(plain->Owner(), "C", {0, 0}, {100, 100});
    Image* later = MakeImage(low->Owner(), "Later", {0, 0}, {50, 50});
    Vector2 centre = ScreenOf({0, 0});
    std::vector<HitResult> hits = events_->HitTestAll(centre);
    // All four images overlap at the centre. Expected are order 101, then the two of order 5 with
    // the later sibling first, then order 0.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].graphic, b);
    EXPECT_EQ(hits[1].graphic, later);
    EXPECT_EQ(hits[2].graphic, a);
    EXPECT_EQ(hits[3].graphic, c);
    // A nested canvas that overrides sorting ranks by its own order.
    Canvas* nested = MakeRect(plain->Owner(), "Nested", {0, 0}, {100, 100})->Owner()->AddComponent<Canvas>();
    // The nested canvas needs a hit tester of its own; the one on its parent canvas does not serve
    // it, as switching this one off shows below.
    nested->Owner()->AddComponent<UiHitTester>();
    nested->overrideSorting = true;
    // 111 beats the popup's 101 although the parent canvas has order 0, so the nested canvas is
    // not held back by its parent's rank.
    nested->sortingOrder = 111;
    Image* top = MakeImage(nested->Owner(), "Top", {0, 0}, {100, 100});
    EXPECT_EQ(events_->HitTestTop(centre).graphic, top);
    // Without a hit tester a canvas takes no hits.
    nested->Owner()->GetComponent<UiHitTester>()->SetEnabled(false);
    EXPECT_EQ(events_->HitTestTop(centre).graphic, b);
    // Graphics that are not pointer targets are skipped.
    b->raycastTarget = false;
    EXPECT_EQ(events_->HitTestTop(centre).graphic, later);
}

// A rect scaled to nothing (a hidden way of keeping an object on) takes no hit, at its place or elsewhere,
// and takes them again once scaled back.
class ColliderLog : public Script, public ColliderPointerHooks {
public:
    void OnPointerEnterCollider() override { gLog.push_back("enter"); }
    void OnPointerPressCollider() override { gLog.push_back("press"); }
    void OnPointerReleaseCollider() override { gLog.push_back("release"); }
    void OnPointerLeaveCollider() override { gLog.push_back("leave"); }
};

TEST_F(UiInputTest, ColliderHitsComeAfterUiHitsAndCallTheColliderHooks) {
    SceneObject* cube = SceneObject::Create("Cube");
    cube->AddComponent<ColliderLog>();
    SceneObject* cam = SceneObject::Create("Camera");
    cam->AddComponent<ColliderHitTester>();
    std::vector<Vector2> asked;
    // The left half of the screen holds the cube.
    ColliderHitTester::SetQuery([&](const Camera*, Vector2 s) {
        asked.push_back(s);
        return s.x < 400 ? std::vector<ColliderHit>{{cube, {0, 0, 5}, 5}} : std::vector<ColliderHit>{};
    });
    Image* panel = MakeImage(canvas_->Owner(), "Panel", {-200, 0}, {100, 100});
    std::vector<HitResult> hits = events_->HitTestAll(ScreenOf({-200, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic, panel);
    EXPECT_EQ(hits[1].Object(), cube);
    // The same point as above: the full list has the cube behind the panel, while the top hit is
    // the panel alone.
    EXPECT_TRUE(events_->HitTestTop(ScreenOf({-200, 0})).graphic == panel);

    InputDriver driver(rt());
    driver.Press(ScreenOf({-300, 200}));  // only the cube there
    // The cube is under the pointer, but a collider does not count as UI.
    EXPECT_FALSE(events_->IsPointerOverUi(0));
    driver.Release();
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter", "press", "release", "leave"}));
    gLog.clear();
    driver.Press(ScreenOf({-200, 0}));  // the panel covers the cube
    // The second press is looked up as pointer 1, not 0: the finger has a new id after the first
    // one was lifted.
    EXPECT_TRUE(events_->IsPointerOverUi(1));
    driver.Release();
    EXPECT_TRUE(gLog.empty());
    // Makes sure the query was really used, so the results above did not come from the physics
    // scene.
    EXPECT_FALSE(asked.empty());
}

TEST_F(UiInputTest, EnterAndExitFollowTheHoveredChain) {
    RuntimeConfig config;
    // A mouse hovers without being pressed, so enter and exit can be checked with moves alone.
    config.platform = RuntimePlatform::LinuxPlayer;
    test::ScopedRuntime scoped(config);
    gLog.clear();
    Canvas* canvas = MakeCanvas("Canvas");
    MakeEventSystem();
    Image* panel = MakeImage(canvas->Owner(), "Panel", {0, 0}, {300, 300});
    panel->Owner()->AddComponent<EventLog>();
    Image* left = MakeImage(panel->Owner(), "Left", {-100, 0}, {50, 50});
    left->Owner()->AddComponent<EventLog>();
    Image* right = MakeImage(panel->Owner(), "Right", {100, 0}, {50, 50});
    right->Owner()->AddComponent<EventLog>();
    InputDriver driver(scoped.Get());
    driver.MoveTo(ScreenOf({-100, 0}));
    driver.MoveTo(ScreenOf({100, 0}));
    driver.MoveTo(ScreenOf({500, 500}));
    // Enter runs from the innermost object outwards. Going from Left to Right stays inside Panel,
    // so Panel gets neither exit nor enter; only the move to {500, 500}, outside its 150
    // half-size, makes it leave, after its child.
    EXPECT_EQ(gLog, (std::vector<std::string>{"Left.enter", "Panel.enter", "Left.exit", "Right.enter", "Right.exit",
                                              "Panel.exit"}));
}

}  // namespace UiInput_test
}  // namespace engine
