/*
 * Declares two tables giving the UTF-16 unit of each byte.
 */
#pragma once
#include <array>

namespace platform::codepagetables {
extern const std::array<char16_t, 256> windows1252;
extern const std::array<char16_t, 256> windows1256;
}  // namespace platform::codepagetables
