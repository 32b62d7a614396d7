/*
 * Emits, moves and draws short-lived sprites. Each frame Update passes its time to Simulate, which
 * ages and moves the living particles, drops the expired ones, then advances the system's clock
 * and has Emit work out how many are due in that stretch. Spawn creates them with values drawn by
 * chance, and Draw turns each into a quad. Particles in world space carry their placement
 * themselves, while the others get it from ParticlesToWorld, so the scale must be applied in just
 * one of the two ways.
 */
#include "engine/particles/particle_system.h"

#include <random>

#include "engine/platform/platform.h"
#include "engine/render/texture_pages.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Apart from the game's own chance, so that adding an effect never changes how a battle goes.
struct ParticleChance {
    std::minstd_rand random{static_cast<std::uint32_t>(Platform::Current().seed)};
};

// From 0 up to 65535/65536, never 1, which keeps the index in OneOf below the size: with three
// choices the highest product is just under 3 and truncates to 2.
float Chance() {
    return static_cast<float>(PerEngine<ParticleChance>().random() % 65536) / 65536;
}

template <class T>
T OneOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[Truncate(Chance() * static_cast<float>(choices.size()))];
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Factor(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(life);
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Extends<TintedRenderer>().Field("playOnEnable", &Self::playOnEnable).Field("emitting", &Self::emitting);
    type.Field("loop", &Self::loop).Field("realTime", &Self::realTime).Field("duration", &Self::duration);
    type.Field("delay", &Self::delay).Field("rate", &Self::rate).Field("burst", &Self::burst);
    type.Field("bursts", &Self::bursts).Field("maxParticles", &Self::maxParticles);
    type.Field("box", &Self::box).Field("radius", &Self::radius).Field("direction", &Self::direction);
    type.Field("spread", &Self::spread).Field("speed", &Self::speed).Field("lifetime", &Self::lifetime);
    type.Field("size", &Self::size).Field("angle", &Self::angle).Field("spin", &Self::spin);
    type.Field("faceMotion", &Self::faceMotion).Field("gravity", &Self::gravity).Field("drag", &Self::drag);
    type.Field("worldSpace", &Self::worldSpace).Field("sprites", &Self::sprites).Field("colors", &Self::colors);
    type.Field("endColor", &Self::endColor).Field("sizeOverLife", &Self::sizeOverLife);
    type.Field("alphaOverLife", &Self::alphaOverLife).Action("Play", &Self::Play).Action("Stop", &Self::Stop);
}

void ParticleSystem::Play() {
    playing = true;
    // The delay is a negative clock: a delay of 2 starts at -2, and nothing is due until the clock
    // reaches 0.
    time = -delay.Evaluate(0, Chance());
    owed = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

// Stop alone would leave the particles already out in the list, to reappear when the object is
// enabled again.
void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    Simulate(realTime ? Time::UnscaledDelta() : Time::Delta());
}

float ParticleSystem::Scale() const {
    return std::abs(Owner().LocalScale().x);
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes the drag independent of the frame rate: two steps of half a second
    // keep the same share of speed as one whole second.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - Vec2(0, gravity * seconds);
        // World-space velocities are stored without the scale, so it is applied here; for the
        // others the drawing matrix scales the whole path.
        particle.position += particle.velocity * seconds * (worldSpace ? Scale() : 1);
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Stopping ends only the emission, since the particles have already moved by now.
    if (!playing || seconds <= 0) {
        return;
    }
    const float from = std::exchange(time, time + seconds);
    Emit(from, time);
    // With a duration of 1, a step of 0.3 from 0.9 emits for 0.9 to 1.2, wraps the clock to 0.2
    // and emits again for 0 to 0.2. Without a loop the clock returns to 0 and the second window is
    // empty. A duration of 0 never loops, which also keeps fmod from a zero divisor.
    if (time >= duration) {
        playing = loop && duration > 0;
        time = playing ? std::fmod(time, duration) : 0;
        Emit(0, time);
    }
}

void ParticleSystem::Emit(float from, float until) {
    // The clock still runs while this is off, but no particles are saved up for later.
    if (!emitting) {
        return;
    }
    // The start counts and the end does not, so a moment on the border of two steps fires in just
    // one of them.
    const auto passes = [&](float moment) { return moment >= from && moment < until; };
    // Only the part of the step inside the duration earns particles, which leaves out the delay.
    const float within = std::max(std::min(until, duration) - std::max(from, 0.0f), 0.0f);
    owed += within * rate.Evaluate(InverseLerp(0, duration, from), Chance());
    int count = Truncate(owed) + (passes(0) ? burst : 0);
    // The fraction is carried over, or low rates would never emit: at 5 a second, a step of 0.5
    // owes 2.5, spawns 2 and keeps 0.5, and the next one spawns 3.
    owed = glm::fract(owed);
    for (const Burst& later : bursts) {
        count += passes(later.time) ? later.count : 0;
    }
    // Particles above the limit are dropped, not postponed. A negative count, after the limit was
    // lowered, spawns none.
    Spawn(std::min(count, maxParticles - ParticleCount()));
}

void ParticleSystem::Spawn(int count) {
    // Curves are read at the system's clock, not at a particle's age, and each value takes a fresh
    // chance.
    const auto draw = [&](const MinMaxCurve& value) {
        return value.Evaluate(InverseLerp(0, duration, time), Chance());
    };
    for (int index = 0; index < count; ++index) {
        // Each of a burst takes a slice of its own, or a small one would often fly off to one side.
        const float slice = (static_cast<float>(index) + Chance()) / static_cast<float>(count);
        // With a spread of 360 and four particles, each gets its own quarter of the circle.
        const Vec2 way = Heading(direction + spread * (slice - 0.5f));
        const Vec2 inBox = box * Vec2{Chance() - 0.5f, Chance() - 0.5f};
        Particle particle{inBox + way * draw(radius),
                          way * draw(speed),
                          0,
                          draw(lifetime),
                          draw(size),
                          draw(angle),
                          draw(spin),
                          OneOf(colors),
                          OneOf(sprites).Get()};
        // The placement is fixed at birth, so later moves of the object leave the particle behind.
        // The velocity is only turned, because Simulate scales it at every step.
        if (worldSpace) {
            const Quat rotation = Owner().Rotation();
            particle.position = Owner().Position() + rotation * Vec3(particle.position * Scale(), 0);
            particle.velocity = rotation * Vec3(particle.velocity, 0);
        }
        particles.push_back(particle);
    }
}

Mat4 ParticleSystem::ParticlesToWorld() const {
    const Mat4 placed = glm::translate(Mat4(1), Owner().Position()) * glm::mat4_cast(Owner().Rotation());
    return worldSpace ? Mat4(1) : glm::scale(placed, Owner().LocalScale());
}

void ParticleSystem::PullTowards(Vec3 worldPoint, float fraction) {
    // The goal is brought into the space in which the positions are stored. A fraction of 1 puts
    // every particle on it; velocities stay as they are.
    const Vec2 goal = glm::inverse(ParticlesToWorld()) * Vec4(worldPoint, 1);
    for (Particle& particle : particles) {
        particle.position = Lerp(particle.position, goal, fraction);
    }
}

void ParticleSystem::Draw(Painter& painter) {
    painter.SetTransform(ParticlesToWorld());
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        Color shade = Lerp(particle.color, endColor.value_or(particle.color), life) * color;
        shade.a *= Factor(alphaOverLife, life);

        // The size is the width, and the height follows the picture: a sprite of 64 by 32 gives
        // (1, 0.5).
        const Vec2 shape = particle.sprite ? particle.sprite->size / particle.sprite->size.x : Vec2(1);
        const Vec2 fullSize = shape * particle.size * (worldSpace ? Scale() : 1);
        const Vec2 up = faceMotion ? Normalized(particle.velocity) : Heading(particle.angle + 90);
        // The first column is up turned a quarter clockwise: up (0, 1) gives right (1, 0).
        const glm::mat2 axes(Vec2(up.y, -up.x) * fullSize.x, up * fullSize.y);
        // Subtracting a half centres the quad on the particle, so it also grows about its centre.
        const auto corner = [&, growth = Factor(sizeOverLife, life)](Vec2 at) {
            return Painter::Corner{particle.position + axes * (at - 0.5f) * growth, at, shade};
        };
        painter.DrawPolygon(painter.Picture(particle.sprite, fullSize),
                            std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, shader);
    }
}

}  // namespace engine
