#include "game/profile/LocalStorage.h"

#include "common/json/Json.h"
#include "game/profile/IUserProfile.h"

namespace Tessera::Storages {

namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, LocalStorage::ByteOrderMark.size()) == LocalStorage::ByteOrderMark) {
        text.remove_prefix(LocalStorage::ByteOrderMark.size());
    }
    return text;
}

}  // namespace

LocalStorage::LocalStorage(Profile::IUserProfile& profile, const Engine::DataFolder& folder)
    : _profile(profile), _file(folder, FileName, [](std::string_view text) { return ObjectText(text).has_value(); }) {}

std::string LocalStorage::Encode(std::string_view json) {
    std::string text;
    text.reserve(ByteOrderMark.size() + json.size());
    text.append(ByteOrderMark);
    text.append(json);
    return text;
}

std::optional<std::string_view> LocalStorage::ObjectText(std::string_view fileText) {
    const auto json = WithoutByteOrderMark(fileText);
    const auto decoded = Common::Json::Decode(json);
    if (!decoded || !decoded->is_object()) {
        return std::nullopt;
    }
    return json;
}

void LocalStorage::Load(Callback callback) {
    if (const auto text = _file.Read()) {
        // Read only answers texts that passed ObjectText.
        if (const auto decoded = Common::Json::Decode(WithoutByteOrderMark(*text)); decoded && decoded->is_object()) {
            _profile.Update(*decoded);
        }
    }
    if (callback) {
        callback();
    }
}

void LocalStorage::Save(Callback callback) {
    Common::JsonValue data = Common::JsonValue::object();
    _profile.FillData(data);
    const std::string json = Common::Json::Encode(data);
    if (!json.empty()) {
        _file.Write(Encode(json));
    }
    if (callback) {
        callback();
    }
}

}  // namespace Tessera::Storages
