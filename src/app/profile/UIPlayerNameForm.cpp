#include "app/profile/UIPlayerNameForm.h"

#include <string>

#include "app/core/CallLog.h"
#include "engine/runtime/TypeRegistry.h"

void UIPlayerNameForm::RegisterTypes() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<UIPlayerNameForm>()) return;
    types.Register<UIPlayerNameForm>(std::string(kTypeName));
}

void UIPlayerNameForm::RefreshWealthInfo() { CallLog::Add("UIPlayerNameForm.RefreshWealthInfo"); }
