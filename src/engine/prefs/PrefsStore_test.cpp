/*
 * Exercises PrefsStore against real SQLite files in a temporary folder of the test's own, with a
 * ConsoleCapture on a private hub to show what the store logged. Tests of persistence close one
 * store by ending its scope and read the file back through a second. Tests of damage build a sound
 * store, close it, patch bytes of the file and open it again, then look at the fresh store, the
 * log and the copies set aside. Others reach under the store with a plain SQLite connection to
 * plant rows, swap the schema or drop the table.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/ConsoleCapture.h"
#include "engine/console/ConsoleHub.h"
#include "engine/runtime/Errors.h"

namespace engine {
using test::ConsoleCapture;
namespace PrefsStore_test {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards, and a current console hub so failures can be seen.
class PrefsStoreTest : public ::testing::Test {
protected:
    // Only picks the folder's name and does not create it. PrefsStore makes missing folders
    // itself, so a test that writes a file or opens a raw connection before any store exists has
    // to call create_directories first.
    void SetUp() override {
        std::random_device random;
        folder = fs::temp_directory_path() /
                 ("prefs_test_" + std::to_string(random()) + "_" + std::to_string(random()));
        // The current hub is state shared by the whole process, so the old one is kept here for
        // TearDown to put back.
        previousHub = ConsoleHub::Current();
        hub = std::make_shared<ConsoleHub>();
        // Expected failures are logged in many tests; with the echo off they stay out of the test
        // output and are seen through `capture` alone.
        hub->SetStderrEcho(false);
        ConsoleHub::SetCurrent(hub);
        capture = std::make_unique<ConsoleCapture>(*hub);
    }
    // Stores are locals of the test bodies, so their connections are closed before the folder is
    // removed. The capture goes first because it was built on a reference to the hub.
    void TearDown() override {
        capture.reset();
        ConsoleHub::SetCurrent(previousHub);
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, so leftover files
        // cannot fail a test.
        fs::remove_all(folder, ignored);
    }
    std::string PathIn(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
    std::shared_ptr<ConsoleHub> previousHub;
    // Declared before `capture`, so even plain member destruction ends the capture before the hub.
    std::shared_ptr<ConsoleHub> hub;
    std::unique_ptr<ConsoleCapture> capture;
};

TEST_F(PrefsStoreTest, CreatesMissingFoldersAndSurvivesAReopen) {
    // Neither "a" nor "b" exists yet, nor the test folder above them, so opening has to create
    // three levels.
    const std::string path = PathIn("a/b/prefs.sqlite");
    {
        // The inner scope closes this store before the second one opens, so the values below can
        // come only from the file.
        PrefsStore prefs(path);
        prefs.SetInt("level", 12);
        prefs.SetFloat("volume", 0.75f);
        prefs.SetString("name", "Ayla");
        prefs.Save();
    }
    EXPECT_TRUE(fs::exists(path));
    PrefsStore prefs(path);
    EXPECT_EQ(prefs.GetInt("level"), 12);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.75f);
    EXPECT_EQ(prefs.GetString("name"), "Ayla");
    EXPECT_EQ(capture->Count(LogKind::Error), 0);
}

TEST_F(PrefsStoreTest, WritesAreVisibleToASecondStoreOnTheSameFileWithoutSave) {
    const std::string path = PathIn("prefs.sqlite");
    PrefsStore writer(path);
    // Two stores open at once hold two separate connections, so the value can reach the reader
    // only through the file, and only once the write has been committed.
    PrefsStore reader(path);
    writer.SetInt("coins", 300);
    EXPECT_EQ(reader.GetInt("coins"), 300);
}

TEST_F(PrefsStoreTest, MissingKeysAndOtherKindsReadAsTheDefault) {
    PrefsStore prefs(PathIn("prefs.sqlite"));
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 2.5f);
    // Text that looks like a number: GetInt must still give its default, because the stored kind
    // decides and nothing is converted.
    prefs.SetString("s", "7");
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults are -1, -1.5 and "def"; each key reads back only as its own kind.
    const std::vector<Case> cases = {
        {"i", 5, -1.5f, "def"},
        {"f", -1, 2.5f, "def"},
        {"s", -1, -1.5f, "7"},
        {"missing", -1, -1.5f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The defaults passed here differ from the stored values, so a default can't be mistaken
        // for a successful read. For "f" the three reads give -1, 2.5 and "def".
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(prefs.GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(prefs.GetString(c.key, "def"), c.asString);
    }
    EXPECT_TRUE(prefs.HasKey("s"));
    EXPECT_FALSE(prefs.HasKey("missing"));
    // With no default passed, the ones declared in the header apply.
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.GetString("missing"), "");
}

TEST_F(PrefsStoreTest, SettingAnotherKindReplacesTheKind) {
    PrefsStore prefs(PathIn("prefs.sqlite"));
    // One key passes through int, string, float and int again. After each change the previous kind
    // must read as the default, which shows that the kind is replaced together with the value.
    prefs.SetInt("slot", 3);
    prefs.SetString("slot", "three");
    EXPECT_EQ(prefs.GetInt("slot", -1), -1);
    EXPECT_EQ(prefs.GetString("slot"), "three");
    prefs.SetFloat("slot", 3.0f);
    EXPECT_EQ(prefs.GetString("slot", "gone"), "gone");
    EXPECT_EQ(prefs.GetFloat("slot"), 3.0f);
    prefs.SetInt("slot", 4);
    EXPECT_EQ(prefs.GetFloat("slot", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("slot"), 4);
}

TEST_F(PrefsStoreTest, IntsKeepTheirFullRange) {
    PrefsStore prefs(PathIn("prefs.sqlite"));
    for (const int32_t value : {0, 1, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        prefs.SetInt("n", value);
        // 99 is not among the values written, so a failed read cannot look like a match.
        EXPECT_EQ(prefs.GetInt("n", 99), value);
    }
}

TEST_F(PrefsStoreTest, AwkwardKeysRoundTripWithoutTouchingOtherKeys) {
    const std::string path = PathIn("prefs.sqlite");
    // Keys with quotes, semicolons and SQL text are harmless only while they are bound as
    // parameters and never pasted into a statement. The key with an embedded NUL gets its length
    // explicitly, 3 + 1 + 6 = 10 bytes, because building it from the bare literal would stop at
    // the NUL.
    const std::vector<std::string> keys = {
        "玩家设置.音量",
        "it's",
        "say \"hi\"",
        "a;b;c",
        "x'); DROP TABLE prefs; --",
        "\" OR 1=1 --",
        "key WITH spaces and\ttab\nnewline",
        "",
        std::string("nul\0inside", 10),
        "../../etc/passwd",
        "%s%n%x",
    };
    {
        PrefsStore prefs(path);
        prefs.SetString("bystander", "untouched");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The value carries both the index and the key, so two keys that were mixed up or cut
            // short would show as a wrong value. Key 1 gets "value 1 it's".
            prefs.SetString(keys[i], "value " + std::to_string(i) + " " + keys[i]);
        }
        // "nul" alone is a different key from the one with the embedded NUL.
        EXPECT_FALSE(prefs.HasKey("nul"));
    }
    PrefsStore prefs(path);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prefs.GetString(keys[i]), "value " + std::to_string(i) + " " + keys[i]);
    }
    EXPECT_EQ(prefs.GetString("bystander"), "untouched");
    // Deleting by a key that reads like SQL must remove that one row and leave the table and its
    // other rows in place.
    prefs.DeleteKey("x'); DROP TABLE prefs; --");
    EXPECT_FALSE(prefs.HasKey("x'); DROP TABLE prefs; --"));
    EXPECT_EQ(prefs.GetString("bystander"), "untouched");
    EXPECT_EQ(prefs.GetString("it's"), "value 1 it's");
    // Keys never become file names.
    EXPECT_FALSE(fs::exists(folder / "etc"));
    EXPECT_EQ(capture->Count(LogKind::Error), 0);
}

TEST_F(PrefsStoreTest, StringValuesKeepEveryByte) {
    PrefsStore prefs(PathIn("prefs.sqlite"));
    // "12" and "3.5" would change if the column turned text into numbers, and the three-byte value
    // with a NUL in the middle would come back as "a" if its length were taken from a C string.
    const std::vector<std::string> values = {
        "", "  padded  ", "12", "3.5", "多语言 текст ελληνικά 😀", std::string("a\0b", 3), std::string(100000, 'z'),
    };
    for (const std::string& value : values) {
        prefs.SetString("v", value);
        EXPECT_EQ(prefs.GetString("v", "default"), value);
    }
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAll) {
    const std::string path = PathIn("prefs.sqlite");
    {
        PrefsStore prefs(path);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.DeleteKey("b");
        // Deleting a key that was never set is no error and leaves the other keys alone.
        prefs.DeleteKey("never there");
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_EQ(prefs.GetInt("b", -1), -1);
        EXPECT_EQ(prefs.GetInt("a"), 1);
    }
    {
        // The reopen shows that the deletion of "b" reached the file, not just the first
        // connection.
        PrefsStore prefs(path);
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("c"));
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("c"));
        // Written after DeleteAll to show that the table is emptied but still usable; the last
        // store below must find this key and not "a".
        prefs.SetInt("after", 9);
    }
    PrefsStore prefs(path);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("after"), 9);
}

TEST_F(PrefsStoreTest, KeysOverTheLimitAreRefusedAndLogged) {
    PrefsStore prefs(PathIn("prefs.sqlite"));
    // Exactly 1024 bytes is still allowed; the first refused length is 1025.
    const std::string atLimit(PrefsStore::kMaxKeyBytes, 'k');
    const std::string overLimit(PrefsStore::kMaxKeyBytes + 1, 'k');
    prefs.SetInt(atLimit, 1);
    EXPECT_EQ(prefs.GetInt(atLimit), 1);
    EXPECT_EQ(capture->Count(LogKind::Error), 0);

    prefs.SetInt(overLimit, 2);
    prefs.SetFloat(overLimit, 2.0f);
    prefs.SetString(overLimit, "2");
    // One error for each of the three refused setters. The count is taken before the reads below,
    // so whatever those log does not matter here.
    EXPECT_EQ(capture->Count(LogKind::Error), 3);
    EXPECT_TRUE(capture->Contains("1025 bytes", LogKind::Error));
    EXPECT_FALSE(prefs.HasKey(overLimit));
    EXPECT_EQ(prefs.GetInt(overLimit, -7), -7);
    EXPECT_EQ(prefs.GetString(overLimit, "d"), "d");
    // A too-long key is not cut down to the limit either.
    EXPECT_EQ(prefs.GetInt(atLimit), 1);

    // Multi-byte text counts bytes, not characters: 342 three-byte characters are 1026 bytes.
    std::string chinese;
    for (int i = 0; i < 342; ++i) {
        chinese += "字";
    }
    prefs.SetInt(chinese, 5);
    EXPECT_FALSE(prefs.HasKey(chinese));
}

TEST_F(PrefsStoreTest, FloatsRoundTripBitForBit) {
    const std::string path = PathIn("prefs.sqlite");
    // The list covers signed zero, the smallest normal and subnormal floats, both ends of the
    // range, the infinities and the next float above 1 (0x3f800001). SQLite stores reals as 64-bit
    // doubles, which hold each of these exactly.
    const std::vector<float> values = {
        0.1f,
        -0.0f,
        1.0f / 3.0f,
        3.14159274f,
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::epsilon(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        16777217.0f,  // rounds to 16777216: still the float that was given
        std::bit_cast<float>(0x3f800001u),
    };
    {
        PrefsStore prefs(path);
        for (std::size_t i = 0; i < values.size(); ++i) {
            prefs.SetFloat(std::string("f").append(std::to_string(i)), values[i]);
        }
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    PrefsStore prefs(path);
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        // Compares bits because == would accept 0.0f for -0.0f and so miss a lost sign. The
        // default 42 is not in the list, so a missing row fails the comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(prefs.GetFloat(std::string("f").append(std::to_string(i)), 42.0f)),
                  std::bit_cast<uint32_t>(values[i]));
    }
    // Only NaN-ness is checked, since the payload is not kept. The default is an ordinary number,
    // so a row read as missing would fail here.
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan", 1.0f)));
}

TEST_F(PrefsStoreTest, AFileThatIsNoDatabaseIsMovedAsideAndReplaced) {
    // An ofstream does not create folders, and here the file has to exist before any store does.
    fs::create_directories(folder);
    const std::string path = PathIn("prefs.sqlite");
    {
        std::ofstream out(path, std::ios::binary);
        // Two pages' worth of one letter, without the header text that begins a SQLite file.
        out << std::string(8192, 'G');
    }
    PrefsStore prefs(path);
    EXPECT_FALSE(prefs.HasKey("anything"));
    prefs.SetInt("fresh", 1);
    EXPECT_EQ(prefs.GetInt("fresh"), 1);
    EXPECT_TRUE(fs::exists(path + ".corrupt"));
    EXPECT_TRUE(capture->Contains("damaged", LogKind::Error));
}

// Reads the whole file in binary mode. A file that cannot be opened gives an empty string, not an
// error.
std::string PrefsTestReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates first, so no tail of a longer old file survives. The stream closes on return, so the
// bytes are written out before a store opens the path.
void PrefsTestWriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A real store of several pages whose pages after the first are overwritten: the header and the schema
// read fine, every row is garbage.
std::string DamagedPastTheHeader(const std::string& path, char filler) {
    {
        PrefsStore prefs(path);
        // 200 values of 100 bytes are 20,000 bytes before any overhead, far more than one
        // 4096-byte page, so there are row pages left to overwrite.
        for (int i = 0; i < 200; ++i) prefs.SetString("key " + std::to_string(i), std::string(100, 'v'));
    }
    // Read only after the scope above has closed the store: closing the last connection folds the
    // write-ahead log into the main file. Before that, recent rows might exist only in the "-wal"
    // file.
    std::string bytes = PrefsTestReadFile(path);
    EXPECT_GT(bytes.size(), 8192u);
    // Starts at byte 4096, the second page, which leaves the file header and the schema on page
    // one intact.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = filler;
    PrefsTestWriteFile(path, bytes);
    return bytes;
}

// A real store of one key whose key index record is damaged in its header: the pages are well formed, so
// SQLite's quick check passes it, and every lookup through the index fails as malformed.
std::string DamagedKeyIndex(const std::string& path) {
    // Starts from nothing, because the exact page layout checked below holds only for a new file
    // with a single row. Rows left from an earlier round would move the cell. Removing a file that
    // is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    { PrefsStore(path).SetInt("a", 5); }
    std::string bytes = PrefsTestReadFile(path);
    // The index is the third 4096-byte page; its one cell ends the file: payload size 4, header size 3,
    // a one-byte text, the row id 1 held in its type, then "a".
    const std::string cell("\x04\x03\x0f\x09" "a", 5);
    // These checks guard the patch: if the layout differed, the byte changed below would be
    // something other than the header size.
    EXPECT_EQ(bytes.size(), 3u * 4096u);
    EXPECT_EQ(bytes.substr(bytes.size() - cell.size()), cell);
    // The cell is the last five bytes, so size - 4 is its second byte. It goes from 3 to 42 while
    // the whole payload is 4 bytes long.
    bytes[bytes.size() - 4] = 42;  // the header size, now past the record's end
    PrefsTestWriteFile(path, bytes);
    return bytes;
}

// A real store whose header names a schema format past the four SQLite reads (every statement fails with
// "unsupported file format"), or a write version past the two it writes (the file opens read-only and every
// write fails).
std::string DamagedHeader(const std::string& path, std::size_t offset, char value) {
    { PrefsStore(path).SetInt("a", 5); }
    std::string bytes = PrefsTestReadFile(path);
    EXPECT_EQ(bytes.substr(18, 2), "\x02\x02");                       // write and read version: WAL
    EXPECT_EQ(bytes.substr(44, 4), std::string("\0\0\0\x04", 4));  // schema format, big-endian
    // Offset 47 is the low byte of the big-endian schema format, so writing 5 turns 4 into 5.
    // Offset 18 is the write version alone; the read version at 19 stays 2, so the file can still
    // be read.
    bytes[offset] = value;
    PrefsTestWriteFile(path, bytes);
    return bytes;
}

TEST_F(PrefsStoreTest, EachDamagedStoreIsSetAsideWithoutLosingEarlierCopies) {
    enum class Damage { NoDatabase, PastTheHeader, KeyIndex, SchemaFormat, WriteVersion };
    fs::create_directories(folder);
    const std::string path = PathIn("prefs.sqlite");
    // Two rounds more than the bound: with 5 copies kept there are 7 rounds, so the dropping of
    // the oldest copy happens twice.
    const int rounds = PrefsStore::kMaxSetAsideCopies + 2;
    std::vector<std::string> damaged;  // the bytes of each damaged store, oldest first
    for (int round = 0; round < rounds; ++round) {
        // Cycles through the five kinds of damage, so rounds 5 and 6 repeat NoDatabase and
        // PastTheHeader.
        const auto damage = static_cast<Damage>(round % 5);
        // A different letter each round, 'A' to 'G', keeps two copies with the same kind of damage
        // apart: rounds 0 and 5 are filled with 'A' and 'F'.
        const char filler = static_cast<char>('A' + round);
        if (damage == Damage::NoDatabase) {
            damaged.push_back(std::string(8192, filler));
            PrefsTestWriteFile(path, damaged.back());
        } else if (damage == Damage::PastTheHeader) {
            damaged.push_back(DamagedPastTheHeader(path, filler));
        } else if (damage == Damage::KeyIndex) {
            damaged.push_back(DamagedKeyIndex(path));
        } else if (damage == Damage::SchemaFormat) {
            damaged.push_back(DamagedHeader(path, 47, 5));
        } else {
            damaged.push_back(DamagedHeader(path, 18, 10));
        }
        // Discards what building the damaged file may have logged, so the checks below see only
        // what this round's opening and use of the store produce.
        capture->Clear();
        PrefsStore prefs(path);
        // A fresh store that reads and writes.
        EXPECT_FALSE(prefs.HasKey("key 1")) << round;
        // "key 1" and "a" are the keys the damaged stores were given; finding either would mean
        // old rows came through.
        EXPECT_FALSE(prefs.HasKey("a")) << round;
        prefs.SetInt("round", round);
        EXPECT_EQ(prefs.GetInt("round", -1), round) << round;
        EXPECT_TRUE(capture->Contains("is damaged", LogKind::Error)) << round;
        if (damage == Damage::PastTheHeader || damage == Damage::KeyIndex) {
            // Either wording passes, as the damage may be named by the integrity check or by
            // SQLite's own error.
            EXPECT_TRUE(capture->Contains("integrity check", LogKind::Error) || capture->Contains("malformed", LogKind::Error))
                << round;
        } else if (damage == Damage::SchemaFormat) {
            EXPECT_TRUE(capture->Contains("unsupported file format", LogKind::Error)) << round;
        } else if (damage == Damage::WriteVersion) {
            EXPECT_TRUE(capture->Contains("open read-only", LogKind::Error)) << round;
        }
        // Dropping starts once the bound is full, one line per copy dropped.
        EXPECT_EQ(capture->Contains("dropped the oldest set-aside copy", LogKind::Error),
                  round >= PrefsStore::kMaxSetAsideCopies)
            << round;
    }
    // The newest copies are kept, each as it was set aside: ".corrupt" the newest, then ".corrupt.1" ...
    for (int i = 0; i < PrefsStore::kMaxSetAsideCopies; ++i) {
        const std::string name = path + ".corrupt" + (i == 0 ? std::string() : "." + std::to_string(i));
        ASSERT_TRUE(fs::exists(name)) << name;
        // Index 0 is the newest copy: `.corrupt` matches round 6 and `.corrupt.4` matches round 2,
        // while rounds 0 and 1 are gone. Comparing inside EXPECT_TRUE keeps a mismatch from
        // printing thousands of raw bytes.
        EXPECT_TRUE(PrefsTestReadFile(name) == damaged[static_cast<std::size_t>(rounds - 1 - i)]) << name;
    }
    // ".corrupt.5" would be a sixth copy, one past the bound.
    EXPECT_FALSE(fs::exists(path + ".corrupt." + std::to_string(PrefsStore::kMaxSetAsideCopies)));
}

TEST_F(PrefsStoreTest, ConstructorThrowsWhenNoFileCanBeOpened) {
    // The path is an existing folder, so there is no file to open.
    fs::create_directories(folder / "prefs.sqlite");
    EXPECT_THROW(PrefsStore(PathIn("prefs.sqlite")), Error);
}

// A second connection, as another process would hold it.
class RawConnection {
public:
    // Creates the file when it is missing, but not its folder. A failed open is recorded as a test
    // failure and does not stop the test.
    explicit RawConnection(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
    // When this is the last connection to a WAL database, closing it also moves the log's contents
    // into the main file; the byte comparisons of foreign databases rely on that.
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    // Runs one or more statements separated by semicolons, stopping at the first that fails. The
    // message stays null on success, which sqlite3_free accepts, and is freed only after the check
    // has printed it.
    void Exec(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(PrefsStoreTest, RowsThatDoNotMatchTheirKindReadAsTheDefault) {
    const std::string path = PathIn("prefs.sqlite");
    PrefsStore prefs(path);
    prefs.SetInt("probe", 1);
    RawConnection raw(path);
    // The columns are key, kind and value, with kinds 1 int, 2 float and 3 string. Each row pairs
    // a kind with a value that does not fit it: 1099511627776 is 2^40, which SQLite's 64-bit
    // integers hold but int32_t cannot.
    raw.Exec("INSERT INTO prefs VALUES ('int as text', 1, 'abc'), ('int too big', 1, 1099511627776), "
             "('float as text', 2, 'abc'), ('string as number', 3, 42), ('unknown kind', 99, 5), "
             "('int as real', 1, 2.5), ('string as blob', 3, x'41')");
    EXPECT_EQ(prefs.GetInt("int as text", -1), -1);
    EXPECT_EQ(prefs.GetInt("int too big", -1), -1);
    EXPECT_EQ(prefs.GetFloat("float as text", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("string as number", "d"), "d");
    EXPECT_EQ(prefs.GetInt("unknown kind", -1), -1);
    EXPECT_EQ(prefs.GetInt("int as real", -1), -1);
    EXPECT_EQ(prefs.GetString("string as blob", "d"), "d");
    // HasKey asks only whether the row exists, so a key can be present and still read as the
    // default.
    EXPECT_TRUE(prefs.HasKey("unknown kind"));
    EXPECT_EQ(prefs.GetInt("probe"), 1);
}

// Sound databases whose prefs table is not the store's: each is set aside as it was found and a fresh
// store started, instead of refusing to open or reading and writing through the foreign table.
TEST_F(PrefsStoreTest, AForeignPrefsTableIsSetAsideAsDamaged) {
    // The shape the store accepts as its own. The trigger and index cases build on it, so the
    // extra object is the only thing wrong there, and the last part of the test uses it unchanged.
    const std::string table = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
    struct Case {
        const char* name;
        std::string sql;
        const char* named;  // what the log line names
    };
    const Case cases[] = {
        {"another shape", "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('a', 3)", "table prefs"},
        {"no key", "CREATE TABLE prefs (key TEXT NOT NULL, kind INTEGER NOT NULL, value); "
                   "INSERT INTO prefs VALUES ('a', 1, 3)",
         "table prefs"},
        {"a view", "CREATE TABLE t (key, kind, value); CREATE VIEW prefs AS SELECT * FROM t", "view prefs"},
        {"a trigger that rewrites each write",
         table + "; CREATE TRIGGER zero AFTER INSERT ON prefs BEGIN UPDATE prefs SET value = 0; END",
         "trigger zero"},
        {"an index that refuses writes", table + "; CREATE UNIQUE INDEX one_kind ON prefs (kind); "
                                                 "INSERT INTO prefs VALUES ('b', 1, 1)",
         "index one_kind"},
    };
    fs::create_directories(folder);
    for (const Case& c : cases) {
        const std::string path = PathIn(std::string(c.name) + ".sqlite");
        // In the store's journal mode, so that opening it changes no byte before it is set aside.
        RawConnection(path).Exec("PRAGMA journal_mode=WAL; " + c.sql);
        // The temporary connection closed at the end of its statement, so the main file holds the
        // complete database when these bytes are read.
        const std::string found = PrefsTestReadFile(path);
        capture->Clear();
        std::unique_ptr<PrefsStore> prefs;
        // An ASSERT, because the lines below dereference `prefs` and it would still be null if
        // construction threw.
        ASSERT_NO_THROW(prefs = std::make_unique<PrefsStore>(path)) << c.name;
        EXPECT_TRUE(capture->Contains("is damaged (not the store's schema: " + std::string(c.named), LogKind::Error))
            << c.name;
        EXPECT_FALSE(prefs->HasKey("a")) << c.name;
        prefs->SetInt("a", 5);
        // A second int under another key: a surviving unique index on kind would refuse it, and a
        // surviving trigger would turn both values read below into 0.
        prefs->SetInt("c", 6);
        EXPECT_EQ(prefs->GetInt("a", -1), 5) << c.name;
        EXPECT_EQ(prefs->GetInt("c", -1), 6) << c.name;
        EXPECT_TRUE(PrefsTestReadFile(path + ".corrupt") == found) << c.name;
    }
    // Other tables beside the store's own are left alone.
    const std::string path = PathIn("beside.sqlite");
    RawConnection(path).Exec(table + "; INSERT INTO prefs VALUES ('a', 1, 3); CREATE TABLE other (x)");
    capture->Clear();
    PrefsStore prefs(path);
    // Reading the 3 planted by the raw connection shows that the store kept using this very file.
    EXPECT_EQ(prefs.GetInt("a", -1), 3);
    EXPECT_FALSE(capture->Contains("damaged", LogKind::Error));
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

TEST_F(PrefsStoreTest, FailuresUnderneathLogAndActAsNoValue) {
    const std::string path = PathIn("prefs.sqlite");
    PrefsStore prefs(path);
    // Written while the table still exists, so the default read for "kept" further down comes from
    // the failure and not from a key that was never set.
    prefs.SetInt("kept", 1);
    // Another connection takes the table away: every statement of the store now fails.
    RawConnection(path).Exec("DROP TABLE prefs");
    EXPECT_NO_THROW(prefs.SetInt("new", 2));
    EXPECT_NO_THROW(prefs.SetString("new", "2"));
    EXPECT_EQ(prefs.GetInt("kept", -1), -1);
    EXPECT_FALSE(prefs.HasKey("new"));
    EXPECT_NO_THROW(prefs.DeleteKey("kept"));
    EXPECT_NO_THROW(prefs.DeleteAll());
    EXPECT_NO_THROW(prefs.Save());
    // Six calls before Save touch the missing table: two setters, GetInt, HasKey, DeleteKey and
    // DeleteAll. The bound is a minimum, so further lines do not fail the test.
    EXPECT_GE(capture->Count(LogKind::Error), 6);
    EXPECT_TRUE(capture->Contains("SetInt failed", LogKind::Error));
}

TEST_F(PrefsStoreTest, FailuresGoToStandardErrorWithoutAHub) {
    const std::string path = PathIn("prefs.sqlite");
    PrefsStore prefs(path);
    RawConnection(path).Exec("DROP TABLE prefs");
    // The fixture still owns the hub, so `capture` stays valid and can show that nothing was sent
    // there. TearDown puts the previous hub back.
    ConsoleHub::SetCurrent(nullptr);
    // Capturing starts after the hub is taken away and covers just the one failing write.
    testing::internal::CaptureStderr();
    prefs.SetInt("x", 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SetInt failed"), std::string::npos) << err;
    // Zero entries of any kind also means that opening the store logged nothing while the hub was
    // still current.
    EXPECT_EQ(capture->Size(), 0u);
}

}  // namespace PrefsStore_test
}  // namespace engine
