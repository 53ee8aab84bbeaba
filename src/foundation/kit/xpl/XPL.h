#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

class XPL;

enum class Status : std::int32_t {
    OK = 0,
    SUSPENT = 1,
    ERR = 2,
    NO_ENOUGH_BUFFER_SIZE = 3,
    NO_COMMENT = 4,
    NO_PARAM = 5,
    PARAM_TYPE_ERROR = 6,
    BAD_ESCAPE_FORMAT = 7,
    COUNT = 8,
};

using XPLFunction = std::function<Status(XPL&)>;
using IsSeparator_Function = std::function<bool(char16_t)>;
using IsEscape_Function = std::function<bool(char16_t)>;
// Decodes one escape sequence of `text` at `position` (advanced past it) into `decoded`.
using ParseEscape_Function = std::function<bool(const std::u16string& text, std::int32_t& position, char16_t& decoded)>;

// A named host function. Entries order by their names' UTF-16 code units.
struct FunctionInfo {
    FunctionInfo() = default;
    FunctionInfo(std::string functionName, XPLFunction function);

    std::string name;
    XPLFunction func;
    std::u16string wideName;  // `name` as the script's units, made once
};

// The command-script interpreter: a script is a sequence of commands, each a function name of the host's
// table followed by the parameters that function pulls with PopString and its typed forms. The built-in
// library adds if/then/elseif/else/endif with and/or conditions, and yield, which suspends a run until
// the next Run. It calls only the functions of its table and is fed only scripts that ship with the client.
class XPL {
public:
    enum class BoolComposing : std::int32_t { NIL = 0, OR = 1, AND = 2 };

    explicit XPL(const std::vector<FunctionInfo>& _f, IsSeparator_Function _sep = {});
    // The host's list, with the built-in library appended when asked, becomes the table.
    XPL(std::vector<FunctionInfo> _f, bool includeStdLib, IsSeparator_Function _sep = {});

    // The entries of _f in order, and the built-in library after them when asked.
    static std::vector<FunctionInfo> CreateLibrary(const std::vector<FunctionInfo>& _f, bool includeStdLib);

    Status Open(std::vector<FunctionInfo> _f, IsSeparator_Function _is);
    void Close();

    Status Load(std::string_view _t);
    Status Reload();
    Status Unload();
    // The text from the cursor to the end; PopText also moves the cursor there.
    std::string GetText() const;
    std::string PopText();
    char16_t current() const { return At(cursor); }
    const FunctionInfo* curFunc() const { return current_function; }
    std::any& userdata() { return m_userdata; }
    bool Advance();

    Status Run();
    Status Step();
    Status PeekFunc(const FunctionInfo*& f);
    Status SkipComment();
    void SkipMeaningless();

    bool HasParam();
    // An unclosed quoted parameter throws engine::FormatError.
    Status PopString(std::string& str);
    Status PopInteger(std::int32_t& value);
    Status PopUnsigned(std::uint32_t& value);
    Status PopUnsignedLong(std::uint64_t& value);
    Status PopDouble(double& value);
    Status PopSingle(float& value);
    Status PopBool(bool& value);
    Status PushBool(bool _b);

    static bool IsSquote(char16_t c) { return c == u'\''; }
    static bool IsDquote(char16_t c) { return c == u'"'; }
    static bool IsComma(char16_t c) { return c == u','; }
    static bool IsExclamation(char16_t c) { return c == u'!'; }
    static bool IsColon(char16_t c) { return c == u':'; }
    static bool IsSemiColon(char16_t c) { return c == u';'; }
    static bool IsBlank(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }
    static bool IsEscape(char16_t c) { return c == u'\\'; }
    static bool IsBuiltinSeparator(char16_t c) {
        return IsBlank(c) || IsDquote(c) || IsSquote(c) || IsComma(c) || IsColon(c) || IsSemiColon(c);
    }
    static bool IsSeparator(char16_t c, const IsSeparator_Function& _is);
    static bool ParseEscape(const std::u16string& text, std::int32_t& position, char16_t& decoded);
    // The word of s at sofs against `name` (or the word of d at dofs): -1, 0 or 1.
    static std::int32_t Strcmp(const std::u16string& s, std::int32_t sofs, std::u16string_view name);
    static std::int32_t Strcmp(const std::u16string& s, std::int32_t sofs, const std::u16string& d, std::int32_t dofs);

    // The state a run works on, in the order the host may inspect it.
    std::vector<FunctionInfo> funcs;
    std::u16string text;
    std::int32_t cursor = 0;
    BoolComposing bool_composing = BoolComposing::NIL;
    std::int32_t bool_value = 0;
    std::int32_t if_statement_depth = 0;
    const FunctionInfo* current_function = nullptr;
    IsSeparator_Function separator_detect;
    IsEscape_Function escape_detect;
    ParseEscape_Function escape_parse;

private:
    // An if-statement whose "then" has run: its nesting level and whether one of its bodies was taken.
    // Kept across a yield, so a resumed run still knows which bodies to pass over.
    struct OpenStatement {
        std::int32_t level = 0;
        bool taken = false;
    };

    char16_t At(std::int32_t position) const {
        return position >= 0 && static_cast<std::size_t>(position) < text.size() ? text[static_cast<std::size_t>(position)]
                                                                                : u'\0';
    }
    bool AtEnd() const { return cursor < 0 || static_cast<std::size_t>(cursor) >= text.size(); }
    Status CallEntry(const FunctionInfo& f);
    void StepOver(const FunctionInfo& f) { cursor += static_cast<std::int32_t>(f.wideName.size()); }
    void SkipIfCondBody();
    // After a taken body: passes over the statement's other parts and its "endif".
    void SkipRestOfStatement();
    template <class T>
    Status PopNumber(T& value);

    static Status _if(XPL& x);
    static Status _then(XPL& x);
    static Status _else(XPL& x);
    static Status _elseif(XPL& x);
    static Status _endif(XPL& x);
    static Status _and(XPL& x);
    static Status _or(XPL& x);
    static Status _yield(XPL& x);

    std::vector<OpenStatement> m_open;
    std::any m_userdata;
};

}  // namespace Common
