#pragma once

// The library half of C++20 coroutines, under one name for every standard library. The browser
// build's libc++ 14 has it only as the Coroutines TS, in std::experimental, which its clang also
// takes for C++20 coroutines (warning that the TS is deprecated).
#if __has_include(<coroutine>)
#include <coroutine>
namespace Common::Coroutines {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace Common::Coroutines
#else
#include <experimental/coroutine>
namespace Common::Coroutines {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace Common::Coroutines
#endif
