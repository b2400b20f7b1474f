#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Label;
}

namespace Tessera::UI {

// The key that presses a button, shown beside it while the player plays by
// keys: the keyboard's letter, or the controller's button name when a
// controller was the last used. Put on an object that stays active; it shows
// and hides its child of HintName.
class KeyHint final : public Engine::Component {
public:
    static constexpr const char* HintName = "KeyHint";

    KeyHint(std::string keyName, std::string controllerName) : _keyName(std::move(keyName)), _controllerName(std::move(controllerName)) {}

protected:
    void Update() override;

private:
    std::string _keyName;
    std::string _controllerName;
};

}  // namespace Tessera::UI
