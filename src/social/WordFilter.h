#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One node of the sensitive-word tree: a UTF-16 unit at a depth (the root 0, a word's first unit 1 ...).
// Children keep the order they were added in and carry distinct units.
class WordNode {
public:
    WordNode(char16_t c, std::int32_t lv) : level(lv), character(c) {}
    // Frees the subtree without recursion: a long word from a downloaded table is a deep chain.
    ~WordNode();
    WordNode(const WordNode&) = delete;
    WordNode& operator=(const WordNode&) = delete;

    std::int32_t level = 0;
    char16_t character = u' ';
    std::vector<std::unique_ptr<WordNode>> m_nextNodes;
    bool isWordEnd = false;

    // The child carrying `unit`, or none. Nodes with many children (the root holds one per first unit of
    // every word) look it up in an index instead of walking the list.
    WordNode* Child(char16_t unit) const;
    // Appends a child carrying `unit` (the caller keeps the units distinct) and returns it.
    WordNode* AddChild(char16_t unit);
    // Whether the index covers every child: then the units are known to be distinct.
    bool IndexesEveryChild() const { return childIndex_ && childIndex_->size() == m_nextNodes.size(); }

private:
    static constexpr std::size_t kIndexedFrom = 8;
    // Built once a node has more than kIndexedFrom children; trusted only while it covers every child.
    std::unique_ptr<std::unordered_map<char16_t, WordNode*>> childIndex_;
};

// The static sensitive-word filter over the t_sensitiveWords rows. Every comparison is of UTF-16 code
// units, exactly as the table spells the words (no case folding). Main thread only.
class WordFilter {
public:
    // Builds the tree from the table once; later calls do nothing.
    static void BuildTreeOfBlockInGame();

    // The text with every matched word starred when the last match stands between punctuation marks (or
    // the text's ends); `ex` is then the matched text of all words. Otherwise `ex` is empty and the input
    // itself comes back.
    static std::string ReplaceKeyWordsEx(const std::string& str, std::string& ex);
    // The same scan without the boundary rule: every matched word is starred and reported.
    static std::string ReplaceKeyWords(const std::string& str, std::string& ex);
    // A looser search over the table's rows: each word's units in order, ignoring case, with at most
    // `filter_deep` units between two of them. Returns whether a span was replaced (with `check_only`:
    // whether one was found, leaving the content as it was).
    static bool filter(const std::string& content, std::string& result_str, std::int32_t filter_deep, bool check_only,
                       bool bTrim, const std::string& replace_str);

    // The tree steps.
    static void AddWordToTree(WordNode& rootNode, std::u16string_view word);
    static void AddWordToRoot(WordNode& rootNode, std::u16string_view word);
    static void AddWordToNode(WordNode& node, std::u16string_view word);
    // The deepest node below and including `node` whose path spells word[0 .. level); none when `node`
    // does not carry word[wordIndex] or wordIndex is the word's end. Iterative, so a long word cannot
    // exhaust the stack.
    static WordNode* FindEndofNode(WordNode* node, std::u16string_view word, std::size_t wordIndex);

    // A unit of the Unicode punctuation categories (Pc, Pd, Ps, Pe, Pi, Pf, Po); a lone surrogate is not.
    static bool IsPunctuation(char16_t unit);

    static WordNode& RootNode();
    static bool HasBuild() { return _hasBuild; }
    // Nodes below the root.
    static std::size_t NodeCount();
    static void ResetStatics();

private:
    // One pass over the text: every longest word from left to right starred, without overlaps.
    struct ScanResult {
        std::u16string output;
        std::u16string matched;
        std::ptrdiff_t lastFirst = -1;  // the span of the last word starred; -1 for none
        std::ptrdiff_t lastEnd = -1;
    };
    static ScanResult Scan(std::u16string_view text);
    // The end (inclusive) of the longest word starting at `p`, or -1.
    static std::ptrdiff_t LongestWordAt(std::u16string_view text, std::size_t p);

    static inline std::unique_ptr<WordNode> m_rootBlockInGameNode;
    static inline bool _hasBuild = false;
};
