// The standalone local game server, run as a child process and driven by a Networker.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/Hex.h"
#include "support/TempFolder.h"
#include "support/WaitBounds.h"
#include "support/net/NetTestSupport.h"

// POSIX leaves the declaration of this variable to the program. It is handed to posix_spawn so
// that the child gets the test's environment.
extern char** environ;

namespace CardServerLocal_thread_test {

using nettest::LinkFixture;
using nettest::ProbeFrame;
using nettest::RunLog;
using nettest::StepMs;
using nettest::WaitFor;

// A child process with its standard output on a pipe; killed and reaped by the destructor if still there.
class Child {
public:
    // The first argument is used as the program's path, with no search through PATH. Any failure
    // leaves pid_ at -1, which Started reports; the constructor does not throw.
    explicit Child(const std::vector<std::string>& args) {
        int fds[2];
        // Both pipe ends close on exec, so the child keeps just the copy that dup2 makes as its
        // standard output. The parent closes its own write end after the spawn, otherwise reading
        // would not see the end of output when the child exits.
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        // The guard matters because kill with -1 would signal every process the user may signal.
        // Terminate sets pid_ to -1 once it has reaped the child, so a process id that may be in
        // use again is not touched here.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }

    bool Started() const { return pid_ > 0; }

    // Reads output until `done` holds for what was read; bounded.
    bool ReadUntil(const std::function<bool(const std::string&)>& done, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        // The predicate sees all the text collected so far, including that of earlier calls, so a
        // match may span several reads.
        while (!done(text_)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{out_, POLLIN, 0};
            // A timeout or an interrupted poll goes round again; the time left is worked out anew,
            // so the deadline still holds.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[4096];
            const ssize_t n = ::read(out_, buf, sizeof(buf));
            // End of output or a read error: no more text will come, so the predicate decides one
            // last time.
            if (n <= 0) return done(text_);
            text_.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }

    // SIGTERM, then waits (bounded) for the exit; the exit status, or -1.
    int Terminate(std::chrono::milliseconds timeout) {
        ::kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // With WNOHANG the call returns 0 while the child is still running and its id once it
            // has been reaped.
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                // A child ended by a signal gives -1, the same as a timeout, so a result of 0
                // means that it left by a normal exit.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // After a timeout pid_ is kept, and the destructor then kills and reaps the child.
        return -1;
    }

    const std::string& Text() const { return text_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
};

class CardServerLocalTest : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        nettest::AddProbe<100102>(catalogue);  // the client's reading of the script's ResErrorMessage
    }
};

TEST_F(CardServerLocalTest, ServesANetworkerAndPlaysItsScript) {
    engine::test::TempFolder folder;
    const auto split = ProbeFrame<104101>(5);
    const std::string script = (folder.Path() / "script.json").string();
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the child starts. The split points 3 and 7 fall inside the four-byte length word and
    // inside the message id.
    std::ofstream(script) << R"({"onConnect":[{"send":"ResErrorMessage","fields":{"reason":7},"compressed":true},)"
                          << R"({"raw":")" << hex::ToHex(split) << R"(","splitAt":[3,7],"gapMs":2}]})";

    // Port 0 lets the system choose a free port. The test learns it from the first line of output,
    // and waits for the newline so that the digits are not cut short.
    Child child({CARDSERVER_LOCAL_PATH, "--port", "0", "--script", script, "--server-time", "1700000000"});
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.ReadUntil([](const std::string& t) { return t.find('\n') != std::string::npos; },
                                testsupport::WaitBound(std::chrono::seconds(10))));
    const std::string first = child.Text().substr(0, child.Text().find('\n'));
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    net.IP = "127.0.0.1";
    net.Port = std::stoi(first.substr(prefix.size()));

    ASSERT_TRUE(ConnectAndWait().first);
    net.StartThread();
    // The heartbeat on accept runs on the network thread; the script's messages in the pump.
    ASSERT_TRUE(WaitFor([&] { return heart->Enabled(); }));
    EXPECT_EQ(heart->ServerTime(), 1700000000);
    // Waiting for the second scripted message is enough: the first was sent before it on the same
    // connection, so both can be checked afterwards.
    ASSERT_TRUE(PumpUntil([] { return !RunLog::Get().Ns(104101).empty(); }));
    EXPECT_EQ(RunLog::Get().Ns(100102), std::vector<std::int32_t>{7});
    EXPECT_EQ(RunLog::Get().Ns(104101), std::vector<std::int32_t>{5});

    // The heartbeat request is answered.
    StepMs(10000);
    // The first entry came with the heartbeat on accept, so a second one shows that the later
    // request was answered.
    ASSERT_TRUE(WaitFor([] { return RunLog::Get().Ns(100101).size() == 2; }));
    ASSERT_TRUE(child.ReadUntil([](const std::string& t) { return t.find("request 100201") != std::string::npos; },
                                testsupport::WaitBound()));
    EXPECT_EQ(child.Text().find("BAD-CHECK"), std::string::npos) << child.Text();

    net.Uninitialize();
    EXPECT_EQ(child.Terminate(std::chrono::seconds(5)), 0);
}

}  // namespace CardServerLocal_thread_test
