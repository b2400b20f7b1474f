#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Tessera::UI {

// The player's statistics: a tab per mode and per kind of game, the figures
// of the chosen pair as rows of caption and value, and the latest scores as a
// bar chart, oldest on the left. It only shows and reports; the values come
// formatted.
class UIStatisticsView final : public Common::BaseView {
public:
    struct Parts {
        std::vector<Engine::Button*> ModeTabs;
        std::vector<Engine::Button*> KindTabs;
        // One per figure row, in the rows' order.
        std::vector<Engine::Label*> Captions;
        std::vector<Engine::Label*> Values;
        // One per score the chart holds, left to right; each grows up from the chart's floor.
        std::vector<Engine::Image*> Bars;
        float ChartHeight = 0.0F;
        // Says there is nothing to chart yet.
        Engine::Label* ChartEmpty = nullptr;
        // The score a full bar stands for.
        Engine::Label* ChartTop = nullptr;
        Engine::Button* ButtonClose = nullptr;
        std::shared_ptr<Engine::Sprite> SelectedFace;
        std::shared_ptr<Engine::Sprite> OtherFace;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(Parts parts);
    void SelectTabs(std::size_t mode, std::size_t kind);
    // Values beyond the rows are left out.
    void ShowValues(const std::vector<std::string>& values);
    // A row that only some modes have is hidden on the others.
    void ShowRow(std::size_t row, bool isShown);
    // Each bar as high against the chart as its score against the highest (top
    // says that one); bars without a score are hidden. The last scores are
    // shown when there are more than bars.
    void ShowChart(const std::deque<std::int32_t>& scores, const std::string& top);

    // The bar of a score: its height in canvas units, zero when hidden.
    float BarHeight(std::size_t index) const;

    Engine::Event<std::size_t> ModeClick;
    Engine::Event<std::size_t> KindClick;

private:
    std::vector<Engine::Handle<Engine::Button>> _modeTabs;
    std::vector<Engine::Handle<Engine::Button>> _kindTabs;
    std::vector<Engine::Handle<Engine::Label>> _captions;
    std::vector<Engine::Handle<Engine::Label>> _values;
    std::vector<Engine::Handle<Engine::Image>> _bars;
    float _chartHeight = 0.0F;
    Engine::Handle<Engine::Label> _chartEmpty;
    Engine::Handle<Engine::Label> _chartTop;
    std::shared_ptr<Engine::Sprite> _selectedFace;
    std::shared_ptr<Engine::Sprite> _otherFace;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
