#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// One piece of the collection wall: dark and small until the hero has found it in a run, then lit and larger.
class CollectionObject final : public Component {
public:
    enum class CollectionState { LOCKED = 0, UNLOCKED = 1 };

    static constexpr const char* particlePath = "CaveScene/Collection/ParticleCollection";
    static constexpr float particleSeconds = 3.0f;

    static void describe(Schema<CollectionObject>& s);

    CollectionState state() const { return currentState; }
    /// Also gives the piece its look.
    void setState(CollectionState value);

    /// The sparkle over a piece just found, gone after three seconds.
    void startNewCollectionUnlockedAnimation();

    CollectionState currentState = CollectionState::LOCKED;

private:
    Routine fadeAway(Ref<Object> sparkle);
};

template <>
inline const EnumNames<CollectionObject::CollectionState> enumNames<CollectionObject::CollectionState>{
    {"LOCKED", CollectionObject::CollectionState::LOCKED}, {"UNLOCKED", CollectionObject::CollectionState::UNLOCKED}};

}  // namespace zarn
