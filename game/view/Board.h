#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>

namespace Tessera::View {

// One background tile of the board: what its template set up, for whoever
// highlights cells. Tiles alternate like a checkerboard: the field area
// gives every other tile the alternate picture, when there is one.
class Board final : public Engine::Component {
public:
    static constexpr int LightCount = 3;

    Engine::Color Color20 = Engine::Color::White();
    std::array<Engine::Handle<Engine::SpriteRenderer>, LightCount> Lights;
    std::shared_ptr<Engine::Sprite> AlternateSprite;
    // The same two on the high-contrast board.
    std::shared_ptr<Engine::Sprite> ContrastSprite;
    std::shared_ptr<Engine::Sprite> ContrastAlternateSprite;
    // The picture the template gave the tile, kept to go back to from high contrast.
    std::shared_ptr<Engine::Sprite> PlainSprite;
};

}  // namespace Tessera::View
