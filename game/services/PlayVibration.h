#pragma once

namespace Engine {
class IVibrator;
}
namespace Tessera::Profile {
class IGameSettings;
}

namespace Tessera::Services {

// A merge and a new line felt as a short buzz, while the player's vibration
// switch is on (read at each event, so the switch holds at once). Both must
// outlive it.
class PlayVibration final {
public:
    static constexpr int MergeMilliseconds = 30;
    // Longer than a merge's: a line is the board's threat, a merge the player's doing.
    static constexpr int LineMilliseconds = 80;

    PlayVibration(Engine::IVibrator& vibrator, const Profile::IGameSettings& settings) : _vibrator(vibrator), _settings(settings) {}

    void Merged();
    void LineArrived();

private:
    void Buzz(int milliseconds);

    Engine::IVibrator& _vibrator;
    const Profile::IGameSettings& _settings;
};

}  // namespace Tessera::Services
