#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The key-value preferences store. Reads of a missing key (or of a key holding
// another type) answer the fallback. Changes are kept in memory until Flush.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0F) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the store to disk; false when that failed (the store keeps its content).
    virtual bool Flush() = 0;
};

}  // namespace Engine
