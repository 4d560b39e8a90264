#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace zarn {

class Random;
struct Time;

/// Where particles live once emitted: Local ones move with their emitter; World ones stay where they were let go.
enum class SimulationSpace { Local, World };

template <>
inline const EnumNames<SimulationSpace> enumNames<SimulationSpace>{{"Local", SimulationSpace::Local},
                                                                   {"World", SimulationSpace::World}};

/// A number of particles let go at a moment of each cycle.
struct ParticleBurst {
    float time = 0.0f;  ///< Seconds into the cycle.
    int count = 10;
    static void describe(Schema<ParticleBurst>& s) {
        s.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
    }
};

/// An emitter of small pictures that fly, fall, fade and die: dust, sparks, puffs, blood. It steps after the
/// frame's routines on game time (or real time with `unscaledTime`, for effects over a paused game), draws its
/// random numbers from the particles' own stream, and is drawn like any drawable.
///
/// Ranges are written "min max" (one number for both). Angles are degrees, 0 along +x, 90 straight up.
class ParticleSystem final : public Drawable {
public:
    // The cycle
    float duration = 1.0f;  ///< Seconds of one cycle of emission.
    bool loop = true;
    bool playOnAwake = true;  ///< Plays each time it is enabled.
    bool unscaledTime = false;
    // Emission
    bool emitting = true;  ///< Off: a playing system lets nothing new go.
    float rate = 10.0f;    ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    // Each particle at its start
    glm::vec2 startLifetime{1.0f};  ///< Seconds.
    glm::vec2 startSpeed{1.0f};     ///< World units a second.
    glm::vec2 startSize{0.2f};      ///< World units across.
    glm::vec2 startRotation{0.0f};  ///< Degrees.
    Color startColor = Color::white();
    float direction = 90.0f;  ///< The middle of the cone.
    float spread = 0.0f;      ///< Up to this many degrees to either side of `direction`.
    float radius = 0.0f;      ///< Particles start anywhere in a disc this wide around the emitter.
    // Over each particle's life
    glm::vec2 gravity{0.0f};            ///< World units a second, each second.
    Color colorStart = Color::white();  ///< Multiplies `startColor` at birth...
    Color colorEnd = Color::white();    ///< ...and at death, straight in between.
    float sizeStart = 1.0f;             ///< Multiplies the start size at birth...
    float sizeEnd = 1.0f;               ///< ...and at death.
    // The picture
    SpriteRef sprite;  ///< None: a soft round dot.
    SimulationSpace space = SimulationSpace::Local;
    Blend blend = Blend::Alpha;

    static void describe(Schema<ParticleSystem>& s);
    ~ParticleSystem() override;

    /// Starts emitting from the start of a cycle (nothing when it plays already).
    void play();
    /// Lets nothing new go; the particles alive live out their lives.
    void stop();
    /// Removes every particle at once.
    void clear();
    /// Lets `count` particles go now, playing or not.
    void emit(int count);
    /// Playing: emitting, or a finished single cycle whose particles still live.
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Advances this system (and with `withChildren` those below it) by `seconds`, whether the game runs or not.
    void simulate(float seconds, bool withChildren = true);

    /// Where the particles are now; empty when there are none.
    Rect bounds() const override;

    /// The stream the particles draw from; the app hands in the one it keeps for particles, and takes it back
    /// with forgetRandom before that stream goes. Until then, and after, a stream of seed 1.
    static void useRandom(Random& random);
    static void forgetRandom();
    static Random& random();

private:
    friend class Renderer;
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        Color color;
    };
    static void animateAll(const Time& time);

    void onEnable() override;
    void onDisable() override;
    void step(float seconds);
    void spawn(int count);
    void draw(Canvas& canvas) override;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool cycleDone_ = false;   ///< A single cycle has let go everything it will.
    float clock_ = 0.0f;       ///< Seconds into the cycle.
    float owed_ = 0.0f;        ///< Fraction of a particle the rate has accumulated.
    bool cycleStart_ = false;  ///< Bursts at the cycle's very start are still due.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace zarn
