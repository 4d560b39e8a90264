/*
 * Plays short scripts through a whole playtest and checks exit codes, printed output, error text
 * and pictures. SetUp registers the test's own components and writes three small scenes into a
 * folder of the running test; run() then builds a fresh Playtest over that folder and feeds it the
 * script. Board serves the taps and the timing, Broken the errors, Lively the drawing. A test that
 * wants another window size or a watched run sets size_ or watch_ before it calls run().
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "CommandTable.h"
#include "GenericCommands.h"
#include "Playtest.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn::playtest {
namespace {

/// Counts the pointer going down on its object and shows the count in its text.
class TapCounter final : public Component {
public:
    static void describe(Schema<TapCounter>&) {}

private:
    // Counts before it writes, so the first press shows 1. The object needs a TextRenderer beside
    // this component.
    void onPointerDown() override { object().get<TextRenderer>()->text = std::to_string(++taps_); }
    int taps_ = 0;
};

/// Opens its target after a delay of game time.
class LateOpener final : public Component {
public:
    Ref<Object> target;
    float delay = 0.0f;
    static void describe(Schema<LateOpener>& s) {
        // The name "Open" given here is the one onStart passes to invoke, so the two must agree.
        s.field("target", &LateOpener::target).field("delay", &LateOpener::delay).method("Open", &LateOpener::Open);
    }
    void Open() { target->setActive(true); }

private:
    void onStart() override { invoke("Open", delay); }
};

/// Throws from its onFrame from the given frame on, as a faulty script would.
class Faulty final : public Component {
public:
    int fromFrame = 0;
    static void describe(Schema<Faulty>& s) { s.field("fromFrame", &Faulty::fromFrame); }

private:
    void onFrame() override {
        // Compares with >=, so the throw does not depend on one exact frame being run.
        if (world().time().frame >= fromFrame) throw std::runtime_error("the faulty part broke");
    }
};

/// Sweeps its object across the view and back in from the left, and writes on its text how often it came into
/// view: a picture of it shows whether the frames tracked what was in view.
class Lookout final : public Component {
public:
    float speed = 40.0f;  ///< World units a second.
    static void describe(Schema<Lookout>& s) { s.field("speed", &Lookout::speed); }

private:
    void onCreate() override {
        auto& label = *object().get<TextRenderer>();
        // The label keeps the text of its scene until the first entry, and leaving the view
        // changes nothing. The lambda holds the label by reference, so the renderer must outlive
        // the subscription.
        label.visibilityChanged.subscribe(this, [this, &label](bool seen) {
            if (seen) label.text = "seen " + std::to_string(++entries_);
        });
    }
    void onFrame() override {
        glm::vec3 at = transform().position();
        at.x += speed * world().time().delta;
        // Takes off 24 instead of setting -12, which keeps the overshoot and so an even speed. In
        // a 320x200 window the view reaches 8 units to each side of the middle, so the jump from
        // 12 to -12 happens out of sight. In 0.75 s from x 11 the object covers 30 units: 41 less
        // two jumps of 24 is -7, in view for the second time.
        if (at.x > 12.0f) at.x -= 24.0f;
        transform().setPosition(at);
    }
    int entries_ = 0;
};

/// A PNG file's pixels as 8-bit RGBA, rows from the top; empty when it cannot be read.
std::vector<std::uint8_t> pixelsOf(const std::filesystem::path& file, glm::ivec2& size) {
    // On failure size keeps the caller's value. The picture test starts its sizes at 0, so an
    // unreadable file shows there as a wrong size.
    SDL_Surface* read = IMG_Load(file.string().c_str());
    if (!read) return {};
    // RGBA32 fixes the byte order in memory whatever the machine's endianness, so the bytes can be
    // copied as they lie.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) return {};
    size = {rgba->w, rgba->h};
    std::vector<std::uint8_t> pixels;
    // Goes row by row, since pitch may be more than four bytes times the width and the padding
    // would otherwise end up among the pixels.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

/// The draw_calls of each stats line printed.
std::vector<int> drawCallsOf(const std::string& out) {
    static const std::regex field("\"draw_calls\":([0-9]+)");
    std::vector<int> calls;
    for (auto m = std::sregex_iterator(out.begin(), out.end(), field); m != std::sregex_iterator(); ++m)
        calls.push_back(std::stoi((*m)[1]));
    return calls;
}

/// Runs scripts against the real game host on a scene written by the test.
class PlaytestRun : public ::testing::Test {
protected:
    // The scenes name these types, so they have to be registered before a run reads the XML.
    void SetUp() override {
        ComponentType::add<TapCounter>("TapCounter");
        ComponentType::add<LateOpener>("LateOpener");
        ComponentType::add<Faulty>("Faulty");
        ComponentType::add<Lookout>("Lookout");
        // The test's name and the process id keep runs side by side out of each other's folder;
        // whatever an earlier process with the same id left is removed first.
        root_ = std::filesystem::temp_directory_path() /
                ("zarn-playtest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "content/Scenes");
        // The camera stands at z -10, so Cover at z -1 is nearer to it than Covered at 0, and is
        // large enough to lie over it completely. Hidden, Far and Bare each lack one thing a tap
        // needs: being active, being on screen, having a collider.
        std::ofstream(root_ / "content/Scenes/Board.xml") << R"(<scene>
            <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/></object>
            <object name="Button" at="0 0"><BoxCollider size="1 1"/><TextRenderer text="0"/><TapCounter/></object>
            <object name="Covered" at="3 0"><BoxCollider size="1 1"/><TextRenderer text="0"/><TapCounter/></object>
            <object name="Cover" at="3 0 -1"><BoxCollider size="2 2"/></object>
            <object name="Hidden" active="false"><BoxCollider/></object>
            <object name="Far" at="100 0"><BoxCollider/></object>
            <object name="Bare" at="1 1"/>
            <object name="Opener"><LateOpener target="/Dialog" delay="0.5"/></object>
            <object name="Dialog" active="false"/>
        </scene>)";
        // The lookout starts at x 11, beyond the edge of the view, so its first entry comes after
        // its first jump to the left side.
        std::ofstream(root_ / "content/Scenes/Lively.xml") << R"(<scene>
            <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5" background="#203040"/></object>
            <object name="Lookout" at="11 1"><TextRenderer text="unseen" size="1" outlineWidth="0.1"/><Lookout/></object>
            <object name="Sparks" at="0 -2"><ParticleSystem rate="90" startSpeed="2 5" spread="60" gravity="0 -4"
                startSize="0.2 0.6" startColor="#ffc040" colorEnd="1 1 1 0" sizeEnd="0.3"/></object>
        </scene>)";
        std::ofstream(root_ / "content/Scenes/Broken.xml") << R"(<scene>
            <object name="Part"><Faulty fromFrame="30"/></object>
        </scene>)";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Each call starts a new game, so one test can run several scripts. out_ grows from call to
    // call, while errors_ holds the last call's text alone. The tests expect 0 when the script
    // passes, 1 when a line fails and 2 for a command given before start.
    int run(const std::string& script) {
        CommandTable table;
        addGenericCommands(table);
        addGenericQueries(table);
        PlaytestOptions options;
        options.game.contentRoots = {root_ / "content"};
        options.game.dataFolder = root_ / "data";
        options.watch = watch_;
        options.game.input = InputMode::Keys;
        options.game.windowSize = size_;
        options.game.startDate = LocalDateTime::fromFields(2025, 1, 1, 12);
        Playtest playtest(options, table, out_);
        std::istringstream in(script);
        ::testing::internal::CaptureStderr();
        const int code = playtest.run(in, "test.play");
        errors_ = ::testing::internal::GetCapturedStderr();
        return code;
    }

    std::filesystem::path root_;
    glm::ivec2 size_{1280, 720};
    bool watch_ = false;
    std::ostringstream out_;
    std::string errors_;
};

// The tap on Covered passes although its text stays 0: the command presses at a place and does not
// fail when another object takes the press.
TEST_F(PlaytestRun, TapPressesThroughTheInputLayerOnTheCollidersCentre) {
    EXPECT_EQ(run("start Board\n"
                  "tap Button\n"
                  "expect text Button == 1\n"
                  "tap Button\n"
                  "print text Button\n"
                  // The cover in front takes the press, as it would a player's.
                  "tap Covered\n"
                  "print text Covered\n"),
              0)
        << errors_;
    EXPECT_EQ(out_.str(), "2\n0\n");
}

// Far's error shows how world units become pixels: the camera's size 5 is half the view's height,
// so 720 pixels span 10 units, 72 each, and x 100 lands at 640 + 7200 = 7840.
TEST_F(PlaytestRun, TapFailsOnWhatCannotBeTapped) {
    struct Case {
        const char* path;
        const char* error;
    } cases[] = {
        {"Hidden", "test.play:2: Hidden is inactive\n"},
        {"Far", "test.play:2: Far is off screen, at 7840 360\n"},
        {"Bare", "test.play:2: Bare has no collider to tap\n"},
        {"Nobody", "test.play:2: no object Nobody\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string("start Board\ntap ") + c.path + "\nwait 1\n"), 1) << c.path;
        // The error has to be the last thing on stderr, so nothing may be logged after the line
        // that failed.
        EXPECT_TRUE(errors_.ends_with(c.error)) << errors_;
    }
}

TEST_F(PlaytestRun, UntilReturnsInTheFrameItHolds) {
    EXPECT_EQ(run("start Board\n"
                  "print time\n"
                  "until 2 shown Dialog == true\n"
                  "print time\n"),
              0)
        << errors_;
    // Opened by a call due 0.5 s after the scene's first frame: seen before the frame after it.
    double started = 0, seen = 0;
    // Both start at 0, so a missing number shows as a wrong difference. The tolerance of 1 ms is
    // well under a frame at 60 a second, so returning one frame late fails.
    std::istringstream(out_.str()) >> started >> seen;
    EXPECT_NEAR(seen - started, 0.5, 1e-3) << out_.str();
}

TEST_F(PlaytestRun, ErrorInTheGameFailsTheLineThatRanIt) {
    EXPECT_EQ(run("start Broken\nwait 0.25\nwait 1\nwait 1\n"), 1);
    EXPECT_NE(errors_.find("test.play:3: the game logged an error: onFrame of \"Part\": the faulty part broke"),
              std::string::npos)
        << errors_;
}

TEST_F(PlaytestRun, CommandsThatNeedTheGameWaitForStart) {
    EXPECT_EQ(run("wait 1\n"), 2);
    EXPECT_TRUE(errors_.ends_with("test.play:1: the game has not started: say 'start' first\n")) << errors_;
    // This one gives 1 and not 2: the command was allowed, but failed because SetUp writes no
    // scene Nowhere.
    EXPECT_EQ(run("start Board\nstart Nowhere\n"), 1);
    EXPECT_NE(errors_.find("test.play:2: "), std::string::npos) << errors_;
}

TEST_F(PlaytestRun, ShotSavesAPictureOfTheScreensSize) {
    size_ = {320, 200};
    const auto file = root_ / "board.png";
    EXPECT_EQ(run("start Board\nshot " + file.string() + "\nexpect text Button == 0\n"), 0) << errors_;
    std::ifstream png(file, std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of length, 4 of chunk type, then the
    // width at 16 and the height at 20, both with the high byte first.
    std::vector<unsigned char> head(24);
    ASSERT_TRUE(png.read(reinterpret_cast<char*>(head.data()), 24));
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    auto big = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(big(16), 320);  // the header's width and height
    EXPECT_EQ(big(20), 200);
}

TEST_F(PlaytestRun, AShotAfterFramesOnlyLookedAtIsTheFrameAHostDrawingEveryFrameShows) {
    size_ = {320, 200};
    // The lookout leaves the view and comes back twice; the sparks fly on the particles' own random numbers.
    const char* script = "start Lively\nwait 0.75\nprint text Lookout\nshot {}\n";
    const auto drawn = root_ / "drawn.png";
    const auto looked = root_ / "looked.png";
    // A watched run draws every frame; here it draws without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    watch_ = true;
    ASSERT_EQ(run(fmt::format(fmt::runtime(script), drawn.string())), 0) << errors_;
    const std::string seenWhenDrawn = out_.str();
    // Without this the second run's output would be added to the first's and the comparison below
    // would fail.
    out_.str("");
    // The video driver stays set in the environment, so the second run differs in watch_ and the
    // file name alone.
    watch_ = false;
    ASSERT_EQ(run(fmt::format(fmt::runtime(script), looked.string())), 0) << errors_;
    EXPECT_EQ(seenWhenDrawn, "seen 2\n");
    EXPECT_EQ(out_.str(), seenWhenDrawn) << "what is in view is tracked as when drawn";

    glm::ivec2 drawnSize{0}, lookedSize{0};
    const auto a = pixelsOf(drawn, drawnSize);
    const auto b = pixelsOf(looked, lookedSize);
    // These stop the test when a file could not be read or the sizes differ, since the loop below
    // indexes b by the length of a.
    ASSERT_EQ(drawnSize, glm::ivec2(320, 200));
    ASSERT_EQ(lookedSize, drawnSize);
    int off = 0;
    // The bytes are widened to int before the subtraction, so 3 - 5 gives a distance of 2 and not
    // a wrapped value. A difference of one step is let through.
    for (size_t i = 0; i < a.size(); ++i) off += std::abs(a[i] - b[i]) > 1;
    EXPECT_EQ(off, 0) << "channels that differ by more than 1";
}

TEST_F(PlaytestRun, OnlyAShotDrawsAndStatsCountTheLastFrameDrawn) {
    size_ = {320, 200};
    const auto file = root_ / "shot.png";
    // After 0.2 s the lookout has gone 8 units, from 11 to 19 and by its jump to -5, so its text
    // is in view when the shot is taken and adds a draw call.
    EXPECT_EQ(run("start Lively\nwait 0.2\nstats\nshot " + file.string() + "\nstats\nwait 0.2\nstats\n"), 0) << errors_;
    const std::vector<int> calls = drawCallsOf(out_.str());
    // One count for each stats line: before the shot, right after it, and after more frames. The
    // assert guards the indexing that follows.
    ASSERT_EQ(calls.size(), 3u) << out_.str();
    EXPECT_EQ(calls[0], 0) << "nothing drawn before the shot";
    EXPECT_EQ(calls[1], 2) << "the text and the sparks";
    EXPECT_EQ(calls[2], 2) << "frames only looked at keep the count of the shot";
}

}  // namespace
}  // namespace zarn::playtest
