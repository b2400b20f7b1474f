#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Common {

// Calls the action on every element in order; a map's elements are its
// key-value pairs.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action&& action) {
    for (auto&& element : sequence) {
        action(element);
    }
}

// The sum of a sequence of integers (as a 64-bit integer, so a long list of
// counts cannot overflow) or of floating-point numbers (in their own type).
template <class Sequence>
auto Sum(const Sequence& sequence) {
    using Element = std::decay_t<decltype(*std::begin(sequence))>;
    static_assert(std::is_arithmetic_v<Element>, "Sum adds numbers");
    using Total = std::conditional_t<std::is_integral_v<Element>, std::int64_t, Element>;
    Total total{};
    for (const auto& element : sequence) {
        total += static_cast<Total>(element);
    }
    return total;
}

// True when there is no sequence at all, or it has no element.
template <class Sequence>
bool IsNullOrEmpty(const Sequence* sequence) {
    return sequence == nullptr || std::empty(*sequence);
}
template <class Sequence>
bool IsNullOrEmpty(const std::shared_ptr<Sequence>& sequence) {
    return IsNullOrEmpty(sequence.get());
}
template <class Sequence>
bool IsNullOrEmpty(const std::optional<Sequence>& sequence) {
    return !sequence.has_value() || std::empty(*sequence);
}

}  // namespace Common
