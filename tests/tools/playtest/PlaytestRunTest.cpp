#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    void onPointerDown() override { object().get<TextRenderer>()->text = std::to_string(++taps_); }
    int taps_ = 0;
};

/// Opens its target after a delay of game time.
class LateOpener final : public Component {
public:
    Ref<Object> target;
    float delay = 0.0f;
    static void describe(Schema<LateOpener>& s) {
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
        if (world().time().frame >= fromFrame) throw std::runtime_error("the faulty part broke");
    }
};

/// Runs scripts against the real game host on a scene written by the test.
class PlaytestRun : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentType::add<TapCounter>("TapCounter");
        ComponentType::add<LateOpener>("LateOpener");
        ComponentType::add<Faulty>("Faulty");
        root_ = std::filesystem::temp_directory_path() /
                ("zarn-playtest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "content/Scenes");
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
        std::ofstream(root_ / "content/Scenes/Broken.xml") << R"(<scene>
            <object name="Part"><Faulty fromFrame="30"/></object>
        </scene>)";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    int run(const std::string& script) {
        CommandTable table;
        addGenericCommands(table);
        addGenericQueries(table);
        PlaytestOptions options;
        options.game.contentRoots = {root_ / "content"};
        options.game.dataFolder = root_ / "data";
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
    std::ostringstream out_;
    std::string errors_;
};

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
        EXPECT_TRUE(errors_.ends_with(c.error)) << errors_;
    }
}

TEST_F(PlaytestRun, UntilReturnsInTheFrameItHolds) {
    EXPECT_EQ(run("start Board\n"
                  "until 2 shown Dialog == true\n"
                  "print time\n"),
              0)
        << errors_;
    // Opened by a call due 0.5 s after the first frame: seen before the frame after it.
    EXPECT_EQ(out_.str(), "0.5167\n");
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
    EXPECT_EQ(run("start Board\nstart Nowhere\n"), 1);
    EXPECT_NE(errors_.find("test.play:2: "), std::string::npos) << errors_;
}

TEST_F(PlaytestRun, ShotSavesAPictureOfTheScreensSize) {
    size_ = {320, 200};
    const auto file = root_ / "board.png";
    EXPECT_EQ(run("start Board\nshot " + file.string() + "\nexpect text Button == 0\n"), 0) << errors_;
    std::ifstream png(file, std::ios::binary);
    std::vector<unsigned char> head(24);
    ASSERT_TRUE(png.read(reinterpret_cast<char*>(head.data()), 24));
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    auto big = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(big(16), 320);  // the header's width and height
    EXPECT_EQ(big(20), 200);
}

}  // namespace
}  // namespace zarn::playtest
