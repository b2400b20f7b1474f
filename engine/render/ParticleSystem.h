#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A value drawn uniformly between two bounds for each particle.
struct FloatRange {
    float Min = 0.0F;
    float Max = 0.0F;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : Min(value), Max(value) {}  // NOLINT(google-explicit-constructor): a constant is a range
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}
};

// Bursts and streams of small sprites, simulated every frame on the scene's
// (scaled, unless asked otherwise) time. Particles live in the system's own
// space by default, so they follow its object; in world space they stay where
// they were emitted. Each system draws all its particles as one batch.
class ParticleSystem final : public Renderer {
public:
    struct MainModule {
        float Duration = 1.0F;  // seconds of one emission cycle
        bool IsLooping = false;
        bool PlayOnAwake = false;  // play whenever the object becomes active
        float StartDelay = 0.0F;
        FloatRange StartLifetime{1.0F};
        FloatRange StartSpeed{2.0F};     // units per second, away from the emission point
        FloatRange StartSize{0.2F};      // units, the particle's width and height
        FloatRange StartRotation{0.0F};  // degrees
        Color StartColor = Color::White();
        float GravityModifier = 0.0F;  // multiples of 9.81 units per second², downwards
        int MaxParticles = 1000;
        bool UseUnscaledTime = false;
        bool IsWorldSpace = false;
    };
    struct Burst {
        float Time = 0.0F;  // seconds into the cycle
        int Count = 10;
    };
    struct EmissionModule {
        bool IsEnabled = true;
        float RateOverTime = 0.0F;  // particles per second
        std::vector<Burst> Bursts;
    };
    // Particles start on a circle (or at its centre) and fly outwards within an arc.
    struct ShapeModule {
        float Radius = 0.0F;
        float ArcDegrees = 360.0F;
        float RotationDegrees = 0.0F;  // where the arc starts, counter-clockwise from +x
    };
    // Linear from the start value at birth to the end value at death; multiplies the start values.
    struct OverLifetimeModule {
        float SizeStart = 1.0F;
        float SizeEnd = 1.0F;
        float AlphaStart = 1.0F;
        float AlphaEnd = 1.0F;
    };

    MainModule& Main() { return _main; }
    const MainModule& Main() const { return _main; }
    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }
    ShapeModule& Shape() { return _shape; }
    OverLifetimeModule& OverLifetime() { return _overLifetime; }

    // None: a soft round dot.
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    // Restarts the emission cycle (particles in flight keep flying).
    void Play(bool withChildren = true);
    // Ends the emission; particles in flight live out their lifetime.
    void Stop(bool withChildren = true);
    // Removes every particle at once.
    void Clear(bool withChildren = true);
    // Emits now, outside the cycle.
    void Emit(int count);
    // Advances by an explicit time, as a frame would.
    void Simulate(float seconds);

    // Emitting: played, and within its duration or looping.
    bool IsPlaying() const { return _isPlaying; }
    // Playing, or particles still in flight.
    bool IsAlive() const { return _isPlaying || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }
    void SetRandomSeed(std::uint32_t seed) { _random = seed != 0 ? seed : 1; }

    void Draw(const DrawContext& context) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        Color Tint;
    };

    float Random01();
    float Pick(FloatRange range);
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& action);

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    OverLifetimeModule _overLifetime;
    std::shared_ptr<Sprite> _sprite;
    std::vector<Particle> _particles;
    bool _isPlaying = false;
    float _cycleTime = 0.0F;
    float _delayLeft = 0.0F;
    float _rateCarry = 0.0F;
    bool _isCycleFresh = false;
    std::uint32_t _random = 0;  // zero until the first draw, which seeds it from the creation order
};

}  // namespace Engine
