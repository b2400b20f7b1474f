/*
 * Drives one device voice: the volume, blend and output setters store their value and push the
 * recomputed gain to the voice, while Play hands over clip, loop flag and gain together. A
 * subscription to the mixer's Changed event recomputes the gain when a parameter is set.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::AudioSource(IAudioDevice& device) : _device(device), _voice(device.OpenVoice()) {}

void AudioSource::Play() {
    _device.Play(_voice, _clip, _isLoop, Gain());
}

void AudioSource::Stop() {
    _device.Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return _device.IsPlaying(_voice);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyGain();
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0F, 1.0F);
    ApplyGain();
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixer> mixer, int group) {
    // The old subscription goes before the mixer it came from may be released.
    _mixerChanged.Dispose();
    _mixer = std::move(mixer);
    _group = _mixer ? group : -1;
    if (_mixer) {
        _mixerChanged = _mixer->Changed.Subscribe([this] { ApplyGain(); });
    }
    ApplyGain();
}

float AudioSource::Gain() const {
    float gain = _volume * (_mixer ? _mixer->Gain(_group) : 1.0F);
    if (_spatialBlend > 0.0F) {
        const Vector3 position = GetTransform().Position();
        const float distance = position.Length();
        // At distance 250.5 the roll-off is 1 - 249.5 / 499 = 0.5; with a spatial blend of 0.5 the
        // factor below is 0.5 + 0.5 * 0.5 = 0.75.
        const float rollOff = 1.0F - std::clamp((distance - MinDistance) / (MaxDistance - MinDistance), 0.0F, 1.0F);
        gain *= 1.0F - _spatialBlend + _spatialBlend * rollOff;
    }
    return std::clamp(gain, 0.0F, 1.0F);
}

void AudioSource::ApplyGain() {
    _device.SetGain(_voice, Gain());
}

void AudioSource::OnDestroy() {
    // The handler captures this, so it must not outlive the source.
    _mixerChanged.Dispose();
    Stop();
}

}  // namespace Engine
