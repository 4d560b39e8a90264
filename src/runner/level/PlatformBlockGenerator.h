#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

class PlatformSpawnerScript;

/// A strip of platform inside a pattern template, in its authoring form: the pattern file gives the block's length
/// and edges, and `rebuild()` makes its pieces as its children when the template loads. In a run the block itself is
/// never laid: the level spawner reads its pieces, its length, edges and end, and lays pool copies of the pieces.
///
/// Pieces stand in the block's own frame: the left piece's outer edge at x -0.72, middle pieces 1.525 apart and
/// centred on their x, the right piece after the last middle.
class PlatformBlockGenerator final : public Component {
public:
    enum class edgeElements { all = 0, left = 1, none = 2, right = 3 };

    int length = 0;                                                 ///< Middle pieces.
    std::vector<Ref<PlatformSpawnerScript>> platformsSpawnScripts;  ///< The scene's rows, for snapping.
    TemplateRef leftElement, middleElement, rightElement;
    edgeElements PlatfromEdgesType = edgeElements::all;
    float platformEndX = 0;  ///< Running end while the block builds its pieces, in the block's frame.
    float outsideElementsWidth = 0.72f;
    float middleElementWidth = 1.525f;
    int lastLength = 0;
    Ref<Object> root;
    glm::vec3 oldPosition{0.0f};
    edgeElements oldType = edgeElements::all;
    bool finalPlatform = false;  ///< This block ends the pattern.
    float translateY = 0;        ///< Vertical shift of the pieces against the block.

    static void describe(Schema<PlatformBlockGenerator>& s);

    /// The block's end within its pattern: its x there plus its middle pieces, plus one edge width when it has any.
    float getPlatformEndX() const;
    void setSize(int size);
    /// Makes the block's pieces anew from its length and edges. An authoring operation: never in a run.
    void rebuild();
    /// The position of the row nearest in height (the first of equals); the origin when there are no rows.
    glm::vec3 nearestPlatformPosition() const;
    void SpawnLeftElement();
    void SpawnMiddleElement();
    void SpawnRightElement();

private:
    void onEdit() override;
    void onEnable() override;
    Object& addPiece(const Object& piece, float x, glm::quat rotation);
};

template <>
inline const EnumNames<PlatformBlockGenerator::edgeElements> enumNames<PlatformBlockGenerator::edgeElements>{
    {"all", PlatformBlockGenerator::edgeElements::all},
    {"left", PlatformBlockGenerator::edgeElements::left},
    {"none", PlatformBlockGenerator::edgeElements::none},
    {"right", PlatformBlockGenerator::edgeElements::right}};

}  // namespace zarn
