#pragma once
// Raised while reading or writing JSON; the file boundary catches it and logs it.
#include <stdexcept>

namespace Engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
