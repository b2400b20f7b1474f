#pragma once

namespace Engine {

// In the browser the data folder lives in memory and is copied to IndexedDB by the page
// (web/persist.js): every change that must survive a closed tab asks for that copy here.
// Elsewhere the file system is the store, and this does nothing.
class BrowserStorage final {
public:
    BrowserStorage() = delete;

    // Asks the page to write the data folder to IndexedDB soon; returns at once.
    static void RequestSync();
};

}  // namespace Engine
