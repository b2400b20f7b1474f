#pragma once

#include "engine/platform/IVibrator.h"

namespace Engine {

// The platform's vibrator: in the browser navigator.vibrate, where the device
// has it (elsewhere the page has nothing to call and nothing happens). The
// desktop has no motor to drive: it does nothing and says so once in the log.
class PlatformVibrator final : public IVibrator {
public:
    void Vibrate(int milliseconds) override;

    // How many vibrations were asked for: where nothing is felt, their only trace.
    int AskedCount() const { return _askedCount; }

private:
    bool _isAbsenceLogged = false;
    int _askedCount = 0;
};

}  // namespace Engine
