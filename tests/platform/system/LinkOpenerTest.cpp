/*
 * Checks which links may be opened and how an accepted one is handed to an outside program. The
 * recording opener covers the accept and refuse rules without starting anything, and the system
 * opener is pointed at a small shell script that writes down the arguments it received. The
 * fixture supplies a temporary folder for that script and collects log lines above info level, so
 * a refusal or a failed start can be matched to its message.
 */
#include "platform/system/LogHook.h"
#include "platform/system/RecordingLinkOpener.h"
#include "platform/system/SystemLinkOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace zarn {
namespace {

namespace fs = std::filesystem;

class LinkOpenerTest : public ::testing::Test {
protected:
    LinkOpenerTest() {
        std::string pattern = (fs::temp_directory_path() / "zarn-links-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~LinkOpenerTest() override { fs::remove_all(folder); }

    /// A stand-in browser that writes how many arguments it got and the first one, then ends.
    fs::path recordingProgram() {
        const fs::path program = folder / "opener";
        // The script writes to a temporary name and then renames it, so the .out file appears
        // complete and a test waiting for it cannot read half of it. The stream is a temporary
        // that closes at the end of this statement, before the script can be run.
        std::ofstream(program)
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.out.tmp\"\nmv \"$0.out.tmp\" \"$0.out\"\n";
        // A file made by ofstream has no execute permission, and the script could not be started
        // without it.
        chmod(program.c_str(), 0755);
        return program;
    }

    fs::path folder;
    std::vector<std::string> problems;
    LogHook::Subscription logged = LogHook::subscribe([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) problems.emplace_back(message);
    });
};

TEST_F(LinkOpenerTest, OpensWholeWebAddressesAndRefusesEverythingElse) {
    // An http or https scheme alone is not enough: the list also has links with no host, with a
    // user name but no host, with a leading space and with an embedded line break.
    const std::vector<std::string> refused{"",
                                           "file:///etc/passwd",
                                           "javascript:alert(1)",
                                           "http://x; rm -rf",
                                           "https://example.com/\nrm",
                                           " https://example.com",
                                           "ftp://example.com/",
                                           "mailto:someone@example.com",
                                           "data:text/html,hi",
                                           "https://",
                                           "http:///path",
                                           "http://user@/",
                                           "http:example.com"};
    // The scheme is matched without regard to case, and a port, a user name before a host and a
    // semicolon in the path are accepted.
    const std::vector<std::string> accepted{"https://example.com", "HTTP://EXAMPLE.COM/Page?q=1&r=2#top",
                                            "http://127.0.0.1:8080/a;b", "https://user@example.com/"};
    RecordingLinkOpener opener;
    for (const auto& link : refused) {
        // Cleared for every link, so the count of 1 belongs to this refusal alone.
        problems.clear();
        EXPECT_FALSE(opener.open(link)) << link;
        EXPECT_EQ(problems.size(), 1u) << "a refusal is logged: " << link;
    }
    for (const auto& link : accepted) EXPECT_TRUE(opener.open(link)) << link;
    EXPECT_EQ(opener.opened(), accepted);
}

TEST_F(LinkOpenerTest, SystemOpenerHandsTheLinkOverAsOneArgumentWithoutAShell) {
    const fs::path program = recordingProgram();
    SystemLinkOpener opener(program.string());

    EXPECT_FALSE(opener.open("http://x; rm -rf"));
    // This link passes the address rules, yet a shell would split it at the semicolon, & and | and
    // run the parts in $( ) and backquotes. It arrives unchanged only if no shell interprets it.
    const std::string link = "https://example.com/a;touch${IFS}pwned&b=$(id)|c`id`";
    ASSERT_TRUE(opener.open(link));

    const fs::path out = program.string() + ".out";
    // The program runs in its own process and may finish after open() returns, so this waits for
    // its output, up to 500 times 10 ms, or 5 s.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The first line is the argument count; more than 1 would mean the link had been split.
    EXPECT_EQ(written, "1\n" + link + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
}

TEST_F(LinkOpenerTest, MissingOpenerProgramIsLoggedNotFatal) {
    // Nothing is created under this name, so the start itself fails, and open() must return false
    // for a link that is otherwise acceptable.
    SystemLinkOpener opener((folder / "no-such-opener").string());
    EXPECT_FALSE(opener.open("https://example.com"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("could not start"), std::string::npos) << problems.front();
}

}  // namespace
}  // namespace zarn
