#pragma once

#include "engine/text/FontFace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Opens the game's fonts on demand and keeps them open per (face, pixel size).
//
// A face's file is read into memory the first time a text needs it, so the
// large Asian faces are loaded only when a Japanese, Korean or Chinese text is
// laid out. Sizes are pixels per em. The registry holds SDL_ttf open (TTF_Init)
// while it lives; it belongs to the main thread.
class FontRegistry final {
public:
    // Open fonts kept before the least recently used one is closed. Never fewer
    // than one per face, so one size of every face can be open at once.
    static constexpr std::size_t DefaultMaxOpenFonts = 48;
    static constexpr std::size_t MinOpenFonts = AllFontFaces.size();
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

    explicit FontRegistry(std::filesystem::path folder, std::size_t maxOpenFonts = DefaultMaxOpenFonts);
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // Where the game finds its fonts (GameFolders: installed, then
    // TESSERA_FONTS_DIR, then the folder the build wrote them to).
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return _folder; }

    // The face at a size clamped to [MinPixelSize, MaxPixelSize]; null, with one
    // error line per face, when its file is missing or unreadable. The pointer
    // stays valid until fonts of as many other (face, size) pairs as the registry
    // keeps have been asked for since: fetch it again for each piece of work.
    TTF_Font* Font(FontFace face, int pixelSize);

    // Whether the face draws the character (its file loaded if need be).
    bool HasGlyph(FontFace face, char32_t code);

    bool IsFaceLoaded(FontFace face) const;

    // Forgets every face read so far, and every failure: the next text reads the
    // files again. For fonts that arrive after the start (the web page fetches
    // the Asian faces of the language in effect); texts already laid out keep
    // the old faces until they are laid out again.
    void Reopen();

    // One warning line per character that no face draws, so a text shown with
    // a glyph box is found in the log; again after Reopen.
    void ReportMissingGlyph(char32_t code);
    std::size_t OpenFontCount() const { return _fonts.size(); }

private:
    struct FaceData {
        bool IsLoaded = false;
        bool HasFailed = false;
        std::vector<std::uint8_t> Bytes;
        // A font of this face at any size, for questions that do not depend on size.
        TTF_Font* Probe = nullptr;
    };
    struct OpenFont {
        std::uint32_t Key;
        TTF_Font* Font;
    };

    FaceData* Face(FontFace face);
    void CloseAll();
    static std::uint32_t KeyOf(FontFace face, int pixelSize);

    std::filesystem::path _folder;
    std::size_t _maxOpenFonts;
    bool _isTtfStarted = false;
    std::array<FaceData, AllFontFaces.size()> _faces;
    // Most recently used first.
    std::list<OpenFont> _fonts;
    std::unordered_map<std::uint32_t, std::list<OpenFont>::iterator> _fontIndex;
    std::unordered_set<char32_t> _reportedMissing;
};

}  // namespace Engine
