#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class AudioClip;

// The sound output: decodes clips and plays them on voices, one sound per
// voice at a time. A device that could not open plays nothing and loads
// nothing, and says why once, when it opens; everything else keeps working.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual bool IsOpen() const = 0;

    // The sound in a WAV file, converted to the output's format. Null
    // when the device is closed, or with an error line when the file cannot
    // be decoded.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& name) = 0;

    // A new voice, kept for the device's life; -1 when the device is closed.
    virtual int OpenVoice() = 0;
    // Replaces whatever the voice played. Gain is linear, 0 to 1. The voice
    // holds the clip until it is stopped or plays another.
    virtual void Play(int voice, std::shared_ptr<const AudioClip> clip, bool isLoop, float gain) = 0;
    virtual void Stop(int voice) = 0;
    // Takes effect from the next block of samples mixed.
    virtual void SetGain(int voice, float gain) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace Engine
