#pragma once

#include "engine/assets/Resources.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class AudioClip;
class IAudioDevice;

// Sounds by resource path ("Sounds/Merge"), as WAV files: first among
// the shipped resources, then in the folder of sounds generated at build time.
// Each path is decoded once; a path that gives no sound is logged once and
// answers null from then on.
class ClipLibrary final {
public:
    // The device must outlive the library.
    ClipLibrary(IAudioDevice& device, const Resources& shipped, const std::filesystem::path& generated);

    // Where the game finds its generated sounds (GameFolders: installed, then
    // TESSERA_SOUNDS_DIR, then the folder this build wrote them to).
    static std::filesystem::path DefaultFolder();

    std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

private:
    IAudioDevice& _device;
    const Resources& _shipped;
    Resources _generated;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clips;
};

}  // namespace Engine
