/*
 * Leafs through the stored months two at a time, with the page numbers and the month dates kept as
 * two pairs that move together on a left or right click. OnCreated fixes the dates and makes the
 * two opening pages and the title page; the first OnEnabled counts the stored months and fills
 * those pages. Each side then has a fixed page and a month page, the latter made on the first turn
 * and refilled on later ones. RefreshBook writes the contents, while the click handlers and
 * TurnSide choose which object of a side is visible.
 */
#include "pvp/hall_of_fame/UIHistoryBookForm.h"

#include <string>
#include <type_traits>
#include <vector>

#include "app/lobby/LobbyView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "protocol/records/BookRecords.h"
#include "pvp/hall_of_fame/BookPageForm.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "pvp/screens/PvpScreenParts.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

std::int32_t UIHistoryBookForm::GetLastDate(std::int32_t date, std::int32_t n) {
    const std::int32_t year = date / 100, month = date % 100;
    // Going back exactly `month` months would leave month 0, so this case lands on December of the
    // year before: 202604 back 4 gives 202512.
    if (n == month) return (year - 1) * 100 + 12;
    const std::int32_t m = month - n;
    // A negative month borrows a year: 202601 back 2 gives m = -1, then 202500 - 1 + 12 = 202511.
    return m < 0 ? (year - 1) * 100 + m + 12 : year * 100 + m;
}

std::int32_t UIHistoryBookForm::GetNextDate(std::int32_t date, std::int32_t n) {
    const std::int32_t year = date / 100, month = date % 100;
    const std::int32_t m = month + n;
    // December itself must not carry, hence <= 12. 202611 plus 2 gives 13, which becomes 202701.
    return m <= 12 ? year * 100 + m : (year + 1) * 100 + m - 12;
}

void UIHistoryBookForm::OnCreated() {
    pvpscreens::ShareLobbyCamera(Owner()->GetComponent<engine::Canvas>());
    // The month of creation stays the book's current month.
    currentDate = CurrentBookMonth();
    leftDate = GetLastDate(currentDate, 1);
    curLeftDate = leftDate;
    curRightDate = currentDate;
    const engine::Ref<UIHistoryBookForm> self(this);
    pvpscreens::BindClicks(this, {
        {closeBtn, &UIHistoryBookForm::OnClickCloseButton},
        {leftBtn, &UIHistoryBookForm::OnClickLeftButton},
        {rightBtn, &UIHistoryBookForm::OnClickRightButton},
    });
    leftObj = MakePage(leftContent);
    rightObj = MakePage(rightContent);
    if (auto asset = CustomResources::GetTemplateByName(kTitlePage); asset && leftContent) {
        titlePage = UITool::CreateObject(asset, leftContent->GetTransform());
    }
    if (UIManagement* m = Owner()->GetComponent<UIManagement>()) {
        m->SetOpenAction(Callback<>(self, &UIHistoryBookForm::OnClickCloseButton));
    }
}

BookPageForm* UIHistoryBookForm::MakePage(const engine::Ref<engine::SceneObject>& parent) {
    auto asset = CustomResources::GetTemplateByName(kBookPage);
    engine::SceneObject* under = parent.TryGet();
    // A missing template, an empty parent or a made object without a BookPageForm all end in the
    // same warning and a null page, so callers must accept null.
    engine::SceneObject* made = asset && under != nullptr ? UITool::CreateObject(asset, under->GetTransform()) : nullptr;
    BookPageForm* page = made != nullptr ? made->GetComponent<BookPageForm>() : nullptr;
    if (page == nullptr) FLogger::LogWarning("UIHistoryBookForm: a book page could not be made");
    return page;
}

bool UIHistoryBookForm::Stored(std::int32_t date) const {
    const BookSystem* books = CurrentBookSystem();
    return books != nullptr && books->MapBookInfo().ContainsKey(date);
}

void UIHistoryBookForm::OnEnabled() {
    // Later shows return here, which keeps the page numbers, the dates and the visible pages as
    // the last click left them.
    if (pagesSetUp_) return;
    pagesSetUp_ = true;
    uiparts::ShowOwner(leftBtn, true);
    uiparts::ShowOwner(rightBtn, false);
    uiparts::Show(titlePage, false);
    const BookSystem* books = CurrentBookSystem();
    const std::int32_t months = books != nullptr ? books->MapBookInfo().Count() : 0;
    // The current month's notices take one page beyond the stored months. Four stored months give
    // 4/5 and 5/5; an empty store gives 0/1 and 1/1.
    maxPage = months + 1;
    leftNum = maxPage - 1;
    rightNum = maxPage;
    PageNumbers();
    // With at most one stored month the opening spread already shows everything, so there is
    // nothing to leaf to.
    if (months <= 1) {
        uiparts::ShowOwner(leftBtn, false);
        uiparts::ShowOwner(rightBtn, false);
    }
    RefreshBook(leftObj.TryGet(), GetLastDate(currentDate, 1), false);
    RefreshBook(rightObj.TryGet(), currentDate, true);
}

void UIHistoryBookForm::PageNumbers() {
    if (engine::Text* t = leftPage.TryGet()) t->SetText(std::to_string(leftNum) + "/" + std::to_string(maxPage));
    if (engine::Text* t = rightPage.TryGet()) t->SetText(std::to_string(rightNum) + "/" + std::to_string(maxPage));
}

void UIHistoryBookForm::RefreshBook(BookPageForm* page, std::int32_t date, bool isNow) {
    // The notices page ignores `page` and draws on rightObj. It gets three null entries in place
    // of stored ones, with the flag set to true.
    if (isNow) {
        BookPageForm* now = rightObj.TryGet();
        if (now == nullptr) return;
        std::vector<std::shared_ptr<BookInfo>> notices(3);
        now->RefreshBookPage(notices, true);
        now->RefreshTitle(date / 100, date % 100);
        return;
    }
    const BookSystem* books = CurrentBookSystem();
    std::vector<std::shared_ptr<BookInfo>> entries;
    if (books == nullptr || !books->MapBookInfo().TryGetValue(date, entries)) {
        // A month the store lacks: the left side shows the book's title page instead.
        uiparts::ShowOwner(leftObj, false);
        uiparts::Show(titlePage, true);
        // leftPageObj stays empty until the first turn, and this branch can already run from
        // OnEnabled before that.
        if (leftPageObj) uiparts::ShowOwner(leftPageObj, false);
        return;
    }
    if (page == nullptr) return;
    page->RefreshBookPage(entries, false);
    page->RefreshTitle(date / 100, date % 100);
}

void UIHistoryBookForm::OnClickLeftButton() {
    leftNum -= 2;
    rightNum -= 2;
    PageNumbers();
    // Tested after the step: with five pages the first click leaves rightNum at 3 and the button
    // stays, the second leaves 1 and hides it.
    uiparts::ShowOwner(leftBtn, rightNum > 2);
    uiparts::ShowOwner(rightBtn, true);
    curLeftDate = GetLastDate(curLeftDate, 2);
    curRightDate = GetLastDate(curRightDate, 2);
    // Month pages are made on the first turn and reused afterwards; one that could not be made is
    // tried again on the next click.
    if (!leftPageObj) leftPageObj = MakePage(leftContent);
    if (!rightPageObj) rightPageObj = MakePage(rightContent);
    RefreshBook(leftPageObj.TryGet(), curLeftDate, false);
    uiparts::ShowOwner(leftPageObj, true);
    uiparts::ShowOwner(leftObj, false);
    if (Stored(curLeftDate)) {
        // A filled left page covers the title page a gap in the months may have shown.
        uiparts::Show(titlePage, false);
    } else {
        // RefreshBook hid this page for the absent month, but the ShowOwner call after it showed
        // it again. Hiding it once more leaves the title page alone on the left.
        uiparts::ShowOwner(leftPageObj, false);
    }
    RefreshBook(rightPageObj.TryGet(), curRightDate, false);
    uiparts::ShowOwner(rightPageObj, true);
    uiparts::ShowOwner(rightObj, false);
}

void UIHistoryBookForm::OnClickRightButton() {
    leftNum += 2;
    rightNum += 2;
    PageNumbers();
    uiparts::ShowOwner(leftBtn, true);
    uiparts::ShowOwner(rightBtn, rightNum < maxPage);
    curLeftDate = GetNextDate(curLeftDate, 2);
    curRightDate = GetNextDate(curRightDate, 2);
    if (!leftPageObj) leftPageObj = MakePage(leftContent);
    if (!rightPageObj) rightPageObj = MakePage(rightContent);
    // The dates decide when a side is back at its opening page, so leftDate and currentDate must
    // keep the values OnCreated gave them.
    TurnSide(leftObj, leftPageObj, curLeftDate, curLeftDate == leftDate);
    TurnSide(rightObj, rightPageObj, curRightDate, curRightDate == currentDate);
}

void UIHistoryBookForm::TurnSide(const engine::Ref<BookPageForm>& fixedPage, const engine::Ref<BookPageForm>& monthPage,
                                 std::int32_t date, bool own) {
    if (own) {
        // The fixed page is only made visible, not drawn again; it still holds what OnEnabled put
        // there.
        uiparts::ShowOwner(fixedPage, true);
        uiparts::Show(titlePage, false);
        uiparts::ShowOwner(monthPage, false);
    } else {
        RefreshBook(monthPage.TryGet(), date, false);
        uiparts::ShowOwner(monthPage, true);
        uiparts::ShowOwner(fixedPage, false);
        uiparts::Show(titlePage, false);
    }
}

void UIHistoryBookForm::OnClickCloseButton() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowMainUIAnima(true);
    // The form is deactivated rather than destroyed, which is what lets the next show continue at
    // the same pages.
    Owner()->SetActive(false);
}

void RegisterUIHistoryBookFormType() {
    SCREEN_TYPE(UIHistoryBookForm)
        SCREEN_METHODS(UIHistoryBookForm, OnClickLeftButton, OnClickRightButton, OnClickCloseButton);
}
