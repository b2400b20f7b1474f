/*
 * Checks that a sound request travels on the bus provided for the scene it is made in. Two scenes
 * of one application each get a SceneBus, and a Heard on each bus notes the clip names and
 * positions in order of arrival. Comparing whole lists shows that the right requests came and that
 * none strayed to the other scene.
 */
#include "game/audio/SoundRequest.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "game/configs/AudioClipConfig.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "tests/game/audio/SceneBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

std::shared_ptr<const Configs::AudioClipConfig> Clip(const std::string& name) {
    return std::make_shared<const Configs::AudioClipConfig>(name, "Sounds/" + name, 0.5F, false, false);
}

// What a bus hears, "none" for a request of no sound.
struct Heard {
    explicit Heard(Engine::MessageBus& bus)
        : Listening(bus.Receive<Messages::PlayAudioClipMessage>([this](const Messages::PlayAudioClipMessage& message) {
              Clips.push_back(message.Config() ? message.Config()->Name() : "none");
              Positions.push_back(message.Position());
          })) {}
    // The handler fills these through the captured this, so they are declared before the
    // subscription, to exist before it and outlive it, and a Heard must stay where it was made.
    std::vector<std::string> Clips;
    std::vector<Engine::Vector3> Positions;
    Engine::Subscription Listening;
};

TEST(SoundRequestTests, ARequestGoesOnTheBusOfItsOwnSceneOnlyAndNowhereWithoutOne) {
    Engine::Application app;
    Engine::Scene scene{app};
    Engine::Scene otherScene{app};
    Audio::RequestSound(scene, Clip("Lost"));  // no game yet: nobody to hear it, nothing breaks

    SceneBus game(scene);
    SceneBus otherGame(otherScene);
    Heard heard(game.Bus());
    Heard otherHeard(otherGame.Bus());
    Audio::RequestSound(scene, Clip("Merge"), {1.0F, 2.0F, 3.0F});
    Audio::RequestSound(scene, nullptr);
    Audio::RequestSound(otherScene, Clip("Drop"));

    EXPECT_EQ(heard.Clips, (std::vector<std::string>{"Merge", "none"}));
    EXPECT_EQ(heard.Positions, (std::vector<Engine::Vector3>{{1.0F, 2.0F, 3.0F}, {}}));
    EXPECT_EQ(otherHeard.Clips, (std::vector<std::string>{"Drop"}));
}

}  // namespace
}  // namespace Tessera::Tests
