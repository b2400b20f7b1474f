#pragma once

#include "engine/scene/Component.h"

namespace Tessera::UI {

// A short notice that hides itself a while after it is shown (real time, so
// a paused game does not keep it up).
class MessagePanel final : public Engine::Component {
public:
    static constexpr double ShowSeconds = 2.0;

    // Shows the notice at full opacity and starts its time again.
    void ShowNotice();
    // Takes the notice down before its time, once what it asked for is done.
    void HideNotice();

protected:
    void Update() override;

private:
    double _hideAt = -1.0;
};

}  // namespace Tessera::UI
