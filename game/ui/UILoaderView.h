#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/Event.h"

namespace Tessera::UI {

// The loading screen: a second of game time after it first shows, it says it is done.
class UILoaderView final : public Common::BaseView {
public:
    static constexpr double LoadingSeconds = 1.0;

    Engine::Event<> Done;
    bool IsDone() const { return _isDone; }

protected:
    void Update() override;

private:
    double _elapsed = 0.0;
    bool _isDone = false;
    bool _isFirstFrame = true;
};

}  // namespace Tessera::UI
