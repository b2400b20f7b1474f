#pragma once

#include "common/inventory/Inventory.h"
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "common/resources/ResourcesManager.h"
#include "engine/core/MessageBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Host.h"
#include "engine/tween/TweenRunner.h"
#include "game/configs/GamePlayConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/MemoryUserProfile.h"
#include "game/ui/OrthoCameraSize.h"
#include "game/view/BoardTemplates.h"
#include "game/view/FieldAreaView.h"
#include "tests/support/AssetsFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {

// The board on a headless screen, as the play screen puts it there: SDL's
// dummy video driver with the software renderer, the game's sprites and
// templates, a camera keeping 7.5 world units across, tweens, and a real
// gameplay manager over an 8 × 10 grid. Time is stepped by hand. Shared by
// the view tests, the screenshots and the board benchmark (it needs no test
// framework).
class BoardScene {
public:
    static constexpr int Columns = 8;
    static constexpr int Rows = 10;
    static constexpr double FrameSeconds = Engine::Host::DefaultFrameSeconds;

    using Profile = Tessera::Profile::MemoryUserProfile;
    struct NoTutorial final : Tutorial::ITutorialManager {
        bool IsActiveTutorial() const override { return false; }
        bool CanCapture(int) const override { return true; }
    };

    explicit BoardScene(int width = 360, int height = 640, std::uint64_t seed = 1)
        : host({.Platform = {.IsHeadless = true, .Width = width, .Height = height}, .Assets = AssetsFolder(), .Seed = seed}) {
        if (!isStarted) {
            return;
        }
        View::RegisterBoardTemplates(templates, {presentation->Sprites(), host.GetTweens()});
        scene->CreateGameObject("Tweens").AddComponent<Engine::TweenRunner>(host.GetTweens());
        Engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMain(true);
        camera->SetBackgroundColor(Engine::Color::FromRgba8(0x1B, 0x20, 0x2E));
        auto& keeper = cameraObject.AddComponent<UI::OrthoCameraSize>(750.0F);
        keeper.Fit(*camera, {static_cast<float>(width), static_cast<float>(height)},
                   {0.0F, 0.0F, static_cast<float>(width), static_cast<float>(height)});

        auto loaded = Configs::GamePlayConfig::Load(host.GetResources());
        config = loaded.Config;
        gamePlayManager = std::make_unique<GamePlay::GamePlayManager>(nullptr, GamePlay::GameMode::Endless(), *config, nullptr, tutorial,
                                                                      gameField, bus, profile, host.GetRandom(), host.GetResources());
    }

    ~BoardScene() {
        if (gamePlayManager) {
            gamePlayManager->Dispose();
        }
        // The scene's objects go while the gameplay manager, the profile and the bus they use are still here.
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            scene->Destroy(scene->Root(i));
        }
        scene->EndFrame();
    }
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    // The board from its template, set up and laid out as the game view does it.
    View::FieldAreaView* MakeFieldArea() {
        Engine::GameObject* object = templates.Instantiate(View::FieldAreaViewTemplate, *scene);
        auto* area = object ? object->GetComponent<View::FieldAreaView>() : nullptr;
        if (area) {
            area->Setup(*gamePlayManager);
            area->SpawnBackground({0.0F, 1.15F, 0.0F}, 1.0F, 1.0F);
        }
        return area;
    }

    // A view for every piece on the grid, standing on its cell.
    void SpawnViews(View::FieldAreaView& area) {
        for (const auto& cell : field.GetField()) {
            if (cell) {
                const Model::Field::CellCoords at = grid.GetIndices(cell->Index());
                area.SpawnCell(cell, area.GetPos(at.Y, at.X), cell->Index());
            }
        }
    }

    // One frame as the game runs it: input delivered, then the frame and its drawing.
    void Frame(double seconds = FrameSeconds) { host.Step(seconds); }
    void Run(double seconds) {
        for (double left = seconds; left > 1e-9; left -= FrameSeconds) {
            Frame();
        }
    }

    Engine::Vector2 ScreenOf(Engine::Vector3 world) const { return camera->WorldToScreenPoint(world).XY(); }
    void Press(Engine::Vector3 world) { host.GetInput().PushPointerDown(ScreenOf(world)); }
    void MoveTo(Engine::Vector3 world) { host.GetInput().PushPointerMove(ScreenOf(world)); }
    void Release(Engine::Vector3 world) { host.GetInput().PushPointerUp(ScreenOf(world)); }

    Engine::Host host;
    // The parts of the host the board tests reach for.
    bool isStarted = host.IsStarted();
    Engine::Scene* const scene = &host.GetScene();
    Engine::Presentation* const presentation = &host.GetPresentation();
    Engine::TemplateRegistry& templates = host.GetTemplates();
    Common::ResourcesManager resourcesManager{host.GetResources(), templates, *scene};
    Engine::Camera* camera = nullptr;

    Engine::MessageBus bus;
    Model::Field::FieldConfig grid{Columns, Rows};
    Model::Field::Field field{grid};
    Model::Field::GameField gameField{field, false};
    std::shared_ptr<const Configs::GamePlayConfig> config;
    Profile profile{bus};
    NoTutorial tutorial;
    std::unique_ptr<GamePlay::GamePlayManager> gamePlayManager;
};

}  // namespace Tessera::Tests
