/*
 * Builds the pop-up windows around a game and registers each builder under a path. Most builders
 * describe a PopUpLayout, whose Build makes the dimmed root, the panel, the header and the caption
 * buttons. They then add their own parts, collect pointers to them in the view's Parts, attach the
 * view component and return through Finish. The win panel and the get panel start from BuildRoot
 * instead and activate their own root. Positions are mostly offsets from the parent's centre with
 * y upwards, so they go with the panel's height, and parts must exist before the final growth,
 * which walks the children present at that moment.
 */
#include "game/ui/PanelWindowTemplates.h"

#include "common/windows/BaseView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/locale/LocaleService.h"
#include "game/locale/LocalizedItem.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/MessagePanel.h"
#include "game/ui/PopUpLayout.h"
#include "game/ui/RatePanel.h"
#include "game/ui/RecordView.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/UIAdsPanelView.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGameOverView.h"
#include "game/ui/UILanguageView.h"
#include "game/ui/UIMessage.h"
#include "game/ui/UIOfferView.h"
#include "game/ui/UIPausePanelView.h"
#include "game/ui/UIPolicy.h"
#include "game/ui/UIReplayView.h"
#include "game/ui/UISettingsView.h"
#include "game/ui/UITournamentView.h"
#include "game/ui/UIWinPanel.h"
#include "game/ui/WindowSkin.h"

#include <fmt/format.h>

#include <string>

namespace Tessera::UI {

namespace {

using Engine::Color;
using Engine::Vector2;
using TemplateParts::AddImage;
using TemplateParts::Placed;
using TemplateParts::Stretched;

using Face = PopUpLayout::Face;
constexpr Vector2 Centre = WindowSkin::Centre;
constexpr float PanelWidth = PopUpLayout::PanelWidth;
constexpr Vector2 WideButton = PopUpLayout::WideButton;
constexpr Vector2 SmallButton = PopUpLayout::SmallButton;

// A caption button with an icon before its caption, for the choices that play a video.
Engine::Button& VideoButton(Engine::Scene& scene, WindowSkin& skin, const std::string& name, Engine::GameObject& parent, Vector2 position,
                            const std::string& captionId) {
    constexpr Vector2 Size = WideButton;
    // The button is made with an empty caption because its label has to be moved aside for the
    // icon first-hand below, and gets its text id there.
    Engine::Button& button = skin.CaptionButton(scene, name, parent, position, Size, skin.GreenButton(), "", 44);
    Engine::GameObject& object = button.GetGameObject();
    Engine::GameObject& icon = Placed(scene, "Video", object, Centre, {-150.0F, 4.0F}, {64.0F, 64.0F});
    auto& image = AddImage(icon, skin.Icon("Video"));
    // The icon lies on top of the button, so it must not take the touch meant for the button.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // This relies on CaptionButton naming its label child "Text"; the result is used without a
    // check, so a rename there has to be followed here and in the other builders that look it up.
    Engine::GameObject& text = *object.FindChild("Text");
    skin.Texts.Localize(*text.GetComponent<Engine::Label>(), captionId);
    if (auto* rect = text.GetComponent<Engine::RectTransform>()) {
        // Moving the label 40 to the right and making it 160 narrower leaves 120 free on the left,
        // where the icon is, and 40 on the right.
        rect->SetAnchoredPosition({40.0F, 4.0F});
        rect->SetSize({Size.X - 160.0F, Size.Y - 24.0F});
    }
    return button;
}

Engine::GameObject& BuildAdsPanel(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UIAdsPanelView",
            .Height = 700.0F,
            .HeaderId = "keep_playing_title",
            .HeaderY = 265.0F,
            .Buttons = {{"ButtonSkip", "keep_playing_no", {0.0F, -280.0F}, {340.0F, WindowSkin::TouchTarget}, Face::Orange, 36}},
        }
            .Build(scene, skin);
    // Offsets below count from the panel's centre, so at a height of 700 the visible range is -350
    // to 350. From the top the parts are the header at 265, the description at 175, the disc at
    // 55, the bar at -45, and the two buttons at -155 and -280.
    Engine::GameObject& panel = popUp.Panel;
    UIAdsPanelView::Parts parts;
    skin.TextById(scene, "Description", panel, {0.0F, 175.0F}, {520.0F, 90.0F}, "keep_playing_text", 30, Theme::Ink, false, 18)
        .SetWrapping(true);
    Engine::GameObject& disc = Placed(scene, "Countdown", panel, Centre, {0.0F, 55.0F}, {130.0F, 130.0F});
    AddImage(disc, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    // The text is a child of the disc and not of the panel, so an empty offset centres it and it
    // moves along with the disc. The "10" is a starting text; the view gets the label and the bar
    // through Parts.
    parts.TextTime = &skin.TextAt(scene, "TextTime", disc, {}, {110.0F, 90.0F}, "10", 68, Theme::Accent, true, 30);
    parts.Bar = &skin.Bar(scene, "Bar", panel, {0.0F, -45.0F}, {480.0F, 26.0F}, Theme::TimerFill);
    parts.ButtonContinue = &VideoButton(scene, skin, "ButtonContinue", panel, {0.0F, -155.0F}, "keep_playing_yes");
    // Buttons come back in the order in which the layout lists them, so index 0 is ButtonSkip.
    // Adding a button before it in the list shifts these indices.
    parts.ButtonSkip = popUp.Buttons[0];
    popUp.View.Root.AddComponent<UIAdsPanelView>(skin.Tweens).SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildGameOver(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UIGameOverView",
            .Height = 700.0F,
            .HeaderId = "game_over_title",
            .HeaderY = 270.0F,
            .HeaderColor = Theme::Danger,
            .Buttons = {{"ButtonRestart", "game_over_play_again", {0.0F, -110.0F}, WideButton, Face::Green},
                        {"ButtonHome", "button_home", {0.0F, -245.0F}}},
            .LinksCaptionSizes = true,
        }
            .Build(scene, skin);
    // Two groups of the same size share one place on this panel, one for a stage and one for an
    // endless game. The view gets both groups, so that one can be shown without the other.
    Engine::GameObject& panel = popUp.Panel;
    UIGameOverView::Parts parts;

    Engine::GameObject& stage = Placed(scene, "StageGroup", panel, Centre, {0.0F, 120.0F}, {PanelWidth - 80.0F, 200.0F});
    skin.TextById(scene, "Caption", stage, {0.0F, 75.0F}, {400.0F, 40.0F}, "game_over_level", 28, Theme::Ink, true);
    // The discs for the two levels stand at the ends of the progress bar. The bar is 300 wide and
    // reaches from -150 to 150, while the 84 wide discs end at -173 and 173 on their inner sides,
    // which leaves 23 between bar and disc.
    for (const auto& [name, x] : {std::pair{"TextLevel", -215.0F}, std::pair{"TextNextLevel", 215.0F}}) {
        Engine::GameObject& levelDisc = Placed(scene, std::string(name) + "Disc", stage, Centre, {x, 10.0F}, {84.0F, 84.0F});
        AddImage(levelDisc, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
        Engine::Label& label = skin.TextAt(scene, name, levelDisc, {}, {70.0F, 56.0F}, "1", 42, Theme::Accent, true, 16);
        (std::string(name) == "TextLevel" ? parts.TextLevel : parts.TextNextLevel) = &label;
    }
    parts.Bar = &skin.Bar(scene, "Bar", stage, {0.0F, 10.0F}, {300.0F, 28.0F}, Theme::Accent);
    parts.TextProgress = &skin.TextAt(scene, "TextProgress", stage, {0.0F, -62.0F}, {400.0F, 50.0F}, "0/0", 38, Theme::Ink, true, 18);
    parts.StageGroup = &stage;

    Engine::GameObject& endless = Placed(scene, "EndlessGroup", panel, Centre, {0.0F, 120.0F}, {PanelWidth - 80.0F, 200.0F});
    skin.TextById(scene, "Caption", endless, {0.0F, 75.0F}, {400.0F, 40.0F}, "game_over_score", 28, Theme::Ink, true);
    parts.TextScore = &skin.TextAt(scene, "TextScore", endless, {0.0F, 5.0F}, {480.0F, 96.0F}, "0", 84, Theme::Ink, true, 30);
    parts.TextBest =
        &skin.TextById(scene, "TextBest", endless, {0.0F, -68.0F}, {400.0F, 44.0F}, "game_over_best", 32, Theme::Ink, false, 16);
    // The endless group starts hidden because it covers the same area as the stage group. The
    // growth in Finish does not ask whether a part is active, so the hidden group is enlarged like
    // the shown one.
    endless.SetActive(false);
    parts.EndlessGroup = &endless;

    parts.ButtonRestart = popUp.Buttons[0];
    parts.ButtonHome = popUp.Buttons[1];
    popUp.View.Root.AddComponent<UIGameOverView>().SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildWinPanel(Engine::Scene& scene, WindowSkin& skin) {
    UIWinPanel::Parts parts;
    // This window has its own background in place of the dimmed root, so it does not go through
    // PopUpLayout::Build. It therefore gets no PopIn on its frame, and the view receives the
    // background, the frame, the title and the cup as separate parts.
    WindowSkin::ViewRoot view = skin.BuildRoot(scene, "UIWinPanel", [&](Engine::GameObject& root) {
        Engine::GameObject& background = Stretched(scene, "BgImage", root);
        parts.BgImage = &AddImage(background, nullptr, Color::FromRgba8(0x0B, 0x0E, 0x16));
        // The background takes touches itself, so they do not fall through to what lies behind the
        // window.
        parts.BgImage->SetRaycastTarget(true);
    });
    Engine::GameObject& frame = Placed(scene, "Frame", view.Frame, Centre, {}, {PanelWidth, 760.0F});
    AddImage(frame, skin.Panel(), Color::White(), Engine::Image::ImageType::Sliced);
    parts.Frame = &frame;
    parts.Title = &PopUpLayout::Header(scene, skin, frame, 310.0F, "win_title").GetGameObject();
    Engine::GameObject& cup = Placed(scene, "Cup", frame, Centre, {0.0F, 160.0F}, {170.0F, 170.0F});
    AddImage(cup, skin.Icon("Star"), Theme::Accent).SetRaycastTarget(false);
    parts.Cup = &cup;
    // The two side stars mirror each other around the cup and enter the list left first, so index
    // 0 is FireLeft.
    for (const auto& [name, x] : {std::pair{"FireLeft", -175.0F}, std::pair{"FireRight", 175.0F}}) {
        Engine::GameObject& fire = Placed(scene, name, frame, Centre, {x, 185.0F}, {80.0F, 80.0F});
        AddImage(fire, skin.Icon("Star"), Theme::TimerFill).SetRaycastTarget(false);
        parts.ListFire.push_back(&fire);
    }
    // Caption and disc form one line: the caption spans -210 to 90, and the disc starts at 98.
    skin.TextById(scene, "NextCaption", frame, {-60.0F, 30.0F}, {300.0F, 50.0F}, "win_next_level", 32, Theme::Ink, true);
    Engine::GameObject& levelDisc = Placed(scene, "LevelDisc", frame, Centre, {140.0F, 30.0F}, {84.0F, 84.0F});
    AddImage(levelDisc, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    parts.TextLevel = &skin.TextAt(scene, "TextLevel", levelDisc, {}, {70.0F, 56.0F}, "2", 42, Theme::Accent, true, 16);

    Engine::GameObject& reward = Placed(scene, "Reward", frame, Centre, {0.0F, -78.0F}, {300.0F, 104.0F});
    AddImage(reward, skin.PanelInset(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    Engine::GameObject& icon = Placed(scene, "RewardIcon", reward, Centre, {-60.0F, 0.0F}, {80.0F, 80.0F});
    // The reward's picture is not known when the window is built, so the image starts without one
    // and the view gets LoadIcon to fetch it by path. Keeping the aspect lets a picture of another
    // shape fit the square of 80.
    parts.RewardIcon = &AddImage(icon, nullptr, Theme::Ink);
    parts.RewardIcon->SetRaycastTarget(false);
    parts.RewardIcon->SetPreserveAspect(true);
    // The icon ends at -20 and the count's box starts at -15, so a wider icon would run into the
    // number.
    parts.RewardCount = &skin.TextAt(scene, "RewardCount", reward, {50.0F, 0.0F}, {130.0F, 70.0F}, "+1", 52, Theme::Ink, true, 20);

    parts.ButtonX2 = &VideoButton(scene, skin, "ButtonX2", frame, {0.0F, -210.0F}, "reward_double");
    parts.ButtonResume =
        &skin.CaptionButton(scene, "ButtonResume", frame, {0.0F, -318.0F}, SmallButton, skin.OrangeButton(), "win_continue", 38);
    // The function holds the skin by reference only, so the skin has to outlive the view that
    // keeps the function. The templates registered at the end of the file each share ownership of
    // the skin.
    parts.LoadIcon = [&skin](const std::string& path) { return skin.Load(path); };
    // Without Built::Finish the growth for larger text has to be asked for here, after the last
    // part is placed; a part added below this call would keep its design size and place.
    PopUpLayout::GrowWithText(frame);
    view.Root.AddComponent<UIWinPanel>(skin.Tweens).SetParts(parts);
    view.Root.SetActive(true);
    return view.Root;
}

Engine::GameObject& BuildOffer(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UIOfferView",
            .Height = 760.0F,
            .HasHeader = false,
            .Buttons = {{"ButtonSkip", "offer_skip", {0.0F, -318.0F}, SmallButton, Face::Orange, 38}},
        }
            .Build(scene, skin);
    // The layout has no header, so popUp.Header is null here and the description takes the top of
    // the panel, from 165 to 335.
    Engine::GameObject& panel = popUp.Panel;
    UIOfferView::Parts parts;
    parts.TextDes = &skin.TextById(scene, "TextDes", panel, {0.0F, 250.0F}, {520.0F, 170.0F}, "", 34, Theme::Ink, true, 18);
    parts.TextDes->SetWrapping(true);
    // Light and icon share the centre at 25. The light is 300 wide against the icon's 150, so it
    // shows around the icon, and it is created first to lie behind it.
    Engine::GameObject& light = Placed(scene, "Light", panel, Centre, {0.0F, 25.0F}, {300.0F, 300.0F});
    AddImage(light, skin.Icon("Star"), Color::FromRgba8(0xFC, 0xEA, 0x7F, 0x90)).SetRaycastTarget(false);
    parts.Light = &light;
    Engine::GameObject& icon = Placed(scene, "Icon", panel, Centre, {0.0F, 25.0F}, {150.0F, 150.0F});
    auto& image = AddImage(icon, nullptr, Theme::Ink);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // As in the win panel, the image starts empty and the view loads the picture through LoadIcon.
    parts.Icon = &image;
    parts.ButtonX2 = &VideoButton(scene, skin, "ButtonX2", panel, {0.0F, -210.0F}, "reward_double");
    parts.ButtonSkip = popUp.Buttons[0];
    parts.LoadIcon = [&skin](const std::string& path) { return skin.Load(path); };
    popUp.View.Root.AddComponent<UIOfferView>(skin.Tweens).SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildPause(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UIPausePanelView",
            .Height = 760.0F,
            .HeaderId = "pause_title",
            .HeaderY = 295.0F,
            .Buttons = {{"ButtonResume", "pause_resume", {0.0F, 160.0F}, WideButton, Face::Green},
                        {"ButtonRestart", "pause_restart", {0.0F, 25.0F}},
                        {"ButtonHome", "button_home", {0.0F, -110.0F}}},
            .LinksCaptionSizes = true,
        }
            .Build(scene, skin);
    // The three caption buttons stand 135 apart, at 160, 25 and -110, and the row of icon buttons
    // follows at -265. A fourth caption button at the same step would land at -245, on top of that
    // row.
    Engine::GameObject& panel = popUp.Panel;
    UIPausePanelView::Parts parts;
    parts.ButtonResume = popUp.Buttons[0];
    parts.ButtonRestart = popUp.Buttons[1];
    parts.ButtonHome = popUp.Buttons[2];
    // IconButton writes the icon it made into this one pointer, so each Switch has to be called
    // before the next IconButton overwrites it. Swapping those lines would tie the sound switch to
    // the music icon.
    Engine::GameObject* icon = nullptr;
    parts.ButtonSound = &skin.IconButton(scene, "ButtonSound", panel, {-150.0F, -265.0F}, 112.0F, "SoundOn", &icon);
    parts.SoundBtn = &skin.Switch(*icon, "SoundOn", "SoundOff");
    parts.ButtonMusic = &skin.IconButton(scene, "ButtonMusic", panel, {0.0F, -265.0F}, 112.0F, "MusicOn", &icon);
    parts.MusicBtn = &skin.Switch(*icon, "MusicOn", "MusicOff");
    // Settings opens something and has no on and off state, so no icon is asked for and no Switch
    // is made.
    parts.ButtonSettings = &skin.IconButton(scene, "ButtonSettings", panel, {150.0F, -265.0F}, 112.0F, "Settings");
    popUp.View.Root.AddComponent<UIPausePanelView>().SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildMessage(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp = PopUpLayout{.ViewName = "UIMessage", .Height = 480.0F, .HeaderY = 150.0F}.Build(scene, skin);
    Engine::GameObject& panel = popUp.Panel;
    UIMessage::Parts parts;
    // The layout names no header text, so the view gets the header label along with the message
    // label and can fill in both for each message.
    parts.Header = popUp.Header;
    parts.Message = &skin.TextById(scene, "Message", panel, {0.0F, 40.0F}, {520.0F, 120.0F}, "", 32, Theme::Ink, false, 18);
    parts.Message->SetWrapping(true);
    // All three buttons are made at the same spot, so their final arrangement is not decided here.
    // The view receives them in index order, with the first one orange and the other two green.
    for (int i = 0; i < 3; ++i) {
        Engine::Button& button = skin.CaptionButton(scene, "Button_" + std::to_string(i), panel, {0.0F, -140.0F}, {240.0F, 104.0F},
                                                    i == 0 ? skin.OrangeButton() : skin.GreenButton(), "", 38);
        Engine::GameObject& object = button.GetGameObject();
        auto& face = object.AddComponent<UIButton>();
        Engine::Label& caption = *object.FindChild("Text")->GetComponent<Engine::Label>();
        // The caption is registered with the texts without an id, as the wording depends on the
        // message.
        skin.Texts.Localize(caption);
        // The UIButton needs the button, its image and its caption together, so that look and text
        // can be changed through one object.
        face.SetParts(&button, object.GetComponent<Engine::Image>(), &caption);
        parts.Buttons.push_back(&face);
    }
    parts.ButtonClose = &skin.IconButton(scene, "ButtonClose", panel, {282.0F, 212.0F}, WindowSkin::TouchTarget, "Close");
    popUp.View.Root.AddComponent<UIMessage>().SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildRatePanel(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "RatePanel",
            .Height = 600.0F,
            .HeaderId = "rate_title",
            .HeaderY = 222.0F,
            .Buttons = {{"ButtonRate", "rate_rate", {0.0F, -140.0F}, {WideButton.X, 104.0F}, Face::Green, 42},
                        {"ButtonLater", "rate_later", {0.0F, -240.0F}, {SmallButton.X, WindowSkin::TouchTarget}, Face::Orange, 36}},
        }
            .Build(scene, skin);
    Engine::GameObject& panel = popUp.Panel;
    RatePanel::Parts parts;
    skin.TextById(scene, "Description", panel, {0.0F, 145.0F}, {520.0F, 50.0F}, "rate_text", 32, Theme::Ink, false, 18);
    // Five stars are centred on the panel by counting from the middle one: i = 0 gives -2 * 105 =
    // -210, i = 2 gives 0 and i = 4 gives 210. Names count from 1 while the list counts from 0, so
    // "Star_1" is Stars[0].
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& star = Placed(scene, "Star_" + std::to_string(i + 1), panel, Centre,
                                          {static_cast<float>(i - 2) * 105.0F, 40.0F}, {WindowSkin::TouchTarget, WindowSkin::TouchTarget});
        // The star's own image is what the button is touched on, so unlike the decorative images
        // it is not taken out of raycasts.
        auto& image = AddImage(star, skin.Icon("Star"));
        image.SetPreserveAspect(true);
        auto& button = star.AddComponent<Engine::Button>();
        star.AddComponent<ButtonScale>();
        parts.Stars.emplace_back(&button, &image);
    }
    // The notice fits in the gap over the rate button: it covers -80 to -24, and the 104 high
    // button at -140 begins at -88.
    Engine::GameObject& notice = Placed(scene, "Notice", panel, Centre, {0.0F, -52.0F}, {440.0F, 56.0F});
    AddImage(notice, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    notice.AddComponent<Engine::CanvasGroup>();
    skin.TextById(scene, "Text", notice, {}, {420.0F, 44.0F}, "rate_choose_stars", 28, Theme::Accent, true, 14);
    parts.MsgPanel = &notice.AddComponent<MessagePanel>();
    // The notice starts hidden and is handed over as a MessagePanel, so the view can bring it up
    // when it is needed.
    notice.SetActive(false);
    parts.ButtonRate = popUp.Buttons[0];
    parts.ButtonLater = popUp.Buttons[1];
    popUp.View.Root.AddComponent<RatePanel>().SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildPolicy(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UIPolicy",
            .Height = 1000.0F,
            .HeaderY = 420.0F,
            .Buttons = {{"Accept", "policy_accept", {0.0F, -330.0F}, WideButton, Face::Green},
                        {"Decline", "policy_decline", {0.0F, -440.0F}, {SmallButton.X, WindowSkin::TouchTarget}, Face::Orange, 36}},
        }
            .Build(scene, skin);
    // Neither title nor content has a text here; both labels go to the view. The content is 620
    // high around 50, which covers -260 to 360 and stays below the title, whose box begins at 380.
    UIPolicy::Parts parts;
    parts.Title = popUp.Header;
    parts.Content = &skin.TextAt(scene, "Content", popUp.Panel, {0.0F, 50.0F}, {560.0F, 620.0F}, "", 30, Theme::Ink);
    parts.Accept = popUp.Buttons[0];
    parts.Decline = popUp.Buttons[1];
    popUp.View.Root.AddComponent<UIPolicy>().SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildTournament(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UITournamentView",
            .Height = 520.0F,
            .HeaderId = "tournament_title",
            .HeaderY = 180.0F,
            .Buttons = {{"Next", "tournament_next", {0.0F, -160.0F}, WideButton, Face::Green}},
        }
            .Build(scene, skin);
    // Both labels start empty, and only the Next button is handed to the view, so any code that
    // fills them has to find them by these names.
    skin.TextAt(scene, "Opponent", popUp.Panel, {0.0F, 80.0F}, {520.0F, 50.0F}, "", 34, Theme::Ink, true, 16);
    skin.TextAt(scene, "Stage", popUp.Panel, {0.0F, 10.0F}, {520.0F, 50.0F}, "", 30, Theme::Ink, false, 16);
    popUp.View.Root.AddComponent<UITournamentView>().SetParts(popUp.Buttons[0]);
    return popUp.Finish();
}

RecordView& ReplayRow(Engine::Scene& scene, WindowSkin& skin, Engine::GameObject& parent) {
    // The row hangs from the top centre of its parent, and -53 is half of its height of 106, so
    // the first row starts at the parent's top edge.
    Engine::GameObject& row = Placed(scene, "Record", parent, {0.5F, 1.0F}, {0.0F, -53.0F}, {540.0F, 106.0F});
    AddImage(row, skin.PanelInset(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    // The wide button covers -258 to 150 of a row that reaches from -270 to 270, which leaves the
    // right end for the small button centred at 212.
    Engine::Button& select =
        skin.CaptionButton(scene, "Select", row, {-54.0F, 0.0F}, {408.0F, WindowSkin::TouchTarget}, skin.GreenButton(), "", 24);
    Engine::Button& send = skin.IconButton(scene, "Delete", row, {212.0F, 0.0F}, WindowSkin::TouchTarget, "Close");
    auto& view = row.AddComponent<RecordView>();
    // The order of the arguments matters, as both buttons have the same type: the wide one comes
    // first and the one with the close icon second.
    view.SetParts(select.GetGameObject().FindChild("Text")->GetComponent<Engine::Label>(), &select, &send);
    return view;
}

Engine::GameObject& BuildReplayList(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{.ViewName = "UIReplayView", .Height = 1000.0F, .HeaderId = "records_title", .HeaderY = 430.0F}.Build(scene, skin);
    Engine::GameObject& panel = popUp.Panel;
    UIReplayView::Parts parts;
    // The list area starts without rows. The view gets a function that makes one row under a given
    // parent, so the number of rows can follow the records.
    parts.Rows = &Placed(scene, "Rows", panel, Centre, {0.0F, -45.0F}, {560.0F, 800.0F});
    // The function can run after this builder has returned. It refers to the scene and the skin
    // themselves and not to copies, so both must still exist whenever a row is made.
    parts.Template = [&scene, &skin](Engine::GameObject& parent) -> RecordView& { return ReplayRow(scene, skin, parent); };
    // A row is 106 high, so 114 leaves 8 between rows. Seven of them take 7 * 114 = 798 of the
    // area's 800, so the row height, the maximum and the area's height have to change together.
    parts.RowHeight = 114.0F;
    parts.MaxRows = 7;
    // The close button sits 28 below the panel's top edge, here 1000 / 2 - 28 = 472. The message,
    // language and settings windows follow the same rule, so a new panel height needs a new y.
    parts.ButtonClose = &skin.IconButton(scene, "ButtonClose", panel, {282.0F, 472.0F}, WindowSkin::TouchTarget, "Close");
    popUp.View.Root.AddComponent<UIReplayView>().SetParts(std::move(parts));
    return popUp.Finish();
}

// Each language's name is written in that language, in its own face, so a
// player finds theirs whatever language is in effect.
Engine::GameObject& BuildLanguage(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{.ViewName = "UILanguageView", .Height = 920.0F, .HeaderId = "language_title", .HeaderY = 380.0F}.Build(scene, skin);
    Engine::GameObject& panel = popUp.Panel;
    UILanguageView::Parts parts;
    constexpr Vector2 Size{270.0F, 104.0F};
    const auto& languages = Locale::LocaleService::SupportedLanguages;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // Languages fill two columns from left to right, then downwards, and i / 2 drops the
        // remainder to give the row. For i = 3 this is x = 140 and y = 250 - 118 = 132. With a
        // height of 104 the rows are 14 apart, and six rows, or twelve languages, fit inside the
        // panel's 920.
        const float x = i % 2 == 0 ? -140.0F : 140.0F;
        const float y = 250.0F - static_cast<float>(i / 2) * 118.0F;
        const std::string code(languages[i].Code);
        Engine::Button& button =
            skin.CaptionButton(scene, fmt::format("Language_{}", code), panel, {x, y}, Size, skin.OrangeButton(), "", 32);
        Engine::Label& caption = *button.GetGameObject().FindChild("Text")->GetComponent<Engine::Label>();
        caption.SetText(std::string(languages[i].NativeName));
        // The label is tied to the language of its own name and is not given a text id, so a
        // change of the game's language does not translate it.
        caption.SetLanguage(code);
        // A regional name takes two lines rather than a small size.
        caption.SetWrapping(true);
        caption.SetLineSpacing(0.9F);
        // Choices keep the order of SupportedLanguages. The image goes along with the button so
        // that the view can swap its face.
        parts.Choices.push_back({&button, button.GetGameObject().GetComponent<Engine::Image>()});
    }
    parts.ButtonClose = &skin.IconButton(scene, "ButtonClose", panel, {282.0F, 432.0F}, WindowSkin::TouchTarget, "Close");
    // Every choice is built with the orange face, which is also the face for the languages not
    // chosen, so only the current one has to be changed.
    parts.ChosenFace = skin.GreenButton();
    parts.OtherFace = skin.OrangeButton();
    popUp.View.Root.AddComponent<UILanguageView>().SetParts(std::move(parts));
    return popUp.Finish();
}

// Each switch is a row: its name on the left, "on" or "off" on the right.
Engine::GameObject& BuildSettings(Engine::Scene& scene, WindowSkin& skin) {
    // The eight switches run from 380 down to 380 - 7 * 104 = -348, and the last one ends at -398.
    // The language button begins at -410, so a ninth switch needs a taller panel or a smaller
    // step.
    constexpr Vector2 RowSize{540.0F, 100.0F};
    constexpr float RowStep = 104.0F;
    constexpr float FirstRowY = 380.0F;
    // The names become the object names and pair with the captions by index. Rows are handed to
    // the view in this same order, so the two lists and the settings they stand for must stay in
    // step.
    const char* const names[] = {
        "Sound",
        "Music",
        "ReducedMotion",
        "RelaxedPace",
        "Vibration",
        // How the board is drawn.
        "PieceMarks",
        "HighContrast",
        "TextSize",
    };
    const char* const captions[] = {
        "settings_sound",     "settings_music",       "settings_reduced_motion", "settings_relaxed_pace",
        "settings_vibration", "settings_piece_marks", "settings_high_contrast",  "settings_text_size",
    };
    // A setting added to the enum without a row here, or a row without a setting, stops the build.
    static_assert(std::size(names) == static_cast<std::size_t>(UISettingsView::Setting::Count));
    PopUpLayout layout{.ViewName = "UISettingsView", .Height = 1110.0F, .HeaderId = "settings_title", .HeaderY = 485.0F};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        layout.Buttons.push_back({fmt::format("Setting_{}", names[i]),
                                  captions[i],
                                  {0.0F, FirstRowY - static_cast<float>(i) * RowStep},
                                  RowSize,
                                  Face::Orange,
                                  34});
    }
    // The language button must be added after the switches, because the switches are read back by
    // index from 0 and this one as the last element.
    layout.Buttons.push_back({"Setting_Language", "settings_language", {0.0F, -462.0F}, {RowSize.X, 104.0F}, Face::Orange, 38});
    const PopUpLayout::Built popUp = layout.Build(scene, skin);
    UISettingsView::Parts parts;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        Engine::Button& button = *popUp.Buttons[i];
        Engine::GameObject& object = button.GetGameObject();
        Engine::Label& caption = *object.FindChild("Text")->GetComponent<Engine::Label>();
        caption.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
        // The caption moves to the left part of the row: 330 wide around -75, it covers -240 to
        // 90. The state text covers 115 to 255, so the two keep 25 between them.
        if (auto* rect = caption.GetGameObject().GetComponent<Engine::RectTransform>()) {
            rect->SetAnchoredPosition({-75.0F, 4.0F});
            rect->SetSize({RowSize.X - 210.0F, RowSize.Y - 24.0F});
        }
        // Wide enough for "150 %" as for "OFF".
        Engine::Label& state = skin.TextById(scene, "State", object, {185.0F, 4.0F}, {140.0F, RowSize.Y - 24.0F}, UISettingsView::OffTextId,
                                             34, Color::White(), true, 16);
        // The view gets the state's LocalizedItem and not its label, so it can change the text id
        // and the text still follows the language. Each row starts with the off text on the orange
        // face, which matches OffFace below.
        parts.Rows.push_back({&button, object.GetComponent<Engine::Image>(), state.GetGameObject().GetComponent<Locale::LocalizedItem>()});
    }
    parts.ButtonLanguage = popUp.Buttons.back();
    parts.ButtonClose = &skin.IconButton(scene, "ButtonClose", popUp.Panel, {282.0F, 527.0F}, WindowSkin::TouchTarget, "Close");
    parts.OnFace = skin.GreenButton();
    parts.OffFace = skin.OrangeButton();
    popUp.View.Root.AddComponent<UISettingsView>().SetParts(std::move(parts));
    return popUp.Finish();
}

// Built for its window's sake, and never opened.
Engine::GameObject& BuildGetPanel(Engine::Scene& scene, WindowSkin& skin) {
    // This window has a bare root with a plain BaseView, without dimming, panel or texts. As
    // Finish is not used, the root is activated here.
    WindowSkin::ViewRoot view = skin.BuildRoot(scene, "UIGetPanelView");
    view.Root.AddComponent<Common::BaseView>();
    view.Root.SetActive(true);
    return view.Root;
}

}  // namespace

void RegisterPanelWindowTemplates(Engine::TemplateRegistry& templates, const std::shared_ptr<WindowSkin>& skin) {
    // Registering builds nothing; a window is made when its template is run with a scene. Each
    // registered function copies the shared pointer, so the skin lives at least as long as one of
    // these templates does. The helper itself holds references and is used only within this
    // function.
    const auto add = [&templates, &skin](const char* path, Engine::GameObject& (*build)(Engine::Scene&, WindowSkin&)) {
        templates.Register(path, [skin, build](Engine::Scene& scene) -> Engine::GameObject& { return build(scene, *skin); });
    };
    // The last part of each path is also the name its builder gives to the root object, so a
    // rename has to cover both.
    add("prefabs/UIAdsPanelView", BuildAdsPanel);
    add("prefabs/UIGameOverView", BuildGameOver);
    add("prefabs/UIWinPanel", BuildWinPanel);
    add("prefabs/UIOfferView", BuildOffer);
    add("prefabs/UIPausePanelView", BuildPause);
    add("prefabs/UIMessage", BuildMessage);
    add("prefabs/RatePanel", BuildRatePanel);
    add("prefabs/UIGetPanelView", BuildGetPanel);
    add("prefabs/UIPolicy", BuildPolicy);
    add("prefabs/UIReplayView", BuildReplayList);
    add("prefabs/UITournamentView", BuildTournament);
    add("prefabs/UILanguageView", BuildLanguage);
    add("prefabs/UISettingsView", BuildSettings);
}

}  // namespace Tessera::UI
