#pragma once
// The pressure-washer brush: a width x height pixel brush stamped into the clean dispatcher, in
// steps of half the brush width along every move so that fast moves leave no gap, with a burst of
// spray for the pixels each stamp cleans.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Ref.h"

class CleanController;

class Cleaner : public Engine::Component {
 public:
  // Mask pixels per world unit.
  static constexpr float PPU = 100;
  // The longest step between two stamps, as a share of the brush width.
  static constexpr float maxDeltaRatio = 0.5f;

  Engine::Ref<Engine::GameObject> visual;
  bool scaleVisual = false;
  Engine::Ref<Engine::ParticleSystem> partPrefab;
  float particlesPerPixelRatio = 0;
  bool IsCleaning = false;

  int Width() const { return width; }
  int Height() const { return height; }

  // Prepares the spray (once), binds the controller, stops cleaning and hides the visual.
  virtual void Setup(CleanController& controller);
  // After Setup: it resizes the spray made there.
  void SetSize(int newWidth, int newHeight);
  void StartCleaning(Engine::Vec3 pos);
  // Stamps along the way from the last stamp; returns the pixels cleaned.
  int CleanAt(Engine::Vec3 pos);

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void SetVisible(bool visible);

  int width = 0;
  int height = 0;
  float maxDelta = 0;
  Engine::Ref<Engine::ParticleSystem> part;
  Engine::Ref<CleanController> cleanController;
  Engine::Vec2 lastPos;

 private:
  int CleanZone(Engine::Vec3 pos);
  // The brush in world units, with the given depth scale.
  Engine::Vec3 BrushWorldSize(float depth) const;
};
