/*
 * Turns a recording into a short run code and back. Encode lays the fields out as bytes with
 * Packer, deflates them, writes them as base64 and puts the version letter in front; Decode undoes
 * those stages in reverse and stops at the first one that fails. The bytes carry no field names,
 * so Encode with PackAction and Decode with UnpackAction must agree on order, number form and what
 * is left out. Both carry the last step and last point from action to action and need the same
 * grid, because differences are taken from them.
 */
#include "game/replay/RunCode.h"

#include "common/json/Json.h"
#include "game/gameplay/GameMode.h"
#include "game/model/IFieldConfig.h"
#include "game/replay/ActionReplayFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <variant>

namespace Tessera::Replay {

namespace {

using GamePlay::PlayAction;
using Model::Field::BoardPoint;
using Kind = GamePlay::PlayAction::Kind;

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view LinkMark = "#run=";
// Raw deflate: the code's own checks and the replay's check of its ending
// stand where zlib's header and checksum would cost eight letters.
constexpr int RawWindowBits = -15;
constexpr std::size_t MaxTextBytes = 64U * 1024U;

// The action byte: the kind in the low bits, what is left out above them.
constexpr std::uint8_t GiftKind = 10;
// Kinds must stay below 16 to leave the high bits to the flags. On a capture, 0x30 above the kind
// means that the point is its cell's centre and that DrawnAt equals the point.
constexpr std::uint8_t KindMask = 0x0F;
constexpr std::uint8_t PointIsReference = 0x10;
constexpr std::uint8_t DrawnAtIsPoint = 0x20;
constexpr std::uint8_t IsAcceptedFlag = 0x40;

// A coordinate is written as its difference from a reference: in whole
// cells, in 64ths of a cell, or, when neither gives it back bit for bit, as
// the float itself. The two low bits say which.
constexpr std::uint64_t InCells = 0;
constexpr std::uint64_t InSixtyFourths = 1;
constexpr std::uint64_t AsFloat = 2;
// In cells. Under this limit a difference counted in 64ths stays around 2^46 at most, so zigzag
// and the two form bits still fit easily into 64 bits.
constexpr std::int64_t MaxDifference = std::int64_t{1} << 40;

bool HasPoint(Kind type) {
    return type == Kind::Capture || type == Kind::MoveTo || type == Kind::Drop;
}

// The float's bit pattern, so that comparisons tell 0.0 from -0.0 and take a NaN as equal to
// itself, which == would not.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FromBits(std::uint32_t bits) {
    float value = 0.0F;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Packer tries this very sum and Unpacker repeats it, so a difference is written only when reading
// gives the float back exactly. The sum is taken in double and rounded once; other arithmetic here
// or in PlusSixtyFourths could change what existing codes decode to.
float PlusCells(float reference, std::int64_t cells) {
    return static_cast<float>(static_cast<double>(reference) + static_cast<double>(cells));
}

float PlusSixtyFourths(float reference, std::int64_t sixtyFourths) {
    return static_cast<float>(static_cast<double>(reference) + static_cast<double>(sixtyFourths) / 64.0);
}

// Folds the sign into the lowest bit, so that small numbers of either sign make short varints: 0,
// -1, 1, -2 become 0, 1, 2, 3. Written as plain two's complement, -1 would take ten bytes.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1U) ^ static_cast<std::uint64_t>(value < 0 ? -1 : 0);
}

std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1U) ^ -static_cast<std::int64_t>(value & 1U);
}

// Cells are numbered row by row: with 5 columns, index 13 is column 3, row 2. A negative index or
// a grid without columns gives the default point, which also avoids dividing by zero. Packing and
// unpacking both call this, so they agree on the reference.
BoardPoint CentreOf(int index, const Model::Field::IFieldConfig& grid) {
    const int columns = grid.CountColumns();
    return index >= 0 && columns > 0 ? BoardPoint::Centre({index % columns, index / columns}) : BoardPoint{};
}

bool IsSame(BoardPoint a, BoardPoint b) {
    return Bits(a.X) == Bits(b.X) && Bits(a.Y) == Bits(b.Y);
}

class Packer final {
public:
    // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes
    // 0xAC 0x02. Values under 128 take one byte, the largest take ten.
    void Unsigned(std::uint64_t value) {
        while (value >= 0x80U) {
            _bytes.push_back(static_cast<char>((value & 0x7FU) | 0x80U));
            value >>= 7U;
        }
        _bytes.push_back(static_cast<char>(value));
    }
    void Signed(std::int64_t value) { Unsigned(ZigZag(value)); }
    void Byte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    // Low byte first, whatever the machine's byte order. Eight bytes suit values that use the full
    // width, such as a hash, where a varint could take ten.
    void Fixed64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            Byte(static_cast<std::uint8_t>(value >> (8U * static_cast<unsigned>(i))));
        }
    }
    void Text(std::string_view text) {
        Unsigned(text.size());
        _bytes.append(text);
    }
    // Takes the first form that survives the round trip. From reference 3.5, the value 5.5 is two
    // whole cells: zigzag makes 4, and 4 * 4 + 0 = 16 fits one byte. The value 3.75 fails in cells
    // but is 16 sixty-fourths away: zigzag makes 32, and 32 * 4 + 1 = 129 takes two bytes.
    void Coordinate(float value, float reference) {
        const double difference = static_cast<double>(value) - static_cast<double>(reference);
        // Keeps llround within range. A NaN or infinite difference fails this test too and falls
        // through to the raw float.
        if (std::abs(difference) < static_cast<double>(MaxDifference)) {
            const auto cells = static_cast<std::int64_t>(std::llround(difference));
            if (Bits(PlusCells(reference, cells)) == Bits(value)) {
                Unsigned(ZigZag(cells) << 2U | InCells);
                return;
            }
            const auto sixtyFourths = static_cast<std::int64_t>(std::llround(difference * 64.0));
            if (Bits(PlusSixtyFourths(reference, sixtyFourths)) == Bits(value)) {
                Unsigned(ZigZag(sixtyFourths) << 2U | InSixtyFourths);
                return;
            }
        }
        Unsigned(std::uint64_t{Bits(value)} << 2U | AsFloat);
    }
    void Point(BoardPoint point, BoardPoint reference) {
        Coordinate(point.X, reference.X);
        Coordinate(point.Y, reference.Y);
    }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

// Reads what the packer wrote; the first thing that does not fit stops it
// for good (every read after answers naught), and IsDamaged() says so.
class Unpacker final {
public:
    explicit Unpacker(std::string_view bytes) : _bytes(bytes) {}

    std::uint64_t Unsigned() {
        std::uint64_t value = 0;
        // Shifts 0 to 63 allow ten bytes. Running out of input, or a tenth byte that says more
        // follow, ends in Fail.
        for (unsigned shift = 0; shift < 64U; shift += 7U) {
            if (_at >= _bytes.size()) {
                break;
            }
            const auto byte = static_cast<std::uint8_t>(_bytes[_at++]);
            value |= std::uint64_t{byte & 0x7FU} << shift;
            if ((byte & 0x80U) == 0) {
                return value;
            }
        }
        return Fail();
    }
    std::int64_t Signed() { return UnZigZag(Unsigned()); }
    // A signed number that must lie within an int.
    int Int() {
        const std::int64_t value = Signed();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return static_cast<int>(Fail());
        }
        return static_cast<int>(value);
    }
    std::uint8_t Byte() { return _at < _bytes.size() ? static_cast<std::uint8_t>(_bytes[_at++]) : static_cast<std::uint8_t>(Fail()); }
    std::uint64_t Fixed64() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value |= std::uint64_t{Byte()} << (8U * static_cast<unsigned>(i));
        }
        return value;
    }
    std::string Text() {
        const std::uint64_t size = Unsigned();
        if (size > MaxTextBytes || size > Left()) {
            Fail();
            return {};
        }
        std::string text(_bytes.substr(_at, size));
        _at += size;
        return text;
    }
    // At most this many items of at least `bytesEach` can still follow.
    std::uint64_t Count(std::size_t bytesEach) {
        // Dividing what is left avoids the overflow that count * bytesEach could have. With 11
        // bytes left and 2 bytes each, 5 items pass and 6 fail, so a caller's loop is bounded by
        // the input's real size.
        const std::uint64_t count = Unsigned();
        return count <= Left() / bytesEach ? count : Fail();
    }
    float Coordinate(float reference) {
        const std::uint64_t value = Unsigned();
        const std::uint64_t how = value & 3U;
        const std::uint64_t rest = value >> 2U;
        if (how == InCells || how == InSixtyFourths) {
            const std::int64_t difference = UnZigZag(rest);
            if (difference <= -MaxDifference * 64 || difference >= MaxDifference * 64) {
                return static_cast<float>(Fail());
            }
            return how == InCells ? PlusCells(reference, difference) : PlusSixtyFourths(reference, difference);
        }
        if (how == AsFloat && rest <= std::numeric_limits<std::uint32_t>::max()) {
            return FromBits(static_cast<std::uint32_t>(rest));
        }
        return static_cast<float>(Fail());
    }
    BoardPoint Point(BoardPoint reference) {
        const float x = Coordinate(reference.X);
        const float y = Coordinate(reference.Y);
        return {x, y};
    }
    std::size_t Left() const { return _bytes.size() - _at; }
    bool IsDamaged() const { return _isDamaged; }

private:
    // Moving to the end is what makes a failure stick: later reads find no input and come here
    // again. The zero lets callers read on without testing after each field, but they must ask
    // IsDamaged() before using the result.
    std::uint64_t Fail() {
        _isDamaged = true;
        _at = _bytes.size();
        return 0;
    }

    std::string_view _bytes;
    std::size_t _at = 0;
    bool _isDamaged = false;
};

// Writes the action byte, the step difference, then the fields the kind needs. The flags are
// worked out first because the byte holding them leads. A capture's index goes before its point,
// since the reader needs it to find the cell centre the point is measured from. Other pointed
// actions are measured from lastPoint, which moves on even when the point is left out; gifts and
// actions without a point leave it alone, here and in UnpackAction.
void PackAction(Packer& out, const RecordedAction& recorded, std::int64_t lastStep, BoardPoint& lastPoint,
                const Model::Field::IFieldConfig& grid) {
    if (const auto* gift = std::get_if<RecordedAction::Gift>(&recorded.What)) {
        out.Byte(GiftKind);
        out.Signed(recorded.Step - lastStep);
        out.Text(gift->Uid);
        out.Signed(gift->Count);
        return;
    }
    const auto& action = std::get<PlayAction>(recorded.What);
    const BoardPoint reference = action.Type == Kind::Capture ? CentreOf(action.Index, grid) : lastPoint;
    auto head = static_cast<std::uint8_t>(action.Type);
    if (HasPoint(action.Type) && IsSame(action.Point, reference)) {
        head |= PointIsReference;
    }
    if (action.Type == Kind::Capture && IsSame(action.DrawnAt, action.Point)) {
        head |= DrawnAtIsPoint;
    }
    if (action.Type == Kind::AnswerOffer && action.IsAccepted) {
        head |= IsAcceptedFlag;
    }
    out.Byte(head);
    out.Signed(recorded.Step - lastStep);
    if (action.Type == Kind::Capture) {
        out.Signed(action.Index);
    }
    if (HasPoint(action.Type)) {
        if ((head & PointIsReference) == 0) {
            out.Point(action.Point, reference);
        }
        lastPoint = action.Point;
    }
    if (action.Type == Kind::Capture && (head & DrawnAtIsPoint) == 0) {
        out.Point(action.DrawnAt, action.Point);
    }
    if (action.Type == Kind::UseBooster) {
        out.Text(action.Uid);
    }
}

// None when the action is of no kind this build knows.
std::optional<RecordedAction> UnpackAction(Unpacker& in, std::int64_t lastStep, BoardPoint& lastPoint,
                                           const Model::Field::IFieldConfig& grid) {
    // On exhausted input this is 0 and the reads below answer zeros, so an action may still come
    // back; Decode finds the damage after its loop.
    const std::uint8_t head = in.Byte();
    const std::uint8_t kind = head & KindMask;
    RecordedAction recorded;
    recorded.Step = lastStep + in.Signed();
    if (kind == GiftKind) {
        RecordedAction::Gift gift;
        gift.Uid = in.Text();
        gift.Count = in.Int();
        recorded.What = std::move(gift);
        return recorded;
    }
    // Restart has to remain the highest PlayAction kind, or the kinds above it would be refused
    // here.
    if (kind > static_cast<std::uint8_t>(Kind::Restart)) {
        return std::nullopt;
    }
    PlayAction action;
    action.Type = static_cast<Kind>(kind);
    if (action.Type == Kind::Capture) {
        action.Index = in.Int();
    }
    if (HasPoint(action.Type)) {
        const BoardPoint reference = action.Type == Kind::Capture ? CentreOf(action.Index, grid) : lastPoint;
        action.Point = (head & PointIsReference) != 0 ? reference : in.Point(reference);
        lastPoint = action.Point;
    }
    if (action.Type == Kind::Capture) {
        action.DrawnAt = (head & DrawnAtIsPoint) != 0 ? action.Point : in.Point(action.Point);
    }
    if (action.Type == Kind::UseBooster) {
        action.Uid = in.Text();
    }
    action.IsAccepted = action.Type == Kind::AnswerOffer && (head & IsAcceptedFlag) != 0;
    recorded.What = std::move(action);
    return recorded;
}

// Empty when zlib fails. The buffer has the size deflateBound gives, enough for a single Z_FINISH
// call to end the stream; total_out then tells the real length.
std::string Deflate(const std::string& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return status == Z_STREAM_END ? packed : std::string();
}

// The inflated bytes, or none when the stream is damaged, truncated, followed
// by anything, or would grow past the cap.
std::optional<std::string> Inflate(const std::string& packed) {
    z_stream stream{};
    if (inflateInit2(&stream, RawWindowBits) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string bytes;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    // The cap is tested between chunks of 16384 bytes, so at most one chunk too many is held: 64
    // full chunks make exactly MaxPackedBytes, and a full 65th ends the loop. A stream cut short
    // uses up its input, then makes inflate answer Z_BUF_ERROR, which ends the loop without
    // Z_STREAM_END.
    while (status == Z_OK && bytes.size() <= RunCode::MaxPackedBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break;
        }
    }
    const bool isWhole = status == Z_STREAM_END && stream.avail_in == 0 && bytes.size() <= RunCode::MaxPackedBytes;
    inflateEnd(&stream);
    return isWhole ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

// Writes no '=' padding; leftover bits are filled up with zeros on the right. The single byte 0xFF
// gives 63, then binary 110000 = 48, that is "_w". Old bits may fall off the top of the buffer, as
// they have been written by then.
std::string ToBase64(const std::string& bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char letter : bytes) {
        buffer = (buffer << 8U) | static_cast<std::uint8_t>(letter);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text.push_back(Alphabet[(buffer >> static_cast<unsigned>(bits)) & 0x3FU]);
        }
    }
    if (bits > 0) {
        text.push_back(Alphabet[(buffer << static_cast<unsigned>(6 - bits)) & 0x3FU]);
    }
    return text;
}

// Whitespace must be gone already: a letter outside the alphabet, '=' included, makes the whole
// text fail. Bits left at the end, fewer than eight, are dropped: "_w" carries 12 bits, gives 0xFF
// and leaves four.
std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char letter : text) {
        const std::size_t value = Alphabet.find(letter);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        buffer = (buffer << 6U) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> static_cast<unsigned>(bits)) & 0xFFU));
        }
    }
    return bytes;
}

// An empty date passes and means that none was given. Otherwise the form and the ranges are
// checked, with days 1 to 31 in whatever month. The digits are tested first because the arithmetic
// below relies on them.
bool IsDate(std::string_view date) {
    if (date.empty()) {
        return true;
    }
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') {
        return false;
    }
    for (const std::size_t at : {0U, 1U, 2U, 3U, 5U, 6U, 8U, 9U}) {
        if (std::isdigit(static_cast<unsigned char>(date[at])) == 0) {
            return false;
        }
    }
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    const int day = (date[8] - '0') * 10 + (date[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

RunCode::Decoded Refused(std::string why) {
    return {std::nullopt, {}, std::move(why)};
}

}  // namespace

// Decode reads these fields in this very order, so a change of layout must be made on both sides
// and needs a new Version letter. A recording without a mode is written with an empty name.
std::string RunCode::Encode(const ActionRecording& recording, const Model::Field::IFieldConfig& grid, std::string_view date) {
    Packer out;
    out.Signed(recording.RulesVersion);
    out.Text(recording.GameVersion);
    out.Text(recording.Mode ? recording.Mode->Name() : std::string_view());
    out.Text(date);
    out.Unsigned(recording.Seed);
    out.Unsigned(recording.Stock.size());
    for (const auto& [uid, count] : recording.Stock) {
        out.Text(uid);
        out.Signed(count);
    }
    out.Text(recording.Board.is_null() ? std::string() : Common::Json::Encode(recording.Board));
    // The double's own bits rather than a decimal, so that the replay steps by exactly the
    // recorded time; a rounded step could change the ending.
    std::uint64_t stepBits = 0;
    std::memcpy(&stepBits, &recording.StepSeconds, sizeof stepBits);
    out.Fixed64(stepBits);
    out.Signed(recording.Steps);
    out.Fixed64(recording.BoardHash);
    out.Signed(recording.Score);
    out.Unsigned(recording.Actions.size());
    std::int64_t lastStep = 0;
    BoardPoint lastPoint;
    for (const RecordedAction& recorded : recording.Actions) {
        PackAction(out, recorded, lastStep, lastPoint, grid);
        lastStep = recorded.Step;
    }
    return Version + ToBase64(Deflate(out.Bytes()));
}

RunCode::Decoded RunCode::Decode(std::string_view code, const Model::Field::IFieldConfig& grid) {
    if (const std::size_t mark = code.find(LinkMark); mark != std::string_view::npos) {
        code.remove_prefix(mark + LinkMark.size());
    }
    // A first limit on the raw text, before it is copied letter by letter. It is twice the real
    // one, 524288 letters, to leave room for whitespace; the exact limit is applied once that is
    // stripped.
    if (code.size() > MaxCodeLength * 2) {
        return Refused(fmt::format("it is {} letters long, more than any run code ({} at most)", code.size(), MaxCodeLength));
    }
    std::string letters;
    for (const char letter : code) {
        if (std::isspace(static_cast<unsigned char>(letter)) == 0) {
            letters.push_back(letter);
        }
    }
    if (letters.empty()) {
        return Refused("it is empty");
    }
    if (letters.size() > MaxCodeLength) {
        return Refused(fmt::format("it is {} letters long, more than any run code ({} at most)", letters.size(), MaxCodeLength));
    }
    if (letters.front() != Version) {
        return Refused(fmt::format("it does not start with '{}', as a run code of this game does", Version));
    }
    const std::optional<std::string> packed = FromBase64(std::string_view(letters).substr(1));
    if (!packed) {
        return Refused("it has letters no run code has (a run code is letters, digits, '-' and '_')");
    }
    const std::optional<std::string> bytes = Inflate(*packed);
    if (!bytes) {
        return Refused("it is damaged or cut short (its packed part does not unpack)");
    }
    Unpacker in(*bytes);
    ActionRecording recording;
    recording.RulesVersion = in.Int();
    recording.GameVersion = in.Text();
    const std::string mode = in.Text();
    std::string date = in.Text();
    recording.Seed = in.Unsigned();
    // A stock entry takes at least two bytes, one for the length of its uid and one for its count.
    // An action also takes at least two: its head and its step difference.
    const std::uint64_t stockCount = in.Count(2);
    for (std::uint64_t i = 0; i < stockCount && !in.IsDamaged(); ++i) {
        std::string uid = in.Text();
        recording.Stock[uid] = in.Int();
    }
    const std::string board = in.Text();
    const std::uint64_t stepBits = in.Fixed64();
    std::memcpy(&recording.StepSeconds, &stepBits, sizeof stepBits);
    recording.Steps = in.Signed();
    recording.BoardHash = in.Fixed64();
    recording.Score = in.Int();
    const std::uint64_t actionCount = in.Count(2);
    if (actionCount > MaxActions) {
        return Refused(fmt::format("it holds {} actions, more than any run code ({} at most)", actionCount, MaxActions));
    }
    std::int64_t lastStep = 0;
    BoardPoint lastPoint;
    for (std::uint64_t i = 0; i < actionCount && !in.IsDamaged(); ++i) {
        std::optional<RecordedAction> action = UnpackAction(in, lastStep, lastPoint, grid);
        if (!action) {
            return Refused(fmt::format("action {} is of no kind this game knows", i));
        }
        lastStep = action->Step;
        recording.Actions.push_back(std::move(*action));
    }
    // Asked before date, mode and board are judged, since damage can leave them empty and would
    // then be reported under a misleading reason.
    if (in.IsDamaged() || in.Left() != 0) {
        return Refused("it is damaged (its recording ends too soon or goes on past its end)");
    }
    if (!IsDate(date)) {
        return Refused("its date is no day (YYYY-MM-DD)");
    }
    recording.Mode = GamePlay::GameMode::FindByName(mode);
    if (!recording.Mode) {
        return Refused(fmt::format("no game mode \"{}\"", mode));
    }
    if (!board.empty()) {
        const std::optional<Common::JsonValue> saved = Common::Json::Decode(board);
        if (!saved) {
            return Refused("its board is no saved board");
        }
        recording.Board = *saved;
    }
    // The recording is held to every check a replay file is, by going through one.
    ActionReplayFile::Decoded checked = ActionReplayFile::Decode(ActionReplayFile::Encode(recording), grid);
    if (!checked.Content) {
        return Refused(std::move(checked.Refusal));
    }
    return {std::move(checked.Content), std::move(date), {}};
}

}  // namespace Tessera::Replay
