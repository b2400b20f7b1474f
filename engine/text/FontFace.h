#pragma once

#include <array>
#include <string_view>

namespace Engine {

// The font files the game ships, cut at build time to the characters its texts
// use. The Noto faces are the Japanese, Korean, Simplified and Traditional
// Chinese cuts of one collection; each also covers Latin, so a whole text can be
// set in the face of its language.
enum class FontFace {
    DejaVuSans,
    DejaVuSansBold,
    NotoSansJP,
    NotoSansJPBold,
    NotoSansKR,
    NotoSansKRBold,
    NotoSansSC,
    NotoSansSCBold,
    NotoSansTC,
    NotoSansTCBold,
};

inline constexpr std::array<FontFace, 10> AllFontFaces{
    FontFace::DejaVuSans,     FontFace::DejaVuSansBold, FontFace::NotoSansJP,     FontFace::NotoSansJPBold, FontFace::NotoSansKR,
    FontFace::NotoSansKRBold, FontFace::NotoSansSC,     FontFace::NotoSansSCBold, FontFace::NotoSansTC,     FontFace::NotoSansTCBold,
};

// The file of a face in the font folder ("DejaVuSans.ttf", "NotoSansCJK-JP-Regular.otf", ...).
std::string_view FontFileName(FontFace face);
bool IsCjkFace(FontFace face);

// The regular and bold faces a language is set in.
struct FontFamily {
    FontFace Regular = FontFace::DejaVuSans;
    FontFace Bold = FontFace::DejaVuSansBold;

    constexpr FontFace Face(bool isBold) const { return isBold ? Bold : Regular; }
    constexpr bool operator==(const FontFamily&) const = default;
};

// By language code, ignoring case and '-' versus '_': the game's own codes
// ("JA", "KO", "ZH-S", "ZH-T") as well as BCP 47 tags ("ja-JP", "zh-Hans",
// "zh-TW"). Japanese, Korean, Simplified and Traditional Chinese get their Noto
// cut ("zh" alone and "zh-CN"/"zh-SG" are Simplified; "zh-HK"/"zh-MO" are
// Traditional); every other code, and an empty one, gets DejaVu Sans.
FontFamily FontFamilyForLanguage(std::string_view languageCode);

}  // namespace Engine
