#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Camera;
class Rigidbody;

/// A boulder on the track that starts rolling toward the hero once the camera comes within 22 units (the rolling
/// stone is the warning: it is seen well before it arrives) and bursts when the hero runs into it. Each life it
/// takes one of its looks at random; the burst takes that look's colour. Its tag, "Stone" or "LavaStone", tells the
/// hero's collisions what the hit costs. Pooled.
class StoneScript final : public Component {
public:
    TemplateRef StoneExplosion;                                  ///< The burst effect.
    std::vector<SpriteRef> Sprites = std::vector<SpriteRef>(3);  ///< One per look.
    std::vector<Color> SpritesColors = std::vector<Color>(3);    ///< The burst colour of each look.
    float rotationSpeed = 480;                                   ///< Degrees a second of spin.
    int stoneVersion = 0;                                        ///< The look of this life.
    Ref<Rigidbody> rigBody;
    Ref<Object> _transform;
    Ref<Camera> cameraTransform;

    static void describe(Schema<StoneScript>& s);

    /// The hero ran into the stone: one rolling stone fewer, the burst, and the stone back to the pool.
    void Explode();

    Routine CheckCameraPos();
    Routine Spin();

private:
    void onCreate() override;
    void onEnable() override;
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace zarn
