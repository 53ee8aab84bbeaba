/*
 * Checks the month arithmetic directly and the book's behaviour through the lobby that opens it.
 * Answer supplies the stored months, Book opens the form and runs a frame, and the tests then
 * press the real buttons through onClick. Pages, Buttons, Left and Right turn the visible state
 * into short strings, so that a whole spread can be compared step by step. The clock and the
 * answer have to be set before Book, because the form reads the month on creation and counts the
 * stored months on its first show.
 */
#include "pvp/hall_of_fame/UIHistoryBookForm.h"

#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "pvp/hall_of_fame/BookItemForm.h"
#include "pvp/hall_of_fame/BookPageForm.h"
#include "support/pvp/hall_of_fame/BookTestFixture.h"

namespace UIHistoryBookForm_test {

using booktest::Entry;
using booktest::Month;
using booktest::Shown;
using booktest::TextOf;

TEST(UIHistoryBookFormDatesTest, MonthsBackAndForthAcrossTheYear) {
    struct Case {
        std::int32_t date, n, last, next;
    };
    // The rows cover the plain case, a step back equal to the month (202604, 4), a step below zero
    // (202601, 2), a step of zero in December and carries into the next year.
    const Case cases[] = {{202604, 1, 202603, 202605}, {202604, 4, 202512, 202608}, {202601, 1, 202512, 202602},
                          {202601, 2, 202511, 202603}, {202603, 11, 202504, 202702}, {202612, 0, 202612, 202612},
                          {202611, 2, 202609, 202701}, {202605, 12, 202505, 202705}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date) + " " + std::to_string(c.n));
        // GetLastDate takes at most 11 months, so the row with n = 12 checks only GetNextDate and
        // its `last` value is not compared.
        if (c.n <= 11) {
            EXPECT_EQ(UIHistoryBookForm::GetLastDate(c.date, c.n), c.last);
        }
        EXPECT_EQ(UIHistoryBookForm::GetNextDate(c.date, c.n), c.next);
    }
}

class UIHistoryBookFormTest : public booktest::BookTest {
protected:
    // The book as the lobby opens it once the answer arrived.
    UIHistoryBookForm* Book() {
        lobby->HistoryBookForm();
        Frames(1);
        engine::SceneObject* object = lobby->m_UIHistoryBookForm.TryGet();
        UIHistoryBookForm* book = object != nullptr ? object->GetComponent<UIHistoryBookForm>() : nullptr;
        // EXPECT_NE records the failure but does not stop, so tests that go on to use the pointer
        // check it again with ASSERT_NE.
        EXPECT_NE(book, nullptr);
        return book;
    }
    // "left right" page numbers, the buttons shown, and which page object shows on each side.
    static std::string Pages(UIHistoryBookForm& b) { return TextOf(b.leftPage) + " " + TextOf(b.rightPage); }
    static std::string Buttons(UIHistoryBookForm& b) {
        return std::string(Shown(b.leftBtn) ? "<" : "-") + (Shown(b.rightBtn) ? ">" : "-");
    }
    static std::string Left(UIHistoryBookForm& b) {
        // The title page is asked first, so it wins if a left page is visible as well. The month
        // page may not exist before the first turn, hence the test of the reference before Shown.
        if (Shown(b.titlePage)) return "title";
        if (Shown(b.leftObj)) return TextOf(b.leftObj->title);
        if (b.leftPageObj && Shown(b.leftPageObj)) return TextOf(b.leftPageObj->title);
        return "none";
    }
    static std::string Right(UIHistoryBookForm& b) {
        if (Shown(b.rightObj)) return TextOf(b.rightObj->title);
        if (b.rightPageObj && Shown(b.rightPageObj)) return TextOf(b.rightPageObj->title);
        return "none";
    }
};

// Walks whole sequences of clicks. With four months the spread goes from 4/5 5/5 to 2/5 3/5 to 0/5
// 1/5, where the left side would be November 2025, which is not stored, and so shows the title
// page. Two clicks forward must bring back the same spreads in reverse.
TEST_F(UIHistoryBookFormTest, LeafingTheBookByTheMonthsInTheStore) {
    struct Step {
        const char* action;  // "open", "<" or ">"
        const char* pages;
        const char* buttons;
        const char* left;
        const char* right;
    };
    struct Case {
        const char* name;
        std::vector<std::int32_t> months;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"empty", {}, {{"open", "0/1 1/1", "--", "title", "brul_本月"}}},
        {"one month", {202603}, {{"open", "1/2 2/2", "--", "3/2026", "brul_本月"}}},
        {"four months",
         {202603, 202602, 202601, 202512},
         {{"open", "4/5 5/5", "<-", "3/2026", "brul_本月"},
          {"<", "2/5 3/5", "<>", "1/2026", "2/2026"},
          {"<", "0/5 1/5", "->", "title", "12/2025"},
          {">", "2/5 3/5", "<>", "1/2026", "2/2026"},
          {">", "4/5 5/5", "<-", "3/2026", "brul_本月"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<BooksInfo>> months;
        for (std::int32_t m : c.months) months.push_back(Month(m, {Entry(1, 10)}));
        Answer(months);
        UIHistoryBookForm* book = Book();
        ASSERT_NE(book, nullptr);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.action);
            // "open" matches neither comparison, so the first step checks the book as it appeared,
            // without a click.
            if (std::string(s.action) == "<") book->leftBtn->onClick.Invoke();
            if (std::string(s.action) == ">") book->rightBtn->onClick.Invoke();
            EXPECT_EQ(Pages(*book), s.pages);
            EXPECT_EQ(Buttons(*book), s.buttons);
            EXPECT_EQ(Left(*book), s.left);
            EXPECT_EQ(Right(*book), s.right);
        }
        // The next case starts from a new book over a new store.
        engine::SceneObject::Destroy(book->Owner());
        lobby->m_UIHistoryBookForm = {};
        Frames(1);
        CurrentBookSystem()->UnInitialization();
    }
}

TEST_F(UIHistoryBookFormTest, InJanuaryTheFirstLeftPageIsDecemberOfTheYearBefore) {
    // The time must be set before the book is made, since OnCreated takes currentDate from it only
    // once.
    ServerTime(1767614400);  // 2026-01-05 12:00:00 UTC
    Answer({Month(202512, {Entry(2, 3)}), Month(202511, {})});
    UIHistoryBookForm* book = Book();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->currentDate, 202601);
    EXPECT_EQ(book->leftDate, 202512);
    EXPECT_EQ(Left(*book), "12/2025");
    // The entry made with 2 as its first argument must arrive on the fixed left page, which shows
    // that the page was filled and not merely titled.
    EXPECT_EQ(book->leftObj->bookItems[0]->itemType, 2);
}

TEST_F(UIHistoryBookFormTest, APageTwelveMonthsBackKeepsItsOwnTitle) {
    std::vector<std::shared_ptr<BooksInfo>> months;
    for (std::int32_t m : {202603, 202602, 202601, 202512, 202511, 202510, 202509, 202508, 202507, 202506, 202505,
                           202504}) {
        months.push_back(Month(m, {Entry(5, 1)}));
    }
    Answer(months);
    UIHistoryBookForm* book = Book();
    ASSERT_NE(book, nullptr);
    // Six clicks of two months each take the right page from 202604 to 202504, and its number from
    // 13 to 1. The month number is again 4, so only the year tells this page from the current
    // month's notices.
    for (int i = 0; i < 6; ++i) book->leftBtn->onClick.Invoke();
    EXPECT_EQ(book->curRightDate, 202504);
    EXPECT_EQ(Right(*book), "4/2025");
    EXPECT_EQ(TextOf(book->rightPageObj->mood), "brul_名人堂");
}

TEST_F(UIHistoryBookFormTest, TheRightPageShowsTheNoticesAndClosingShowsTheLobbyAnimation) {
    // 10 * 86400 seconds is ten days, the value the first notice must show as "10 days".
    Answer({}, 10 * 86400);
    UIHistoryBookForm* book = Book();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(TextOf(book->rightObj->bookItems[0]->messageNum), "10 days");
    EXPECT_FALSE(lobby->m_mainUIAnima->ActiveSelf());
    book->closeBtn->onClick.Invoke();
    EXPECT_FALSE(book->Owner()->ActiveSelf());
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
    // Shown again, the pages stay where they were and the book is not made again.
    book->rightPage->SetText("kept");
    EXPECT_EQ(Book(), book);
    EXPECT_EQ(TextOf(book->rightPage), "kept");
}

TEST_F(UIHistoryBookFormTest, TheBookButtonAsksOnceAndTheAnswerOpensTheBook) {
    lobby->ShowHistoryBook();
    ASSERT_EQ(SentOf(134201).size(), 1u);
    // The first press only sends the request; no book may exist until the answer comes.
    EXPECT_EQ(lobby->m_UIHistoryBookForm.TryGet(), nullptr);
    Answer({Month(202603, {Entry(1, 5)})});  // broadcasts the refresh, which the lobby answers
    Frames(1);
    engine::SceneObject* book = lobby->m_UIHistoryBookForm.TryGet();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->ActiveSelf());
    // Dropping the recorded requests and enabling the button again means that an empty list
    // afterwards can be put down to the filled store, not to a disabled button.
    requests->sent.clear();
    lobby->bookBtn->SetInteractable(true);
    lobby->ShowHistoryBook();
    EXPECT_TRUE(SentOf(134201).empty()) << "the store holds the answer";
}

}  // namespace UIHistoryBookForm_test
