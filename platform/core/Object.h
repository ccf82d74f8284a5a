#pragma once
// Base of everything the scene owns: a run-unique id and a life token that references watch.
#include <memory>

namespace Engine {

class Object {
 public:
  Object();
  // A copy is a new object: it gets its own id and life.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  int GetInstanceID() const { return id_; }
  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  int id_;
  std::shared_ptr<const int> life_;
};

}  // namespace Engine
