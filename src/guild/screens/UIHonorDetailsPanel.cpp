/*
 * Builds the honour table once and from then on only toggles its mask. The first OnEnabled runs
 * Build, which wires the close button and makes one row object per t_unionRank row; ShowInfo,
 * CloseInfo and IsOpen all work on that mask, so no separate open flag can drift from it.
 */
#include "guild/screens/UIHonorDetailsPanel.h"

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/math/Vector3.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/UIHonorDetailsItem.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

void UIHonorDetailsPanel::OnEnabled() {
    if (built_) return;
    // Set before Build and never cleared, so a build that stops early is not tried again.
    built_ = true;
    Build();
}

void UIHonorDetailsPanel::Build() {
    guildforms::OnClick(CloseBtn, this, &UIHonorDetailsPanel::CloseInfo);
    if (!SrcFactory::t_unionRankContainer) return;
    std::shared_ptr<engine::Template> rowTemplate;
    // Looked up once for all rows, and only when no DetailObj is bound.
    if (!DetailObj) rowTemplate = CustomResources::GetTemplateByName(UIHonorDetailsItem::kTemplate);
    for (const auto& row : SrcFactory::t_unionRankContainer->GetList()) {
        if (!row) continue;
        engine::SceneObject* made = DetailObj ? UITool::CreateObject(DetailObj.TryGet(), Tran.TryGet())
                                              : UITool::CreateObject(rowTemplate, Tran.TryGet());
        // The first failure ends the build, giving one warning instead of one per table row.
        if (made == nullptr) {
            FLogger::LogWarning("UIHonorDetailsPanel: the row template could not be made");
            return;
        }
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        made->SetActive(true);
        if (auto* item = made->GetComponent<UIHonorDetailsItem>()) item->RefreshInfo(*row);
    }
}

void UIHonorDetailsPanel::ShowInfo() { uiparts::Show(UIHonorDetailMask, true); }

void UIHonorDetailsPanel::CloseInfo() { uiparts::Show(UIHonorDetailMask, false); }

bool UIHonorDetailsPanel::IsOpen() const { return guildforms::Shown(UIHonorDetailMask); }

void RegisterUIHonorDetailsPanelTypes() {
    SCREEN_TYPE(UIHonorDetailsPanel);
}
