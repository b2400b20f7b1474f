/*
 * Simulates and draws short-lived particles. Play resets the cycle and runs a zero-length step;
 * Update then drives Simulate, which ages the living, removes the dead and, while playing, asks
 * Emit for the bursts and steady flow due in that step. Stop ends emission only, so particles in
 * flight live out their time. Draw turns each visible particle into one quad of the frame's
 * DrawList. IsWorldSpace decides the space positions are kept in, and Emit and Draw must agree on
 * it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Gravity = 9.81F;
constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0F;
constexpr int DotSize = 64;

// The default particle: a white dot with a soft edge.
const std::shared_ptr<Sprite>& Dot() {
    static const std::shared_ptr<Sprite> dot = [] {
        PixelImage pixels;
        pixels.Resize(DotSize, DotSize);
        const float centre = (DotSize - 1) * 0.5F;
        for (int y = 0; y < DotSize; ++y) {
            for (int x = 0; x < DotSize; ++x) {
                const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (DotSize * 0.5F);
                // Distance is 0 at the middle and 1 at the rim, so the dot is solid out to half
                // its radius and then fades: 0.75 gives an alpha of 0.5.
                const float alpha = std::clamp((1.0F - distance) * 2.0F, 0.0F, 1.0F);
                pixels.At(x, y) = (static_cast<std::uint32_t>(alpha * 255.0F) << 24) | 0x00FFFFFFU;
            }
        }
        return Sprite::FromPixels("Particle", std::move(pixels), {.PixelsPerUnit = DotSize, .Pivot = {0.5F, 0.5F}, .Border = {}});
    }();
    return dot;
}

std::uint32_t SeedFrom(std::uint64_t order) {
    const auto seed = static_cast<std::uint32_t>(order * 2654435761U);
    // Xorshift never leaves 0 once its state is 0, and Random01 reads 0 as not yet seeded, so a
    // zero product becomes 1.
    return seed != 0 ? seed : 1;
}

}  // namespace

float ParticleSystem::Random01() {
    // xorshift32: the effects' own stream, so they never disturb the game's random draws.
    if (_random == 0) {
        _random = SeedFrom(CreationOrder());
    }
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1U << 24);
}

float ParticleSystem::Pick(FloatRange range) {
    return range.Min + (range.Max - range.Min) * Random01();
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    std::vector<ParticleSystem*> systems;
    GetGameObject().GetComponentsInChildren<ParticleSystem>(systems, true);
    for (ParticleSystem* system : systems) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system._isPlaying = true;
        system._cycleTime = 0.0F;
        system._rateCarry = 0.0F;
        system._delayLeft = std::max(system._main.StartDelay, 0.0F);
        // With a start delay the zero step below returns early and leaves this set, so bursts at
        // time 0 still go out when the delay ends.
        system._isCycleFresh = true;
        // Bursts at time 0 leave at once, not a frame late.
        system.Simulate(0.0F);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // MaxParticles caps the living, not the total: with a cap of 100 and 95 alive, a request for
    // 10 gives 5.
    const int room = std::max(_main.MaxParticles, 0) - static_cast<int>(_particles.size());
    count = std::min(count, room);
    if (count <= 0) {
        return;
    }
    const Affine2 world = _main.IsWorldSpace ? RenderWorld::WorldMatrix(GetGameObject()) : Affine2{};
    const float arc = std::clamp(_shape.ArcDegrees, 0.0F, 360.0F);
    for (int i = 0; i < count; ++i) {
        // Each particle takes five random draws in a fixed order (angle, speed, lifetime, size,
        // rotation); moving one changes the look of an effect for the same seed.
        const float angle = (_shape.RotationDegrees + arc * Random01()) * DegreesToRadians;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        Particle particle{};
        particle.Position = direction * std::max(_shape.Radius, 0.0F);
        particle.Velocity = direction * Pick(_main.StartSpeed);
        // Converted once at birth, so later moves of the object leave particles already out where
        // they are.
        if (_main.IsWorldSpace) {
            particle.Position = world.Apply(particle.Position);
            particle.Velocity = world.ApplyVector(particle.Velocity);
        }
        // The floor keeps Draw's division of age by lifetime away from zero.
        particle.Lifetime = std::max(Pick(_main.StartLifetime), 0.001F);
        particle.Size = std::max(Pick(_main.StartSize), 0.0F);
        particle.Rotation = Pick(_main.StartRotation);
        particle.Tint = _main.StartColor;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0F) {
        return;
    }
    // Age what is in flight first, so particles born in this step start fresh.
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity.Y -= Gravity * _main.GravityModifier * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (!_isPlaying) {
        return;
    }
    float step = seconds;
    if (_delayLeft > 0.0F) {
        // Only the time left after the delay feeds emission: 0.3 of delay in a 0.5 step leaves
        // 0.2.
        const float used = std::min(_delayLeft, step);
        _delayLeft -= used;
        step -= used;
        if (_delayLeft > 0.0F) {
            return;
        }
    }
    const float duration = std::max(_main.Duration, 0.0F);
    // Emission covers the stretch from the old cycle time to the new one, cut at the cycle's end.
    // With a duration of 1, a looping system at 0.9 taking a step of 0.3 handles 0.9 to 1.0 first,
    // then 0 to 0.2 of the next cycle.
    float from = _cycleTime;
    float to = _cycleTime + step;
    // A long step may cross several cycles of a looping system; a stalled frame never emits more than a few.
    for (int cycle = 0; cycle < 4; ++cycle) {
        const float cycleEnd = std::min(to, duration);
        if (_emission.IsEnabled) {
            for (const Burst& burst : _emission.Bursts) {
                // A burst at the very start of a cycle leaves with the cycle's first step, once.
                const bool isDue = (burst.Time > from && burst.Time <= cycleEnd) || (_isCycleFresh && burst.Time == from);
                if (isDue) {
                    Emit(burst.Count);
                }
            }
            if (_emission.RateOverTime > 0.0F) {
                // The fraction is carried over: 10 per second at steps of 0.016 owes 0.16 a step,
                // so the seventh reaches 1.12, emits one and keeps 0.12. What Emit then refuses
                // for lack of room is not owed again.
                _rateCarry += (cycleEnd - from) * _emission.RateOverTime;
                const int whole = static_cast<int>(_rateCarry);
                _rateCarry -= static_cast<float>(whole);
                Emit(whole);
            }
        }
        _isCycleFresh = false;
        // A duration of 0 leaves after one pass, as subtracting it would never bring the time
        // down.
        if (to < duration || duration <= 0.0F) {
            break;
        }
        if (!_main.IsLooping) {
            _isPlaying = false;
            break;
        }
        from = 0.0F;
        to -= duration;
        _cycleTime = 0.0F;
        _isCycleFresh = true;
    }
    if (_isPlaying) {
        _cycleTime = std::min(to, duration);
        if (duration <= 0.0F && !_main.IsLooping) {
            _isPlaying = false;
        }
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_main.PlayOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    const Time& time = GetTime();
    Simulate(static_cast<float>(_main.UseUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

void ParticleSystem::Draw(const DrawContext& context) const {
    if (_particles.empty()) {
        return;
    }
    const Sprite* sprite = _sprite ? _sprite.get() : Dot().get();
    Affine2 toPixels = context.ToPixels;
    if (_main.IsWorldSpace) {
        // World-space particles already hold world positions, so the object's own matrix is undone
        // before ToPixels applies it again.
        toPixels = context.ToPixels * RenderWorld::WorldMatrix(GetGameObject()).Inverse();
    }
    // One texture size for the whole system, so every particle joins one batch.
    const float largest =
        std::max(_main.StartSize.Min, _main.StartSize.Max) * std::max({_overLifetime.SizeStart, _overLifetime.SizeEnd, 0.0F});
    const float pixelsPerUnit = toPixels.ApplyVector({1.0F, 0.0F}).Length();
    // Taken from the settings rather than the living particles, so ageing does not change it: a
    // start size of 0.5 growing to twice that, at 100 pixels per unit, asks for 100.
    const int raster = std::clamp(static_cast<int>(std::ceil(largest * pixelsPerUnit)), 1, DrawList::MaxRasterSize);
    const Vector2 aspect = sprite->WorldSize();
    const float wide = aspect.X >= aspect.Y ? 1.0F : aspect.X / aspect.Y;
    const float tall = aspect.Y >= aspect.X ? 1.0F : aspect.Y / aspect.X;
    const bool isUnrotated = std::abs(toPixels.B) < 1e-4F && std::abs(toPixels.C) < 1e-4F && toPixels.A > 0.0F && toPixels.D < 0.0F;
    for (const Particle& particle : _particles) {
        const float life = std::clamp(particle.Age / particle.Lifetime, 0.0F, 1.0F);
        const float size = particle.Size * (_overLifetime.SizeStart + (_overLifetime.SizeEnd - _overLifetime.SizeStart) * life);
        const float alpha = _overLifetime.AlphaStart + (_overLifetime.AlphaEnd - _overLifetime.AlphaStart) * life;
        if (size <= 0.0F) {
            continue;
        }
        if (context.Clip && !context.Clip->Contains(toPixels.Apply(particle.Position))) {
            continue;  // flown out of the clip
        }
        DrawVertex corners[4];
        ToVertexColor(particle.Tint, std::clamp(alpha, 0.0F, 1.0F) * context.Alpha, corners[0]);
        if (corners[0].A == 0) {
            continue;
        }
        const float halfX = size * 0.5F * wide;
        const float halfY = size * 0.5F * tall;
        const float radians = particle.Rotation * DegreesToRadians;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const Vector2 local[4] = {{-halfX, halfY}, {halfX, halfY}, {halfX, -halfY}, {-halfX, -halfY}};
        // Already counted from the texture's top, as DrawVertex wants, so V is not flipped here as
        // it is in DrawQuad.
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            const Vector2 rotated{local[i].X * c - local[i].Y * s, local[i].X * s + local[i].Y * c};
            const Vector2 p = toPixels.Apply(particle.Position + rotated);
            corners[i].X = p.X;
            corners[i].Y = p.Y;
            corners[i].U = uv[i][0];
            corners[i].V = uv[i][1];
            corners[i].R = corners[0].R;
            corners[i].G = corners[0].G;
            corners[i].B = corners[0].B;
            corners[i].A = corners[0].A;
        }
        context.List.AddQuad(sprite, raster, raster, corners, isUnrotated && particle.Rotation == 0.0F);
    }
}

}  // namespace Engine
