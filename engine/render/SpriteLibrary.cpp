/*
 * Loads sprites by resource path and keeps them, so that everything asking for the same path
 * shares one sprite. Load turns the path into a key, looks in the cache, and only then finds,
 * reads and decodes the file. Add puts a ready-made sprite under a key, where later loads find it
 * before any file.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/assets/ResourcePath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/IImageDecoder.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// Ignores case, so ".SVG" counts too. The cast to unsigned char is needed because tolower is
// undefined for negative values.
bool IsSvgFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".svg";
}

}  // namespace

SpriteLibrary::SpriteLibrary(const Resources& resources, const IImageDecoder& decoder) : _resources(resources), _decoder(decoder) {}

// The settings matter only when the key is first loaded; a cached sprite comes back with those it
// was made with.
std::shared_ptr<Sprite> SpriteLibrary::Load(std::string_view resourcePath, SpriteSettings settings) {
    const auto key = ResourcePath::Key(resourcePath);
    if (!key) {
        Log::Error("Sprite path is not a resource path: " + std::string(resourcePath));
        return nullptr;
    }
    if (const auto found = _sprites.find(*key); found != _sprites.end()) {
        return found->second;
    }
    std::shared_ptr<Sprite> sprite;
    if (const auto file = _resources.Find(*key, {".svg", ".png"})) {
        const auto bytes = ReadWholeFile(*file);
        if (!bytes) {
            Log::Error("Sprite file cannot be read: " + file->string());
        } else if (IsSvgFile(*file)) {
            sprite = Sprite::FromSvg(std::string(resourcePath), *bytes, _decoder, settings);
        } else {
            PixelImage pixels;
            if (_decoder.DecodeImage(*bytes, pixels)) {
                sprite = Sprite::FromPixels(std::string(resourcePath), std::move(pixels), settings);
            }
        }
    } else {
        Log::Error("Sprite not found: " + std::string(resourcePath));
    }
    // Failures are stored as null too, so a missing or undecodable file is tried and logged once,
    // and later loads return null at once.
    _sprites[*key] = sprite;
    return sprite;
}

// Replaces whatever the key held, including a remembered failure; a path that gives no key is
// ignored.
void SpriteLibrary::Add(std::string_view resourcePath, std::shared_ptr<Sprite> sprite) {
    if (const auto key = ResourcePath::Key(resourcePath)) {
        _sprites[*key] = std::move(sprite);
    }
}

}  // namespace Engine
