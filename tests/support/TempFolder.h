#pragma once

#include <filesystem>

namespace Tessera::Tests {

// A fresh folder under the system's temporary directory, removed with its content.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Tessera::Tests
