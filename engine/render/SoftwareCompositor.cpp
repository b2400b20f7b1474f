/*
 * Blends colours and premultiplied images into 32-bit pixels on the CPU. Fill, Blit and DrawQuad
 * cut their area to the target and its clip with Visible, then pass runs of source pixels to
 * BlendRow, which takes four at a time with SSE2 and the rest singly; an opaque fill goes to Clear
 * instead. Images must be premultiplied beforehand, while tints and fill colours arrive in
 * straight alpha and are converted here. The target counts as opaque, so blending writes its alpha
 * as 255. The scratch rows are thread_local: reused between calls, never shared between threads.
 */
#include "engine/render/SoftwareCompositor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

// Opaque white: multiplying by it changes nothing, so BlendRow skips the tint step.
constexpr std::uint32_t NoTint = 0xFFFFFFFFU;

// x / 255 for x in 0..65025, rounded: the classic shift pair.
constexpr std::uint32_t Div255(std::uint32_t x) {
    // Adding 128 first rounds to nearest: 127 gives 0 and 128 gives 1.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

std::uint32_t PremultiplyPixel(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) {
        return argb;
    }
    if (a == 0) {
        // Any colour under zero alpha is dropped, so a clear pixel is the whole word 0, which is
        // what BlendRow's skip test compares with.
        return 0;
    }
    // Example: 0x80FF0000 has alpha 128, its red becomes 255 * 128 / 255 = 128, and the result is
    // 0x80800000.
    return (a << 24) | (Div255(((argb >> 16) & 0xFF) * a) << 16) | (Div255(((argb >> 8) & 0xFF) * a) << 8) | Div255((argb & 0xFF) * a);
}

// Premultiplied source times a premultiplied tint, channel by channel.
std::uint32_t TintPixel(std::uint32_t pixel, std::uint32_t tint) {
    return (Div255((pixel >> 24) * (tint >> 24)) << 24) | (Div255(((pixel >> 16) & 0xFF) * ((tint >> 16) & 0xFF)) << 16) |
           (Div255(((pixel >> 8) & 0xFF) * ((tint >> 8) & 0xFF)) << 8) | Div255((pixel & 0xFF) * (tint & 0xFF));
}

std::uint32_t OverPixel(std::uint32_t destination, std::uint32_t source) {
    const std::uint32_t a = source >> 24;
    if (a == 255) {
        return source;
    }
    if (a == 0) {
        return destination;
    }
    // The source already carries its alpha, so only the destination is scaled. 0x80800000 over
    // 0xFF0000FF has inverse 127 and gives 0xFF80007F.
    const std::uint32_t inverse = 255 - a;
    const std::uint32_t r = ((source >> 16) & 0xFF) + Div255(((destination >> 16) & 0xFF) * inverse);
    const std::uint32_t g = ((source >> 8) & 0xFF) + Div255(((destination >> 8) & 0xFF) * inverse);
    const std::uint32_t b = (source & 0xFF) + Div255((destination & 0xFF) * inverse);
    // The caps matter only for a source channel larger than its alpha, whose sum would otherwise
    // spill into the neighbouring channel.
    return 0xFF000000U | (std::min(r, 255U) << 16) | (std::min(g, 255U) << 8) | std::min(b, 255U);
}

#if defined(__SSE2__)
// Two pixels' channels (in 16-bit lanes) times another two's, / 255.
inline __m128i Multiply255(__m128i a, __m128i b) {
    // The largest product is 255 * 255 = 65025; with 128 and then the shifted 254 added it reaches
    // 65407, which still fits an unsigned 16-bit lane.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

inline __m128i AlphaOf(__m128i pixels16) {
    // Alpha is the top byte of a pixel and so lane 3 of its four; the selector 0xFF copies that
    // lane over the other three.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, 0xFF), 0xFF);
}
#endif

// source (premultiplied, optionally tinted) over destination, a run of pixels.
void BlendRow(std::uint32_t* destination, const std::uint32_t* source, int count, std::uint32_t tint) {
    const bool isTinted = tint != NoTint;
    // Premultiplied because the source's colours must shrink with the tint's alpha too: 0x80FFFFFF
    // becomes 0x80808080, which halves every channel.
    const std::uint32_t premultipliedTint = PremultiplyPixel(tint);
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i ones = _mm_set1_epi16(255);
    const __m128i tint16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(premultipliedTint)), zero);
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        // The shortcuts apply to untinted rows only, since a tint can change the alpha they test.
        if (!isTinted) {
            // The mask has one bit per byte, so 0xFFFF means that all four pixels have alpha 255
            // and can be copied as they are.
            const int opaqueLanes = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), opaque));
            if (opaqueLanes == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), s);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) {
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination + i));
        // Bytes are widened to 16-bit lanes to make room for the products, two pixels in each
        // half.
        __m128i sLow = _mm_unpacklo_epi8(s, zero);
        __m128i sHigh = _mm_unpackhi_epi8(s, zero);
        if (isTinted) {
            sLow = Multiply255(sLow, tint16);
            sHigh = Multiply255(sHigh, tint16);
        }
        const __m128i dLow = _mm_unpacklo_epi8(d, zero);
        const __m128i dHigh = _mm_unpackhi_epi8(d, zero);
        const __m128i outLow = _mm_add_epi16(sLow, Multiply255(dLow, _mm_sub_epi16(ones, AlphaOf(sLow))));
        const __m128i outHigh = _mm_add_epi16(sHigh, Multiply255(dHigh, _mm_sub_epi16(ones, AlphaOf(sHigh))));
        // Packing saturates at 255, as the caps in OverPixel do, and the final "or" sets the
        // target's alpha.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), _mm_or_si128(_mm_packus_epi16(outLow, outHigh), opaque));
    }
#endif
    // Continues from i: the last zero to three pixels after the SSE2 loop, or the whole row
    // without SSE2.
    for (; i < count; ++i) {
        const std::uint32_t s = isTinted ? TintPixel(source[i], premultipliedTint) : source[i];
        destination[i] = OverPixel(destination[i], s);
    }
}

const std::uint32_t* Row(const PixelImage& image, int y) {
    // Image rows are packed, Width pixels apart, unlike target rows, which are Pitch apart. The
    // cast keeps the product from overflowing an int.
    return image.Pixels.data() + static_cast<std::ptrdiff_t>(y) * image.Width;
}

// The part of a rectangle inside the target and its clip.
PixelRect Visible(const PixelTarget& target, PixelRect rect) {
    PixelRect bounds{0, 0, target.Width, target.Height};
    if (!target.Clip.IsEmpty()) {
        const int left = std::max(bounds.X, target.Clip.X);
        const int top = std::max(bounds.Y, target.Clip.Y);
        const int right = std::min(bounds.X + bounds.Width, target.Clip.X + target.Clip.Width);
        const int bottom = std::min(bounds.Y + bounds.Height, target.Clip.Y + target.Clip.Height);
        bounds = {left, top, right - left, bottom - top};
    }
    // A rectangle at X -10 with width 30 on a target 100 wide becomes X 0 with width 20. Without
    // overlap, the width or height comes out as zero or less.
    const int left = std::max(rect.X, bounds.X);
    const int top = std::max(rect.Y, bounds.Y);
    const int right = std::min(rect.X + rect.Width, bounds.X + bounds.Width);
    const int bottom = std::min(rect.Y + rect.Height, bounds.Y + bounds.Height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

void SoftwareCompositor::Clear(PixelTarget& target, std::uint32_t rgb) {
    const PixelRect area = Visible(target, {0, 0, target.Width, target.Height});
    // The top byte of rgb is ignored, so Fill can pass its argb unchanged.
    const std::uint32_t value = 0xFF000000U | (rgb & 0xFFFFFFU);
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        std::uint32_t* row = target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Pitch + area.X;
        std::fill(row, row + area.Width, value);
    }
}

void SoftwareCompositor::Fill(PixelTarget& target, PixelRect rect, std::uint32_t argb) {
    const PixelRect area = Visible(target, rect);
    if (area.IsEmpty() || (argb >> 24) == 0) {
        return;
    }
    const std::uint32_t source = PremultiplyPixel(argb);
    if ((argb >> 24) == 255) {
        // Same pixels and pitch, with the clip narrowed to the area. The area must not be empty
        // here, because an empty clip stands for the whole target; the check above ensures that.
        PixelTarget clipped{target.Pixels, target.Width, target.Height, target.Pitch, area};
        Clear(clipped, argb);
        return;
    }
    thread_local std::vector<std::uint32_t> row;
    row.assign(static_cast<std::size_t>(area.Width), source);
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        BlendRow(target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Pitch + area.X, row.data(), area.Width, NoTint);
    }
}

void SoftwareCompositor::Blit(PixelTarget& target, const PixelImage& premultiplied, PixelRect source, PixelRect destination,
                              std::uint32_t tint) {
    if (premultiplied.IsEmpty() || source.IsEmpty() || destination.IsEmpty() || (tint >> 24) == 0) {
        return;
    }
    // The source rectangle must lie in the image.
    const int left = std::clamp(source.X, 0, premultiplied.Width);
    const int top = std::clamp(source.Y, 0, premultiplied.Height);
    // The lower bound is left, which is itself at most the image width, so the clamp's bounds are
    // in order and the size can't turn negative.
    const int right = std::clamp(source.X + source.Width, left, premultiplied.Width);
    const int bottom = std::clamp(source.Y + source.Height, top, premultiplied.Height);
    source = {left, top, right - left, bottom - top};
    if (source.IsEmpty()) {
        return;
    }
    const PixelRect area = Visible(target, destination);
    if (area.IsEmpty()) {
        return;
    }
    // Compared after the source was cut to the image, so the direct path can't read past its edge:
    // a source 10 wide cut to 8 is sampled for a destination 10 wide.
    const bool isUnscaled = source.Width == destination.Width && source.Height == destination.Height;
    thread_local std::vector<std::uint32_t> row;
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        std::uint32_t* out = target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Pitch + area.X;
        if (isUnscaled) {
            // Clipping may have removed the start of the destination: with destination.X at -5 and
            // area.X at 0, reading begins five texels in.
            const std::uint32_t* in = Row(premultiplied, source.Y + (y - destination.Y)) + source.X + (area.X - destination.X);
            BlendRow(out, in, area.Width, tint);
            continue;
        }
        // Nearest texel, sampled at pixel centres.
        const int sy =
            source.Y + static_cast<int>((static_cast<std::int64_t>(y - destination.Y) * 2 + 1) * source.Height / (2 * destination.Height));
        const std::uint32_t* in = Row(premultiplied, std::min(sy, source.Y + source.Height - 1));
        row.resize(static_cast<std::size_t>(area.Width));
        for (int x = 0; x < area.Width; ++x) {
            // Stretching 2 texels over 4 pixels computes (2 * x + 1) * 2 / 8 for x from 0 to 3,
            // which picks texels 0, 0, 1, 1. The products are 64-bit so that large sizes don't
            // overflow.
            const int sx = source.X + static_cast<int>((static_cast<std::int64_t>(area.X + x - destination.X) * 2 + 1) * source.Width /
                                                       (2 * destination.Width));
            row[static_cast<std::size_t>(x)] = in[std::min(sx, source.X + source.Width - 1)];
        }
        BlendRow(out, row.data(), area.Width, tint);
    }
}

bool SoftwareCompositor::DrawQuad(PixelTarget& target, const PixelImage* premultiplied, std::span<const DrawVertex, 4> corners) {
    const DrawVertex& origin = corners[0];
    const float acrossX = corners[1].X - origin.X;
    const float acrossY = corners[1].Y - origin.Y;
    const float downX = corners[3].X - origin.X;
    const float downY = corners[3].Y - origin.Y;
    // In a parallelogram the third corner is the second plus the downward edge. Half a pixel of
    // difference is allowed for rounding; beyond that nothing is drawn and the caller is told.
    if (std::abs(corners[2].X - (corners[1].X + downX)) > 0.5F || std::abs(corners[2].Y - (corners[1].Y + downY)) > 0.5F) {
        return false;
    }
    const std::uint32_t tint = (static_cast<std::uint32_t>(origin.A) << 24) | (static_cast<std::uint32_t>(origin.R) << 16) |
                               (static_cast<std::uint32_t>(origin.G) << 8) | origin.B;
    const float det = acrossX * downY - acrossY * downX;
    // The determinant is near zero when the edges are parallel or have no length. The negated
    // comparison also catches NaN, for which every ordered comparison is false.
    if (!(std::abs(det) > 1e-6F) || origin.A == 0 || (premultiplied && premultiplied->IsEmpty())) {
        return true;  // nothing to see
    }
    float minX = origin.X, maxX = origin.X, minY = origin.Y, maxY = origin.Y;
    for (const DrawVertex& corner : corners) {
        minX = std::min(minX, corner.X);
        maxX = std::max(maxX, corner.X);
        minY = std::min(minY, corner.Y);
        maxY = std::max(maxY, corner.Y);
    }
    if (!std::isfinite(minX + maxX + minY + maxY)) {
        return true;
    }
    // Clamped before the cast, since converting a float outside the int range is undefined.
    // Anything left of or above the target starts at -1, and Visible cuts that off.
    const auto toPixel = [](float value) { return static_cast<int>(std::clamp(value, -1.0F, 1e6F)); };
    const int left = toPixel(std::floor(minX));
    const int top = toPixel(std::floor(minY));
    const PixelRect area = Visible(target, {left, top, toPixel(std::ceil(maxX)) - left + 1, toPixel(std::ceil(maxY)) - top + 1});
    if (area.IsEmpty()) {
        return true;
    }
    // Each pixel centre in the quad's own coordinates: s across, t down, both 0..1 inside.
    const float sPerX = downY / det;
    // The four steps are the inverse of the matrix of the two edges. An upright quad 10 wide and
    // 20 high has det 200, so s grows by 20 / 200 = 0.1 per pixel across and t by 10 / 200 = 0.05
    // per row.
    const float sPerY = -downX / det;
    const float tPerX = -acrossY / det;
    const float tPerY = acrossX / det;
    const float uAcross = corners[1].U - origin.U;
    const float vAcross = corners[1].V - origin.V;
    const float uDown = corners[3].U - origin.U;
    const float vDown = corners[3].V - origin.V;
    const std::uint32_t solid = PremultiplyPixel(tint);
    thread_local std::vector<std::uint32_t> row;
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        const float dy = static_cast<float>(y) + 0.5F - origin.Y;
        const float dx = static_cast<float>(area.X) + 0.5F - origin.X;
        const float s0 = dx * sPerX + dy * sPerY;
        const float t0 = dx * tPerX + dy * tPerY;
        const auto inside = [&](int i, float& s, float& t) {
            s = s0 + static_cast<float>(i) * sPerX;
            t = t0 + static_cast<float>(i) * tPerX;
            // The upper bounds are excluded: a centre exactly at s = 1 is outside, one at s = 0 is
            // inside.
            return s >= 0.0F && s < 1.0F && t >= 0.0F && t < 1.0F;
        };
        // The run is where both coordinates lie in 0..1: solved first, then checked pixel by pixel at its ends.
        float from = 0.0F;
        float to = static_cast<float>(area.Width);
        for (const auto& [start, step] : {std::pair{s0, sPerX}, std::pair{t0, tPerX}}) {
            // A coordinate that doesn't change along the row is inside or outside for all of it.
            // Setting to below zero puts it under from, which skips the row.
            if (step == 0.0F) {
                if (start < 0.0F || start >= 1.0F) {
                    to = -1.0F;
                }
                continue;
            }
            // Solves for the pixels where the coordinate reaches 0 and 1; a negative step swaps
            // them, hence min and max. Start -0.25 with step 0.1 gives 2.5 and 12.5, widened by
            // one pixel against rounding to 1.5 and 13.5; the walks below then settle on pixels 3
            // to 12.
            const float a = -start / step;
            const float b = (1.0F - start) / step;
            from = std::max(from, std::min(a, b) - 1.0F);
            to = std::min(to, std::max(a, b) + 1.0F);
        }
        if (to < from) {
            continue;
        }
        // Both values lie between 0 and area.Width here, so the casts can't overflow.
        int first = std::max(0, static_cast<int>(from));
        int last = std::min(area.Width - 1, static_cast<int>(to));
        float s = 0.0F;
        float t = 0.0F;
        while (first <= last && !inside(first, s, t)) {
            ++first;
        }
        while (last >= first && !inside(last, s, t)) {
            --last;
        }
        if (first > last) {
            continue;
        }
        const int count = last - first + 1;
        row.resize(static_cast<std::size_t>(count));
        if (!premultiplied) {
            std::fill(row.begin(), row.end(), solid);
            BlendRow(target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Pitch + area.X + first, row.data(), count, NoTint);
            continue;
        }
        const float width = static_cast<float>(premultiplied->Width);
        const float height = static_cast<float>(premultiplied->Height);
        for (int i = 0; i < count; ++i) {
            // Called for s and t only; the result isn't needed between two ends that are inside.
            inside(first + i, s, t);
            const float u = origin.U + s * uAcross + t * uDown;
            const float v = origin.V + s * vAcross + t * vDown;
            // Coordinates at or past the edge take the border texel: u = 1 on an image 8 wide
            // gives 8, clamped to 7.
            const int tx = std::clamp(static_cast<int>(std::floor(u * width)), 0, premultiplied->Width - 1);
            const int ty = std::clamp(static_cast<int>(std::floor(v * height)), 0, premultiplied->Height - 1);
            row[static_cast<std::size_t>(i)] = Row(*premultiplied, ty)[tx];
        }
        BlendRow(target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Pitch + area.X + first, row.data(), count, tint);
    }
    return true;
}

// Must run once per image: a second pass would turn 0x80800000 into 0x80400000 and darken it.
void SoftwareCompositor::Premultiply(PixelImage& image) {
    for (std::uint32_t& pixel : image.Pixels) {
        pixel = PremultiplyPixel(pixel);
    }
}

PixelImage SoftwareCompositor::Unpremultiplied(const PixelImage& image) {
    PixelImage result = image;
    for (std::uint32_t& pixel : result.Pixels) {
        const std::uint32_t a = pixel >> 24;
        if (a == 0 || a == 255) {
            continue;
        }
        // Adding a / 2 rounds to nearest, and the cap covers channels larger than their alpha.
        // Alpha 0 was skipped above, so the division is defined.
        const auto channel = [a](std::uint32_t value) { return std::min(255U, (value * 255 + a / 2) / a); };
        pixel = (a << 24) | (channel((pixel >> 16) & 0xFF) << 16) | (channel((pixel >> 8) & 0xFF) << 8) | channel(pixel & 0xFF);
    }
    return result;
}

}  // namespace Engine
