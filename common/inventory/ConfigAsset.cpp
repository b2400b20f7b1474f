/*
 * Reads JSON config assets so that a damaged or absent value costs one error line and a fallback
 * instead of a stop. A loaded asset owns its JSON and hands out field readers that only point into
 * it, so the asset has to outlive every reader, nested ones included. Each read checks presence
 * first, then kind, then range, and the first failed check reports and ends it. An asset that did
 * not load carries an empty object and a silent flag, so its reads take the same path without
 * logging again.
 */
#include "common/inventory/ConfigAsset.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

namespace Common {

namespace {

// Gives the shortest text that reads back as the same float, so 0.1f shows as 0.1 in a report,
// where std::to_string would print 0.100000.
std::string FloatText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// Refuses floating-point values even when they are whole: 5.0 gives none, 5 gives 5.
std::optional<std::int32_t> ToInt32(const JsonValue& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(number);
        }
        // Must not fall through: an unsigned value also counts as an integer below, and
        // 18446744073709551615 read as a signed 64-bit number would wrap to -1 and be accepted.
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> ToCount(const JsonValue& value) {
    const auto number = ToInt32(value);
    return number && *number >= 0 ? number : std::nullopt;
}

// Keeps the object as a bare pointer, which may be null; every read then treats its field as
// missing.
ConfigFields::ConfigFields(std::string assetPath, const JsonValue* object, std::string prefix, bool isSilent)
    : _assetPath(std::move(assetPath)), _object(object), _prefix(std::move(prefix)), _isSilent(isSilent) {}

// A field that is present but holds a JSON null counts as there, so the typed reads report it as
// the wrong kind, not as missing.
bool ConfigFields::Has(std::string_view field) const {
    return _object != nullptr && _object->is_object() && _object->contains(field);
}

// The prefix carries the way down to a nested object: prefix "_items[2]." with field "_count" is
// shown as "_items[2]._count".
std::string ConfigFields::Describe(std::string_view field, std::string_view problem) const {
    return fmt::format("Config asset {}: field \"{}{}\" {}", _assetPath, _prefix, field, problem);
}

void ConfigFields::Report(std::string_view field, std::string_view problem) const {
    if (!_isSilent) {
        Engine::Log::Error(Describe(field, problem));
    }
}

// The fallback text serves the message alone; the caller returns the real fallback when this gives
// null. The pointer leads into the asset's JSON and is not owned.
const JsonValue* ConfigFields::Find(std::string_view field, std::string_view fallbackText) const {
    if (!Has(field)) {
        Report(field, fmt::format("is missing; using {}", fallbackText));
        return nullptr;
    }
    return &_object->find(field).value();
}

// Both limits are allowed values. The fallback itself is not held against them, so a caller may
// pass one outside the range as a marker.
std::int32_t ConfigFields::Int(std::string_view field, std::int32_t fallback, std::int32_t least, std::int32_t most) const {
    const auto* value = Find(field, std::to_string(fallback));
    if (value == nullptr) {
        return fallback;
    }
    const auto number = ToInt32(*value);
    if (!number) {
        Report(field, fmt::format("should be a 32-bit integer, not {}; using {}", value->dump(), fallback));
        return fallback;
    }
    if (*number < least || *number > most) {
        Report(field, fmt::format("is {}, outside the allowed range {} to {}; using {}", *number, least, most, fallback));
        return fallback;
    }
    return *number;
}

float ConfigFields::Float(std::string_view field, float fallback, float least) const {
    const auto* value = Find(field, FloatText(fallback));
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        Report(field, fmt::format("should be a number, not {}; using {}", value->dump(), FloatText(fallback)));
        return fallback;
    }
    // Read as a double so the range can be tested before narrowing: 1e39 fits a double but not a
    // float, and converting it would be undefined.
    const auto number = value->get<double>();
    if (number > static_cast<double>(std::numeric_limits<float>::max())) {
        Report(field, fmt::format("is {}, above the largest float {}; using {}", value->dump(),
                                  FloatText(std::numeric_limits<float>::max()), FloatText(fallback)));
        return fallback;
    }
    // Written as a negation so that a NaN, for which every comparison is false, is refused as
    // well.
    if (!(number >= static_cast<double>(least))) {
        Report(field, fmt::format("is {}, below the least allowed {}; using {}", value->dump(), FloatText(least), FloatText(fallback)));
        return fallback;
    }
    return static_cast<float>(number);
}

// Takes JSON true and false only; 0, 1 and "true" in quotes are reported and give the fallback.
bool ConfigFields::Bool(std::string_view field, bool fallback) const {
    const auto* value = Find(field, fallback ? "true" : "false");
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Report(field, fmt::format("should be true or false, not {}; using {}", value->dump(), fallback ? "true" : "false"));
        return fallback;
    }
    return value->get<bool>();
}

// An empty text is a valid answer here, unlike in RequiredString.
std::string ConfigFields::String(std::string_view field, std::string fallback) const {
    const auto* value = Find(field, "\"" + fallback + "\"");
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        Report(field, fmt::format("should be a text, not {}; using \"{}\"", value->dump(), fallback));
        return fallback;
    }
    return value->get<std::string>();
}

// Does not go through Find, whose message promises a fallback; here the report names what follows
// from having no value.
std::optional<std::string> ConfigFields::RequiredString(std::string_view field, std::string_view consequence) const {
    if (!Has(field)) {
        Report(field, fmt::format("is missing; {}", consequence));
        return std::nullopt;
    }
    const auto& value = _object->find(field).value();
    // The kind test has to come first, because get_ref throws when the value is not a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Report(field, fmt::format("should be a non-empty text, not {}; {}", value.dump(), consequence));
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<std::int32_t> ConfigFields::RequiredInt(std::string_view field, std::string_view consequence, std::int32_t least,
                                                      std::int32_t most) const {
    if (!Has(field)) {
        Report(field, fmt::format("is missing; {}", consequence));
        return std::nullopt;
    }
    const auto& value = _object->find(field).value();
    const auto number = ToInt32(value);
    if (!number) {
        Report(field, fmt::format("should be a 32-bit integer, not {}; {}", value.dump(), consequence));
        return std::nullopt;
    }
    if (*number < least || *number > most) {
        Report(field, fmt::format("is {}, outside the allowed range {} to {}; {}", *number, least, most, consequence));
        return std::nullopt;
    }
    return number;
}

std::vector<ConfigFields> ConfigFields::Objects(std::string_view field, std::string_view emptyConsequence) const {
    std::vector<ConfigFields> result;
    // An empty consequence means that the caller accepts an empty list, so only the missing or
    // wrong-kind reports need this default wording.
    const std::string consequence = emptyConsequence.empty() ? std::string("using an empty list") : std::string(emptyConsequence);
    if (!Has(field)) {
        Report(field, fmt::format("is missing; {}", consequence));
        return result;
    }
    const auto* value = &_object->find(field).value();
    if (!value->is_array()) {
        Report(field, fmt::format("should be a list, not {}; {}", value->dump(), consequence));
        return result;
    }
    if (value->empty() && !emptyConsequence.empty()) {
        Report(field, fmt::format("is empty; {}", emptyConsequence));
        return result;
    }
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const auto& element = (*value)[i];
        if (!element.is_object()) {
            ++skipped;
            continue;
        }
        // The index is the place in the asset's array, not in the result: for [{}, 7, {}] the
        // readers are prefixed [0]. and [2]., so later reports point at the right element. The
        // silent flag is passed on too.
        result.emplace_back(_assetPath, &element, fmt::format("{}{}[{}].", _prefix, field, i), _isSilent);
    }
    if (skipped > 0) {
        Report(field, fmt::format("has {} entries that are not objects; they are skipped", skipped));
    }
    return result;
}

ConfigAsset::ConfigAsset(std::string path, std::string name, JsonValue json, bool isLoaded)
    : _path(std::move(path)), _name(std::move(name)), _json(std::move(json)), _isLoaded(isLoaded) {}

// Trailing slashes are dropped first, so "Configs/Score/" gives "Score" rather than an empty name.
// A path without a slash is returned whole.
std::string ConfigAsset::NameOfPath(std::string_view path) {
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

ConfigAsset ConfigAsset::Load(const Engine::Resources& resources, std::string_view path) {
    auto json = resources.LoadJson(path);
    if (!json) {
        // The empty object keeps Fields usable, and the false flag silences it, since the failed
        // load has already been logged.
        return ConfigAsset(std::string(path), NameOfPath(path), JsonValue::object(), false);
    }
    if (!json->is_object()) {
        Engine::Log::Error(fmt::format("Config asset {}: should be a JSON object; every field takes its fallback", path));
        return ConfigAsset(std::string(path), NameOfPath(path), JsonValue::object(), false);
    }
    // The uid of a consumable is the asset's own name, as the file spells it.
    const auto file = resources.Find(path, {".json"});
    auto name = file ? file->stem().string() : NameOfPath(path);
    return ConfigAsset(std::string(path), std::move(name), std::move(*json), true);
}

ConfigAsset ConfigAsset::LoadReferenced(const Engine::Resources& resources, std::string_view path, const ConfigFields& referrer,
                                        std::string_view field) {
    // Looked up before loading so that the error names the referring field; going on to Load would
    // log the same missing asset a second time.
    if (!resources.Find(path, {".json"})) {
        referrer.Report(field, fmt::format("refers to {}, which does not exist", path));
        return ConfigAsset(std::string(path), NameOfPath(path), JsonValue::object(), false);
    }
    return Load(resources, path);
}

// The reader points at this object's own JSON member, so keep the asset in a variable while
// reading; a reader taken from a temporary asset would dangle.
ConfigFields ConfigAsset::Fields() const {
    return ConfigFields(_path, &_json, "", !_isLoaded);
}

}  // namespace Common
