/*
 * Builds the main menu, the game view, the HUD and the continue-game question in code, and
 * registers those builders, the theatre's and the other window groups' under one shared skin. Each
 * builder lays its objects out by offsets from their parent's centre, gathers pointers to the
 * pieces that change or are clicked in a Parts struct, and gives that to the view component on the
 * root. The root is switched on last, when the view already has its parts. Pictures that are mere
 * decoration give up raycasts, so they take no touch from what lies beneath them.
 */
#include "game/ui/GameWindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/UITutorialTemplate.h"
#include "game/ui/DailyWindowTemplates.h"
#include "game/ui/IToolsBase.h"
#include "game/ui/KeyButton.h"
#include "game/ui/KeyHint.h"
#include "game/ui/PanelWindowTemplates.h"
#include "game/ui/PopUpLayout.h"
#include "game/ui/StatisticsWindowTemplates.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/TheatreTemplate.h"
#include "game/ui/UIContinueGameView.h"
#include "game/ui/UIGameView.h"
#include "game/ui/UIHudView.h"
#include "game/ui/UIMainMenuView.h"
#include "game/ui/WindowFocus.h"
#include "game/ui/WindowSkin.h"
#include "game/ui/WindowTemplates.h"

#include <functional>
#include <string>
#include <utility>

namespace Tessera::UI {

namespace {

using Engine::Color;
using Engine::Vector2;
using TemplateParts::AddImage;
using TemplateParts::AddText;
using TemplateParts::Placed;
using TemplateParts::Stretched;

constexpr Vector2 Centre = WindowSkin::Centre;

// ---- Main menu -----------------------------------------------------------

Engine::Button& MenuExtraButton(Engine::Scene& scene, WindowSkin& skin, Engine::GameObject& parent) {
    // Makes one button for the row of extras; the menu's view calls it through ButtonTemplate. The
    // caption is looked up as the child named "Text" and dereferenced unchecked, so it relies on
    // CaptionButton making a child of that name with a Label.
    Engine::Button& button =
        skin.CaptionButton(scene, "ExtraButton", parent, {}, {220.0F, WindowSkin::TouchTarget}, skin.OrangeButton(), "", 30);
    // The window names the caption's text when it adds the button.
    skin.Texts.Localize(*button.GetGameObject().FindChild("Text")->GetComponent<Engine::Label>());
    // Handed over hidden: the button appears only once something activates it.
    button.GetGameObject().SetActive(false);
    return button;
}

Engine::GameObject& BuildMainMenu(Engine::Scene& scene, WindowSkin& skin) {
    WindowSkin::ViewRoot view = skin.BuildRoot(scene, "UIMainMenuView");
    Engine::GameObject& frame = view.Frame;
    UIMainMenuView::Parts parts;

    skin.TextById(scene, "Title", frame, {0.0F, 480.0F}, {700.0F, 150.0F}, "menu_title", 120, Theme::Accent, true, 60);
    Engine::GameObject& pieces = Placed(scene, "Pieces", frame, Centre, {0.0F, 355.0F}, {500.0F, 84.0F});
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 centres the five pieces: i from 0 to 4 gives x of -192, -96, 0, 96 and
        // 192. Each is 84 wide, which leaves 12 between neighbours and 468 in all, inside the
        // row's 500. The picture is that of piece i + 1, so the row shows 1 to 5.
        Engine::GameObject& piece =
            Placed(scene, "Piece_" + std::to_string(i + 1), pieces, Centre, {static_cast<float>(i - 2) * 96.0F, 0.0F}, {84.0F, 84.0F});
        AddImage(piece, skin.Piece(i + 1)).SetRaycastTarget(false);
    }

    Engine::GameObject& best = Placed(scene, "BestScores", frame, Centre, {0.0F, 175.0F}, {540.0F, 170.0F});
    AddImage(best, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    skin.TextById(scene, "Caption", best, {0.0F, 52.0F}, {480.0F, 40.0F}, "menu_best_scores", 26, Theme::Muted, true);
    skin.TextById(scene, "StageCaption", best, {-130.0F, 8.0F}, {240.0F, 40.0F}, "menu_best_stage", 30, Theme::Text);
    skin.TextById(scene, "EndlessCaption", best, {130.0F, 8.0F}, {240.0F, 40.0F}, "menu_best_endless", 30, Theme::Text);
    // The captions above are made from text ids and need no pointer here. The two numbers start as
    // a literal "0" and go into the parts, so that the view can write the scores into them.
    parts.BestStage = &skin.TextAt(scene, "BestStage", best, {-130.0F, -42.0F}, {240.0F, 56.0F}, "0", 46, Theme::Accent, true, 22);
    parts.BestEndless = &skin.TextAt(scene, "BestEndless", best, {130.0F, -42.0F}, {240.0F, 56.0F}, "0", 46, Theme::Accent, true, 22);

    // The three modes in a column between the best scores and the switches.
    constexpr Vector2 PlayButton{460.0F, 112.0F};
    parts.ButtonPlayStage =
        &skin.CaptionButton(scene, "ButtonPlayStage", frame, {0.0F, -20.0F}, PlayButton, skin.GreenButton(), "menu_play_stage", 50);
    parts.ButtonPlayEndless =
        &skin.CaptionButton(scene, "ButtonPlayEndless", frame, {0.0F, -147.0F}, PlayButton, skin.OrangeButton(), "menu_play_endless", 50);
    parts.ButtonPlayDaily =
        &skin.CaptionButton(scene, "ButtonPlayDaily", frame, {0.0F, -274.0F}, PlayButton, skin.OrangeButton(), "menu_play_daily", 50);
    // The daily challenge's calendar, beside its button.
    parts.ButtonDailyCalendar =
        &skin.IconButton(scene, "ButtonDailyCalendar", frame, {298.0F, -274.0F}, WindowSkin::TouchTarget, "Calendar");
    parts.ButtonPlayTutorial =
        &skin.CaptionButton(scene, "ButtonPlayTutorial", frame, {0.0F, -20.0F}, PlayButton, skin.GreenButton(), "menu_play_tutorial", 50);
    // The tutorial button lies exactly where the stage button does, with the same size, and starts
    // hidden. The two are alternatives: showing one calls for hiding the other.
    parts.ButtonPlayTutorial->GetGameObject().SetActive(false);
    // The keys start the first game on offer: the tutorial, or a stage once it is done.
    parts.ButtonPlayStage->GetGameObject().AddComponent<KeyButton>();
    parts.ButtonPlayTutorial->GetGameObject().AddComponent<KeyButton>();
    skin.LinkCaptionSizes({parts.ButtonPlayStage, parts.ButtonPlayEndless, parts.ButtonPlayDaily});

    Engine::GameObject& panel = Placed(scene, "ButtonsPanel", frame, Centre, {0.0F, -400.0F}, {640.0F, 120.0F});
    parts.ButtonsPanel = &panel;
    // An out-parameter reused by the three switches below: IconButton stores the button's picture
    // object in it, and Switch is then put on that object. Each Switch has to be made before the
    // next IconButton call overwrites the pointer. Language and Info have only one picture and
    // pass none.
    Engine::GameObject* icon = nullptr;
    // Five buttons of 108 at steps of 128 leave 20 between them. The outer centres are at -256 and
    // 256, so the row reaches 310 to either side and fits the panel's 640.
    constexpr float Step = 128.0F;
    constexpr float Round = 108.0F;
    parts.ButtonSound = &skin.IconButton(scene, "ButtonSound", panel, {-2.0F * Step, 0.0F}, Round, "SoundOn", &icon);
    parts.SoundBtn = &skin.Switch(*icon, "SoundOn", "SoundOff");
    parts.ButtonMusic = &skin.IconButton(scene, "ButtonMusic", panel, {-Step, 0.0F}, Round, "MusicOn", &icon);
    parts.MusicBtn = &skin.Switch(*icon, "MusicOn", "MusicOff");
    parts.ButtonNoAds = &skin.IconButton(scene, "ButtonNoAds", panel, {0.0F, 0.0F}, Round, "NoAds", &icon);
    parts.NoAdsBtn = &skin.Switch(*icon, "NoAds", "Star");
    parts.ButtonLanguage = &skin.IconButton(scene, "ButtonLanguage", panel, {Step, 0.0F}, Round, "Language");
    parts.ButtonInfo = &skin.IconButton(scene, "ButtonInfo", panel, {2.0F * Step, 0.0F}, Round, "Info");
    // In the top right corner, clear of the title.
    parts.ButtonSettings =
        &skin.IconButton(scene, "ButtonSettings", frame, {DesignWorldWidthPixels / 2.0F - 70.0F, 605.0F}, Round, "Settings");
    // Its mirror in the top left corner.
    parts.ButtonStatistics =
        &skin.IconButton(scene, "ButtonStatistics", frame, {-DesignWorldWidthPixels / 2.0F + 70.0F, 605.0F}, Round, "Statistics");

    // The row of extra buttons is centred on it, however many there are.
    Engine::GameObject& extra = Placed(scene, "ExtraButtons", frame, Centre, {0.0F, -540.0F}, {10.0F, 10.0F});
    parts.ExtraButtonsParent = &extra;
    // The function keeps references to the scene and the skin, not copies, so both must outlive
    // the view that holds it. The view can call it again for each extra button it adds.
    parts.ButtonTemplate = [&scene, &skin](Engine::GameObject& parent) -> Engine::Button& { return MenuExtraButton(scene, skin, parent); };

    view.Root.AddComponent<UIMainMenuView>().SetParts(std::move(parts));
    view.Root.SetActive(true);
    return view.Root;
}

// ---- Game window and HUD ---------------------------------------------------

Engine::Button& GameExtraButton(Engine::Scene& scene, WindowSkin& skin, Engine::GameObject& parent) {
    // The game screen's counterpart of the menu's extra button, narrower because it stands beside
    // the boosters. A single one centred on ExtraButtons (x 287) spans 219 to 355: just clear of
    // the right booster's group, which ends at 130 + 88 = 218, and inside the design's edge at
    // 375.
    Engine::Button& button =
        skin.CaptionButton(scene, "ExtraButton", parent, {}, {136.0F, WindowSkin::TouchTarget}, skin.OrangeButton(), "", 26);
    // The window names the caption's text when it adds the button.
    skin.Texts.Localize(*button.GetGameObject().FindChild("Text")->GetComponent<Engine::Label>());
    button.GetGameObject().SetActive(false);
    return button;
}

Engine::GameObject& BuildGameView(Engine::Scene& scene, WindowSkin& skin) {
    // Declared before the root is built because the callback passed to BuildRoot writes
    // FreezonFrame into it.
    UIGameView::Parts parts;
    // Under the HUD, along the screen's edges.
    WindowSkin::ViewRoot view = skin.BuildRoot(scene, "UIGameView", [&](Engine::GameObject& root) {
        Engine::GameObject& frost = Stretched(scene, "FreezonFrame", root);
        AddImage(frost, skin.FrostFrame(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
        // The frost starts hidden; the view gets its pointer to show it.
        frost.SetActive(false);
        parts.FreezonFrame = &frost;
    });
    // The arrows and the confirming key are the board's here; the HUD's buttons have keys of their own.
    view.Root.GetComponent<WindowFocus>()->SetEnabled(false);
    // The HUD's place comes first, so the tutorial's overlay is drawn over it.
    parts.SafeArea = &Stretched(scene, "Hud", view.Frame);
    // Beside the boosters, right of them, where no banner, board or HUD part ever is.
    parts.ExtraButtonsParent = &Placed(scene, "ExtraButtons", view.Frame, Centre, {287.0F, -465.0F}, {10.0F, 10.0F});
    // Like the menu's template, this holds the scene and the skin by reference, and they must
    // outlive the view.
    parts.Template = [&scene, &skin](Engine::GameObject& parent) -> Engine::Button& { return GameExtraButton(scene, skin, parent); };
    Tutorial::BuildTutorialOverlay(scene, skin, view.Frame);
    view.Root.AddComponent<UIGameView>().SetParts(std::move(parts));
    view.Root.SetActive(true);
    return view.Root;
}

// Builds one booster: a group that holds the round button with its cooldown mask, the count badge,
// the key hint, the plus button and the caption. The uid names the group and is also given to the
// IToolsBase component, which ties the widget to its booster. The group is 176 by 206. The button,
// raised by 20, covers y -48 to 88, which leaves room for the caption at -98 to -62.
IToolsBase& Tool(Engine::Scene& scene, WindowSkin& skin, const char* uid, const char* icon, const char* captionId,
                 Engine::GameObject& parent, Vector2 position, Engine::KeyCode key, const char* keyName, const char* controllerName) {
    constexpr float Diameter = 136.0F;
    Engine::GameObject& group = Placed(scene, std::string("Tool_") + uid, parent, Centre, position, {Diameter + 40.0F, Diameter + 70.0F});
    IToolsBase::Parts parts;
    parts.ButtonUse = &skin.IconButton(scene, "ButtonUse", group, {0.0F, 20.0F}, Diameter, icon);
    parts.ButtonUse->GetGameObject().AddComponent<KeyButton>(key);
    // The mask is a child of the button, has its diameter and uses a round button picture, so the
    // radial fill covers exactly the button's face. Lying on top, it must not take raycasts, or it
    // would catch the touches meant for the button.
    Engine::GameObject& mask = Placed(scene, "Mask", parts.ButtonUse->GetGameObject(), Centre, {}, {Diameter, Diameter});
    parts.Mask = &AddImage(mask, skin.Ui("ButtonRoundNormal"), Theme::CooldownMask, Engine::Image::ImageType::Filled);
    parts.Mask->SetFillMethod(Engine::Image::FillMethod::Radial360);
    parts.Mask->SetFillOrigin(2);
    parts.Mask->SetRaycastTarget(false);

    Engine::GameObject& badge = Placed(scene, "Count", group, Centre, {52.0F, 72.0F}, {58.0F, 58.0F});
    AddImage(badge, skin.PanelInset(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    Engine::GameObject& count = Placed(scene, "Text", badge, Centre, {}, {50.0F, 44.0F});
    parts.TextCount = &AddText(count, "0", 30, Theme::Ink, true, 14);

    // The key that uses it, a dark keycap opposite the count, while keys are in use.
    Engine::GameObject& hint = Placed(scene, KeyHint::HintName, group, Centre, {-56.0F, 72.0F}, {66.0F, 52.0F});
    AddImage(hint, skin.PanelInset(), Theme::Ink, Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    Engine::GameObject& hintText = Placed(scene, "Text", hint, Centre, {}, {58.0F, 44.0F});
    AddText(hintText, keyName, 30, Theme::Accent, true, 14);
    hint.SetActive(false);
    // The component sits on the group and not on the hint, because the hint starts inactive. It
    // gets the keyboard's and the controller's name for the key; the text made above starts with
    // the keyboard's.
    group.AddComponent<KeyHint>(keyName, controllerName);

    // The plus badge looks small; its touch area is a full 48 dp, reaching away from the booster.
    constexpr Vector2 AddBadge{56.0F, -32.0F};
    // The touch area is centred at (56, -32) + (20, -20) = (76, -52), and its picture is moved
    // back by the same reach, so the badge is still drawn at (56, -32). Changing AddReach moves
    // only the touch area.
    constexpr Vector2 AddReach{20.0F, -20.0F};
    parts.ButtonAdd =
        &skin.SmallIconButton(scene, "ButtonAdd", group, AddBadge + AddReach, WindowSkin::TouchTarget, 56.0F, Vector2{} - AddReach, "Plus");
    skin.TextById(scene, "Caption", group, {0.0F, -80.0F}, {Diameter + 40.0F, 36.0F}, captionId, 26, Theme::Muted, true);

    auto& tool = group.AddComponent<IToolsBase>(uid);
    // The parts are complete only here, after the mask, the count and the plus button exist.
    tool.SetParts(parts);
    return tool;
}

// Builds the HUD as an object with no parent, stretched to fill the one it is later put under. All
// rows are placed from that parent's centre. Several pieces are pairs that share one place, such
// as stage and endless panel or running and frozen timer; the second of each pair starts hidden.
Engine::GameObject& BuildHud(Engine::Scene& scene, WindowSkin& skin) {
    Engine::GameObject& root = scene.CreateGameObject("UIHudView");
    // Inactive while it is put together, so nothing in the HUD is active before the view has its
    // parts.
    root.SetActive(false);
    root.AddComponent<Engine::RectTransform>().Stretch();
    UIHudView::Parts parts;
    // The top row, over the board (whose top edge is 480 above the design's centre).
    constexpr float TopRow = 585.0F;
    parts.PauseButton = &skin.IconButton(scene, "ButtonPause", root, {-305.0F, TopRow}, 100.0F, "Pause");

    // The panel covers y 523 to 647: above the timer bar, whose top is at 513, and below the
    // design's top edge at 667.
    Engine::GameObject& stage = Placed(scene, "StagePanel", root, Centre, {0.0F, TopRow}, {440.0F, 124.0F});
    AddImage(stage, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    // Makes the two level discs in one pass. The name serves both as the label's object name and
    // as the test for which part it fills; if "CurrentLevel" were renamed here alone, both labels
    // would go to NextLevel. The discs' inner edges are at 134 from the centre, 9 beyond the ends
    // of the 250-wide score and bar.
    for (const auto& [name, x] : {std::pair{"CurrentLevel", -172.0F}, std::pair{"NextLevel", 172.0F}}) {
        Engine::GameObject& disc = Placed(scene, std::string(name) + "Disc", stage, Centre, {x, 0.0F}, {76.0F, 76.0F});
        AddImage(disc, skin.PanelInset(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
        Engine::Label& label = skin.TextAt(scene, name, disc, {}, {64.0F, 52.0F}, "1", 40, Theme::Ink, true, 16);
        (std::string(name) == "CurrentLevel" ? parts.CurrentLevel : parts.NextLevel) = &label;
    }
    parts.TextScore = &skin.TextAt(scene, "TextScore", stage, {0.0F, 20.0F}, {250.0F, 50.0F}, "0/0", 40, Theme::Text, true, 16);
    parts.ScoreBar = &skin.Bar(scene, "ScoreBar", stage, {0.0F, -30.0F}, {250.0F, 24.0F}, Theme::Accent);
    parts.StagePanel = &stage;

    // Has the same place and size as the stage panel, so only one of the two should show at a
    // time.
    Engine::GameObject& endless = Placed(scene, "EndlessPanel", root, Centre, {0.0F, TopRow}, {440.0F, 124.0F});
    AddImage(endless, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    parts.EndlessScore = &skin.TextAt(scene, "EndlessScore", endless, {0.0F, 16.0F}, {380.0F, 64.0F}, "0", 54, Theme::Text, true, 20);
    // An empty row of the panel's own size: its children keep the panel's offsets, and the star,
    // the caption and the number can be hidden together through one object.
    Engine::GameObject& bestRow = Placed(scene, "BestRow", endless, Centre, {}, {440.0F, 124.0F});
    Engine::GameObject& star = Placed(scene, "Star", bestRow, Centre, {-70.0F, -38.0F}, {30.0F, 30.0F});
    AddImage(star, skin.Icon("Star"), Theme::Accent).SetRaycastTarget(false);
    auto& best = skin.TextAt(scene, "EndlessBestScore", bestRow, {30.0F, -38.0F}, {160.0F, 36.0F}, "0", 30, Theme::Accent, true, 14);
    // Left alignment keeps the number next to the star however many digits it has. The star ends
    // at x -55 and the number's box begins at -50.
    best.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    skin.TextById(scene, "BestCaption", bestRow, {-120.0F, -38.0F}, {70.0F, 36.0F}, "hud_best", 24, Theme::Muted);
    parts.EndlessBestScore = &best;
    parts.EndlessBestRow = &bestRow;
    // The note lies on the same line as the best row, at y -38, and is wide enough to cover it. It
    // starts hidden, and showing it calls for hiding that row.
    parts.Note = &skin.TextById(scene, "Note", endless, {0.0F, -38.0F}, {400.0F, 36.0F}, "", 26, Theme::Accent, true, 14);
    parts.Note->GetGameObject().SetActive(false);
    endless.SetActive(false);
    parts.EndlessPanel = &endless;

    Engine::GameObject& value20 = Placed(scene, "Value20", root, Centre, {305.0F, TopRow + 12.0F}, {72.0F, 72.0F});
    AddImage(value20, skin.Piece(20)).SetRaycastTarget(false);
    // The count hangs on the root, not on the picture of the 20, so it is placed and switched
    // separately from it.
    parts.Score20 = &skin.TextAt(scene, "Value20Count", root, {305.0F, TopRow - 46.0F}, {100.0F, 34.0F}, "0", 28, Theme::Text, true, 12);

    // The spawn timer, along the board's top edge.
    Engine::GameObject& timer = Placed(scene, "TimerPanel", root, Centre, {0.0F, 502.0F}, {680.0F, 22.0F});
    parts.TimerPanel = &timer;
    parts.TimerBar = &skin.Bar(scene, "TimerBar", timer, {}, {680.0F, 22.0F}, Theme::TimerFill);
    // The frozen bar lies exactly over the running one and starts hidden.
    Engine::GameObject& frozen = Placed(scene, "FrozenTimerPanel", root, Centre, {0.0F, 502.0F}, {680.0F, 22.0F});
    parts.FrozenTimerBar = &skin.Bar(scene, "FrozenTimerBar", frozen, {}, {680.0F, 22.0F}, Theme::FrozenFill);
    // The flake hangs over the bar's left end: the bar starts at x -340 and the flake spans -373
    // to -337, just inside the design's edge at -375.
    Engine::GameObject& flake = Placed(scene, "Freeze", frozen, Centre, {-355.0F, 0.0F}, {36.0F, 36.0F});
    AddImage(flake, skin.Icon("Freeze"), Theme::FrozenFill).SetRaycastTarget(false);
    frozen.SetActive(false);
    parts.FrozenTimerPanel = &frozen;

    // The boosters, below the board (whose bottom edge is 370 below the design's centre).
    // Between the board's bottom edge and the advertising banner's strip
    // ("_bannerHeight" of Configs/AdsConfig) along the design's bottom.
    constexpr float ToolsRow = -485.0F;
    // The keys' names: the letters, and SDL's names of the controller's shoulders.
    parts.Tools.push_back(
        &Tool(scene, skin, FreezeToolUid, "Freeze", "hud_freeze", root, {-130.0F, ToolsRow}, Engine::KeyCode::F, "F", "LB"));
    // The tools are stored in the order freeze, then clear lines. Each group is 206 high around
    // -485, so it starts at -382, 12 below the board's bottom edge. At 176 wide, the two leave 84
    // between them.
    parts.Tools.push_back(
        &Tool(scene, skin, RemoveLinesToolUid, "RemoveLines", "hud_clear_lines", root, {130.0F, ToolsRow}, Engine::KeyCode::C, "C", "RB"));

    root.AddComponent<UIHudView>(skin.Tweens).SetParts(parts);
    root.SetActive(true);
    return root;
}

// ---- Continue-game question --------------------------------------------------

Engine::GameObject& BuildContinueGame(Engine::Scene& scene, WindowSkin& skin) {
    // The question comes as a panel over a dimmed screen with two large answers and a close
    // button. The description is the only text the view gets a pointer to, so it is the one that
    // can change; it wraps within its 520 units.
    WindowSkin::ViewRoot view = skin.BuildDimmedRoot(scene, "UIContinueGameView");
    UIContinueGameView::Parts parts;
    Engine::GameObject& panel = Placed(scene, "Panel", view.Frame, Centre, {0.0F, 0.0F}, {620.0F, 540.0F});
    AddImage(panel, skin.Panel(), Color::White(), Engine::Image::ImageType::Sliced);
    skin.TextById(scene, "Header", panel, {0.0F, 178.0F}, {520.0F, 80.0F}, "continue_title", 60, Theme::Ink, true, 30);
    parts.Description = &skin.TextById(scene, "Description", panel, {0.0F, 88.0F}, {520.0F, 90.0F}, "", 32, Theme::Ink, false, 20);
    parts.Description->SetWrapping(true);
    parts.ButtonYes =
        &skin.CaptionButton(scene, "ButtonYes", panel, {0.0F, -40.0F}, {440.0F, 112.0F}, skin.GreenButton(), "continue_yes", 44);
    parts.ButtonCancel =
        &skin.CaptionButton(scene, "ButtonCancel", panel, {0.0F, -178.0F}, {440.0F, 112.0F}, skin.OrangeButton(), "continue_new_game", 44);
    // Sits on the panel's top right corner: the corner is at (310, 270), and the button's centre
    // is 28 in from both edges.
    parts.ButtonClose = &skin.IconButton(scene, "ButtonClose", panel, {282.0F, 242.0F}, WindowSkin::TouchTarget, "Close");
    skin.LinkCaptionSizes({parts.ButtonYes, parts.ButtonCancel});
    // Called when the panel already has its texts and buttons, since it works on the panel as a
    // whole.
    PopUpLayout::GrowWithText(panel);
    view.Root.AddComponent<UIContinueGameView>().SetParts(parts);
    view.Root.SetActive(true);
    return view.Root;
}

}  // namespace

// Registers the builders and builds no window itself. The path given with each one is the key
// under which the registry knows it.
void RegisterGameWindowTemplates(Engine::TemplateRegistry& templates, Engine::SpriteLibrary& sprites, Engine::TweenManager& tweens,
                                 const Locale::TextLocalizer& texts, std::shared_ptr<const Configs::AudioClipConfig> clickClip) {
    // One skin for every copy: the templates' builders may run at any time while the game runs.
    auto skin = std::make_shared<WindowSkin>(sprites, tweens, texts, std::move(clickClip));
    // The lambdas capture the shared pointer by value: the local one is gone when this function
    // returns, while the builders run later and still need the skin.
    templates.Register("prefabs/UIMainMenuView",
                       [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildMainMenu(scene, *skin); });
    templates.Register("prefabs/UIGameView", [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildGameView(scene, *skin); });
    templates.Register("prefabs/UIHudView", [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildHud(scene, *skin); });
    templates.Register("prefabs/UIContinueGameView",
                       [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildContinueGame(scene, *skin); });
    templates.Register("prefabs/UITheatreView", [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildTheatre(scene, *skin); });
    // These groups receive the same skin, so their windows share its pictures, texts and click
    // sound with the ones above.
    RegisterPanelWindowTemplates(templates, skin);
    RegisterDailyWindowTemplates(templates, skin);
    RegisterStatisticsWindowTemplates(templates, skin);
}

}  // namespace Tessera::UI
