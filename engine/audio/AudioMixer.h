#pragma once

#include "engine/core/Event.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources;

// Mixer groups in a tree, each with an optional exposed volume parameter in
// decibels. A group's gain is the product of its own and its ancestors'
// volumes, so lowering "Master" lowers everything under it.
//
// The asset is a JSON config of our own:
//
//     {"_groups": [{"_name": "Master", "_volume": "VolumeMaster"},
//                  {"_name": "FX", "_parent": "Master", "_volume": "VolumeFx"}],
//      "_parameters": {"VolumeMaster": 0.0, "VolumeFx": 0.0}}
//
// A parent is named before its children; every volume names a parameter.
class AudioMixer final {
public:
    struct Group {
        std::string Name;
        int Parent = -1;
        // Index into the parameters, -1 for a group without a volume of its own.
        int Volume = -1;
    };

    // At or below this a volume is silence.
    static constexpr float SilentDecibels = -80.0F;

    // A mixer without groups.
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer of a parsed asset; null, with the reason in error, when it breaks the form above.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::ordered_json& json, std::string& error);
    // The mixer asset at the resource path. A missing or broken asset is
    // logged and gives a mixer without groups: sounds then play at their own
    // volumes and no parameter has an effect.
    static std::shared_ptr<AudioMixer> Load(const Resources& resources, std::string_view path);

    const std::vector<Group>& Groups() const { return _groups; }
    // The first group of that name, -1 for none.
    int FindGroup(std::string_view name) const;

    // False for an unknown parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    // Back to the asset's value.
    bool ClearFloat(std::string_view parameter);

    // Linear gain of a group through its ancestors; 1 for -1 (no group).
    float Gain(int group) const;

    // After every change of a parameter: playing sounds take their new gains.
    Event<> Changed;

private:
    struct Parameter {
        std::string Name;
        float Asset = 0.0F;
        float Current = 0.0F;
    };

    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<Group> _groups;
    std::vector<Parameter> _parameters;
};

}  // namespace Engine
