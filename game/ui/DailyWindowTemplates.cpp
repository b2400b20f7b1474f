/*
 * Builds the daily challenge's result window and calendar window, and registers a builder for each
 * under its prefab path. Each builder lets PopUpLayout make the panel, the header and the buttons,
 * adds its own texts and pictures to that panel, and collects pointers to the pieces the view
 * needs in a Parts struct. The view component on the popup's root receives those parts before
 * Finish is called, whose result is the object the builder returns. Both builders draw with the
 * same shared WindowSkin.
 */
#include "game/ui/DailyWindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/PopUpLayout.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/UIDailyCalendarView.h"
#include "game/ui/UIDailyResultView.h"
#include "game/ui/WindowSkin.h"

#include <string>

namespace Tessera::UI {

namespace {

using Engine::Color;
using Engine::Vector2;
using Face = PopUpLayout::Face;
using TemplateParts::AddImage;
using TemplateParts::Placed;

constexpr Vector2 Centre = WindowSkin::Centre;

Engine::GameObject& BuildDailyResult(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UIDailyResultView",
            .Height = 900.0F,
            .HeaderId = "daily_result_title",
            .HeaderY = 370.0F,
            .Buttons = {{"ButtonShare", "daily_share", {0.0F, -115.0F}, PopUpLayout::WideButton, Face::Green},
                        {"ButtonCalendar", "daily_calendar", {0.0F, -245.0F}},
                        {"ButtonMenu", "button_home", {0.0F, -365.0F}, PopUpLayout::SmallButton, Face::Orange, 36}},
            .LinksCaptionSizes = true,
        }
            .Build(scene, skin);
    Engine::GameObject& panel = popUp.Panel;
    UIDailyResultView::Parts parts;
    parts.TextKind = &skin.TextById(scene, "TextKind", panel, {0.0F, 300.0F}, {540.0F, 44.0F}, "", 30, Theme::Ink, true, 16);
    // The disc is 130 high around y 195, so it fills 130 to 260, clear of the kind's line above
    // (278 to 322) and the rank's line below (73 to 117). The score is the disc's child, so its
    // offset counts from the disc's centre, not the panel's.
    Engine::GameObject& scoreDisc = Placed(scene, "ScoreDisc", panel, Centre, {0.0F, 195.0F}, {480.0F, 130.0F});
    AddImage(scoreDisc, skin.PanelDark(), Color::White(), Engine::Image::ImageType::Sliced).SetRaycastTarget(false);
    parts.TextScore = &skin.TextAt(scene, "TextScore", scoreDisc, {}, {440.0F, 110.0F}, "0", 84, Theme::Accent, true, 30);
    parts.TextRank = &skin.TextById(scene, "TextRank", panel, {0.0F, 95.0F}, {540.0F, 44.0F}, "", 32, Theme::Ink, true, 16);
    parts.TextBest = &skin.TextById(scene, "TextBest", panel, {0.0F, 45.0F}, {540.0F, 44.0F}, "", 30, Theme::Ink, false, 16);
    parts.TextStreak = &skin.TextById(scene, "TextStreak", panel, {0.0F, -5.0F}, {540.0F, 44.0F}, "", 30, Theme::Ink, false, 16);
    // Buttons are matched by position: 0, 1 and 2 follow the order of the .Buttons list above.
    // Reordering that list without these three lines would wire the wrong button to the view.
    parts.ButtonShare = popUp.Buttons[0];
    parts.ButtonCalendar = popUp.Buttons[1];
    parts.ButtonMenu = popUp.Buttons[2];
    popUp.View.Root.AddComponent<UIDailyResultView>().SetParts(parts);
    return popUp.Finish();
}

Engine::GameObject& BuildDailyCalendar(Engine::Scene& scene, WindowSkin& skin) {
    const PopUpLayout::Built popUp =
        PopUpLayout{
            .ViewName = "UIDailyCalendarView",
            .Height = 900.0F,
            .HeaderId = "calendar_title",
            .HeaderY = 370.0F,
            .Buttons = {{"ButtonClose", "calendar_back", {0.0F, -370.0F}, PopUpLayout::SmallButton, Face::Orange, 36}},
        }
            .Build(scene, skin);
    Engine::GameObject& panel = popUp.Panel;
    UIDailyCalendarView::Parts parts;
    parts.TextBest = &skin.TextById(scene, "MonthBest", panel, {0.0F, 300.0F}, {540.0F, 44.0F}, "calendar_best", 30, Theme::Ink, true, 16);
    parts.TextStreak =
        &skin.TextById(scene, "MonthStreak", panel, {0.0F, 252.0F}, {540.0F, 44.0F}, "daily_streak", 30, Theme::Ink, false, 16);
    // Five rows of six days, the oldest top left.
    constexpr Vector2 CellSize{86.0F, 96.0F};
    // The steps exceed the cell size by 6 across and 8 down; those are the gaps between
    // neighbouring days.
    constexpr float StepX = 92.0F;
    constexpr float StepY = 104.0F;
    constexpr float TopRowY = 170.0F;
    constexpr int Days = 30;
    for (int index = 0; index < Days; ++index) {
        const int column = index % UIDailyCalendarView::Columns;
        const int row = index / UIDailyCalendarView::Columns;
        // The 2.5 is the middle of columns 0 to 5, so the grid is centred only while Columns is
        // six. Index 0 lands at (-230, 170); index 29 is column 5, row 4, and lands at (230,
        // -246).
        const Vector2 position{(static_cast<float>(column) - 2.5F) * StepX, TopRowY - static_cast<float>(row) * StepY};
        Engine::GameObject& cell = Placed(scene, "Day_" + std::to_string(index + 1), panel, Centre, position, CellSize);
        UIDailyCalendarView::Cell cellParts;
        cellParts.Face = &AddImage(cell, skin.PanelInset(), Color::White(), Engine::Image::ImageType::Sliced);
        cellParts.Face->SetRaycastTarget(false);
        cellParts.Date = &skin.TextAt(scene, "Date", cell, {0.0F, 26.0F}, {80.0F, 30.0F}, "", 22, Theme::Ink, false, 12);
        cellParts.Score = &skin.TextAt(scene, "Score", cell, {0.0F, -14.0F}, {80.0F, 44.0F}, "-", 28, Theme::Ink, true, 12);
        // Cells are stored in index order, so Cells[0] is the object named Day_1, at the top left.
        parts.Cells.push_back(cellParts);
    }
    parts.ButtonClose = popUp.Buttons[0];
    popUp.View.Root.AddComponent<UIDailyCalendarView>().SetParts(parts);
    return popUp.Finish();
}

}  // namespace

// Nothing is built here. Each lambda holds its own share of the skin, so the skin lives as long as
// either builder does, whatever the caller does with its pointer.
void RegisterDailyWindowTemplates(Engine::TemplateRegistry& templates, const std::shared_ptr<WindowSkin>& skin) {
    templates.Register("prefabs/UIDailyResultView",
                       [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildDailyResult(scene, *skin); });
    templates.Register("prefabs/UIDailyCalendarView",
                       [skin](Engine::Scene& scene) -> Engine::GameObject& { return BuildDailyCalendar(scene, *skin); });
}

}  // namespace Tessera::UI
