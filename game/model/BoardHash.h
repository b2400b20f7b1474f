#pragma once

#include <cstdint>

namespace Tessera::Model::Field {

class IField;

// A fingerprint of the board: FNV-1a (64 bits) over the text of its saved
// form, so two boards hash alike exactly when they would save alike (every
// piece's cell, value and links).
std::uint64_t BoardHash(const IField& field);

}  // namespace Tessera::Model::Field
