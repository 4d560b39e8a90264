/*
 * Builds a strip as child pieces: an optional left edge, `length` middles and an optional right
 * edge. The three spawn methods share `platformEndX` as a running cursor, so `rebuild` must zero
 * it first and call them from left to right. Loading a template and `setSize` both end in
 * `rebuild`, while enabling only gathers the scene's rows for the nearest-row search.
 */
#include "runner/level/PlatformBlockGenerator.h"

#include <cmath>

#include <fmt/format.h>

#include "core/CoreServices.h"
#include "core/ui/ObjectPool.h"
#include "platform/scene/World.h"
#include "runner/level/PlatformSpawnerScript.h"
#include "runner/level/RandomSprite.h"

namespace zarn {

void PlatformBlockGenerator::describe(Schema<PlatformBlockGenerator>& s) {
    s.field("length", &PlatformBlockGenerator::length)
        .field("leftElement", &PlatformBlockGenerator::leftElement)
        .field("middleElement", &PlatformBlockGenerator::middleElement)
        .field("rightElement", &PlatformBlockGenerator::rightElement)
        .field("PlatfromEdgesType", &PlatformBlockGenerator::PlatfromEdgesType)
        .field("finalPlatform", &PlatformBlockGenerator::finalPlatform)
        .field("translateY", &PlatformBlockGenerator::translateY)
        .method("rebuild", &PlatformBlockGenerator::rebuild)
        .method("setSize", &PlatformBlockGenerator::setSize);
}

float PlatformBlockGenerator::getPlatformEndX() const {
    const float x = transform().localPosition().x;
    const float middles = middleElementWidth * length;
    // With x 3 and four middles of 1.525 the end is 9.1 without edges and 9.82 with them. One edge
    // width is added even when both edges are present.
    return PlatfromEdgesType == edgeElements::none ? x + middles : x + middles + outsideElementsWidth;
}

void PlatformBlockGenerator::setSize(int size) {
    length = size;
    rebuild();
}

void PlatformBlockGenerator::onEdit() {
    // The pattern file gives only the length and the edges: the pieces are made as the template loads.
    root = object().self();
    // Zero is allowed and leaves just the edges; a negative length stops the load before any piece
    // is touched.
    if (length < 0) throw std::invalid_argument(fmt::format("block \"{}\" has a negative length", name()));
    rebuild();
    lastLength = length;
    oldType = PlatfromEdgesType;
    oldPosition = transform().localPosition();
}

void PlatformBlockGenerator::onEnable() {
    root = object().self();
    // Cleared first, so that enabling again does not list the rows twice.
    platformsSpawnScripts.clear();
    for (auto* row : World::current().findAllOfType<PlatformSpawnerScript>()) platformsSpawnScripts.emplace_back(row);
}

glm::vec3 PlatformBlockGenerator::nearestPlatformPosition() const {
    const float y = position().y;
    const PlatformSpawnerScript* nearest = nullptr;
    for (const auto& ref : platformsSpawnScripts) {
        // A row that has since gone yields null and is passed over.
        const PlatformSpawnerScript* row = ref.tryGet();
        if (row && (!nearest || std::abs(row->position().y - y) < std::abs(nearest->position().y - y))) nearest = row;
    }
    return nearest ? nearest->position() : glm::vec3(0.0f);
}

void PlatformBlockGenerator::rebuild() {
    Object& self = object();
    // The loop ends only when no child is left, so both branches must detach the piece at once: a
    // pooled one is unparented before it goes back, and any other is destroyed immediately. Pieces
    // of a template never go to the pool.
    while (!self.children().empty()) {
        Object& piece = *self.children().back();
        if (!self.isTemplate() && ObjectPool::IsSpawned(piece.self())) {
            piece.setParent(nullptr);
            ObjectPool::Recycle(piece.self());
        } else {
            World::current().destroyImmediately(piece);
        }
    }
    platformEndX = 0;
    if (PlatfromEdgesType == edgeElements::all || PlatfromEdgesType == edgeElements::left) SpawnLeftElement();
    for (int i = 0; i < length; ++i) SpawnMiddleElement();
    if (PlatfromEdgesType == edgeElements::all || PlatfromEdgesType == edgeElements::right) SpawnRightElement();
}

Object& PlatformBlockGenerator::addPiece(const Object& piece, float x, glm::quat rotation) {
    return instantiate(piece, &object(), glm::vec3(x, translateY, 0.0f), rotation);
}

void PlatformBlockGenerator::SpawnLeftElement() {
    if (!leftElement) throw std::invalid_argument(fmt::format("block \"{}\" has no leftElement", name()));
    // From a cursor of 0 the piece is centred at -0.36 and the cursor moves to 0.72, where the
    // first middle is centred.
    addPiece(*leftElement.get(), platformEndX - outsideElementsWidth / 2, glm::quat(1, 0, 0, 0));
    platformEndX += outsideElementsWidth;
}

void PlatformBlockGenerator::SpawnMiddleElement() {
    if (!middleElement) throw std::invalid_argument(fmt::format("block \"{}\" has no middleElement", name()));
    Object& piece = addPiece(*middleElement.get(), platformEndX, glm::quat(1, 0, 0, 0));
    // The look is drawn only when the core services exist; without them the piece keeps the one it
    // was made with.
    if (CoreServices::exists())
        if (auto* look = piece.getInChildren<RandomSprite>(true)) look->LoadRandomSprite();
    platformEndX += middleElementWidth;
}

void PlatformBlockGenerator::SpawnRightElement() {
    if (!rightElement) throw std::invalid_argument(fmt::format("block \"{}\" has no rightElement", name()));
    const Object& piece = *rightElement.get();
    // The cursor is one full middle past the last middle's centre, so half a middle back is that
    // piece's edge. After a left edge and two middles it is 3.77, and the right piece is centred
    // at 3.3675. Unlike the others it keeps its template's own rotation.
    addPiece(piece, platformEndX - middleElementWidth / 2 + outsideElementsWidth / 2,
             piece.transform().localRotation());
    platformEndX += outsideElementsWidth;
}

}  // namespace zarn
