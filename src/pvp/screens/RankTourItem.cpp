/*
 * Draws a ranking with rows that are kept and reused. FillRankTourRows grows the caller's vector
 * until it covers the entries, then walks all its rows and fills or hides each one, so a shorter
 * list later hides the surplus instead of destroying it. A row finds its child parts in Bind,
 * called from OnCreated or, if that has not run yet, from Refresh.
 */
#include "pvp/screens/RankTourItem.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "net/older/OlderLinkRecords.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"

namespace ranktouritem_detail {

// Also turns the label's object on, so a part switched off in the template appears once it has
// text. An empty reference is skipped.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& value) {
    if (engine::Text* t = ref.TryGet()) {
        t->Owner()->SetActive(true);
        t->SetText(value);
    }
}

}  // namespace ranktouritem_detail

void RankTourItem::OnCreated() { Bind(); }

void RankTourItem::Bind() {
    bound_ = true;
    RankText = uiparts::ChildComponent<engine::Text>(Owner(), "RankText");
    NameText = uiparts::ChildComponent<engine::Text>(Owner(), "NameText");
    winNumText = uiparts::ChildComponent<engine::Text>(Owner(), "winNumText");
    RankIcon = uiparts::ChildComponent<engine::Image>(Owner(), "RankIcon");
}

void RankTourItem::Refresh(const std::string& name, std::int32_t winNum, std::int32_t rank) {
    // A row made under a hidden list is not created yet: it finds its parts on first use.
    if (!bound_) Bind();
    // Every place is written as a number, the top ones included, so the icon is turned off.
    if (engine::Image* icon = RankIcon.TryGet()) icon->Owner()->SetActive(false);
    ranktouritem_detail::SetText(RankText, std::to_string(rank));
    ranktouritem_detail::SetText(NameText, name);
    ranktouritem_detail::SetText(winNumText, std::to_string(winNum));
}

void FillRankTourRows(std::vector<engine::Ref<RankTourItem>>& rows, engine::SceneObject* content,
                      engine::SceneObject* rowTemplate, const std::vector<std::shared_ptr<LeaderboardUnit>>& entries,
                      std::string_view owner) {
    if (entries.size() > RankTourItem::kMaxRows) {
        FLogger::LogWarning(std::string(owner) + ": " + std::to_string(entries.size()) + " ranking entries; only the first " +
                            std::to_string(RankTourItem::kMaxRows) + " are shown");
    }
    // With 120 entries wanted is 100: the warning reports 120, and the last 20 get no row.
    const std::size_t wanted = std::min(entries.size(), RankTourItem::kMaxRows);
    while (rows.size() < wanted && content != nullptr && rowTemplate != nullptr) {
        engine::SceneObject* made = UITool::CreateObject(rowTemplate, content->GetTransform());
        // Without this break a failed copy would leave rows.size() unchanged and the loop would
        // not end.
        if (made == nullptr) break;
        made->GetTransform()->SetLocalScale(engine::Vector3::one);
        made->SetActive(true);
        RankTourItem* row = made->GetComponent<RankTourItem>();
        // A template without the script still works, because the copy is given one.
        if (row == nullptr) row = made->AddComponent<RankTourItem>();
        rows.emplace_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RankTourItem* row = rows[i].TryGet();
        if (row == nullptr) continue;
        // The index test comes first, so entries is not read past its end. A null entry hides its
        // row but keeps its place: if entry 0 is null, the first visible row says 2.
        const bool used = i < wanted && entries[i] != nullptr;
        row->Owner()->SetActive(used);
        if (used) row->Refresh(entries[i]->Name, entries[i]->Score, static_cast<std::int32_t>(i) + 1);
    }
}

void RegisterRankTourItemType() { SCREEN_TYPE(RankTourItem); }
