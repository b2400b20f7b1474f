/*
 * Checks a single board piece without a board: its capture flag, the announcement of index
 * changes, its links to neighbours and its saved JSON entry. Links come in two forms, live ones
 * that point at neighbour pieces without owning them, and plain indices used around saving and
 * loading. Serializing turns live links into indices, and SetData fills the index form.
 */
#include "engine/core/LogCapture.h"
#include "game/model/CellData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Tessera::Model::Field::CellData;
using Tessera::Model::Field::CellLinkData;

namespace {

// Three pieces linked left to right, as one block.
std::vector<std::shared_ptr<CellData>> BlockOfThree() {
    std::vector<std::shared_ptr<CellData>> block{std::make_shared<CellData>(10, 1), std::make_shared<CellData>(11, 2),
                                                 std::make_shared<CellData>(12, 3)};
    // Side 1 is the right neighbour and side 0 the left one. Both directions are set, so 11 ends
    // up linked to 10 and 12, and the end pieces have one link.
    for (std::size_t i = 0; i + 1 < block.size(); ++i) {
        block[i]->AddLink(block[i + 1], 1);
        block[i + 1]->AddLink(block[i], 0);
    }
    // The caller has to keep this vector: links do not own their pieces, so a piece dropped from
    // it also disappears from its neighbours' links.
    return block;
}

}  // namespace

TEST(CellDataTests, HoldingAPieceCapturesItsDirectNeighboursOnly) {
    const auto block = BlockOfThree();
    block[0]->SetIsCaptured(true);
    EXPECT_TRUE(block[0]->IsCaptured());
    EXPECT_TRUE(block[1]->IsCaptured());
    EXPECT_FALSE(block[2]->IsCaptured());
    block[0]->SetIsCaptured(false);
    EXPECT_FALSE(block[1]->IsCaptured());
}

TEST(CellDataTests, EveryAssignmentOfTheIndexIsAnnounced) {
    CellData piece(4, 2);
    int raised = 0;
    int seen = -1;
    auto subscription = piece.IndexChanged.Subscribe([&] {
        ++raised;
        seen = piece.Index();
    });
    piece.SetIndex(5);
    // Storing 5 over 5 still counts, hence 2 below: no comparison with the old value suppresses
    // the event.
    piece.SetIndex(5);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(seen, 5);  // raised after the store
}

TEST(CellDataTests, AddLinkIgnoresUnknownSidesAndLogsAnEmptyLink) {
    auto piece = std::make_shared<CellData>(5, 1);
    auto neighbour = std::make_shared<CellData>(6, 2);
    Engine::LogCapture log;
    piece->AddLink(neighbour, 1);
    // Sides run from 0 to 3. Numbers just outside are dropped without a log line and leave side 1
    // as it was.
    piece->AddLink(neighbour, 4);
    piece->AddLink(neighbour, -1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(piece->GetLinkedCells()[1], neighbour);

    // A null neighbour clears the side and is logged. Side 1 held the one link, so the piece now
    // equals an empty set.
    piece->AddLink(nullptr, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Add link null index = 5  side=1"));
    EXPECT_EQ(piece->GetLinkedCells(), CellData::LinkedCells{});
}

TEST(CellDataTests, LinksDoNotKeepTheirNeighbourAlive) {
    std::weak_ptr<CellData> watch;
    {
        const auto block = BlockOfThree();
        watch = block[1];
    }
    EXPECT_TRUE(watch.expired());  // a block that links both ways is still freed

    auto piece = std::make_shared<CellData>(0, 1);
    {
        auto gone = std::make_shared<CellData>(1, 1);
        piece->AddLink(gone, 1);
    }
    EXPECT_FALSE(piece->HasLinkedCell(1));
    EXPECT_EQ(piece->GetLinkedCell(1), nullptr);
}

TEST(CellDataTests, APeekedLinkIsTheLiveNeighbourOrNone) {
    const auto block = BlockOfThree();
    EXPECT_EQ(block[1]->PeekLinkedCell(0), block[0].get());
    EXPECT_EQ(block[1]->PeekLinkedCell(1), block[2].get());
    EXPECT_EQ(block[1]->PeekLinkedCell(2), nullptr);
    EXPECT_EQ(block[1]->PeekLinkedCell(4), nullptr);
    EXPECT_EQ(block[1]->PeekLinkedCell(-1), nullptr);

    // Replacing the links replaces what is peeked.
    block[1]->SetLinkedCells(CellData::LinkedCells{nullptr, block[0], nullptr, nullptr});
    EXPECT_EQ(block[1]->PeekLinkedCell(0), nullptr);
    EXPECT_EQ(block[1]->PeekLinkedCell(1), block[0].get());

    // A neighbour nobody holds any more is no neighbour, held or not.
    auto piece = std::make_shared<CellData>(0, 1);
    {
        auto gone = std::make_shared<CellData>(1, 1);
        gone->SetIsCaptured(true);
        piece->AddLink(gone, 1);
        EXPECT_TRUE(piece->IsCaptured());
    }
    EXPECT_EQ(piece->PeekLinkedCell(1), nullptr);
    // Capture is read through the link when asked for, not copied by AddLink, so it ends with the
    // neighbour.
    EXPECT_FALSE(piece->IsCaptured());
}

TEST(CellDataTests, SerializingTurnsLiveLinksIntoIndicesAndKeepsOtherIndexLinks) {
    const auto block = BlockOfThree();
    block[1]->SetLinked({std::nullopt, std::nullopt, CellLinkData{40}, std::nullopt});
    block[1]->OnSerializing();
    // Sides 0 and 1 take the indices of the live neighbours. Side 2 has no live link, so its 40
    // survives.
    const CellData::LinkIndices expected{CellLinkData{10}, CellLinkData{12}, CellLinkData{40}, std::nullopt};
    EXPECT_EQ(block[1]->Linked(), expected);
    block[1]->ClearHelperLinked();
    EXPECT_EQ(block[1]->Linked(), CellData::LinkIndices{});
}

TEST(CellDataTests, SavedEntryListsNeighbourIndicesAndReadsBack) {
    const auto block = BlockOfThree();
    EXPECT_EQ(Common::Json::Encode(block[1]->GetData()), R"({"Index":11,"Value":2,"Linked":[10,12,-1,-1]})");

    CellData loaded;
    ASSERT_TRUE(loaded.SetData(block[1]->GetData()));
    EXPECT_EQ(loaded.Index(), 11);
    EXPECT_EQ(loaded.Value(), 2);
    const CellData::LinkIndices expected{CellLinkData{10}, CellLinkData{12}, std::nullopt, std::nullopt};
    EXPECT_EQ(loaded.Linked(), expected);

    CellData defaults;
    ASSERT_TRUE(defaults.SetData(Common::JsonValue::object()));
    EXPECT_EQ(defaults.Index(), -1);
    EXPECT_EQ(defaults.Value(), -1);
    EXPECT_EQ(defaults.Linked(), CellData::LinkIndices{});
}

TEST(CellDataTests, MalformedEntriesAreRefusedAndLeaveThePieceAlone) {
    // The entries cover wrong types, a fraction, three or five sides instead of four, and an Index
    // of 4294967296, which is 2^32 and does not fit a 32-bit int. An explicit null for Linked is
    // refused, unlike a missing key.
    const std::vector<std::string> entries{
        R"([1,2])",
        R"({"Index":"x","Value":1})",
        R"({"Index":4294967296,"Value":1})",
        R"({"Index":1,"Value":1.5})",
        R"({"Index":1,"Value":1,"Linked":[-1,-1,-1]})",
        R"({"Index":1,"Value":1,"Linked":[-1,-1,-1,-1,-1]})",
        R"({"Index":1,"Value":1,"Linked":[-1,"a",-1,-1]})",
        R"({"Index":1,"Value":1,"Linked":7})",
        R"({"Index":1,"Value":1,"Linked":null})",
    };
    for (const auto& text : entries) {
        CellData piece(3, 9);
        std::string problem;
        EXPECT_FALSE(piece.SetData(*Common::Json::Decode(text), &problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
        // Nothing may be stored before the whole entry has passed: the entry with Value 1.5 has a
        // good Index of 1, yet the piece must still report 3.
        EXPECT_EQ(piece.Index(), 3) << text;
        EXPECT_EQ(piece.Value(), 9) << text;
        EXPECT_EQ(piece.Linked(), CellData::LinkIndices{}) << text;
    }
}
