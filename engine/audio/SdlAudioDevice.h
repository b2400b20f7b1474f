#pragma once

#include "engine/audio/IAudioDevice.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace Engine {

// The output over SDL_mixer: the driver is SDL's choice (SDL_AUDIODRIVER;
// headless runs get the dummy driver unless the environment names another,
// such as "disk"), 16-bit stereo at 44.1 kHz where the device takes it (a
// device may insist on its own rate or channels), one mixer channel per
// voice. Opening starts SDL's audio subsystem and closing stops it again.
class SdlAudioDevice final : public IAudioDevice {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int OutputChannels = 2;
    // Sample frames per mixed block: about 12 ms, so a change is heard within a frame.
    static constexpr int BlockFrames = 512;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False, with one warning line, when no output can be opened (no driver,
    // no device): the game then runs silent.
    bool Open();
    void Close();

    bool IsOpen() const override { return _isOpen; }
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& name) override;
    int OpenVoice() override;
    void Play(int voice, std::shared_ptr<const AudioClip> clip, bool isLoop, float gain) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsPlaying(int voice) const override;

    // Sample frames mixed since the device opened: a position in the output.
    // Every block mixed after a read reflects every change made before it.
    std::int64_t MixedFrames() const { return _mixedFrames.load(); }

private:
    static void CountMixed(void* device, std::uint8_t* stream, int length);
    bool IsVoice(int voice) const { return _isOpen && voice >= 0 && voice < static_cast<int>(_voices.size()); }

    bool _isOpen = false;
    // What the device took: clips are converted to it.
    int _frequency = SampleRate;
    int _channels = OutputChannels;
    // What each voice plays, kept alive while it may still be mixed.
    std::vector<std::shared_ptr<const AudioClip>> _voices;
    std::atomic<std::int64_t> _mixedFrames{0};
};

}  // namespace Engine
