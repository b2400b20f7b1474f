#pragma once

#include "engine/audio/IAudioDevice.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

struct SDL_Thread;

namespace Engine {

// The output over SDL_mixer: the driver is SDL's choice (SDL_AUDIODRIVER;
// headless runs get the dummy driver unless the environment names another,
// such as "disk"), 16-bit stereo at 44.1 kHz where the device takes it (a
// device may insist on its own rate or channels), one mixer channel per
// voice. Opening starts SDL's audio subsystem and closing stops it again.
// Only the main thread calls it; an opening of its own may run aside.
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
    // Opens the output as Open does, on a thread of its own, and returns at once: SDL takes
    // milliseconds to start its audio and the device, and where there is none it waits on its own
    // audio thread before giving up. Whatever needs the device first waits for the outcome
    // (Settle), so what the device does is the same as after Open. Where no thread can be made (the
    // browser) nothing is opened and the answer is false: the caller opens it (Open) when it can.
    bool StartOpening();
    // Waits for an opening under way to end, then says how it went in one line. Nothing otherwise.
    void Settle() const;
    void Close();

    bool IsOpen() const override {
        Settle();
        return _isOpen;
    }
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& name) override;
    int OpenVoice() override;
    void Play(int voice, std::shared_ptr<const AudioClip> clip, bool isLoop, float gain) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsPlaying(int voice) const override;

    // Sample frames mixed since the device opened: a position in the output.
    // Every block mixed after a read reflects every change made before it.
    std::int64_t MixedFrames() const {
        Settle();
        return _mixedFrames.load();
    }

private:
    // How an opening went.
    struct Outcome {
        bool IsOpen = false;
        std::string Text;  // the line that says so
    };

    static void CountMixed(void* device, std::uint8_t* stream, int length);
    // Opens the output and tells `report` how it went before it cleans up after a failure (SDL's
    // audio stopped again), which a caller on another thread need not wait for.
    void OpenOutput(const std::function<void(Outcome)>& report);
    void Take(const Outcome& outcome) const;
    bool IsVoice(int voice) const { return IsOpen() && voice >= 0 && voice < static_cast<int>(_voices.size()); }

    static int RunOpening(void* device);
    void Join();

    // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text) only
    // for threads of its own.
    SDL_Thread* _opening = nullptr;
    std::promise<Outcome> _reported;
    // Mutable: even a question about the device first waits for an opening under way.
    mutable std::future<Outcome> _outcome;
    mutable bool _isOpen = false;
    // What the device took: clips are converted to it.
    int _frequency = SampleRate;
    int _channels = OutputChannels;
    // What each voice plays, kept alive while it may still be mixed.
    std::vector<std::shared_ptr<const AudioClip>> _voices;
    std::atomic<std::int64_t> _mixedFrames{0};
};

}  // namespace Engine
