#pragma once

#include "game/model/BoardPoint.h"

#include <cstdint>
#include <string>

namespace Tessera::GamePlay {

// One thing the player (or a bot, a replay, the tutorial) does to the game in
// progress, in board coordinates: nothing in it knows about the screen. A
// record of plain values, so a recording can keep it as it is.
struct PlayAction {
    enum class Kind : std::uint8_t {
        Capture = 0,       // picks up the block of the piece at Index, touched at Point, its root drawn at DrawnAt
        MoveTo = 1,        // the finger holding the block is at Point
        Drop = 2,          // the finger let go at Point
        CancelDrag = 3,    // the touch was lost: the block goes home as from a release off the board
        UseBooster = 4,    // the booster Uid, from the stock
        ContinueLost = 5,  // a video was watched for the lost game: room is cleared and play goes on
        GiveUp = 6,        // the lost game is not continued
        NextLevel = 7,     // the completed level's panel was closed: the next level's lines come
        AnswerOffer = 8,   // the offer's answer: IsAccepted when its video was watched to the end
        Restart = 9,       // a new game on the same board
    };

    Kind Type = Kind::Drop;
    int Index = -1;
    Model::Field::BoardPoint Point;
    Model::Field::BoardPoint DrawnAt;
    std::string Uid;
    bool IsAccepted = false;

    static PlayAction Capture(int index, Model::Field::BoardPoint finger, Model::Field::BoardPoint drawnAt) {
        return {Kind::Capture, index, finger, drawnAt, {}, false};
    }
    static PlayAction MoveTo(Model::Field::BoardPoint finger) { return {Kind::MoveTo, -1, finger, {}, {}, false}; }
    static PlayAction Drop(Model::Field::BoardPoint finger) { return {Kind::Drop, -1, finger, {}, {}, false}; }
    static PlayAction CancelDrag() { return {Kind::CancelDrag, -1, {}, {}, {}, false}; }
    static PlayAction UseBooster(std::string uid) { return {Kind::UseBooster, -1, {}, {}, std::move(uid), false}; }
    static PlayAction ContinueLost() { return {Kind::ContinueLost, -1, {}, {}, {}, false}; }
    static PlayAction GiveUp() { return {Kind::GiveUp, -1, {}, {}, {}, false}; }
    static PlayAction NextLevel() { return {Kind::NextLevel, -1, {}, {}, {}, false}; }
    static PlayAction AnswerOffer(bool isAccepted) { return {Kind::AnswerOffer, -1, {}, {}, {}, isAccepted}; }
    static PlayAction Restart() { return {Kind::Restart, -1, {}, {}, {}, false}; }

    bool operator==(const PlayAction&) const = default;
};

}  // namespace Tessera::GamePlay
