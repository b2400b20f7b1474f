/*
 * Builds the smallest world in which the tutorial overlay can run, and offers builders for the
 * script steps that tests feed to a tutorial. The constructor creates the overlay's objects under
 * one root, hands them over as a single set of parts and keeps a pointer to the next button. A
 * test then sets the completion count in the profile and raises clicks by hand. The step builders
 * return plain data and need no world.
 */
#pragma once

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "engine/core/Application.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/configs/ActionType.h"
#include "game/configs/GamePlayConfig.h"
#include "game/configs/TutorialConfig.h"
#include "game/profile/MemoryUserProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/UITutorial.h"
#include "tests/game/gameplay/RulesTestSupport.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tessera::Tests {

// The tutorial without a game: a scene, the bus, a profile in memory, and an
// overlay made of bare objects (no pictures, no layout) whose buttons the
// test presses by raising their clicks.
struct TutorialWorld {
    TutorialWorld() {
        Engine::GameObject& root = scene.CreateGameObject("UITutorial");
        Tutorial::UITutorial::Parts parts;
        for (int i = 0; i < 3; ++i) {
            parts.Messages.push_back({nullptr, fmt::format("message_{}", i), ""});
        }
        parts.Balloon = &scene.CreateGameObject("Balloon", &root);
        parts.BalloonImage = &parts.Balloon->AddComponent<Engine::Image>();
        parts.BalloonText = &scene.CreateGameObject("Text", parts.Balloon).AddComponent<Engine::Label>();
        parts.Image20 = &scene.CreateGameObject("Image20", &root);
        parts.HandHolder = &scene.CreateGameObject("Hand", &root);
        parts.NextButton = &scene.CreateGameObject("ButtonNext", &root).AddComponent<Engine::Button>();
        parts.SkipButton = &scene.CreateGameObject("ButtonSkipAll", &root).AddComponent<Engine::Button>();
        Overlay = &root.AddComponent<Tutorial::UITutorial>(tweens);
        Overlay->SetParts(std::move(parts));
        // The parts have been moved into the overlay by now, so the button is looked up again
        // through the tree: from the hand holder up to the root, then down by name. Renaming the
        // "ButtonNext" object above breaks this lookup.
        Next = Overlay->HandHolder()->Parent()->FindChild("ButtonNext")->GetComponent<Engine::Button>();
    }

    const std::string& CompleteUid() const { return config->TutorialComplete()->Uid(); }
    int Count(const std::string& uid) const { return profile.Count(uid); }
    void SetComplete(int count) { profile.Inventory().Inventory().UpdateConsumables({{CompleteUid(), count}}); }
    void ClickNext() { Next->OnClick().Raise(); }

    // Members are built in this order: the scene takes the application and the profile takes the
    // bus, so each must stay below what it is given. The constructor's body runs after all of
    // them.
    Engine::Application app;
    Engine::Scene scene{app};
    Engine::TweenManager tweens;
    Engine::MessageBus bus;
    Profile::MemoryUserProfile profile{bus};
    std::shared_ptr<const Configs::GamePlayConfig> config = MakeGamePlayConfig();
    Tutorial::UITutorial* Overlay = nullptr;
    Engine::Button* Next = nullptr;
};

// Steps in the script's terms, for building scripts in tests.
inline Configs::ActionData Act(Configs::ActionType type, std::string arguments = {}) {
    return {"", "", type, std::move(arguments)};
}
inline Configs::ActionData ShowMessage(int id) {
    // The doubled braces are how fmt writes a literal brace, so ShowMessage(2) yields
    // {"MessageId":2,"IsShowNextButton":true}.
    return Act(Configs::ActionType::Message, fmt::format(R"({{"MessageId":{},"IsShowNextButton":true}})", id));
}
inline Configs::ActionData WaitNext() {
    return Act(Configs::ActionType::WaitAction, "{}");
}
inline Configs::TutorialStepData Step(int id, int next, std::vector<Configs::ActionData> before,
                                      std::vector<Configs::ActionData> after = {}) {
    return {"", "", id, next, "", std::move(before), std::move(after)};
}

}  // namespace Tessera::Tests
