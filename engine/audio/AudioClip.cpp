#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double lengthSeconds)
    : _name(std::move(name)), _chunk(chunk), _lengthSeconds(lengthSeconds) {}

AudioClip::~AudioClip() {
    // Halts any channel still playing it, then frees the samples.
    Mix_FreeChunk(_chunk);
}

}  // namespace Engine
