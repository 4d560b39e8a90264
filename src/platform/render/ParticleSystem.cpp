/*
 * Spawns, moves and draws particles. Enabled systems stand in one shared list, which animateAll
 * steps with scaled or unscaled time as each asks. A step ages, drops and moves the living
 * particles first and then runs the emission clock, which spawns new ones. Playing governs
 * emission alone: after a stop, particles already out live on to the end of their lifetime.
 * Positions are in object or world units depending on space, and spawning, bounds and drawing must
 * agree on that choice.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/system/Random.h"

namespace zarn {

namespace {

/// Enabled systems on active objects, in the order they were enabled.
std::vector<ParticleSystem*>& systems() {
    static std::vector<ParticleSystem*> all;
    return all;
}

// Borrowed, not owned: whoever hands it in must call forgetRandom before it goes away.
Random* handedRandom = nullptr;

constexpr float shortestCycle = 0.01f;  // a cycle of no length would loop forever

}  // namespace

void ParticleSystem::describe(Schema<ParticleSystem>& s) {
    describeDrawable(s);
    s.field("duration", &ParticleSystem::duration).field("loop", &ParticleSystem::loop);
    s.field("playOnAwake", &ParticleSystem::playOnAwake).field("unscaledTime", &ParticleSystem::unscaledTime);
    s.field("emitting", &ParticleSystem::emitting).field("rate", &ParticleSystem::rate);
    s.field("bursts", &ParticleSystem::bursts).field("maxParticles", &ParticleSystem::maxParticles);
    s.field("startLifetime", &ParticleSystem::startLifetime).field("startSpeed", &ParticleSystem::startSpeed);
    s.field("startSize", &ParticleSystem::startSize).field("startRotation", &ParticleSystem::startRotation);
    s.field("startColor", &ParticleSystem::startColor).field("direction", &ParticleSystem::direction);
    s.field("spread", &ParticleSystem::spread).field("radius", &ParticleSystem::radius);
    s.field("gravity", &ParticleSystem::gravity);
    s.field("colorStart", &ParticleSystem::colorStart).field("colorEnd", &ParticleSystem::colorEnd);
    s.field("sizeStart", &ParticleSystem::sizeStart).field("sizeEnd", &ParticleSystem::sizeEnd);
    s.field("sprite", &ParticleSystem::sprite).field("space", &ParticleSystem::space);
    s.field("blend", &ParticleSystem::blend);
}

// The list holds bare pointers, so a system still in it must leave before its memory goes.
ParticleSystem::~ParticleSystem() { std::erase(systems(), this); }

void ParticleSystem::useRandom(Random& random) { handedRandom = &random; }

void ParticleSystem::forgetRandom() { handedRandom = nullptr; }

Random& ParticleSystem::random() {
    static Random fallback(1);
    return handedRandom ? *handedRandom : fallback;
}

void ParticleSystem::animateAll(const Time& time) {
    // Indices, not iterators: nothing here adds systems, but a step must never see the list move under it.
    auto& all = systems();
    for (size_t i = 0; i < all.size(); ++i) {
        ParticleSystem* p = all[i];
        if (p->isActiveAndEnabled() && !p->destroyed()) p->step(p->unscaledTime ? time.unscaledDelta : time.delta);
    }
}

void ParticleSystem::onEnable() {
    // A system listed twice would be stepped twice a frame.
    if (std::find(systems().begin(), systems().end(), this) == systems().end()) systems().push_back(this);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    std::erase(systems(), this);
    stop();
    clear();
}

void ParticleSystem::play() {
    // Playing again while playing does not restart the cycle; stop first for that.
    if (playing_) return;
    playing_ = true;
    cycleDone_ = false;
    cycleStart_ = true;
    clock_ = 0.0f;
    owed_ = 0.0f;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

// Works whether or not the system is playing, but maxParticles still limits it.
void ParticleSystem::emit(int count) { spawn(count); }

void ParticleSystem::simulate(float seconds, bool withChildren) {
    if (!withChildren) return step(seconds);
    std::vector<ParticleSystem*> all;
    object().getAllInChildren(all);
    // Added only if the search did not return it, so that this system is stepped exactly once.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    for (ParticleSystem* p : all) p->step(seconds);
}

void ParticleSystem::step(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles_) p.age += seconds;
    // The dead go before the move, so no particle is moved past its lifetime.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& p : particles_) {
        // Velocity changes first and the move uses the new one: from rest, a gravity of -10 over
        // 0.1 seconds gives a velocity of -1 and a move of -0.1.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }

    if (playing_ && !cycleDone_) {
        const float cycle = std::max(duration, shortestCycle);
        float from = clock_;
        float to = clock_ + seconds;
        // Splits the step at the ends of cycles. With a duration of 1, a clock at 0.9 and a step
        // of 0.3, the first round covers 0.9 to 1.0 and the second 0 to 0.2, where the clock
        // stays.
        while (true) {
            const float end = std::min(to, cycle);
            if (emitting) {
                // The fraction is carried over: a rate of 30 over 0.05 seconds owes 1.5, so one is
                // spawned and 0.5 waits for the next step.
                owed_ += rate * (end - from);
                // A hair of slack, so that 30 a second for a second is 30 despite the sums' rounding.
                const int now = static_cast<int>(std::floor(owed_ + 1e-4f));
                owed_ -= static_cast<float>(now);
                int due = now;
                // The start of the span is left out and its end counted, so a burst on the border
                // of two steps fires once. At the start of a cycle the start counts as well, or a
                // burst at time 0 would not fire.
                for (const ParticleBurst& b : bursts)
                    if ((b.time > from || (cycleStart_ && b.time >= from)) && b.time <= end) due += b.count;
                // Spawned after the living were moved, so newcomers start at age 0 and first move
                // in the next step.
                spawn(due);
            }
            cycleStart_ = false;
            // A step that ends exactly on the cycle's end goes on below. When looping, it takes
            // one more round of no length, which fires the new cycle's bursts at 0 and clears
            // cycleStart_ so that they do not repeat.
            if (to < cycle) {
                clock_ = to;
                break;
            }
            if (!loop) {
                cycleDone_ = true;
                clock_ = cycle;
                break;
            }
            from = 0.0f;
            to -= cycle;
            cycleStart_ = true;
        }
    }
    // A system that does not loop counts as playing until its last particle is gone.
    if (cycleDone_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::spawn(int count) {
    // With 95 alive and a maximum of 100, a request for 10 spawns 5; at or over the maximum the
    // count drops to 0 or below and nothing happens.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    Random& r = random();
    const glm::mat4& toWorld = transform().localToWorld();
    const float worldScale = std::abs(transform().lossyScale().y);
    for (int i = 0; i < count; ++i) {
        Particle p{};
        p.lifetime = r.range(startLifetime.x, startLifetime.y);
        const float speed = r.range(startSpeed.x, startSpeed.y);
        p.size = r.range(startSize.x, startSize.y);
        p.rotation = r.range(startRotation.x, startRotation.y);
        // In degrees: a direction of 90 with a spread of 10 gives angles from 80 to 100.
        const float angle = glm::radians(direction + r.range(-spread, spread));
        glm::vec2 offset(0.0f);
        if (radius > 0.0f) {
            // The square root spreads them evenly over the disc rather than crowding its middle.
            const float around = r.range(0.0f, 6.2831853f);
            offset = glm::vec2(std::cos(around), std::sin(around)) * radius * std::sqrt(r.value());
        }
        p.position = offset;
        p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        if (space == SimulationSpace::World) {
            // Taken into the world once, at birth, so the object can move on without dragging the
            // particle along.
            p.position = glm::vec2(toWorld * glm::vec4(offset, 0.0f, 1.0f));
            // The last 0 keeps the object's position out of the velocity; rotation and scale still
            // apply.
            p.velocity = glm::vec2(toWorld * glm::vec4(p.velocity, 0.0f, 0.0f));
            p.size *= worldScale;
        }
        p.color = startColor;
        // Leaves out lifetimes of zero or less, because drawing divides by the lifetime.
        if (p.lifetime > 0.0f) particles_.push_back(p);
    }
}

Rect ParticleSystem::bounds() const {
    Rect b;
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        b.grow(p.position);
        largest = std::max(largest, p.size);
    }
    if (b.empty()) return b;
    // Room for the largest particle turned any way.
    const float pad = largest * std::max(sizeStart, sizeEnd) * 0.71f;
    // A unit square turned by 45 degrees reaches about 0.707 from its centre, which the factor
    // 0.71 covers.
    b = Rect::of(b.min - pad, b.max + pad);
    if (space == SimulationSpace::World) return b;
    const glm::mat4& m = transform().localToWorld();
    Rect world;
    // All four corners are needed, since under a rotation any of them may lie furthest out.
    for (glm::vec2 c : {b.min, b.max, glm::vec2(b.min.x, b.max.y), glm::vec2(b.max.x, b.min.y)})
        world.grow(glm::vec2(m * glm::vec4(c, 0.0f, 1.0f)));
    return world;
}

void ParticleSystem::draw(Canvas& canvas) {
    if (particles_.empty()) return;
    const Texture* texture = sprite ? sprite->atlas().texture() : Renderer::current().dot();
    if (!texture) return;
    // The picture's corners in source-image pixels and its shape.
    glm::vec2 imageMin(0.0f), imageMax(texture->size());
    glm::vec2 shape(1.0f);
    if (sprite) {
        const PixelRect& r = sprite->rect();
        const float h = static_cast<float>(sprite->textureSize().y);
        // Turns the rectangle's y, counted from the bottom, into the image's, counted from the
        // top: in a picture 100 high, y 10 with height 20 becomes 70 to 90.
        imageMin = {r.x, h - r.y - r.height};
        imageMax = {r.x + r.width, h - r.y};
        const float longest = std::max(r.width, r.height);
        if (longest <= 0) return;
        // The longer side becomes 1, so a 64 by 32 sprite has the shape 1 by 0.5 and a particle's
        // size is its longer side.
        shape = glm::vec2(r.width, r.height) / longest;
    }
    // In the same order as the corners below: bottom left, bottom right, top right, top left.
    const glm::vec2 uv[4] = {texture->uv({imageMin.x, imageMax.y}), texture->uv(imageMax),
                             texture->uv({imageMax.x, imageMin.y}), texture->uv(imageMin)};
    // World particles already have the object's transform in them, so they need the view alone.
    const glm::mat4 toPixels = space == SimulationSpace::Local ? canvas.toPixels(object()) : canvas.view();

    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * (sizeStart + (sizeEnd - sizeStart) * t);
        const auto color = (p.color * Color::lerp(colorStart, colorEnd, t)).toBytes();
        const glm::vec2 half = shape * size * 0.5f;
        const float a = glm::radians(p.rotation);
        const glm::vec2 across(std::cos(a), std::sin(a));
        // A quarter turn from across, so the quad keeps its right angles at any rotation.
        const glm::vec2 up(-across.y, across.x);
        const glm::vec2 corners[4] = {-across * half.x - up * half.y, across * half.x - up * half.y,
                                      across * half.x + up * half.y, -across * half.x + up * half.y};
        const int base = static_cast<int>(vertices_.size());
        for (int c = 0; c < 4; ++c) {
            const glm::vec4 px = toPixels * glm::vec4(p.position + corners[c], 0.0f, 1.0f);
            vertices_.push_back({glm::vec2(px), color, uv[c]});
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2, in the index pattern by
        // which addClipped recognises a quad and keeps an upright one whole.
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    canvas.triangles(*texture, blend, vertices_, indices_);
}

}  // namespace zarn
