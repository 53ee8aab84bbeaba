/*
 * Checks this table group at three levels: the column order of the row types, the content after a
 * round trip through the table tool, and the references between samples. The column test walks
 * default-built rows with a field visitor and needs no files. The content fixture runs the tool on
 * the JSON samples, loads its output into the static containers of SrcFactory, then compares files
 * and rows with the samples. The coherence test reads the samples directly, without tool or
 * loader, and gathers its findings as text so that one run reports them together.
 */
#include "config/tables/CatalogueBTables.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/ByteBufferUtil.h"
#include "config/GameDataEnums.h"
#include "config/LanguageColumns.h"
#include "config/SrcFactory.h"
#include "config/proto/GameData.pb.h"
#include "config/TableSampleSet.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace CatalogueBTables_test {

namespace fs = std::filesystem;
using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;

// The 34 tables of this group, by file name.
const char* const kTables[] = {
    "t_gemStore", "t_payment",   "t_cardshop", "t_mall",       "t_library",        "t_lotter",
    "t_refresh",  "t_sumRecharge", "t_exp",    "t_head",       "t_name",           "t_function",
    "t_buttonLock", "t_global",  "t_task",     "t_taskreward", "t_active",         "t_signin",
    "t_localPush", "t_union",    "t_unionDevoteNum", "t_unionPic", "t_unionRank",  "t_unionWeekTask",
    "t_honorShow", "t_gifts",    "t_giftrandom", "t_lvgift",   "t_qqreward",       "t_qqshare",
    "t_emailUI",  "t_book",      "t_bookdescription", "t_sensitiveWords",
};

// Every field a row lists, as "i:name" (int), "s:name" (text) or "L:name" (list of ints).
class FieldNames : public FieldVisitor<FieldNames> {
public:
    // These three kinds are the ones the handlers below can label. A row with another kind of
    // field needs a new label here as well as a new entry in this filter.
    static constexpr bool Accepts(FieldKind kind) {
        return kind == FieldKind::Int32 || kind == FieldKind::String || kind == FieldKind::List;
    }
    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T&) {
        // The two-way choice relies on Accepts: with lists going to ListField, a kind that is not
        // String can only be Int32.
        names.push_back((K == FieldKind::String ? "s:" : "i:") + std::string(info.name));
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>&) {
        // Stops the build when a row gains a list of another element kind, so "L:" cannot come to
        // stand for anything but a list of ints.
        static_assert(E == FieldKind::Int32);
        names.push_back("L:" + std::string(info.name));
    }
    // The separator goes in only once out has text, so there is no leading or trailing space:
    // "i:id" and "i:num" give "i:id i:num". The expected strings depend on exactly one space
    // between names.
    std::string Joined() const {
        std::string out;
        for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    }
    std::vector<std::string> names;
};

// The row's values play no part, as the visitor reads only the field info; a default-built row is
// enough. Each instantiation is a plain function without arguments, which lets the case table
// below store its address next to the expected text.
template <class Row>
std::string NamesOf() {
    Row row;
    FieldNames names;
    VisitFields(row, names);
    return names.Joined();
}

// Order counts as much as spelling here: swapping two columns of a row definition changes the
// joined string and fails its case. The Resolve rows have cases of their own because their lists
// differ, as with s:race in T_cardshopBean against L:raceList in T_cardshopResolve.
TEST(CatalogueBColumnsTest, RowsListTheirColumnsInFileOrder) {
    // The type has no name, since only this array uses it. The row text serves just as the label
    // of a failure; the comparison uses names and expected.
    const struct {
        const char* row;
        std::string (*names)();
        const char* expected;
    } cases[] = {
        {"T_gemStoreBean", &NamesOf<T_gemStoreBean>,
         "s:id s:name s:gemName s:icon s:reward i:therReaward i:price i:on i:limit s:des01 s:des02 s:des03 s:des04 "
         "i:shopOrder i:shopType i:tFunction i:refreshTime i:times i:rechargeType s:thrid_pay_01 i:thrid_pay_02 "
         "i:goods_price"},
        {"T_gemStoreResolve", &NamesOf<T_gemStoreResolve>,
         "s:id s:name s:gemName s:icon s:reward i:therReaward i:price i:on i:limit s:des01 s:des02 s:des03 s:des04 "
         "i:shopOrder i:shopType i:tFunction i:refreshTime i:times i:rechargeType s:thrid_pay_01 i:thrid_pay_02 "
         "i:goods_price"},
        {"T_paymentBean", &NamesOf<T_paymentBean>,
         "s:id s:name s:gemName s:icon s:reward i:therReaward i:price i:on i:limit s:des01 s:des02 s:des03 s:des04 "
         "i:shopOrder i:shopType i:tFunction i:refreshTime i:times i:rechargeType s:region"},
        {"T_cardshopBean", &NamesOf<T_cardshopBean>,
         "i:id s:name i:num i:dayTimes i:unlock i:free s:race s:noneCard i:mark s:picture s:extractPic s:cardDes "
         "s:cardDes2 i:max i:shopOrder i:lotteryTimes1 i:lotteryTimes2 i:cardType i:lotteryType s:light_card"},
        {"T_cardshopResolve", &NamesOf<T_cardshopResolve>,
         "i:id s:name i:num i:dayTimes i:unlock i:free L:raceList L:noneCardList i:mark s:picture s:extractPic "
         "s:cardDes s:cardDes2 i:max i:shopOrder i:lotteryTimes1 i:lotteryTimes2 i:cardType i:lotteryType"},
        {"T_mallBean", &NamesOf<T_mallBean>, "i:id i:type i:position i:library"},
        {"T_libraryBean", &NamesOf<T_libraryBean>,
         "i:id i:type i:library i:probability s:first_random s:subsequent_random i:price_type i:price i:n_price"},
        {"T_lotterBean", &NamesOf<T_lotterBean>, "s:id i:type i:time i:gold i:diamond i:dust"},
        {"T_refreshBean", &NamesOf<T_refreshBean>, "s:id i:type i:time i:currency i:number s:card_min"},
        {"T_sumRechargeBean", &NamesOf<T_sumRechargeBean>, "i:id i:num s:reward"},
        {"T_sumRechargeResolve", &NamesOf<T_sumRechargeResolve>, "i:id i:num i:rewardType i:rewardNum L:reward"},
        {"T_expBean", &NamesOf<T_expBean>, "i:lv i:exp i:spirit"},
        {"T_headBean", &NamesOf<T_headBean>, "i:id i:type s:cardId i:size i:limitTime s:unlock s:unlock_txt"},
        {"T_headResolve", &NamesOf<T_headResolve>,
         "i:id i:type s:cardId i:size i:limitTime s:unlock L:unlockList s:unlock_txt"},
        {"T_nameBean", &NamesOf<T_nameBean>, "s:id i:value"},
        {"T_functionBean", &NamesOf<T_functionBean>, "i:id s:name i:type i:value i:lock_type i:lock_relation"},
        {"T_buttonLockBean", &NamesOf<T_buttonLockBean>, "i:id s:reward s:modelID i:num s:icon"},
        {"T_buttonLockResolve", &NamesOf<T_buttonLockResolve>, "i:id s:reward L:unlockList i:num s:icon"},
        {"T_globalBean", &NamesOf<T_globalBean>, "i:id s:describe i:intValue s:stringValue"},
        {"T_taskBean", &NamesOf<T_taskBean>,
         "i:id i:taskType s:taskDec s:taskTimes s:taskReward i:skipInterface i:index i:delete i:autoClaim i:active "
         "i:library i:weight s:unlock"},
        {"T_taskrewardBean", &NamesOf<T_taskrewardBean>, "i:id s:taskReward s:randomReward"},
        {"T_activeBean", &NamesOf<T_activeBean>, "i:id i:modelID i:num s:reward"},
        {"T_activeResolve", &NamesOf<T_activeResolve>, "i:id i:modelID i:num L:rewardType L:rewardNum"},
        {"T_signinBean", &NamesOf<T_signinBean>, "i:id s:reward"},
        {"T_localPushBean", &NamesOf<T_localPushBean>,
         "i:id s:name s:cn_week s:cn_time s:en_week s:en_time s:push_title s:push_content i:open i:delete "
         "i:open_time"},
        {"T_timerBean", &NamesOf<T_timerBean>, "i:id i:timerid s:name s:timer"},
        {"T_unionBean", &NamesOf<T_unionBean>,
         "i:id i:num i:level_up i:contribute_limit i:week_task_reward i:honor_reward i:week_task_num i:week_task_1 "
         "i:week_task_2 i:week_task_3 i:week_task_4 i:active s:pic_1 s:pic_2"},
        {"T_unionDevoteNumBean", &NamesOf<T_unionDevoteNumBean>, "i:id s:content i:content_num i:num i:times"},
        {"T_unionPicBean", &NamesOf<T_unionPicBean>, "i:id s:pic_1"},
        {"T_unionRankBean", &NamesOf<T_unionRankBean>,
         "i:id s:range i:ladder_match i:week_match i:box_match i:gold_match"},
        {"T_unionWeekTaskBean", &NamesOf<T_unionWeekTaskBean>,
         "i:id i:task_id s:task_content i:quality i:times i:floor_times s:base_reward s:extra_reward i:goface "
         "i:lock_lv"},
        {"T_unionWeekTaskResolve", &NamesOf<T_unionWeekTaskResolve>,
         "i:id i:task_id s:task_content i:quality i:times i:floor_times L:base_reward L:extra_reward i:goface"},
        {"T_honorShowBean", &NamesOf<T_honorShowBean>,
         "i:id s:key s:discribe i:whether_active i:whether_lamp i:delay i:whether_honor s:honor_reward "
         "i:honor_times"},
        {"T_giftsBean", &NamesOf<T_giftsBean>,
         "i:id s:name s:gifts s:randomGifts i:randomType i:randomNum i:condition i:receiveNun i:receiveType"},
        {"T_giftrandomBean", &NamesOf<T_giftrandomBean>, "i:id i:type"},
        {"T_lvgiftBean", &NamesOf<T_lvgiftBean>,
         "i:id s:name i:lv s:goods i:icon i:currency_type i:price i:discount i:times i:aging"},
        {"T_qqrewardBean", &NamesOf<T_qqrewardBean>, "i:id s:qqreward"},
        {"T_qqshareBean", &NamesOf<T_qqshareBean>, "i:id s:value"},
        {"T_emailUIBean", &NamesOf<T_emailUIBean>,
         "s:key s:cn s:en s:fr s:de s:ru s:ita s:spanish s:portuguese s:thailand s:indonesia s:tc"},
        {"T_bookBean", &NamesOf<T_bookBean>, "i:id s:value s:time i:isopen"},
        {"T_bookdescriptionBean", &NamesOf<T_bookdescriptionBean>, "i:id s:value"},
        {"T_sensitiveWordsBean", &NamesOf<T_sensitiveWordsBean>, "i:id s:sensitiveWords"},
        {"T_languageBean", &NamesOf<T_languageBean>, "s:id s:newkey s:cn s:en s:fr s:de s:ru"},
    };
    // EXPECT rather than ASSERT, so one changed row does not hide differences in the rows after
    // it.
    for (const auto& c : cases) EXPECT_EQ(c.names(), c.expected) << c.row;
}

// ---- The default content --------------------------------------------------------------------------------

int RunTablegen(const fs::path& out) {
    // Both paths and the tool name are put in double quotes so that spaces in them survive the
    // shell. The samples folder is the first argument and the output folder the second. The tool's
    // own messages are discarded, which leaves the status as the only sign of failure.
    const std::string command = std::string("\"") + CARDCLIENT_TABLEGEN + "\" \"" + CARDCLIENT_TABLE_SAMPLES +
                                "\" \"" + out.string() + "\" > /dev/null 2>&1";
    // This is the raw status from std::system. Zero means success, but another value is not
    // necessarily the tool's exit code, so callers should compare with 0 only.
    return std::system(command.c_str());
}

// A file that cannot be opened or holds bad JSON makes parse throw, which GoogleTest reports as a
// failure of the running test. Callers therefore need no check of the result.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// The default content, written by the tool from the samples and loaded through SrcFactory.
class DefaultContentTest : public ::testing::Test {
protected:
    // The order matters: the tool has to write the files before Load can read them. GoogleTest
    // makes a new fixture for each test, so this whole sequence runs again for each one. When the
    // ASSERT fails, the rest of the setup and the test body are skipped.
    void SetUp() override {
        ASSERT_EQ(RunTablegen(folders.StreamingDatas()), 0);
        // Logging goes on before Load because a test later searches the captured lines for tables
        // that were skipped during the load.
        FLogger::isWriteLog.store(true);
        // The failures are kept instead of being asserted here, so that a test can compare the
        // whole list and print its entries.
        failures = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    }
    // Members are built before SetUp runs, so the folders exist and the console is being captured
    // by the time the tool and Load are called. They are destroyed in reverse order, the folders
    // last.
    TableFolders folders;
    ConsoleCapture capture;
    std::vector<TableLoadFailure> failures;
};

// Each table passes through several stages: it is known to the factory, its file exists, the log
// does not report it as skipped, and its inflated bytes match the JSON sample. SCOPED_TRACE adds
// the table name to a failure in any of them.
TEST_F(DefaultContentTest, EveryTableLoadsAndReadsBackAsItsSample) {
    EXPECT_EQ(failures, std::vector<TableLoadFailure>{});
    for (const char* table : kTables) {
        SCOPED_TRACE(table);
        ASSERT_NE(SrcFactory::FindTable(table), nullptr);
        EXPECT_TRUE(fs::is_regular_file(folders.StreamingTable(table)));
        for (const auto& entry : capture.Entries()) {
            // Comparing with 0 demands a match at the start of the line. The space after the name
            // keeps tables with a common prefix apart: a line about t_unionPic does not match the
            // text built for t_union.
            const bool skipped = entry.text.find("config table " + std::string(table) + " is not built") == 0;
            EXPECT_FALSE(skipped) << entry.text;
        }
        // The file is read a second time here, apart from the loaded containers, so the comparison
        // covers what the tool wrote. Binary mode and stream buffer iterators keep each byte as it
        // is, including those that look like whitespace.
        std::ifstream in(folders.StreamingTable(table), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ByteBuffer file = ByteBuffer::Wrap(bytes);
        auto inflated = ByteBufferUtil::Decompress(file);
        // Diff dereferences the buffer, so a null result has to end the test here; the tables
        // after this one are then not checked.
        ASSERT_NE(inflated, nullptr);
        const json sample = ReadJson(fs::path(CARDCLIENT_TABLE_SAMPLES) / (std::string(table) + ".json"));
        // Diff answers with text, and the empty string stands for no difference, so a mismatch is
        // printed as the failure message itself.
        EXPECT_EQ(TableSampleSet::Diff(table, sample, *inflated), "");
    }
}

// What the readers of these tables take from the default content.
TEST_F(DefaultContentTest, ReadersFindTheColumnsTheyUse) {
    // The mail table is keyed by text, unlike most lookups in this test, which go by number.
    const auto mail = SrcFactory::t_emailUIContainer->GetBean("mail_rank_reward");
    ASSERT_NE(mail, nullptr);
    // The numbers 1 to 11 cover the eleven text columns of T_emailUIBean, cn to tc. Every
    // translation has to keep the {0} placeholder, or the value to be filled in would have no
    // place in that language.
    for (std::int32_t language = 1; language <= 11; ++language) {
        EXPECT_NE(LanguageColumn(*mail, language).find("{0}"), std::string::npos) << language;
    }
    ASSERT_NE(SrcFactory::t_taskContainer->GetBean(3), nullptr);
    // The column list of T_taskBean holds taskTimes as text, while this accessor gives numbers.
    // The check therefore covers the parsing and the order of the steps as well as the stored
    // cell.
    EXPECT_EQ(SrcFactory::t_taskContainer->GetBean(3)->TaskTimesList(), (Ints{5, 20, 50}));
    for (std::int32_t id : {26, 27, 28, 29, 30, 31, 32, 37}) {
        SCOPED_TRACE(id);
        const auto function = SrcFactory::t_functionContainer->GetBean(id);
        ASSERT_NE(function, nullptr);
        // Kind 6 is always open, so the first screens are not locked by the default content.
        EXPECT_EQ(function->Type(), 6);
        // The lower bound rules out 0, the value an int column would show if it were left blank.
        EXPECT_GE(function->Lock_relation(), 1);
    }
    EXPECT_GT(SrcFactory::t_functionContainer->GetBean(37)->Value(), 0);  // protection hours
    // The list must have rows, and none of them may be blank: an empty string is found in any
    // text, so a blank word would match everything in a plain substring search.
    EXPECT_FALSE(SrcFactory::t_sensitiveWordsContainer->GetList().empty());
    for (const auto& word : SrcFactory::t_sensitiveWordsContainer->GetList()) EXPECT_FALSE(word->SensitiveWords().empty());
    EXPECT_EQ(SrcFactory::t_globalContainer->GuildHonor.size(), 3u);
    EXPECT_NE(SrcFactory::t_headContainer->GetBean(1), nullptr);

    // Sign-in looks user ids up by presence; the shipped allow-list is empty, so on a fixture.
    EXPECT_EQ(SrcFactory::t_nameContainer->GetBean("10001"), nullptr);
    // The load comes after the null check because it puts the id into the same container that was
    // just searched. The row's value is 0 on purpose for the next line: the lookup still finds it,
    // so presence decides and not the value.
    ASSERT_EQ(folders.LoadSample("t_name", json::parse(R"({"rows": [{"id": "10001", "value": 0}]})")), "");
    EXPECT_NE(SrcFactory::t_nameContainer->GetBean("10001"), nullptr);
}

// ---- Coherence of the samples ------------------------------------------------------------------------------

// Card ids of the data set's unit and other cards, read from its text-format sample files.
template <class List>
void CollectCardIds(const fs::path& file, std::set<std::int32_t>& ids) {
    // The template works for any message with items() whose elements have an id(). Ids are added
    // to the caller's set, so calls for several files build one union, and an id found twice is
    // kept once.
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    List list;
    // ADD_FAILURE marks the test as failed but does not stop it. The return leaves ids as it was,
    // so no half-parsed list gets in.
    if (!google::protobuf::TextFormat::ParseFromString(text, &list)) {
        ADD_FAILURE() << "unreadable sample " << file;
        return;
    }
    for (const auto& card : list.items()) ids.insert(card.id());
}

std::set<std::int32_t> SampleCardIds() {
    std::set<std::int32_t> ids;
    // parent_path removes the last component, so the two sample folders must be siblings and the
    // configured path must not end in a slash: a/tables gives a, while a/tables/ gives a/tables.
    const fs::path gamedata = fs::path(CARDCLIENT_TABLE_SAMPLES).parent_path() / "gamedata";
    // The local variable has the same name as the namespace. This compiles because name lookup
    // before :: ignores variables, while the plain gamedata in the argument is the path.
    CollectCardIds<gamedata::UnitCardList>(gamedata / "UnitCards.txtpb", ids);
    CollectCardIds<gamedata::OtherCardList>(gamedata / "OtherCards.txtpb", ids);
    return ids;
}

// Every call reads and parses the file again and returns its own copy of the rows, so callers can
// loop over the result directly without keeping the document alive.
json Sample(const std::string& table) { return ReadJson(fs::path(CARDCLIENT_TABLE_SAMPLES) / (table + ".json"))["rows"]; }

// Keys stay JSON values, so their type counts: the number 1 and the text "1" are different
// members. A reference resolves only if both samples write the id in the same type. Each row must
// have the key column, as reading an absent key from a const row is undefined.
std::set<json> Keys(const std::string& table, const char* key = "id") {
    std::set<json> keys;
    for (const auto& row : Sample(table)) keys.insert(row[key]);
    return keys;
}

// A JSON cell of a sample, given as a JSON value or as its text.
json Cell(const json& row, const char* column) {
    // An absent column and an empty text both become an empty array, so callers can loop over the
    // result without a special case.
    if (!row.contains(column)) return json::array();
    const json& v = row[column];
    // Text is parsed and other values are returned as they are: the text "[[0,100]]" and the array
    // [[0,100]] both give one entry, [0,100]. Text that is not JSON throws and fails the test.
    return v.is_string() ? (v.get<std::string>().empty() ? json::array() : json::parse(v.get<std::string>())) : v;
}

TEST(CatalogueBSamplesTest, CrossReferencesResolve) {
    // The key sets are read once, and the checks below capture them by reference. That is sound
    // because the checks run in this same function, while the sets still exist.
    const std::set<json> functions = Keys("t_function");
    const std::set<json> taskRewards = Keys("t_taskreward");
    const std::set<json> packs = Keys("t_cardshop");
    const std::set<json> products = Keys("t_gemStore");
    const std::set<std::int32_t> cards = SampleCardIds();
    // With no cards at all, each card reference would be reported as broken; stopping here gives
    // one clear failure instead.
    ASSERT_FALSE(cards.empty());
    const fs::path boxSample = fs::path(CARDCLIENT_TABLE_SAMPLES) / "t_boxTreasure.json";
    // The box sample is optional. Without the file the set stays empty, which switches the box
    // test in rewards off instead of reporting every box.
    const std::set<json> boxes = fs::exists(boxSample) ? Keys("t_boxTreasure") : std::set<json>{};

    // Pairs a rule with the function that looks for breaches of it. An empty result means the rule
    // holds; otherwise each string names one offending row or id.
    struct Check {
        const char* what;
        std::function<std::vector<std::string>()> problems;
    };
    // Runs f on every row of a sample with one shared output list, so a check has to state only
    // its condition for a single row.
    const auto each = [](const std::string& table, const std::function<void(const json&, std::vector<std::string>&)>& f) {
        std::vector<std::string> out;
        for (const auto& row : Sample(table)) f(row, out);
        return out;
    };
    // Reward entries [type, amount, card id ...] of a cell; type 2 names cards from element 2, type 37 a box.
    const auto rewards = [&](const json& entries, std::vector<std::string>& out) {
        for (const auto& e : entries) {
            // Guards the e[0] below, which needs an array with at least one element. Entries of
            // another shape are passed over, not reported.
            if (!e.is_array() || e.empty()) continue;
            if (e[0] == static_cast<std::int32_t>(RewardType::Card)) {
                // In [2,1,1003,1004] the ids 1003 and 1004 are looked up and the amount 1 is not.
                // An entry such as [0,100] never gets to this loop.
                for (std::size_t i = 2; i < e.size(); ++i) {
                    if (!cards.count(e[i].get<std::int32_t>())) out.push_back("card " + e[i].dump());
                }
            }
            // A box entry names its box at element 1, the place where a card entry has its amount.
            if (e[0] == 37 && !boxes.empty() && !boxes.count(e[1])) out.push_back("box " + e[1].dump());
        }
    };
    const Check checks[] = {
        {"t_global holds every id its readers name", [&] {
             std::vector<std::string> out;
             const std::set<json> ids = Keys("t_global");
             for (int id : {3, 13, 18, 24, 25, 27, 28, 32, 35, 36, 39, 49, 50, 52, 54, 55, 59, 60, 61, 69, 75, 76, 81, 82,
                            83, 84, 85, 90, 91, 92}) {
                 if (!ids.count(id)) out.push_back(std::to_string(id));
             }
             return out;
         }},
        {"t_cardshop.unlock names t_function rows", [&] {
             // The whole row goes into the message here, not just its id.
             return each("t_cardshop", [&](const json& r, auto& out) { if (!functions.count(r["unlock"])) out.push_back(r.dump()); });
         }},
        {"t_gemStore.tFunction names t_function rows", [&] {
             return each("t_gemStore", [&](const json& r, auto& out) { if (!functions.count(r["tFunction"])) out.push_back(r["id"].dump()); });
         }},
        {"t_buttonLock modelID names t_function rows", [&] {
             return each("t_buttonLock", [&](const json& r, auto& out) {
                 // modelID is a cell with a list, so one button can depend on several functions
                 // and each is looked up by itself.
                 for (const auto& f : Cell(r, "modelID")) if (!functions.count(f)) out.push_back(f.dump());
             });
         }},
        {"t_task reward ids name t_taskreward rows", [&] {
             return each("t_task", [&](const json& r, auto& out) {
                 for (const auto& id : Cell(r, "taskReward")) if (!taskRewards.count(id)) out.push_back(id.dump());
             });
         }},
        {"t_lotter.type names t_cardshop rows", [&] {
             return each("t_lotter", [&](const json& r, auto& out) { if (!packs.count(r["type"])) out.push_back(r["id"].dump()); });
         }},
        {"product ids named by t_battle and t_payment are in t_gemStore", [&] {
             std::vector<std::string> out;
             for (const auto& r : Sample("t_battle")) {
                 // A row without productId reads as empty text, and empty means that the battle
                 // names no product, so both are skipped. The text id compares equal to a
                 // t_gemStore key because those ids are text as well.
                 const std::string id = r.value("productId", "");
                 if (!id.empty() && !products.count(id)) out.push_back(id);
             }
             for (const auto& r : Sample("t_payment")) if (!products.count(r["id"])) out.push_back(r["id"].dump());
             return out;
         }},
        {"reward cells name sample cards and boxes", [&] {
             std::vector<std::string> out;
             // These columns share the entry layout that rewards understands. A new reward column
             // with the same layout needs only a pair here.
             const std::pair<const char*, const char*> cells[] = {
                 {"t_gemStore", "reward"}, {"t_sumRecharge", "reward"}, {"t_taskreward", "taskReward"},
                 {"t_signin", "reward"}, {"t_qqreward", "qqreward"}, {"t_unionWeekTask", "base_reward"},
                 {"t_unionWeekTask", "extra_reward"}, {"t_honorShow", "honor_reward"}};
             for (const auto& [table, column] : cells) {
                 for (const auto& r : Sample(table)) rewards(Cell(r, column), out);
             }
             // t_gifts entries carry the item id at element 1.
             for (const auto& r : Sample("t_gifts")) {
                 for (const auto& e : Cell(r, "gifts")) {
                     // For the gift entry [2,3001,1] the card is 3001, at element 1. The rewards
                     // function would start at element 2 and take the 1 for a card id, which is
                     // why gifts have their own loop.
                     if (e[0] == static_cast<std::int32_t>(RewardType::Card) && !cards.count(e[1].get<std::int32_t>())) {
                         out.push_back("gift card " + e[1].dump());
                     }
                 }
             }
             return out;
         }},
        {"t_name ships no account ids", [&] {
             std::vector<std::string> out;
             // Every row counts as a problem, so this check passes only while the sample has no
             // rows.
             for (const auto& r : Sample("t_name")) out.push_back(r.dump());
             return out;
         }},
        {"t_buttonLock has buttons 1 to 12, row 12 the guild", [&] {
             std::vector<std::string> out;
             std::set<json> nums;
             // The buttons are counted by their num column, whereas the guild row is looked up by
             // id below; the two columns need not agree in other rows.
             for (const auto& r : Sample("t_buttonLock")) nums.insert(r["num"]);
             for (int n = 1; n <= 12; ++n) if (!nums.count(n)) out.push_back(std::to_string(n));
             if (!Keys("t_buttonLock").count(12)) out.push_back("row 12");
             return out;
         }},
        {"t_active and t_localPush ids run 1 to N, t_exp ascends", [&] {
             std::vector<std::string> out;
             for (const char* table : {"t_active", "t_localPush"}) {
                 int expected = 1;
                 // The rows must be in file order without gaps. For ids 1, 3, 4 the second row is
                 // compared with 2 and the third with 3, so one gap reports every row after it and
                 // the table name appears repeatedly.
                 for (const auto& r : Sample(table)) if (r["id"] != expected++) out.push_back(table);
             }
             // Starting from 0 requires the first level to be at least 1. Levels must rise
             // strictly but may skip: 1, 2, 5 passes, while 1, 2, 2 reports "t_exp 2".
             int last = 0;
             for (const auto& r : Sample("t_exp")) {
                 if (r["lv"].get<int>() <= last) out.push_back("t_exp " + r["lv"].dump());
                 last = r["lv"].get<int>();
             }
             return out;
         }},
    };
    // The rules are evaluated only now, one after another. EXPECT lets the later ones run after a
    // failure, and the joined text puts all findings of a rule into one message.
    for (const Check& c : checks) {
        const auto problems = c.problems();
        std::ostringstream text;
        for (const auto& p : problems) text << p << "; ";
        EXPECT_TRUE(problems.empty()) << c.what << ": " << text.str();
    }
}

}  // namespace CatalogueBTables_test
