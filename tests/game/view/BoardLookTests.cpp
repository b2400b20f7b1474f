#include "engine/render/PixelImage.h"
#include "engine/render/SpriteRenderer.h"
#include "game/profile/GameSettings.h"
#include "game/view/Board.h"
#include "game/view/CellView.h"
#include "game/view/FieldAreaView.h"
#include "game/view/PiecePalette.h"
#include "tests/game/view/BoardScene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The board as the comfort settings draw it: a shape mark on every piece, so
// that no value is told from another by its colour alone, and the
// high-contrast board. Measured on the pictures the views really show, at
// the size a piece has on a 450 × 800 window.

namespace Tessera::Tests {
namespace {

using View::CellView;
using View::FieldAreaView;
using View::PiecePalette;

// A piece is about 48 pixels across at 450 × 800.
constexpr int PieceSize = 48;
// The sprites' own size, for colours measured without scaling.
constexpr int SpriteSize = 128;

double Luminance(std::uint32_t pixel) {
    const auto linear = [](std::uint32_t byte) {
        const double c = static_cast<double>(byte & 0xFFU) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel >> 16) + 0.7152 * linear(pixel >> 8) + 0.0722 * linear(pixel);
}

double Contrast(std::uint32_t a, std::uint32_t b) {
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The straight-alpha pixel over an opaque one.
std::uint32_t Over(std::uint32_t top, std::uint32_t bottom) {
    const std::uint32_t alpha = top >> 24;
    std::uint32_t out = 0xFF000000U;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t t = (top >> shift) & 0xFFU;
        const std::uint32_t b = (bottom >> shift) & 0xFFU;
        out |= ((t * alpha + b * (255U - alpha) + 127U) / 255U) << shift;
    }
    return out;
}

Engine::PixelImage Pixels(const std::shared_ptr<Engine::Sprite>& sprite, int size) {
    Engine::PixelImage image;
    EXPECT_TRUE(sprite && sprite->Rasterize(size, size, image)) << (sprite ? sprite->Name() : "no sprite");
    return image;
}

// Where a mark covers the piece.
std::vector<bool> MaskOf(const Engine::PixelImage& mark) {
    std::vector<bool> mask(mark.Pixels.size());
    std::transform(mark.Pixels.begin(), mark.Pixels.end(), mask.begin(), [](std::uint32_t pixel) { return (pixel >> 24) >= 128U; });
    return mask;
}

// The share of the two marks' pixels that only one of them covers.
double Difference(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either == 0 ? 0.0 : static_cast<double>(either - both) / either;
}

class BoardLook : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(board.isStarted) << "the headless platform did not start (its reason is on the log)";
        area = board.MakeFieldArea();
        ASSERT_NE(area, nullptr);
        area->FollowSettings(settings);
        // One piece of every value from 1 to 40, on the bottom five rows.
        for (int value = 1; value <= PiecePalette::MaxValue; ++value) {
            const int index = BoardScene::Columns * BoardScene::Rows - value;
            const auto piece = std::make_shared<Model::Field::CellData>(index, value);
            const Model::Field::CellCoords at = board.grid.GetIndices(index);
            views.push_back(std::dynamic_pointer_cast<CellView>(area->SpawnCell(piece, area->GetPos(at.Y, at.X), index)));
            ASSERT_NE(views.back(), nullptr) << value;
            pieces.push_back(piece);
        }
    }

    CellView& ViewOf(int value) { return *views[static_cast<std::size_t>(value - 1)]; }

    // The tile under an empty cell, at the sprite's size.
    Engine::PixelImage EmptyTile() {
        View::Board* tile = area->GetBoard(0);
        EXPECT_NE(tile, nullptr);
        const auto* picture = tile->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
        return Pixels(picture->GetSprite(), SpriteSize);
    }

    BoardScene board;
    Profile::GameSettings settings{board.profile.Inventory().Inventory(), board.bus};
    FieldAreaView* area = nullptr;
    std::vector<std::shared_ptr<Model::Field::CellData>> pieces;
    std::vector<std::shared_ptr<CellView>> views;
};

// With marks on, each value's mark is a shape of its own: every two of the
// ten shapes differ in a large share of their pixels, not only in colour.
// With the decade's marker (in the piece itself) that tells all forty apart.
TEST_F(BoardLook, WithMarksOnEveryValueCarriesAShapeOfItsOwnAndWithThemOffNone) {
    for (int value = 1; value <= PiecePalette::MaxValue; ++value) {
        EXPECT_EQ(ViewOf(value).ShownMark(), nullptr) << "value " << value << " marked with the setting off";
    }
    settings.SetIsPieceMarks(true);
    ASSERT_TRUE(area->IsMarked());
    std::vector<std::vector<bool>> masks;
    for (int value = 1; value <= PiecePalette::Size; ++value) {
        const std::shared_ptr<Engine::Sprite> mark = ViewOf(value).ShownMark();
        ASSERT_NE(mark, nullptr) << "value " << value << " shows no mark";
        masks.push_back(MaskOf(Pixels(mark, PieceSize)));
        const auto covered = std::count(masks.back().begin(), masks.back().end(), true);
        // Large enough to see at this size, small enough to leave the number the main cue.
        EXPECT_GE(covered, 40) << "value " << value;
        EXPECT_LE(covered, PieceSize * PieceSize / 8) << "value " << value;
    }
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            EXPECT_GE(Difference(masks[a], masks[b]), 0.3) << "values " << a + 1 << " and " << b + 1 << " look alike";
        }
    }
    // A value keeps its shape in every decade; a merge shows the new value's.
    for (int value = PiecePalette::Size + 1; value <= PiecePalette::MaxValue; ++value) {
        EXPECT_EQ(ViewOf(value).ShownMark(), ViewOf((value - 1) % PiecePalette::Size + 1).ShownMark()) << "value " << value;
    }
    CellView& one = ViewOf(1);
    one.SetValue(2);
    EXPECT_EQ(one.ShownMark(), ViewOf(2).ShownMark());

    settings.SetIsPieceMarks(false);
    EXPECT_EQ(ViewOf(2).ShownMark(), nullptr) << "switched off, the marks go at once";
}

// High contrast darkens the cells inside a light rim (the grid stands out
// against an empty cell) and outlines every piece in white (its edge stands
// out against the cell), and a piece put on the board later is drawn so too.
TEST_F(BoardLook, HighContrastMakesTheGridAndEveryPieceEdgeStandOutFromTheCell) {
    struct Measured {
        double Grid;
        double WorstEdge;
    };
    const auto measure = [this] {
        const Engine::PixelImage tile = EmptyTile();
        const std::uint32_t face = tile.At(SpriteSize / 2, SpriteSize / 2);
        const std::uint32_t rim = tile.At(SpriteSize / 2, 4);
        Measured measured{Contrast(face, rim), 1e9};
        for (int value = 1; value <= PiecePalette::MaxValue; ++value) {
            CellView& view = ViewOf(value);
            const Engine::PixelImage piece = Pixels(view.ShownSprite(), SpriteSize);
            // Just inside the piece's left edge, half-way down: what meets the cell there.
            std::uint32_t edge = Over(piece.At(7, SpriteSize / 2), face);
            if (view.IsOutlineShown()) {
                const Engine::PixelImage outline = Pixels(
                    view.GetGameObject().FindChild("Body")->FindChild("Outline")->GetComponent<Engine::SpriteRenderer>()->GetSprite(),
                    SpriteSize);
                edge = Over(outline.At(7, SpriteSize / 2), edge);
            }
            measured.WorstEdge = std::min(measured.WorstEdge, Contrast(edge, face));
        }
        return measured;
    };
    const Measured plain = measure();
    settings.SetIsHighContrast(true);
    ASSERT_TRUE(area->IsHighContrast());
    const Measured high = measure();
    EXPECT_GE(high.Grid, 4.5) << "plain " << plain.Grid;
    EXPECT_GE(high.Grid, 2.0 * plain.Grid);
    EXPECT_GE(high.WorstEdge, 7.0) << "plain " << plain.WorstEdge;
    EXPECT_GT(high.WorstEdge, plain.WorstEdge);

    const auto later = std::make_shared<Model::Field::CellData>(board.grid.GetIndex(0, 0), 3);
    pieces.push_back(later);
    auto spawned = std::dynamic_pointer_cast<CellView>(area->SpawnCell(later, area->GetPos(0, 0), later->Index()));
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->IsOutlineShown());

    settings.SetIsHighContrast(false);
    EXPECT_NEAR(measure().Grid, plain.Grid, 1e-9) << "switched off, the board is as before";
    EXPECT_FALSE(spawned->IsOutlineShown());
}

}  // namespace
}  // namespace Tessera::Tests
