/*
 * Builds the statistics window: a pop-up with two rows of tabs, a column of captioned figures and
 * a bar chart. The tabs are described in a PopUpLayout before Build makes the panel; the rows, the
 * chart and the close button are then placed on that panel by hand. Pointers to whatever the view
 * has to change are gathered in UIStatisticsView::Parts and handed over before Finish. The figures
 * and the chart's top text are made empty, and no score is read here.
 */
#include "game/ui/StatisticsWindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/ModeFigures.h"
#include "game/ui/PopUpLayout.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/UIStatisticsController.h"
#include "game/ui/UIStatisticsView.h"
#include "game/ui/WindowSkin.h"

#include <fmt/format.h>

#include <array>

namespace Tessera::UI {

namespace {

using Engine::Vector2;
using Face = PopUpLayout::Face;

// Places on the panel are offsets from its centre with y upward, so a height of 1200 runs from 600
// at the top to -600 at the bottom.
constexpr float PanelHeight = 1200.0F;
constexpr float HeaderY = 535.0F;
constexpr float ModeTabsY = 430.0F;
constexpr float KindTabsY = 320.0F;
constexpr float FirstRowY = 225.0F;
constexpr float RowStep = 50.0F;
constexpr Vector2 CaptionSize{320.0F, 50.0F};
constexpr Vector2 ValueSize{230.0F, 50.0F};
constexpr float ChartCaptionY = -245.0F;
constexpr Vector2 ChartBox{540.0F, 260.0F};
constexpr float ChartBoxY = -420.0F;
// The part of ChartBox the bars may fill: it leaves 20 free at either side, and 70 of the height
// for the margin under the floor and the text above the bars.
constexpr Vector2 ChartArea{500.0F, 190.0F};

Engine::GameObject& BuildStatistics(Engine::Scene& scene, WindowSkin& skin) {
    const std::array<const char*, 3> modes{"menu_best_endless", "menu_best_stage", "stats_mode_daily"};
    const std::array<const char*, 3> kinds{"stats_kind_ranked", "stats_kind_relaxed", "stats_kind_assisted"};
    // The length comes from Row::Count: more ids than rows do not compile, but a row added there
    // without an id here leaves a null pointer in the array. Captions and Values are filled in
    // this order.
    const std::array<const char*, static_cast<std::size_t>(UIStatisticsController::Row::Count)> rows{
        "stats_games", "stats_time",    "stats_best",    "stats_highest", "stats_merges",
        "stats_chain", "stats_average", "stats_longest", "stats_streak",
    };
    PopUpLayout layout{.ViewName = "UIStatisticsView", .Height = PanelHeight, .HeaderId = "stats_title", .HeaderY = HeaderY};
    // A row of tabs centred on the panel, each a step from the last.
    const auto addTabs = [&layout](const auto& ids, const char* name, float y, Vector2 size, float step, int fontSize) {
        // Three tabs with a step of 185 start at -185 and stand at -185, 0 and 185; being 175
        // wide, they leave gaps of 10.
        const float first = -step * static_cast<float>(ids.size() - 1) / 2.0F;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            layout.Buttons.push_back(
                {fmt::format("{}_{}", name, i), ids[i], {first + step * static_cast<float>(i), y}, size, Face::Orange, fontSize});
        }
    };
    addTabs(modes, "Mode", ModeTabsY, {175.0F, 100.0F}, 185.0F, 30);
    addTabs(kinds, "Kind", KindTabsY, {175.0F, 100.0F}, 185.0F, 28);
    const PopUpLayout::Built popUp = layout.Build(scene, skin);
    Engine::GameObject& panel = popUp.Panel;
    UIStatisticsView::Parts parts;
    // Build returns the buttons in the layout's order, so the first three are the modes and the
    // rest the kinds. Swapping the addTabs calls, or adding another button after them, would put
    // buttons in the wrong list.
    parts.ModeTabs.assign(popUp.Buttons.begin(), popUp.Buttons.begin() + static_cast<std::ptrdiff_t>(modes.size()));
    parts.KindTabs.assign(popUp.Buttons.begin() + static_cast<std::ptrdiff_t>(modes.size()), popUp.Buttons.end());

    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The nine rows go down from 225 to 225 - 8 × 50 = -175. The last one ends at -200, clear
        // of the chart's caption, which begins at -220.
        const float y = FirstRowY - static_cast<float>(i) * RowStep;
        Engine::Label& caption =
            skin.TextById(scene, fmt::format("Caption_{}", rows[i]), panel, {-100.0F, y}, CaptionSize, rows[i], 30, Theme::Ink, false, 16);
        caption.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
        parts.Captions.push_back(&caption);
        Engine::Label& value =
            skin.TextAt(scene, fmt::format("Value_{}", rows[i]), panel, {160.0F, y}, ValueSize, "", 30, Theme::Ink, true, 18);
        value.SetAlignment(Engine::HorizontalAlignment::Right, Engine::VerticalAlignment::Middle);
        parts.Values.push_back(&value);
    }

    skin.TextById(scene, "ChartCaption", panel, {0.0F, ChartCaptionY}, {ChartBox.X, 50.0F}, "stats_chart", 30, Theme::Ink, true, 16);
    Engine::GameObject& box = TemplateParts::Placed(scene, "Chart", panel, WindowSkin::Centre, {0.0F, ChartBoxY}, ChartBox);
    TemplateParts::AddImage(box, skin.PanelDark(), Engine::Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    parts.ChartHeight = ChartArea.Y;
    // In the box's own space the floor is at -95 - 15 = -110, 20 above the box's bottom. A bar of
    // the full 190 ends at 80, just under the ChartTop text, which begins at 86.
    const float floorY = -ChartArea.Y / 2.0F - 15.0F;
    const float slot = ChartArea.X / static_cast<float>(Profile::ModeFigures::KeptScores);
    for (std::size_t i = 0; i < Profile::ModeFigures::KeptScores; ++i) {
        // The half step puts a bar in the middle of its slot. Were KeptScores 20, a slot would be
        // 25 wide, a bar 21, and the centres would run from -237.5 to 237.5.
        const float x = -ChartArea.X / 2.0F + slot * (static_cast<float>(i) + 0.5F);
        Engine::GameObject& bar =
            TemplateParts::Placed(scene, fmt::format("Bar_{}", i), box, WindowSkin::Centre, {x, floorY}, {slot - 4.0F, ChartArea.Y});
        // Grows up from the chart's floor.
        bar.GetComponent<Engine::RectTransform>()->SetPivot({0.5F, 0.0F});
        auto& image = TemplateParts::AddImage(bar, nullptr, Theme::Accent);
        image.SetRaycastTarget(false);
        parts.Bars.push_back(&image);
    }
    parts.ChartTop = &skin.TextAt(scene, "ChartTop", box, {-ChartArea.X / 2.0F + 90.0F, ChartBox.Y / 2.0F - 26.0F}, {180.0F, 36.0F}, "", 26,
                                  Theme::Text, false, 14);
    parts.ChartTop->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    parts.ChartEmpty = &skin.TextById(scene, "ChartEmpty", box, {}, {ChartArea.X, 60.0F}, "stats_none", 32, Theme::Muted, false, 16);

    // The button's centre lies 28 in from the panel's right and top edges, at 310 - 28 and 600 -
    // 28.
    parts.ButtonClose =
        &skin.IconButton(scene, "ButtonClose", panel, {282.0F, PanelHeight / 2.0F - 28.0F}, WindowSkin::TouchTarget, "Close");
    // All tabs are built with the orange face, so the view is given both faces to tell the
    // selected tab from the others.
    parts.SelectedFace = skin.GreenButton();
    parts.OtherFace = skin.OrangeButton();
    // The parts have to be wired before Finish, which grows the panel for the text size and
    // returns the root awake.
    popUp.View.Root.AddComponent<UIStatisticsView>().SetParts(std::move(parts));
    return popUp.Finish();
}

}  // namespace

void RegisterStatisticsWindowTemplates(Engine::TemplateRegistry& templates, const std::shared_ptr<WindowSkin>& skin) {
    // The lambda holds its own share of the skin, which therefore lives at least as long as the
    // registered template.
    templates.Register("prefabs/UIStatisticsView",
                       [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildStatistics(scene, *skin); });
}

}  // namespace Tessera::UI
