/*
 * Writes small configuration trees into a temporary folder as XML text or as binary par bytes,
 * loads them through ConfigFile and checks lookups, conversions and logged messages. One sample
 * tree feeds the parameterized tests, which run once for each form and expect the same answers
 * from both. The load tests instead write a file of their own for each case, damaged ones
 * included. Messages are read through a tap that hands out what was logged since its last call, so
 * each read uses the messages up and the order of the checks matters.
 */
#include "foundation/kit/config/ConfigFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/kit/LogFile.h"
#include "support/ParFileWriter.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace ConfigFile_test {

using Common::ConfigFile;
using kittest::ParNode;
using kittest::ParProperty;

// BinaryLoadCases writes kInt and kString straight into file bytes, so these are the type codes
// the binary form stores and not free to renumber. Type 0, used there as a bare number, marks a
// property without a value.
constexpr std::int32_t kInt = 1, kString = 2, kFloat = 3, kBool = 4, kUInt = 5, kVector3 = 7;

// Holds the value twice, as a number and as text, and nothing checks that the two agree. A changed
// value has to be changed in both, as in 0.25 with "0.25" or 1 with "true" for a bool.
ParProperty Num(std::string name, std::int32_t type, double value, std::string text) {
    return ParProperty{std::move(name), type, std::move(text), value, {}};
}
ParProperty Text(std::string name, std::string value) { return ParProperty{std::move(name), kString, value, 0, {}}; }

// The tree both forms are written from: the pool settings' node, inheritance, a cycle and one node per
// conversion case.
std::vector<ParNode> SampleConfigTree() {
    // DequeuePeriod is a whole number but is stored as a float on purpose: GetFloat does not
    // convert an int property, it answers 0 and logs a type mismatch.
    ParNode pool{"SimplePool",
                 {Num("DequeuePeriod", kFloat, 5, "5"), Num("DequeuePercent", kFloat, 0.25, "0.25"),
                  Num("PoolMinCount", kInt, 4, "4"), Num("x", kInt, 11, "11")},
                 {}};
    // A has to stay the second child of Root with onlyA as its second property, since
    // ChildCountsRemoveAndUnload reaches both by position. Its single child x makes A's own child
    // count 1, which differs from Root's 7.
    ParNode a{"A", {Num("shared", kInt, 1, "1"), Num("onlyA", kInt, 21, "21")}, {ParNode{"x", {}, {}}}};
    // A string property named [inherit] holds the full path of the node that is asked when this
    // one lacks a property. B repeats shared with another value, so a test can tell B's own answer
    // from A's.
    ParNode b{"B", {Text("[inherit]", "Root.A"), Num("shared", kInt, 2, "2")}, {}};
    ParNode c{"C", {Num("[inherit]", kInt, 5, "5")}, {}};
    // Cyc1 and Cyc2 inherit from each other and hold nothing else, so a lookup of a missing
    // property would go round forever unless the chain is cut.
    ParNode cyc1{"Cyc1", {Text("[inherit]", "Root.Cyc2")}, {}};
    ParNode cyc2{"Cyc2", {Text("[inherit]", "Root.Cyc1")}, {}};
    // The values are picked so that wrong conversions show: -2.9 becomes -2 when cut toward zero
    // but -3 when rounded down, and 1e10 lies above the largest value of both int (2147483647) and
    // uint (4294967295).
    ParNode types{"Types",
                  {Text("s42", "42"), Text("sabc", "abc"), Text("strue", "TRUE"), Num("f29", kFloat, 2.9, "2.9"),
                   Num("fm29", kFloat, -2.9, "-2.9"), Num("fm15", kFloat, -1.5, "-1.5"), Num("i", kInt, 3, "3"),
                   Num("u", kUInt, 9, "9"), Num("flag", kBool, 1, "true"), Num("fbig", kFloat, 1e10, "10000000000"),
                   Num("fmbig", kFloat, -1e10, "-10000000000"),
                   ParProperty{"v3", kVector3, "", 0, {1, 2, 3}}},
                  {}};
    ParNode root{"Root", {Num("top", kInt, 99, "99")}, {pool, a, b, c, cyc1, cyc2, types}};
    ParNode other{"Other", {Num("z", kInt, 5, "5")}, {}};
    return {root, other};
}

// Reads what the kit's shared log wrote since the last call.
class ConfigLogTap {
public:
    // Rereads the whole log file and returns the part behind the mark, then moves the mark to the
    // new end. The first call returns whatever the file holds by then, so tests call it once and
    // drop the result before the steps they want to watch.
    std::string Since() {
        // Without the flush, messages still held in memory would be missing from the file and turn
        // up in a later call.
        Common::ULogFile::sharedInstance()->Flush();
        const std::string all = kittest::ReadFile(LogFile::OutDir() + "/default.txt");
        // The size check also covers a file that has become shorter than the mark, where substr
        // would throw; the result is then empty and the mark moves back to the new size.
        std::string fresh = all.size() > mark_ ? all.substr(mark_) : std::string();
        mark_ = all.size();
        return fresh;
    }

private:
    std::size_t mark_ = 0;
};

// Counts matches that do not overlap. The search moves on by the length of the searched text,
// which therefore must not be empty.
std::size_t CountOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Binary mode keeps the bytes exactly as given, which the par form needs. The stream closes on
// return, so a load right after the call sees the complete file.
void WriteConfigFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Runs each test on a freshly loaded sample tree. The parameter serves both as the file extension
// and as the choice of writer.
class ConfigFileFormsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        base_ = kit_.Temp() / "cfg";
        WriteConfigFile(base_ + "." + GetParam(),
                        GetParam() == "xml" ? kittest::XmlFile(SampleConfigTree()) : kittest::ParFile(SampleConfigTree()));
        // A failed assertion here keeps the test body from running, so the tests may rely on a
        // loaded tree.
        ASSERT_TRUE(config_.Load(base_ + "." + GetParam()));
        // Drops what loading logged, so that a test starts with an empty log.
        log_.Since();
    }

    // Members are built in this order and destroyed in reverse, so the kit runtime is up before
    // the config is loaded and is still there when the config goes away.
    kittest::KitRuntime kit_;
    std::string base_;
    ConfigFile config_;
    ConfigLogTap log_;
};

TEST_P(ConfigFileFormsTest, PathsUnderTheCurrentPathStack) {
    // With no path pushed, a bare property name has no node to be looked up in: the getter answers
    // 0 and logs it.
    EXPECT_EQ(config_.GetInt("PoolMinCount"), 0);
    EXPECT_NE(log_.Since().find("PropertyPoolMinCount not found"), std::string::npos);

    config_.PushPath("Root.SimplePool");
    EXPECT_EQ(config_.GetInt("PoolMinCount"), 4);
    // Both sides would also be equal if both lookups failed with 0; the next check pins the value
    // to 11.
    EXPECT_EQ(config_.GetInt("Root..SimplePool.x"), config_.GetInt("Root.SimplePool.x"));
    EXPECT_EQ(config_.GetInt("Root.SimplePool.x"), 11);
    // A full path still resolves from the top while Root.SimplePool is the current path.
    EXPECT_EQ(config_.GetInt("Root.top"), 99);
    config_.PopPath();
    EXPECT_EQ(config_.GetCurrentPath(), "");
    config_.PopPath();  // on an empty stack: nothing

    config_.PushPath("A");
    config_.PushPath("B");
    EXPECT_EQ(config_.currentPath(), "B");
    config_.PopPath();
    EXPECT_EQ(config_.currentPath(), "A");
    config_.PopPath();
    // Covers each step since the first log check: the lookups, the pop on an empty stack and the
    // pushes of A and B, which name no top-level node. Pushing a path does not check that it
    // exists.
    EXPECT_TRUE(log_.Since().empty());

    // Ten paths fit without a message. The eleventh logs the overflow once and still becomes the
    // current path.
    for (int i = 0; i < 10; ++i) config_.PushPath("P" + std::to_string(i));
    EXPECT_EQ(CountOf(log_.Since(), "Config path stack overflow!"), 0u);
    config_.PushPath("Eleventh");
    EXPECT_EQ(CountOf(log_.Since(), "Config path stack overflow!"), 1u);
    EXPECT_EQ(config_.currentPath(), "Eleventh");
}

TEST_P(ConfigFileFormsTest, InheritanceAndCaseRules) {
    struct Case {
        const char* path;
        bool ignoreCase;
        bool found;
        std::int32_t value;
    };
    const Case cases[] = {
        {"Root.B.onlyA", false, true, 21},          // lacked by B, answered by A
        {"Root.B.shared", false, true, 2},          // B's own wins
        {"Root.C.shared", false, false, 0},         // an int-typed inherit is no inherit
        {"Root.Cyc1.nothing", false, false, 0},     // a cycle ends
        {"Root.SimplePool.poolmincount", true, true, 4},
        {"Root.SimplePool.poolmincount", false, false, 0},
        {"Root.simplepool.PoolMinCount", true, false, 0},  // node names always compare exactly
        {"Root", false, false, 0},                  // one segment under an empty current path
        {"Nope.x", false, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the 0 expected for a failed lookup proves that the getter wrote it.
        std::int32_t value = -1;
        EXPECT_EQ(config_.TryGet_Int(c.path, value, c.ignoreCase), c.found) << c.path;
        EXPECT_EQ(value, c.value) << c.path;
    }
    // The cycle is reported once for the lookup and not once per lap, and the lookups in the other
    // cases do not add to the count.
    EXPECT_EQ(CountOf(log_.Since(), "Inherit chain of Root.Cyc1.nothing does not end!"), 1u);
}

TEST_P(ConfigFileFormsTest, GetterConversionsAndTheirMessages) {
    struct Case {
        // Just a label for failure output; the path that is really looked up sits inside the
        // getter function.
        const char* path;
        // Returns double so that int, uint, bool and float getters fit one table. A double holds
        // each 32-bit integer exactly, so the limits 2147483647 and 4294967295 compare without
        // loss.
        std::function<double(const ConfigFile&)> get;
        double expected;
        std::vector<std::string> messages;
    };
    auto getInt = [](const char* p) { return [p](const ConfigFile& f) { return double(f.GetInt(p)); }; };
    auto getUInt = [](const char* p) { return [p](const ConfigFile& f) { return double(f.GetUInt(p)); }; };
    // An exact type match logs nothing. Otherwise the int, uint and bool getters log a conversion
    // and then cut toward zero (2.9 gives 2) or clamp to the range of the target (1e10 gives
    // 4294967295 as uint, -1.5 gives 0), and a value that cannot be converted adds a second
    // message. GetFloat does not convert: an int gives 0 with a mismatch message, while a missing
    // property gives 0 silently.
    const std::vector<Case> cases = {
        {"s42", getInt("Root.Types.s42"), 42, {"Convert Root.Types.s42 to int..."}},
        {"sabc", getInt("Root.Types.sabc"), 0,
         {"Convert Root.Types.sabc to int...", "Can't convert Root.Types.sabc to int type!"}},
        {"strue", [](const ConfigFile& f) { return double(f.GetBool("Root.Types.strue")); }, 1,
         {"Convert Root.Types.strue to bool..."}},
        {"f29", getInt("Root.Types.f29"), 2, {"Convert Root.Types.f29 to int..."}},
        {"fm29", getInt("Root.Types.fm29"), -2, {"Convert Root.Types.fm29 to int..."}},
        {"fm15", getUInt("Root.Types.fm15"), 0, {"Convert Root.Types.fm15 to uint..."}},
        {"f29u", getUInt("Root.Types.f29"), 2, {"Convert Root.Types.f29 to uint..."}},
        {"fbig", getInt("Root.Types.fbig"), 2147483647, {"Convert Root.Types.fbig to int..."}},
        {"fmbig", getInt("Root.Types.fmbig"), -2147483648.0, {"Convert Root.Types.fmbig to int..."}},
        {"fbig as uint", getUInt("Root.Types.fbig"), 4294967295.0, {"Convert Root.Types.fbig to uint..."}},
        {"fmbig as uint", getUInt("Root.Types.fmbig"), 0, {"Convert Root.Types.fmbig to uint..."}},
        {"s42 as uint", getUInt("Root.Types.s42"), 42, {"Convert Root.Types.s42 to uint..."}},
        {"sabc as uint", getUInt("Root.Types.sabc"), 0,
         {"Convert Root.Types.sabc to uint...", "Can't convert Root.Types.sabc to uint type!"}},
        {"i as uint", getUInt("Root.Types.i"), 3, {"Convert Root.Types.i to uint..."}},
        {"flag as uint", getUInt("Root.Types.flag"), 1, {"Convert Root.Types.flag to uint..."}},
        {"exact uint", getUInt("Root.Types.u"), 9, {}},
        {"missing uint", getUInt("Root.Types.none"), 0, {"PropertyRoot.Types.none not found"}},
        {"i as bool", [](const ConfigFile& f) { return double(f.GetBool("Root.Types.i")); }, 1,
         {"Convert Root.Types.i to bool..."}},
        {"i as float", [](const ConfigFile& f) { return double(f.GetFloat("Root.Types.i")); }, 0,
         {"PropertyRoot.Types.i not found or type mismatch"}},
        {"missing float", [](const ConfigFile& f) { return double(f.GetFloat("Root.Types.none")); }, 0, {}},
        {"u as int", getInt("Root.Types.u"), 9, {"Convert Root.Types.u to int..."}},
        {"flag as int", getInt("Root.Types.flag"), 1, {"Convert Root.Types.flag to int..."}},
        {"v3 as bool", [](const ConfigFile& f) { return double(f.GetBool("Root.Types.v3")); }, 0,
         {"Convert Root.Types.v3 to bool...", "Can't convert Root.Types.v3 to bool type!"}},
        {"exact float", [](const ConfigFile& f) { return double(f.GetFloat("Root.SimplePool.DequeuePercent")); },
         0.25, {}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.get(config_), c.expected) << c.path;
        const std::string logged = log_.Since();
        for (const std::string& m : c.messages) EXPECT_NE(logged.find(m), std::string::npos) << c.path << ": " << m;
        // An empty list is the stricter case: nothing at all may be logged, whereas a filled list
        // does not rule out further messages.
        if (c.messages.empty()) {
            EXPECT_TRUE(logged.empty()) << c.path << ": " << logged;
        }
    }
    // The warning comes before the conversion is tried.
    config_.GetInt("Root.Types.sabc");
    const std::string logged = log_.Since();
    // The capital C keeps the first search from matching inside "Can't convert", so the two
    // positions belong to different messages.
    EXPECT_LT(logged.find("Convert Root.Types.sabc"), logged.find("Can't convert Root.Types.sabc"));

    std::int32_t asInt = -1;
    // The try getters want the stored type itself: the uint 9 is refused as an int and the output
    // set to 0, although GetInt converts the same property to 9.
    EXPECT_FALSE(config_.TryGet_Int("Root.Types.u", asInt));
    EXPECT_EQ(asInt, 0);
    std::uint32_t asUInt = 0;
    EXPECT_TRUE(config_.TryGet_UInt("Root.Types.u", asUInt));
    EXPECT_EQ(asUInt, 9u);
    const engine::Vector3 v = config_.GetVector3("Root.Types.v3");
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.z, 3.0f);
    EXPECT_TRUE(log_.Since().empty());  // tries never log
}

TEST_P(ConfigFileFormsTest, ChildCountsRemoveAndUnload) {
    // Root's child count, whatever A holds (the binary loader records it too).
    EXPECT_EQ(config_.GetChildCount("Root.A.x"), 7);
    EXPECT_EQ(config_.GetChildCount("Other.z"), 0);
    EXPECT_EQ(config_.GetChildCount("Missing.z"), 0);
    ASSERT_NE(config_.root(), nullptr);
    EXPECT_EQ(config_.root()->name, "Root");
    ConfigFile::TreeNode* a = config_.root()->firstChild->nextSibling.get();
    ASSERT_EQ(a->name, "A");
    EXPECT_EQ(a->parent, config_.root());
    // Reads as top-level node 0 (Root), its child 1 (A), then property 1 of that node (onlyA),
    // counted from zero.
    const ConfigFile::DataNode* byIndex = config_.FindPropertyNodeFrom(std::vector<std::int32_t>{0, 1, 1});
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->nodeName, "onlyA");

    ConfigFile::TreeNode* root = config_.root();
    // With the first top-level node gone, its sibling Other moves up to be the root and its paths
    // still resolve. The root is asked for again below because the old pointer named the removed
    // node.
    EXPECT_TRUE(config_.Remove(root));
    ASSERT_NE(config_.root(), nullptr);
    EXPECT_EQ(config_.root()->name, "Other");
    EXPECT_EQ(config_.GetInt("Other.z"), 5);
    config_.Unload();
    EXPECT_EQ(config_.root(), nullptr);
    // The pushed paths outlive the tree.
    config_.PushPath("Root.SimplePool");
    // Runs with no tree loaded, so it also shows that unloading twice is accepted.
    config_.Unload();
    EXPECT_EQ(config_.currentPath(), "Root.SimplePool");
}

// What the pool settings read: push, two floats and an int, pop.
TEST_P(ConfigFileFormsTest, PoolSettingsReadPattern) {
    config_.PushPath("Root.SimplePool");
    const float period = config_.GetFloat("DequeuePeriod");
    const float percent = config_.GetFloat("DequeuePercent");
    const std::int32_t minCount = config_.GetInt("PoolMinCount");
    config_.PopPath();
    EXPECT_EQ(period, 5.0f);
    EXPECT_EQ(percent, 0.25f);
    EXPECT_EQ(minCount, 4);
    EXPECT_EQ(config_.currentPath(), "");
    // An empty log proves that the short names resolved under the pushed path and that each stored
    // type matched its getter without conversion.
    EXPECT_TRUE(log_.Since().empty());
}

// The strings end up in file names, and SetUp writes the par form for anything other than "xml".
INSTANTIATE_TEST_SUITE_P(Forms, ConfigFileFormsTest, ::testing::Values("xml", "par"));

class ConfigFileLoadTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) { return kit_.Temp() / name; }

    kittest::KitRuntime kit_;
    ConfigLogTap log_;
};

TEST_F(ConfigFileLoadTest, LoadPicksTheFormByName) {
    // Each file stores a different number under X.v, so the value read tells which file was
    // opened.
    WriteConfigFile(Path("both.xml"), kittest::XmlFile({ParNode{"X", {Num("v", kInt, 1, "1")}, {}}}));
    WriteConfigFile(Path("both.par"), kittest::ParFile({ParNode{"X", {Num("v", kInt, 2, "2")}, {}}}));
    WriteConfigFile(Path("onlybin.par"), kittest::ParFile({ParNode{"X", {Num("v", kInt, 3, "3")}, {}}}));
    WriteConfigFile(Path("UPPER.XML"), kittest::XmlFile({ParNode{"X", {Num("v", kInt, 4, "4")}, {}}}));
    struct Case {
        std::string name;
        bool loads;
        std::int32_t v;
    };
    // A name without extension prefers the XML file (both gives 1) and falls back to the par file
    // (onlybin gives 3). A given extension decides by itself, and upper case is accepted.
    const Case cases[] = {{"both", true, 1}, {"onlybin", true, 3}, {"UPPER.XML", true, 4}, {"both.par", true, 2}};
    for (const Case& c : cases) {
        ConfigFile config;
        EXPECT_EQ(config.Load(Path(c.name)), c.loads) << c.name;
        EXPECT_EQ(config.GetInt("X.v"), c.v) << c.name;
    }
    log_.Since();
    ConfigFile config;
    // Starts as true so that the false checked below must come from Load.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = config.Load(Path("absent")));
    EXPECT_FALSE(loaded);
    EXPECT_NE(log_.Since().find("Load " + Path("absent") + " failed!"), std::string::npos);
}

TEST_F(ConfigFileLoadTest, XmlLoadCases) {
    // The element names differ on purpose: the nodeType attribute tells child nodes from property
    // groups. The faults are a bool spelled "Yes", a vector3 without v1, a type spelled "Int" and
    // a node of an unknown kind.
    const std::string xml = R"(<?xml version="1.0"?>
<anything>
  <n nodeType="childNode" name="Root">
    <g nodeType="nodeProperty">
      <p name="yes" type="bool" value="Yes"/>
      <p name="v" type="vector3" v0="1" v2="3"/>
      <p name="after" type="int" value="5"/>
    </g>
    <n nodeType="childNode" name="Bad">
      <g nodeType="nodeProperty">
        <p name="ok" type="int" value="1"/>
        <p name="wrong" type="Int" value="2"/>
        <p name="never" type="int" value="3"/>
      </g>
    </n>
    <skipped nodeType="other" name="S"><x/></skipped>
    <n nodeType="childNode" name="Next">
      <g nodeType="nodeProperty"><p name="n" type="int" value="7"/></g>
    </n>
  </n>
</anything>)";
    WriteConfigFile(Path("cases.xml"), xml);
    ConfigFile config;
    ASSERT_TRUE(config.LoadFromXml(Path("cases.xml")));
    // Taken before the getters run, so the counts below cover the load alone.
    const std::string logged = log_.Since();
    EXPECT_EQ(CountOf(logged, "Invalid boolean data in XML file!"), 1u);
    EXPECT_EQ(CountOf(logged, "Invalid vector3 in XML file!"), 1u);
    EXPECT_EQ(CountOf(logged, "Invalid property type."), 1u);
    bool yes = true;
    // The bad bool is still stored, as false, and the incomplete vector keeps its given parts with
    // 0 for y. Neither stops the properties that follow, as Root.after shows.
    EXPECT_TRUE(config.TryGet_Bool("Root.yes", yes));
    EXPECT_FALSE(yes);
    const engine::Vector3 v = config.GetVector3("Root.v");
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 3.0f);
    EXPECT_EQ(config.GetInt("Root.after"), 5);
    // "Int" ended Bad's load: what came before stays, what came after is missing; its siblings load.
    std::int32_t value = 0;
    EXPECT_TRUE(config.TryGet_Int("Root.Bad.ok", value));
    EXPECT_FALSE(config.TryGet_Int("Root.Bad.never", value));
    EXPECT_EQ(config.GetInt("Root.Next.n"), 7);
    // Bad and Next are counted; the node of kind "other" is not.
    EXPECT_EQ(config.GetChildCount("Root.x"), 2);

    // A top-level node of another kind fails the whole load; so does a file that is not XML.
    WriteConfigFile(Path("top.xml"), R"(<r><n nodeType="nodeProperty" name="R"><x/></n></r>)");
    EXPECT_FALSE(config.LoadFromXml(Path("top.xml")));
    WriteConfigFile(Path("broken.xml"), "<r><n");
    EXPECT_FALSE(config.LoadFromXml(Path("broken.xml")));
    EXPECT_NE(log_.Since().find("LoadFromXml Failed: "), std::string::npos);
}

TEST_F(ConfigFileLoadTest, BinaryLoadCases) {
    using kittest::ParBytes;
    const ParNode one{"One", {Num("v", kInt, 1, "1")}, {}};
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
        std::vector<std::string> nodes;  // top-level names after the load
    };
    std::string deep;
    {
        ParBytes b;
        // Each round writes a node with one child and no properties, so the next round becomes its
        // child: 70 levels against a limit of 64.
        for (int i = 0; i < 70; ++i) b.Name("d").Int32(1).Int32(0);
        deep = b.str();
    }
    // A node is its name, child count, property count, properties and then children; a name is
    // preceded by a 32-bit length, a text value by a 16-bit one. Top-level nodes read completely
    // before a fault stay in the tree although the load answers false, which is why One survives a
    // cut-short Two. A file that yields no node counts as failed too.
    const std::vector<Case> cases = {
        {"zero-length name ends the list", ParBytes().Node(one).Int32(0).Ascii("garbage").str(), true, {"One"}},
        {"type 0 has no value bytes",
         ParBytes().Name("T").Int32(0).Int32(2).Name("none").Int32(0).Name("v").Int32(kInt).Int32(6).str(), true,
         {"T"}},
        {"empty file", "", false, {}},
        {"only an end mark", ParBytes().Int32(0).str(), false, {}},
        {"name longer than the file", ParBytes().Node(one).Int32(0x7FFFFFF0).Ascii("ab").str(), false, {"One"}},
        {"negative name length", ParBytes().Int32(-4).str(), false, {}},
        {"negative child count", ParBytes().Name("N").Int32(-1).Int32(0).str(), false, {}},
        {"huge property count", ParBytes().Name("N").Int32(0).Int32(0x7FFFFFFF).str(), false, {}},
        {"text longer than the file",
         ParBytes().Name("N").Int32(0).Int32(1).Name("s").Int32(kString).Int16(3000).Ascii("ab").str(), false, {}},
        {"record cut short", ParBytes().Node(one).Name("Two").Int32(0).str(), false, {"One"}},
        {"nesting deeper than 64", deep, false, {}},
    };
    for (const Case& c : cases) {
        const std::string path = Path("case.par");
        WriteConfigFile(path, c.bytes);
        ConfigFile config;
        // Starts as the opposite of the expected answer, so a load that throws before answering
        // fails the next check as well.
        bool loaded = !c.loads;
        EXPECT_NO_THROW(loaded = config.LoadFromBin(path)) << c.name;
        EXPECT_EQ(loaded, c.loads) << c.name;
        std::vector<std::string> names;
        for (auto* n = config.root(); n != nullptr; n = n->nextSibling.get()) names.push_back(n->name);
        EXPECT_EQ(names, c.nodes) << c.name;
        const std::string logged = log_.Since();
        // The failure message must appear exactly when the load fails, so a successful case that
        // logs it is an error too.
        EXPECT_EQ(logged.find("LoadFromBin Failed") != std::string::npos, !c.loads) << c.name << ": " << logged;
    }
    // The type-0 case: the property after the untyped one reads right.
    WriteConfigFile(Path("t0.par"),
                    ParBytes().Name("T").Int32(0).Int32(2).Name("none").Int32(0).Name("v").Int32(kInt).Int32(6).str());
    ConfigFile config;
    ASSERT_TRUE(config.LoadFromBin(Path("t0.par")));
    // Were any value bytes consumed for the untyped property, the name of v would be read from the
    // wrong place and 6 would not come out.
    EXPECT_EQ(config.GetInt("T.v"), 6);
    EXPECT_FALSE(config.LoadFromBin(Path("missing.par")));
    EXPECT_NE(log_.Since().find("LoadFromBin Failed"), std::string::npos);
}

}  // namespace ConfigFile_test
