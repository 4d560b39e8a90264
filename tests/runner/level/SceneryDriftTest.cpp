/*
 * Holds the self-moving scenery to one shared rule: it shifts against the camera's travel, scaled
 * by its speed, and rests when the camera rests. Each test walks the table of kinds, builds one
 * piece, lets it settle for a frame, and compares its place before and after.
 */
#include <string>
#include <vector>

#include "SceneryFixture.h"

namespace zarn::test {
namespace {

// Every piece of scenery that moves by itself, placed under the camera with a drift of 0.25.
struct Kind {
    const char* name;
    const char* xml;
};
// The places leave room for the half unit of drift without a wrap or re-entry: the layer, for one,
// goes from -5 to -5.5, well inside its tile.
const std::vector<Kind> kinds = {
    {"layer", R"(<object name="It" at="-5 0 0"><ParalaxBackgroundScript speed="0.25"/></object>)"},
    {"mountain", R"(<object name="It" at="5 0 0"><MountainScript speed="0.25"/></object>)"},
    {"lianes", R"(<object name="It"><LianeScript speed="0.25"/></object>)"},
    {"flyer", R"(<object name="It" at="-5 1 0"><PterodactylBackground speed="0.25"/></object>)"},
    {"silhouette", R"(<object name="It" at="5 -2.7 0"><VekkBackgroundScript speed="0.25"/></object>)"},
};

class SceneryDriftTest : public SceneryFixture {};

TEST_F(SceneryDriftTest, ACameraThatStandsStillLeavesAllScenery) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Object& it = underCamera(kind.xml);
        // The start is read after this frame because lianes choose their own place when they
        // start.
        frames(1);
        const glm::vec3 at = it.transform().position();
        const glm::vec3 scale = it.transform().localScale();
        // Two seconds, long enough to take in several of the 0.3 s re-entry checks.
        frames(120);
        EXPECT_EQ(it.transform().position(), at);
        EXPECT_EQ(it.transform().localScale(), scale);
        destroy(it);
        frames(1);
    }
}

TEST_F(SceneryDriftTest, SceneryDriftsAgainstTheCameraBySpeedTimesItsTravel) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Object& it = underCamera(kind.xml);
        frames(1);
        const float start = it.transform().localPosition().x;
        const float worldStart = it.transform().position().x;
        for (int i = 0; i < 10; ++i) step(0.2f);
        // Two units to the right: a quarter of that to the left of the view, a world move of 1.5.
        EXPECT_NEAR(it.transform().localPosition().x, start - 0.5f, 1e-4f);
        EXPECT_NEAR(it.transform().position().x, worldStart + 1.5f, 1e-4f);
        destroy(it);
        frames(1);
    }
}

TEST_F(SceneryDriftTest, SceneryStartedBeforeTheCameraExistsFindsItLater) {
    // From here camera_ points at a destroyed object, so underCamera, moveCamera and step must not
    // be used in this test.
    destroy(*camera_);
    frames(1);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Object& it = build(kind.xml);
        frames(3);
        const float start = it.transform().localPosition().x;
        // Standing at 3 and not at 0 matters: scenery that measured travel from an assumed 0 would
        // jump by 0.75.
        Object& camera = build(R"(<object name="Late Camera" tag="MainCamera" at="3 0 -10"><Camera/></object>)");
        frames(2);
        EXPECT_EQ(it.transform().localPosition().x, start) << "the first sight of the camera is no travel";
        // From 3 to 5 is two units of travel, times 0.25 gives the half unit expected below.
        camera.transform().setPosition(glm::vec3(5.0f, 0.0f, -10.0f));
        frames(1);
        EXPECT_NEAR(it.transform().localPosition().x, start - 0.5f, 1e-4f);
        destroy(it);
        destroy(camera);
        frames(1);
    }
}

}  // namespace
}  // namespace zarn::test
