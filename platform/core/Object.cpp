/*
 * Gives each object, copies included, its own life token and an id counting up from 1.
 */
#include "platform/core/Object.h"

namespace Engine {

namespace {
int NextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : id_(NextInstanceId()), life_(std::make_shared<const int>(0)) {}

Object::Object(const Object&) : Object() {}

}  // namespace Engine
