// The sensitive-word tree against the two obvious ways to find many words in a text: one
// std::u16string_view::find loop per word, and one PCRE2 JIT alternation of all words. Words are four CJK
// units drawn from 2,000 ideographs; texts are Latin filler with words planted ten units apart, so every
// word found by any method is a planted one and the three report the same spans (checked before timing).
// The tree is timed through ReplaceKeyWords, its UTF-8 to UTF-16 conversions and the starred copy
// included; the rivals get the UTF-16 text ready and only collect spans.
//
// The tree's build from 1,000, 10,000 and 100,000 words (1x, 10x and 100x the list) is timed against a plain
// Aho-Corasick build of the same words: one trie in a flat node array with its edges in one hash table,
// then the failure links breadth first. Both must hold the same number of nodes (checked before timing).
//
// The world chat's trim after 50,000 lines (ClearWorldMess: keep the last 31, sorted by id) is timed against
// the same trim over a plain std::deque with std::sort.

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Utf16.h"
#include "protocol/chat/ChatRecords.h"
#include "social/SocialSystem.h"
#include "social/WordFilter.h"

namespace {

using Span = std::pair<std::size_t, std::size_t>;  // first unit, one past the last

constexpr std::size_t kWordLength = 4;
constexpr std::size_t kSpacing = 10;  // a planted word every ten units: four of word, six of filler

std::vector<std::u16string> MakeWords(std::size_t count) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> unit(0x4E00, 0x4E00 + 1999);
    std::set<std::u16string> seen;
    std::vector<std::u16string> words;
    while (words.size() < count) {
        std::u16string w;
        for (std::size_t i = 0; i < kWordLength; ++i) w.push_back(static_cast<char16_t>(unit(rng)));
        if (seen.insert(w).second) words.push_back(std::move(w));
    }
    return words;
}

// `hits`: 0 none, 1 one word in the middle, 2 a word every ten units.
std::u16string MakeText(const std::vector<std::u16string>& words, std::size_t length, int hits) {
    std::u16string text;
    std::mt19937 rng(11);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    std::uniform_int_distribution<int> letter('a', 'z');
    while (text.size() < length) text.push_back(static_cast<char16_t>(letter(rng)));
    const auto plant = [&](std::size_t at) {
        if (at + kWordLength <= length) text.replace(at, kWordLength, words[pick(rng)]);
    };
    if (hits == 1) plant(length / 2 - kWordLength / 2);
    if (hits == 2) {
        for (std::size_t at = 3; at + kWordLength <= length; at += kSpacing) plant(at);
    }
    return text;
}

std::vector<Span> StarredSpans(const std::u16string& starred) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < starred.size();) {
        if (starred[i] != u'*') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < starred.size() && starred[j] == u'*' && j - i < kWordLength) ++j;
        spans.emplace_back(i, j);
        i = j;
    }
    return spans;
}

std::vector<Span> FindLoopSpans(const std::vector<std::u16string>& words, std::u16string_view text) {
    std::vector<Span> spans;
    for (const std::u16string& w : words) {
        for (std::size_t at = text.find(w); at != std::u16string_view::npos; at = text.find(w, at + w.size())) {
            spans.emplace_back(at, at + w.size());
        }
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

class Alternation {
public:
    explicit Alternation(const std::vector<std::u16string>& words) {
        std::u16string pattern;
        for (const std::u16string& w : words) {
            if (!pattern.empty()) pattern.push_back(u'|');
            pattern += w;
        }
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF, &error,
                              &offset, nullptr);
        if (code_ == nullptr) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, 256);
            error_ = utf16::ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(message)));
            return;
        }
        if (pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) != 0) error_ = "JIT compile failed";
        match_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~Alternation() {
        if (match_) pcre2_match_data_free(match_);
        if (code_) pcre2_code_free(code_);
    }
    Alternation(const Alternation&) = delete;
    Alternation& operator=(const Alternation&) = delete;

    const std::string& Error() const { return error_; }

    std::vector<Span> Spans(std::u16string_view text) const {
        std::vector<Span> spans;
        PCRE2_SIZE start = 0;
        while (start <= text.size()) {
            const int rc = pcre2_jit_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0,
                                           match_, nullptr);
            if (rc < 0) break;
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match_);
            spans.emplace_back(ov[0], ov[1]);
            start = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
        }
        return spans;
    }

private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* match_ = nullptr;
    std::string error_;
};

struct Case {
    std::vector<std::u16string> words;
    std::u16string text;
    std::string utf8;
};

Case MakeCase(const benchmark::State& state) {
    Case c;
    c.words = MakeWords(static_cast<std::size_t>(state.range(0)));
    c.text = MakeText(c.words, static_cast<std::size_t>(state.range(1)), static_cast<int>(state.range(2)));
    c.utf8 = utf16::ToUtf8(c.text);
    return c;
}

void BuildTree(const std::vector<std::u16string>& words) {
    WordFilter::ResetStatics();
    for (const std::u16string& w : words) WordFilter::AddWordToTree(WordFilter::RootNode(), w);
}

// The three methods on one case; false (with the reason) when any two disagree.
bool SameSpans(const Case& c, std::string& why) {
    BuildTree(c.words);
    std::string ex;
    const std::vector<Span> tree = StarredSpans(utf16::FromUtf8(WordFilter::ReplaceKeyWords(c.utf8, ex)));
    const std::vector<Span> loop = FindLoopSpans(c.words, c.text);
    if (tree != loop) {
        why = "the tree and the find loop report different spans";
        return false;
    }
    Alternation alternation(c.words);
    if (alternation.Error().empty() && alternation.Spans(c.text) != loop) {
        why = "the alternation and the find loop report different spans";
        return false;
    }
    return true;
}

void BM_WordTree(benchmark::State& state) {
    const Case c = MakeCase(state);
    std::string why;
    if (!SameSpans(c, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    BuildTree(c.words);
    std::string ex;
    for (auto _ : state) benchmark::DoNotOptimize(WordFilter::ReplaceKeyWords(c.utf8, ex));
    WordFilter::ResetStatics();
}

void BM_FindLoop(benchmark::State& state) {
    const Case c = MakeCase(state);
    for (auto _ : state) benchmark::DoNotOptimize(FindLoopSpans(c.words, c.text));
}

void BM_Pcre2JitAlternation(benchmark::State& state) {
    const Case c = MakeCase(state);
    const Alternation alternation(c.words);
    if (!alternation.Error().empty()) {
        state.SkipWithError(("PCRE2 refuses the alternation: " + alternation.Error()).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(alternation.Spans(c.text));
}

// Arguments: words, text length in units, hits (0 none, 1 one, 2 many).
void Cases(benchmark::internal::Benchmark* b) {
    for (int words : {1000, 10000, 50000}) {
        for (int length : {20, 140, 1000}) {
            for (int hits : {0, 1, 2}) b->Args({words, length, hits});
        }
    }
}
BENCHMARK(BM_WordTree)->Apply(Cases);
BENCHMARK(BM_FindLoop)->Apply(Cases);
BENCHMARK(BM_Pcre2JitAlternation)->Apply(Cases);

// The plain automaton the tree's build is compared with.
class AhoCorasick {
public:
    explicit AhoCorasick(const std::vector<std::u16string>& words) {
        nodes_.emplace_back();
        edges_.reserve(words.size() * kWordLength);
        for (const std::u16string& w : words) {
            std::uint32_t at = 0;
            for (char16_t unit : w) {
                const auto [it, added] = edges_.try_emplace(Key(at, unit), static_cast<std::uint32_t>(nodes_.size()));
                if (added) {
                    nodes_.emplace_back();
                    nodes_[at].children.push_back(unit);
                }
                at = it->second;
            }
            nodes_[at].wordEnd = true;
        }
        // Failure links, breadth first: a node's link is the longest proper suffix that is also in the trie.
        std::vector<std::uint32_t> queue;
        queue.reserve(nodes_.size());
        for (char16_t unit : nodes_[0].children) queue.push_back(edges_.at(Key(0, unit)));
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const std::uint32_t node = queue[head];
            for (char16_t unit : nodes_[node].children) {
                const std::uint32_t child = edges_.at(Key(node, unit));
                std::uint32_t f = nodes_[node].fail;
                std::uint32_t link = 0;
                for (;;) {
                    const auto it = edges_.find(Key(f, unit));
                    if (it != edges_.end() && it->second != child) {
                        link = it->second;
                        break;
                    }
                    if (f == 0) break;
                    f = nodes_[f].fail;
                }
                nodes_[child].fail = link;
                queue.push_back(child);
            }
        }
    }

    // Below the root, as WordFilter::NodeCount counts.
    std::size_t NodeCount() const { return nodes_.size() - 1; }

private:
    struct Node {
        std::vector<char16_t> children;
        std::uint32_t fail = 0;
        bool wordEnd = false;
    };
    static std::uint64_t Key(std::uint32_t node, char16_t unit) { return (std::uint64_t{node} << 16) | unit; }

    std::vector<Node> nodes_;
    std::unordered_map<std::uint64_t, std::uint32_t> edges_;
};

void BM_WordTreeBuild(benchmark::State& state) {
    const std::vector<std::u16string> words = MakeWords(static_cast<std::size_t>(state.range(0)));
    BuildTree(words);
    const std::size_t nodes = WordFilter::NodeCount();
    if (nodes != AhoCorasick(words).NodeCount()) {
        state.SkipWithError("the tree and the automaton hold different node counts");
        return;
    }
    for (auto _ : state) {
        BuildTree(words);
        benchmark::DoNotOptimize(WordFilter::RootNode().m_nextNodes.size());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    WordFilter::ResetStatics();
}

void BM_AhoCorasickBuild(benchmark::State& state) {
    const std::vector<std::u16string> words = MakeWords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        AhoCorasick automaton(words);
        benchmark::DoNotOptimize(automaton.NodeCount());
    }
}

// The build as it was before the root's index was used for it: every root child tried for every word.
void BM_WordTreeBuildTryingEveryRootChild(benchmark::State& state) {
    const std::vector<std::u16string> words = MakeWords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        WordFilter::ResetStatics();
        WordNode& root = WordFilter::RootNode();
        for (const std::u16string& w : words) {
            bool found = false;
            for (std::size_t i = 0; i < root.m_nextNodes.size(); ++i) {
                WordNode* end = WordFilter::FindEndofNode(root.m_nextNodes[i].get(), w, 0);
                if (end == nullptr) continue;
                found = true;
                WordFilter::AddWordToNode(*end, std::u16string_view(w).substr(static_cast<std::size_t>(end->level)));
            }
            if (!found) WordFilter::AddWordToRoot(root, w);
        }
        benchmark::DoNotOptimize(root.m_nextNodes.size());
    }
    WordFilter::ResetStatics();
}

BENCHMARK(BM_WordTreeBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AhoCorasickBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordTreeBuildTryingEveryRootChild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

constexpr std::int64_t kLines = 50000;

std::shared_ptr<ClientChatInfo> Line(std::int64_t id) {
    auto chat = std::make_shared<ChatInfo>();
    chat->ChatId(id);
    auto line = std::make_shared<ClientChatInfo>();
    line->Chat(std::move(chat));
    return line;
}

// Ids arrive out of order, as a server's resend can file them.
std::vector<std::int64_t> LineIds() {
    std::vector<std::int64_t> ids(kLines);
    for (std::int64_t i = 0; i < kLines; ++i) ids[static_cast<std::size_t>(i)] = (i * 7919) % kLines + 1;
    return ids;
}

void BM_ClearWorldMess(benchmark::State& state) {
    const std::vector<std::int64_t> ids = LineIds();
    SocialSystem social;
    for (auto _ : state) {
        state.PauseTiming();
        auto history = std::make_shared<SocialSystem::ChatMap>();
        for (std::int64_t id : ids) (*history)[id] = Line(id);
        social.GetWorldAllChatHistory().clear();
        social.GetWorldAllChatHistory().push_back(history);
        state.ResumeTiming();
        social.ClearWorldMess();
    }
    if (social.GetworldChatHistory().Count() != SocialSystem::m_worldMaxMsgCount + 1) {
        state.SkipWithError("the trim kept another number of lines");
    }
}
BENCHMARK(BM_ClearWorldMess);

void BM_DequeSortTrim(benchmark::State& state) {
    const std::vector<std::int64_t> ids = LineIds();
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::deque<std::shared_ptr<ClientChatInfo>> lines;
        for (std::int64_t id : ids) lines.push_back(Line(id));
        state.ResumeTiming();
        while (lines.size() > static_cast<std::size_t>(SocialSystem::m_worldMaxMsgCount) + 1) lines.pop_front();
        std::sort(lines.begin(), lines.end(),
                  [](const auto& a, const auto& b) { return a->Chat()->ChatId() < b->Chat()->ChatId(); });
        kept = lines.size();
        benchmark::DoNotOptimize(lines);
        state.PauseTiming();
        lines.clear();
        state.ResumeTiming();
    }
    if (kept != static_cast<std::size_t>(SocialSystem::m_worldMaxMsgCount) + 1) state.SkipWithError("kept another count");
}
BENCHMARK(BM_DequeSortTrim);

}  // namespace

BENCHMARK_MAIN();
