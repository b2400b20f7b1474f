#pragma once

#include <string>

struct Mix_Chunk;

namespace Engine {

// A sound decoded into the output's format, ready to play on any voice. Made
// by the audio device; it frees its samples when the last holder lets go, so
// a voice playing it keeps a reference until it stops.
class AudioClip final {
public:
    // Takes ownership of the chunk.
    AudioClip(std::string name, Mix_Chunk* chunk, double lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource path it was loaded from.
    const std::string& Name() const { return _name; }
    double LengthSeconds() const { return _lengthSeconds; }
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    std::string _name;
    Mix_Chunk* _chunk;
    double _lengthSeconds;
};

}  // namespace Engine
