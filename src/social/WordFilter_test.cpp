/*
 * Checks the word filter with small tables of known outcome, then against a deliberately simple
 * second implementation in the reference namespace. The fixture's Load writes words as table rows
 * and builds the static tree, while the tree tests add words directly. That tree and its build
 * flag outlive a single call, so tests that go through several word lists reset them before each
 * list. The last two tests compare replaced texts and then whole trees over generated words.
 */
#include "social/WordFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>

#include "config/SrcFactory.h"
#include "config/tables/TextTables.h"
#include "foundation/Utf16.h"
#include "social/TextRules.h"
#include "support/TableFileWriter.h"

namespace WordFilter_test {

using engine::test::TableFolders;
using nlohmann::json;

// Numbers the rows from 1 in the order given. Empty words become rows too, which lets a test check
// that the build skips them.
json Rows(const std::vector<std::string>& words) {
    json rows = json::array();
    std::int32_t id = 1;
    for (const auto& w : words) rows.push_back(json{{"id", id++}, {"sensitiveWords", w}});
    return json{{"version", 1}, {"rows", rows}};
}

// A literal transcription of the tree and the two replace operations: recursive lookup, lookup of every
// candidate from the root's children, starring by the output array. The production filter must agree.
namespace reference {

// Destroying this tree recurses through its children, as does the lookup below, so the 200000-unit
// words are given to the production tree alone.
struct Node {
    Node(char16_t c, int lv) : level(lv), character(c) {}
    int level;
    char16_t character;
    std::vector<std::unique_ptr<Node>> next;
    bool isWordEnd = false;
};

Node* FindEndofNode(Node* node, const std::u16string& word, std::size_t wordIndex) {
    // Running out of word returns null here, and the caller one level up then returns itself: for
    // "ab" in a-b-c, the call on c gives null and b is the result.
    if (wordIndex == word.size()) return nullptr;
    if (node->character != word[wordIndex]) return nullptr;
    for (auto& child : node->next) {
        if (Node* found = FindEndofNode(child.get(), word, wordIndex + 1)) return found;
    }
    return node;
}

void AddWordToNode(Node* node, const std::u16string& word) {
    Node* cur = node;
    for (char16_t c : word) {
        cur->next.push_back(std::make_unique<Node>(c, cur->level + 1));
        cur = cur->next.back().get();
    }
    cur->isWordEnd = true;
}

// Tries every child of the root and has no index, which makes it a check on both branches of the
// production method.
void AddWordToTree(Node* root, const std::u16string& word) {
    bool any = false;
    for (std::size_t i = 0; i < root->next.size(); ++i) {
        Node* found = FindEndofNode(root->next[i].get(), word, 0);
        if (found != nullptr) {
            any = true;
            AddWordToNode(found, word.substr(static_cast<std::size_t>(found->level)));
        }
    }
    if (!any) AddWordToNode(root, word);
}

// Looks up each growing piece of text from the root again instead of keeping a position in the
// tree.
long Longest(Node* root, const std::u16string& text, std::size_t p) {
    long end = -1;
    for (std::size_t e = p; e < text.size(); ++e) {
        const std::u16string candidate = text.substr(p, e - p + 1);
        Node* found = nullptr;
        for (auto& child : root->next) {
            found = FindEndofNode(child.get(), candidate, 0);
            if (found != nullptr) break;
        }
        if (found == nullptr) break;
        // A node shallower than the candidate means the path broke off. With "abc" in the tree,
        // the candidate "abx" stops at level 2 while its size is 3.
        if (found->level != static_cast<int>(candidate.size())) break;
        if (found->isWordEnd) end = static_cast<long>(e);
    }
    return end;
}

bool Punct(char16_t c) {
    const int t = u_charType(c);
    return t == U_CONNECTOR_PUNCTUATION || t == U_DASH_PUNCTUATION || t == U_START_PUNCTUATION ||
           t == U_END_PUNCTUATION || t == U_INITIAL_PUNCTUATION || t == U_FINAL_PUNCTUATION || t == U_OTHER_PUNCTUATION;
}

// One loop serves both operations: boundary false corresponds to ReplaceKeyWords, true to
// ReplaceKeyWordsEx.
std::string Replace(Node* root, const std::string& str, std::string& ex, bool boundary) {
    const std::u16string text = utf16::FromUtf8(str);
    std::u16string out = text;
    std::u16string matched;
    long first = -1, last = -1;
    std::size_t p = 0;
    while (p < text.size()) {
        const long e = Longest(root, text, p);
        if (e >= 0) {
            for (std::size_t i = p; i <= static_cast<std::size_t>(e); ++i) {
                matched += text[i];
                out[i] = u'*';
            }
            first = static_cast<long>(p);
            last = e;
            p = static_cast<std::size_t>(e) + 1;
        } else {
            ++p;
        }
    }
    if (!boundary) {
        ex = utf16::ToUtf8(matched);
        return utf16::ToUtf8(out);
    }
    ex.clear();
    if (first >= 0) {
        const bool before = first == 0 || Punct(text[static_cast<std::size_t>(first) - 1]);
        const bool after = static_cast<std::size_t>(last) + 1 == text.size() || Punct(text[static_cast<std::size_t>(last) + 1]);
        if (before && after) ex = utf16::ToUtf8(matched);
    }
    // An empty ex can stand for "nothing accepted" because an accepted match has at least one
    // unit.
    return ex.empty() ? str : utf16::ToUtf8(out);
}

}  // namespace reference

class WordFilterTest : public ::testing::Test {
protected:
    // Does not reset the filter: over a tree already built the build call returns at once, so a
    // test loading a second list must call ResetStatics first. A failed assertion here leaves this
    // helper, not the calling test.
    void Load(const std::vector<std::string>& words) {
        ASSERT_EQ(folders.LoadSample("t_sensitiveWords", Rows(words)), "");
        WordFilter::BuildTreeOfBlockInGame();
        ASSERT_TRUE(WordFilter::HasBuild());
    }
    TableFolders folders;
};

// One word list and text with the expected return value and matched text; an empty ex goes with an
// unchanged text.
struct ExCase {
    std::vector<std::string> words;
    std::string text;
    std::string result;
    std::string ex;
};

// Covers text ends, neighbours, overlaps and case. In "abcd," the longer "abc" wins over "ab", but
// the "d" behind it is no boundary, so nothing changes. The emoji takes two units, hence four
// stars for "a😀b".
TEST_F(WordFilterTest, ReplaceKeyWordsExEdgeCases) {
    const std::vector<ExCase> cases = {
        {{"abc"}, "", "", ""},
        {{"abc"}, "abc", "***", "abc"},
        {{"abc"}, "xabcy", "xabcy", ""},
        {{"abc"}, "x,abc!", "x,***!", "abc"},
        {{"abc"}, "abc y", "abc y", ""},
        {{"ab", "abc"}, "abcd,", "abcd,", ""},
        {{"ab", "abc"}, ",abc,", ",***,", "abc"},
        {{"ab", "bc"}, "abc", "abc", ""},
        {{"ab", "cd"}, "ab,cd", "**,**", "abcd"},
        {{"ab", "cd"}, "abX,cd", "**X,**", "abcd"},
        {{"ab", "cd"}, "ab,cdX", "ab,cdX", ""},
        {{"abc"}, "ABC", "ABC", ""},
        {{"坏词"}, "说「坏词」。", "说「**」。", "坏词"},
        {{"a😀b"}, "a😀b", "****", "a😀b"},
        // A neighbour that was itself starred is no boundary: the untouched text decides.
        {{"ab", "cd"}, "abcd", "abcd", ""},
    };
    for (const auto& c : cases) {
        // Without this the build flag would keep the first case's words for all the others.
        WordFilter::ResetStatics();
        Load(c.words);
        // A leftover value shows that ex is cleared even when no word matches.
        std::string ex = "stale";
        EXPECT_EQ(WordFilter::ReplaceKeyWordsEx(c.text, ex), c.result) << c.text;
        EXPECT_EQ(ex, c.ex) << c.text;
    }
}

// The walk goes on through "b" towards "abc", fails at "x" and falls back to the end remembered at
// "a".
TEST_F(WordFilterTest, ReplaceKeyWordsTakesAOneUnitWordOnAFailedLongerPath) {
    Load({"a", "abc"});
    std::string ex;
    EXPECT_EQ(WordFilter::ReplaceKeyWords("abx", ex), "*bx");
    EXPECT_EQ(ex, "a");
}

TEST_F(WordFilterTest, TreeSkipsEmptyRowsRepeatsAndSecondBuilds) {
    Load({"ab", "", "ab", "abc", "b"});
    // a-b-c and b: four nodes; the empty row and the repeated word add none.
    EXPECT_EQ(WordFilter::NodeCount(), 4u);
    // The order of the children is the order in which their first units appeared in the rows.
    WordNode& root = WordFilter::RootNode();
    ASSERT_EQ(root.m_nextNodes.size(), 2u);
    EXPECT_EQ(root.m_nextNodes[0]->character, u'a');
    EXPECT_EQ(root.m_nextNodes[1]->character, u'b');
    // The node for "ab" stays a word end although "abc" continues below it.
    EXPECT_TRUE(root.m_nextNodes[0]->m_nextNodes[0]->isWordEnd);
    EXPECT_EQ(root.m_nextNodes[0]->m_nextNodes[0]->level, 2);

    // A second build, even over another table, changes nothing.
    ASSERT_EQ(folders.LoadSample("t_sensitiveWords", Rows({"zz", "yy"})), "");
    // Returns at the build flag before the new rows are looked at.
    WordFilter::BuildTreeOfBlockInGame();
    EXPECT_EQ(WordFilter::NodeCount(), 4u);
}

// The shorter word comes second and finds its whole path present, so it adds a mark and no node:
// three nodes for two words.
TEST_F(WordFilterTest, PrefixOfAnEarlierWordIsMarkedWhereItEnds) {
    Load({"abc", "ab"});
    EXPECT_EQ(WordFilter::NodeCount(), 3u);
    std::string ex;
    EXPECT_EQ(WordFilter::ReplaceKeyWordsEx("ab", ex), "**");
    EXPECT_EQ(ex, "ab");
}

// Insertion, counting and lookup all run over a chain of 200000 nodes, a depth at which one stack
// frame per node could overflow the stack.
TEST(WordFilterTreeTest, LongWordsNeedNoDeepStack) {
    std::u16string word(200000, u'x');
    WordFilter::AddWordToTree(WordFilter::RootNode(), word);
    WordFilter::AddWordToTree(WordFilter::RootNode(), word + u'y');
    // The second word shares the whole first chain and adds just the "y", so an initially empty
    // root ends up with 200001 nodes.
    EXPECT_EQ(WordFilter::NodeCount(), word.size() + 1);
    WordNode* end = WordFilter::FindEndofNode(WordFilter::RootNode().m_nextNodes[0].get(), word + u'y', 0);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->level, static_cast<std::int32_t>(word.size()) + 1);
    // Two ways to get none: the start node carries "x" and not "y", and index 1 is already the end
    // of the one-unit word.
    EXPECT_EQ(WordFilter::FindEndofNode(WordFilter::RootNode().m_nextNodes[0].get(), u"y", 0), nullptr);
    EXPECT_EQ(WordFilter::FindEndofNode(WordFilter::RootNode().m_nextNodes[0].get(), u"x", 1), nullptr);
}

// The second list holds ASCII signs that Unicode classes as symbols, such as "$" and "^", along
// with spaces, a digit and letters.
TEST(WordFilterPunctuationTest, UnicodePunctuationCategoriesOnly) {
    for (char16_t c : std::u16string(u"!\"#%&'()*,-./:;?@[\\]_{}，。！？、：；「」（）《》…")) {
        EXPECT_TRUE(WordFilter::IsPunctuation(c)) << static_cast<int>(c);
    }
    for (char16_t c : std::u16string(u"$+<=>^`|~ \u3000a1中")) {
        EXPECT_FALSE(WordFilter::IsPunctuation(c)) << static_cast<int>(c);
    }
    // The first half of an emoji's surrogate pair; taken alone it has the surrogate category.
    EXPECT_FALSE(WordFilter::IsPunctuation(char16_t(0xD83D)));
}

// The emoji is stored as two surrogate units and gives two stars, while the Chinese characters fit
// in one unit each and pass through.
TEST(WordFilterTextRulesTest, SurrogatesBecomeOneStarPerUnit) {
    EXPECT_EQ(TextRules::ReplaceSurrogates("a😀b"), "a**b");
    EXPECT_EQ(TextRules::ReplaceSurrogates("中文"), "中文");
    EXPECT_TRUE(TextRules::HasSurrogates("x😀"));
    EXPECT_FALSE(TextRules::HasSurrogates("中文 ok"));
}

TEST_F(WordFilterTest, InvalidUtf8IsReadLeniently) {
    Load({"ab"});
    std::string ex;
    // U+FFFD is a symbol, not punctuation: no boundary, and the input itself comes back.
    const std::string text = std::string("ab\xff");
    EXPECT_EQ(WordFilter::ReplaceKeyWordsEx(text, ex), text);
    EXPECT_EQ(ex, "");
    // Here the comma and the end of the text are boundaries, so the re-encoded text is returned
    // and the invalid byte appears as the three bytes of U+FFFD.
    EXPECT_EQ(WordFilter::ReplaceKeyWordsEx("\xff,ab", ex), "\xEF\xBF\xBD,**");
    EXPECT_EQ(ex, "ab");
}

// With checkOnly set, result is the unchanged content even where found is true.
struct FilterCase {
    std::string content;
    bool checkOnly;
    bool found;
    std::string result;
};

// Runs at depth 1, so at most one unit may stand between two letters: "a.b.c" is found, while
// "a..b.c" has a distance of 3 where 2 is the limit.
TEST_F(WordFilterTest, FilterSearchesUnitsInOrderIgnoringCase) {
    Load({"abc"});
    const std::vector<FilterCase> cases = {
        {"a.b.c", false, true, "*****"},
        {"A.B.C", false, true, "*****"},
        {"a..b.c", false, false, "a..b.c"},
        {"xa.b.c", true, true, "xa.b.c"},
        // Behind a replacement only the first character's next occurrence is tried.
        {"abc and abc", false, true, "*** and abc"},
        {"abc abc", false, true, "*** ***"},
        {"ab", false, false, "ab"},
    };
    for (const auto& c : cases) {
        std::string result;
        EXPECT_EQ(WordFilter::filter(c.content, result, 1, c.checkOnly, false, "*"), c.found) << c.content;
        EXPECT_EQ(result, c.result) << c.content;
    }
}

// After trimming, "xab ab" is searched for "b": the hit at 2 gives "xaa ab", the search resumes at
// 3, and the hit at 5 gives "xaa aa".
TEST_F(WordFilterTest, FilterWithAReplacementHoldingAWordUnitEnds) {
    Load({"ab"});
    std::string result;
    EXPECT_TRUE(WordFilter::filter("  xab ab ", result, 0, false, true, "a"));
    // "ab" with "a" removed from the word is "b": each b is replaced once.
    EXPECT_EQ(result, "xaa aa");
    // A replacement that spells the word again would be found again from the start; behind the span
    // the search ends.
    EXPECT_TRUE(WordFilter::filter("xab", result, 0, false, false, "AB"));
    EXPECT_EQ(result, "xABAB");
}

// The filter trims before it looks for the table, so the content comes back as "a" even though
// nothing was searched.
TEST(WordFilterUnloadedTest, NothingIsFilteredBeforeTheTable) {
    SrcFactory::t_sensitiveWordsContainer.reset();
    WordFilter::BuildTreeOfBlockInGame();
    EXPECT_FALSE(WordFilter::HasBuild());
    std::string ex;
    EXPECT_EQ(WordFilter::ReplaceKeyWordsEx("anything", ex), "anything");
    std::string result;
    EXPECT_FALSE(WordFilter::filter(" a ", result, 1, false, true, "*"));
    EXPECT_EQ(result, "a");
}

// Golden comparison over a generated dictionary and texts.
TEST_F(WordFilterTest, AgreesWithTheLiteralTranscription) {
    // A fixed seed repeats the same run with a given standard library. Distributions may differ
    // between libraries, but the comparison does not depend on particular words.
    std::mt19937 rng(85);
    // Upper and lower case both occur, so a tree that folded case would disagree with the
    // reference.
    const std::u16string alphabet = u"abcAB中文字坏词";
    const std::u16string punct = u",.!?，。「」 x";
    auto pick = [&](const std::u16string& from) { return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)]; };
    std::vector<std::string> words;
    std::vector<std::u16string> units;
    // Words and units grow in step, one as UTF-8 for the table and the other for the reference
    // tree. Repeats are welcome, since both trees must absorb them.
    while (words.size() < 500) {
        std::u16string w;
        // Prefixes of earlier words, and extensions of them, mixed in.
        if (!units.empty() && rng() % 3 == 0) {
            const std::u16string& base = units[rng() % units.size()];
            // Takes 1 unit up to the whole base, so the result may also be an exact repeat.
            w = base.substr(0, 1 + rng() % base.size());
            if (rng() % 2 == 0) w += pick(alphabet);
        } else {
            const std::size_t len = 1 + rng() % 5;
            for (std::size_t i = 0; i < len; ++i) w += pick(alphabet);
        }
        units.push_back(w);
        words.push_back(utf16::ToUtf8(w));
    }
    Load(words);
    reference::Node root(u' ', 0);
    // Uses the same order as the rows, because insertion order fixes the order of children.
    for (const auto& w : units) reference::AddWordToTree(&root, w);

    for (int t = 0; t < 2000; ++t) {
        std::u16string text;
        const std::size_t len = rng() % 24;
        // About a third of the units come from the mark list, which also holds a space and an "x",
        // so matches meet both real and false boundaries.
        for (std::size_t i = 0; i < len; ++i) text += (rng() % 3 == 0) ? pick(punct) : pick(alphabet);
        const std::string s = utf16::ToUtf8(text);
        std::string exProd, exRef;
        ASSERT_EQ(WordFilter::ReplaceKeyWordsEx(s, exProd), reference::Replace(&root, s, exRef, true)) << s;
        ASSERT_EQ(exProd, exRef) << s;
        ASSERT_EQ(WordFilter::ReplaceKeyWords(s, exProd), reference::Replace(&root, s, exRef, false)) << s;
        ASSERT_EQ(exProd, exRef) << s;
    }
}


// The tree itself, node for node (unit, depth, word end, child order), against the transcription's build:
// a few first units (the root's list walked), many (the root's index used), shared prefixes, repeats, and
// prefixes and extensions of earlier words in either order.
bool SameTree(const WordNode& built, const reference::Node& expected, std::string& where) {
    std::vector<std::pair<const WordNode*, const reference::Node*>> pending{{&built, &expected}};
    while (!pending.empty()) {
        const auto [b, e] = pending.back();
        pending.pop_back();
        if (b->character != e->character || b->level != e->level || b->isWordEnd != e->isWordEnd ||
            b->m_nextNodes.size() != e->next.size()) {
            where = utf16::ToUtf8(std::u16string(1, e->character)) + " at depth " + std::to_string(e->level);
            return false;
        }
        for (std::size_t i = 0; i < e->next.size(); ++i) pending.emplace_back(b->m_nextNodes[i].get(), e->next[i].get());
    }
    return true;
}

TEST(WordFilterTreeTest, BuildsTheSameTreeAsTheLiteralTranscription) {
    // The third list has ten different first units. The ninth, "i", brings in the root's index, so
    // the words from "j" onwards are added through it.
    std::vector<std::vector<std::u16string>> cases = {
        {u"ab", u"abc", u"b", u"ab", u"a"},
        {u"abc", u"ab", u"abd", u"abcd", u"x"},
        {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"ab", u"ja", u"abc", u"j"},
        {u"坏词", u"坏", u"坏词语", u"词", u"a😀b", u"a😀"},
    };
    // Many first units with long shared prefixes, and the same list again reversed.
    std::mt19937 rng(7);
    std::vector<std::u16string> many;
    for (int i = 0; i < 3000; ++i) {
        // Up to 40 first units put the root well past the index threshold, while three possible
        // letters after them make shared prefixes frequent.
        std::u16string w(1, static_cast<char16_t>(u'A' + rng() % 40));
        const std::size_t len = rng() % 6;
        for (std::size_t k = 0; k < len; ++k) w += static_cast<char16_t>(u'a' + rng() % 3);
        many.push_back(w);
    }
    cases.push_back(many);
    // Reversing the list swaps which of a prefix and its extension arrives first.
    cases.emplace_back(many.rbegin(), many.rend());
    for (const auto& words : cases) {
        // Both trees start empty for each list; the root is fetched anew below because this call
        // destroys the old one.
        WordFilter::ResetStatics();
        reference::Node expected(u' ', 0);
        for (const auto& w : words) {
            WordFilter::AddWordToTree(WordFilter::RootNode(), w);
            reference::AddWordToTree(&expected, w);
        }
        std::string where;
        EXPECT_TRUE(SameTree(WordFilter::RootNode(), expected, where))
            << "first difference: " << where << " (" << words.size() << " words from " << utf16::ToUtf8(words[0]) << ")";
    }
    // Leaves no words behind in the static tree for whatever runs next.
    WordFilter::ResetStatics();
}

}  // namespace WordFilter_test
