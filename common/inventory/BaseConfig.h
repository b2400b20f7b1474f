#pragma once

#include <string>
#include <utility>

namespace Common {

// A config asset. Its uid is the asset's own name, so a consumable is named
// by naming its definition asset.
class BaseConfig {
public:
    virtual ~BaseConfig() = default;

    const std::string& Uid() const { return _uid; }
    void Validate() { OnValidate(); }

protected:
    explicit BaseConfig(std::string uid) : _uid(std::move(uid)) {}
    virtual void OnValidate() {}

private:
    std::string _uid;
};

}  // namespace Common
