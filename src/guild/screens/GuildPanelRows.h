#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/TutorialTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

// The row making the guild panels share: a copy of the panel's own row object, or of the shipped row
// template when the panel leaves it empty, at local scale 1 and position 0, active.
namespace guildpanelrows {

inline engine::SceneObject* MakeRow(const engine::Ref<engine::SceneObject>& rowObject, const std::string& templateName,
                                    engine::Transform* parent, const char* owner) {
    engine::SceneObject* made = rowObject ? UITool::CreateObject(rowObject.TryGet(), parent)
                                          : UITool::CreateObject(CustomResources::GetTemplateByName(templateName), parent);
    if (made == nullptr) {
        FLogger::LogWarning(std::string(owner) + ": the row template " + templateName + " could not be made");
        return nullptr;
    }
    made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    made->SetActive(true);
    return made;
}

// Destroys the made rows that are still there and forgets them all.
inline void DestroyRows(std::vector<engine::Ref<engine::SceneObject>>& rows) {
    for (const auto& row : rows) {
        if (engine::SceneObject* object = row.TryGet()) engine::SceneObject::Destroy(object);
    }
    rows.clear();
}

inline engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& node) {
    engine::SceneObject* n = node.TryGet();
    return n != nullptr ? n->GetTransform() : nullptr;
}

// The t_union row of a guild level, and the t_boxTreasure row of a box; none without the table or row.
inline std::shared_ptr<const T_unionBean> UnionRow(std::int32_t level) {
    return SrcFactory::t_unionContainer ? SrcFactory::t_unionContainer->GetBean(level) : nullptr;
}
inline std::shared_ptr<const T_boxTreasureBean> BoxRow(std::int32_t id) {
    return SrcFactory::t_boxTreasureContainer ? SrcFactory::t_boxTreasureContainer->GetBean(id) : nullptr;
}

// A t_global row's IntValue; 0 with a warning naming `owner` (and saying `asZero`) when the row is missing.
inline std::int32_t GlobalInt(std::int32_t row, const char* owner, const char* asZero = "read as 0") {
    auto bean = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(row) : nullptr;
    if (!bean) {
        FLogger::LogWarning(std::string(owner) + ": t_global row " + std::to_string(row) + " is missing, " + asZero);
        return 0;
    }
    return bean->IntValue();
}

// The title and text keys of a treasure box's contents by its t_boxTreasure modelID (1 common to 4
// legendary); false for another model.
inline bool BoxTexts(std::int32_t model, const char*& title, const char*& text) {
    static constexpr std::array<std::array<const char*, 2>, 4> kBoxTexts{{
        {"brul_联盟_普通宝箱", "brul_联盟_普通宝箱奖励内容"},
        {"brul_联盟_稀有宝箱", "brul_联盟_稀有宝箱奖励内容"},
        {"brul_联盟_史诗宝箱", "brul_联盟_史诗宝箱奖励内容"},
        {"brul_联盟_传说宝箱", "brul_联盟_传说宝箱奖励内容"},
    }};
    if (model < 1 || model > 4) return false;
    title = kBoxTexts[static_cast<std::size_t>(model - 1)][0];
    text = kBoxTexts[static_cast<std::size_t>(model - 1)][1];
    return true;
}

}  // namespace guildpanelrows
