#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Script.h"

namespace engine {

// The event trigger: entries of an event kind and a signal, run in the order added. As the toolkit's event
// trigger it takes every kind, so kinds it has no entry for stop at it (a relay on an item swallows drags
// meant for its scroll view). With `passOnUnhandled` it takes only the kinds it has an entry for and the
// others go on up the parents: a relay on a shared widget then leaves its holder's handlers their events
// until someone hooks that kind on the widget.
class PointerRelay : public Script,
                     public PointerKindFilter,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler {
public:
    struct Entry {
        PointerEventKind kind = PointerEventKind::Click;
        Signal<PointerData&> callback;
    };

    std::vector<std::unique_ptr<Entry>> triggers;
    bool passOnUnhandled = false;

    // Adds an entry with one listener, kept for the relay's life.
    Entry& AddEntry(PointerEventKind kind, std::function<void(PointerData&)> fn);
    bool HasEntry(PointerEventKind kind) const;
    bool TakesPointerKind(PointerEventKind kind) const override { return !passOnUnhandled || HasEntry(kind); }

    void OnPointerEnter(PointerData& d) override { Run(PointerEventKind::Enter, d); }
    void OnPointerExit(PointerData& d) override { Run(PointerEventKind::Exit, d); }
    void OnPointerDown(PointerData& d) override { Run(PointerEventKind::Down, d); }
    void OnPointerUp(PointerData& d) override { Run(PointerEventKind::Up, d); }
    void OnPointerClick(PointerData& d) override { Run(PointerEventKind::Click, d); }
    void OnInitializePotentialDrag(PointerData& d) override { Run(PointerEventKind::InitDrag, d); }
    void OnBeginDrag(PointerData& d) override { Run(PointerEventKind::BeginDrag, d); }
    void OnDrag(PointerData& d) override { Run(PointerEventKind::Drag, d); }
    void OnEndDrag(PointerData& d) override { Run(PointerEventKind::EndDrag, d); }
    void OnDrop(PointerData& d) override { Run(PointerEventKind::Drop, d); }
    void OnScroll(PointerData& d) override { Run(PointerEventKind::Scroll, d); }

private:
    void Run(PointerEventKind kind, PointerData& d);
};

}  // namespace engine
