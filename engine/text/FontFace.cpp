/*
 * Maps faces to font file names and language codes to a regular and bold pair of faces.
 * FontFamilyForLanguage first brings the code to one spelling, then tests it subtag by subtag from
 * the more specific to the general. The functions keep no state.
 */
#include "engine/text/FontFace.h"

#include <string>

namespace Engine {

std::string_view FontFileName(FontFace face) {
    switch (face) {
    case FontFace::DejaVuSans:
        return "DejaVuSans.ttf";
    case FontFace::DejaVuSansBold:
        return "DejaVuSans-Bold.ttf";
    case FontFace::NotoSansJP:
        return "NotoSansCJK-JP-Regular.otf";
    case FontFace::NotoSansJPBold:
        return "NotoSansCJK-JP-Bold.otf";
    case FontFace::NotoSansKR:
        return "NotoSansCJK-KR-Regular.otf";
    case FontFace::NotoSansKRBold:
        return "NotoSansCJK-KR-Bold.otf";
    case FontFace::NotoSansSC:
        return "NotoSansCJK-SC-Regular.otf";
    case FontFace::NotoSansSCBold:
        return "NotoSansCJK-SC-Bold.otf";
    case FontFace::NotoSansTC:
        return "NotoSansCJK-TC-Regular.otf";
    case FontFace::NotoSansTCBold:
        return "NotoSansCJK-TC-Bold.otf";
    }
    // Reached only by a value outside the enumerators. With no default case above, compilers can
    // warn when a new face has no file name.
    return "DejaVuSans.ttf";
}

bool IsCjkFace(FontFace face) {
    return face != FontFace::DejaVuSans && face != FontFace::DejaVuSansBold;
}

FontFamily FontFamilyForLanguage(std::string_view languageCode) {
    // One spelling for all comparisons: "ZH_TW" becomes "zh-tw".
    std::string code;
    for (const char c : languageCode) {
        if (c == '_') {
            code.push_back('-');
        } else if (c >= 'A' && c <= 'Z') {
            code.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            code.push_back(c);
        }
    }
    auto isTag = [&code](std::string_view language) {
        // A match must end at the end of the code or at a '-', so "ja-jp" is "ja" but "jam" is
        // not, and "zh-tw" is not taken for "zh-t".
        return code == language || (code.size() > language.size() && code.starts_with(language) && code[language.size()] == '-');
    };
    if (isTag("ja")) {
        return {FontFace::NotoSansJP, FontFace::NotoSansJPBold};
    }
    if (isTag("ko")) {
        return {FontFace::NotoSansKR, FontFace::NotoSansKRBold};
    }
    if (isTag("zh")) {
        const FontFamily traditional{FontFace::NotoSansTC, FontFace::NotoSansTCBold};
        const FontFamily simplified{FontFace::NotoSansSC, FontFace::NotoSansSCBold};
        // The script subtag decides first ("zh-Hant-CN" is Traditional), then the region.
        if (isTag("zh-hant") || isTag("zh-t")) {
            return traditional;
        }
        if (isTag("zh-hans") || isTag("zh-s")) {
            return simplified;
        }
        if (isTag("zh-tw") || isTag("zh-hk") || isTag("zh-mo")) {
            return traditional;
        }
        // Plain "zh" and regions not listed above, such as "zh-sg", end here.
        return simplified;
    }
    // The default members of FontFamily supply the DejaVu pair.
    return {};
}

}  // namespace Engine
