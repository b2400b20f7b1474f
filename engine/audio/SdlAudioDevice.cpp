/*
 * Opens SDL_mixer's output, on the caller's thread or on one of its own, and plays clips on voices
 * that are mixer channels of the same number. A background opening hands its outcome over through
 * a future; Settle collects it on the calling side, where the open flag is set and the line
 * logged. Each voice keeps a reference to its clip so the samples outlive their playing.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open() {
    // Collects an earlier StartOpening first, waiting for it if need be, so two openings do not
    // overlap.
    Settle();
    if (_isOpen) {
        return true;
    }
    Join();
    OpenOutput([this](const Outcome& outcome) { Take(outcome); });
    return _isOpen;
}

bool SdlAudioDevice::StartOpening() {
    Settle();
    if (_isOpen) {
        return true;
    }
    // A failed opening reports before it has shut SDL's audio down, so its thread may still be
    // busy here. It must end before the promise is replaced and SDL is opened again.
    Join();
    // A promise can be fulfilled only once, so each attempt needs a new one.
    _reported = {};
    _outcome = _reported.get_future();
    _opening = SDL_CreateThread(&SdlAudioDevice::RunOpening, "tessera-audio-open", this);
    if (!_opening) {
        // Without a thread nobody would fulfil the promise, and Settle would wait on it forever.
        _outcome = {};
        return false;
    }
    return true;
}

int SdlAudioDevice::RunOpening(void* device) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    self.OpenOutput([&self](Outcome outcome) { self._reported.set_value(std::move(outcome)); });
    return 0;
}

void SdlAudioDevice::Join() {
    if (_opening) {
        SDL_WaitThread(_opening, nullptr);
        // SDL_WaitThread frees the thread, so the pointer must not be waited on again.
        _opening = nullptr;
    }
}

void SdlAudioDevice::Settle() const {
    if (_outcome.valid()) {
        // Blocks until the outcome arrives. Taking it makes the future invalid, so each outcome is
        // applied and logged once.
        Take(_outcome.get());
    }
}

void SdlAudioDevice::Take(const Outcome& outcome) const {
    _isOpen = outcome.IsOpen;
    if (_isOpen) {
        Log::Info(outcome.Text);
    } else {
        Log::Warning(outcome.Text);
    }
}

// Calls report once on every path. On success it comes last, because a waiting caller may use the
// output as soon as it has the outcome.
void SdlAudioDevice::OpenOutput(const std::function<void(Outcome)>& report) {
    const std::string silent = "No audio device, the game plays without sound: ";
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report({false, silent + SDL_GetError()});
        return;
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, OutputChannels, BlockFrames) != 0) {
        report({false, silent + Mix_GetError()});
        // Where there is no device this waits for SDL's device watcher to end, up to a tenth of a
        // second: after the report, so a caller on another thread does not wait with it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // Reads back the rate and channel count really in use, which may differ from those asked for;
    // clip lengths and the frame count depend on them.
    Mix_QuerySpec(&_frequency, &format, &_channels);
    // Voices are opened one by one as the game needs them.
    Mix_AllocateChannels(0);
    _mixedFrames = 0;
    // From here the audio thread may call CountMixed, which divides by the channel count, so that
    // and the counter are set beforehand.
    Mix_SetPostMix(&SdlAudioDevice::CountMixed, this);
    const char* driver = SDL_GetCurrentAudioDriver();
    report({true, std::string("Audio output open on SDL's ") + (driver ? driver : "unknown") + " driver"});
}

void SdlAudioDevice::Close() {
    Settle();
    Join();
    if (!_isOpen) {
        return;
    }
    // The order matters: the callback is detached and the channels halted before the clips are let
    // go, so nothing still reads samples that are being freed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    _voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _isOpen = false;
}

void SdlAudioDevice::CountMixed(void* device, std::uint8_t*, int length) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    // Turns bytes into frames: 4096 bytes of 16-bit stereo are 4096 / (2 * 2) = 1024 frames.
    self._mixedFrames += length / (self._channels * static_cast<int>(sizeof(std::int16_t)));
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::filesystem::path& file, const std::string& name) {
    if (!IsOpen()) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Error("Sound " + name + " cannot be decoded (" + file.string() + "): " + Mix_GetError());
        return nullptr;
    }
    // The chunk is already in the output's format: at 44100 Hz stereo a second takes 176400 bytes,
    // so 352800 bytes last 2 seconds.
    const double bytesPerSecond = static_cast<double>(_frequency) * _channels * sizeof(std::int16_t);
    return std::make_shared<AudioClip>(name, chunk, static_cast<double>(chunk->alen) / bytesPerSecond);
}

int SdlAudioDevice::OpenVoice() {
    if (!IsOpen()) {
        return -1;
    }
    _voices.emplace_back();
    // Channels grow in step with the voices, so a voice's index is also its channel number.
    Mix_AllocateChannels(static_cast<int>(_voices.size()));
    return static_cast<int>(_voices.size()) - 1;
}

void SdlAudioDevice::Play(int voice, std::shared_ptr<const AudioClip> clip, bool isLoop, float gain) {
    if (!IsVoice(voice)) {
        return;
    }
    if (!clip) {
        Stop(voice);
        return;
    }
    // Set before playing, so the new clip does not start at the previous one's volume.
    SetGain(voice, gain);
    // The argument counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(voice, clip->Chunk(), isLoop ? -1 : 0) < 0) {
        Log::Error("Sound " + clip->Name() + " cannot play: " + Mix_GetError());
        Stop(voice);
        return;
    }
    // After the channel has moved on to the new clip: the old one may be freed now.
    _voices[static_cast<std::size_t>(voice)] = std::move(clip);
}

void SdlAudioDevice::Stop(int voice) {
    if (!IsVoice(voice)) {
        return;
    }
    // Halted before the reference goes, since dropping the last one frees the samples.
    Mix_HaltChannel(voice);
    _voices[static_cast<std::size_t>(voice)].reset();
}

void SdlAudioDevice::SetGain(int voice, float gain) {
    if (!IsVoice(voice)) {
        return;
    }
    // The mixer takes whole steps up to 128, so 0.5 becomes 64. The clamp also matters because a
    // negative volume would only query the channel.
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME)));
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    // To SDL_mixer channel -1 means all channels, so the voice is checked before asking.
    return IsVoice(voice) && Mix_Playing(voice) != 0;
}

}  // namespace Engine
