/*
 * Derives a command's key from its runtime type and carries out the common ending of a command.
 * The key is the demangled class name with its namespace qualifiers cut off.
 */
#include "common/routines/Command.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Common {

namespace {

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

// "Tessera::Tutorial::TutorialStep" -> "TutorialStep"; template arguments are kept whole.
std::string WithoutNamespaces(const std::string& name) {
    // Only a "::" outside angle brackets moves the start: "A::B<C::D>" gives 3, hence "B<C::D>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
        }
    }
    return name.substr(start);
}

}  // namespace

std::string Command::CommandKey() const {
    return WithoutNamespaces(Demangle(typeid(*this).name()));
}

// Dispose comes first because a Done handler may release the command, leaving no object to
// dispose.
void Command::OnDone() {
    Dispose();
    _done.Raise(*this);
}

}  // namespace Common
