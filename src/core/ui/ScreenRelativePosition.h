#pragma once

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Pins an object to an edge, or the centre, of the main camera's view by margins, so that menus and panels sit
/// right on screens of any aspect. It places the object once in its first frame; with `enabledWhilePlaying` it
/// follows every frame (after the frame's updates) as the camera moves or the margins are animated, which is how
/// panels slide in and out. An axis set to NONE is left alone.
///
/// Margins are world units, measured from the chosen edge to the renderer's near side (for CENTER, an offset of
/// the object from the view's centre). The bounds terms assume the object stands at the centre of its renderer's
/// bounds; with another pivot the offset between the two stays.
class ScreenRelativePosition final : public Component {
public:
    /// Which edge the object's y follows.
    enum class HorizontalEdge { CENTER = 0, TOP = 1, BOTTOM = 2, NONE = 3 };
    /// Which edge the object's x follows.
    enum class VerticalEdge { CENTER = 0, LEFT = 1, RIGHT = 2, NONE = 3 };

    HorizontalEdge horizontalEdge = HorizontalEdge::CENTER;
    VerticalEdge verticalEdge = VerticalEdge::CENTER;
    float horizontalMargin = 0.0f;  ///< Along y from the chosen edge.
    float verticalMargin = 0.0f;    ///< Along x from the chosen edge.
    /// Off: the component switches itself off after its first frame, so the object is placed once. Set it before
    /// animating a margin.
    bool enabledWhilePlaying = false;
    /// Whose bounds give the object's extent; the renderer on the object itself when none is set.
    Ref<Drawable> renderer;

    static void describe(Schema<ScreenRelativePosition>& s);

    /// Places the object now, whatever changed.
    void RefreshPosition();
    /// Whether a setting differs from what the last placement used (always before the first one).
    bool isDirty() const;
    /// Where the last placement put the object.
    glm::vec3 newPosition() const { return newPosition_; }

private:
    void onStart() override;
    void onLateFrame() override;
    Routine placeAtEndOfFrame();

    /// Places the object unless nothing it depends on changed since the last placement.
    void CheckIfTransform();
    void TransformPosition();
    Camera* mainCamera();

    // What the last placement used.
    bool placed_ = false;
    HorizontalEdge horizontalEdge_ = HorizontalEdge::CENTER;
    VerticalEdge verticalEdge_ = VerticalEdge::CENTER;
    float horizontalMargin_ = 0.0f;
    float verticalMargin_ = 0.0f;
    float cameraSize_ = 0.0f;
    float cameraAspect_ = 0.0f;
    glm::vec3 cameraPosition_{0.0f};
    /// The renderer's world bounds as last measured; 0 while none was.
    float leftX_ = 0.0f, centerX_ = 0.0f, rightX_ = 0.0f;
    float bottomY_ = 0.0f, centerY_ = 0.0f, topY_ = 0.0f;
    glm::vec3 newPosition_{0.0f};
    Ref<Camera> mainCamera_;
};

template <>
inline const EnumNames<ScreenRelativePosition::HorizontalEdge> enumNames<ScreenRelativePosition::HorizontalEdge>{
    {"CENTER", ScreenRelativePosition::HorizontalEdge::CENTER},
    {"TOP", ScreenRelativePosition::HorizontalEdge::TOP},
    {"BOTTOM", ScreenRelativePosition::HorizontalEdge::BOTTOM},
    {"NONE", ScreenRelativePosition::HorizontalEdge::NONE}};

template <>
inline const EnumNames<ScreenRelativePosition::VerticalEdge> enumNames<ScreenRelativePosition::VerticalEdge>{
    {"CENTER", ScreenRelativePosition::VerticalEdge::CENTER},
    {"LEFT", ScreenRelativePosition::VerticalEdge::LEFT},
    {"RIGHT", ScreenRelativePosition::VerticalEdge::RIGHT},
    {"NONE", ScreenRelativePosition::VerticalEdge::NONE}};

}  // namespace zarn
