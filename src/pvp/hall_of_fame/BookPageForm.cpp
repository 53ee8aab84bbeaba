/*
 * Makes a fixed set of rows once and spreads a month's entries over them. OnCreated fills
 * bookItems, and RefreshBookPage then reuses those rows, giving the first three a notice for the
 * current month or sorting a past month's entries and hiding the rows left over. RefreshTitle is
 * separate and does not touch the rows, so the caller has to give both the same month.
 */
#include "pvp/hall_of_fame/BookPageForm.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "pvp/hall_of_fame/BookItemForm.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace bookpageform_detail {

// Does nothing when the content object or its vertical layout is missing.
void SetSpacing(const engine::Ref<engine::SceneObject>& content, float spacing) {
    engine::SceneObject* o = content.TryGet();
    auto* layout = o != nullptr ? o->GetComponent<engine::VerticalLayout>() : nullptr;
    if (layout != nullptr) layout->spacing = spacing;
}

using uiparts::SetText;

}  // namespace bookpageform_detail

void BookPageForm::OnCreated() {
    auto row = CustomResources::GetTemplateByName(kBookItem);
    engine::SceneObject* parent = content.TryGet();
    if (!row || parent == nullptr) {
        FLogger::LogWarning("BookPageForm: no row template or no content; the page shows no rows");
        return;
    }
    for (std::size_t i = 0; i < kRows; ++i) {
        engine::SceneObject* made = UITool::CreateObject(row, parent->GetTransform());
        BookItemForm* item = made != nullptr ? made->GetComponent<BookItemForm>() : nullptr;
        // Stops with the rows made so far; the refresh loops are bounded by the size of bookItems,
        // so a short list is allowed.
        if (item == nullptr) break;
        // A new row stays hidden until a refresh has filled it.
        made->SetActive(false);
        bookItems.emplace_back(item);
    }
}

void BookPageForm::RefreshBookPage(std::vector<std::shared_ptr<BookInfo>>& entries, bool isNowMonth) {
    if (isNowMonth) {
        bookpageform_detail::SetSpacing(content, kNowSpacing);
        for (std::size_t i = 0; i < 3 && i < bookItems.size(); ++i) {
            BookItemForm* row = bookItems[i].TryGet();
            if (row == nullptr) continue;
            // A missing entry is passed on as null, since the notice depends on the position,
            // which counts from 1.
            row->RefreshBookItem(i < entries.size() ? entries[i] : nullptr, static_cast<std::int32_t>(i + 1), true);
            row->Owner()->SetActive(true);
        }
        return;
    }
    // Sorting comes before the cut to the available rows, so the highest kinds drop out: kinds 5,
    // 3, 1, 4, 2, 2 fill five rows as 1, 2, 2, 3, 4.
    BookSort::Sort(entries);
    for (std::size_t i = 0; i < bookItems.size(); ++i) {
        BookItemForm* row = bookItems[i].TryGet();
        if (row == nullptr) continue;
        if (i < entries.size()) {
            row->RefreshBookItem(entries[i], static_cast<std::int32_t>(i + 1), false);
            row->Owner()->SetActive(true);
        } else {
            row->Owner()->SetActive(false);
        }
    }
    if (engine::SceneObject* empty = dataNull.TryGet()) empty->SetActive(entries.empty());
    // With no entries there is nothing to space, so the layout keeps its last value.
    if (!entries.empty()) bookpageform_detail::SetSpacing(content, kPastSpacing);
}

// April 2025 gives 202504, which differs from 202604, so it is titled 4/2025.
void BookPageForm::RefreshTitle(std::int32_t year, std::int32_t month) {
    // The whole month is compared: a page of the same month a year before keeps its own title.
    if (year * 100 + month == CurrentBookMonth()) {
        bookpageform_detail::SetText(title, LanguageTool::GetTextByKey("brul_本月"));
        bookpageform_detail::SetText(mood, LanguageTool::GetTextByKey("brul_活动预告"));
        return;
    }
    bookpageform_detail::SetText(title, std::to_string(month) + "/" + std::to_string(year));
    bookpageform_detail::SetText(mood, LanguageTool::GetTextByKey("brul_名人堂"));
}

void RegisterBookPageFormType() { SCREEN_TYPE(BookPageForm); }
