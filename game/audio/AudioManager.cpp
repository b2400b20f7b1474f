/*
 * Plays sound effects, ambience and music on audio sources taken from a shared queue, and turns
 * the sound and music settings into mixer volumes. Play requests arrive as messages or direct
 * calls, and each sound that starts is driven by a routine. Effects and one-shot ambience return
 * their source to the queue when their time is up, looping ambience keeps its source until it is
 * cleared, and music stays on one source that is faded down and up between clips. Since the
 * routines use the manager's own state, they have to be stopped before it goes away.
 */
#include "game/audio/AudioManager.h"

#include "common/resources/ResourcesManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/IMessageReceiver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/configs/AudioClipConfig.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/profile/IGameSettings.h"

#include <algorithm>

namespace Tessera::Audio {

// The loaders hold references into the runtime, not copies, so the runtime must live as long as
// the resources manager can still call them. The constructor loads a mixer through the same kind
// of manager, so registration belongs before it.
void AudioManager::RegisterAssets(Common::ResourcesManager& resources, const Engine::Runtime& runtime) {
    resources.RegisterLoader<Engine::AudioClip>([&sounds = runtime.Sounds](std::string_view path) { return sounds.Load(path); });
    resources.RegisterLoader<Engine::AudioMixer>(
        [&assets = runtime.Assets](std::string_view path) { return Engine::AudioMixer::Load(assets, path); });
}

AudioManager::AudioManager(Common::IRoutineRunner& routineRunner, Common::IResourcesManager& resourcesManager,
                           Profile::IGameSettings& settings, Engine::Scene& scene, Engine::IAudioDevice& device,
                           Engine::IMessageReceiver& requests)
    : _routineRunner(routineRunner),
      _resourcesManager(resourcesManager),
      _settings(settings),
      _scene(scene),
      _device(device),
      _mixer(resourcesManager.LoadResource<Engine::AudioMixer>(MixerPath)) {
    // Without a mixer asset an empty one stands in, so the rest of the class can use the pointer
    // unchecked.
    if (!_mixer) {
        _mixer = std::make_shared<Engine::AudioMixer>();
    }
    _mixer->ClearFloat("VolumeMaster");
    _subscriptions += _settings.Changed().Subscribe([this] { Initialize(); });
    _subscriptions += requests.Receive<Messages::PlayAudioClipMessage>(
        [this](const Messages::PlayAudioClipMessage& message) { OnPlayAudioClip(message); });
}

AudioManager::~AudioManager() {
    // Subscriptions go first, so that no message can start a new routine while the running ones
    // are being stopped.
    _subscriptions.Dispose();
    // The routines refer to the manager: none may outlive it.
    for (const Common::RoutineHandle& routine : _routines) {
        _routineRunner.StopRoutine(routine);
    }
    // The music routine is never passed to Track, so the loop above does not reach it.
    _routineRunner.StopRoutine(_playMusicRoutine);
}

void AudioManager::Initialize() {
    SetVolume("VolumeFx", _settings.IsSoundOn() ? SwitchedOnVolume : 0.0F);
    SetVolume("VolumeMusic", _settings.IsMusicOn() ? SwitchedOnVolume : 0.0F);
}

// Maps 0..1 linearly onto the range, so 0.5 lands halfway between its ends; values outside are
// clamped first, so 1.5 counts as 1.
void AudioManager::SetVolume(std::string_view parameter, float volume) {
    const float clamped = std::clamp(volume, 0.0F, 1.0F);
    _mixer->SetFloat(parameter, range.first + (range.second - range.first) * clamped);
}

void AudioManager::OnPlayAudioClip(const Messages::PlayAudioClipMessage& message) {
    const auto& config = message.Config();
    // No config is a request for no music.
    if (!config || config->IsLoop()) {
        PlayMusic(config);
        return;
    }
    // Only clips that do not loop get here, hence the fixed false; for looping ones the message's
    // position and the 3D flag are not used.
    PlayFx(config->Clip(), config->Volume(), message.Position(), config->Is3d(), false);
}

std::shared_ptr<const Engine::AudioClip> AudioManager::LoadClip(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    return _resourcesManager.LoadResource<Engine::AudioClip>(name);
}

// Drops finished routines on each call, so the list does not grow with every sound played. A
// routine that already ended during its start is not stored at all.
void AudioManager::Track(Common::RoutineHandle routine) {
    std::erase_if(_routines, [this](const Common::RoutineHandle& known) { return !_routineRunner.IsRunning(known); });
    if (_routineRunner.IsRunning(routine)) {
        _routines.push_back(routine);
    }
}

int AudioManager::GetMixerGroupByName(std::string_view name) const {
    return _mixer->FindGroup(name);
}

// Takes the source that has been idle longest, or creates one when none is free. Blend and output
// group are set on every call because the last user may have belonged to another group; volume is
// left as it was, so callers must set it.
Engine::Handle<Engine::AudioSource> AudioManager::GetSource(NamesMixerGroup group, bool is3d) {
    const std::string name(Name(group));
    // Sources destroyed with the scene at shutdown are of no more use.
    std::erase_if(_free, [](const Engine::Handle<Engine::AudioSource>& source) { return source.IsEmpty(); });
    if (_free.empty()) {
        // The name records the group that first needed it; it serves every group afterwards.
        Engine::GameObject& object = _scene.CreateGameObject("audio-" + name);
        _scene.KeepAcrossScenes(object);
        _free.push_back(object.AddComponent<Engine::AudioSource>(_device).GetHandle<Engine::AudioSource>());
    }
    Engine::Handle<Engine::AudioSource> source = _free.front();
    _free.pop_front();
    Engine::AudioSource& playing = *source;
    playing.SetSpatialBlend(is3d ? 1.0F : 0.0F);
    playing.SetOutputGroup(_mixer, GetMixerGroupByName(name));
    return source;
}

// Must be called once per use: a source queued twice would be handed to two sounds at the same
// time. A source destroyed meanwhile is skipped.
void AudioManager::Release(const Engine::Handle<Engine::AudioSource>& source) {
    if (Engine::AudioSource* idle = source.Get()) {
        idle->SetClip(nullptr);
        idle->SetLoop(false);
        _free.push_back(source);
    }
}

void AudioManager::PlayFx(std::shared_ptr<const Engine::AudioClip> clip, float volume, Engine::Vector3 position, bool is3d, bool isLoop) {
    Track(_routineRunner.StartRoutine(FxRoutine(std::move(clip), volume, position, is3d, isLoop)));
}

void AudioManager::PlayFx(std::string_view name, float volume, Engine::Vector3 position, bool is3d, bool isLoop) {
    if (auto clip = LoadClip(name)) {
        PlayFx(std::move(clip), volume, position, is3d, isLoop);
    }
}

Common::Routine AudioManager::FxRoutine(std::shared_ptr<const Engine::AudioClip> clip, float volume, Engine::Vector3 position, bool is3d,
                                        bool isLoop) {
    const Engine::Handle<Engine::AudioSource> source = GetSource(NamesMixerGroup::FX, is3d);
    if (Engine::AudioSource* playing = source.Get()) {
        playing->GetTransform().SetPosition(position);
        playing->SetClip(clip);
        playing->SetLoop(isLoop);
        playing->SetVolume(volume);
        playing->Play();
    }
    // A null clip has no length to wait for, so its source goes back after one frame.
    if (clip) {
        co_await Common::WaitForSecondsRealtime{clip->LengthSeconds()};
    } else {
        co_await Common::WaitForNextFrame{};
    }
    Release(source);
}

void AudioManager::PlayAmbience(std::string_view name, bool isLoop) {
    auto clip = LoadClip(name);
    if (!clip || _currPlayingAmbiences.contains(clip->Name())) {
        return;
    }
    // Reserved before the routine starts: a second request for the clip within its first step is refused.
    _currPlayingAmbiences[clip->Name()] = {};
    // Copied because the clip is moved into the routine on the next line.
    const std::string key = clip->Name();
    const Common::RoutineHandle routine = _routineRunner.StartRoutine(AmbienceRoutine(std::move(clip), isLoop));
    // Looked up with find, since a routine that finished during its start has already erased its
    // entry; operator[] would bring it back and the clip would be refused until the next
    // ClearAmbience.
    if (const auto playing = _currPlayingAmbiences.find(key); playing != _currPlayingAmbiences.end()) {
        playing->second.Routine = routine;
    }
    Track(routine);
}

Common::Routine AudioManager::AmbienceRoutine(std::shared_ptr<const Engine::AudioClip> clip, bool isLoop) {
    const Engine::Handle<Engine::AudioSource> source = GetSource(NamesMixerGroup::AMBIENCE, false);
    if (Engine::AudioSource* playing = source.Get()) {
        playing->SetClip(clip);
        playing->SetLoop(isLoop);
        // A reused source still has the volume of its last sound.
        playing->SetVolume(1.0F);
        playing->Play();
    }
    _currPlayingAmbiences[clip->Name()].Source = source;
    // A looping ambience ends its routine here but leaves its entry in the map, which keeps
    // repeats out and lets ClearAmbience find the source.
    if (isLoop) {
        co_return;
    }
    co_await Common::WaitForSeconds{clip->LengthSeconds()};
    _currPlayingAmbiences.erase(clip->Name());
    Release(source);
}

void AudioManager::ClearAmbience() {
    for (auto& [name, ambience] : _currPlayingAmbiences) {
        // A one-shot ambience still waiting would otherwise hand its source back a second time.
        _routineRunner.StopRoutine(ambience.Routine);
        if (Engine::AudioSource* playing = ambience.Source.Get()) {
            playing->Stop();
        }
        Release(ambience.Source);
    }
    _currPlayingAmbiences.clear();
}

void AudioManager::PlayMusic(std::shared_ptr<const Configs::AudioClipConfig> config) {
    // Stops playback but leaves clip and volume on the source, unlike ClearMusic.
    if (!config) {
        _routineRunner.StopRoutine(_playMusicRoutine);
        _playMusicRoutine = {};
        if (Engine::AudioSource* music = _currPlayingMusic.Get()) {
            music->Stop();
        }
        return;
    }
    // A request made during a running fade is dropped, even when it names another clip.
    if (_routineRunner.IsRunning(_playMusicRoutine)) {
        return;
    }
    _playMusicRoutine = _routineRunner.StartRoutine(MusicRoutine(std::move(config)));
}

Common::Routine AudioManager::MusicRoutine(std::shared_ptr<const Configs::AudioClipConfig> config) {
    const auto dt = [this] { return static_cast<float>(FadeSpeed * _scene.GetTime().DeltaTime()); };
    if (_currPlayingMusic.IsEmpty()) {
        _currPlayingMusic = GetSource(NamesMixerGroup::MUSIC, false);
        _currPlayingMusic->SetLoop(true);
    } else {
        // The source is fetched again after every frame's wait, because it may have been destroyed
        // in between.
        while (Engine::AudioSource* music = _currPlayingMusic.Get()) {
            if (music->Volume() <= 0.0F) {
                break;
            }
            music->SetVolume(music->Volume() - dt());
            co_await Common::WaitForNextFrame{};
        }
    }
    Engine::AudioSource* music = _currPlayingMusic.Get();
    if (!music) {
        _playMusicRoutine = {};
        co_return;
    }
    music->SetClip(nullptr);
    // The fade steps can overshoot: from 0.5 in steps of 0.3 the requested volume goes 0.2, then
    // -0.1. The fade-in needs to start at exactly zero, also on a source just taken from the
    // queue.
    music->SetVolume(0.0F);
    auto clip = LoadClip(config->Clip());
    if (!clip) {
        _playMusicRoutine = {};
        co_return;
    }
    music->SetClip(std::move(clip));
    music->Play();
    while ((music = _currPlayingMusic.Get()) != nullptr && music->Volume() < config->Volume()) {
        music->SetVolume(music->Volume() + dt());
        co_await Common::WaitForNextFrame{};
    }
    // Corrects the last step of the fade-in: with steps of 0.3 and a target of 0.5 the loop ends
    // at 0.6.
    if (music) {
        music->SetVolume(config->Volume());
    }
    _playMusicRoutine = {};
}

// Keeps the source for the next music instead of releasing it; at volume zero the next routine
// skips the fade-out.
void AudioManager::ClearMusic() {
    _routineRunner.StopRoutine(_playMusicRoutine);
    _playMusicRoutine = {};
    if (Engine::AudioSource* music = _currPlayingMusic.Get()) {
        music->Stop();
        music->SetVolume(0.0F);
        music->SetClip(nullptr);
    }
}

const Engine::AudioSource* AudioManager::MusicSource() const {
    return _currPlayingMusic.Get();
}

// True from the start of the fade-out to the end of the fade-in, and false once the music holds
// its volume.
bool AudioManager::IsMusicFading() const {
    return _routineRunner.IsRunning(_playMusicRoutine);
}

}  // namespace Tessera::Audio
