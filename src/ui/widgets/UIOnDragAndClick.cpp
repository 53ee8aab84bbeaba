/*
 * Relays drags to the scroll view, if there is one, and keeps isDrag, which decides whether a
 * press or release reaches the signals.
 */
#include "ui/widgets/UIOnDragAndClick.h"

#include "engine/ui/ScrollView.h"

void UIOnDragAndClick::OnPointerDown(engine::PointerData&) {
    if (!isDrag) PointerDown.Invoke();
}

void UIOnDragAndClick::OnPointerUp(engine::PointerData&) {
    if (!isDrag) PointerUp.Invoke();
}

void UIOnDragAndClick::OnBeginDrag(engine::PointerData& data) {
    if (engine::ScrollView* view = scrollView.TryGet()) view->OnBeginDrag(data);
    isDrag = true;
}

void UIOnDragAndClick::OnDrag(engine::PointerData& data) {
    if (engine::ScrollView* view = scrollView.TryGet()) view->OnDrag(data);
    isDrag = true;
}

void UIOnDragAndClick::OnEndDrag(engine::PointerData& data) {
    if (engine::ScrollView* view = scrollView.TryGet()) view->OnEndDrag(data);
    // The release that ends a drag must arrive before this call, or it would raise PointerUp.
    isDrag = false;
}
