#include "game/tutorial/UITutorialTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tutorial/UITutorial.h"
#include "game/ui/KeyButton.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/WindowFocus.h"
#include "game/ui/WindowSkin.h"

#include <array>
#include <string>

namespace Tessera::Tutorial {

namespace {

using Engine::Color;
using Engine::Vector2;
using UI::TemplateParts::AddImage;
using UI::TemplateParts::Placed;
using UI::TemplateParts::Stretched;
namespace Theme = UI::Theme;

constexpr Vector2 Centre = UI::WindowSkin::Centre;

struct MessageArt {
    const char* Picture;
    const char* TextId;
    const char* KeysTextId;  // "" when the words name no finger
};

// In the order of the script's message ids.
constexpr std::array<MessageArt, 8> Messages = {{
    {"MessagePiece", "tutorial_welcome", "tutorial_welcome_keys"},
    {"MessageMerge", "tutorial_merge", "tutorial_merge_keys"},
    {"MessageStack", "tutorial_stack", "tutorial_stack_keys"},
    {"MessageBlock", "tutorial_block", ""},
    {"MessageLines", "tutorial_lines", ""},
    {"MessageTop", "tutorial_top", ""},
    {"MessageBoosters", "tutorial_boosters", "tutorial_boosters_keys"},
    {"MessagePlayOn", "tutorial_play_on", ""},
}};

// Over the board's four top rows (the board's top edge is 480 above the design's centre).
constexpr Vector2 BalloonCentre{0.0F, 305.0F};
constexpr Vector2 BalloonSize{700.0F, 330.0F};
// The hand picture's fingertip, from its centre, for a hand of HandSize (its art is 128 square with the tip at 58, 6).
constexpr float HandSize = 120.0F;
constexpr Vector2 HandFromTip{(64.0F - 58.0F) * HandSize / 128.0F, -(64.0F - 6.0F) * HandSize / 128.0F};

}  // namespace

UITutorial& BuildTutorialOverlay(Engine::Scene& scene, UI::WindowSkin& skin, Engine::GameObject& frame) {
    Engine::GameObject& root = Stretched(scene, "UITutorial", frame);
    UITutorial::Parts parts;
    for (const auto& message : Messages) {
        parts.Messages.push_back({skin.Load(std::string("Sprites/Tutorial/") + message.Picture), message.TextId, message.KeysTextId});
    }

    Engine::GameObject& balloon = Placed(scene, "Balloon", root, Centre, BalloonCentre, BalloonSize);
    AddImage(balloon, skin.Panel(), Color::White(), Engine::Image::ImageType::Sliced);
    Engine::GameObject& picture = Placed(scene, "Picture", balloon, Centre, {-220.0F, 25.0F}, {190.0F, 190.0F});
    parts.BalloonImage = &AddImage(picture, nullptr);
    parts.BalloonImage->SetPreserveAspect(true);
    parts.BalloonImage->SetRaycastTarget(false);
    // The message names its words when it shows (UITutorial::SetMessage).
    Engine::Label& words = skin.TextById(scene, "Text", balloon, {105.0F, 40.0F}, {420.0F, 200.0F}, "", 34, Theme::Ink, true, 20);
    words.SetWrapping(true);
    words.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    parts.BalloonText = &words;
    parts.Balloon = &balloon;
    parts.NextButton =
        &skin.CaptionButton(scene, "ButtonNext", balloon, {215.0F, -110.0F}, {220.0F, 80.0F}, skin.GreenButton(), "tutorial_next", 34);
    parts.NextButton->GetGameObject().AddComponent<UI::KeyButton>();

    // In the balloon's free corner, but not part of it: it shows before any message does.
    parts.SkipButton = &skin.CaptionButton(scene, "ButtonSkipAll", root, BalloonCentre + Vector2{-200.0F, -115.0F}, {260.0F, 64.0F},
                                           skin.OrangeButton(), "tutorial_skip", 26);

    Engine::GameObject& image20 = Placed(scene, "Image20", root, Centre, {-300.0F, 440.0F}, {96.0F, 96.0F});
    AddImage(image20, skin.Piece(20)).SetRaycastTarget(false);
    parts.Image20 = &image20;

    Engine::GameObject& hand = Placed(scene, "Hand", root, Centre, {}, {0.0F, 0.0F});
    Engine::GameObject& handPicture = Placed(scene, "Picture", hand, Centre, HandFromTip, {HandSize, HandSize});
    AddImage(handPicture, skin.Load("Sprites/Tutorial/Hand")).SetRaycastTarget(false);
    parts.HandHolder = &hand;

    // The arrows and Space are the guided moves' here: Tab reaches the buttons (Skip all among them).
    UI::WindowFocus::BuildRing(root);
    root.AddComponent<UI::WindowFocus>(UI::WindowFocus::Keys::TabOnly);

    auto& overlay = root.AddComponent<UITutorial>(skin.Tweens);
    overlay.SetParts(std::move(parts));
    return overlay;
}

}  // namespace Tessera::Tutorial
