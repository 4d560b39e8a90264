/*
 * Fits the run's hero motor to the tutorial stage. Creation binds the rigid body and the visible
 * body and starts the routines, the start paints the sprites black and moves them to the stage's
 * layer, and each step is then passed on to the inherited Move. Trigger contacts are told apart by
 * tag and answered with spawned effects, which are put on the same layer so that the stage does
 * not cover them.
 */
#include "tutorials/stage/TutorialCharacterPlatformController.h"

#include <vector>

#include "core/ui/ObjectPoolExtensions.h"
#include "core/ui/ParticleSystemSortingLayerScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn {

namespace {
constexpr const char* bodyName = "CurrentCharacter";
constexpr const char* stageLayer = "UI";
constexpr int effectOrder = 2;

// Reuses a sorting component the object already has, so repeated calls do not stack copies. Both
// fields are set before UpdateSortingLayer, which takes no arguments.
void putOnStage(Object& o) {
    auto* sorting = o.get<ParticleSystemSortingLayerScript>();
    if (!sorting) sorting = &o.add<ParticleSystemSortingLayerScript>();
    sorting->SortingOrder = effectOrder;
    sorting->LayerName = stageLayer;
    sorting->UpdateSortingLayer();
}
}  // namespace

void TutorialCharacterPlatformController::describe(Schema<TutorialCharacterPlatformController>& s) {
    describeMotor(s);
    s.field("BonesFx", &TutorialCharacterPlatformController::BonesFx)
        .field("BloodFx", &TutorialCharacterPlatformController::BloodFx)
        .method("landEffect", &TutorialCharacterPlatformController::landEffect);
}

void TutorialCharacterPlatformController::onCreate() {
    _transform = object().self();
    rigBody = object().get<Rigidbody>();
    // Without a child of that name the object itself serves as the body, so takeBody gets one
    // either way.
    Object* body = object().child(bodyName);
    takeBody(body ? *body : object());
    startRoutines();
}

void TutorialCharacterPlatformController::onStart() {
    PlatformerCharacter2D::onStart();
    // Comes after the base start, so that an "AutoRoar" begun by then is ended.
    stop("AutoRoar");
    airControl = true;
    SetUILayerNameRecursive(object(), stageLayer);
    std::vector<SpriteRenderer*> sprites;
    object().getAllInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) sprite->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
}

// Goes down through objects without a sprite too, since their children may have one.
void TutorialCharacterPlatformController::SetUILayerNameRecursive(Object& root, const SortingLayer& layerName) {
    if (auto* sprite = root.get<SpriteRenderer>()) sprite->sortingLayer = layerName;
    for (const auto& child : root.children()) SetUILayerNameRecursive(*child, layerName);
}

void TutorialCharacterPlatformController::MoveTutorial(float newMove, bool crouch, bool jump, bool attack, bool down,
                                                       bool isTutorial) {
    // Set again before every step, so a different jumpForce left on the motor cannot change the
    // height of a tutorial jump.
    jumpForce = tutorialJumpForce;
    Move(newMove, crouch, jump, attack, down, isTutorial);
}

Object* TutorialCharacterPlatformController::spawnOverStage(const TemplateRef& fx, glm::vec3 at) {
    if (!fx) return nullptr;
    Object& made = Spawn(fx.object, at);
    putOnStage(made);
    // Just the first child is treated; other descendants keep their own sorting.
    if (!made.children().empty()) putOnStage(*made.children().front());
    return &made;
}

void TutorialCharacterPlatformController::onTriggerEnter(Collider& other) {
    Object& o = other.object();
    const glm::vec3 at(o.transform().position().x, o.transform().position().y, 0.0f);
    if (o.compareTag("BoneTunnel")) {
        spawnOverStage(BonesFx, at);
        spawnOverStage(BloodFx, at);
        // Switched off last, after its position was read. TutorialObstacle's reset shows an
        // obstacle named "BoneTunnel" again for the next pass.
        o.setActive(false);
    } else if (o.compareTag("Ptero")) {
        spawnOverStage(BloodFx, at);
    }
}

}  // namespace zarn
