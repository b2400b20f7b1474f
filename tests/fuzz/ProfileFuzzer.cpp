// A save file read back from disk may be anything. The profile takes a text
// only when it reads all of it; what it then writes must be taken again and
// come back byte for byte, and nothing may crash on the way.

#include "common/inventory/StarterSetConsumablesConfig.h"
#include "common/json/Json.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/IPreferences.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/UserProfile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

using Tessera::Fuzz::Check;

namespace {

// No earlier version's data: the profile only asks for the legacy key.
class NoPreferences final : public Engine::IPreferences {
public:
    bool HasKey(std::string_view /*key*/) const override { return false; }
    std::string GetString(std::string_view /*key*/, std::string_view fallback) const override { return std::string(fallback); }
    int GetInt(std::string_view /*key*/, int fallback) const override { return fallback; }
    float GetFloat(std::string_view /*key*/, float fallback) const override { return fallback; }
    void SetString(std::string_view /*key*/, std::string_view /*value*/) override {}
    void SetInt(std::string_view /*key*/, int /*value*/) override {}
    void SetFloat(std::string_view /*key*/, float /*value*/) override {}
    void DeleteKey(std::string_view /*key*/) override {}
    void DeleteAll() override {}
    bool Flush() override { return true; }
};

// The save file a profile writes after taking the form.
std::string Resave(const Common::JsonValue& form) {
    static Engine::MessageBus bus;
    static NoPreferences preferences;
    Tessera::Profile::UserProfile profile(bus, Common::StarterSetConsumablesConfig({}), preferences);
    profile.Update(form);
    Common::JsonValue data = Common::JsonValue::object();
    profile.FillData(data);
    return Tessera::Storages::LocalStorage::Encode(Common::Json::Encode(data));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessera::Fuzz::QuietLog();
    using Tessera::Storages::LocalStorage;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string problem;
    const auto form = LocalStorage::SavedForm(text, problem);
    if (!form) {
        Check(!problem.empty());
        return 0;
    }
    const std::string written = Resave(*form);
    std::string again;
    const auto reread = LocalStorage::SavedForm(written, again);
    Check(reread.has_value());
    Check(Resave(*reread) == written);
    return 0;
}
