/*
 * Loads font files into memory on demand and opens SDL_ttf fonts on those bytes. A request for a
 * sized font looks in an index first; on a miss it loads the face, opens the font and puts it at
 * the front of a list ordered by use, whose tail is closed when the limit is reached. Glyph
 * questions go to a separate small font per face. The fonts read from the face's bytes while they
 * are open, so fonts are closed before bytes are freed, and SDL_ttf is shut down last.
 */
#include "engine/text/FontRegistry.h"

#include "engine/assets/GameFolders.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// The size at which a face answers questions that do not depend on size.
constexpr int ProbePixelSize = 16;
// A font file larger than this is not one of ours.
constexpr std::uintmax_t MaxFontFileBytes = 64U * 1024U * 1024U;

}  // namespace

FontRegistry::FontRegistry(std::filesystem::path folder, std::size_t maxOpenFonts)
    : _folder(std::move(folder)), _maxOpenFonts(std::max(maxOpenFonts, MinOpenFonts)) {
    if (TTF_Init() == 0) {
        _isTtfStarted = true;
    } else {
        Log::Error(std::string("Text fonts unavailable, SDL_ttf failed to start: ") + TTF_GetError());
    }
}

FontRegistry::~FontRegistry() {
    CloseAll();
    if (_isTtfStarted) {
        TTF_Quit();
    }
}

void FontRegistry::CloseAll() {
    // Fonts and probes are closed before the face is reset, because the reset frees the bytes they
    // read from. Pointers handed out by Font dangle afterwards.
    for (OpenFont& open : _fonts) {
        TTF_CloseFont(open.Font);
    }
    _fonts.clear();
    _fontIndex.clear();
    for (FaceData& data : _faces) {
        if (data.Probe != nullptr) {
            TTF_CloseFont(data.Probe);
        }
        data = FaceData{};
    }
}

void FontRegistry::Reopen() {
    CloseAll();
    _reportedMissing.clear();
}

void FontRegistry::ReportMissingGlyph(char32_t code) {
    if (_reportedMissing.insert(code).second) {
        Log::Warning(fmt::format("No font draws U+{:04X}: it shows as a box", static_cast<std::uint32_t>(code)));
    }
}

std::filesystem::path FontRegistry::DefaultFolder() {
    return GameFolders::ForThisProcess().FindOrReport(GameFolders::Kind::Fonts);
}

std::uint32_t FontRegistry::KeyOf(FontFace face, int pixelSize) {
    // The size has the low 16 bits to itself, which holds because Font clamps it to 512 first:
    // face 2 at 24 pixels gives 2 * 65536 + 24 = 131096.
    return (static_cast<std::uint32_t>(face) << 16U) | static_cast<std::uint32_t>(pixelSize);
}

FontRegistry::FaceData* FontRegistry::Face(FontFace face) {
    FaceData& data = _faces.at(static_cast<std::size_t>(face));
    if (data.IsLoaded) {
        return &data;
    }
    // A failed face is not tried again until Reopen, so text drawn each frame does not repeat the
    // file access and the error line.
    if (data.HasFailed || !_isTtfStarted) {
        return nullptr;
    }
    const std::filesystem::path file = _folder / FontFileName(face);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || size == 0 || size > MaxFontFileBytes || !stream) {
        Log::Error("Text font missing: " + file.string());
        data.HasFailed = true;
        return nullptr;
    }
    data.Bytes.resize(static_cast<std::size_t>(size));
    stream.read(reinterpret_cast<char*>(data.Bytes.data()), static_cast<std::streamsize>(data.Bytes.size()));
    if (!stream) {
        Log::Error("Text font unreadable: " + file.string());
        data.Bytes.clear();
        data.HasFailed = true;
        return nullptr;
    }
    data.IsLoaded = true;
    return &data;
}

TTF_Font* FontRegistry::Font(FontFace face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const std::uint32_t key = KeyOf(face, pixelSize);
    if (const auto found = _fontIndex.find(key); found != _fontIndex.end()) {
        // Moving the node within the list keeps its iterator valid, so the index needs no update.
        _fonts.splice(_fonts.begin(), _fonts, found->second);
        return found->second->Font;
    }
    FaceData* data = Face(face);
    if (data == nullptr) {
        return nullptr;
    }
    // The bytes outlive every font opened on them: they live as long as the registry.
    SDL_RWops* source = SDL_RWFromConstMem(data->Bytes.data(), static_cast<int>(data->Bytes.size()));
    // The 1 hands the source to SDL_ttf, which closes it even when opening fails.
    TTF_Font* font = source != nullptr ? TTF_OpenFontIndexRW(source, 1, pixelSize, 0) : nullptr;
    if (font == nullptr) {
        Log::Error(std::string("Text font unreadable: ") + (_folder / FontFileName(face)).string() + ": " + TTF_GetError());
        data->HasFailed = true;
        data->IsLoaded = false;
        return nullptr;
    }
    // Room is made before the insert, so the limit is not exceeded: with 48 fonts open, the least
    // recently used one closes and the new one makes 48 again.
    while (_fonts.size() >= _maxOpenFonts) {
        _fontIndex.erase(_fonts.back().Key);
        TTF_CloseFont(_fonts.back().Font);
        _fonts.pop_back();
    }
    _fonts.push_front({key, font});
    _fontIndex[key] = _fonts.begin();
    return font;
}

bool FontRegistry::HasGlyph(FontFace face, char32_t code) {
    FaceData* data = Face(face);
    if (data == nullptr) {
        return false;
    }
    // The probe is kept outside the list, so glyph questions neither close a sized font nor count
    // towards the limit.
    if (data->Probe == nullptr) {
        SDL_RWops* source = SDL_RWFromConstMem(data->Bytes.data(), static_cast<int>(data->Bytes.size()));
        data->Probe = source != nullptr ? TTF_OpenFontIndexRW(source, 1, ProbePixelSize, 0) : nullptr;
        if (data->Probe == nullptr) {
            return false;
        }
    }
    return TTF_GlyphIsProvided32(data->Probe, static_cast<Uint32>(code)) != 0;
}

bool FontRegistry::IsFaceLoaded(FontFace face) const {
    return _faces.at(static_cast<std::size_t>(face)).IsLoaded;
}

}  // namespace Engine
