/*
 * Masks listed words in player text, working on UTF-16 units between a UTF-8 decode and encode.
 * BuildTreeOfBlockInGame turns the table rows into a tree of units under one static root;
 * AddWordToTree follows the part of a word already there and appends the rest. ReplaceKeyWords and
 * ReplaceKeyWordsEx share Scan, which asks LongestWordAt at one position after another and finds
 * nothing until words are in the tree. The looser filter leaves the tree alone and reads the table
 * rows on each call, so it depends on the loaded table and not on the build.
 */
#include "social/WordFilter.h"

#include <unicode/uchar.h>

#include "config/SrcFactory.h"
#include "config/tables/TextTables.h"
#include "foundation/FLogger.h"
#include "foundation/Utf16.h"

namespace wordfilter_detail {

// Uses the Unicode White_Space property, so the ideographic space U+3000 is trimmed as well as
// ASCII blanks.
bool IsTrimmedSpace(char16_t unit) { return u_isUWhiteSpace(unit) != 0; }

// Compares simple one-to-one uppercase forms, so the two sides stay aligned unit for unit;
// surrogate halves have no case and match only themselves.
bool SameIgnoringCase(char16_t a, char16_t b) { return a == b || u_toupper(a) == u_toupper(b); }

// The first position at or after `from` whose unit equals `unit` ignoring case; npos when there is none.
std::size_t FindIgnoringCase(std::u16string_view text, char16_t unit, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (SameIgnoringCase(text[i], unit)) return i;
    }
    return std::u16string_view::npos;
}

// Cuts from left to right and resumes at the cut, so a part formed by joining the two sides is
// kept: "aabb" without "ab" gives "ab".
std::u16string RemoveAll(std::u16string word, std::u16string_view part) {
    // An empty part would be found at every position and erase nothing, so the loop would never
    // end.
    if (part.empty()) return word;
    for (std::size_t at = word.find(part); at != std::u16string::npos; at = word.find(part, at)) {
        word.erase(at, part.size());
    }
    return word;
}

// Counts children as they are met, so the node passed in is not part of the result.
std::size_t CountNodes(const WordNode& node) {
    // Iterative, like the lookup: a long word must not exhaust the stack.
    std::size_t count = 0;
    std::vector<const WordNode*> pending{&node};
    while (!pending.empty()) {
        const WordNode* n = pending.back();
        pending.pop_back();
        for (const auto& child : n->m_nextNodes) {
            ++count;
            pending.push_back(child.get());
        }
    }
    return count;
}

}  // namespace wordfilter_detail

// Moves every descendant into one local list, so each node is destroyed after its children have
// been taken away and the nested destructor has nothing to descend into.
WordNode::~WordNode() {
    std::vector<std::unique_ptr<WordNode>> pending = std::move(m_nextNodes);
    while (!pending.empty()) {
        std::unique_ptr<WordNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_nextNodes) pending.push_back(std::move(child));
        // The moved-from pointers are null but still in the list; left there, the node's own
        // destructor would pop one and dereference it.
        node->m_nextNodes.clear();
    }
}

WordNode* WordNode::Child(char16_t unit) const {
    // The size test detects a list changed without AddChild. Duplicate units also leave the index
    // smaller than the list, and the walk below then returns the first match.
    if (childIndex_ && childIndex_->size() == m_nextNodes.size()) {
        const auto it = childIndex_->find(unit);
        return it == childIndex_->end() ? nullptr : it->second;
    }
    for (const auto& child : m_nextNodes) {
        if (child->character == unit) return child.get();
    }
    return nullptr;
}

WordNode* WordNode::AddChild(char16_t unit) {
    m_nextNodes.push_back(std::make_unique<WordNode>(unit, level + 1));
    WordNode* child = m_nextNodes.back().get();
    // With the threshold at 8, the ninth child builds the index and the tenth is simply added to
    // it. The stored pointers survive growth of the list because the nodes live on the heap.
    if (m_nextNodes.size() > kIndexedFrom) {
        if (!childIndex_ || childIndex_->size() + 1 != m_nextNodes.size()) {
            // First time past the threshold, or the list was changed directly: index every child again.
            childIndex_ = std::make_unique<std::unordered_map<char16_t, WordNode*>>();
            for (const auto& c : m_nextNodes) childIndex_->emplace(c->character, c.get());
        } else {
            childIndex_->emplace(unit, child);
        }
    }
    return child;
}

// Creates the root on first use, so lookups before a build see an empty tree. The root's own unit
// is never compared, since matching starts at its children. A reference obtained here dies with
// ResetStatics.
WordNode& WordFilter::RootNode() {
    if (!m_rootBlockInGameNode) m_rootBlockInGameNode = std::make_unique<WordNode>(u' ', 0);
    return *m_rootBlockInGameNode;
}

// Tree and flag go together: with the flag alone cleared, the next build would add its words to
// the old ones.
void WordFilter::ResetStatics() {
    m_rootBlockInGameNode.reset();
    _hasBuild = false;
}

std::size_t WordFilter::NodeCount() { return wordfilter_detail::CountNodes(RootNode()); }

void WordFilter::BuildTreeOfBlockInGame() {
    if (_hasBuild) return;
    const auto& container = SrcFactory::t_sensitiveWordsContainer;
    if (!container) {
        // Built once the tables are in; until then nothing is filtered.
        FLogger::LogError("WordFilter.BuildTreeOfBlockInGame: t_sensitiveWords is not loaded");
        return;
    }
    WordNode& root = RootNode();
    for (const auto& row : container->GetList()) {
        if (!row || row->SensitiveWords().empty()) continue;
        AddWordToTree(root, utf16::FromUtf8(row->SensitiveWords()));
    }
    // Set only after the rows are read, so a call made before the table is loaded leaves the build
    // open for a later one.
    _hasBuild = true;
}

// With a-b-c in the tree, "abd" from the a node stops at b, whose level 2 is also the number of
// units consumed when wordIndex is 0. AddWordToTree relies on that to cut the word.
WordNode* WordFilter::FindEndofNode(WordNode* node, std::u16string_view word, std::size_t wordIndex) {
    if (node == nullptr || wordIndex >= word.size() || node->character != word[wordIndex]) return nullptr;
    // Children carry distinct units, so at most one of them continues the word: a plain walk down.
    WordNode* current = node;
    for (std::size_t i = wordIndex + 1; i < word.size(); ++i) {
        WordNode* next = current->Child(word[i]);
        if (next == nullptr) break;
        current = next;
    }
    return current;
}

void WordFilter::AddWordToTree(WordNode& rootNode, std::u16string_view word) {
    if (word.empty()) return;
    if (rootNode.IndexesEveryChild()) {
        // Distinct first units: the one child that carries the word's first unit is the only candidate,
        // found in the index rather than by trying every child (which made the build quadratic).
        WordNode* first = rootNode.Child(word[0]);
        if (first == nullptr) {
            AddWordToRoot(rootNode, word);
            return;
        }
        WordNode* end = FindEndofNode(first, word, 0);
        // The rest may be empty: adding "ab" after "abc" ends at level 2, and AddWordToNode then
        // just marks that node as a word end.
        AddWordToNode(*end, word.substr(static_cast<std::size_t>(end->level)));
        return;
    }
    bool found = false;
    for (std::size_t i = 0; i < rootNode.m_nextNodes.size(); ++i) {
        WordNode* end = FindEndofNode(rootNode.m_nextNodes[i].get(), word, 0);
        if (end == nullptr) continue;
        found = true;
        // This grows the tree below a child and leaves the root's own list unchanged, so the loop
        // index stays valid.
        AddWordToNode(*end, word.substr(static_cast<std::size_t>(end->level)));
    }
    if (!found) AddWordToRoot(rootNode, word);
}

void WordFilter::AddWordToRoot(WordNode& rootNode, std::u16string_view word) { AddWordToNode(rootNode, word); }

// Appends without looking for existing children, so the caller must have passed the shared prefix
// already; otherwise siblings would repeat a unit.
void WordFilter::AddWordToNode(WordNode& node, std::u16string_view word) {
    WordNode* current = &node;
    for (char16_t unit : word) {
        current = current->AddChild(unit);
    }
    current->isWordEnd = true;
}

bool WordFilter::IsPunctuation(char16_t unit) {
    switch (u_charType(unit)) {
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
        return true;
    // Symbols such as "$" and "+", letters, spaces and surrogate halves end up here and form no
    // boundary.
    default:
        return false;
    }
}

// Remembers the last word end while walking on. With "a" and "abc" in the tree, "abx" marks 0 at
// "a", passes "b", fails at "x" and returns 0.
std::ptrdiff_t WordFilter::LongestWordAt(std::u16string_view text, std::size_t p) {
    const WordNode* current = &RootNode();
    std::ptrdiff_t end = -1;
    for (std::size_t e = p; e < text.size(); ++e) {
        const WordNode* next = current->Child(text[e]);
        if (next == nullptr) break;
        current = next;
        if (current->isWordEnd) end = static_cast<std::ptrdiff_t>(e);
    }
    return end;
}

WordFilter::ScanResult WordFilter::Scan(std::u16string_view text) {
    ScanResult scan;
    scan.output.assign(text);
    for (std::size_t p = 0; p < text.size();) {
        // Matching reads the untouched text: the stars written so far lie behind p.
        const std::ptrdiff_t e = LongestWordAt(text, p);
        if (e < 0) {
            ++p;
            continue;
        }
        const auto end = static_cast<std::size_t>(e);
        // Matches are joined without a separator: "ab" and "cd" found in "ab,cd" are reported as
        // "abcd".
        scan.matched.append(text.substr(p, end - p + 1));
        for (std::size_t i = p; i <= end; ++i) scan.output[i] = u'*';
        scan.lastFirst = static_cast<std::ptrdiff_t>(p);
        scan.lastEnd = e;
        // Continuing behind the match prevents overlaps: with "ab" and "bc", the text "abc"
        // becomes "**c".
        p = end + 1;
    }
    return scan;
}

std::string WordFilter::ReplaceKeyWords(const std::string& str, std::string& ex) {
    const ScanResult scan = Scan(utf16::FromUtf8(str));
    ex = utf16::ToUtf8(scan.matched);
    return utf16::ToUtf8(scan.output);
}

std::string WordFilter::ReplaceKeyWordsEx(const std::string& str, std::string& ex) {
    ex.clear();
    const std::u16string untouched = utf16::FromUtf8(str);
    const ScanResult scan = Scan(untouched);
    // Returns the caller's bytes rather than a re-encoded copy, so invalid UTF-8 survives when
    // nothing is replaced.
    if (scan.lastFirst < 0) return str;
    const auto first = static_cast<std::size_t>(scan.lastFirst);
    const auto last = static_cast<std::size_t>(scan.lastEnd);
    // Only the last match is tested, and its verdict covers all of them: in "abX,cd" the "ab" is
    // starred because "cd" stands between a comma and the end.
    const bool before = first == 0 || IsPunctuation(untouched[first - 1]);
    const bool after = last + 1 == untouched.size() || IsPunctuation(untouched[last + 1]);
    if (!before || !after) return str;
    ex = utf16::ToUtf8(scan.matched);
    return utf16::ToUtf8(scan.output);
}

bool WordFilter::filter(const std::string& content, std::string& result_str, std::int32_t filter_deep,
                        bool check_only, bool bTrim, const std::string& replace_str) {
    using namespace wordfilter_detail;
    std::u16string text = utf16::FromUtf8(content);
    if (bTrim) {
        std::size_t first = 0;
        while (first < text.size() && IsTrimmedSpace(text[first])) ++first;
        std::size_t last = text.size();
        while (last > first && IsTrimmedSpace(text[last - 1])) --last;
        text = text.substr(first, last - first);
    }
    // Set before the early returns below, so an unloaded table or a check-only hit still hands
    // back the content, trimmed if asked.
    result_str = bTrim ? utf16::ToUtf8(text) : content;
    const auto& container = SrcFactory::t_sensitiveWordsContainer;
    if (!container) return false;
    const std::u16string replacement = utf16::FromUtf8(replace_str);
    // The largest allowed distance between neighbouring units: a depth of 1 gives 2, so "a.b"
    // passes and "a..b" does not. Negative depths act like 0, which demands adjacent units.
    const std::size_t maxGap = filter_deep < 0 ? 1 : static_cast<std::size_t>(filter_deep) + 1;
    bool replaced = false;
    for (const auto& row : container->GetList()) {
        if (!row) continue;
        const std::u16string word = RemoveAll(utf16::FromUtf8(row->SensitiveWords()), replacement);
        // A word made up entirely of the replacement vanishes here, which also keeps word[0]
        // valid.
        if (word.empty()) continue;
        std::size_t searchFrom = 0;
        while (true) {
            const std::size_t start = FindIgnoringCase(text, word[0], searchFrom);
            if (start == std::u16string::npos) break;
            std::size_t previous = start;
            bool complete = true;
            for (std::size_t k = 1; k < word.size(); ++k) {
                if (previous + 1 >= text.size()) {
                    complete = false;
                    break;
                }
                // Takes the nearest next occurrence and never returns to a later one.
                const std::size_t at = FindIgnoringCase(text, word[k], previous + 1);
                if (at == std::u16string::npos || at - previous > maxGap) {
                    complete = false;
                    break;
                }
                previous = at;
            }
            // The first start that cannot be completed ends the search for this row.
            if (!complete) break;
            if (check_only) return true;
            // Includes the units in between, so "a.b.c" has a span of 5 and becomes "*****". The
            // replacement is repeated per unit, so a longer one lengthens the text that later rows
            // search.
            const std::size_t span = previous - start + 1;
            std::u16string stars;
            for (std::size_t i = 0; i < span; ++i) stars += replacement;
            text.replace(start, span, stars);
            replaced = true;
            // Behind the replaced span: a replacement holding a word unit cannot be found again.
            searchFrom = start + stars.size();
        }
    }
    result_str = utf16::ToUtf8(text);
    return replaced;
}
