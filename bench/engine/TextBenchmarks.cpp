// A HUD's worth of texts: ten short labels and counters, some auto-sized, laid
// out and rasterized from scratch, and then answered from the text cache as a
// frame that changed nothing asks for them again.

#include "engine/text/FontRegistry.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextRenderer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct HudText {
    std::string Text;
    Engine::TextStyle Style;
    Engine::TextBox Box;
};

std::vector<HudText> HudTexts() {
    Engine::TextStyle label;
    label.FontSize = 22;
    Engine::TextStyle counter;
    counter.IsAutoSize = true;
    counter.MinFontSize = 14;
    counter.MaxFontSize = 40;
    counter.Horizontal = Engine::HorizontalAlignment::Center;
    counter.Vertical = Engine::VerticalAlignment::Middle;
    Engine::TextStyle rich = label;
    rich.Horizontal = Engine::HorizontalAlignment::Right;
    return {
        {"Level", label, {120, 30}},
        {"12", counter, {60, 40}},
        {"13", counter, {60, 40}},
        {"150/1000", counter, {160, 40}},
        {"Best <b>4200</b>", rich, {160, 30}},
        {"Score <color=#FFD700>3150</color>", rich, {200, 30}},
        {"x3", counter, {50, 40}},
        {"20", counter, {50, 40}},
        {"0:45", label, {80, 30}},
        {"Watch a video to get more boosters", counter, {220, 60}},
    };
}

void RenderAll(const Engine::TextRenderer& renderer, const std::vector<HudText>& texts) {
    for (const HudText& text : texts) {
        Engine::RenderedText rendered = renderer.Render(text.Text, text.Style, text.Box);
        benchmark::DoNotOptimize(rendered.Surface.get());
    }
}

// Everything from nothing: font files read and opened, every text laid out and drawn.
void BM_HudTextsColdFonts(benchmark::State& state) {
    const std::vector<HudText> texts = HudTexts();
    for (auto _ : state) {
        Engine::FontRegistry fonts(Engine::FontRegistry::DefaultFolder());
        const Engine::TextRenderer renderer(fonts);
        RenderAll(renderer, texts);
    }
}
BENCHMARK(BM_HudTextsColdFonts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Fonts open, no cache: what each changed text costs.
void BM_HudTextsCold(benchmark::State& state) {
    const std::vector<HudText> texts = HudTexts();
    Engine::FontRegistry fonts(Engine::FontRegistry::DefaultFolder());
    const Engine::TextRenderer renderer(fonts);
    RenderAll(renderer, texts);
    for (auto _ : state) {
        RenderAll(renderer, texts);
    }
}
BENCHMARK(BM_HudTextsCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame in which no text changed.
void BM_HudTextsCached(benchmark::State& state) {
    const std::vector<HudText> texts = HudTexts();
    Engine::FontRegistry fonts(Engine::FontRegistry::DefaultFolder());
    const Engine::TextRenderer renderer(fonts);
    Engine::TextCache cache(renderer);
    for (auto _ : state) {
        for (const HudText& text : texts) {
            benchmark::DoNotOptimize(cache.Get(text.Text, text.Style, text.Box).get());
        }
    }
    if (cache.Misses() != texts.size()) {
        state.SkipWithError("the cache rasterized a text twice");
    }
}
BENCHMARK(BM_HudTextsCached)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
