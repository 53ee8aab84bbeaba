/*
 * Answers small game questions about text, time, rating and chance for callers that hold UTF-8
 * strings. The text checks first convert to UTF-16, so their limits count code units, not bytes,
 * and a character outside the basic plane counts twice. The word list, the compiled e-mail pattern
 * and the random engine outlive a call, and each is created on first use. ContainsSensitiveWord
 * finds nothing until LoadSensitiveWords has filled the list. The day and hour functions measure
 * from stday to DateTime::UtcNow.
 */
#include "foundation/GankTools.h"

// Must come before pcre2.h: the width selects the 8-bit functions, which take UTF-8 as it is.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>

#include "foundation/Utf16.h"

namespace {

bool IsLetterOrDigit(char16_t c) { return u_isalnum(c) != 0; }
bool IsPunctuation(char16_t c) { return u_ispunct(c) != 0; }
bool IsWhiteSpace(char16_t c) { return u_isUWhiteSpace(c) != 0; }

struct RandomState {
    std::mutex mutex;
    std::mt19937 engine{static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
};

RandomState& Random() {
    static RandomState state;
    return state;
}

// The e-mail pattern, compiled once; \w is Unicode.
const pcre2_code* EmailRegex() {
    // Stays null when the pattern does not compile, and IsValidEmail then answers false.
    static const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* made = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(GankTools::pattern), PCRE2_ZERO_TERMINATED,
                                         PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
        return std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>(made, &pcre2_code_free);
    }();
    return code.get();
}

std::u16string Trimmed(const std::u16string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsWhiteSpace(s[b])) ++b;
    while (e > b && IsWhiteSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace

// Words are grouped by their first code unit, and the loader stores no empty word.
std::unordered_map<char16_t, std::vector<std::u16string>>& GankTools::SensitiveWords() {
    static std::unordered_map<char16_t, std::vector<std::u16string>> words;
    return words;
}

void GankTools::ResetStatics() { SensitiveWords().clear(); }

GankTools::Result GankTools::LoadSensitiveWords(const std::string& TxtPath) {
    std::ifstream file(TxtPath, std::ios::binary);
    if (!file) return Result::Failed;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw engine::GeneralError("Could not read " + TxtPath);
    file.close();
    // A byte order mark left in place could become part of the first word.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    const std::u16string text = utf16::FromUtf8(bytes);
    auto& words = SensitiveWords();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        // The last line needs no newline: end becomes the text size, and start = end + 1 then ends
        // the loop.
        if (end == std::u16string::npos) end = text.size();
        std::u16string piece = text.substr(start, end - start);
        while (!piece.empty() && piece.back() == u'\r') piece.pop_back();
        if (!piece.empty()) words[piece[0]].push_back(std::move(piece));
        start = end + 1;
    }
    return Result::Success;
}

bool GankTools::EqualsSensitiveWord(std::u16string_view checkWord, std::size_t i, std::u16string_view sensitiveWord) {
    return checkWord.substr(i, sensitiveWord.size()) == sensitiveWord;
}

bool GankTools::ContainsSensitiveWord(const std::string& checkWord) {
    const auto& words = SensitiveWords();
    if (words.empty()) return false;
    const std::u16string text = utf16::FromUtf8(checkWord);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only words that begin with this unit are compared: with 坏人 loaded, 他是坏人吗 first gets a
        // hit at index 2.
        const auto found = words.find(text[i]);
        if (found == words.end()) continue;
        for (const std::u16string& word : found->second) {
            if (i + word.size() > text.size()) continue;
            if (EqualsSensitiveWord(text, i, word)) return true;
        }
    }
    return false;
}

std::int32_t GankTools::DisplayLength(const std::string& checkWord) {
    const std::u16string text = utf16::FromUtf8(checkWord);
    // The cap looks at the count, not the width: 33 narrow characters give 32, while 17 wide ones
    // still give 34.
    if (text.size() > 32) return 32;
    std::int32_t length = 0;
    for (char16_t c : text) length += c > 255 ? 2 : 1;
    return length;
}

bool GankTools::ContainsSystemChars(const std::string& checkWord, std::string& ex) {
    for (char16_t c : utf16::FromUtf8(checkWord)) {
        if (!IsLetterOrDigit(c) && (IsPunctuation(c) || IsWhiteSpace(c))) {
            ex = utf16::UnitText(c);
            return true;
        }
    }
    ex.clear();
    return false;
}

bool GankTools::IsValidString(const std::string& name, std::int32_t lengthLimit) {
    const std::u16string text = utf16::FromUtf8(name);
    // The signed 64-bit comparison lets a negative limit reject any text instead of turning into a
    // huge unsigned number.
    if (text.empty() || static_cast<std::int64_t>(text.size()) > lengthLimit) return false;
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c > 255 || IsLetterOrDigit(c); });
}

bool GankTools::IsValidEmail(const std::string& email) {
    const std::u16string text = utf16::FromUtf8(email);
    if (text.empty() || text.size() > 32) return false;
    // Trimming also removes a final newline, which '$' in the pattern would otherwise accept.
    const std::string address = utf16::ToUtf8(Trimmed(text));
    const pcre2_code* regex = EmailRegex();
    if (!regex) return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(regex, nullptr), &pcre2_match_data_free);
    const int rc = pcre2_match(regex, reinterpret_cast<PCRE2_SPTR>(address.data()), address.size(), 0, 0,
                               match.get(), nullptr);
    return rc >= 0;
}

std::int32_t GankTools::ValidateLocalRegistration(const std::string& acc, const std::string& pw, const std::string&,
                                                  const std::optional<std::string>& pw2) {
    if (const std::int32_t code = ValidateAccountString(acc)) return code;
    const std::size_t length = utf16::Length(pw);
    if (length < 6 || length > 16) return 2;
    // An empty confirmation still counts as given and so differs; only nullopt skips the
    // comparison.
    if (pw2 && *pw2 != pw) return 8;
    return 0;
}

std::int32_t GankTools::ValidateAccountString(const std::string& acc) {
    const std::u16string text = utf16::FromUtf8(acc);
    if (text.size() < 4 || text.size() > 16) return 1;
    for (char16_t c : text) {
        if (c > 128 || !IsLetterOrDigit(c)) return 4;
    }
    return 0;
}

std::int32_t GankTools::GetDays() { return static_cast<std::int32_t>((DateTime::UtcNow() - stday).TotalDays()); }

std::int32_t GankTools::GetHours() { return static_cast<std::int32_t>((DateTime::UtcNow() - stday).TotalHours()); }

TimeSpan GankTools::TimeToNextInterval(double interval) {
    const TimeSpan elapsed = DateTime::UtcNow() - stday;
    // With 77.5 hours elapsed and an interval of 4, trunc(19.375) + 1 = 20 and 20 * 4 = 80, so 2.5
    // hours remain. Exactly on a multiple, a whole interval remains.
    const double next = (std::trunc(elapsed.TotalHours() / interval) + 1) * interval;
    return TimeSpan::FromHours(next) - (DateTime::UtcNow() - stday);
}

std::int32_t GankTools::ComputeMatchScore(std::int32_t ownScore, std::int32_t opponentScore, bool isWin, std::int32_t) {
    const double expected = 1.0 / (1.0 + std::pow(10.0, (opponentScore - ownScore) / 400.0));
    double k = 40;
    // Integer division: 1210 gives k = 41 and 1500 gives k = 70, so a loss weighs more the further
    // the rating is above 1200.
    if (!isWin && ownScore > 1200) k = 40 + (ownScore - 1200) / 10;
    double change = ((isWin ? 1.0 : 0.0) - expected) * k;
    // Low ratings gain more from a win: at 450 an even match gives 20 * 1.5 = 30, and from 425
    // down the factor stays at 1.75.
    if (isWin && ownScore < 500) change *= 1 + std::min(0.75, (500 - ownScore) / 100.0);
    // A loss cannot take the rating below 0: 10 against 10 would lose 20 but returns -10.
    if (!isWin && ownScore + change < 0) return -ownScore;
    // In the default rounding mode ties go to the even number, so -20.5 becomes -20.
    return static_cast<std::int32_t>(std::nearbyint(change));
}

std::int32_t GankTools::DrawIndex(std::int32_t count) {
    RandomState& state = Random();
    std::lock_guard lock(state.mutex);
    // count must be at least 1, which GetRandomOne ensures by refusing an empty list. The
    // distribution is made anew for each draw, so the engine alone holds the state that SeedRandom
    // sets.
    return std::uniform_int_distribution<std::int32_t>(0, count - 1)(state.engine);
}

void GankTools::SeedRandom(std::uint32_t seed) {
    RandomState& state = Random();
    std::lock_guard lock(state.mutex);
    state.engine.seed(seed);
}
