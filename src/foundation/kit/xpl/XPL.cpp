#include "foundation/kit/xpl/XPL.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/Errors.h"
#include "foundation/Utf16.h"
#include "foundation/kit/config/NumberText.h"

namespace Common {

namespace {

constexpr std::u16string_view kXplIf = u"if";
constexpr std::u16string_view kXplElseIf = u"elseif";
constexpr std::u16string_view kXplElse = u"else";
constexpr std::u16string_view kXplEndIf = u"endif";

std::string XplLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

FunctionInfo::FunctionInfo(std::string functionName, XPLFunction function)
    : name(std::move(functionName)), func(std::move(function)), wideName(utf16::FromUtf8(name)) {}

// --- Construction and table

XPL::XPL(const std::vector<FunctionInfo>& _f, IsSeparator_Function _sep) {
    escape_detect = &XPL::IsEscape;
    escape_parse = &XPL::ParseEscape;
    Open(CreateLibrary(_f, true), std::move(_sep));
}

XPL::XPL(std::vector<FunctionInfo> _f, bool includeStdLib, IsSeparator_Function _sep) {
    escape_detect = &XPL::IsEscape;
    escape_parse = &XPL::ParseEscape;
    if (includeStdLib) {
        std::vector<FunctionInfo> library = CreateLibrary({}, true);
        _f.insert(_f.end(), library.begin(), library.end());
    }
    Open(std::move(_f), std::move(_sep));
}

std::vector<FunctionInfo> XPL::CreateLibrary(const std::vector<FunctionInfo>& _f, bool includeStdLib) {
    std::vector<FunctionInfo> table = _f;
    if (includeStdLib) {
        table.emplace_back("if", &XPL::_if);
        table.emplace_back("then", &XPL::_then);
        table.emplace_back("else", &XPL::_else);
        table.emplace_back("elseif", &XPL::_elseif);
        table.emplace_back("endif", &XPL::_endif);
        table.emplace_back("and", &XPL::_and);
        table.emplace_back("or", &XPL::_or);
        table.emplace_back("yield", &XPL::_yield);
    }
    return table;
}

Status XPL::Open(std::vector<FunctionInfo> _f, IsSeparator_Function _is) {
    funcs = std::move(_f);
    for (FunctionInfo& f : funcs) f.wideName = utf16::FromUtf8(f.name);
    // Stable, so of two entries with one name the lookup finds the one registered first.
    std::stable_sort(funcs.begin(), funcs.end(),
                     [](const FunctionInfo& a, const FunctionInfo& b) { return a.wideName < b.wideName; });
    separator_detect = std::move(_is);
    escape_parse = &XPL::ParseEscape;
    return Status::OK;
}

void XPL::Close() {
    separator_detect = {};
    escape_detect = {};
    escape_parse = {};
    funcs.clear();
    text.clear();
    cursor = 0;
    bool_composing = BoolComposing::NIL;
    bool_value = 0;
    if_statement_depth = 0;
    m_open.clear();
}

// --- Script text

Status XPL::Load(std::string_view _t) {
    Unload();
    text = utf16::FromUtf8(_t);
    cursor = 0;
    return Status::OK;
}

Status XPL::Reload() {
    cursor = 0;
    m_open.clear();
    return Status::OK;
}

Status XPL::Unload() {
    text.clear();
    cursor = 0;
    current_function = nullptr;
    m_open.clear();
    return Status::OK;
}

std::string XPL::GetText() const {
    if (AtEnd()) return {};
    return utf16::ToUtf8(std::u16string_view(text).substr(static_cast<std::size_t>(cursor)));
}

std::string XPL::PopText() {
    std::string rest = GetText();
    cursor = static_cast<std::int32_t>(text.size());
    return rest;
}

bool XPL::Advance() {
    if (static_cast<std::size_t>(cursor) + 1 >= text.size()) return false;
    ++cursor;
    return true;
}

// --- Words

bool XPL::IsSeparator(char16_t c, const IsSeparator_Function& _is) {
    if (IsBuiltinSeparator(c)) return true;
    return _is && _is(c);
}

std::int32_t XPL::Strcmp(const std::u16string& s, std::int32_t sofs, std::u16string_view name) {
    for (std::size_t i = 0;; ++i) {
        const std::int64_t at = static_cast<std::int64_t>(sofs) + static_cast<std::int64_t>(i);
        char16_t a = at >= 0 && static_cast<std::size_t>(at) < s.size() ? s[static_cast<std::size_t>(at)] : u'\0';
        if (IsBuiltinSeparator(a)) a = u'\0';
        const char16_t b = i < name.size() ? name[i] : u'\0';
        if (a != b) return a < b ? -1 : 1;
        if (a == u'\0') return 0;
    }
}

std::int32_t XPL::Strcmp(const std::u16string& s, std::int32_t sofs, const std::u16string& d, std::int32_t dofs) {
    const std::size_t from = dofs > 0 ? static_cast<std::size_t>(dofs) : 0;
    return Strcmp(s, sofs, from < d.size() ? std::u16string_view(d).substr(from) : std::u16string_view());
}

bool XPL::ParseEscape(const std::u16string& s, std::int32_t& position, char16_t& decoded) {
    decoded = u'\0';
    const auto at = [&s](std::int32_t p) {
        return p >= 0 && static_cast<std::size_t>(p) < s.size() ? s[static_cast<std::size_t>(p)] : u'\0';
    };
    if (at(position) != u'\\') {
        ++position;
        return false;
    }
    const char16_t next = at(position + 1);
    position += 2;
    switch (next) {
        case u'"': decoded = u'"'; return true;
        case u'\\': decoded = u'\\'; return true;
        case u'b': decoded = u'\b'; return true;
        case u'n': decoded = u'\n'; return true;
        case u'r': decoded = u'\r'; return true;
        case u't': decoded = u'\t'; return true;
        default: return false;
    }
}

Status XPL::SkipComment() {
    if (!IsSquote(current())) return Status::NO_COMMENT;
    const std::size_t close = text.find(u'\'', static_cast<std::size_t>(cursor) + 1);
    cursor = static_cast<std::int32_t>(close == std::u16string::npos ? text.size() : close + 1);
    return Status::OK;
}

void XPL::SkipMeaningless() {
    while (!AtEnd() && (IsBlank(current()) || IsSquote(current()))) {
        while (!AtEnd() && IsBlank(current())) ++cursor;
        if (IsSquote(current())) {
            SkipComment();
            while (!AtEnd() && IsBlank(current())) ++cursor;
        }
    }
}

// --- Running

Status XPL::PeekFunc(const FunctionInfo*& f) {
    SkipMeaningless();
    f = nullptr;
    if (IsComma(current())) {
        ++cursor;
        return Status::OK;
    }
    std::size_t index = 0;
    std::size_t count = funcs.size();
    while (count > 0) {
        const std::size_t half = count / 2;
        if (Strcmp(text, cursor, funcs[index + half].wideName) <= 0) {
            count = half;
        } else {
            index += half + 1;
            count -= half + 1;
        }
    }
    if (index >= funcs.size() || Strcmp(text, cursor, funcs[index].wideName) != 0) return Status::ERR;
    f = &funcs[index];
    return Status::OK;
}

Status XPL::CallEntry(const FunctionInfo& f) {
    struct Restore {
        XPL& x;
        const FunctionInfo* previous;
        ~Restore() { x.current_function = previous; }
    } restore{*this, current_function};
    current_function = &f;
    return f.func ? f.func(*this) : Status::ERR;
}

Status XPL::Step() {
    const FunctionInfo* f = nullptr;
    const Status found = PeekFunc(f);
    if (found != Status::OK) return found;
    if (f == nullptr) return Status::OK;
    StepOver(*f);
    SkipMeaningless();
    return CallEntry(*f);
}

Status XPL::Run() {
    while (!AtEnd() && current() != u'\0') {
        const Status status = Step();
        if (status != Status::OK) return status;
    }
    return Status::OK;
}

// --- Parameters

bool XPL::HasParam() {
    SkipMeaningless();
    if (AtEnd() || current() == u'\0') return false;
    const FunctionInfo* f = nullptr;
    PeekFunc(f);
    return f == nullptr && !IsComma(current());
}

Status XPL::PopString(std::string& str) {
    str.clear();
    SkipMeaningless();
    if (IsDquote(current())) {
        const std::int32_t open = cursor;
        std::u16string value;
        std::int32_t position = cursor + 1;
        for (;;) {
            if (static_cast<std::size_t>(position) >= text.size()) {
                throw engine::FormatError("A quoted script parameter has no closing double quote.");
            }
            const char16_t c = text[static_cast<std::size_t>(position)];
            if (IsDquote(c)) {
                ++position;
                break;
            }
            if (escape_detect && escape_detect(c)) {
                char16_t decoded = u'\0';
                if (!escape_parse || !escape_parse(text, position, decoded)) {
                    cursor = open;
                    return Status::BAD_ESCAPE_FORMAT;
                }
                value += decoded;
                continue;
            }
            value += c;
            ++position;
        }
        cursor = position;
        str = utf16::ToUtf8(value);
    } else {
        const std::int32_t start = cursor;
        while (!AtEnd() && current() != u'\0' && !IsSeparator(current(), separator_detect)) ++cursor;
        str = utf16::ToUtf8(std::u16string_view(text).substr(static_cast<std::size_t>(start),
                                                             static_cast<std::size_t>(cursor - start)));
    }
    SkipMeaningless();
    return Status::OK;
}

template <class T>
Status XPL::PopNumber(T& value) {
    std::string parameter;
    const Status status = PopString(parameter);
    value = 0;
    if (status != Status::OK || parameter.empty()) return status;
    if (NumberText::Parse(parameter, value)) return Status::OK;
    value = 0;
    return Status::PARAM_TYPE_ERROR;
}

Status XPL::PopInteger(std::int32_t& value) { return PopNumber(value); }
Status XPL::PopUnsigned(std::uint32_t& value) { return PopNumber(value); }
Status XPL::PopUnsignedLong(std::uint64_t& value) { return PopNumber(value); }
Status XPL::PopDouble(double& value) { return PopNumber(value); }
Status XPL::PopSingle(float& value) { return PopNumber(value); }

Status XPL::PopBool(bool& value) {
    std::string parameter;
    const Status status = PopString(parameter);
    value = false;
    if (parameter.empty()) return status;
    const std::string lower = XplLower(parameter);
    if (lower == "true") {
        value = true;
    } else if (lower != "false") {
        std::int32_t number = 0;
        value = NumberText::Parse(parameter, number) && number != 0;
    }
    return Status::OK;
}

Status XPL::PushBool(bool _b) {
    const bool stored = bool_value != 0;
    switch (bool_composing) {
        case BoolComposing::NIL: bool_value = _b ? 1 : 0; break;
        case BoolComposing::AND: bool_value = (_b && stored) ? 1 : 0; break;
        case BoolComposing::OR: bool_value = (_b || stored) ? 1 : 0; break;
    }
    return Status::OK;
}

// --- Statements

void XPL::SkipIfCondBody() {
    const std::int32_t level = if_statement_depth;
    while (!AtEnd() && current() != u'\0') {
        SkipMeaningless();
        if (AtEnd()) break;
        if (IsComma(current())) {
            ++cursor;
            continue;
        }
        const FunctionInfo* f = nullptr;
        PeekFunc(f);
        if (f == nullptr) {
            ++cursor;
            while (!AtEnd() && current() != u'\0' && !IsSeparator(current(), separator_detect)) ++cursor;
            continue;
        }
        const std::u16string_view name = f->wideName;
        if (name == kXplIf) {
            ++if_statement_depth;
        } else if (name == kXplElseIf || name == kXplElse || name == kXplEndIf) {
            if (if_statement_depth == level) return;
            if (name == kXplEndIf) --if_statement_depth;
        }
        StepOver(*f);
    }
}

void XPL::SkipRestOfStatement() {
    for (;;) {
        SkipIfCondBody();
        const FunctionInfo* f = nullptr;
        if (AtEnd() || current() == u'\0' || PeekFunc(f) != Status::OK || f == nullptr) break;
        StepOver(*f);
        if (f->wideName == kXplEndIf) {
            SkipMeaningless();
            break;
        }
    }
    if (!m_open.empty()) m_open.pop_back();
    --if_statement_depth;
}

Status XPL::_if(XPL& x) {
    ++x.if_statement_depth;
    x.m_open.push_back({x.if_statement_depth, false});
    return Status::OK;
}

Status XPL::_then(XPL& x) {
    const bool condition = x.bool_value != 0;
    x.bool_composing = BoolComposing::NIL;
    x.bool_value = 0;
    if (x.m_open.empty()) _if(x);  // a "then" without its "if" opens the statement itself
    const std::size_t index = x.m_open.size() - 1;
    if (!condition || x.m_open[index].taken) {
        // The cursor is left on the statement's own "elseif", "else" or "endif", which runs next.
        x.SkipIfCondBody();
        return Status::OK;
    }
    x.m_open[index].taken = true;
    // The body runs here, statement by statement: an inner statement's keywords close only the inner one,
    // and this statement ends when its own "elseif", "else" or "endif" has been passed.
    while (!x.AtEnd() && x.current() != u'\0' && x.m_open.size() > index) {
        const Status status = x.Step();
        if (status != Status::OK) return status;
    }
    return Status::OK;
}

Status XPL::_else(XPL& x) {
    if (x.m_open.empty()) return Status::OK;
    if (x.m_open.back().taken) {
        x.SkipRestOfStatement();
    } else {
        x.m_open.back().taken = true;
    }
    return Status::OK;
}

Status XPL::_elseif(XPL& x) {
    if (!x.m_open.empty() && x.m_open.back().taken) x.SkipRestOfStatement();
    return Status::OK;
}

Status XPL::_endif(XPL& x) {
    if (!x.m_open.empty()) {
        x.m_open.pop_back();
        --x.if_statement_depth;
    }
    return Status::OK;
}

Status XPL::_and(XPL& x) {
    x.bool_composing = BoolComposing::AND;
    return Status::OK;
}

Status XPL::_or(XPL& x) {
    x.bool_composing = BoolComposing::OR;
    return Status::OK;
}

Status XPL::_yield(XPL&) { return Status::SUSPENT; }

}  // namespace Common
