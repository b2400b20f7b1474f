/*
 * Checks the life of particles by stepping systems by hand and counting what is alive. Play starts
 * a system and lets a burst at time 0 go at once, Simulate advances its clock, and particles are
 * dropped when their lifetime is over. Positions are read indirectly: the system draws into a list
 * and the centres of the quads are compared in pixels.
 */
#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Engine::ParticleSystem;

// Particle logic needs no presentation: the scene holds the systems, Simulate advances them.
class Particles : public ::testing::Test {
protected:
    // Creates a system whose timings the tests count on: ten particles at 0 s and five at 0.6 s in
    // a cycle of 1 s, each living 0.5 s. Within a cycle the first ten are therefore gone before
    // the five appear.
    ParticleSystem& AddSystem(const char* name, Engine::GameObject* parent = nullptr) {
        auto& object = scene.CreateGameObject(name, parent);
        auto& system = object.AddComponent<ParticleSystem>();
        system.Main().Duration = 1.0F;
        system.Main().StartLifetime = 0.5F;
        system.Emission().Bursts = {{0.0F, 10}, {0.6F, 5}};
        return system;
    }

    Engine::Application app;
    Engine::Scene scene{app};
};

TEST_F(Particles, AOneShotBurstsOnceAndItsParticlesDieAtTheEndOfTheirLives) {
    auto& system = AddSystem("burst");
    system.Play(false);
    EXPECT_EQ(system.ParticleCount(), 10U) << "a burst at time 0 leaves with the play";
    system.Simulate(0.4F);
    EXPECT_EQ(system.ParticleCount(), 10U);
    system.Simulate(0.2F);  // 0.6 s: the first ten died, the second burst left
    EXPECT_EQ(system.ParticleCount(), 5U);
    system.Simulate(0.5F);  // 1.1 s: past the duration, nothing more
    EXPECT_EQ(system.ParticleCount(), 0U);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
    system.Simulate(2.0F);
    EXPECT_EQ(system.ParticleCount(), 0U);
}

TEST_F(Particles, ALoopingSystemBurstsAgainEveryCycle) {
    auto& system = AddSystem("loop");
    system.Main().IsLooping = true;
    system.Play(false);
    int emitted = static_cast<int>(system.ParticleCount());
    // Growth in the count stands for emission only because births and deaths fall in different
    // steps: bursts come at 0.6, 1.0, 1.6 s and so on, deaths at 0.5, 1.1, 1.5 s. Thirty steps
    // give 5 + 10 three times, 45, and the first 10 makes 55.
    for (int step = 0; step < 30; ++step) {  // three cycles of 0.1 s steps
        const auto before = system.ParticleCount();
        system.Simulate(0.1F);
        if (system.ParticleCount() > before) {
            emitted += static_cast<int>(system.ParticleCount() - before);
        }
    }
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(emitted, 3 * 15 + 10);  // the play's burst, then 15 per cycle (the fourth cycle's start included)
}

TEST_F(Particles, StopEndsTheEmissionButLetsParticlesFlyAndPlayGoesToTheChildren) {
    auto& parent = AddSystem("parent");
    auto& child = AddSystem("child", &parent.GetGameObject());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 10U);
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    child.Simulate(0.3F);
    EXPECT_EQ(child.ParticleCount(), 10U);
    // 0.8 s in all: past the 0.5 s lifetime and past 0.6 s, when a playing system would have
    // emitted five more.
    child.Simulate(0.5F);
    EXPECT_EQ(child.ParticleCount(), 0U) << "and the stopped system's second burst never comes";
    parent.Clear();
    EXPECT_EQ(parent.ParticleCount(), 0U);
}

// Where the particles are drawn: the centres of their quads, at 10 pixels per unit around pixel (100, 100).
std::vector<Engine::Vector2> Centres(const ParticleSystem& system) {
    Engine::DrawList list;
    list.Reset(200, 200, Engine::Color::Black());
    system.Draw(Engine::DrawContext{list, {10.0F, 0.0F, 0.0F, -10.0F, 100.0F, 100.0F}, 1.0F, {}, std::nullopt});
    std::vector<Engine::Vector2> centres;
    const auto& vertices = list.Vertices();
    // Each quad takes four vertices in corner order, so i and i + 2 are opposite corners and their
    // midpoint is the centre, even when the quad is rotated.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        centres.push_back({(vertices[i].X + vertices[i + 2].X) * 0.5F, (vertices[i].Y + vertices[i + 2].Y) * 0.5F});
    }
    return centres;
}

TEST_F(Particles, GravityPullsParticlesDownAndSpeedSendsThemOut) {
    auto& system = AddSystem("fountain");
    system.Main().StartSpeed = 0.0F;
    system.Main().GravityModifier = 1.0F;
    system.Emission().Bursts = {{0.0F, 1}};
    system.Play(false);
    // Velocity is updated before position, so even the first step moves the particle. The target's
    // y counts down, so falling raises the pixel value.
    system.Simulate(0.1F);
    const auto fallen = Centres(system);
    ASSERT_EQ(fallen.size(), 1U);
    EXPECT_FLOAT_EQ(fallen[0].X, 100.0F);
    EXPECT_NEAR(fallen[0].Y, 100.0F + 0.0981F * 10.0F, 1e-3F) << "one step of 0.1 s: v = 0.981, moved 0.0981 units";

    auto& ring = AddSystem("ring");
    ring.Main().StartSpeed = 2.0F;
    ring.Play(false);
    ring.Simulate(0.25F);
    for (const auto& centre : Centres(ring)) {
        EXPECT_NEAR(std::hypot(centre.X - 100.0F, centre.Y - 100.0F), 5.0F, 1e-3F) << "half a unit out, in every direction";
    }
}

TEST_F(Particles, TheLimitTheStartDelayAndBadStepsAreRespected) {
    auto& system = AddSystem("fountain");
    system.Main().MaxParticles = 4;
    system.Play(false);
    EXPECT_EQ(system.ParticleCount(), 4U);
    system.Emit(3);
    EXPECT_EQ(system.ParticleCount(), 4U);
    system.Main().StartDelay = 0.2F;
    system.Play(false);
    EXPECT_EQ(system.ParticleCount(), 4U) << "a start delay holds the burst back";
    system.Simulate(-1.0F);
    // NaN fails every ordered comparison, so a check for step <= 0 alone would let it through.
    system.Simulate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(system.ParticleCount(), 4U) << "times that are not a forward step are ignored";
}

}  // namespace
