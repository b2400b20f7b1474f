#pragma once

#include <functional>

namespace Common {

// A place the game's state is kept across runs. Both operations complete
// synchronously: the callback, when given, runs before the call returns, and
// it runs whether or not the storage could be read or written.
class IStorage {
public:
    using Callback = std::function<void()>;

    virtual ~IStorage() = default;

    virtual void Load(Callback callback) = 0;
    virtual void Save(Callback callback) = 0;
};

}  // namespace Common
