#pragma once
// SHA-256 of a text, as lower-case hexadecimal: for checking a typed secret against a stored
// digest without keeping the secret itself anywhere.
#include <string>
#include <string_view>

namespace Engine {

std::string Sha256Hex(std::string_view data);
// Compares two texts in a time that does not depend on where they first differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace Engine
