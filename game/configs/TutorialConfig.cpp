/*
 * Reads the tutorial script from JSON into a list of steps, all or nothing. Load finds the asset
 * and hands its text to Parse, which walks the steps with one Reader. Parse and the Reader write
 * to the same problem string, and an empty string means that all is well so far. The first failure
 * fills it, later reads then return empty values without looking, and Parse drops what it has
 * gathered.
 */
#include "game/configs/TutorialConfig.h"

#include "common/inventory/ConfigAsset.h"
#include "common/json/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <utility>

namespace Tessera::Configs {

namespace {

using Common::JsonValue;

// Reads one object's members; the first problem met is kept and ends the reading.
class Reader final {
public:
    // The string is the reader's whole state: it must be empty at the start, or the reads would
    // all be skipped, and it must outlive the reader.
    explicit Reader(std::string& problem) : _problem(problem) {}

    bool IsGood() const { return _problem.empty(); }

    // A missing key is allowed and gives an empty text; a key that is there with another kind of
    // value is a failure.
    std::string Text(const JsonValue& object, const char* key, const std::string& where) {
        if (!IsGood() || !object.contains(key)) {
            return {};
        }
        const JsonValue& value = object[key];
        if (!value.is_string()) {
            Fail(fmt::format("{} \"{}\" is not a text", where, key));
            return {};
        }
        return value.get<std::string>();
    }

    // Unlike Text, a missing key fails here. The 0 returned on failure is no value to use: the
    // caller has to look at IsGood.
    std::int32_t Int(const JsonValue& object, const char* key, const std::string& where) {
        if (!IsGood()) {
            return 0;
        }
        const auto* value = object.contains(key) ? &object[key] : nullptr;
        const auto number = value ? Common::ToInt32(*value) : std::nullopt;
        if (!number) {
            Fail(fmt::format("{} needs a whole number \"{}\"", where, key));
            return 0;
        }
        return *number;
    }

    std::vector<ActionData> Actions(const JsonValue& step, const char* key, const std::string& where) {
        std::vector<ActionData> actions;
        if (!IsGood() || !step.contains(key)) {
            return actions;
        }
        const JsonValue& list = step[key];
        if (!list.is_array()) {
            Fail(fmt::format("{} \"{}\" is not a list", where, key));
            return actions;
        }
        for (std::size_t i = 0; i < list.size() && IsGood(); ++i) {
            const std::string at = fmt::format("{} \"{}\"[{}]", where, key, i);
            const JsonValue& entry = list[i];
            if (!entry.is_object()) {
                Fail(at + " is not an object");
                break;
            }
            ActionData action;
            action.DataName = Text(entry, "_dataName", at);
            action.DataDescription = Text(entry, "_dataDescription", at);
            // The kind is checked before the value is fetched, because the JSON library throws
            // when a text is fetched as a number. A 1.0 in the script is not an integer to it
            // either, and ends as an unknown type.
            const bool isNumber = entry.contains("_actionType") && entry["_actionType"].is_number_integer();
            const auto type = isNumber ? ActionTypeOf(entry["_actionType"].get<std::int64_t>()) : std::nullopt;
            if (!type) {
                Fail(fmt::format("{} has an unknown \"_actionType\" {}", at,
                                 entry.contains("_actionType") ? entry["_actionType"].dump() : "(none)"));
                break;
            }
            action.Type = *type;
            action.Arguments = Text(entry, "_arguments", at);
            // Added even if the last Text has just failed; the loop condition then stops, and
            // Parse throws the list away.
            actions.push_back(std::move(action));
        }
        return actions;
    }

private:
    void Fail(std::string problem) {
        if (IsGood()) {
            _problem = std::move(problem);
        }
    }

    std::string& _problem;
};

}  // namespace

TutorialConfig::TutorialConfig(std::vector<TutorialStepData> steps) : _steps(std::move(steps)) {}

std::optional<TutorialConfig> TutorialConfig::Parse(std::string_view text, std::string& problem) {
    // Load passes in a string that already says "is missing"; left there, it would look to the
    // Reader like an earlier failure.
    problem.clear();
    const auto json = Common::Json::Decode(text);
    if (!json) {
        problem = "is not valid JSON";
        return std::nullopt;
    }
    if (!json->is_object() || !json->contains("_steps") || !(*json)["_steps"].is_array()) {
        problem = "has no \"_steps\" list";
        return std::nullopt;
    }
    Reader reader(problem);
    std::vector<TutorialStepData> steps;
    const JsonValue& list = (*json)["_steps"];
    for (std::size_t i = 0; i < list.size() && reader.IsGood(); ++i) {
        const std::string where = fmt::format("step [{}]", i);
        const JsonValue& entry = list[i];
        if (!entry.is_object()) {
            // Written past the Reader, but into the string it watches, so the IsGood test after
            // the loop sees this failure too.
            problem = where + " is not an object";
            break;
        }
        TutorialStepData step;
        step.StepName = reader.Text(entry, "_stepName", where);
        step.Description = reader.Text(entry, "_description", where);
        step.StepId = reader.Int(entry, "_stepId", where);
        step.NextStepId = reader.Int(entry, "_nextStepId", where);
        step.LocaleKey = reader.Text(entry, "_localeKey", where);
        step.ActionTypesBefore = reader.Actions(entry, "_actionTypesBefore", where);
        step.ActionTypesAfter = reader.Actions(entry, "_actionTypesAfter", where);
        steps.push_back(std::move(step));
    }
    if (!reader.IsGood()) {
        return std::nullopt;
    }
    return TutorialConfig(std::move(steps));
}

TutorialConfig TutorialConfig::Load(const Engine::Resources& resources) {
    // Found first, so that a missing script is told in this line and not also by the resources.
    std::string problem = "is missing";
    if (resources.Find(ResourcePath, {".json"})) {
        if (const auto text = resources.LoadText(ResourcePath)) {
            // A failed Parse has replaced "is missing" with its own reason, which the log line
            // below then gives.
            if (auto config = Parse(*text, problem)) {
                return std::move(*config);
            }
        } else {
            problem = "cannot be read";
        }
    }
    Engine::Log::Error(fmt::format("{} {}: the tutorial is skipped", ResourcePath, problem));
    return TutorialConfig();
}

// With duplicate ids the earlier step wins. The pointer leads into this config's own list, so it
// must not outlive the config.
const TutorialStepData* TutorialConfig::GetStepData(std::int32_t step) const {
    for (const auto& data : _steps) {
        if (data.StepId == step) {
            return &data;
        }
    }
    return nullptr;
}

}  // namespace Tessera::Configs
