/*
 * Builds the replay theatre's screen and collects pointers to its widgets in one
 * UITheatreView::Parts, which the view receives at the end. The close button, the score panel and
 * the tutorial's hand hang on the frame itself, while the curve, the scrub strip, the playback
 * buttons and the review hang on Controls, so one object can show or hide them together. The
 * practice text, the review panel and the hand start inactive. Where parts overlap, the order of
 * making matters: the scrub strip follows the curve and bar it covers, and the hand comes last.
 */
#include "game/ui/TheatreTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/replay/ReplayTheatre.h"
#include "game/tutorial/UITutorial.h"
#include "game/tutorial/UITutorialTemplate.h"
#include "game/ui/ScrubBar.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/UITheatreView.h"
#include "game/ui/WindowSkin.h"

#include <string>

namespace Tessera::UI {

namespace {

using Engine::Color;
using Engine::Vector2;
using TemplateParts::AddImage;
using TemplateParts::Placed;

constexpr Vector2 Centre = WindowSkin::Centre;
// The board's edges in the design: its top 480 above the centre, its bottom
// 370 below; under it, the advertising banner's strip ("_bannerHeight" of
// Configs/AdsConfig) along the design's bottom, up to 587 below.
constexpr float TopRow = 585.0F;
// The curve spans -412 to -378, just under the board's bottom at -370, and the track below it
// spans -434 to -414, which leaves 2 between them.
constexpr float CurveY = -395.0F;
constexpr float CurveHeight = 34.0F;
constexpr float TrackY = -424.0F;
constexpr float ControlsRow = -490.0F;
constexpr float BarWidth = 680.0F;
constexpr int CurveColumns = 68;
// The review over the board's top rows, which the lines reach last.
constexpr float ReviewY = 412.0F;
constexpr Vector2 ReviewSize{690.0F, 130.0F};

}  // namespace

Engine::GameObject& BuildTheatre(Engine::Scene& scene, WindowSkin& skin) {
    WindowSkin::ViewRoot view = skin.BuildRoot(scene, "UITheatreView");
    Engine::GameObject& frame = view.Frame;
    UITheatreView::Parts parts;

    parts.ButtonClose = &skin.IconButton(scene, "ButtonClose", frame, {-305.0F, TopRow}, WindowSkin::TouchTarget, "Close");
    Engine::GameObject& panel = Placed(scene, "ScorePanel", frame, Centre, {-35.0F, TopRow}, {300.0F, 124.0F});
    AddImage(panel, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    skin.TextById(scene, "Title", panel, {0.0F, 38.0F}, {270.0F, 34.0F}, "theatre_title", 26, Theme::Muted, true);
    parts.TextScore = &skin.TextAt(scene, "TextScore", panel, {0.0F, -2.0F}, {270.0F, 50.0F}, "0", 44, Theme::Text, true, 20);
    parts.TextTime = &skin.TextAt(scene, "TextTime", panel, {0.0F, -40.0F}, {270.0F, 30.0F}, "0:00 / 0:00", 24, Theme::Accent, false, 12);
    // This text has the same rectangle as TextTime, so it starts hidden; with both showing, one
    // would be printed over the other.
    parts.TextPractice =
        &skin.TextById(scene, "TextPractice", panel, {0.0F, -40.0F}, {270.0F, 30.0F}, "theatre_practice", 24, Theme::Accent, false, 12);
    parts.TextPractice->GetGameObject().SetActive(false);

    // This is the design's whole rectangle, centred on the frame, so a position under Controls
    // means the same place as it would under the frame.
    Engine::GameObject& controls = Placed(scene, "Controls", frame, Centre, {0.0F, 0.0F}, {750.0F, 1334.0F});
    parts.Controls = &controls;

    // The score curve stands on the scrub bar's track; a finger anywhere over either scrubs.
    Engine::GameObject& curve = Placed(scene, "ScoreCurve", controls, Centre, {0.0F, CurveY}, {BarWidth, CurveHeight});
    // 680 over 68 columns gives 10 each: a column is 8 wide with a gap of 2, and the centres run
    // from -335 to 335.
    const float columnWidth = BarWidth / static_cast<float>(CurveColumns);
    for (int i = 0; i < CurveColumns; ++i) {
        const float x = -BarWidth / 2.0F + (static_cast<float>(i) + 0.5F) * columnWidth;
        // Centred at -16 and 2 high, a column starts as a thin line on the curve's bottom edge at
        // -17. The view is given CurveHeight separately, as the room a column has.
        Engine::GameObject& column =
            Placed(scene, "Column_" + std::to_string(i), curve, Centre, {x, -CurveHeight / 2.0F + 1.0F}, {columnWidth - 2.0F, 2.0F});
        parts.Curve.push_back(&AddImage(column, nullptr, Theme::Accent.WithAlpha(0.55F)));
        parts.Curve.back()->SetRaycastTarget(false);
    }
    parts.CurveHeight = CurveHeight;
    parts.Progress = &skin.Bar(scene, "Progress", controls, {0.0F, TrackY}, {BarWidth, 20.0F}, Theme::TimerFill);
    // The strip is centred at -409.5 and 60 high, from -439.5 to -379.5, which gives the finger
    // far more room than the track's own 20.
    Engine::GameObject& scrub = Placed(scene, "Scrub", controls, Centre, {0.0F, (CurveY + TrackY) / 2.0F}, {BarWidth, 60.0F});
    // The image is fully transparent but needed: ScrubBar gets the pointer only through a graphic
    // on its object that takes it. The columns of the curve refuse the pointer for the same
    // reason, to leave it to this strip.
    AddImage(scrub, nullptr, Color::White().WithAlpha(0.0F)).SetRaycastTarget(true);
    parts.Scrub = &scrub.AddComponent<ScrubBar>();

    // Step back, play and step forward stand at -315, -210 and -105. The speed buttons carry on
    // from 0 at the same spacing, so the one with index 2 is at 210.
    constexpr float Spacing = 105.0F;
    parts.ButtonStepBack =
        &skin.IconButton(scene, "ButtonStepBack", controls, {-3.0F * Spacing, ControlsRow}, WindowSkin::TouchTarget, "StepBack");
    Engine::GameObject* playIcon = nullptr;
    parts.ButtonPlay =
        &skin.IconButton(scene, "ButtonPlay", controls, {-2.0F * Spacing, ControlsRow}, WindowSkin::TouchTarget, "Play", &playIcon);
    // IconButton passes the icon's object back through playIcon, so this line has to follow it.
    // The switch between Play and Pause goes on that icon, not on the button.
    parts.PlayFace = &skin.Switch(*playIcon, "Play", "Pause");
    parts.ButtonStepForward =
        &skin.IconButton(scene, "ButtonStepForward", controls, {-Spacing, ControlsRow}, WindowSkin::TouchTarget, "StepForward");
    // SpeedCount must not exceed the length of Speeds or ButtonSpeeds, as both are indexed by i
    // without a check.
    for (int i = 0; i < UITheatreView::SpeedCount; ++i) {
        const std::string caption = std::to_string(Replay::ReplayTheatre::Speeds[static_cast<std::size_t>(i)]) + "x";
        Engine::Button& speed =
            skin.CaptionButton(scene, "ButtonSpeed" + std::to_string(i), controls, {static_cast<float>(i) * Spacing, ControlsRow},
                               {WindowSkin::TouchTarget, WindowSkin::TouchTarget}, skin.GreenButton(), "", 34);
        // The caption is made from a number and has no text id, so the button is created with an
        // empty one and its label set here. This relies on CaptionButton naming the label's object
        // "Text".
        speed.GetGameObject().FindChild("Text")->GetComponent<Engine::Label>()->SetText(caption);
        parts.ButtonSpeeds[static_cast<std::size_t>(i)] = &speed;
    }
    // Over the board, beside the score: under it only the banner's strip is left.
    parts.ButtonPlayOn = &skin.CaptionButton(scene, "ButtonPlayOn", controls, {240.0F, TopRow}, {250.0F, 116.0F}, skin.OrangeButton(),
                                             "theatre_play_on", 32);
    // The button is 116 high for a font of 32, so a caption too long for its width has room to go
    // on in a further line.
    parts.ButtonPlayOn->GetGameObject().FindChild("Text")->GetComponent<Engine::Label>()->SetWrapping(true);

    // The button lies within the review panel's rectangle: both begin at x -345, and its 392 to
    // 472 falls inside the panel's 347 to 477. The panel starts hidden, which leaves the button in
    // view at first.
    parts.ButtonReview = &skin.CaptionButton(scene, "ButtonReview", controls, {-225.0F, ReviewY + 20.0F}, {240.0F, 80.0F},
                                             skin.OrangeButton(), "theatre_review", 30);
    Engine::GameObject& review = Placed(scene, "ReviewPanel", controls, Centre, {0.0F, ReviewY}, ReviewSize);
    AddImage(review, skin.PanelDark(), Color::White().WithAlpha(0.92F), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    parts.ReviewPanel = &review;
    parts.TextReviewing = &skin.TextById(scene, "TextReviewing", review, {0.0F, 0.0F}, {ReviewSize.X - 40.0F, 40.0F},
                                         "theatre_review_running", 26, Theme::Text);
    constexpr float DropSpacing = 130.0F;
    for (int i = 0; i < UITheatreView::ReviewedCount; ++i) {
        // Subtracting 1 centres a row of three, at -130, 0 and 130, with gaps of 14 between
        // buttons 116 wide. Another ReviewedCount would need another offset.
        parts.ButtonDrops[static_cast<std::size_t>(i)] =
            &skin.CaptionButton(scene, "ButtonDrop" + std::to_string(i), review, {static_cast<float>(i - 1) * DropSpacing, 28.0F},
                                {116.0F, 60.0F}, skin.GreenButton(), "", 28);
    }
    parts.TextPlayed = &skin.TextById(scene, "TextPlayed", review, {0.0F, -34.0F}, {ReviewSize.X - 40.0F, 54.0F}, "theatre_review_played",
                                      24, Theme::Accent, false, 12);
    // Two lines rather than a smaller text: the longer languages name the drag in many words.
    parts.TextPlayed->SetWrapping(true);
    review.SetActive(false);
    // The tutorial's hand, as the hint shows it: over the board, under nothing.
    Tutorial::UITutorial& hand = Tutorial::BuildTutorialOverlay(scene, skin, frame);
    hand.GetGameObject().SetActive(false);
    parts.Hand = &hand;

    view.Root.AddComponent<UITheatreView>().SetParts(parts);
    // The root is activated only after SetParts, so the view has all its parts by then.
    view.Root.SetActive(true);
    return view.Root;
}

}  // namespace Tessera::UI
