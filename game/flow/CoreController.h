#pragma once
// The game loop of the cleaning scene: three sections side by side (the cleaned previous one, the
// current one, the next one), touch input on the current one, the camera slide to the next one,
// level changes and the level-unlock transition, the stickers of each section and the crew of
// cleaners. It pays nothing and saves nothing: the app controller listens to its events.
//
// The ring of sections, the cleaner crew and the unlock ticket are private bases rather than
// members so that the fields the rest of the game reads keep their names here, while each part
// owns its state.
#include <memory>
#include <optional>

#include "game/cleaning/CleanController.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/cleaning/HandCleaner.h"
#include "game/cleaning/Sticker.h"
#include "game/definitions/CoreGameDef.h"
#include "game/definitions/LevelDef.h"
#include "game/definitions/LevelsHandler.h"
#include "game/definitions/SurfaceDef.h"
#include "game/flow/CleanerCrew.h"
#include "game/flow/LevelUnlockTicket.h"
#include "game/flow/SectionRing.h"
#include "game/flow/UpcomingSurface.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prng.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class CoreController final : public Engine::ComponentT<CoreController>, private SectionRing, private CleanerCrew,
                             private LevelUnlockTicket {
 public:
  // Authored references and settings.
  Engine::Ref<CleanController> cleanController;
  Engine::Ref<Engine::Camera> camera;
  using CleanerCrew::handCleaner;
  using CleanerCrew::autoCleanerPrefab;
  Engine::Ref<Sticker> stickerPrefab;
  Engine::Ref<CleanableSurface> surfacePrefab;
  using LevelUnlockTicket::levelUnlockTranstionPrefab;
  using LevelUnlockTicket::levelUnlockHandCleaner;
  using LevelUnlockTicket::levelUnlockCleanerSize;
  // Parent of every section, auto cleaner and the transition surface.
  Engine::Ref<Engine::Transform> instanceCont;
  std::shared_ptr<const CoreGameDef> def;
  using SectionRing::sectionDeltaX;
  // Seconds of game time.
  float transitionDuration = 0;
  Engine::AnimationCurve transitionCurve;
  // Seconds of game time the cleaned wall stays in view, celebrated, before the camera moves on.
  float celebrationSeconds = 0;
  using SectionRing::wallY;
  // Read from here by the building stickers of the backgrounds.
  std::shared_ptr<const Engine::AnimatorController> buildingAnim;
  // When set, every section created shows this surface.
  std::shared_ptr<const SurfaceDef> forcedSurface;

  Engine::Event<> onSectionCleaned;
  Engine::Event<> onSectionStart;
  Sticker::StickerCleanedEvent onStickerCleaned;
  Engine::Event<> onTranstionCleaned;

  // Run-time state: read by screens and tests, written by the flow only.
  using SectionRing::prevSurface;
  using SectionRing::currentSurface;
  using SectionRing::nextSurface;
  Engine::Ref<HandCleaner> currentHandCleaner;
  // Recreated by every Reset; shared with the auto cleaners.
  std::shared_ptr<Engine::Prng> random = std::make_shared<Engine::Prng>(Engine::Prng::FromClock());
  double currentSectionStartTime = 0;
  using CleanerCrew::autoCleaners;
  bool inTransition = false;
  Engine::RoutineHandle sectionTransitionCoroutine;

  int CurrentLevelIdx() const { return currentLevelIdx_; }
  const LevelDef& CurrentLevel() const { return currentLevel_; }
  int CurrentSectionIdx() const { return currentSectionIdx_; }
  bool IsTransition() const { return Shown(); }
  // Seconds of game time since the current section became current.
  float CurrentSectionDuration() const;
  // None when there is no current surface.
  std::shared_ptr<const SurfaceDef> CurrentSurfaceDef() const;

  void Reset(int levelIdx, int sectionIdx, const LevelsHandler& upgradesLevels, bool autoOn);
  // Keeps the live sections; surfaces of the new level come with the next section created.
  void ChangeLevel(int levelIdx);
  // Another version of the definition: the live sections and the current section index stay (the
  // index no further than the level's new section count); what comes next follows the new one.
  void ChangeDefinition(std::shared_ptr<const CoreGameDef> newDef);
  void UpdateUpgrades(const LevelsHandler& upgradesLevels, bool autoOn);
  // Removes every instance below instanceCont.
  void Clean();
  void ShowLevelTransition(const std::shared_ptr<const SurfaceDef>& newSurfaceDef);
  // With the first surface unlocked at level 0.
  void ShowLevelTransition();
  // Debug controls: the level-up at once, or the last section of the level.
  void SetCanLevelUp();
  void SetCanLevelUpNext();

  // Section content and crew, also reached by tests.
  std::shared_ptr<const StickerDefScript> DrawSticker(const SurfaceDef& surface);
  void InitStickers(int stickerCount, const SurfaceDef& surfaceDef, CleanableSurface& surface);
  void OnStickerFound(Sticker& s);
  void CreateAutoCleaners(int count);
  void CleanAutoCleaners();
  void SetupCleaners();
  void RefreshAutoCleanersTargets();
  void StopCleaners();

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  CleanableSurface* CreateSection(int index);
  void SetCurrentSurface(CleanableSurface& surface);
  void OnCurrentSectionCleaned();
  void NextSection();
  Engine::Routine MoveToNextSection(Engine::Ref<CleanableSurface> surfaceToDestroy);
  void ResetRoot();
  // The forced surface is hinted to the picture loader (the drawn ones are, by upcoming_).
  void PrefetchPictures() const;
  // Once the level-up can be taken: the ticket and the surfaces the next level unlocks.
  void PrefetchLevelUp() const;
  // None without a main camera.
  std::optional<Engine::Vec3> GetInputWorldPos();

  void SetCameraX(float x);
  bool CanBuildSections() const;

  UpcomingSurface upcoming_;
  int currentLevelIdx_ = 0;
  LevelDef currentLevel_;
  int currentSectionIdx_ = 0;
  bool missingCameraLogged_ = false;
};
