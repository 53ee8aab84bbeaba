#include "ui/widgets/DragMovePage.h"

#include "ui/hooks/UiHooks.h"

void DragMovePage::OnDrag(engine::PointerData& data) { UiHooks::Get().DragWithPage(data); }

void DragMovePage::OnEndDrag(engine::PointerData&) { UiHooks::Get().DragWithPageEnd(); }
