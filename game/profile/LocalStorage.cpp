/*
 * Loads and saves the player's profile as one JSON text in a backed-up file. Save asks the profile
 * for its data, encodes it and writes it behind a byte-order mark; Load takes the text the file
 * accepts, decodes it and hands it to the profile. SavedForm is the one test of a usable text,
 * shared by the file's check and by Load.
 */
#include "game/profile/LocalStorage.h"

#include "common/json/Json.h"
#include "game/profile/IUserProfile.h"

namespace Tessera::Storages {

namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
    // substr stops at the text's end, so a text shorter than the mark just compares unequal.
    if (text.substr(0, LocalStorage::ByteOrderMark.size()) == LocalStorage::ByteOrderMark) {
        text.remove_prefix(LocalStorage::ByteOrderMark.size());
    }
    return text;
}

}  // namespace

LocalStorage::LocalStorage(Profile::IUserProfile& profile, const Engine::DataFolder& folder)
    : _profile(profile), _file(folder, FileName, MaxFileBytes, [](std::string_view text, std::string& problem) {
          return SavedForm(text, problem).has_value();
      }) {}

std::string LocalStorage::Encode(std::string_view json) {
    std::string text;
    text.reserve(ByteOrderMark.size() + json.size());
    text.append(ByteOrderMark);
    text.append(json);
    return text;
}

std::optional<Common::JsonValue> LocalStorage::SavedForm(std::string_view fileText, std::string& problem) {
    auto decoded = Common::Json::Decode(WithoutByteOrderMark(fileText));
    if (!decoded || !decoded->is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    // The checks stop at the first part that refuses, so `problem` carries that part's reason.
    if (!Profile::UserInventory::IsSavedForm(*decoded, problem) || !Profile::UserInfo::IsSavedForm(*decoded, problem) ||
        !Profile::PlayerStatistics::IsSavedForm(*decoded, problem)) {
        return std::nullopt;
    }
    return decoded;
}

void LocalStorage::Load(Callback callback) {
    if (const auto text = _file.Read()) {
        // Read only answers texts that passed SavedForm.
        std::string problem;
        if (const auto form = SavedForm(*text, problem)) {
            _profile.Update(*form);
        }
    }
    // Called even when nothing was loaded and the profile stayed as it was, so the callback is no
    // sign of success.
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
