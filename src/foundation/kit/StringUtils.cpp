#include "foundation/kit/StringUtils.h"

#include <openssl/evp.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>

#include "engine/runtime/Errors.h"
#include "foundation/Utf16.h"
#include "foundation/kit/collections/DataCache.h"

namespace {

using Common::StringUtils;

constexpr std::size_t kUtf8BufferSize = 1024;

struct BuilderPool {
    std::array<std::deque<std::shared_ptr<StringBuilder>>, 2> queues;
    int index = 0;

    BuilderPool() { Fill(); }

    void Fill() {
        queues[0].clear();
        queues[1].clear();
        index = 0;
        for (int i = 0; i < StringUtils::GlobalStringBuilderPoolSize; ++i) {
            queues[0].push_back(std::make_shared<StringBuilder>(StringUtils::StringBuilderInitSize));
        }
    }
};

BuilderPool& Pool() {
    static BuilderPool pool;
    return pool;
}

std::string DecimalText(std::int32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

// The number texts: the table of 0 to 100, and the cache of every other number with its lock.
struct Int2StringState {
    std::array<std::string, 101> _Int2StringLut;
    std::mutex lock;
    Common::DataCache<std::int32_t, std::string> _Int2StringCache;

    Int2StringState() {
        for (std::int32_t i = 0; i < 101; ++i) _Int2StringLut[static_cast<std::size_t>(i)] = DecimalText(i);
    }
};

Int2StringState& Int2String() {
    static Int2StringState state;
    return state;
}

std::string Slashed(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// The escape letter of a character, or 0.
char EscapeOf(char16_t c) {
    switch (c) {
        case 7: return 'a';
        case 8: return 'b';
        case 9: return 't';
        case 10: return 'n';
        case 11: return 'v';
        case 12: return 'f';
        case 13: return 'r';
        case '"': return '"';
        case '\'': return '\'';
        case '\\': return '\\';
        default: return 0;
    }
}

// The character of an escape letter, or -1.
int Unescape(char c) {
    switch (c) {
        case 'a': return 7;
        case 'b': return 8;
        case 't': return 9;
        case 'n': return 10;
        case 'v': return 11;
        case 'f': return 12;
        case 'r': return 13;
        case '"': return '"';
        case '\'': return '\'';
        case '\\': return '\\';
        default: return -1;
    }
}

int Weight(char16_t c) { return c <= 127 ? 1 : 2; }

// Text and pattern without "?": the usual linear matcher that backs up to the last "*".
template <class C>
bool MatchStars(std::basic_string_view<C> t, std::basic_string_view<C> p) {
    constexpr std::size_t npos = std::basic_string_view<C>::npos;
    std::size_t s = 0;
    std::size_t q = 0;
    std::size_t star = npos;
    std::size_t mark = 0;
    while (s < t.size()) {
        if (q < p.size() && p[q] == C('*')) {
            star = q++;
            mark = s;
        } else if (q < p.size() && p[q] == t[s]) {
            ++s;
            ++q;
        } else if (star != npos) {
            q = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (q < p.size() && p[q] == C('*')) ++q;
    return q == p.size();
}

// The general case: the set of pattern positions reachable after each character, "*" and "?" also
// matching nothing. Quadratic at worst, never exponential.
template <class C>
bool MatchWithOptional(std::basic_string_view<C> t, std::basic_string_view<C> p) {
    const std::size_t m = p.size();
    std::vector<char> current(m + 1, 0);
    std::vector<char> next(m + 1, 0);
    auto close = [&](std::vector<char>& set) {
        for (std::size_t j = 0; j < m; ++j) {
            if (set[j] && (p[j] == C('*') || p[j] == C('?'))) set[j + 1] = 1;
        }
    };
    current[0] = 1;
    close(current);
    for (C c : t) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (std::size_t j = 0; j < m; ++j) {
            if (!current[j]) continue;
            if (p[j] == C('*')) {
                next[j] = 1;
                any = true;
            } else if (p[j] == C('?') || p[j] == c) {
                next[j + 1] = 1;
                any = true;
            }
        }
        if (!any) return false;
        close(next);
        current.swap(next);
    }
    return current[m] != 0;
}

template <class C>
bool Match(std::basic_string_view<C> t, std::basic_string_view<C> p) {
    if (p.find(C('?')) == std::basic_string_view<C>::npos) return MatchStars(t, p);
    return MatchWithOptional(t, p);
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

std::string_view UpToNul(std::string_view s) { return s.substr(0, s.find('\0')); }

engine::Color Grey() { return engine::Color(0.5f, 0.5f, 0.5f, 1.0f); }

float Channel(std::u16string_view units, std::size_t at) {
    const int value = StringUtils::HexToDecimal(units[at]) * 16 + StringUtils::HexToDecimal(units[at + 1]);
    return static_cast<float>(value) * (1.0f / 255.0f);
}

}  // namespace

namespace stringutilsdetail {

std::string UnicodeToWord(std::string_view text, bool stopOnOverflow) {
    if (text.empty()) return {};
    std::u16string units = utf16::FromUtf8(text);
    units.erase(std::remove(units.begin(), units.end(), u'\\'), units.end());
    std::u16string out;
    std::size_t start = units.find(u'u');
    while (start != std::u16string::npos) {
        const std::size_t end = units.find(u'u', start + 1);
        std::u16string_view piece = std::u16string_view(units).substr(start + 1, end == std::u16string::npos
                                                                                     ? std::u16string::npos
                                                                                     : end - start - 1);
        while (!piece.empty() && u_isUWhiteSpace(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && u_isUWhiteSpace(piece.back())) piece.remove_suffix(1);
        if (piece.empty()) break;
        std::uint64_t value = 0;
        bool hex = true;
        bool overflow = false;
        for (char16_t c : piece) {
            int digit;
            if (c >= u'0' && c <= u'9') {
                digit = c - u'0';
            } else if (c >= u'a' && c <= u'f') {
                digit = c - u'a' + 10;
            } else if (c >= u'A' && c <= u'F') {
                digit = c - u'A' + 10;
            } else {
                hex = false;
                break;
            }
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > 0xFFFFFFFFull) {
                overflow = true;
                break;
            }
        }
        if (!hex) break;
        if (overflow) {
            if (stopOnOverflow) break;
            throw engine::OverflowError("Value was either too large or too small for an Int32.");
        }
        out += static_cast<char16_t>(value & 0xFFFF);
        start = end;
    }
    return utf16::ToUtf8(out);
}

std::string EncodeEscape(std::string_view text, std::int32_t startIndex, std::int32_t endIndex) {
    if (text.empty()) return {};
    const std::u16string units = utf16::FromUtf8(text);
    const auto length = static_cast<std::int32_t>(units.size());
    if (endIndex < 0) endIndex = length;
    if (startIndex < 0 || startIndex > length) throw engine::ArgumentRangeError("startIndex");
    if (endIndex > length) throw engine::ArgumentRangeError("endIndex");
    std::u16string out;
    out.reserve(static_cast<std::size_t>(length + length / 10 + 4));
    for (std::int32_t i = startIndex; i < endIndex; ++i) {
        const char16_t c = units[static_cast<std::size_t>(i)];
        if (const char e = EscapeOf(c)) {
            out += u'\\';
            out += static_cast<char16_t>(e);
        } else {
            out += c;
        }
    }
    return utf16::ToUtf8(out);
}

void SplitBaseName(std::string_view name, std::string& baseName, std::string& extension, bool keepDot) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        extension.clear();
        baseName = std::string(name);
    } else {
        extension = std::string(name.substr(keepDot ? dot : dot + 1));
        baseName = std::string(name.substr(0, dot));
    }
}

void SplitFullName(std::string_view path, std::string& baseName, std::string& extension, std::string& folder,
                   bool keepDot) {
    std::string name;
    Common::StringUtils::SplitFilename(path, name, folder);
    SplitBaseName(name, baseName, extension, keepDot);
}

}  // namespace stringutilsdetail

namespace Common {

const StringUtils::CharEqualFunc StringUtils::Char_Equal_Func = &StringUtils::_Char_Equal;
const StringUtils::CharEqualFunc StringUtils::Char_Equal_IgnoreCase_Func = &StringUtils::_Char_Equal_IgnoreCase;

bool StringUtils::_Char_Equal(char16_t a, char16_t b) { return a == b; }

bool StringUtils::_Char_Equal_IgnoreCase(char16_t a, char16_t b) { return u_tolower(a) == u_tolower(b); }

std::shared_ptr<StringBuilder> StringUtils::newStringBuilder() {
    BuilderPool& pool = Pool();
    if (pool.queues[static_cast<std::size_t>(pool.index)].empty()) pool.index = 1 - pool.index;
    auto& current = pool.queues[static_cast<std::size_t>(pool.index)];
    auto& other = pool.queues[static_cast<std::size_t>(1 - pool.index)];
    if (current.empty()) {
        auto made = std::make_shared<StringBuilder>(StringBuilderInitSize);
        other.push_back(made);
        return made;
    }
    auto sb = std::move(current.front());
    current.pop_front();
    other.push_back(sb);
    sb->Clear();
    return sb;
}

std::shared_ptr<StringBuilder> StringUtils::AllocateStringBuilder() {
    BuilderPool& pool = Pool();
    if (pool.queues[static_cast<std::size_t>(pool.index)].empty()) pool.index = 1 - pool.index;
    auto& current = pool.queues[static_cast<std::size_t>(pool.index)];
    if (current.empty()) return std::make_shared<StringBuilder>(StringBuilderInitSize);
    auto sb = std::move(current.front());
    current.pop_front();
    sb->Clear();
    return sb;
}

void StringUtils::FreeStringBuilder(std::shared_ptr<StringBuilder> sb) {
    if (!sb) return;
    BuilderPool& pool = Pool();
    auto& current = pool.queues[static_cast<std::size_t>(pool.index)];
    if (current.size() >= static_cast<std::size_t>(MaxGlobalStringBuilderPoolSize)) return;
    sb->Clear();
    if (sb->Capacity() > StringBuilderMaxSize) sb->SetCapacity(StringBuilderInitSize);
    current.push_back(std::move(sb));
}

std::array<std::size_t, 2> StringUtils::PoolQueueSizes() {
    const BuilderPool& pool = Pool();
    return {pool.queues[0].size(), pool.queues[1].size()};
}

std::int32_t StringUtils::PoolIndex() { return Pool().index; }

void StringUtils::ResetStatics() {
    Pool().Fill();
    Int2StringState& numbers = Int2String();
    std::lock_guard lock(numbers.lock);
    numbers._Int2StringCache.Clear();
}

std::string StringUtils::IntToString(std::int32_t value) {
    Int2StringState& numbers = Int2String();
    if (value >= 0 && value < 101) return numbers._Int2StringLut[static_cast<std::size_t>(value)];
    std::lock_guard lock(numbers.lock);
    std::string text;
    if (!numbers._Int2StringCache.TryGetValue(value, text, true)) {
        text = DecimalText(value);
        numbers._Int2StringCache.Add(value, text);
    }
    return text;
}

std::int32_t StringUtils::Int2StringCacheCount() {
    Int2StringState& numbers = Int2String();
    std::lock_guard lock(numbers.lock);
    return numbers._Int2StringCache.Count();
}

std::string StringUtils::SafeFormat(std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
    if (!args) return {};
    return TryFormat(format, *args).value_or(std::string());
}

void StringUtils::SplitFilename(std::string_view path, std::string& baseName, std::string& folder) {
    const std::string p = Slashed(path);
    const std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) {
        folder.clear();
        baseName = p;
    } else {
        folder = p.substr(0, slash + 1);
        baseName = p.substr(slash + 1);
    }
}

void StringUtils::SplitBaseFilename(std::string_view name, std::string& baseName, std::string& extension) {
    stringutilsdetail::SplitBaseName(name, baseName, extension, false);
}

void StringUtils::SplitFullFilename(std::string_view path, std::string& baseName, std::string& extension,
                                    std::string& folder) {
    stringutilsdetail::SplitFullName(path, baseName, extension, folder, false);
}

std::string StringUtils::RemoveExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string StringUtils::StandardisePath(std::string_view path) {
    std::string p = Slashed(path);
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

std::string StringUtils::StandardisePathWithoutSlash(std::string_view path) {
    std::string p = Slashed(path);
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

std::string StringUtils::MakeRelativePath(std::string_view workingDirectory, std::string_view fullPath) {
    if (fullPath.substr(0, workingDirectory.size()) == workingDirectory) {
        // Past the folder, then one character: the separator behind it (a whole code point, never a part).
        std::string_view rest = fullPath.substr(workingDirectory.size());
        if (rest.empty()) return {};
        std::size_t cut = 1;
        while (cut < rest.size() && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) ++cut;
        return std::string(rest.substr(cut));
    }
    auto split = [](std::string_view s) {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= s.size(); ++i) {
            if (i == s.size() || s[i] == ':' || s[i] == '\\' || s[i] == '/') {
                parts.push_back(s.substr(start, i - start));
                start = i + 1;
            }
        }
        return parts;
    };
    const auto work = split(workingDirectory);
    const auto full = split(fullPath);
    if (work.empty() || full.empty() || work[0] != full[0]) return std::string(fullPath);
    std::size_t n = 0;
    while (n < work.size() && n < full.size() && work[n] == full[n]) ++n;
    std::string out;
    if (n == full.size()) {
        // The full path names an ancestor of the working folder: only the steps up.
        for (std::size_t i = n; i < work.size(); ++i) out += i + 1 < work.size() ? "..\\" : "..";
        return out;
    }
    for (std::size_t i = n; i < work.size(); ++i) out += "..\\";
    for (std::size_t i = n; i + 1 < full.size(); ++i) {
        out += full[i];
        out += '\\';
    }
    out += full.back();
    return out;
}

std::string StringUtils::FormatMemorySize(std::int32_t size) {
    if (size < 1024) return Format("{0} B", size);
    if (size < (1 << 20)) return Format("{0:f2} KB", size >> 10);
    if (size < (1 << 30)) return Format("{0:f2} MB", size >> 20);
    return Format("{0:f2} GB", size >> 30);
}

std::string StringUtils::FormatMemorySize(std::int64_t size) {
    if (size < 1024) return Format("{0} B", size);
    if (size < (std::int64_t{1} << 20)) return Format("{0:f2} KB", size >> 10);
    if (size < (std::int64_t{1} << 30)) return Format("{0:f2} MB", size >> 20);
    if (size < (std::int64_t{1} << 40)) return Format("{0:f2} GB", size >> 30);
    return Format("{0:f2} TB", size >> 40);
}

std::string StringUtils::EncodeToUtf8(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > kUtf8BufferSize) {
        throw engine::ArgumentError("The text's UTF-8 form exceeds 1024 bytes.", "text");
    }
    std::string out;
    out.reserve(text.size() * 2);
    for (char b : text) utf16::AppendCodePoint(out, static_cast<unsigned char>(b));
    return out;
}

std::string StringUtils::DecodeFromUtf8(std::string_view text) {
    if (text.empty()) return {};
    const std::u16string units = utf16::FromUtf8(text);
    if (units.size() > kUtf8BufferSize) throw engine::ArgumentError("The text exceeds 1024 characters.", "text");
    std::string bytes;
    bytes.reserve(units.size());
    for (char16_t c : units) bytes += static_cast<char>(c & 0xFF);
    return utf16::ToUtf8(utf16::FromUtf8(bytes));
}

std::string StringUtils::DecodeEscape(std::string_view text, StringBuilder* builder) {
    if (text.empty()) return {};
    std::shared_ptr<StringBuilder> lent;
    if (!builder) {
        lent = newStringBuilder();
        builder = lent.get();
    }
    // Escapes are ASCII, so a byte scan reads them exactly as a scan of characters would.
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        if (text[i] == '\\') {
            const int c = Unescape(text[i + 1]);
            if (c >= 0) {
                builder->Append(static_cast<char>(c));
                i += 2;
            } else {
                builder->Append('\\');
                i += 1;
            }
        } else {
            builder->Append(text[i]);
            i += 1;
        }
    }
    if (i < text.size()) builder->Append(text[i]);
    return builder->ToString();
}

std::string StringUtils::EncodeEscape(std::string_view text, std::int32_t startIndex, std::int32_t endIndex) {
    return stringutilsdetail::EncodeEscape(text, startIndex, endIndex);
}

std::string StringUtils::CombineString(std::string_view a, std::string_view b) {
    auto sb = newStringBuilder();
    sb->Append(a).Append(b);
    return sb->ToString();
}

std::string StringUtils::CombineString(std::string_view a, std::string_view b, std::string_view c) {
    auto sb = newStringBuilder();
    sb->Append(a).Append(b).Append(c);
    return sb->ToString();
}

std::string StringUtils::CombineString(std::string_view a, std::string_view b, std::string_view c,
                                       std::string_view d) {
    auto sb = newStringBuilder();
    sb->Append(a).Append(b).Append(c).Append(d);
    return sb->ToString();
}

std::string StringUtils::CombineString(std::span<const std::string> texts) {
    auto sb = newStringBuilder();
    for (const std::string& t : texts) sb->Append(t);
    return sb->ToString();
}

std::string StringUtils::WordToUnicode(std::string_view text) {
    std::string out;
    for (char16_t c : utf16::FromUtf8(text)) out += Format("\\u{0:x}", static_cast<std::int32_t>(c));
    return out;
}

std::string StringUtils::UnicodeToWord(std::string_view text) { return stringutilsdetail::UnicodeToWord(text, false); }

std::string StringUtils::ConvertToMd5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw engine::GeneralError("MD5 digest failed");
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

bool StringUtils::ValidStringLength(std::string_view text, std::int32_t minByte, std::int32_t maxByte) {
    const std::int32_t length = ByteLength(text);
    return minByte <= length && length <= maxByte;
}

std::int32_t StringUtils::ByteLength(std::string_view text) {
    std::int32_t length = 0;
    for (char16_t c : utf16::FromUtf8(text)) length += Weight(c);
    return length;
}

bool StringUtils::HasChinese(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
}

void StringUtils::AddUniqueString(std::vector<std::string>* list, std::string_view text) {
    if (!list || text.empty()) return;
    if (std::find(list->begin(), list->end(), text) != list->end()) return;
    list->emplace_back(text);
}

bool StringUtils::MatchWildcard(std::string_view text, std::string_view pattern, bool ignoreCase) {
    text = UpToNul(text);
    pattern = UpToNul(pattern);
    // ASCII texts compare byte by byte, which is unit by unit; anything else goes through UTF-16.
    if (IsAscii(text) && IsAscii(pattern)) {
        if (!ignoreCase) return Match(text, pattern);
        std::string t(text);
        std::string p(pattern);
        for (char& c : t) c = static_cast<char>(u_tolower(static_cast<unsigned char>(c)));
        for (char& c : p) c = static_cast<char>(u_tolower(static_cast<unsigned char>(c)));
        return Match(std::string_view(t), std::string_view(p));
    }
    std::u16string t = utf16::FromUtf8(text);
    std::u16string p = utf16::FromUtf8(pattern);
    if (ignoreCase) {
        for (char16_t& c : t) c = static_cast<char16_t>(u_tolower(c));
        for (char16_t& c : p) c = static_cast<char16_t>(u_tolower(c));
    }
    return Match(std::u16string_view(t), std::u16string_view(p));
}

std::int32_t StringUtils::HexToDecimal(char16_t ch) {
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    return 15;
}

engine::Color StringUtils::ParseColor24(std::string_view text, std::int32_t offset) {
    const std::u16string units = utf16::FromUtf8(text);
    if (offset < 0 || units.size() < static_cast<std::size_t>(offset) + 6) return Grey();
    const auto at = static_cast<std::size_t>(offset);
    return engine::Color(Channel(units, at), Channel(units, at + 2), Channel(units, at + 4), 1.0f);
}

engine::Color StringUtils::ParseColor32(std::string_view text, std::int32_t offset) {
    const std::u16string units = utf16::FromUtf8(text);
    if (offset < 0 || units.size() < static_cast<std::size_t>(offset) + 8) return Grey();
    const auto at = static_cast<std::size_t>(offset);
    return engine::Color(Channel(units, at), Channel(units, at + 2), Channel(units, at + 4), Channel(units, at + 6));
}

std::int32_t StringUtils::IndexOf(const StringBuilder* builder, char16_t ch, std::int32_t startIndex) {
    if (!builder) throw engine::ArgumentNullError("builder");
    const std::u16string units = utf16::FromUtf8(builder->Str());
    if (startIndex < 0) throw engine::ArgumentRangeError("startIndex");
    for (std::size_t i = static_cast<std::size_t>(startIndex); i < units.size(); ++i) {
        if (units[i] == ch) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t StringUtils::CountOf(std::string_view text, char16_t ch) {
    const std::u16string units = utf16::FromUtf8(text);
    return static_cast<std::int32_t>(std::count(units.begin(), units.end(), ch));
}

}  // namespace Common
