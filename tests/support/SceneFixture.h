#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn::test {

/// A world over a folder of content written by the test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Named by the process too: the same test may run in two builds at once.
        root_ = std::filesystem::temp_directory_path() /
                ("zarn-scene-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override {
        world_.reset();
        assets_.reset();
        std::filesystem::remove_all(root_);
    }

    void write(const std::string& path, const std::string& text) {
        auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    World& world() {
        if (!world_) {
            assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_});
            world_ = std::make_unique<World>(*assets_);
        }
        return *world_;
    }
    /// Builds objects from XML into the active scene and wakes them, as a scene load would.
    Object& build(const std::string& xml) {
        World& w = world();
        size_t before = w.activeScene().roots().size();
        w.assets().content().loadText(xml, "test.xml", w.activeScene());
        Object& made = *w.activeScene().roots()[before];
        w.create(made);
        return made;
    }
    /// The content error that building the XML gives, or nothing when it builds.
    std::string errorOf(const std::string& xml) {
        try {
            build(xml);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world().frame(dt);
    }

    std::filesystem::path root_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<World> world_;
};

/// Appends what happens to a shared log, so that tests can check the order of hooks.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace zarn::test
