#pragma once

namespace Common {

// A service that stays silent until start-up says it is ready.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Common
