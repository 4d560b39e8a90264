#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "core/CoreServices.h"
#include "core/Register.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/Model.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/system/RecordingLinkOpener.h"
#include "platform/system/SystemServices.h"
#include "platform/system/VirtualClock.h"

namespace zarn::test {

/// No network: every request fails at the next poll.
class NoHttp final : public HttpClient {
public:
    RequestId get(const std::string&, Timeout, Callback done) override { return keep(std::move(done)); }
    RequestId postForm(const std::string&, const FormFields&, Timeout, Callback done) override {
        return keep(std::move(done));
    }
    void cancel(RequestId) override {}
    void poll() override {
        auto waiting = std::move(waiting_);
        for (auto& done : waiting) done(HttpResponse{});
    }
    std::size_t pending() const override { return waiting_.size(); }

private:
    RequestId keep(Callback done) {
        waiting_.push_back(std::move(done));
        return waiting_.size();
    }
    std::vector<Callback> waiting_;
};

class NoAnalytics final : public Analytics {
public:
    void customEvent(std::string_view, const AnalyticsData&) override {}
};

/// A world with the core's services: a preferences store in a folder of its own, a clock that stands at a fixed
/// date, and everything the log says kept for the test to read. The game's statics start as at a start.
class CoreFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerCoreComponents();
        previousLogger_ = spdlog::default_logger();
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
        auto logger = std::make_shared<spdlog::logger>("test", sink_);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
        system_ = std::make_unique<SystemServices>(
            SystemServices{clock_, random_, particles_, http_, links_, analytics_, addresses_, reachability_, app_});
        openStore();
        writeManagerTemplate();
    }

    void TearDown() override {
        SceneFixture::TearDown();
        core_.reset();
        store_.reset();
        spdlog::set_default_logger(previousLogger_);
    }

    PreferencesStore& store() { return *store_; }

    /// Opens the store afresh from its file, as the next start of the game would.
    void openStore() {
        core_.reset();
        store_.reset();
        store_ = std::make_unique<PreferencesStore>(root_ / "data");
        core_ = std::make_unique<CoreServices>(*store_, *system_);
    }

    /// Writes the manager's template (SetUp writes the one of 63 levels; the world sees another only once it is
    /// made again, see restartGame): `levels` levels numbered from 1, each with a time limit of 100 s and a score
    /// limit of 3000, the first unlocked. Also the achievement table of a first start, two entries.
    void writeManagerTemplate(int levels = 63) {
        std::string table;
        for (int n = 1; n <= levels; ++n)
            table += "<GameLevel LevelNumber=\"" + std::to_string(n) + "\" LevelStatus=\"" +
                     (n == 1 ? "Unlocked" : "Locked") + "\" timeLimit=\"100\" scoreLimit=\"3000\"/>\n";
        write("GameManager.xml", "<object name=\"GameManager\"><GameManagerScript><gameLevels>\n" + table +
                                     "</gameLevels></GameManagerScript></object>");
        write("Scores/achievement_data_source.xml", R"(<object name="achievement_data_source">
  <AchievementData><structure>
    <Achievement ID="1" rank="1" title="Hungry" description="Eat 100 pieces of meat" type="MEAT" reward_count="5"
                 goal_id="MEAT" goal_count="100"/>
    <Achievement ID="2" rank="1" title="Runner" description="Run 1000 m" type="GAME" reward_count="5"
                 goal_id="METERS" goal_count="1000"/>
  </structure></AchievementData>
</object>)");
    }

    /// Makes the game manager from its template, as the first scene does.
    GameManagerScript& startManager() {
        Object& made = instantiate(world().assets().requireTemplate(GameManagerScript::PREFAB_PATH));
        return *made.get<GameManagerScript>();
    }

    /// Ends the game (its world) and starts it again on the same save file.
    GameManagerScript& restartGame() {
        world_.reset();
        assets_.reset();
        openStore();
        return startManager();
    }

    /// The lines logged at `level` so far, oldest first.
    std::vector<std::string> logged(spdlog::level::level_enum level) const {
        std::vector<std::string> lines;
        const auto all = sink_->last_raw();
        for (std::size_t i = cleared_; i < all.size(); ++i)
            if (all[i].level == level) lines.emplace_back(all[i].payload.data(), all[i].payload.size());
        return lines;
    }
    std::vector<std::string> warnings() const { return logged(spdlog::level::warn); }
    std::vector<std::string> errors() const { return logged(spdlog::level::err); }
    /// How many lines at `level` contain `part`.
    int countLogged(spdlog::level::level_enum level, std::string_view part) const {
        int n = 0;
        for (const auto& line : logged(level)) n += line.find(part) != std::string::npos;
        return n;
    }
    /// Forgets what was logged so far.
    void clearLog() { cleared_ = sink_->last_raw().size(); }

    VirtualClock clock_{LocalDateTime::fromFields(2024, 3, 10, 12)};
    Random random_{7};
    Random particles_{8};
    NoHttp http_;
    RecordingLinkOpener links_;
    NoAnalytics analytics_;
    Addresses addresses_;
    FixedReachability reachability_{false};
    AppControl app_{false};
    std::unique_ptr<SystemServices> system_;
    std::unique_ptr<PreferencesStore> store_;
    std::unique_ptr<CoreServices> core_;

private:
    std::shared_ptr<spdlog::logger> previousLogger_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::size_t cleared_ = 0;
};

}  // namespace zarn::test
