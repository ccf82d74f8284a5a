#include "app/CleaningSceneConf.h"

#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"

Engine::AnimationCurve CleaningSceneConf::TransitionCurve() const {
  std::vector<Engine::Keyframe> keys;
  for (const KeyframeConf& key : transitionCurve) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
  return Engine::AnimationCurve(std::move(keys));
}

CleaningSceneConf CleaningSceneConf::Load(const std::string& assetsRoot) {
  const std::string path = assetsRoot + "/" + FileName;
  CleaningSceneConf conf;
  try {
    Engine::JsonUtility::FromJsonOverwrite(Engine::Files::ReadAllText(path), conf);
  } catch (const std::runtime_error& error) {
    Engine::Log::Error("{0}: {1}; the cleaning scene uses its built-in values", path, error.what());
    return CleaningSceneConf{};
  }
  if (conf.transitionCurve.empty()) {
    Engine::Log::Error("{0}: field 'transitionCurve' has no key; the camera moves linearly", path);
    conf.transitionCurve = {{0, 0, 1, 1}, {1, 1, 1, 1}};
  }
  if (conf.sticker.radius < 0) {
    Engine::Log::Error("{0}: field 'sticker.radius' is negative; {1} is used", path, StickerConf{}.radius);
    conf.sticker.radius = StickerConf{}.radius;
  }
  if (conf.levelUnlockCleanerSize < 1 || conf.autoCleaner.size < 2) {
    Engine::Log::Error("{0}: fields 'levelUnlockCleanerSize' and 'autoCleaner.size' need at least 1 and 2 pixels; "
                       "built-in sizes are used",
                       path);
    conf.levelUnlockCleanerSize = CleaningSceneConf{}.levelUnlockCleanerSize;
    conf.autoCleaner.size = AutoCleanerConf{}.size;
  }
  return conf;
}
