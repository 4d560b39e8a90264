#pragma once

#include <string>
#include <vector>

namespace zarn {

/// The values gathered for each channel of an AnimationTargets in one frame, with their weights: what the
/// playing clips of a layer (or of a whole player) say. Rebuilt every frame; see AnimationTargets for the
/// operations on it.
struct Pose {
    struct Slot {
        float value = 0.0f;                 ///< Blended channels: the weighted sum. Stepped ones: the heaviest value.
        float weight = 0.0f;                ///< Weight gathered; 0 means no clip spoke for the channel.
        float top = 0.0f;                   ///< Stepped channels: the weight of the value kept.
        const std::string* word = nullptr;  ///< Sprite channels: the name kept.
    };
    std::vector<Slot> slots;

    void clear(size_t channels) { slots.assign(channels, Slot{}); }
    bool touched(size_t channel) const { return channel < slots.size() && slots[channel].weight > 0.0f; }
};

}  // namespace zarn
