#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Script.h"

namespace engine {

// The event trigger: entries of an event kind and a signal, run in the order added. It takes every kind,
// so kinds it has no entry for stop at it (a relay on an item swallows drags meant for its scroll view).
class PointerRelay : public Script,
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

    // Adds an entry with one listener, kept for the relay's life.
    Entry& AddEntry(PointerEventKind kind, std::function<void(PointerData&)> fn);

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
