#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"

// The guild notice editor: the new notice is sent with the whole guild record, and the home screen's line
// changes only when the server confirms.
class UIUnionNoticePanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIUnionNoticePanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UnionNoticePanel";

    SCREEN_FIELDS(UIUnionNoticePanel,
        (engine::Ref<engine::TextInput>, NoticeInput)
        (engine::Ref<engine::Button>, SaveButton)
        (engine::Ref<engine::Button>, CanclButton)
        (engine::Ref<engine::SceneObject>, MaskObj))

    void OnCreated() override;
    void ShowNotice();
    void Save();
    void Cancel();
    bool IsOpen() const;
};

// Registers the notice editor with the template fields it binds; the guild start-up calls it.
void RegisterUIUnionNoticePanelTypes();
