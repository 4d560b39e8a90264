#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Codec.h"

namespace zarn {

class Assets;
class XmlFile;

/// A state machine for Animator: parameters, and layers of states joined by transitions. An asset shared by
/// every animator that uses it, written by hand at its resource path:
///
///     <controller>
///         <float name="Speed"/>  <bool name="Ground" value="true"/>  <trigger name="Jump"/>  <int name="Stage"/>
///         <layer name="Body" default="Idle">
///             <state name="Idle" clip="Idle"/>
///             <state name="Run Tree" blend="Speed">
///                 <motion clip="Walk" at="0.2"/>
///                 <motion clip="Run" at="1"/>
///             </state>
///             <state name="Bite" clip="Animations/Zarn/Bite" speed="1.5" speedParameter="BiteSpeed"/>
///             <transition from="Idle" to="Run Tree" when="Speed above 0.1, Ground" fade="0.15"/>
///             <transition from="any" to="Hit" when="Hit2" fade="0.05" interrupt="true"/>
///             <transition from="Bite" to="Run Tree" exit="0.9" fade="0.1"/>
///         </layer>
///         <layer name="Face" weight="1"> ... </layer>
///     </controller>
///
/// A clip without a folder is looked for beside the controller. A state plays a clip, blends clips by a float
/// parameter (`blend`, its motions in rising order of `at`), or plays nothing. `when` lists conditions, all of
/// which must hold: "Name" (a bool that is true, or a trigger that is set), "not Name", "Name above 0.1",
/// "Name below -1", and for ints "Name is 2". `exit` is an exit time in passes of the state (0.9: near the end
/// of a pass). `fade` is the cross-fade in seconds; `interrupt` lets the transition cut into a cross-fade that
/// is under way. The layer's `default` state (else its first) plays when the animator starts.
///
/// Every mistake is a located error at load: unknown elements and attributes, bad numbers, unknown clips,
/// parameters or states, a condition that does not suit its parameter, a transition with neither condition
/// nor exit time.
class AnimatorController {
public:
    enum class ParameterKind { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Float;
        float initial = 0.0f;
    };
    struct Condition {
        enum class Test { Above, Below, Is, True, False };
        int parameter = -1;
        Test test = Test::True;
        float threshold = 0.0f;
    };
    /// One clip of a blend, placed at a value of the blend parameter.
    struct Motion {
        std::shared_ptr<const AnimationClip> clip;
        float at = 0.0f;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  ///< A single clip, or null.
        int blendParameter = -1;                    ///< With motions: the float that blends them.
        std::vector<Motion> motions;
        float speed = 1.0f;
        int speedParameter = -1;  ///< A float multiplying the speed, or -1.
        /// Whether playback wraps around: its clip loops, or any of its motions.
        bool loops() const;
    };
    struct Transition {
        int from = -1;  ///< A state of the layer, or -1 for any state.
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< In passes of the state it leaves.
        float fade = 0.0f;              ///< Seconds.
        bool interrupt = false;
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;  ///< Those from any state are tried first, then the current state's.
    };

    std::string path;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    static std::string_view kindName(ParameterKind kind);
    /// The parameter with that name, or -1.
    int parameter(std::string_view name) const;
    /// The state of a layer with that name, or -1.
    int state(size_t layer, std::string_view name) const;

    /// The controller at a resource path, with its clips; null (with a warning) when there is none. Throws
    /// ContentError when it or one of its clips is bad.
    static std::shared_ptr<AnimatorController> load(Assets& assets, std::string resourcePath);
    /// Reads a controller from an XML file's root; errors are noted in `file`.
    static std::shared_ptr<AnimatorController> read(XmlFile& file, Assets& assets, std::string resourcePath);
};

/// A controller field in content names the controller by resource path.
template <>
struct Codec<std::shared_ptr<const AnimatorController>> {
    static bool parse(std::string_view text, std::shared_ptr<const AnimatorController>& out, LoadContext& ctx);
    static std::string print(const std::shared_ptr<const AnimatorController>& c) { return c ? c->path : ""; }
};

}  // namespace zarn
