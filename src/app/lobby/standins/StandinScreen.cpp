#include "app/lobby/standins/StandinScreen.h"

#include <string>

#include "app/core/CallLog.h"
#include "app/core/StoredPrefs.h"
#include "app/lobby/standins/PvpScreens.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "config/tables/TaskTables.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/widgets/UIChangeScale.h"

void StandinScreen::Record(std::string_view op, std::string_view arg) {
    std::string entry(ScreenName());
    entry += '.';
    entry += op;
    if (!arg.empty()) {
        entry += ' ';
        entry += arg;
    }
    CallLog::Add(entry);
    calls.push_back(std::move(entry));
}

namespace {

template <class T>
void RegisterStandinTypes(engine::TypeRegistry& types) {
    types.Register<T>(std::string(T::kTypeName));
}

}  // namespace

void RegisterLobbyStandinTypes() {
    auto& types = engine::TypeRegistry::Current();
    RegisterStandinTypes<UITreasuryForm>(types);
    RegisterStandinTypes<UITourPushItem>(types);
    RegisterStandinTypes<UIChangeScale>(types);
}

void UITourPushItem::Refresh(std::shared_ptr<T_localPushBean> row, bool flag) {
    Record("Refresh", (row ? std::to_string(row->Id()) : std::string("none")) + (flag ? " on" : " off"));
    Row = std::move(row);
    Flag = flag;
}

void UITourPushItem::OnToggle(bool on) {
    if (!Row) return;
    Record("OnToggle", on ? "on" : "off");
    Flag = on;
    const std::int32_t index = Row->Id() - 1;
    StoredPrefs::PushTour(index).Set(on ? 1 : -1, true);
    EventManager::Instance().Broadcast(UIEventDefine::UITourPush, index);
}
