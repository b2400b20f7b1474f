/*
 * Checks a two-position switch: where its knob stands, which face and colours it shows, and what
 * it reports to its subscriber. The fixture builds a track with two end markers, a knob and two
 * faces on the canvas of UiScene, hands them to the switch while the track is inactive, then
 * activates it and steps one frame. The tests act on the switch, move time by hand with Run or
 * Frame, and read the outcome from the images, the knob's position and the recorded changes.
 */
#include "game/ui/Switcher.h"

#include "engine/ui/Image.h"
#include "tests/game/ui/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tessera::Tests {
namespace {

// Red falls from 200 to 40 while green climbs from 40 to 200 and blue stays at 40, so a blend
// shows in two channels at once.
const Engine::Color Left = Engine::Color::FromRgba8(200, 40, 40);
const Engine::Color Right = Engine::Color::FromRgba8(40, 200, 40);

// A switch 100 canvas units long: ends at x -50 and +50, a knob 40 units wide
// gliding at 500 units a second (0.2 s end to end).
class SwitcherTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        Engine::GameObject& track = Element("Switch", {0.5F, 0.5F}, {140.0F, 50.0F});
        background = &track.AddComponent<Engine::Image>();
        Engine::GameObject& leftEnd = Element("LeftEnd", {0.5F, 0.5F}, {1.0F, 1.0F}, &track);
        leftEnd.GetTransform().SetLocalPosition({-50.0F, 0.0F, 0.0F});
        Engine::GameObject& rightEnd = Element("RightEnd", {0.5F, 0.5F}, {1.0F, 1.0F}, &track);
        rightEnd.GetTransform().SetLocalPosition({50.0F, 0.0F, 0.0F});
        Engine::GameObject& knob = Element("Knob", {0.5F, 0.5F}, {40.0F, 40.0F}, &track);
        knobImage = &knob.AddComponent<Engine::Image>();
        leftFace = &Element("OffFace", {0.0F, 0.0F}, {10.0F, 10.0F}, &track).AddComponent<Engine::Image>();
        leftFace->SetSprite(Solid("off", "#ff0000"));
        rightFace = &Element("OnFace", {0.0F, 0.0F}, {10.0F, 10.0F}, &track).AddComponent<Engine::Image>();
        rightFace->SetSprite(Solid("on", "#00ff00"));

        // The track is off while the switch is added, so its parts, colours and subscriber are all
        // in place before it first becomes active.
        track.SetActive(false);
        switcher = &track.AddComponent<UI::Switcher>();
        switcher->SetParts({&leftEnd, &rightEnd, &knob, leftFace, rightFace, knobImage});
        switcher->useColor = true;
        switcher->leftColor = Left;
        switcher->rightColor = Right;
        // These differ from the track's colours, so a mix-up of the two pairs would fail the
        // tests.
        switcher->buttonImageColorLeft = Engine::Color::FromRgba8(255, 0, 0);
        switcher->buttonImageColorRight = Engine::Color::FromRgba8(0, 255, 0);
        subscription = switcher->onChangeState.Subscribe([this](bool state) { changes.push_back(state); });
        track.SetActive(true);
        Frame();
    }

    // These pointers own nothing: the components belong to scene objects held by the base class's
    // host.
    Engine::Image* background = nullptr;
    Engine::Image* knobImage = nullptr;
    Engine::Image* leftFace = nullptr;
    Engine::Image* rightFace = nullptr;
    UI::Switcher* switcher = nullptr;
    Engine::Subscription subscription;
    // Keeps reports in order, so a test can check how many came as well as their values.
    std::vector<bool> changes;
};

// Alpha is not compared. The default tolerance is about two and a half steps of 255.
void ExpectColor(Engine::Color actual, Engine::Color expected, float tolerance = 0.01F) {
    EXPECT_NEAR(actual.R, expected.R, tolerance);
    EXPECT_NEAR(actual.G, expected.G, tolerance);
    EXPECT_NEAR(actual.B, expected.B, tolerance);
}

TEST_F(SwitcherTest, ItStartsOffAtTheLeftInTheLeftColour) {
    EXPECT_FALSE(switcher->state);
    EXPECT_NEAR(switcher->KnobPosition().X, -50.0F, 1e-4F);
    ExpectColor(background->GetColor(), Left);
    EXPECT_EQ(knobImage->GetSprite(), leftFace->GetSprite());
    EXPECT_EQ(knobImage->GetColor(), switcher->buttonImageColorLeft);
}

TEST_F(SwitcherTest, SwappingGlidesTheKnobAcrossBlendingTheTrackColour) {
    switcher->SwapState();
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(knobImage->GetSprite(), rightFace->GetSprite()) << "the look changes at once";
    EXPECT_EQ(knobImage->GetColor(), switcher->buttonImageColorRight);

    Run(0.1);
    const float x = switcher->KnobPosition().X;
    EXPECT_GT(x, -25.0F);
    EXPECT_LT(x, 25.0F);
    // The fraction comes from the knob's actual position, not the elapsed time, so the check does
    // not depend on the exact frame count. At x = 10, t is 0.6 and red should be 200 - 160 * 0.6 =
    // 104.
    const float t = (x + 50.0F) / 100.0F;
    ExpectColor(background->GetColor(),
                {Left.R + (Right.R - Left.R) * t, Left.G + (Right.G - Left.G) * t, Left.B + (Right.B - Left.B) * t, 1.0F});

    // This makes 0.3 s in all, past the 0.2 s that the whole glide takes.
    Run(0.2);
    EXPECT_NEAR(switcher->KnobPosition().X, 50.0F, 1e-4F);
    ExpectColor(background->GetColor(), Right);
}

TEST_F(SwitcherTest, AnInstantChangeSkipsTheGlide) {
    switcher->SetState(true, true);
    Frame();
    EXPECT_NEAR(switcher->KnobPosition().X, 50.0F, 1e-4F);
    // The request lasts for one change only: a frame later the flag is down again.
    EXPECT_FALSE(switcher->instantStateChange);
    EXPECT_TRUE(changes.empty()) << "set from code, not swapped";
}

TEST_F(SwitcherTest, AnOutsideTargetHoldsTheKnobAndKeepsTheState) {
    Engine::GameObject& target = Element("Hint", {0.5F, 0.5F}, {30.0F, 30.0F}, switcher->GetGameObject().Parent());
    // The target sits at the track's centre, halfway between the ends, which is why the knob is
    // expected at x = 0.
    target.GetTransform().SetPosition(switcher->GetGameObject().GetTransform().Position() + Engine::Vector3{0.0F, 0.0F, 0.0F});
    auto& hintImage = target.AddComponent<Engine::Image>();
    hintImage.SetSprite(Solid("hint", "#0000ff"));
    switcher->SetExternal(&target, &hintImage);
    EXPECT_EQ(knobImage->GetSprite(), hintImage.GetSprite());

    switcher->SwapState();
    EXPECT_FALSE(switcher->state) << "the outside target holds the knob";
    // The swap is still reported, but with the state that was kept.
    EXPECT_EQ(changes, std::vector<bool>{false});
    Run(0.3);
    EXPECT_NEAR(switcher->KnobPosition().X, 0.0F, 1e-3F) << "the knob went to the target";
}

TEST_F(SwitcherTest, EndsInOnePlaceLeaveTheTrackInTheLeftColour) {
    Engine::GameObject& track = switcher->GetGameObject();
    track.SetActive(false);
    // The end moves while the track is off, so the switch is enabled with both ends at x = -50.
    // The distance between them is then zero and gives no fraction to blend by.
    track.FindChild("RightEnd")->GetTransform().SetLocalPosition({-50.0F, 0.0F, 0.0F});
    track.SetActive(true);
    switcher->SwapState();
    Run(0.1);
    ExpectColor(background->GetColor(), Left);
}

}  // namespace
}  // namespace Tessera::Tests
