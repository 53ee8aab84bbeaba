/*
 * Follows platform calls from the moment they are recorded to the delivery of their answers. Tests
 * give the host handlers or JSON entries, make calls, then compare the records or the texts that
 * come back. An answer does not return through the call: it waits until the test runtime steps, so
 * the delivery tests create the receiver, make the call and step frames in that order. The
 * expected texts carry frame numbers, which makes timing part of the check. One test covers the
 * host found when none is configured, whose calls throw.
 */
#include "engine/platform/ScriptedPlatformHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/platform/PlatformAnswers.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace engine {
namespace ScriptedPlatformHost_test {

// Frame length in game seconds. The delays in these tests are chosen against it, so changing it
// moves the expected frame numbers.
constexpr double kScriptedPlatformHostDt = 0.1;
// Serves both as the class name handlers are registered under and as the class of the handles
// passed to Call. The JSON scripts below spell the same text out, so the two must change together.
const std::string kBridge = "com.cardclient.sdk.Bridge";

// Where platform answers land: a named object whose component records each text with its frame.
class SdkReceiver : public Script {
public:
    // The frame count is read on delivery, not when the call was made: "login@2 ok" arrived during
    // frame 2.
    void OnLogin(std::string text) { got.push_back("login@" + std::to_string(Time::FrameCount()) + " " + text); }
    void OnServers(std::string text) { got.push_back("servers@" + std::to_string(Time::FrameCount()) + " " + text); }
    std::vector<std::string> got;
};

// The strings given to Method, and the object name "SdkCallback", are what answers are addressed
// to, so they must match the receiver and receiverMethod texts used in the tests.
SdkReceiver* MakeReceiver() {
    test::CurrentTestRuntime()
        .Types()
        .Register<SdkReceiver>("SdkReceiver")
        .Method("OnLogin", &SdkReceiver::OnLogin)
        .Method("OnServers", &SdkReceiver::OnServers);
    return SceneObject::Create("SdkCallback")->AddComponent<SdkReceiver>();
}

TEST(ScriptedPlatformHost, RecordsEveryCallExactlyAndKeepsEmptyArraysApartFromNone) {
    ScriptedPlatformHost host;
    host.On(kBridge, "ClientToSDK", [](const PlatformCall&) { return PlatformValue(); });
    host.On(kBridge, "GetVersion", [](const PlatformCall&) { return PlatformValue(std::int32_t{42}); });
    host.SetStatic("com.cardclient.engine.Player", "currentActivity", PlatformObject{77, "Activity"});

    auto activity = host.CurrentActivity();
    // The handle takes the activity's id but the bridge's class name, which is the name the
    // handler was registered under. The records print it as object#1.
    PlatformObject bridge{activity.id, kBridge};
    // These four calls differ only in their arguments: a text with an empty array, a text with a
    // null, an empty argument list, and no list.
    host.Call(bridge, "ClientToSDK", std::vector<PlatformValue>{std::string("ReqLogin"), std::vector<std::string>{}});
    host.Call(bridge, "ClientToSDK", std::vector<PlatformValue>{std::string("ReqLogin"), PlatformValue()});
    host.Call(bridge, "ClientToSDK");                // an empty array
    host.Call(bridge, "ClientToSDK", std::nullopt);  // no array at all
    EXPECT_EQ(host.CallStatic<std::int32_t>(kBridge, "GetVersion", std::vector<PlatformValue>{1.5f, true}), 42);
    EXPECT_EQ(host.GetStatic<PlatformObject>("com.cardclient.engine.Player", "currentActivity").id, 77);

    // Order counts, since the vectors are compared element by element. Looking up the activity is
    // itself a recorded call and comes first, while On and SetStatic leave no record.
    const std::vector<std::string> expected = {
        "CurrentActivity com.cardclient.player.MainActivity. -> object",
        "Call object#1(com.cardclient.sdk.Bridge).ClientToSDK(\"ReqLogin\", []) -> void",
        "Call object#1(com.cardclient.sdk.Bridge).ClientToSDK(\"ReqLogin\", null) -> void",
        "Call object#1(com.cardclient.sdk.Bridge).ClientToSDK() -> void",
        "Call object#1(com.cardclient.sdk.Bridge).ClientToSDK(none) -> void",
        "CallStatic com.cardclient.sdk.Bridge.GetVersion(1.5f, true) -> int",
        "GetStatic com.cardclient.engine.Player.currentActivity -> object",
    };
    std::vector<std::string> got;
    for (const auto& c : host.Calls()) got.push_back(Describe(c));
    EXPECT_EQ(got, expected);
    auto calls = host.CallsTo(kBridge, "ClientToSDK");
    // An ASSERT, because the lines below index up to calls[3] and would read past the end of a
    // shorter list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_NE(calls[0], calls[1]);  // an empty text array is not a null
    EXPECT_NE(calls[2], calls[3]);  // an empty argument array is not none
    EXPECT_TRUE(calls[2].args.has_value());
    EXPECT_FALSE(calls[3].args.has_value());
}

TEST(ScriptedPlatformHost, FailuresThrowPlatformErrorAndAreStillRecorded) {
    ScriptedPlatformHost host;
    // The return type is spelled out because a body that only throws would otherwise deduce void.
    host.On("C", "Throws", [](const PlatformCall&) -> PlatformValue { throw PlatformError("java.lang.Exception"); });
    host.On("C", "Text", [](const PlatformCall&) { return PlatformValue(std::string("abc")); });
    host.On("C", "Null", [](const PlatformCall&) { return PlatformValue(); });
    EXPECT_THROW(host.CallStatic("C", "Missing"), PlatformError);
    EXPECT_THROW(host.CallStatic("C", "Throws"), PlatformError);
    EXPECT_THROW(host.CallStatic<std::int32_t>("C", "Text"), PlatformError);  // not an int
    EXPECT_THROW(host.GetStatic<float>("C", "noField"), PlatformError);
    EXPECT_THROW(host.Call(PlatformObject{}, "Text"), PlatformError);  // a null handle
    // Asked for as a plain string, a null result becomes an empty text; the optional form on the
    // next line keeps the two apart.
    EXPECT_EQ(host.CallStatic<std::string>("C", "Null"), "");
    EXPECT_EQ(host.CallStatic<std::optional<std::string>>("C", "Null"), std::nullopt);
    EXPECT_EQ(host.CallStatic<std::optional<std::string>>("C", "Text"), "abc");
    // Five calls threw and three returned, and all eight are in the record, including the one on a
    // null handle.
    EXPECT_EQ(host.Calls().size(), 8u);
    static_assert(std::is_base_of_v<Error, PlatformError>);
}

TEST(NoPlatformHost, FailsEveryCall) {
    // Current gives a reference even without a configured host, so callers have no null to test
    // for; the failure comes from the call itself.
    PlatformHost& host = PlatformHost::Current();  // none configured
    ASSERT_NE(dynamic_cast<NoPlatformHost*>(&host), nullptr);
    EXPECT_THROW(host.CurrentActivity(), PlatformError);
    EXPECT_THROW(host.CallStatic("a.B", "c"), PlatformError);
    EXPECT_THROW(host.CallStatic<std::string>("a.B", "c", std::nullopt), PlatformError);
    EXPECT_THROW(host.Call<std::int32_t>(PlatformObject{1, "a.B"}, "c"), PlatformError);
    EXPECT_THROW(host.GetStatic<PlatformObject>("a.B", "f"), PlatformError);
}

TEST(ScriptedPlatformHost, AConfiguredHostIsTheCurrentOne) {
    auto host = std::make_shared<ScriptedPlatformHost>();
    RuntimeConfig config;
    // The host has to be in the config before the scoped runtime is built from it.
    config.platformHost = host;
    test::ScopedRuntime rt(config);
    // Comparing addresses shows that the very object configured is used, not a copy.
    EXPECT_EQ(&PlatformHost::Current(), host.get());
}

TEST(ScriptedPlatformHost, HandlersAnswerThroughPlatformMessagesBetweenFrames) {
    auto* receiver = MakeReceiver();
    ScriptedPlatformHost host;
    // The first argument picks the answer, so a call to this handler needs at least one argument
    // and it must be a string. The handler itself returns an empty value; the text travels
    // separately through Answer.
    host.On(kBridge, "ClientToSDK", [](const PlatformCall& call) {
        const auto& first = std::get<std::string>(call.args->at(0));
        if (first == "ReqLogin") ScriptedPlatformHost::Answer(0, "SdkCallback", "OnLogin", "ok");
        if (first == "GetServerList") ScriptedPlatformHost::Answer(0.25, "SdkCallback", "OnServers", "[1]");
        return PlatformValue();
    });
    auto& rt = test::CurrentTestRuntime();
    rt.Step(kScriptedPlatformHostDt);  // frame 1
    // The list is asked for first but arrives last: arrival follows the delay, not the order of
    // the calls.
    host.Call(PlatformObject{1, kBridge}, "ClientToSDK",
              std::vector<PlatformValue>{std::string("GetServerList"), std::vector<std::string>{}});
    host.Call(PlatformObject{1, kBridge}, "ClientToSDK",
              std::vector<PlatformValue>{std::string("ReqLogin"), std::vector<std::string>{}});
    EXPECT_TRUE(receiver->got.empty());  // never inside the call
    // Counting from frame 1, 0.1 s have passed at frame 2, 0.2 at frame 3 and 0.3 at frame 4. That
    // passes 0.25, so frame 5 delivers the list.
    rt.StepFrames(5, kScriptedPlatformHostDt);
    // The login at the next frame; the list 0.25 game seconds after the call (due at frame 4's end).
    const std::vector<std::string> expected = {"login@2 ok", "servers@5 [1]"};
    EXPECT_EQ(receiver->got, expected);
    EXPECT_EQ(PlatformAnswers::Current().PendingCount(), 0u);
}

TEST(ScriptedPlatformHost, AScriptFileDrivesTheSignIn) {
    auto* receiver = MakeReceiver();
    test::TempFolder folder;
    const std::string path = folder / "signin.json";
    // The first three entries are valid. The other five each break one rule: empty class, negative
    // delay, answer without a receiver, array as result, and no object at all. The stream is a
    // temporary, so the file is closed before LoadScript reads it.
    std::ofstream(path) << R"({"entries": [
        {"class": "com.cardclient.sdk.Bridge", "method": "ClientToSDK", "when": "ReqLogin", "delay": 0.2,
         "receiver": "SdkCallback", "receiverMethod": "OnLogin", "answer": {"code": 0, "account": "dev"}},
        {"class": "com.cardclient.sdk.Bridge", "method": "ClientToSDK", "when": "GetServerList",
         "receiver": "SdkCallback", "receiverMethod": "OnServers", "answer": "${server}:${port} ${unknown}"},
        {"class": "com.cardclient.sdk.Bridge", "method": "Version", "result": 3},
        {"class": "", "method": "x"},
        {"class": "A", "method": "B", "delay": -1},
        {"class": "A", "method": "B", "answer": "no receiver"},
        {"class": "A", "method": "B", "result": [1]},
        "not an object"
    ]})";
    ScriptedPlatformHost host;
    host.SetVariable("server", "127.0.0.1");
    host.SetVariable("port", "7001");
    // Has to exist before the script is loaded, or the warnings would not be counted.
    test::ConsoleCapture log;
    // Bad entries are skipped one by one with a warning each; they do not make the load fail.
    EXPECT_EQ(host.LoadScript(path), 3u);
    EXPECT_EQ(log.Count(LogKind::Warning), 5);

    PlatformObject bridge{1, kBridge};
    host.Call(bridge, "ClientToSDK", std::vector<PlatformValue>{std::string("ReqLogin"), std::vector<std::string>{}});
    // No entry has this "when", yet the call does not throw, because the method itself is
    // scripted. NotScripted below has no entry at all and throws.
    host.Call(bridge, "ClientToSDK", std::vector<PlatformValue>{std::string("ReqPay"), std::vector<std::string>{}});
    host.Call(bridge, "ClientToSDK",
              std::vector<PlatformValue>{std::string("GetServerList"), std::vector<std::string>{}});
    EXPECT_EQ(host.CallStatic<std::int32_t>(kBridge, "Version"), 3);
    EXPECT_THROW(host.CallStatic(kBridge, "NotScripted"), PlatformError);
    test::CurrentTestRuntime().StepFrames(3, kScriptedPlatformHostDt);
    // The entry without a delay arrives in frame 1. The login waits 0.2 s, reached at the end of
    // frame 2, and arrives in frame 3. Known variables are filled in and ${unknown} stays as
    // written; the object answer arrives as compact JSON with its keys sorted.
    const std::vector<std::string> expected = {"servers@1 127.0.0.1:7001 ${unknown}",
                                               "login@3 {\"account\":\"dev\",\"code\":0}"};
    EXPECT_EQ(receiver->got, expected);
}

TEST(ScriptedPlatformHost, AScriptThatIsNotAnEntryListIsRefused) {
    ScriptedPlatformHost host;
    // In turn: broken JSON, a top level that is no object, entries that are no array, and a file
    // that does not exist.
    EXPECT_THROW(host.LoadScriptText("{"), Error);
    EXPECT_THROW(host.LoadScriptText("[]"), Error);
    EXPECT_THROW(host.LoadScriptText(R"({"entries": {}})"), Error);
    EXPECT_THROW(host.LoadScript("/nonexistent/script.json"), Error);
    EXPECT_EQ(host.ScriptEntryCount(), 0u);
}

// A script whose answer nests 100,000 deep is refused whole, naming the script; the same nesting inside an
// answer's text is passed on untouched (its reader bounds it), and the host goes on answering.
TEST(ScriptedPlatformHost, AScriptNestedTooDeepIsRefusedAndTheHostGoesOn) {
    auto* receiver = MakeReceiver();
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Puts the answer into the script as raw JSON, so a caller who wants a text must add the
    // quotes.
    const auto entry = [](const std::string& answer) {
        return R"({"entries": [{"class": "com.cardclient.sdk.Bridge", "method": "ClientToSDK", "receiver": )"
               R"("SdkCallback", "receiverMethod": "OnLogin", "answer": )" +
               answer + "}]}";
    };
    ScriptedPlatformHost host;
    // Written as try and catch because the message is compared too; EXPECT_THROW checks only the
    // type.
    try {
        host.LoadScriptText(entry(deep), "deep.json");
        ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "platform script deep.json: JSON nested deeper than 64 levels refused");
    }
    EXPECT_EQ(host.ScriptEntryCount(), 0u);
    EXPECT_EQ(host.LoadScriptText(entry("\"" + deep + "\""), "text.json"), 1u);
    // The entry has no "when", so it answers even a call without arguments.
    host.Call(PlatformObject{1, kBridge}, "ClientToSDK");
    // One frame is enough for delivery; the second would show an answer sent twice.
    test::CurrentTestRuntime().StepFrames(2, kScriptedPlatformHostDt);
    ASSERT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(receiver->got[0], "login@1 " + deep);
}

}  // namespace ScriptedPlatformHost_test
}  // namespace engine
