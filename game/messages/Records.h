#pragma once

#include "common/json/Json.h"
#include "engine/core/Vector3.h"
#include "game/messages/BaseMessage.h"
#include "game/model/CellCoords.h"
#include "game/model/CellData.h"

#include <string>
#include <utility>

// The player's and the game's actions as the older replay format records and
// plays them back. The play state publishes a drag's record once the session
// took the drag; a playback of such a recording turns the records back into
// the session's actions.
namespace Tessera::Messages {

// A block was captured.
class CaptureCellRecord final : public BaseRecordMessage {
public:
    CaptureCellRecord(int index, Engine::Vector3 position) : _index(index), _position(position) {}
    // The cell index of the piece under the touch.
    int Index() const { return _index; }
    // The touch in world space.
    const Engine::Vector3& Position() const { return _position; }

private:
    int _index;
    Engine::Vector3 _position;
};

// One drag step of the held block.
class MoveCellRecord final : public BaseRecordMessage {
public:
    MoveCellRecord(int index, Engine::Vector3 position, Model::Field::CellCoords direction)
        : _index(index), _position(position), _direction(direction) {}
    int Index() const { return _index; }
    const Engine::Vector3& Position() const { return _position; }
    // The step in columns and rows.
    const Model::Field::CellCoords& Direction() const { return _direction; }

private:
    int _index;
    Engine::Vector3 _position;
    Model::Field::CellCoords _direction;
};

// The held block was released.
class DropCellRecord final : public BaseRecordMessage {
public:
    explicit DropCellRecord(int index) : _index(index) {}
    int Index() const { return _index; }

private:
    int _index;
};

class UseBoosterRecord final : public BaseRecordMessage {
public:
    UseBoosterRecord(std::string uid, int count) : _uid(std::move(uid)), _count(count) {}
    const std::string& Uid() const { return _uid; }
    int Count() const { return _count; }

private:
    std::string _uid;
    int _count;
};

// The score passed the target of the stage level.
class LevelUpRecord final : public BaseRecordMessage {
public:
    LevelUpRecord(int currentLevel, int score) : _currentLevel(currentLevel), _score(score) {}
    int CurrentLevel() const { return _currentLevel; }
    int Score() const { return _score; }

private:
    int _currentLevel;
    int _score;
};

// Play goes on after a level-up.
class ContinueGameRecord final : public BaseRecordMessage {};

// Lines that entered the board, bottom line last.
class SpawnRecord final : public BaseRecordMessage {
public:
    explicit SpawnRecord(Model::Field::CellLines lines) : _lines(std::move(lines)) {}
    const Model::Field::CellLines& Lines() const { return _lines; }

private:
    Model::Field::CellLines _lines;
};

// A profile snapshot in its saved form, loaded during playback.
class UserProfileRecord final : public BaseRecordMessage {
public:
    explicit UserProfileRecord(Common::JsonValue data) : _data(std::move(data)) {}
    const Common::JsonValue& Data() const { return _data; }

private:
    Common::JsonValue _data;
};

}  // namespace Tessera::Messages
