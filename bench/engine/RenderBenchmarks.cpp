// A play-like frame at 1080 × 1920 with the software renderer: a full board of
// 8 × 10 numbered pieces with link marks over their tiles, and a head-up
// display with ten texts and three bars. Measured drawn whole, as play changes
// it (only the spawn bar filling; one piece gliding over its row) and
// unchanged (recognised and skipped). The ratio of a play frame to the whole
// redraw is what redrawing only the changed region saves.

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Gallery.h"
#include "engine/sdl/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Columns = 8;
constexpr int Rows = 10;

std::string RoundedRect(const char* fill) {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect x='3' y='3' width='94' height='94' rx='14' "
        "fill='{}'/></svg>",
        fill);
}

class PlayFrame {
public:
    PlayFrame() {
        if (!host.IsStarted()) {
            return;
        }
        Engine::Scene& scene = host.GetScene();
        const auto& decoder = host.GetPlatform().Decoder();

        auto& cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(8.6F / (2.0F * camera.Aspect()));

        auto tile = Engine::Sprite::FromSvg("tile", RoundedRect("#2b3247"), decoder);
        auto link = Engine::Sprite::FromSvg("link",
                                            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='24'><rect x='2' y='4' width='36' "
                                            "height='16' rx='8' fill='#fff'/></svg>",
                                            decoder);
        std::vector<std::shared_ptr<Engine::Sprite>> pieces;
        for (int value = 1; value <= 12; ++value) {
            pieces.push_back(Engine::Sprite::FromSvg("piece", Engine::Gallery::PieceSvg(value), decoder));
        }
        auto& board = scene.CreateGameObject("Board");
        board.GetTransform().SetLocalPosition({0.0F, -0.6F, 0.0F});
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const Engine::Vector3 at{column - (Columns - 1) * 0.5F, (Rows - 1) * 0.5F - row, 0.0F};
                auto& back = scene.CreateGameObject("tile", &board);
                back.GetTransform().SetLocalPosition(at);
                back.GetTransform().SetLocalScale({0.96F, 0.96F});
                auto& tileRenderer = back.AddComponent<Engine::SpriteRenderer>();
                tileRenderer.SetSprite(tile);
                tileRenderer.SetSortingOrder(-1);
                auto& piece = scene.CreateGameObject("piece", &board);
                piece.GetTransform().SetLocalPosition(at);
                auto& renderer = piece.AddComponent<Engine::SpriteRenderer>();
                renderer.SetSprite(pieces[static_cast<std::size_t>((row * 7 + column * 3) % 12)]);
                renderer.SetSortingOrder(2);
                if (column < Columns - 1 && (row + column) % 3 == 0) {
                    auto& mark = scene.CreateGameObject("link", &piece);
                    mark.GetTransform().SetLocalPosition({0.5F, 0.0F, 0.0F});
                    auto& markRenderer = mark.AddComponent<Engine::SpriteRenderer>();
                    markRenderer.SetSprite(link);
                    markRenderer.SetSortingOrder(3);
                }
                if (row == 0 && column == 0) {
                    moving = &piece.GetTransform();
                }
            }
        }

        auto& canvas = scene.CreateGameObject("HUD");
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        const char* texts[] = {"Level", "12", "13",   "150/1000", "Best <b>4200</b>", "Score <color=#FFD700>3150</color>",
                               "x3",    "20", "0:45", "Pause"};
        for (int i = 0; i < 10; ++i) {
            auto& object = scene.CreateGameObject("text", &canvas);
            auto& rect = object.AddComponent<Engine::RectTransform>();
            rect.SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
            rect.SetPivot({0.0F, 1.0F});
            rect.SetSizeDelta({170.0F, 50.0F});
            rect.SetAnchoredPosition({20.0F + static_cast<float>(i % 4) * 180.0F, -20.0F - static_cast<float>(i / 4) * 60.0F});
            auto& label = object.AddComponent<Engine::Label>();
            label.SetText(texts[i]);
            label.SetFontSize(32);
            label.SetAutoSize(i % 2 == 1);
        }
        const auto bar = Engine::Sprite::FromSvg(
            "bar",
            "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='24'><rect width='200' height='24' rx='12' fill='#5cc98b'/></svg>",
            decoder);
        for (int i = 0; i < 3; ++i) {
            auto& object = scene.CreateGameObject("bar", &canvas);
            auto& rect = object.AddComponent<Engine::RectTransform>();
            rect.SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
            rect.SetPivot({0.5F, 1.0F});
            rect.SetSizeDelta({-40.0F, 24.0F});
            rect.SetAnchoredPosition({0.0F, -220.0F - static_cast<float>(i) * 34.0F});
            auto& image = object.AddComponent<Engine::Image>();
            image.SetSprite(bar);
            image.SetType(Engine::Image::ImageType::Filled);
            image.SetFillAmount(0.3F + 0.2F * static_cast<float>(i));
            bars.push_back(&image);
        }
        // Textures made, stand-ins replaced: the steady state of play.
        for (int frame = 0; frame < 10; ++frame) {
            Step();
        }
    }

    bool IsReady() const { return host.IsStarted(); }
    void Step() { host.Step(); }
    const Engine::Presentation::Statistics& Stats() { return host.GetPresentation().Stats(); }

    // The pictures are drawn here from SVG text: no resource folder.
    Engine::Host host{{.Platform = {.IsHeadless = true, .Width = 1080, .Height = 1920},
                       .Assets = std::filesystem::temp_directory_path() / "tessera-bench-no-assets"}};
    Engine::Transform* moving = nullptr;
    std::vector<Engine::Image*> bars;  // the first is the spawn bar
};

void Report(benchmark::State& state, PlayFrame& play) {
    state.counters["quads"] = static_cast<double>(play.Stats().LastQuads);
    state.counters["drawn"] = static_cast<double>(play.Stats().DrawnFrames);
}

// Frames of the play screen, each after change(play, frame number) moved
// what that benchmark moves.
template <class Change>
void RunPlayFrames(benchmark::State& state, Change change) {
    PlayFrame play;
    if (!play.IsReady()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    int tick = 0;
    for (auto _ : state) {
        change(play, ++tick);
        play.Step();
    }
    Report(state, play);
}

void PlayFrameWhole(benchmark::State& state) {
    // Nothing changed and everything drawn again, with every texture already made.
    RunPlayFrames(state, [](PlayFrame& play, int) { play.host.GetPresentation().RequestRedraw(); });
}
BENCHMARK(PlayFrameWhole)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void PlayFrameSpawnBar(benchmark::State& state) {
    // The spawn timer's bar fills a little every frame; nothing else moves.
    RunPlayFrames(state,
                  [](PlayFrame& play, int tick) { play.bars.front()->SetFillAmount(0.2F + 0.001F * static_cast<float>(tick % 600)); });
}
BENCHMARK(PlayFrameSpawnBar)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void PlayFramePieceGliding(benchmark::State& state) {
    // A piece glides along its row over its neighbours, a cell every 30 frames, and starts again.
    RunPlayFrames(state, [](PlayFrame& play, int tick) {
        const float glide = static_cast<float>(tick % 120) / 30.0F;
        play.moving->SetLocalPosition({-(Columns - 1) * 0.5F + glide, (Rows - 1) * 0.5F, 0.0F});
    });
}
BENCHMARK(PlayFramePieceGliding)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void PlayFrameUnchanged(benchmark::State& state) {
    PlayFrame play;
    if (!play.IsReady()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    const auto drawnBefore = play.Stats().DrawnFrames;
    for (auto _ : state) {
        play.Step();
    }
    // Nothing changed: nothing may have been drawn or presented.
    if (play.Stats().DrawnFrames != drawnBefore) {
        state.SkipWithError("an unchanged frame was drawn");
    }
}
BENCHMARK(PlayFrameUnchanged)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
