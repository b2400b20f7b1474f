#include "game/ui/UILoaderView.h"

#include "engine/core/Time.h"

namespace Tessera::UI {

void UILoaderView::Update() {
    if (_isDone) {
        return;
    }
    // The wait starts with the first frame the screen is shown on.
    if (_isFirstFrame) {
        _isFirstFrame = false;
        return;
    }
    _elapsed += GetTime().DeltaTime();
    if (_elapsed >= LoadingSeconds) {
        _isDone = true;
        Done.Raise();
    }
}

}  // namespace Tessera::UI
