#pragma once

#include "engine/text/TextRenderer.h"
#include "engine/text/TextStyle.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Remembers rendered texts by (text, style, box), so a text control that asks
// every frame rasterizes only when its text, style or box changed. The least
// recently used texts go first when the cache holds more than its limits.
// Main thread only.
class TextCache final {
public:
    struct Settings {
        std::size_t MaxEntries = 256;
        // Surface bytes (width x height x 4) kept; one text larger than this is still kept on its own.
        std::size_t MaxBytes = 32U * 1024U * 1024U;
    };

    explicit TextCache(const TextRenderer& renderer) : TextCache(renderer, Settings{}) {}
    TextCache(const TextRenderer& renderer, Settings settings);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered text, drawn now only when it is not cached. The result stays
    // valid however the cache changes afterwards.
    std::shared_ptr<const RenderedText> Get(std::string_view text, const TextStyle& style, TextBox box);

    // The same text as a texture of this renderer (SDL_BLENDMODE_BLEND, straight
    // alpha), uploaded only when the text or the renderer changed; null when
    // it cannot be made. The texture belongs to the cache: it stays valid until
    // this entry is dropped, which only a later Get/GetTexture of another text,
    // Clear or ReleaseTextures can do, so draw it before asking for more texts
    // than the cache holds. Call ReleaseTextures before destroying the renderer.
    SDL_Texture* GetTexture(SDL_Renderer* renderer, std::string_view text, const TextStyle& style, TextBox box);

    void ReleaseTextures();
    void Clear();

    // Lays texts out without drawing them, for measuring.
    const TextRenderer& Renderer() const { return _renderer; }

    std::size_t Count() const { return _entries.size(); }
    std::size_t Bytes() const { return _bytes; }
    // Lookups answered from the cache, and those that had to render.
    std::size_t Hits() const { return _hits; }
    std::size_t Misses() const { return _misses; }

private:
    struct Entry {
        std::size_t Hash = 0;
        std::string Text;
        TextStyle Style;
        TextBox Box;
        std::shared_ptr<const RenderedText> Rendered;
        std::size_t Bytes = 0;
        SDL_Renderer* TextureOwner = nullptr;
        TextTexturePtr Texture;
    };
    using EntryIterator = std::list<Entry>::iterator;

    Entry& Find(std::string_view text, const TextStyle& style, TextBox box);
    void Evict();
    void Forget(EntryIterator entry);

    const TextRenderer& _renderer;
    Settings _settings;
    // Most recently used first.
    std::list<Entry> _entries;
    std::unordered_map<std::size_t, std::vector<EntryIterator>> _index;
    std::size_t _bytes = 0;
    std::size_t _hits = 0;
    std::size_t _misses = 0;
};

}  // namespace Engine
