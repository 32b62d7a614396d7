#pragma once

#include "engine/particles/min_max_curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Throws out short-lived sprites, and starts over each time it is enabled. Lengths are world units, times its own
/// object's local scale, so one effect looks the same in the world and in a canvas; angles are degrees.
class ParticleSystem : public TintedRenderer {
public:
    struct Burst {
        static void Describe(Type<Burst>& type) { type.Field("time", &Burst::time).Field("count", &Burst::count); }

        float time = 0;
        int count = 0;
    };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting from the beginning. The particles already out live on.
    void Play();
    void Stop() { playing = false; }
    /// Goes on emitting from where it stands, if it had stopped; after its end, that is the beginning.
    void Resume() { playing = true; }
    void Clear() { particles.clear(); }
    /// Moves it on by that much, on top of what the frames do.
    void Simulate(float seconds);

    /// Moves every particle that fraction of its way to a point in the world.
    void PullTowards(Vec3 worldPoint, float fraction);

    bool IsPlaying() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;

    bool playOnEnable = true;
    bool emitting = true;
    bool loop = false;
    bool realTime = false;
    float duration = 1;
    MinMaxCurve delay;
    /// Particles a second.
    MinMaxCurve rate;
    /// Particles at the very start; `bursts` are for later ones.
    int burst = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    /// Where a particle starts: anywhere in `box`, then `radius` along its way.
    Vec2 box{};
    MinMaxCurve radius;
    /// Its way lies within `spread` about `direction`; 90 is up.
    float direction = 90;
    float spread = 360;
    MinMaxCurve speed = 1;
    MinMaxCurve lifetime = 1;
    /// Its width.
    MinMaxCurve size = 0.3f;
    MinMaxCurve angle;
    MinMaxCurve spin;
    /// Turns it so that its top leads.
    bool faceMotion = false;
    float gravity = 0;
    /// The share of its speed that it loses each second.
    float drag = 0;
    /// Leaves it behind when the object moves.
    bool worldSpace = false;

    /// Each particle gets one of each, by chance.
    std::vector<Ref<Sprite>> sprites;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    /// Over a particle's life, 0..1. An empty curve changes nothing.
    Curve sizeOverLife;
    Curve alphaOverLife;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        Color color;
        const Sprite* sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Emit(float from, float until);
    void Spawn(int count);
    float Scale() const;
    Mat4 ParticlesToWorld() const;

    std::vector<Particle> particles;
    bool playing = false;
    /// Since the start of this loop; negative during the delay.
    float time = 0;
    float owed = 0;
};

}  // namespace engine
