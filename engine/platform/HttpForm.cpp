/*
 * Turns an ordered list of names and values into a form body and back. Encode sends both through
 * AppendEncoded, which takes each byte's encoding from EncodeByte. Decode cuts the body into pairs
 * first and lets DecodeText undo the escapes afterwards, so an encoded '&' or '=' stays part of
 * the text.
 */
#include "engine/platform/HttpForm.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Works on bytes, not characters: an "é" in UTF-8 is C3 A9 and becomes "%C3%A9".
void AppendEncoded(std::string& out, std::string_view text) {
    char encoded[HttpForm::MaxEncodedByte];
    for (const char letter : text) {
        out.append(encoded, HttpForm::EncodeByte(static_cast<unsigned char>(letter), encoded));
    }
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> DecodeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '+') {
            out.push_back(' ');
        } else if (letter == '%') {
            const int high = at + 2 < text.size() ? HexValue(text[at + 1]) : -1;
            // A missing or bad first digit makes high -1 and low follows it, so one test on low
            // covers every failure. For "%2F" high is 2 and low 15, which gives 47, the code of
            // '/'.
            const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
            if (low < 0) {
                return std::nullopt;
            }
            out.push_back(static_cast<char>(high * 16 + low));
            at += 2;
        } else {
            out.push_back(letter);
        }
    }
    return out;
}

}  // namespace

void HttpForm::Add(std::string name, std::string value) {
    _fields.push_back({std::move(name), std::move(value)});
}

// The pointer leads into _fields and holds only until the next Add, which may move the fields.
const std::string* HttpForm::Find(std::string_view name) const {
    const auto found = std::find_if(_fields.begin(), _fields.end(), [name](const Field& field) { return field.Name == name; });
    return found == _fields.end() ? nullptr : &found->Value;
}

std::string HttpForm::Encode() const {
    std::string body;
    for (const Field& field : _fields) {
        // An encoded field has at least its '=', so the body is empty only before the first one.
        if (!body.empty()) {
            body.push_back('&');
        }
        AppendEncoded(body, field.Name);
        body.push_back('=');
        AppendEncoded(body, field.Value);
    }
    return body;
}

std::optional<HttpForm> HttpForm::Decode(std::string_view body) {
    HttpForm form;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        auto name = DecodeText(pair.substr(0, equals));
        auto value = DecodeText(pair.substr(equals + 1));
        if (!name || !value) {
            return std::nullopt;
        }
        form.Add(std::move(*name), std::move(*value));
        // Drops the pair and its '&': in "a=1&b=2" end is 3 and four characters go. For the last
        // pair end is the whole size, and min keeps the removal within the view. One '&' at the
        // very end is therefore accepted.
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return form;
}

std::size_t HttpForm::EncodeByte(unsigned char byte, char (&out)[MaxEncodedByte]) noexcept {
    const bool isPlain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '-' ||
                         byte == '.' || byte == '_' || byte == '~';
    if (isPlain) {
        out[0] = static_cast<char>(byte);
        return 1;
    }
    if (byte == ' ') {
        out[0] = '+';
        return 1;
    }
    constexpr const char* Digits = "0123456789ABCDEF";
    out[0] = '%';
    out[1] = Digits[byte >> 4];
    out[2] = Digits[byte & 0x0F];
    return 3;
}

}  // namespace Engine
