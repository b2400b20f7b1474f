/*
 * Sends both kinds of buzz through one gate, Buzz, so a vibration added here must use it to
 * respect the switch.
 */
#include "game/services/PlayVibration.h"

#include "engine/platform/IVibrator.h"
#include "game/profile/IGameSettings.h"

namespace Tessera::Services {

void PlayVibration::Merged() {
    Buzz(MergeMilliseconds);
}

void PlayVibration::LineArrived() {
    Buzz(LineMilliseconds);
}

void PlayVibration::Buzz(int milliseconds) {
    if (_settings.IsVibrationOn()) {
        _vibrator.Vibrate(milliseconds);
    }
}

}  // namespace Tessera::Services
