/*
 * Runs one table of addresses through two layers: the app's scheme check, with a recording opener
 * behind it, and the desktop opener's stricter check. A last test starts a small script in place
 * of the browser to see exactly which arguments a child receives.
 */
#include "engine/platform/XdgUrlOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/App.h"
#include "engine/runtime/Runtime.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace engine {
namespace XdgUrlOpener_test {

struct UrlCase {
    const char* url;
    bool schemeOk;  // http or https: App::OpenUrl records it and hands it on
    bool opened;    // the desktop opener also starts a browser for it
};

const UrlCase kUrls[] = {
    {"http://example.test/a?b=c", true, true},
    {"HTTPS://example.test/", true, true},
    {"https://", true, false},
    {"ftp://example.test/", false, false},
    {"file:///etc/passwd", false, false},
    {"javascript:alert(1)", false, false},
    {"market://details?id=x", false, false},
    {"", false, false},
    {"httpx://a", false, false},
};

class RecordingOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST(OpenUrl, RecordsHttpAddressesHandsThemToTheOpenerAndRefusesTheRest) {
    auto opener = std::make_shared<RecordingOpener>();
    RuntimeConfig config;
    config.urlOpener = opener;
    test::ScopedRuntime rt(config);
    test::ConsoleCapture log;
    std::vector<std::string> expected;
    for (const auto& c : kUrls) {
        EXPECT_EQ(App::OpenUrl(c.url), c.schemeOk) << c.url;
        if (c.schemeOk) expected.push_back(c.url);
    }
    // One warning for each of the six rows whose scheme is refused.
    EXPECT_EQ(log.Count(LogKind::Warning), 6);
    // The engine's own check is the scheme; the opener sees what passed it.
    EXPECT_EQ(App::OpenedUrls(), expected);
    EXPECT_EQ(opener->opened, expected);
}

TEST(XdgUrlOpener, AcceptsOnlyPlainHttpAddresses) {
    for (const auto& c : kUrls) EXPECT_EQ(XdgUrlOpener::Accepts(c.url), c.opened) << c.url;
    EXPECT_FALSE(XdgUrlOpener::Accepts("http://a b"));
    EXPECT_FALSE(XdgUrlOpener::Accepts("http://a\nb"));
    EXPECT_FALSE(XdgUrlOpener::Accepts(std::string("http://a\0b", 10)));
}

TEST(XdgUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    test::TempFolder folder;
    const std::string out = folder / "argv.txt";
    const std::string program = folder / "fake-open";
    {
        // The inner scope closes the file before it is run; a program file still open for writing
        // may fail to start.
        std::ofstream script(program);
        // Prints each argument in brackets on its own line, so an address split in two would show
        // as two lines.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" << out << "'; done\n";
    }
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    XdgUrlOpener opener(program);
    // Full of characters a shell would act on; they must come out unchanged.
    const std::string url = "https://example.test/x?a=1&b=$(touch${IFS}pwned);`id`|cat'\"";
    ASSERT_EQ(opener.OpenAndWait(url), 0);
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "[" + url + "]\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));

    test::ConsoleCapture log;
    EXPECT_EQ(opener.OpenAndWait("file:///etc/passwd"), -1);
    EXPECT_FALSE(XdgUrlOpener(folder / "missing-program").Open("https://example.test/"));
    // One warning for the refused scheme and one for the program that could not start.
    EXPECT_EQ(log.Count(LogKind::Warning), 2);
}

}  // namespace XdgUrlOpener_test
}  // namespace engine
