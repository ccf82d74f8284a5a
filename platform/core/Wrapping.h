#pragma once
// Two's-complement arithmetic for counts and prices: overflow wraps instead of being undefined.
#include <concepts>
#include <type_traits>

namespace Engine {

template <std::signed_integral T>
constexpr T WrappingAdd(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

template <std::signed_integral T>
constexpr T WrappingSub(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}

template <std::signed_integral T>
constexpr T WrappingMul(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) * static_cast<U>(b)));
}

}  // namespace Engine
