/*
 * Keeps rendered texts in a list ordered by last use, with a hash index of list iterators beside
 * it. Lookups for a surface and for a texture share one path, which either moves a matching entry
 * to the front or renders a new one there and then evicts from the back. List, index and byte
 * total describe the same entries, so whatever adds or drops an entry must update all three
 * together.
 */
#include "engine/text/TextCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace Engine {

namespace {

void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6U) + (seed >> 2U);
}

// The hash only narrows the search: Find compares box, text and style in full, so two texts
// sharing a hash stay apart. A style field left out here would cost speed, not correctness.
std::size_t HashOf(std::string_view text, const TextStyle& style, TextBox box) {
    std::size_t seed = std::hash<std::string_view>{}(text);
    Combine(seed, std::hash<std::string>{}(style.Language));
    for (const int value : {style.FontSize, style.MinFontSize, style.MaxFontSize, box.Width, box.Height, static_cast<int>(style.Horizontal),
                            static_cast<int>(style.Vertical), static_cast<int>(style.Overflow)}) {
        Combine(seed, std::hash<int>{}(value));
    }
    for (const float value : {style.TextColor.R, style.TextColor.G, style.TextColor.B, style.TextColor.A, style.LineSpacing}) {
        Combine(seed, std::hash<float>{}(value));
    }
    Combine(seed, (style.IsAutoSize ? 1U : 0U) | (style.IsBold ? 2U : 0U) | (style.IsWrapping ? 4U : 0U) | (style.IsRichText ? 8U : 0U));
    return seed;
}

std::size_t BytesOf(const RenderedText& rendered, std::size_t textSize) {
    std::size_t bytes = textSize + sizeof(RenderedText);
    if (rendered.Surface) {
        bytes += static_cast<std::size_t>(rendered.Surface->pitch) * static_cast<std::size_t>(rendered.Surface->h);
    }
    return bytes;
}

}  // namespace

TextCache::TextCache(const TextRenderer& renderer, Settings settings) : _renderer(renderer), _settings(settings) {
    _settings.MaxEntries = std::max<std::size_t>(_settings.MaxEntries, 1);
}

TextCache::Entry& TextCache::Find(std::string_view text, const TextStyle& style, TextBox box) {
    const std::size_t hash = HashOf(text, style, box);
    if (const auto bucket = _index.find(hash); bucket != _index.end()) {
        for (const EntryIterator entry : bucket->second) {
            if (entry->Box == box && entry->Text == text && entry->Style == style) {
                ++_hits;
                // Splice relinks the node without copying or moving it, so the iterators held in
                // the index stay valid.
                _entries.splice(_entries.begin(), _entries, entry);
                return *entry;
            }
        }
    }
    ++_misses;
    auto rendered = std::make_shared<RenderedText>(_renderer.Render(text, style, box));
    Entry entry;
    entry.Hash = hash;
    entry.Text = std::string(text);
    entry.Style = style;
    entry.Box = box;
    entry.Bytes = BytesOf(*rendered, text.size());
    entry.Rendered = std::move(rendered);
    _entries.push_front(std::move(entry));
    _index[hash].push_back(_entries.begin());
    _bytes += _entries.front().Bytes;
    // Runs once the new entry is at the front; as eviction takes from the back and spares the last
    // one left, the reference returned below is still alive.
    Evict();
    return _entries.front();
}

std::shared_ptr<const RenderedText> TextCache::Get(std::string_view text, const TextStyle& style, TextBox box) {
    return Find(text, style, box).Rendered;
}

SDL_Texture* TextCache::GetTexture(SDL_Renderer* renderer, std::string_view text, const TextStyle& style, TextBox box) {
    if (renderer == nullptr) {
        return nullptr;
    }
    Entry& entry = Find(text, style, box);
    // A failed upload leaves both fields null, so the next call tries again; a different renderer
    // replaces the old texture.
    if (!entry.Texture || entry.TextureOwner != renderer) {
        entry.Texture = CreateTextTexture(renderer, entry.Rendered->Surface.get());
        entry.TextureOwner = entry.Texture ? renderer : nullptr;
    }
    return entry.Texture.get();
}

void TextCache::Evict() {
    // The newest entry (front) stays even when it alone is over the limits.
    while (_entries.size() > 1 && (_entries.size() > _settings.MaxEntries || _bytes > _settings.MaxBytes)) {
        Forget(std::prev(_entries.end()));
    }
}

void TextCache::Forget(EntryIterator entry) {
    // The index goes first, as both the hash and the iterator comparison need the list node alive.
    if (const auto bucket = _index.find(entry->Hash); bucket != _index.end()) {
        std::erase(bucket->second, entry);
        if (bucket->second.empty()) {
            _index.erase(bucket);
        }
    }
    _bytes -= entry->Bytes;
    _entries.erase(entry);
}

void TextCache::ReleaseTextures() {
    // Surfaces stay, so a later GetTexture uploads again without rendering.
    for (Entry& entry : _entries) {
        entry.Texture.reset();
        entry.TextureOwner = nullptr;
    }
}

void TextCache::Clear() {
    _entries.clear();
    _index.clear();
    _bytes = 0;
}

}  // namespace Engine
