#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class IImageDecoder;
class Resources;

// Sprites by resource path ("Sprites/Cells/cell_5"), each file read once and shared.
class SpriteLibrary final {
public:
    SpriteLibrary(const Resources& resources, const IImageDecoder& decoder);

    // The ".svg" file at the path, else the ".png"; null with an error line when
    // neither exists or the file cannot be read. A failed path is not retried.
    std::shared_ptr<Sprite> Load(std::string_view resourcePath, SpriteSettings settings = {});
    // Makes a sprite that is not a file (generated art, tests) loadable under a path.
    void Add(std::string_view resourcePath, std::shared_ptr<Sprite> sprite);

    const IImageDecoder& Decoder() const { return _decoder; }

private:
    const Resources& _resources;
    const IImageDecoder& _decoder;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> _sprites;
};

}  // namespace Engine
