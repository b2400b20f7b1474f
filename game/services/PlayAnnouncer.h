#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class IAnnouncer;
}
namespace Tessera::Locale {
class LocaleService;
}
namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Services {

class PlayVibration;

// What a screen reader is told of the game in progress, briefly and in the
// player's language: merges ("two 5s make a 6"), the score and level, a line
// about to arrive, a piece in the top row, and the end of the game. The play
// state tells it what happened; it words that through the text tables and
// hands it to the platform's announcer. Both must outlive it.
class PlayAnnouncer final {
public:
    // A line is announced once when the spawn timer has this much left.
    static constexpr float LineWarningSeconds = 3.0F;

    // With a vibration, a merge and a new line are felt too; it must outlive the announcer.
    PlayAnnouncer(Engine::IAnnouncer& announcer, const Locale::LocaleService& locale, PlayVibration* vibration = nullptr);

    // The piece that grew now has value.
    void Merged(int value);
    void ScoreAndLevel(int score, int level);
    // The spawn timer's seconds left until the next line. A countdown that
    // starts again means a line arrived.
    void LineIn(float secondsLeft);
    // After each change of the board: whether a piece is in the top row. Said once as the row fills.
    void TopRow(bool isTaken);
    void GameOver(int score);
    // A game begins (a first one, or one restarted on the same board): its
    // first countdown is no line arriving, and nothing of the last is still to say.
    void NewGame();
    // The board as a grid a screen reader walks: each cell's row, column, value and
    // whether it is linked; cursor: the keys' cell, -1 for none.
    void Board(const Model::Field::IField& field, int cursor);

private:
    void Say(const char* textId, const std::vector<std::string>& values);

    Engine::IAnnouncer& _announcer;
    const Locale::LocaleService& _locale;
    PlayVibration* _vibration;
    bool _isLineWarned = false;
    // The last countdown's seconds left; none before a game's first tick.
    std::optional<float> _lastSecondsLeft;
    bool _isTopRowTaken = false;
};

}  // namespace Tessera::Services
