/*
 * Looks the card hooks up on every event and throws when none are installed.
 */
#include "ui/widgets/DragMovePage.h"

#include "ui/hooks/CardUiHooks.h"

void DragMovePage::OnDrag(engine::PointerData& data) { HookSlot<CardUiHooks>::Current().DragWithPage(data); }

void DragMovePage::OnEndDrag(engine::PointerData&) { HookSlot<CardUiHooks>::Current().DragWithPageEnd(); }
