/*
 * Runs the baker's executable through the shell and checks its exit status, its error output and
 * the files it leaves. Both tests hand runBaker a fresh scratch folder, which takes the baked
 * files and the log of the error stream alike.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "BakedOutput.h"

namespace zarn::baker::test {
namespace {

struct BakerRun {
    int status;
    std::string errors;
};

BakerRun runBaker(const std::filesystem::path& sheet, const std::string& name, const std::filesystem::path& out) {
    const std::filesystem::path log = out / "stderr.txt";
    // The quotes keep paths with spaces whole. The shell opens the log before it starts the baker,
    // so the output folder must already exist.
    const std::string command = std::string("'") + ZARN_BAKER_EXE + "' '" + sheet.string() + "' '" + name + "' '" +
                                out.string() + "' 2>'" + log.string() + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(log);
    // std::system gives a wait status, not the exit code itself; -1 stands for a run that did not
    // exit normally, such as one ended by a signal.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

TEST(CommandLine, BakesIntoTheOutputFolder) {
    const std::filesystem::path out = scratchFolder();
    const BakerRun run = runBaker(fixture("rig.svg"), "Creatures/Wasp", out);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty()) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(out / "atlases/Creatures/Wasp.png"));
    EXPECT_TRUE(std::filesystem::exists(out / "atlases/Creatures/Wasp.xml"));
    EXPECT_TRUE(std::filesystem::exists(out / "Rigs/Wasp.xml"));
}

TEST(CommandLine, FailsWithTheMessage) {
    const std::filesystem::path out = scratchFolder();
    const BakerRun run = runBaker(fixture("errors/too-big.svg"), "Ui/Huge", out);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("too-big.svg: the sheet \"Ui/Huge\" does not fit"), std::string::npos) << run.errors;
    // A refused sheet must leave no atlas folder behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(out / "atlases"));
}

}  // namespace
}  // namespace zarn::baker::test
