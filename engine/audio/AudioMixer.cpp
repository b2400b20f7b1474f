/*
 * Builds a mixer from its JSON asset and computes group gains from it. FromJson reads the
 * parameters first, then the groups, which refer to parameters and to earlier groups by index;
 * both lists keep their size and order afterwards. SetFloat and ClearFloat change a parameter's
 * current decibels and raise Changed. Gain works from the current values on each call, so there is
 * no stored gain to refresh.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <cmath>

namespace Engine {

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::ordered_json& json, std::string& error) {
    auto made = std::make_shared<AudioMixer>();
    AudioMixer& mixer = *made;
    const auto parameters = json.find("_parameters");
    // The lookup above may precede this type check because find gives end() on a value that is not
    // an object.
    if (!json.is_object() || parameters == json.end() || !parameters->is_object()) {
        error = "no _parameters object";
        return nullptr;
    }
    for (const auto& [name, value] : parameters->items()) {
        if (!value.is_number()) {
            error = "parameter " + name + " is not a number of decibels";
            return nullptr;
        }
        const float decibels = value.get<float>();
        mixer._parameters.push_back({name, decibels, decibels});
    }
    const auto groups = json.find("_groups");
    if (groups == json.end() || !groups->is_array()) {
        error = "no _groups list";
        return nullptr;
    }
    for (const auto& entry : *groups) {
        const auto name = entry.find("_name");
        if (!entry.is_object() || name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            error = "a group without a _name";
            return nullptr;
        }
        Group group{name->get<std::string>()};
        if (const auto parent = entry.find("_parent"); parent != entry.end()) {
            // The group itself is added only after this lookup, so its parent can be neither
            // itself nor a later group. Parent indices are therefore smaller than the child's,
            // which the loop in Gain relies on.
            group.Parent = parent->is_string() ? mixer.FindGroup(parent->get<std::string>()) : -1;
            if (group.Parent < 0) {
                error = "group " + group.Name + " names a parent not listed before it";
                return nullptr;
            }
        }
        if (const auto volume = entry.find("_volume"); volume != entry.end()) {
            const Parameter* parameter = volume->is_string() ? mixer.FindParameter(volume->get<std::string>()) : nullptr;
            if (!parameter) {
                error = "group " + group.Name + " names a volume that is not a parameter";
                return nullptr;
            }
            // The parameter list is complete by now, so the pointer's offset from its start is a
            // lasting index.
            group.Volume = static_cast<int>(parameter - mixer._parameters.data());
        }
        mixer._groups.push_back(std::move(group));
    }
    return made;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const Resources& resources, std::string_view path) {
    // This text stands when LoadJson gives none; FromJson replaces it with its own reason.
    std::string error = "missing or not JSON";
    if (const auto json = resources.LoadJson(path)) {
        if (auto mixer = FromJson(*json, error)) {
            return mixer;
        }
    }
    Log::Error("Audio mixer " + std::string(path) + " is unusable (" + error +
               "): sounds play at their own volumes and the sound and music switches do nothing");
    return std::make_shared<AudioMixer>();
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    for (Parameter& parameter : _parameters) {
        if (parameter.Name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    // The other overload only reads, so dropping const here modifies nothing, and the result is
    // const again.
    return const_cast<AudioMixer*>(this)->FindParameter(name);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    Parameter* found = FindParameter(parameter);
    if (!found) {
        return false;
    }
    found->Current = decibels;
    // Raised even when the value is the same as before. The new value is stored first because
    // listeners such as AudioSource read Gain in their handler.
    Changed.Raise();
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const Parameter* found = FindParameter(parameter);
    return found ? std::optional<float>(found->Current) : std::nullopt;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    Parameter* found = FindParameter(parameter);
    return found && SetFloat(parameter, found->Asset);
}

float AudioMixer::Gain(int group) const {
    float gain = 1.0F;
    // Parents come before their children, so the walk up always ends.
    while (group >= 0 && group < static_cast<int>(_groups.size())) {
        const Group& current = _groups[static_cast<std::size_t>(group)];
        if (current.Volume >= 0) {
            const float decibels = _parameters[static_cast<std::size_t>(current.Volume)].Current;
            // Cuts to exact silence, where -80 dB would still leave a factor of 0.0001; one silent
            // ancestor mutes the whole branch.
            if (decibels <= SilentDecibels) {
                return 0.0F;
            }
            // Decibels add where factors multiply: -20 dB on "Master" and -6 dB on "FX" give 0.1 *
            // 0.501, about 0.05.
            gain *= std::pow(10.0F, decibels / 20.0F);
        }
        group = current.Parent;
    }
    return gain;
}

}  // namespace Engine
