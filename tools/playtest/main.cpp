// zarn-playtest: plays the real game from a script, headless and as fast as it can.

#include <stdlib.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "AllCommands.h"
#include "CommandTable.h"
#include "Playtest.h"
#include "app/StandardErrorLog.h"

namespace {

using zarn::playtest::PlaytestOptions;

// Exit status for a rejected command line or a script file that cannot be opened.
constexpr int badScript = 2;

/// A new empty folder under the system's temporary folder.
std::filesystem::path makeTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so it needs this writable copy; afterwards the string
    // holds the path of the folder it made.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarn-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

// Parses the arguments into strings first, then checks and converts them one by one, throwing
// std::invalid_argument at the first bad one. `done` is set just when help was printed; the
// options are then incomplete and the caller must exit.
PlaytestOptions readCommandLine(int argc, char** argv, bool& done) {
    PlaytestOptions options;
    std::string size = "1280x720", input = "keys", date, adverts = "rewarded", dataDir;
    std::vector<std::string> content;
    CLI::App cli("Plays Zarn from a script: one command a line, # starts a comment.", "zarn-playtest");
    cli.add_option("--seed", options.game.seed, "Seed of the game's random numbers (default 1)");
    cli.add_option("--data-dir", dataDir, "Where saves live (default: a new temporary folder)");
    cli.add_option("--size", size, "Screen size in pixels, WxH (default 1280x720)");
    cli.add_option("--input", input, "keys or touch (default keys)");
    cli.add_option("--date", date, "Local time at the start, YYYY-MM-DDTHH:MM:SS (default 2025-01-01T12:00:00)");
    cli.add_option("--adverts", adverts, "rewarded, all or none (default rewarded)");
    cli.add_flag("--watch", options.watch, "Play in a real window, at real speed, drawing every frame");
    // Each --content takes one folder, so in "--content mods run.txt" the second word is left to
    // be SCRIPT.
    cli.add_option("--content", content, "A folder of content searched before the game's own (repeatable)")
        ->allow_extra_args(false);
    cli.add_option("SCRIPT", options.script, "The script file, or - for standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler must stay ahead of the next one, or
        // asking for help would count as an error.
        std::cout << cli.help();
        done = true;
        return options;
    } catch (const CLI::ParseError& e) {
        throw std::invalid_argument(e.what());
    }
    auto parsedSize = zarn::parseWindowSize(size);
    if (!parsedSize) throw std::invalid_argument("--size must be WxH, such as 1280x720, not '" + size + "'");
    options.game.windowSize = *parsedSize;
    auto mode = zarn::inputModeByName(input);
    if (!mode) throw std::invalid_argument("--input must be keys or touch, not '" + input + "'");
    options.game.input = *mode;
    // An explicitly empty --date gets the default as well.
    auto start = zarn::parseStartDate(date.empty() ? "2025-01-01T12:00:00" : date);
    if (!start) throw std::invalid_argument("--date must be YYYY-MM-DDTHH:MM:SS, not '" + date + "'");
    options.game.startDate = *start;
    auto advertsMode = zarn::advertsModeByName(adverts);
    if (!advertsMode) throw std::invalid_argument("--adverts must be rewarded, all or none, not '" + adverts + "'");
    options.game.adverts = *advertsMode;
    for (auto& folder : content) options.game.contentRoots.emplace_back(folder);
    // Comes after the checks so that a rejected option leaves no stray folder behind. The flag
    // tells main to delete the folder at the end; one named by the user is kept.
    if (dataDir.empty()) {
        options.game.dataFolder = makeTemporaryFolder();
        options.temporaryData = true;
    } else {
        options.game.dataFolder = dataDir;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    zarn::logToStandardError();
    PlaytestOptions options;
    try {
        bool done = false;
        options = readCommandLine(argc, argv, done);
        if (done) return 0;
    } catch (const std::exception& e) {
        std::cerr << "zarn-playtest: " << e.what() << '\n';
        return badScript;
    }

    // Lives outside the `if` because `script` refers to it during the whole run; it stays unopened
    // when reading standard input.
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "zarn-playtest: cannot read the script " << options.script << '\n';
            return badScript;
        }
    }
    std::istream& script = options.script == "-" ? std::cin : file;
    // A copy, since `options` is moved from before run() uses the name.
    const std::string name = options.script == "-" ? "stdin" : options.script;

    zarn::playtest::CommandTable commands;
    zarn::playtest::addAllCommands(commands);

    // Both are taken now because the move into Playtest leaves `options` unfit to read.
    const bool temporary = options.temporaryData;
    const auto data = options.game.dataFolder;
    int result = 0;
    {
        // The inner block destroys the Playtest before its data folder is removed, so its
        // destructor still finds the folder in place.
        zarn::playtest::Playtest playtest(std::move(options), commands, std::cout);
        result = playtest.run(script, name);
    }
    if (temporary) {
        // With an error code, remove_all reports a failed deletion here instead of throwing, and
        // the script's result is still returned.
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    return result;
}
