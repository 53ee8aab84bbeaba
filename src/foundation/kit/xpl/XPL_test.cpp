/*
 * Runs small scripts through the interpreter against a host whose functions write down what they
 * were asked to do. The host's list of calls and the status of Run are compared with the expected
 * ones, so both the commands taken and the bodies passed over are visible. The functions keep a
 * pointer to their host, which therefore has to stay in place while an interpreter uses its table.
 * One test goes through a table of scripts, one looks at the cursor and at errors near the end of
 * the text, and one switches process-wide locales and puts them back before it checks anything.
 */
#include "foundation/kit/xpl/XPL.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "support/TempFolder.h"

namespace XPL_test {

using Common::FunctionInfo;
using Common::Status;
using Common::XPL;
using Calls = std::vector<std::string>;

std::string StatusText(Status s) { return std::to_string(static_cast<int>(s)); }

// Host functions that record what the script made them do. Conditions answer from a table by name.
struct XplHost {
    // One list for the whole table, in the order the functions ran; the script loop adds its "--"
    // marks here too.
    Calls calls;
    // Read with operator[], so a name that is not listed answers false. A case names just the
    // conditions that matter to it.
    std::map<std::string, bool> answers;
    // Filled by "fl", two entries a call, also when its first read fails.
    std::vector<double> numbers;

    // The entries capture `this`: the host must outlive the interpreter and must not be moved.
    // They are listed in no particular name order, so finding a command cannot depend on the order
    // the host gives.
    std::vector<FunctionInfo> Table() {
        std::vector<FunctionInfo> table;
        for (const char* name : {"give", "take", "n"}) {
            table.emplace_back(name, [this, name](XPL& x) {
                // A failed read is recorded with its status and then returned, which ends the run:
                // "n 12abc" leaves "n(0,6)", where 6 is PARAM_TYPE_ERROR.
                std::int32_t v = 0;
                const Status s = x.PopInteger(v);
                calls.push_back(std::string(name) + "(" + std::to_string(v) + (s == Status::OK ? "" : "," + StatusText(s)) + ")");
                return s;
            });
        }
        for (const char* name : {"ok", "a", "b", "c", "t", "u", "f0"}) {
            // PushBool joins the answer to the earlier ones by the pending "and" or "or". With
            // neither word between two conditions the later answer replaces the earlier: "if a b"
            // with a true and b false takes no body.
            table.emplace_back(name, [this, name](XPL& x) { return x.PushBool(answers[name]); });
        }
        for (const char* name : {"x", "y", "z", "w", "v", "Zed", "alpha"}) {
            table.emplace_back(name, [this, name](XPL& x) {
                calls.push_back(name);
                // While a function runs, curFunc must point at its own table entry. The empty
                // string stands for no entry and makes the check fail instead of reading through
                // null.
                EXPECT_EQ(x.curFunc() != nullptr ? x.curFunc()->name : "", name);
                return Status::OK;
            });
        }
        table.emplace_back("f", [this](XPL& x) {
            std::string got;
            // HasParam turns false at the next function name or at the end of the text, so a
            // function with any number of parameters needs no closing mark: "f p ok" passes just
            // "p".
            while (x.HasParam()) {
                std::string p;
                x.PopString(p);
                got += (got.empty() ? "" : "|") + p;
            }
            calls.push_back("f(" + got + ")");
            return Status::OK;
        });
        table.emplace_back("s", [this](XPL& x) {
            std::string p;
            const Status s = x.PopString(p);
            calls.push_back("s[" + p + "]" + (s == Status::OK ? "" : StatusText(s)));
            return s;
        });
        table.emplace_back("pb", [this](XPL& x) {
            bool b = false;
            // The status is dropped on purpose of the record: "pb maybe" counts as pb0 and the
            // script goes on.
            x.PopBool(b);
            calls.push_back(b ? "pb1" : "pb0");
            return Status::OK;
        });
        table.emplace_back("fl", [this](XPL& x) {
            double d = 0;
            float f = 0;
            // The first status decides the result, but the second parameter is read either way.
            // This shows that a parameter that is no number is still consumed.
            const Status s = x.PopDouble(d);
            x.PopSingle(f);
            numbers.push_back(d);
            numbers.push_back(f);
            calls.push_back("fl" + StatusText(s));
            return s;
        });
        return table;
    }
};

struct ScriptCase {
    const char* script;
    std::map<std::string, bool> answers;
    std::vector<Status> runs;  // the result of each Run, in order
    Calls calls;               // "--" separates the runs
};

TEST(XPLTest, ScriptsRunTheirCommandsAndStatements) {
    // A name has to match as a whole word: "giv" and "givex" both end in ERR beside "give". An
    // "if" without a condition counts as false. In "if t then x else if u then y endif z endif w"
    // with t true, the first "endif" closes the inner statement, so z is still passed over and w
    // is the next call.
    const std::vector<ScriptCase> cases = {
        {"if ok then give 3 else take 2 endif", {{"ok", true}}, {Status::OK}, {"give(3)"}},
        {"if ok then give 3 else take 2 endif", {{"ok", false}}, {Status::OK}, {"take(2)"}},
        // Left to right: (a or b) and c, not a or (b and c).
        {"if a or b and c then x endif", {{"a", true}}, {Status::OK}, {}},
        {"if a or b and c then x endif", {{"b", true}, {"c", true}}, {Status::OK}, {"x"}},
        {"if a b then x endif", {{"a", true}}, {Status::OK}, {}},
        {"if a b then x endif", {{"b", true}}, {Status::OK}, {"x"}},
        {"if then x else y endif", {}, {Status::OK}, {"y"}},
        {"if a then x elseif b then y else z endif w", {{"b", true}}, {Status::OK}, {"y", "w"}},
        {"if a then x elseif b then y else z endif w", {}, {Status::OK}, {"z", "w"}},
        {"if a then x elseif b then y else z endif w", {{"a", true}, {"b", true}}, {Status::OK}, {"x", "w"}},
        {"f p, q", {}, {Status::OK}, {"f(p|q)"}},
        {"f p,q", {}, {Status::OK}, {"f(p|q)"}},
        {"f p ok", {}, {Status::OK}, {"f(p)"}},  // a function name starts the next command
        {"s \"x y\" s \"\\t\" s \"\\\"q\\\\\"", {}, {Status::OK}, {"s[x y]", "s[\t]", "s[\"q\\]"}},
        {"s \"\\q\" give 1", {}, {Status::BAD_ESCAPE_FORMAT}, {"s[]7"}},
        {"'note' give 1 'tail", {}, {Status::OK}, {"give(1)"}},
        {"give 1 yield take 2", {}, {Status::SUSPENT, Status::OK}, {"give(1)", "--", "take(2)"}},
        {"giv 1", {}, {Status::ERR}, {}},
        {"give 1 gi", {}, {Status::ERR}, {"give(1)"}},
        {"give 1 givex", {}, {Status::ERR}, {"give(1)"}},
        {"if t then x else if u then y endif z endif w", {{"t", true}, {"u", true}}, {Status::OK}, {"x", "w"}},
        {"if t then x else if u then y endif z endif w", {{"u", true}}, {Status::OK}, {"y", "z", "w"}},
        // An inner statement's own keywords close only the inner statement.
        {"if t then if f0 then x else y endif z else w endif v", {{"t", true}}, {Status::OK}, {"y", "z", "v"}},
        {"if t then if f0 then x elseif u then y endif z else w endif v", {{"t", true}}, {Status::OK}, {"z", "v"}},
        // A yield inside a taken body resumes inside it; the else part stays skipped.
        {"if t then give 1 yield take 2 else take 3 endif give 4", {{"t", true}}, {Status::SUSPENT, Status::OK},
         {"give(1)", "--", "take(2)", "give(4)"}},
        {"if t then if u then yield x else y endif z else w endif v", {{"t", true}, {"u", true}},
         {Status::SUSPENT, Status::OK}, {"--", "x", "z", "v"}},
        {"n 12abc", {}, {Status::PARAM_TYPE_ERROR}, {"n(0,6)"}},
        {"n \"\" n -7 n \" 8 \"", {}, {Status::OK}, {"n(0)", "n(-7)", "n(8)"}},
        {"pb TRUE pb 1 pb -5 pb False pb 0 pb maybe", {}, {Status::OK}, {"pb1", "pb1", "pb1", "pb0", "pb0", "pb0"}},
        {"Zed alpha, Zed", {}, {Status::OK}, {"Zed", "alpha", "Zed"}},
    };
    for (const ScriptCase& c : cases) {
        // A new host and interpreter for each case, so no call, answer or open statement carries
        // over.
        XplHost host;
        host.answers = c.answers;
        XPL xpl(host.Table());
        xpl.Load(c.script);
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            // Load is not repeated between runs, so the next Run continues after the yield. A list
            // that begins with "--" means the first run recorded nothing.
            if (i > 0) host.calls.push_back("--");
            EXPECT_EQ(xpl.Run(), c.runs[i]) << c.script << " run " << i;
        }
        EXPECT_EQ(host.calls, c.calls) << c.script;
    }
}

TEST(XPLTest, CursorAndErrorsAtTheEdgesOfTheText) {
    XplHost host;
    XPL xpl(host.Table());
    xpl.Load("giv");
    // "giv" is the beginning of "give" but ends with the text, so the search must not accept a
    // prefix.
    EXPECT_EQ(xpl.Run(), Status::ERR);
    EXPECT_EQ(xpl.GetText(), "giv");  // the cursor stays on the unknown word
    EXPECT_EQ(xpl.current(), u'g');

    xpl.Load("s \"abc");
    EXPECT_THROW(xpl.Run(), engine::FormatError);
    // The exception leaves Run in the middle of a call, yet the current function must be cleared.
    // The following Load then uses the same interpreter again.
    EXPECT_EQ(xpl.curFunc(), nullptr);

    xpl.Load("s \"\\q\"");
    EXPECT_EQ(xpl.Run(), Status::BAD_ESCAPE_FORMAT);
    EXPECT_EQ(xpl.current(), u'"');  // on the opening quote

    xpl.Load("ab");
    EXPECT_TRUE(xpl.Advance());
    // The second Advance fails at the last unit and leaves the cursor on it, which is why PopText
    // still returns "b".
    EXPECT_FALSE(xpl.Advance());
    EXPECT_EQ(xpl.PopText(), "b");
    EXPECT_EQ(xpl.current(), u'\0');

    // Strcmp: a word cut short by the end of the text is lower than the longer name.
    const std::u16string text = u"gi";
    EXPECT_EQ(XPL::Strcmp(text, 0, u"give"), -1);
    // The comma ends the word, so it compares as "give". In "gz" the second unit decides, 'z'
    // being above 'i', although that word is the shorter one.
    EXPECT_EQ(XPL::Strcmp(u"give,", 0, u"give"), 0);
    EXPECT_EQ(XPL::Strcmp(u"gz", 0, u"give"), 1);

    // After Close and Open the escape test is gone: a backslash is taken as it is.
    xpl.Close();
    // Open takes the table as it is given, so CreateLibrary has to append the built-in library
    // first.
    xpl.Open(XPL::CreateLibrary(host.Table(), true), {});
    xpl.Load("s \"a\\q\"");
    EXPECT_EQ(xpl.Run(), Status::OK);
    EXPECT_EQ(host.calls.back(), "s[a\\q]");
}

TEST(XPLTest, NumbersReadTheSameUnderAGermanProcessLocale) {
    engine::test::TempFolder folder;
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8") + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            // glibc looks for compiled locales in LOCPATH, so the one just built in the temporary
            // folder can be found without installing it.
            setenv("LOCPATH", folder.Path().c_str(), 1);
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
    }
    // strtod follows the C locale: it reads 1.5 if the switch worked, and stops at the comma with
    // 1 if it did not.
    const bool german = std::strtod("1,5", nullptr) == 1.5;
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it. A locale combined with a custom facet has no name,
    // so making it global leaves the C locale set above untouched, and both switches hold at once.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));

    XplHost host;
    XPL xpl(host.Table());
    // The quotes keep the comma inside the parameter; bare, it would separate 1 from 5.
    xpl.Load("fl 1.5 2.5e1 fl \"1,5\" 3");
    const Status status = xpl.Run();

    // The stream locale goes back first, because making a named locale global also sets the C
    // locale. The saved C locale is then restored last and stands.
    std::locale::global(previous);
    std::setlocale(LC_ALL, saved.c_str());
    unsetenv("LOCPATH");
    // "1,5" is no number, whatever the locale says.
    EXPECT_EQ(status, Status::PARAM_TYPE_ERROR);
    EXPECT_EQ(host.calls, (Calls{"fl0", "fl6"}));
    // The failed read of "1,5" gives 0.0, and the 3 after it is still read.
    EXPECT_EQ(host.numbers, (std::vector<double>{1.5, 25.0, 0.0, 3.0}));
    // Skipping comes last, so the checks above have already counted for the stream locale.
    if (!german) GTEST_SKIP() << "no German C locale here; only the stream locale was switched";
}

}  // namespace XPL_test
