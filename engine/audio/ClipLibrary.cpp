#include "engine/audio/ClipLibrary.h"

#include "engine/assets/GameFolders.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Log.h"

#include <vector>

namespace Engine {

namespace {

// WAV as synthesised; the web page ships the same sounds as Ogg Vorbis, a twentieth of the bytes.
const std::vector<std::string> SoundExtensions{".wav", ".ogg"};

}  // namespace

ClipLibrary::ClipLibrary(IAudioDevice& device, const Resources& shipped, const std::filesystem::path& generated)
    : _device(device), _shipped(shipped), _generated(generated) {}

std::filesystem::path ClipLibrary::DefaultFolder() {
    return GameFolders::ForThisProcess().FindOrReport(GameFolders::Kind::Sounds);
}

std::shared_ptr<AudioClip> ClipLibrary::Load(std::string_view resourcePath) {
    // A closed device decodes nothing and has said so already.
    if (!_device.IsOpen()) {
        // Returning before the cache is touched keeps this null from being remembered, so the path
        // can still load once the device is open.
        return nullptr;
    }
    const std::string key(resourcePath);
    if (const auto known = _clips.find(key); known != _clips.end()) {
        return known->second;
    }
    auto file = _shipped.Find(resourcePath, SoundExtensions);
    if (!file) {
        file = _generated.Find(resourcePath, SoundExtensions);
    }
    std::shared_ptr<AudioClip> clip;
    if (file) {
        clip = _device.LoadClip(*file, key);
    } else {
        Log::Error("Sound not found: " + key);
    }
    // The key keeps the caller's spelling: "Sounds/Merge" and "sounds/merge" find the same file
    // but get an entry, and a decode, each.
    _clips.emplace(key, clip);
    return clip;
}

}  // namespace Engine
