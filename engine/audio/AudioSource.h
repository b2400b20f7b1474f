#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class AudioClip;
class AudioMixer;
class IAudioDevice;

// Plays one clip at a time on a voice of its own, through a mixer group. Its
// gain is its volume times the group's gain and, for a positioned sound
// (spatial blend 1), a linear roll-off with the distance from the listener
// at the world origin, where this game's camera looks. Changes of volume or
// of the mixer are heard at once.
class AudioSource final : public Component {
public:
    // Beyond MinDistance a positioned sound fades linearly to silence at MaxDistance.
    static constexpr float MinDistance = 1.0F;
    static constexpr float MaxDistance = 500.0F;

    // The device must outlive the source.
    explicit AudioSource(IAudioDevice& device);

    void Play();
    void Stop();
    bool IsPlaying() const;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool IsLoop() const { return _isLoop; }
    void SetLoop(bool isLoop) { _isLoop = isLoop; }
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float SpatialBlend() const { return _spatialBlend; }
    // 0: heard everywhere alike; 1: positioned. Clamped to 0..1.
    void SetSpatialBlend(float blend);
    // group: an index of the mixer's groups, -1 for none. The mixer is shared with the source.
    void SetOutputGroup(std::shared_ptr<AudioMixer> mixer, int group);
    int OutputGroup() const { return _group; }

    // What the voice plays at: volume, group and distance together.
    float Gain() const;

protected:
    void OnDestroy() override;

private:
    void ApplyGain();

    IAudioDevice& _device;
    int _voice = -1;
    std::shared_ptr<const AudioClip> _clip;
    bool _isLoop = false;
    float _volume = 1.0F;
    float _spatialBlend = 0.0F;
    std::shared_ptr<AudioMixer> _mixer;
    int _group = -1;
    Subscription _mixerChanged;
};

}  // namespace Engine
