#include "app/lobby/standins/StandinScreen.h"

#include <string>

#include "app/core/CallLog.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "ui/widgets/UIChangeScale.h"

void StandinScreen::Record(std::string_view op, std::string_view arg) {
    std::string entry(ScreenName());
    entry += '.';
    entry += op;
    if (!arg.empty()) {
        entry += ' ';
        entry += arg;
    }
    // Show(2) on ShopControl gives "ShopControl.Show 2". The log must come first, because the move
    // below gives the text away.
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
    RegisterStandinTypes<UIChangeScale>(types);
}
