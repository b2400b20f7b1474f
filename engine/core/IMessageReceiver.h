#pragma once

#include "engine/core/IMessage.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Engine {

// The receiving side of a bus. A handler takes either `const T&` or
// `const std::shared_ptr<T>&` (to keep the message beyond the delivery).
class IMessageReceiver {
public:
    using RawHandler = std::function<void(const std::shared_ptr<IMessage>&)>;

    virtual ~IMessageReceiver() = default;

    template <class T, class F>
    [[nodiscard]] Subscription Receive(F&& handler) {
        static_assert(std::is_base_of_v<IMessage, T>, "only messages travel on the bus");
        return SubscribeExact(typeid(T), [call = std::forward<F>(handler)](const std::shared_ptr<IMessage>& message) mutable {
            auto typed = std::static_pointer_cast<T>(message);
            if constexpr (std::is_invocable_v<F&, const std::shared_ptr<T>&>) {
                call(typed);
            } else {
                call(*typed);
            }
        });
    }

protected:
    virtual Subscription SubscribeExact(std::type_index type, RawHandler handler) = 0;
};

}  // namespace Engine
