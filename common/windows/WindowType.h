#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Common {

// The key of a window controller class: its qualified class name
// ("Tessera::UI::UIGameController"). Some callers compare the short name
// ("UIGameController"), others the qualified one, so the key yields both.
class WindowType final {
public:
    WindowType() = default;
    explicit WindowType(std::string qualifiedName) : _qualifiedName(std::move(qualifiedName)) {}

    const std::string& QualifiedName() const { return _qualifiedName; }
    // The class name without its namespaces ("::" or "." separated).
    std::string_view ShortName() const {
        const std::string_view name(_qualifiedName);
        const auto separator = name.find_last_of(":.");
        return separator == std::string_view::npos ? name : name.substr(separator + 1);
    }
    bool IsEmpty() const { return _qualifiedName.empty(); }

    bool operator==(const WindowType&) const = default;

private:
    std::string _qualifiedName;
};

}  // namespace Common

template <>
struct std::hash<Common::WindowType> {
    std::size_t operator()(const Common::WindowType& type) const noexcept { return std::hash<std::string>{}(type.QualifiedName()); }
};
