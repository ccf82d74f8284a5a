#pragma once

namespace Kesta::Toolkit {

// Implemented by components anywhere in a pooled object's hierarchy that must hear about reuse.
class PooledObjectListener {
 public:
  virtual ~PooledObjectListener() = default;
  // The object has just gone back to its pool.
  virtual void OnRelease() = 0;
  // The object has just been handed out (again).
  virtual void OnReset() = 0;
};

}  // namespace Kesta::Toolkit
