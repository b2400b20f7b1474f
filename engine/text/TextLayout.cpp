/*
 * Turns a text, a style and a box into lines of positioned pieces, without drawing anything. The
 * text is parsed into glyphs, each with a face and a look; the glyphs are broken into lines at one
 * font size, or at several when the style asks for the largest size that fits. The chosen breaking
 * is then cut to the box, given ellipses where wanted, placed and aligned. Measuring depends on
 * the current size, so the size is set before lines are broken and again before the final
 * placement if the search ended elsewhere.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Engine {

std::string TextLayout::LineText(std::size_t line) const {
    std::string text;
    if (line >= Lines.size()) {
        return text;
    }
    const TextLine& l = Lines[line];
    // The pieces hold what is drawn, so spaces dropped at a line's end are missing here and an
    // added ellipsis is present.
    for (std::size_t i = l.FirstPiece; i < l.FirstPiece + l.PieceCount && i < Pieces.size(); ++i) {
        text += Pieces[i].Utf8;
    }
    return text;
}

namespace {

constexpr char32_t Ellipsis = 0x2026;

// A space a line may break after. No-break spaces (U+00A0, U+2007, U+202F) are not among them.
bool IsBreakSpace(char32_t c) {
    return c == ' ' || c == 0x3000 || c == 0x200B || (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A;
}

// Chinese and Japanese characters: a line may break between any two of them.
// Korean separates words with spaces and is broken like Latin text.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x312F) || (c >= 0x3190 && c <= 0x31FF) ||
           (c >= 0x3200 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsIn(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Closing marks and small kana never start a line; opening marks never end one.
bool CannotStartLine(char32_t c) {
    return IsIn(U"、。，．・：；？！ー）」』】〕〉》〟’”ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〻‐゠〜…)]},.!?:;%）］｝％",
                c) ||
           IsCombining(c);
}

bool CannotEndLine(char32_t c) {
    return IsIn(U"（「『【〔〈《〝‘“([{$¥＄（［｛", c);
}

// Spaces are judged first because U+3000 also falls in the ideographic ranges. One ideographic
// neighbour is enough: "Hello世界。" may break before 世 and before 界, but not before the full stop.
// Latin text breaks after spaces alone, not after a hyphen.
bool CanBreakBefore(char32_t previous, char32_t current) {
    if (IsBreakSpace(current)) {
        return false;  // spaces stay at the end of the line they follow
    }
    if (IsBreakSpace(previous)) {
        return true;
    }
    return (IsIdeographic(previous) || IsIdeographic(current)) && !CannotStartLine(current) && !CannotEndLine(previous);
}

struct Look {
    bool IsBold = false;
    Color TextColor;
};

struct Glyph {
    char32_t Code = 0;
    // An index into the layouter's _looks.
    std::uint16_t Look = 0;
    FontFace Face = FontFace::DejaVuSans;
};

// A half-open range of glyph indices. The next line's Begin can lie past this End, by the dropped
// spaces or a line break.
struct LineRange {
    std::size_t Begin = 0;
    std::size_t End = 0;  // trailing spaces left out
    int Width = 0;
};

// The outcome of breaking the text at one size; its widths hold for that size alone.
struct Pass {
    std::vector<LineRange> Lines;
    bool HasForcedBreak = false;
    int MaxWidth = 0;
};

// Works on one text: Prepare fills _glyphs and _looks once, then Run may break them at several
// sizes, calling UseSize before each measuring. It keeps a reference to the style, which must
// outlive it. A box side of zero or less means that side is unbounded.
class Layouter final {
public:
    Layouter(FontRegistry& fonts, const TextStyle& style, TextBox box) : _fonts(fonts), _style(style), _box(box) {
        if (_box.Width > MaxTextSurfaceSide || _box.Height > MaxTextSurfaceSide) {
            Log::Warning("Text box too large, cut to " + std::to_string(MaxTextSurfaceSide) + " pixels");
            _box.Width = std::min(_box.Width, MaxTextSurfaceSide);
            _box.Height = std::min(_box.Height, MaxTextSurfaceSide);
        }
        _family = FontFamilyForLanguage(style.Language);
        // A family whose file is missing gives way to DejaVu Sans, which every language can at least spell in.
        if (!_fonts.HasGlyph(_family.Regular, 'A')) {
            _family.Regular = FontFace::DejaVuSans;
        }
    }

    void Prepare(std::string_view text) {
        // A UTF-8 character takes at most four bytes, so this early cut bounds the parsing without
        // shortening a plain text that is within the character limit.
        constexpr std::size_t maxBytes = MaxTextCharacters * 4;
        bool isCut = false;
        if (text.size() > maxBytes) {
            std::size_t end = maxBytes;
            // text[end] is the first byte left out. While it is a continuation byte the cut would
            // split a character, so the cut moves back to the lead byte and the whole character
            // goes.
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
                --end;
            }
            text = text.substr(0, end);
            isCut = true;
        }
        const std::vector<RichTextRun> runs = _style.IsRichText ? ParseRichText(text) : ParsePlainText(text);
        // The bold face is read only for texts that use it.
        const bool isAnyBold = _style.IsBold || std::any_of(runs.begin(), runs.end(), [](const RichTextRun& run) { return run.IsBold; });
        // Settled before the glyph loop, since FaceFor chooses from the family and caches its
        // answers.
        if (isAnyBold && !_fonts.HasGlyph(_family.Bold, 'A')) {
            _family.Bold = _fonts.HasGlyph(FontFace::DejaVuSansBold, 'A') ? FontFace::DejaVuSansBold : _family.Regular;
        }
        for (const RichTextRun& run : runs) {
            const std::uint16_t look = LookOf(run.IsBold || _style.IsBold, run.TextColor);
            for (const char32_t code : run.Text) {
                if (_glyphs.size() >= MaxTextCharacters) {
                    isCut = true;
                    break;
                }
                _glyphs.push_back({code, look, FaceFor(code, _looks[look].IsBold)});
            }
        }
        if (isCut) {
            Log::Warning("Text too long, cut to " + std::to_string(MaxTextCharacters) + " characters");
        }
    }

    TextLayout Run() {
        // Swapped limits are tolerated: a minimum of 40 with a maximum of 20 makes both 20.
        const int minimum =
            std::clamp(std::min(_style.MinFontSize, _style.MaxFontSize), FontRegistry::MinPixelSize, FontRegistry::MaxPixelSize);
        const int maximum = std::clamp(_style.MaxFontSize, minimum, FontRegistry::MaxPixelSize);
        if (!_style.IsAutoSize) {
            const int size = std::clamp(_style.FontSize, FontRegistry::MinPixelSize, FontRegistry::MaxPixelSize);
            UseSize(size);
            return Build(size, BreakLines());
        }
        // The largest size is tried first, so a text that fits there costs a single pass.
        UseSize(maximum);
        Pass best = BreakLines();
        if (Fits(best) || (_box.Width <= 0 && _box.Height <= 0)) {
            return Build(maximum, std::move(best));
        }
        UseSize(minimum);
        best = BreakLines();
        if (!Fits(best)) {
            return Build(minimum, std::move(best));
        }
        // Invariant: low fits, high does not; so the answer fits and the next size up does not.
        int low = minimum;
        int high = maximum;
        // Between 12 and 40 the first try is 26, and at most five passes close the gap. best is
        // replaced together with low, so it stays the breaking made at that size.
        while (high - low > 1) {
            const int middle = low + (high - low) / 2;
            UseSize(middle);
            Pass pass = BreakLines();
            if (Fits(pass)) {
                low = middle;
                best = std::move(pass);
            } else {
                high = middle;
            }
        }
        // The last size tried may be one that failed. Build measures with the current fonts, so
        // they are set back to the size best was made at.
        UseSize(low);
        return Build(low, std::move(best));
    }

private:
    std::uint16_t LookOf(bool isBold, const std::optional<Color>& color) {
        Color resolved = _style.TextColor;
        if (color) {
            // Alpha is multiplied so that fading the style fades coloured runs with it.
            resolved = color->WithAlpha(color->A * _style.TextColor.A);
        }
        for (std::size_t i = 0; i < _looks.size(); ++i) {
            if (_looks[i].IsBold == isBold && _looks[i].TextColor == resolved) {
                return static_cast<std::uint16_t>(i);
            }
        }
        // Looks are few (each needs its own tag); past the table's size the last one is reused.
        if (_looks.size() >= UINT16_MAX) {
            return static_cast<std::uint16_t>(_looks.size() - 1);
        }
        _looks.push_back({isBold, resolved});
        return static_cast<std::uint16_t>(_looks.size() - 1);
    }

    // The family's face when it has the character, else the first fallback that does.
    FontFace FaceFor(char32_t code, bool isBold) {
        const FontFace primary = _family.Face(isBold);
        // ASCII is taken to be in the family's face, which was probed with 'A', and skips the
        // lookup.
        if (code < 0x80 || code == '\n') {
            return primary;
        }
        // The low bit separates bold from regular: U+4E16 gives 0x9C2C regular and 0x9C2D bold.
        const std::uint64_t key = (static_cast<std::uint64_t>(code) << 1U) | (isBold ? 1U : 0U);
        if (const auto found = _faceCache.find(key); found != _faceCache.end()) {
            return found->second;
        }
        FontFace chosen = primary;
        if (!_fonts.HasGlyph(primary, code)) {
            const FontFace latin = isBold ? FontFace::DejaVuSansBold : FontFace::DejaVuSans;
            const FontFace asian = isBold ? FontFace::NotoSansJPBold : FontFace::NotoSansJP;
            // Characters below U+1100 do not try the Japanese face, so a missing accented letter
            // does not load that large file. When no candidate has the character, the primary face
            // stays and shows its box.
            if (latin != primary && _fonts.HasGlyph(latin, code)) {
                chosen = latin;
            } else if (code >= 0x1100 && asian != primary && _fonts.HasGlyph(asian, code)) {
                chosen = asian;
            } else {
                _fonts.ReportMissingGlyph(code);
            }
        }
        _faceCache.emplace(key, chosen);
        return chosen;
    }

    // Must run before anything is measured at a size: it drops the font pointers of the previous
    // size and takes the line metrics from the regular face, which then hold for lines with bold
    // or fallback glyphs too.
    void UseSize(int size) {
        _size = size;
        _sizedFonts.fill(nullptr);
        _isSizedFontFetched.fill(false);
        TTF_Font* regular = FontOf(_family.Regular);
        _fontHeight = regular != nullptr ? TTF_FontHeight(regular) : 0;
        _ascent = regular != nullptr ? TTF_FontAscent(regular) : 0;
        const int lineSkip = regular != nullptr ? TTF_FontLineSkip(regular) : 0;
        const float spacing = std::isfinite(_style.LineSpacing) ? std::clamp(_style.LineSpacing, 0.1F, 10.0F) : 1.0F;
        // A line skip of 28 with spacing 1.2 gives 33.6, rounded to 34. The floor of 1 also keeps
        // the division in MaxLines defined.
        _lineAdvance = std::max(1, static_cast<int>(std::lround(static_cast<float>(lineSkip) * spacing)));
    }

    TTF_Font* FontOf(FontFace face) {
        const auto index = static_cast<std::size_t>(face);
        // The flag, not the pointer, marks a fetched slot, so a face that cannot be opened is
        // asked for once per size. The registry can hold one font of every face at once, so the
        // pointers fetched for one size do not push each other out.
        if (!_isSizedFontFetched[index]) {
            _sizedFonts[index] = _fonts.Font(face, _size);
            _isSizedFontFetched[index] = true;
        }
        return _sizedFonts[index];
    }

    struct GlyphBox {
        int MinX = 0;
        int MaxX = 0;
        int Advance = 0;
    };

    GlyphBox BoxOf(TTF_Font* font, char32_t code) const {
        GlyphBox box;
        int minY = 0;
        int maxY = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &box.MinX, &box.MaxX, &minY, &maxY, &box.Advance) != 0) {
            return {};
        }
        return box;
    }

    // How far the pen moves over a piece. SDL_ttf's width spans the ink as well
    // as the advance, so a first glyph reaching left of its origin ('j') or a
    // last one reaching past its advance makes the width larger than the step.
    // Pieces are placed by this step and measured by it, so lines are laid out
    // exactly as they are drawn.
    int PenAdvance(FontFace face, const std::string& utf8, char32_t first, char32_t last, int* width = nullptr) {
        TTF_Font* font = FontOf(face);
        int w = 0;
        int h = 0;
        if (font == nullptr || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) {
            w = 0;
        }
        if (width != nullptr) {
            *width = w;
        }
        if (w == 0) {
            return 0;
        }
        const GlyphBox head = BoxOf(font, first);
        const GlyphBox tail = BoxOf(font, last);
        // With a width of 50, a first glyph whose ink starts at -2 and a last one whose ink ends
        // at 12 with an advance of 10, the step is 50 - 2 - 2 = 46.
        return std::max(0, w + std::min(0, head.MinX) - std::max(0, tail.MaxX - tail.Advance));
    }

    // Advance of glyphs [begin, end) on one line, shaped in pieces of one face and look as they are drawn.
    int Measure(std::size_t begin, std::size_t end) {
        int advance = 0;
        std::size_t i = begin;
        while (i < end) {
            const FontFace face = _glyphs[i].Face;
            const std::uint16_t look = _glyphs[i].Look;
            const char32_t first = _glyphs[i].Code;
            _buffer.clear();
            // A whole stretch is shaped at once so that kerning counts. The widths of parts need
            // not add up to the width of the whole, which is why BreakParagraph measures the line
            // again instead of summing words.
            while (i < end && _glyphs[i].Face == face && _glyphs[i].Look == look) {
                AppendUtf8(_buffer, _glyphs[i].Code);
                ++i;
            }
            advance += PenAdvance(face, _buffer, first, _glyphs[i - 1].Code);
        }
        return advance;
    }

    int Advance(char32_t code, FontFace face) {
        TTF_Font* font = FontOf(face);
        return font != nullptr ? BoxOf(font, code).Advance : 0;
    }

    // The most glyphs from begin (at least one, never splitting a glyph from its
    // combining marks) whose width plus reserve stays within limit.
    std::size_t FittingCount(std::size_t begin, std::size_t end, int limit, int reserve, bool isAtLeastOne) {
        auto fits = [&](std::size_t count) { return Measure(begin, begin + count) + reserve <= limit; };
        std::size_t low = 0;  // fits
        std::size_t step = 1;
        std::size_t high = 0;  // first count known not to fit, 0 when none yet
        // Grow the probe first so that a long word costs time in proportion to one line, not to the word.
        while (true) {
            // While they fit, the probes are 1, 3, 7, 15. If 10 glyphs fit, 15 fails, and the
            // halving below tries 11, 9 and 10 and ends with low at 10.
            const std::size_t probe = std::min(low + step, end - begin);
            if (probe == low) {
                break;
            }
            if (fits(probe)) {
                low = probe;
                step *= 2;
            } else {
                high = probe;
                break;
            }
        }
        if (high != 0) {
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                if (fits(middle)) {
                    low = middle;
                } else {
                    high = middle;
                }
            }
        }
        // When the first glyph left out is a mark, its base character is left out with it.
        while (low > 0 && begin + low < end && IsCombining(_glyphs[begin + low].Code)) {
            --low;
        }
        // Taking one glyph even when none fits guarantees progress: with a count of 0,
        // BreakParagraph would loop forever in a box narrower than a character.
        if (low == 0 && isAtLeastOne && begin < end) {
            low = 1;
            while (begin + low < end && IsCombining(_glyphs[begin + low].Code)) {
                ++low;
            }
        }
        return low;
    }

    Pass BreakLines() {
        Pass pass;
        const bool isWrapping = _style.IsWrapping && _box.Width > 0;
        const int limit = isWrapping ? _box.Width : INT_MAX;
        if (_glyphs.empty()) {
            return pass;
        }
        std::size_t begin = 0;
        while (true) {
            std::size_t end = begin;
            while (end < _glyphs.size() && _glyphs[end].Code != '\n') {
                ++end;
            }
            // Called for empty stretches too, so two line breaks in a row leave an empty line
            // between their neighbours.
            BreakParagraph(begin, end, isWrapping, limit, pass);
            if (end == _glyphs.size()) {
                break;
            }
            begin = end + 1;  // a closing line break leaves one empty line after it
        }
        for (const LineRange& line : pass.Lines) {
            pass.MaxWidth = std::max(pass.MaxWidth, line.Width);
        }
        return pass;
    }

    // Greedy: each line takes words while the whole line, measured as drawn, fits.
    void BreakParagraph(std::size_t begin, std::size_t end, bool isWrapping, int limit, Pass& pass) {
        LineRange line{begin, begin, 0};
        bool hasLine = false;
        std::size_t cluster = begin;
        while (cluster < end) {
            std::size_t clusterEnd = cluster + 1;
            // A cluster runs to the next place where a break is allowed and carries its trailing
            // spaces; without wrapping it is the whole paragraph.
            while (clusterEnd < end && !(isWrapping && CanBreakBefore(_glyphs[clusterEnd - 1].Code, _glyphs[clusterEnd].Code))) {
                ++clusterEnd;
            }
            std::size_t bodyEnd = clusterEnd;
            // Trailing spaces are left out of the measure, so they cannot push a word to the next
            // line.
            while (bodyEnd > cluster && IsBreakSpace(_glyphs[bodyEnd - 1].Code)) {
                --bodyEnd;
            }
            if (hasLine) {
                // Measured from the line's start, inner spaces included. At a limit of 100, if
                // "aaa bbb" measures 80 and adding "ccc" gives 115, the line closes after "bbb"
                // and "ccc" opens the next one.
                const int width = Measure(line.Begin, bodyEnd);
                if (width <= limit) {
                    line.End = bodyEnd;
                    line.Width = width;
                    cluster = clusterEnd;
                    continue;
                }
                pass.Lines.push_back(line);
            }
            std::size_t start = cluster;
            int body = Measure(start, bodyEnd);
            if (body > limit) {
                // A word longer than the line is broken where it must be, one line at a time.
                while (true) {
                    // If eight glyphs fit at a time, a word of twenty gives two full lines, and
                    // the last four stay open as a line that following words can join.
                    const std::size_t count = FittingCount(start, bodyEnd, limit, 0, true);
                    if (start + count >= bodyEnd) {
                        break;
                    }
                    pass.Lines.push_back({start, start + count, Measure(start, start + count)});
                    // Makes Fits reject this size, so auto-sizing shrinks the text before it
                    // accepts a split word.
                    pass.HasForcedBreak = true;
                    start += count;
                }
                body = Measure(start, bodyEnd);
            }
            line = {start, bodyEnd, body};
            hasLine = true;
            cluster = clusterEnd;
        }
        pass.Lines.push_back(line);
    }

    // The last line needs its font height, not a full advance: three lines of height 24 and
    // advance 30 take 24 + 60 = 84.
    int ContentHeight(std::size_t lines) const { return lines == 0 ? 0 : _fontHeight + static_cast<int>(lines - 1) * _lineAdvance; }

    bool Fits(const Pass& pass) const {
        if (pass.HasForcedBreak) {
            return false;
        }
        if (_box.Height > 0 && ContentHeight(pass.Lines.size()) > _box.Height) {
            return false;
        }
        return _box.Width <= 0 || pass.MaxWidth <= _box.Width;
    }

    std::size_t MaxLines() const {
        const int height = _box.Height > 0 ? _box.Height : MaxTextSurfaceSide;
        if (height < _fontHeight) {
            return 1;
        }
        // The inverse of ContentHeight: a height of 100 leaves 76 after a first line of 24, room
        // for two advances of 30, so three lines.
        return 1 + static_cast<std::size_t>((height - _fontHeight) / _lineAdvance);
    }

    // Cuts the line so that it and an ellipsis fit the box's width.
    void AddEllipsis(LineRange& line, std::vector<Glyph>& ellipsis) {
        // The ellipsis takes the look of the line's last character; an empty line borrows that of
        // the glyph at its end, such as its line break.
        const std::uint16_t look = line.End > line.Begin       ? _glyphs[line.End - 1].Look
                                   : line.End < _glyphs.size() ? _glyphs[line.End].Look
                                                               : 0;
        ellipsis = EllipsisGlyphs(look);
        int reserve = 0;
        for (const Glyph& glyph : ellipsis) {
            reserve += Advance(glyph.Code, glyph.Face);
        }
        const int limit = _box.Width > 0 ? _box.Width : INT_MAX;
        std::size_t end = line.End;
        // The last line kept may still have room, and then no glyph is removed. Otherwise, with a
        // box of 100 and an ellipsis of 12, the glyphs kept measure at most 88, and there may be
        // none.
        if (Measure(line.Begin, line.End) + reserve > limit) {
            end = line.Begin + FittingCount(line.Begin, line.End, limit, reserve, false);
        }
        while (end > line.Begin && IsBreakSpace(_glyphs[end - 1].Code)) {
            --end;
        }
        line.End = end;
    }

    std::vector<Glyph> EllipsisGlyphs(std::uint16_t look) {
        const bool isBold = !_looks.empty() && _looks[look].IsBold;
        const FontFace face = FaceFor(Ellipsis, isBold);
        // FaceFor returns the primary face even when no candidate has the character, so the glyph
        // is checked again before three full stops stand in for it.
        if (_fonts.HasGlyph(face, Ellipsis)) {
            return {{Ellipsis, look, face}};
        }
        const FontFace dots = _family.Face(isBold);
        return {{'.', look, dots}, {'.', look, dots}, {'.', look, dots}};
    }

    // Expects the pass to come from the size given and UseSize to have set that size. Lines are
    // cut first, then placed from the origin and shifted for alignment last, because an unbounded
    // box takes its size from the placed lines.
    TextLayout Build(int size, Pass pass) {
        TextLayout layout;
        layout.FontSize = size;
        layout.Fits = Fits(pass);
        if (_fontHeight == 0) {
            // No font at all: nothing can be drawn, and the caller gets an empty box.
            pass.Lines.clear();
            layout.Fits = _glyphs.empty();
        }
        const bool isEllipsis = _style.Overflow == TextOverflow::Ellipsis;
        bool isLastLineCut = false;
        if (pass.Lines.size() > MaxLines()) {
            // Lines past the height are dropped whatever the overflow style. With the ellipsis
            // style, the last line kept then gets one even if it is not too wide.
            pass.Lines.resize(MaxLines());
            layout.IsTruncated = true;
            isLastLineCut = true;
        }
        std::vector<std::vector<Glyph>> ellipses(pass.Lines.size());
        for (std::size_t i = 0; i < pass.Lines.size(); ++i) {
            LineRange& line = pass.Lines[i];
            const bool isTooWide = _box.Width > 0 && line.Width > _box.Width;
            layout.IsTruncated = layout.IsTruncated || isTooWide;
            if (isEllipsis && (isTooWide || (isLastLineCut && i + 1 == pass.Lines.size()))) {
                AddEllipsis(line, ellipses[i]);
            }
        }
        if (layout.IsTruncated) {
            layout.Fits = false;
        }

        const int contentHeight = ContentHeight(pass.Lines.size());
        int widest = 0;
        for (std::size_t i = 0; i < pass.Lines.size(); ++i) {
            std::vector<Glyph> glyphs(_glyphs.begin() + static_cast<std::ptrdiff_t>(pass.Lines[i].Begin),
                                      _glyphs.begin() + static_cast<std::ptrdiff_t>(pass.Lines[i].End));
            glyphs.insert(glyphs.end(), ellipses[i].begin(), ellipses[i].end());
            TextLine line;
            line.Y = static_cast<int>(i) * _lineAdvance;
            line.Height = _fontHeight;
            line.FirstPiece = layout.Pieces.size();
            // Taken from the placed pieces, since a cut and an ellipsis leave the range's own
            // Width out of date.
            line.Width = PlacePieces(glyphs, line.Y, layout.Pieces);
            line.PieceCount = layout.Pieces.size() - line.FirstPiece;
            widest = std::max(widest, line.Width);
            layout.Lines.push_back(line);
        }

        layout.Width = _box.Width > 0 ? _box.Width : std::clamp(widest, 1, MaxTextSurfaceSide);
        layout.Height = _box.Height > 0 ? _box.Height : std::clamp(contentHeight, 1, MaxTextSurfaceSide);
        int top = 0;
        if (_style.Vertical == VerticalAlignment::Middle) {
            // Content of 84 in a height of 100 starts at 8; a line of 24 in a box of 20 starts at
            // -2 and overhangs both edges equally.
            top = (layout.Height - contentHeight) / 2;
        } else if (_style.Vertical == VerticalAlignment::Bottom) {
            top = layout.Height - contentHeight;
        }
        for (TextLine& line : layout.Lines) {
            int left = 0;
            if (_style.Horizontal == HorizontalAlignment::Center) {
                // A line of 130 in a box of 100 gets -15 and sticks out evenly on both sides;
                // right alignment would give -30.
                left = (layout.Width - line.Width) / 2;
            } else if (_style.Horizontal == HorizontalAlignment::Right) {
                left = layout.Width - line.Width;
            }
            line.X = left;
            line.Y += top;
            for (std::size_t p = line.FirstPiece; p < line.FirstPiece + line.PieceCount; ++p) {
                layout.Pieces[p].X += left;
                layout.Pieces[p].Y += top;
            }
        }
        return layout;
    }

    // Splits a line into pieces of one face and one look, placed from x = 0; returns the line's advance.
    int PlacePieces(const std::vector<Glyph>& glyphs, int lineTop, std::vector<TextPiece>& pieces) {
        int pen = 0;
        std::size_t i = 0;
        while (i < glyphs.size()) {
            const FontFace face = glyphs[i].Face;
            const std::uint16_t look = glyphs[i].Look;
            const char32_t first = glyphs[i].Code;
            TextPiece piece;
            piece.Face = face;
            piece.TextColor = _looks[look].TextColor;
            // Grouped by the same rule as in Measure, so the steps add up to the width the line
            // was broken by.
            while (i < glyphs.size() && glyphs[i].Face == face && glyphs[i].Look == look) {
                AppendUtf8(piece.Utf8, glyphs[i].Code);
                ++i;
            }
            TTF_Font* font = FontOf(face);
            const int advance = PenAdvance(face, piece.Utf8, first, glyphs[i - 1].Code, &piece.Width);
            // SDL_ttf's surface starts at the ink when the first glyph reaches left of its origin.
            piece.X = pen + (font != nullptr ? std::min(0, BoxOf(font, first).MinX) : 0);
            // Puts the faces of a line on one baseline: with an ascent of 20 for the regular face
            // and 23 for this one, the piece starts 3 pixels above the line's top.
            piece.Y = lineTop + (font != nullptr ? _ascent - TTF_FontAscent(font) : 0);
            pen += advance;
            pieces.push_back(std::move(piece));
        }
        return pen;
    }

    FontRegistry& _fonts;
    const TextStyle& _style;
    TextBox _box;
    FontFamily _family;
    std::vector<Look> _looks;
    std::vector<Glyph> _glyphs;
    std::unordered_map<std::uint64_t, FontFace> _faceCache;
    std::string _buffer;

    // From here on the fields belong to the current size; UseSize sets or resets them.
    int _size = 0;
    int _fontHeight = 0;
    int _ascent = 0;
    int _lineAdvance = 1;
    std::array<TTF_Font*, AllFontFaces.size()> _sizedFonts{};
    std::array<bool, AllFontFaces.size()> _isSizedFontFetched{};
};

}  // namespace

TextLayout LayOutText(FontRegistry& fonts, std::string_view text, const TextStyle& style, TextBox box) {
    Layouter layouter(fonts, style, box);
    layouter.Prepare(text);
    return layouter.Run();
}

}  // namespace Engine
