#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace UI::Model {
class UITheatreModel;
}

namespace Tessera::UI {

class UITheatreView;

// The replay theatre's window: shows what its screen says and hands the
// player's choices to it. Closed (its close button, the back key), the
// theatre is left.
class UITheatreController final : public Common::Window {
public:
    explicit UITheatreController(const Common::UIAggregator& aggregator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Refresh();

    std::shared_ptr<const ::UI::Model::UITheatreModel> _model;
    Engine::Handle<UITheatreView> _view;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
