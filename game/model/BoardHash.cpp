/*
 * Folds the JSON text of the board's saved data, byte by byte, into one 64-bit value.
 */
#include "game/model/BoardHash.h"

#include "common/json/Json.h"
#include "game/model/IField.h"

namespace Tessera::Model::Field {

std::uint64_t BoardHash(const IField& field) {
    constexpr std::uint64_t Offset = 0xcbf29ce484222325ULL;
    constexpr std::uint64_t Prime = 0x100000001b3ULL;
    std::uint64_t hash = Offset;
    for (const char letter : Common::Json::Encode(field.GetData())) {
        // The unsigned cast stops bytes above 127 from sign-extending.
        hash = (hash ^ static_cast<unsigned char>(letter)) * Prime;
    }
    return hash;
}

}  // namespace Tessera::Model::Field
