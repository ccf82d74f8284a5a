/*
 * Reads the cleaning scene's authored values and repairs those the scene cannot work with. Load
 * goes through LoadAuthoredValues, then logs and replaces an empty curve, a negative sticker
 * radius or too small brush sizes. TransitionCurve builds a new engine curve from the key list on
 * each call.
 */
#include "app/CleaningSceneConf.h"

#include "app/AuthoredValues.h"

Engine::AnimationCurve CleaningSceneConf::TransitionCurve() const {
  std::vector<Engine::Keyframe> keys;
  for (const KeyframeConf& key : transitionCurve) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
  return Engine::AnimationCurve(std::move(keys));
}

CleaningSceneConf CleaningSceneConf::Load(const std::string& assetsRoot) {
  const std::string path = assetsRoot + "/" + FileName;
  CleaningSceneConf conf = LoadAuthoredValues<CleaningSceneConf>(path, "the cleaning scene");
  if (conf.transitionCurve.empty()) {
    Engine::Log::Error("{0}: field 'transitionCurve' has no key; the camera moves linearly", path);
    // Tangents of 1 from (0, 0) to (1, 1) make a straight line; the field's own default has
    // tangents of 0.
    conf.transitionCurve = {{0, 0, 1, 1}, {1, 1, 1, 1}};
  }
  if (conf.sticker.radius < 0) {
    Engine::Log::Error("{0}: field 'sticker.radius' is negative; {1} is used", path, StickerConf{}.radius);
    conf.sticker.radius = StickerConf{}.radius;
  }
  // One bad size resets both: 200 with 1 becomes 140 with 70.
  if (conf.levelUnlockCleanerSize < 1 || conf.autoCleaner.size < 2) {
    Engine::Log::Error("{0}: fields 'levelUnlockCleanerSize' and 'autoCleaner.size' need at least 1 and 2 pixels; "
                       "built-in sizes are used",
                       path);
    conf.levelUnlockCleanerSize = CleaningSceneConf{}.levelUnlockCleanerSize;
    conf.autoCleaner.size = AutoCleanerConf{}.size;
  }
  return conf;
}
