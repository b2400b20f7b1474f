#pragma once

#include "common/json/Json.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Common {

// The members of one JSON object inside a config asset, read by field name.
// A missing field or one of the wrong kind is reported with one error line
// naming the asset and the field, and answers the caller's fallback, so a
// broken asset never stops the game by itself. Reads on an asset that could
// not be loaded answer the fallback silently: that was already reported.
class ConfigFields final {
public:
    ConfigFields(std::string assetPath, const JsonValue* object, std::string prefix, bool isSilent);

    bool Has(std::string_view field) const;

    // A JSON integer from `least` to `most`.
    std::int32_t Int(std::string_view field, std::int32_t fallback, std::int32_t least = std::numeric_limits<std::int32_t>::min(),
                     std::int32_t most = std::numeric_limits<std::int32_t>::max()) const;
    // A JSON number from `least` up to the largest float.
    float Float(std::string_view field, float fallback, float least = std::numeric_limits<float>::lowest()) const;
    bool Bool(std::string_view field, bool fallback) const;
    std::string String(std::string_view field, std::string fallback) const;
    // A non-empty string the caller cannot do without: none after a report
    // that ends with the consequence.
    std::optional<std::string> RequiredString(std::string_view field,
                                              std::string_view consequence = "the game cannot start without it") const;
    // A JSON integer from `least` to `most` that the caller cannot do without:
    // none after a report that ends with the consequence.
    std::optional<std::int32_t> RequiredInt(std::string_view field, std::string_view consequence,
                                            std::int32_t least = std::numeric_limits<std::int32_t>::min(),
                                            std::int32_t most = std::numeric_limits<std::int32_t>::max()) const;
    // The object elements of an array field; a missing field, a field that is
    // not an array or an element that is not an object is reported, and the
    // rest is kept. With a consequence, an empty list is reported too.
    std::vector<ConfigFields> Objects(std::string_view field, std::string_view emptyConsequence = {}) const;

    // Logs "Config asset <path>: field "<prefix><field>" <problem>".
    void Report(std::string_view field, std::string_view problem) const;
    std::string Describe(std::string_view field, std::string_view problem) const;
    const std::string& AssetPath() const { return _assetPath; }

private:
    const JsonValue* Find(std::string_view field, std::string_view fallbackText) const;

    std::string _assetPath;
    const JsonValue* _object;
    std::string _prefix;
    bool _isSilent;
};

// One config asset loaded by resource path through the engine's resources.
class ConfigAsset final {
public:
    // A missing asset or one that is not valid JSON was reported by the
    // resources; an asset that is not a JSON object is reported here.
    static ConfigAsset Load(const Engine::Resources& resources, std::string_view path);
    // An asset that another asset's field refers to: a missing one is
    // reported as that field's problem, in one line.
    static ConfigAsset LoadReferenced(const Engine::Resources& resources, std::string_view path, const ConfigFields& referrer,
                                      std::string_view field);

    bool IsLoaded() const { return _isLoaded; }
    const std::string& Path() const { return _path; }
    // The asset's own file name without extension: the uid of a consumable.
    const std::string& Name() const { return _name; }
    ConfigFields Fields() const;

    // The last segment of a resource path ("Configs/Consumables/Score" -> "Score").
    static std::string NameOfPath(std::string_view path);

private:
    ConfigAsset(std::string path, std::string name, JsonValue json, bool isLoaded);

    std::string _path;
    std::string _name;
    JsonValue _json;
    bool _isLoaded;
};

// The count held by a JSON value when it is an integer in 32-bit range.
std::optional<std::int32_t> ToInt32(const JsonValue& value);
// The count held by a JSON value when it is an integer from 0 to the 32-bit
// maximum: what every saved stock, score and tally is, so a negative one is
// damage, never a value to show.
std::optional<std::int32_t> ToCount(const JsonValue& value);

}  // namespace Common
