#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

#include <memory>

namespace UI::Model {
class ContinueGameUIModel;
}

namespace Tessera::UI {

// Asks, before a mode with a saved game starts, whether to continue that
// game or start a new one, and says which as a start-game message. Closed
// without an answer (its close button, the back key), the player stays in
// the menu.
class UIContinueGameController final : public Common::Window {
public:
    explicit UIContinueGameController(const Common::UIAggregator& aggregator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Answer(bool isNewGame);

    std::shared_ptr<const ::UI::Model::ContinueGameUIModel> _model;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
