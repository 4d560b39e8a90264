#pragma once

#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace zarn::test {

/// Notes the calls by name that the hero makes of the parts of the run around it (the run controller, the meat
/// and bonus pickups, the stones). The test registers it under the name of the part it listens for.
class CallRecorder final : public Component {
public:
    static void describe(Schema<CallRecorder>& s) {
        s.method("EatAnim", &CallRecorder::EatAnim)
            .method("Eat", &CallRecorder::Eat)
            .method("Explode", &CallRecorder::Explode)
            .method("StartCutSceneChase", &CallRecorder::StartCutSceneChase)
            .method("ButtonTimeSlowClick", &CallRecorder::ButtonTimeSlowClick);
    }
    static inline std::map<std::string, int> heard;

    void EatAnim() { ++heard["EatAnim"]; }
    void Eat() { ++heard["Eat"]; }
    void Explode() { ++heard["Explode"]; }
    void StartCutSceneChase() { ++heard["StartCutSceneChase"]; }
    void ButtonTimeSlowClick() { ++heard["ButtonTimeSlowClick"]; }
};

}  // namespace zarn::test
