#pragma once

#include "common/storages/BackedUpFile.h"
#include "common/storages/IStorage.h"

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
// "save" is missing or damaged; a save that cannot be written is logged and
// the old file stays.
class LocalStorage final : public Common::IStorage {
public:
    static constexpr const char* FileName = "save";
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    // The profile and the folder must outlive the storage.
    LocalStorage(Profile::IUserProfile& profile, const Engine::DataFolder& folder);

    void Load(Callback callback) override;
    void Save(Callback callback) override;

    // The save file's text for a saved form, and back: a leading byte-order mark
    // is optional on reading; none unless the text is a JSON object.
    static std::string Encode(std::string_view json);
    static std::optional<std::string_view> ObjectText(std::string_view fileText);

private:
    Profile::IUserProfile& _profile;
    Common::BackedUpFile _file;
};

}  // namespace Tessera::Storages
