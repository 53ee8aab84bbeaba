#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BookInfo;
class BookItemForm;

// One page of the history book: a title, a subtitle and up to five rows. A past month lists its winners,
// one row per competition; the current month shows three notices of coming events. The rows are made once,
// when the page is made, and reused for every refresh. Main thread.
class BookPageForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BookPageForm";
    static constexpr const char* kBookItem = "UI/HistoryBook/BookItem";
    static constexpr std::size_t kRows = 5;
    static constexpr float kPastSpacing = 22;
    static constexpr float kNowSpacing = 110;

    void OnCreated() override;

    // Sorts a past month's entries in place before drawing them.
    void RefreshBookPage(std::vector<std::shared_ptr<BookInfo>>& entries, bool isNowMonth);
    void RefreshTitle(std::int32_t year, std::int32_t month);

    std::vector<engine::Ref<BookItemForm>> bookItems;

    // ---- set in the template ----
    SCREEN_FIELDS(BookPageForm,
        (engine::Ref<engine::Text>, title)
        (engine::Ref<engine::Text>, mood)
        (engine::Ref<engine::SceneObject>, content)
        (engine::Ref<engine::SceneObject>, dataNull))
};

void RegisterBookPageFormType();
