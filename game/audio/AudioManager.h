#pragma once

#include "common/routines/IRoutineRunner.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/audio/IAudioManager.h"
#include "game/audio/NamesMixerGroup.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Common {
class IResourcesManager;
class ResourcesManager;
}  // namespace Common
namespace Engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class IAudioDevice;
class IMessageReceiver;
class Scene;
struct Runtime;
}  // namespace Engine
namespace Tessera::Configs {
class AudioClipConfig;
}
namespace Tessera::Messages {
class PlayAudioClipMessage;
}
namespace Tessera::Profile {
class IGameSettings;
}

namespace Tessera::Audio {

// Every sound of the game: one music track at a time with fades, sound effects
// and ambience loops, all through the "mixer/AudioMixer" asset whose volumes
// follow the sound and music switches. Nobody calls it to play: it answers
// PlayAudioClipMessage on the bus it is given (the game's).
//
// Sources are scene objects kept across scenes, made only when none is idle
// and never destroyed: there are as many as sounds ever played at once. Effects
// end after their clip's length in real time; fades and ambiences follow game
// time, so a paused game holds them.
class AudioManager final : public IAudioManager {
public:
    // The decibels a volume of 0 and 1 map to: 0.8 is 0 dB, 0 is silence.
    static constexpr std::pair<float, float> range{-80.0F, 20.0F};
    // What the switches set the volumes to when on.
    static constexpr float SwitchedOnVolume = 0.8F;
    // Music fades, in volume per second of game time.
    static constexpr double FadeSpeed = 0.5;
    static constexpr const char* MixerPath = "mixer/AudioMixer";

    // Teaches the resources manager the clips (from the engine's sounds) and the mixer (a config asset).
    static void RegisterAssets(Common::ResourcesManager& resources, const Engine::Runtime& runtime);

    // Everything must outlive the manager; RegisterAssets must have run on the resources manager.
    AudioManager(Common::IRoutineRunner& routineRunner, Common::IResourcesManager& resourcesManager, Profile::IGameSettings& settings,
                 Engine::Scene& scene, Engine::IAudioDevice& device, Engine::IMessageReceiver& requests);
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Applies the sound and music switches to the mixer.
    void Initialize() override;
    // Sets an exposed mixer parameter from a volume of 0 to 1 (clamped).
    void SetVolume(std::string_view parameter, float volume);
    // A null clip plays nothing for one frame.
    void PlayFx(std::shared_ptr<const Engine::AudioClip> clip, float volume, Engine::Vector3 position, bool is3d, bool isLoop);
    // A name that loads no clip plays nothing.
    void PlayFx(std::string_view name, float volume, Engine::Vector3 position, bool is3d, bool isLoop);
    // Unless an ambience of that clip plays already. A looping one plays until ClearAmbience.
    void PlayAmbience(std::string_view name, bool isLoop);
    void ClearAmbience();
    // Stops the music at once, fade or not.
    void ClearMusic();
    // The first mixer group of that name, -1 for none.
    int GetMixerGroupByName(std::string_view name) const;

    const Engine::AudioMixer& Mixer() const { return *_mixer; }
    // The music's source once a track was asked for; null before.
    const Engine::AudioSource* MusicSource() const;
    bool IsMusicFading() const;

private:
    struct Ambience {
        Engine::Handle<Engine::AudioSource> Source;
        Common::RoutineHandle Routine;
    };

    void OnPlayAudioClip(const Messages::PlayAudioClipMessage& message);
    void PlayMusic(std::shared_ptr<const Configs::AudioClipConfig> config);
    std::shared_ptr<const Engine::AudioClip> LoadClip(std::string_view name);
    Engine::Handle<Engine::AudioSource> GetSource(NamesMixerGroup group, bool is3d);
    void Release(const Engine::Handle<Engine::AudioSource>& source);
    void Track(Common::RoutineHandle routine);

    Common::Routine FxRoutine(std::shared_ptr<const Engine::AudioClip> clip, float volume, Engine::Vector3 position, bool is3d,
                              bool isLoop);
    Common::Routine AmbienceRoutine(std::shared_ptr<const Engine::AudioClip> clip, bool isLoop);
    Common::Routine MusicRoutine(std::shared_ptr<const Configs::AudioClipConfig> config);

    Common::IRoutineRunner& _routineRunner;
    Common::IResourcesManager& _resourcesManager;
    Profile::IGameSettings& _settings;
    Engine::Scene& _scene;
    Engine::IAudioDevice& _device;
    std::shared_ptr<Engine::AudioMixer> _mixer;
    std::deque<Engine::Handle<Engine::AudioSource>> _free;
    std::unordered_map<std::string, Ambience> _currPlayingAmbiences;
    Engine::Handle<Engine::AudioSource> _currPlayingMusic;
    Common::RoutineHandle _playMusicRoutine;
    // Effects and ambiences in progress, stopped with the manager.
    std::vector<Common::RoutineHandle> _routines;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Tessera::Audio
