#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Tessera::View {

// Tints its object's images and texts with its skin's colour for the uid.
class UISkinElement final : public Engine::Component {
public:
    using ColorByUid = std::function<Engine::Color(const std::string& uid)>;

    explicit UISkinElement(std::string skinUid = {}) : _skinUid(std::move(skinUid)) {}

    const std::string& SkinUid() const { return _skinUid; }
    void SetSkinUid(std::string uid) { _skinUid = std::move(uid); }

    void UpdateSkin(const ColorByUid& getColorByUid);

private:
    std::string _skinUid;
};

}  // namespace Tessera::View
