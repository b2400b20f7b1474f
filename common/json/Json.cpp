#include "common/json/Json.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <limits>

namespace Common {

namespace {

// Builds the tree through the library's own builder, with two changes: the
// reader gives non-negative integers an unsigned type, while the game's tree
// has signed 64-bit integers only (a number beyond their range is
// floating-point, like every other number that is not an integer); and
// nesting is bounded, so hostile text cannot make later recursion run deep.
class TreeBuilder final {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<JsonValue>;

    explicit TreeBuilder(JsonValue& root) : _dom(root, false) {}

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(JsonValue::number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(JsonValue::number_unsigned_t value) {
        if (value <= static_cast<JsonValue::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return _dom.number_integer(static_cast<std::int64_t>(value));
        }
        return _dom.number_float(static_cast<double>(value), {});
    }
    bool number_float(JsonValue::number_float_t value, const JsonValue::string_t& text) { return _dom.number_float(value, text); }
    bool string(JsonValue::string_t& value) { return _dom.string(value); }
    bool binary(JsonValue::binary_t& value) { return _dom.binary(value); }
    bool start_object(std::size_t count) { return Enter() && _dom.start_object(count); }
    bool key(JsonValue::string_t& value) { return _dom.key(value); }
    bool end_object() {
        --_depth;
        return _dom.end_object();
    }
    bool start_array(std::size_t count) { return Enter() && _dom.start_array(count); }
    bool end_array() {
        --_depth;
        return _dom.end_array();
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*error*/) {
        _isFailed = true;
        return false;
    }

    bool IsFailed() const { return _isFailed || _dom.is_errored(); }

private:
    bool Enter() {
        if (++_depth > Json::MaxDepth) {
            _isFailed = true;
            return false;
        }
        return true;
    }

    Dom _dom;
    int _depth = 0;
    bool _isFailed = false;
};

}  // namespace

std::optional<JsonValue> Json::Decode(std::string_view text) noexcept {
    try {
        JsonValue result;
        TreeBuilder builder(result);
        const bool isParsed = JsonValue::sax_parse(text.begin(), text.end(), &builder);
        if (!isParsed || builder.IsFailed()) {
            return std::nullopt;
        }
        return result;
    } catch (...) {
        // Only an allocation failure can get here; the caller treats it like bad text.
        return std::nullopt;
    }
}

std::string Json::Encode(const JsonValue& value) noexcept {
    try {
        return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    } catch (...) {
        try {
            Engine::Log::Error("JSON text could not be written");
        } catch (...) {
        }
        return "null";
    }
}

}  // namespace Common
