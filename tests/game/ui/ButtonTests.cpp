/*
 * Checks the behaviours that can be attached to a button by sending pointer events through a scene
 * and reading back what changed: a scale, the events heard, the messages on the bus. In those
 * tests the button is placed at the centre, a frame runs, and then presses and releases follow,
 * each with a frame of its own. The sprite and caption tests call their components directly, and
 * the animation test only lets time pass.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/ButtonPlayClip.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/CustomButton.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIEventTrigger.h"
#include "tests/game/audio/SceneBus.h"
#include "tests/game/ui/UiScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

// Buttons sit at the screen's centre, where the pointer presses.
class ButtonTest : public UiScene {
protected:
    // The element is centred on the very point that Press uses and is 240 by 120, so a press lands
    // inside it. Tests that need the image fetch it back from the object.
    Engine::GameObject& CentreButton(const std::string& name) {
        Engine::GameObject& object = Element(name, {0.5F, 0.5F}, {240.0F, 120.0F});
        object.AddComponent<Engine::Image>();
        return object;
    }
    // The frame after the pushed event lets the scene handle it, so a test can check the effect as
    // soon as this returns. Release works the same way.
    void Press() {
        Pointer().PushPointerDown(ScreenPoint({0.5F, 0.5F}));
        Frame();
    }
    // By default the pointer goes up where it went down. Another fraction of the screen gives a
    // release away from the button.
    void Release(Engine::Vector2 fraction = {0.5F, 0.5F}) {
        Pointer().PushPointerUp(ScreenPoint(fraction));
        Frame();
    }
};

TEST_F(ButtonTest, ATwoStateButtonShowsTheFaceOfItsState) {
    Engine::GameObject& object = CentreButton("Sound");
    // Switched while its object never was active: the image is found all the same.
    object.SetActive(false);
    auto& button = object.AddComponent<UI::TwoStateButton>();
    const auto on = Solid("on", "#00ff00");
    const auto off = Solid("off", "#ff0000");
    button.SetOnSprite(on);
    button.SetOffSprite(off);
    auto* image = object.GetComponent<Engine::Image>();

    // The sequence covers both changes of state and also a repeat: the second false in a row must
    // leave the off sprite in place.
    for (const bool isOn : {true, false, false, true}) {
        button.Switch(isOn);
        EXPECT_EQ(image->GetSprite(), isOn ? on : off) << isOn;
    }
}

TEST_F(ButtonTest, APressShrinksTheButtonAndTheReleaseRestoresIt) {
    Engine::GameObject& object = CentreButton("Play");
    object.AddComponent<Engine::Button>();
    auto& scale = object.AddComponent<UI::ButtonScale>();
    // The scale is changed after ButtonScale was added but before the first frame, and 1.5 is
    // still expected as the start scale. Taking the start scale as early as AddComponent would
    // fail here.
    object.GetTransform().SetLocalScale({1.5F, 1.5F});
    Frame();

    Press();
    // A press shrinks to nine tenths of the start scale, not to a fixed size: 1.5 * 0.9 = 1.35.
    EXPECT_NEAR(object.GetTransform().LocalScale().X, 1.35F, 1e-5F);
    EXPECT_NEAR(scale.StartScale().X, 1.5F, 1e-5F);
    Release();
    EXPECT_NEAR(object.GetTransform().LocalScale().X, 1.5F, 1e-5F);
}

TEST_F(ButtonTest, ADisabledButtonKeepsItsSizeOnPressAndStillRestoresOnRelease) {
    Engine::GameObject& object = CentreButton("Play");
    Engine::GameObject& content = Element("Face", {0.5F, 0.5F}, {200.0F, 100.0F}, &object);
    // The face lies over most of the button, so it is taken out of raycasts to leave the press to
    // the button beneath.
    content.AddComponent<Engine::Image>().SetRaycastTarget(false);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetInteractable(false);
    auto& scale = object.AddComponent<UI::ButtonScale>();
    // With a content object set, the scaling applies to that child instead of the button's own
    // object, which is why the checks below read the content's scale.
    scale.SetContentSprite(&content);
    Frame();

    Press();
    EXPECT_EQ(content.GetTransform().LocalScale(), (Engine::Vector2{1.0F, 1.0F}));
    // The content was left at some other size meanwhile: the release puts back the remembered scale.
    content.GetTransform().SetLocalScale({0.5F, 0.5F});
    Release();
    EXPECT_EQ(content.GetTransform().LocalScale(), (Engine::Vector2{1.0F, 1.0F}));
}

TEST_F(ButtonTest, ACustomButtonReportsPressReleaseAndClickOnlyWhileItReacts) {
    Engine::GameObject& object = CentreButton("Hold");
    auto& button = object.AddComponent<UI::CustomButton>();
    std::vector<std::string> heard;
    auto down = button.PointerDown.Subscribe([&] { heard.push_back("down"); });
    auto up = button.PointerUp.Subscribe([&] { heard.push_back("up"); });
    auto click = button.OnClick().Subscribe([&] { heard.push_back("click"); });
    Frame();

    Press();
    Release();
    // The order matters as well as the set: the release is reported before the click it completes.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));

    heard.clear();
    Press();
    // This point, near a corner of the screen, is well outside the button. The button that took
    // the press still hears the release.
    Release({0.05F, 0.05F});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"})) << "released elsewhere: no click";

    heard.clear();
    // Switching interaction off silences all three events, not just the click.
    button.SetInteractable(false);
    Press();
    Release();
    EXPECT_TRUE(heard.empty());
}

TEST_F(ButtonTest, AnEventTriggerNamesItselfAsTheSender) {
    Engine::GameObject& object = CentreButton("Tap");
    auto& trigger = object.AddComponent<UI::UIEventTrigger>();
    std::vector<std::string> heard;
    auto down =
        trigger.PointerDown.Subscribe([&](UI::UIEventTrigger& sender) { heard.push_back("down " + sender.GetGameObject().Name()); });
    auto up = trigger.PointerUp.Subscribe([&](UI::UIEventTrigger& sender) { heard.push_back("up " + sender.GetGameObject().Name()); });
    Frame();

    Press();
    // The pointer moves between press and release, and the exact comparison below proves that the
    // move adds no event of its own.
    Pointer().PushPointerMove(ScreenPoint({0.6F, 0.6F}));
    Frame();
    Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down Tap", "up Tap"}));
}

TEST_F(ButtonTest, AnAnimatedButtonPunchesItsScaleOnceAndSettles) {
    Engine::GameObject& object = CentreButton("Reward");
    object.AddComponent<UI::ButtonAnimation>(tweens);
    Frame();
    // The maximum starts at the resting scale, so only growth beyond 1 can raise it. Sampling
    // every one of the 20 frames catches the peak wherever it falls, while a single reading could
    // miss it.
    float largest = 1.0F;
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        largest = std::max(largest, object.GetTransform().LocalScale().X);
    }
    EXPECT_GT(largest, 1.2F);
    Run(0.4);
    EXPECT_NEAR(object.GetTransform().LocalScale().X, 1.0F, 1e-4F);
}

TEST_F(ButtonTest, EachClickAsksForTheClickSound) {
    Engine::GameObject& object = CentreButton("Close");
    object.AddComponent<Engine::Button>();
    const auto clip = std::make_shared<const Configs::AudioClipConfig>("ButtonClip", "Audio/Click", 1.0F, false, false);
    object.AddComponent<UI::ButtonPlayClip>(clip);
    std::vector<std::shared_ptr<const Configs::AudioClipConfig>> asked;
    SceneBus game(*scene);
    auto listening = game.Bus().Receive<Messages::PlayAudioClipMessage>(
        [&](const Messages::PlayAudioClipMessage& message) { asked.push_back(message.Config()); });
    Frame();

    Press();
    Release();
    Press();
    Release();
    ASSERT_EQ(asked.size(), 2U);
    // Comparing shared pointers compares addresses, so the message must carry the very config
    // object given to the component, not an equal copy.
    EXPECT_EQ(asked[0], clip);
    EXPECT_EQ(asked[1], clip);

    // A button without a clip is silent: it must not ask for "no sound", which would stop the music.
    object.GetComponent<UI::ButtonPlayClip>()->SetAudioClipConfig(nullptr);
    // Two sounds were asked for before the clip was removed, so a count that stays at 2 shows that
    // this third click asked for none.
    Press();
    Release();
    EXPECT_EQ(asked.size(), 2U);
}

TEST_F(ButtonTest, ACaptionButtonSetsItsPartsAndSkipsTheMissingOnes) {
    Engine::GameObject& object = CentreButton("Yes");
    auto& button = object.AddComponent<Engine::Button>();
    auto& text = Element("Caption", {0.5F, 0.5F}, {200.0F, 80.0F}, &object).AddComponent<Engine::Label>();
    auto& caption = object.AddComponent<UI::UIButton>();
    caption.SetParts(&button, object.GetComponent<Engine::Image>(), &text);

    caption.SetText("Yes");
    caption.SetColor(Engine::Color::FromRgba8(10, 20, 30));
    caption.SetInteractable(false);
    EXPECT_EQ(text.Text(), "Yes");
    EXPECT_EQ(object.GetComponent<Engine::Image>()->GetColor(), Engine::Color::FromRgba8(10, 20, 30));
    EXPECT_FALSE(button.IsInteractable());

    // All three parts are now missing, so each setter below has to skip its own. The label still
    // exists in the scene, and its unchanged "Yes" shows that the component let go of the old
    // pointer.
    caption.SetParts(nullptr, nullptr, nullptr);
    caption.SetText("No");
    caption.SetColor(Engine::Color::Black());
    caption.SetInteractable(true);
    EXPECT_EQ(text.Text(), "Yes");
}

}  // namespace
}  // namespace Tessera::Tests
