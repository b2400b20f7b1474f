/*
 * Keeps handles to the template's parts and redraws them on request. Tab clicks go out as
 * ModeClick and KindClick with the tab's place in its list, and SelectTabs, ShowRow, ShowValues
 * and ShowChart take the answer back in. Parts are addressed by index throughout, so the lists'
 * order is what ties a tab, caption, value or bar to its meaning.
 */
#include "game/ui/UIStatisticsView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tessera::UI {

namespace {

// Keeps length and order, so place i in the result is place i in the template's list.
template <typename T>
std::vector<Engine::Handle<T>> Handles(const std::vector<T*>& parts) {
    std::vector<Engine::Handle<T>> handles;
    for (T* part : parts) {
        handles.push_back(Engine::HandleOf(part));
    }
    return handles;
}

}  // namespace

void UIStatisticsView::SetParts(Parts parts) {
    // Drops earlier subscriptions, so that wiring again wouldn't raise an event twice for one
    // click.
    _clicks.Dispose();
    _modeTabs = Handles(parts.ModeTabs);
    _kindTabs = Handles(parts.KindTabs);
    _captions = Handles(parts.Captions);
    _values = Handles(parts.Values);
    _bars = Handles(parts.Bars);
    _chartHeight = parts.ChartHeight;
    _chartEmpty = Engine::HandleOf(parts.ChartEmpty);
    _chartTop = Engine::HandleOf(parts.ChartTop);
    _selectedFace = std::move(parts.SelectedFace);
    _otherFace = std::move(parts.OtherFace);
    // Tabs must not be null here, unlike the close button, which may be left out.
    for (std::size_t i = 0; i < parts.ModeTabs.size(); ++i) {
        _clicks += parts.ModeTabs[i]->OnClick().Subscribe([this, i] { ModeClick.Raise(i); });
    }
    for (std::size_t i = 0; i < parts.KindTabs.size(); ++i) {
        _clicks += parts.KindTabs[i]->OnClick().Subscribe([this, i] { KindClick.Raise(i); });
    }
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
}

void UIStatisticsView::SelectTabs(std::size_t mode, std::size_t kind) {
    const auto select = [this](const std::vector<Engine::Handle<Engine::Button>>& tabs, std::size_t chosen) {
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            Engine::Button* tab = tabs[i].Get();
            // A tab whose graphic isn't an Image has no sprite to change and is passed over.
            if (auto* face = tab ? dynamic_cast<Engine::Image*>(tab->TargetGraphic()) : nullptr) {
                face->SetSprite(i == chosen ? _selectedFace : _otherFace);
            }
        }
    };
    select(_modeTabs, mode);
    select(_kindTabs, kind);
}

void UIStatisticsView::ShowRow(std::size_t row, bool isShown) {
    // Caption and value are hidden together; a row outside either list is ignored there.
    for (const auto* labels : {&_captions, &_values}) {
        if (Engine::Label* label = row < labels->size() ? (*labels)[row].Get() : nullptr) {
            label->GetGameObject().SetActive(isShown);
        }
    }
}

void UIStatisticsView::ShowValues(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < std::min(values.size(), _values.size()); ++i) {
        if (Engine::Label* label = _values[i].Get()) {
            label->SetText(values[i]);
        }
    }
}

void UIStatisticsView::ShowChart(const std::deque<std::int32_t>& scores, const std::string& top) {
    // With 12 scores and 10 bars, shown is 10 and first skips the two oldest. The highest is then
    // sought among those ten only, so the tallest bar shown fills the chart.
    const std::size_t shown = std::min(scores.size(), _bars.size());
    const auto first = scores.end() - static_cast<std::ptrdiff_t>(shown);
    const std::int32_t highest = shown > 0 ? *std::max_element(first, scores.end()) : 0;
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        Engine::Image* bar = _bars[i].Get();
        if (!bar) {
            continue;
        }
        const bool isShown = i < shown;
        bar->GetGameObject().SetActive(isShown);
        if (!isShown) {
            continue;
        }
        const std::int32_t score = *(first + static_cast<std::ptrdiff_t>(i));
        // On a chart 100 high, scores of 50 and 200 give bars of 25 and 100. When the highest is
        // zero the division is skipped.
        const float height = highest > 0 ? _chartHeight * static_cast<float>(score) / static_cast<float>(highest) : 0.0F;
        // A score of naught still shows as a sliver, so the game is seen to have been played.
        if (auto* rect = bar->GetGameObject().GetComponent<Engine::RectTransform>()) {
            // Only the height changes; the width stays as the template set it.
            rect->SetSize({rect->Size().X, std::max(height, 3.0F)});
        }
    }
    if (Engine::Label* empty = _chartEmpty.Get()) {
        empty->GetGameObject().SetActive(shown == 0);
    }
    if (Engine::Label* label = _chartTop.Get()) {
        label->GetGameObject().SetActive(shown > 0);
        label->SetText(top);
    }
}

float UIStatisticsView::BarHeight(std::size_t index) const {
    const Engine::Image* bar = index < _bars.size() ? _bars[index].Get() : nullptr;
    // ShowChart leaves a hidden bar's size untouched, so its old height must not be reported.
    if (!bar || !bar->GetGameObject().IsActiveSelf()) {
        return 0.0F;
    }
    const auto* rect = bar->GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->Size().Y : 0.0F;
}

}  // namespace Tessera::UI
