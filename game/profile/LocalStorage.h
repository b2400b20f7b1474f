#pragma once

#include "common/json/Json.h"
#include "common/storages/BackedUpFile.h"
#include "common/storages/IStorage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class DataFolder;
}

namespace Tessera::Profile {
class IUserProfile;
}

namespace Tessera::Storages {

// The profile's save file: its saved form as one JSON object, UTF-8 with a
// byte-order mark. The last good file is kept as "save.bak" and used when
// "save" is missing or damaged, where good means a profile the game reads
// whole; a save that cannot be written is logged and the old file stays.
class LocalStorage final : public Common::IStorage {
public:
    static constexpr const char* FileName = "save";
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // A profile is a few KB, even with start counts for thousands of levels.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    // The profile and the folder must outlive the storage.
    LocalStorage(Profile::IUserProfile& profile, const Engine::DataFolder& folder);

    void Load(Callback callback) override;
    void Save(Callback callback) override;

    // The save file's text for a saved form (with the byte-order mark).
    static std::string Encode(std::string_view json);
    // The saved form in a save file's text when the profile reads all of it
    // (a leading byte-order mark is optional); otherwise none, with what is
    // wrong in `problem`.
    static std::optional<Common::JsonValue> SavedForm(std::string_view fileText, std::string& problem);

private:
    Profile::IUserProfile& _profile;
    Common::BackedUpFile _file;
};

}  // namespace Tessera::Storages
