#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BookPageForm;

// The hall of fame as an open book of two facing pages: at first the month before the current one on the
// left and the current month's notices on the right; the buttons leaf two months back or forth. Made once
// by the lobby, then shown and hidden; the pages are set up on the first show and stay where the player
// left them. Months are year × 100 + month. Main thread.
class UIHistoryBookForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIHistoryBookForm";
    static constexpr std::string_view kTypeName = "UIHistoryBookForm";
    static constexpr const char* kTemplate = "Templates/UI/HistoryBook/UIHistoryBookForm";
    static constexpr const char* kBookPage = "UI/HistoryBook/BookPage";
    static constexpr const char* kTitlePage = "UI/HistoryBook/TitlePage";

    // `n` months earlier (0 to 11) and later (0 to 12).
    static std::int32_t GetLastDate(std::int32_t date, std::int32_t n);
    static std::int32_t GetNextDate(std::int32_t date, std::int32_t n);

    void OnCreated() override;
    void OnEnabled() override;

    void OnClickLeftButton();
    void OnClickRightButton();
    void OnClickCloseButton();
    void RefreshBook(BookPageForm* page, std::int32_t date, bool isNow);

    std::int32_t currentDate = 0;
    std::int32_t leftDate = 0;
    std::int32_t curLeftDate = 0;
    std::int32_t curRightDate = 0;
    std::int32_t maxPage = 0;
    std::int32_t leftNum = 0;
    std::int32_t rightNum = 0;
    engine::Ref<BookPageForm> leftObj, rightObj, leftPageObj, rightPageObj;
    engine::Ref<engine::SceneObject> titlePage;

    // ---- set in the template ----
    SCREEN_FIELDS(UIHistoryBookForm,
        (engine::Ref<engine::SceneObject>, leftContent)
        (engine::Ref<engine::SceneObject>, rightContent)
        (engine::Ref<engine::Button>, closeBtn)
        (engine::Ref<engine::Button>, leftBtn)
        (engine::Ref<engine::Button>, rightBtn)
        (engine::Ref<engine::Text>, leftPage)
        (engine::Ref<engine::Text>, rightPage))

private:
    BookPageForm* MakePage(const engine::Ref<engine::SceneObject>& parent);
    void PageNumbers();
    // One side of the book turned forward to `date`: its fixed page when `own` (the side's first month), else
    // the month's page; the title page is covered either way.
    void TurnSide(const engine::Ref<BookPageForm>& fixedPage, const engine::Ref<BookPageForm>& monthPage,
                  std::int32_t date, bool own);
    bool Stored(std::int32_t date) const;
    bool pagesSetUp_ = false;
};

void RegisterUIHistoryBookFormType();
