#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The fields of an HTML form in the order they were added, and their
// application/x-www-form-urlencoded body: names and values percent-encoded
// byte by byte (space as '+', letters, digits and "-._~" as they are), pairs
// joined with '&'.
class HttpForm final {
public:
    struct Field {
        std::string Name;
        std::string Value;
    };

    // The longest encoding of one byte ("%2F").
    static constexpr std::size_t MaxEncodedByte = 3;

    void Add(std::string name, std::string value);
    const std::vector<Field>& Fields() const { return _fields; }
    bool IsEmpty() const { return _fields.empty(); }
    // The value of the first field of that name; none when there is none.
    const std::string* Find(std::string_view name) const;

    std::string Encode() const;
    // None when the body is not a form: a pair without '=', or a '%' not
    // followed by two hexadecimal digits. An empty body is an empty form.
    static std::optional<HttpForm> Decode(std::string_view body);

    // Writes the encoding of one byte to `out` and answers its length. Touches
    // nothing else, so a signal handler may use it.
    static std::size_t EncodeByte(unsigned char byte, char (&out)[MaxEncodedByte]) noexcept;

private:
    std::vector<Field> _fields;
};

}  // namespace Engine
