#include "game/profile/SaveManager.h"

#include "engine/core/Log.h"

namespace Tessera::Storages {

SaveManager::SaveManager(Common::ITimersManager& timersManager, Common::IApplication& application) : _timersManager(timersManager) {
    _applicationSubscriptions += application.ApplicationPause().Subscribe([this](Common::IApplication&, bool) {
        Engine::Log::Info("SAVE 0 0");
        _saving.Raise();
    });
    _applicationSubscriptions += application.ApplicationQuit().Subscribe([this](Common::IApplication&) { _saving.Raise(); });
}

void SaveManager::Initialize() {
    if (_timer) {
        return;
    }
    // Started without BeginInit: nothing is left on the countdown, so the first
    // save comes on the timer's first tick.
    _timer = std::make_shared<Common::Timer>(SAVE_INTERVAL, Common::TimerType::SaveUser, 0, true);
    _timer->SetAutoReset(true);
    _elapsed = _timer->Elapsed.Subscribe([this](Common::Timer&, float) { _saving.Raise(); });
    _timersManager.AddTimer(_timer);
    _timer->Start();
}

}  // namespace Tessera::Storages
