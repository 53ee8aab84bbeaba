/*
 * Checks the control channel from its bytes up: cutting input into lines, splitting lines into
 * words, reading a pipe on the source's own thread, then whole commands against a small live
 * screen. In the fixture a command enters through Run, the end-of-frame hook calls OnFrame to move
 * it on, and the answer comes back through the host's write as JSON kept in answers_. Tests step
 * the frames themselves, so taps and waits pass in game time. A cover lies over the button from
 * the start, so tests that need a finger to reach the button switch it off first.
 */
#include "main/ControlChannel.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"
#include "shop/packs/CardInPack.h"
#include "shop/stores/CardInShop.h"
#include "support/ScopedRuntime.h"

namespace cardclient {
namespace {

using Json = nlohmann::json;

TEST(ControlLineSplitterTest, CutsLinesAndNamesWhatIsNoCommand) {
    struct Case {
        std::vector<std::string> chunks;
        std::vector<std::string> texts;     // per line; "!" + a part of the problem for a refused one
    };
    // Over the limit of 32 the splitters below are given. Sent as 20 and 20 bytes, neither chunk
    // is too long alone, so the length has to be counted over the whole line, across Feed calls.
    const std::string longLine(40, 'x');
    // The case with the zero byte passes its length, 8, because a plain literal would stop at the
    // zero and lose `Ok` and the newline.
    const Case cases[] = {
        {{"screen\n"}, {"screen"}},
        {{"scr", "een\nbat", "tle\n"}, {"screen", "battle"}},
        {{"tap Ok\r\n"}, {"tap Ok"}},
        {{"frames 3"}, {"frames 3"}},  // the last line without its newline
        {{longLine + "\nscreen\n"}, {"!longer than 32 bytes", "screen"}},
        {{longLine.substr(0, 20), longLine.substr(20) + "\n"}, {"!longer than 32 bytes"}},
        {{std::string("tap \0Ok\n", 8)}, {"!binary bytes"}},
        {{"tap \xff\xfe\n"}, {"!not UTF-8"}},
        {{"tap \xc0\xaf\n"}, {"!not UTF-8"}},          // an overlong slash
        {{"tap \xed\xa0\x80\n"}, {"!not UTF-8"}},      // a surrogate
        {{"type Name \"caf\xc3\xa9\"\n"}, {"type Name \"caf\xc3\xa9\""}},
        {{"\n"}, {""}},
    };
    for (const Case& c : cases) {
        ControlLineSplitter splitter(32);
        std::vector<ControlLine> lines;
        for (const std::string& chunk : c.chunks) splitter.Feed(chunk, lines);
        // Checks both sides of End: `frames 3` has no newline and is due here, while input that
        // ended in a newline must gain no extra empty line, or the count below is off.
        splitter.End(lines);
        ASSERT_EQ(lines.size(), c.texts.size()) << c.chunks.front();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].number, static_cast<std::int64_t>(i + 1));
            // The empty check comes first because the lone newline expects an empty text, which
            // has no front to look at. The mark is cut off before the search, so `!not UTF-8`
            // looks for `not UTF-8`.
            if (!c.texts[i].empty() && c.texts[i].front() == '!') {
                EXPECT_NE(lines[i].problem.find(c.texts[i].substr(1)), std::string::npos) << lines[i].problem;
                EXPECT_TRUE(lines[i].text.empty());
            } else {
                EXPECT_EQ(lines[i].problem, "") << c.chunks.front();
                EXPECT_EQ(lines[i].text, c.texts[i]);
            }
        }
    }
}

TEST(ControlWordsTest, SplitsOnSpacesAndKeepsQuotedWords) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
        bool error = false;
    };
    // Runs of spaces and a leading tab make no empty words, but a pair of quotes with nothing
    // inside makes one. The third case ends with two backslashes and a quote: they give one
    // backslash and then close the word.
    const Case cases[] = {
        {"tap  Ok", {"tap", "Ok"}},
        {"\ttype Name \"two words\"", {"type", "Name", "two words"}},
        {"type Name \"a \\\"quote\\\" and \\\\\"", {"type", "Name", "a \"quote\" and \\"}},
        {"type Name \"\"", {"type", "Name", ""}},
        {"type Name \"open", {}, true},
        {"", {}},
    };
    for (const Case& c : cases) {
        const ControlWords words = SplitControlLine(c.line);
        // For the unclosed quote this expects no words at all, not the `type` and `Name` that
        // stood before it.
        EXPECT_EQ(words.words, c.words) << c.line;
        EXPECT_EQ(!words.error.empty(), c.error) << c.line;
    }
}

// Reads a pipe to its end: every line arrives in order, the over-long one only as its problem.
TEST(ControlSourceTest, ReadsEveryLineOfAPipeUntilItEnds) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Has to be reading before the writes start: a pipe normally holds far less than the megabyte
    // sent here, so with nobody taking bytes out the write loop would block. The source owns the
    // read end, which leaves only the write end for the test to close.
    ControlSource source(fds[0], true);
    const std::string big(kControlLineLimit + 10, 'a');
    const std::string input = "screen\n" + big + "\n" + std::string("\x01\x02\n", 3) + "frames 2";
    std::size_t written = 0;
    while (written < input.size()) {
        // write may take only part of what it is given, so the next turn goes on from the first
        // byte not yet taken.
        const ssize_t n = ::write(fds[1], input.data() + written, input.size() - written);
        ASSERT_GT(n, 0);
        written += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
    // The write end had to be closed before this point: while it is open the reader sees no end,
    // and the loop below would not finish.
    std::vector<ControlLine> lines;
    // An empty Next only means that no line is ready yet, so the loop asks Ended, which turns true
    // once the source has ended and its lines were taken.
    while (!source.Ended()) {
        if (std::optional<ControlLine> line = source.Next()) lines.push_back(std::move(*line));
        else std::this_thread::yield();
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "screen");
    EXPECT_NE(lines[1].problem.find("longer than"), std::string::npos);
    EXPECT_NE(lines[2].problem.find("binary bytes"), std::string::npos);
    EXPECT_EQ(lines[3].text, "frames 2");
}

// A small screen: a button under a cover, a label, and the channel run at the end of each frame.
class ControlChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The write end stays open and unused during a test, so the channel's input does not end
        // and Finished can be expected to stay false. Commands come in through Run instead.
        ASSERT_EQ(::pipe(fds_), 0);
        engine::RuntimeConfig config;
        config.platform = engine::RuntimePlatform::LinuxPlayer;
        runtime_ = std::make_unique<engine::test::ScopedRuntime>(config);
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::uitest::MakeEventSystem();
        engine::Image* image = engine::uitest::MakeImage(canvas->Owner(), "Ok", {0, 0}, {100, 40});
        ok_ = image->Owner()->AddComponent<engine::Button>();
        ok_->targetGraphic = image;
        clicks_ = ok_->onClick.AddListener(engine::Signal<>::Listener::FromClosure([this] { ++clicked_; }));
        engine::UiRect* label = engine::uitest::MakeRect(canvas->Owner(), "Label", {0, 200}, {200, 40});
        label->Owner()->AddComponent<engine::Text>()->SetText("Hello there");
        // Made after the button and on the same centre, its 300 x 300 hides the whole 100 x 40
        // button. The label's centre is 200 away and the label is 40 high, so it begins at 180,
        // past the cover's edge at 150, and stays in the clear.
        cover_ = engine::uitest::MakeImage(canvas->Owner(), "Cover", {0, 0}, {300, 300})->Owner();
        // The host has no autoplay function, which is what the `autoplay 7` case relies on to be
        // refused. parse throws on a line that is not JSON, so a malformed answer cannot go
        // unnoticed.
        channel_ = std::make_unique<ControlChannel>(
            std::make_unique<ControlSource>(fds_[0], true),
            ControlHost{nullptr, [this](const std::string& line) { answers_.push_back(Json::parse(line)); }, nullptr, nullptr, nullptr},
            mode_);
        (*runtime_)->AddStageHook(engine::FrameStage::EndOfFrame, [this] {
            // The hook stays with the runtime after TearDown has dropped the channel, hence the
            // check.
            if (channel_) channel_->OnFrame();
        });
    }

    void TearDown() override {
        // The channel goes first, while the runtime its hook belongs to still stands. The pipe's
        // write end is open at this moment, so the source has to stop its reader thread without
        // waiting for the input to end.
        channel_.reset();
        ::close(fds_[1]);
        runtime_.reset();
    }

    // Runs the command and steps frames until it is answered (at most `frames`).
    Json Command(const std::string& line, int frames = 200) {
        // Counted before Run, since a command may be answered inside it, and then no frame is
        // stepped at all. Event lines come through the same write as answers, so with watching on
        // the last entry could be an event.
        const std::size_t before = answers_.size();
        channel_->Run(line);
        for (int i = 0; i < frames && answers_.size() == before; ++i) runtime_->Frames(1);
        // A command left unanswered fails the test without stopping it, and the caller gets a null
        // value.
        EXPECT_GT(answers_.size(), before) << line;
        return answers_.size() > before ? answers_.back() : Json();
    }

    int fds_[2] = {-1, -1};
    // Read when SetUp builds the channel, so a derived fixture has to set it before it calls this
    // SetUp.
    ControlChannel::Mode mode_ = ControlChannel::Mode::Interactive;
    std::unique_ptr<engine::test::ScopedRuntime> runtime_;
    std::unique_ptr<ControlChannel> channel_;
    std::vector<Json> answers_;
    engine::Button* ok_ = nullptr;
    engine::SceneObject* cover_ = nullptr;
    engine::Subscription clicks_;
    int clicked_ = 0;
};

TEST_F(ControlChannelTest, ATapOnACoveredButtonIsRefusedNamingTheCoverAndTheFingerPressesOnceItIsGone) {
    Json answer = Command("tap Ok");
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_NE(answer["error"].get<std::string>().find("Canvas/Cover is in front"), std::string::npos) << answer;
    EXPECT_EQ(clicked_, 0);
    Json screen = Command("screen");
    ASSERT_TRUE(screen["ok"].get<bool>());
    bool listed = false;
    for (const Json& o : screen["objects"]) {
        if (o["path"] == "Canvas/Ok") {
            listed = true;
            EXPECT_EQ(o["kind"], "button");
            EXPECT_TRUE(o["covered"].get<bool>());
            // Left, top, width, height in screen pixels: the centre of 800 x 600 is 400,300, less
            // half of 100 x 40 gives 350,280.
            EXPECT_EQ(o["rect"], Json::array({350, 280, 100, 40}));
        }
    }
    // Without this the loop would pass just as well if the button were missing from the list.
    EXPECT_TRUE(listed) << screen;

    cover_->SetActive(false);
    answer = Command("tap Canvas/Ok");
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer;
    // The finger's input is hit-tested by the event system of the following frame, so the click is
    // counted only after one more.
    runtime_->Frames(1);
    EXPECT_EQ(clicked_, 1);
    // A disabled button is refused: a press would do nothing.
    ok_->interactable = false;
    // The cover is off by now, so the refusal can only come from the button's own state.
    answer = Command("tap Ok");
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_NE(answer["error"].get<std::string>().find("not enabled"), std::string::npos) << answer;
}

// A finger is on the screen (800 x 600 here) or nowhere: taps and drags at points off it, or at an object
// laid out off it, are refused and press nothing; the screen's own corners are on it.
TEST_F(ControlChannelTest, ATapOrDragOffTheScreenIsRefusedAndPressesNothing) {
    // With the cover off, the point's place is the only reason left to refuse these commands.
    cover_->SetActive(false);
    // Laid out 45000 left of the centre at 400, so its middle is at x -44600.
    engine::Image* far = engine::uitest::MakeImage(ok_->Owner()->GetTransform()->Parent()->Owner(), "Far", {-45000, 0}, {100, 40});
    int farClicks = 0;
    far->Owner()->AddComponent<engine::Button>()->onClick.AddListener([&farClicks] { ++farClicks; }).Release();
    struct Case {
        std::string line;
        std::string error;  // empty: answered ok
    };
    // The last pixels are 799 and 599, so 800 and 600 are the first values refused. The two
    // accepted corner taps miss the button, which spans 350 to 450 by 280 to 320, so no case
    // should click it.
    const Case cases[] = {
        {"tap -1,300", "the point -1,300 is outside the screen (0,0 to 799,599)"},
        {"tap 400,600", "the point 400,600 is outside the screen"},
        {"tap 800,0", "the point 800,0 is outside the screen"},
        {"tap 0,0", ""},
        {"tap 799,599", ""},
        {"drag Ok -5,5", "the point -5,5 is outside the screen"},
        {"drag 100000,5 Ok", "the point 100000,5 is outside the screen"},
        {"tap Far", "is outside the screen"},
        {"drag Ok Far", "Far cannot be dragged to: its point is outside the screen"},
    };
    for (const Case& c : cases) {
        const Json answer = Command(c.line);
        if (c.error.empty()) {
            EXPECT_TRUE(answer.value("ok", false)) << c.line << ": " << answer;
        } else {
            EXPECT_FALSE(answer.value("ok", true)) << c.line;
            EXPECT_NE(answer.value("error", std::string()).find(c.error), std::string::npos) << c.line << ": " << answer;
        }
        // Gives a press that was wrongly sent the frames it needs to reach a button before the
        // counts are checked.
        runtime_->Frames(2);
    }
    EXPECT_EQ(clicked_, 0);
    EXPECT_EQ(farClicks, 0);
}

TEST_F(ControlChannelTest, ReadsTextsAndFieldsAndRefusesWhatIsNotThere) {
    struct Case {
        std::string line;
        bool ok;
        std::string has;  // a part of the answer's text
    };
    // The cover stays on here: reading a text or a field does not need the object to be within a
    // finger's reach. `wait battle round 1 0` has a time-out of 0 seconds.
    const Case cases[] = {
        {"text Label", true, "Hello there"},
        {"find text Hello", true, "Canvas/Label"},
        {"find type Button", true, "Canvas/Ok"},
        {"get Ok interactable", true, "true"},
        {"get Ok Button.interactable", true, "true"},
        {"get Ok noSuchField", false, "has no field noSuchField"},
        {"text Nowhere", false, "no shown object is named Nowhere"},
        {"text Label#1", true, "Hello there"},
        {"text Label#2", false, "only 1 shown object is named Label, not 2"},
        {"tap Label#0", false, "the index after # counts from 1"},
        {"get Ok#1 interactable", true, "true"},
        {"tap Nowhere", false, "no shown object is named Nowhere"},
        {"find name Nowhere", false, "no shown object"},
        {"fly away", false, "unknown command fly"},
        {"tap", false, "tap takes"},
        {"wait sky blue", false, "wait takes form"},
        {"frames many", false, "frames takes N"},
        {"type Label words", false, "is no input field"},
        {"fill Label words", false, "is no input field"},
        {"fill Nowhere words", false, "no shown object is named Nowhere"},
        {"autoplay seven", false, "autoplay's SEED"},
        {"autoplay 7", false, "no headless player"},
        {"wait battle round 1 0", false, "no battle is on screen"},
        {"wait player head", false, "wait player takes FIELD VALUE"},
        {"battle", false, "no battle is on screen"},
        {"key back", true, "back"},
        {"frames 3", true, "frame"},
        {"watch on", true, "watch"},
    };
    for (const Case& c : cases) {
        const Json answer = Command(c.line);
        // The default is the opposite of what is expected, so an answer without `ok` fails the
        // case.
        EXPECT_EQ(answer.value("ok", !c.ok), c.ok) << c.line << ": " << answer;
        EXPECT_NE(answer.dump().find(c.has), std::string::npos) << c.line << ": " << answer;
        if (!c.ok) {
            EXPECT_TRUE(answer["error"].is_string()) << c.line;
        }
    }
    // Many refusals in a row leave an interactive channel running.
    EXPECT_FALSE(channel_->Finished());
}

TEST_F(ControlChannelTest, AWaitEndsWithItsThingOrItsTimeOutInGameSeconds) {
    cover_->SetActive(false);
    Json answer = Command("wait object Ok 1");
    EXPECT_TRUE(answer["ok"].get<bool>());
    // Taken before the wait starts, so the difference is the number of frames the wait held the
    // channel.
    const std::int64_t before = engine::Time::FrameCount();
    answer = Command("wait object Nowhere 1", 100);
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_NE(answer["error"].get<std::string>().find("timed out after 1 s"), std::string::npos) << answer;
    // A second of game time at 30 frames a second.
    EXPECT_GE(engine::Time::FrameCount() - before, 29);
    EXPECT_LE(engine::Time::FrameCount() - before, 32);
    // wait-gone: the label goes a few frames after the wait began.
    channel_->Run("wait-gone text \"Hello there\" 5");
    // Run is used above instead of Command, which would step frames until the answer came, and the
    // label has to be switched off while the wait is pending.
    runtime_->Frames(3);
    EXPECT_TRUE(channel_->Busy());
    engine::SceneObject::Find("Canvas/Label")->SetActive(false);
    runtime_->Frames(2);
    EXPECT_FALSE(channel_->Busy());
    EXPECT_TRUE(answers_.back()["ok"].get<bool>()) << answers_.back();
}

TEST_F(ControlChannelTest, AnUnmetExpectationIsOnlyAnsweredForAPerson) {
    const Json answer = Command("expect text Goodbye");
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_NE(answer["error"].get<std::string>().find("expectation failed: text Goodbye"), std::string::npos);
    // The same unmet expectation ends the run in Script mode; here the next command still has to
    // work.
    EXPECT_FALSE(channel_->Finished());
    EXPECT_TRUE(Command("expect text Hello")["ok"].get<bool>());
}

// A pack opening's tiles and a store's goods tiles are cards: `find` and `screen` name the card each shows.
TEST_F(ControlChannelTest, NamesTheCardOfAPackTileAndOfAGoodsTile) {
    engine::Canvas* canvas = engine::uitest::MakeCanvas("Shelf");
    engine::UiRect* packTile = engine::uitest::MakeRect(canvas->Owner(), "PackTile", {-300, 0}, {100, 100});
    // The two card components keep the id in differently named fields, mCardID here and _mCardID
    // below, and the answer has to give it as `card` for both.
    packTile->Owner()->AddComponent<CardInPack>()->mCardID = 1102;
    engine::UiRect* goodsTile = engine::uitest::MakeRect(canvas->Owner(), "GoodsTile", {300, 0}, {100, 100});
    goodsTile->Owner()->AddComponent<CardInShop>()->_mCardID = 1003;
    struct Case {
        std::string line;
        std::string path;
        int card;
    };
    const Case cases[] = {
        {"find type CardInPack", "Shelf/PackTile", 1102},
        {"find type CardInShop", "Shelf/GoodsTile", 1003},
        {"find name PackTile", "Shelf/PackTile", 1102},
    };
    for (const Case& c : cases) {
        const Json answer = Command(c.line);
        ASSERT_TRUE(answer.value("ok", false)) << c.line << ": " << answer;
        // Stops the test before an empty list is indexed, and shows that the search picks out one
        // tile and not its neighbour.
        ASSERT_EQ(answer["objects"].size(), 1u) << c.line << ": " << answer;
        EXPECT_EQ(answer["objects"][0]["path"], c.path) << c.line;
        EXPECT_EQ(answer["objects"][0]["kind"], "card") << c.line;
        EXPECT_EQ(answer["objects"][0]["card"], c.card) << c.line;
    }
}

// A screen opened by a press is tapped at once, before any frame has laid it out: the tap lands on the
// button where the screen shows it, a row's right half on a canvas the size of the screen, not where it was
// made (the corner of a canvas not yet sized).
TEST_F(ControlChannelTest, AButtonOfAScreenOpenedInTheSameFrameIsTappedWhereItIsShown) {
    cover_->SetActive(false);
    int firstClicks = 0;
    int secondClicks = 0;
    engine::Subscription opens = ok_->onClick.AddListener(engine::Signal<>::Listener::FromClosure([&] {
        // As a screen is made: a canvas of its own, sized and laid out by the frame that follows.
        engine::SceneObject* screen = engine::SceneObject::CreateUi("Shop");
        screen->AddComponent<engine::Canvas>()->sortingOrder = 5;
        screen->AddComponent<engine::UiHitTester>();
        // Anchored from 0,0 to 1,1 with no size of its own, the row fills the canvas, so its width
        // is right only once the canvas has been sized.
        engine::UiRect* row = engine::uitest::MakeRect(screen, "Row", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        auto* layout = row->Owner()->AddComponent<engine::HorizontalLayout>();
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        layout->childControlWidth = true;
        layout->childControlHeight = true;
        for (const char* name : {"First", "Second"}) {
            engine::Image* image = engine::uitest::MakeImage(row->Owner(), name, {0, 0}, {100, 40});
            // Capturing this reference by reference binds the listener to the counter itself, so
            // it stays valid after the loop's turn is over.
            int& clicks = std::string(name) == "First" ? firstClicks : secondClicks;
            image->Owner()->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; }).Release();
        }
    }));
    ASSERT_TRUE(Command("press Ok").value("ok", false));
    const Json tap = Command("tap Second");
    ASSERT_TRUE(tap.value("ok", false)) << tap;
    // Kept from the answer so that the point chosen for the tap can be held against the rectangle
    // read after the layout.
    const Json at = tap["at"];
    runtime_->Frames(1);
    EXPECT_EQ(secondClicks, 1) << tap;
    EXPECT_EQ(firstClicks, 0) << tap;
    // The point is inside the rectangle the screen now shows for the button: the row's right half.
    const Json rect = Command("get Shop/Row/Second rect");
    ASSERT_TRUE(rect.value("ok", false)) << rect;
    const Json r = rect["value"];
    // The row shares its 800 pixels between two buttons, so the second starts at 400, is 400 wide
    // and takes the full height of 600, not the 100 x 40 it was made with.
    EXPECT_EQ(r, Json::array({400, 0, 400, 600}));
    // The far edges are exclusive: x from 400 to 799 and y from 0 to 599 pass.
    EXPECT_GE(at[0].get<int>(), r[0].get<int>()) << tap;
    EXPECT_LT(at[0].get<int>(), r[0].get<int>() + r[2].get<int>()) << tap;
    EXPECT_GE(at[1].get<int>(), r[1].get<int>()) << tap;
    EXPECT_LT(at[1].get<int>(), r[1].get<int>() + r[3].get<int>()) << tap;
}

class ControlScriptTest : public ControlChannelTest {
protected:
    void SetUp() override {
        mode_ = ControlChannel::Mode::Script;
        ControlChannelTest::SetUp();
    }
};

TEST_F(ControlScriptTest, AnUnmetExpectationEndsAScriptNamingIt) {
    EXPECT_TRUE(Command("expect object Ok")["ok"].get<bool>());
    // A refused command does not end a script; an unmet expectation does.
    EXPECT_FALSE(Command("tap Nowhere")["ok"].get<bool>());
    EXPECT_FALSE(channel_->Finished());
    Command("expect form Shop");
    EXPECT_TRUE(channel_->Finished());
    EXPECT_NE(channel_->Failure().find("expectation failed at line 3: form Shop"), std::string::npos) << channel_->Failure();
}

}  // namespace
}  // namespace cardclient
