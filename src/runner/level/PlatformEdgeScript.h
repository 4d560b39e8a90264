#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The looks of an edge piece of a platform. Data only: the run draws an edge as its template has it.
class PlatformEdgeScript final : public Component {
public:
    std::vector<SpriteRef> Sprites = std::vector<SpriteRef>(5);
    int spriteVersion = 0;
    bool left = true;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Object> SpriteTransform;
    std::vector<float> xTransform{0.0f, -1.0f, -0.95f, 0.48f, 1.39f};

    static void describe(Schema<PlatformEdgeScript>& s) {
        s.field("Sprites", &PlatformEdgeScript::Sprites)
            .field("spriteVersion", &PlatformEdgeScript::spriteVersion)
            .field("left", &PlatformEdgeScript::left)
            .field("spriteRenderer", &PlatformEdgeScript::spriteRenderer)
            .field("SpriteTransform", &PlatformEdgeScript::SpriteTransform)
            .field("xTransform", &PlatformEdgeScript::xTransform)
            .method("LoadDefaultSprite", &PlatformEdgeScript::LoadDefaultSprite);
    }

    void LoadDefaultSprite() {}
    int LoadRandomSprite(int /*PlatformLength*/) { return 0; }
};

}  // namespace zarn
