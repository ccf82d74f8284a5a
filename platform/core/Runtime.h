#pragma once
// The services one run of the engine uses: where its files go, its clock, its analytics... Each
// has a default; an entry point (the drawn run, the headless run, the browser page, a simulated
// player) builds one runtime, puts its backend's services in, and hands it to its scene. Two
// runtimes share nothing, so two games can run side by side in one process.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AdMediationSdk;
class Analytics;
class AssetDatabase;
class AssetPackages;
class FileWriter;
class PictureLoader;
struct PictureLoading;
class Preferences;
class SocialLogin;
class SocialPlatform;
class UrlOpener;
class UtcClock;
class Vibrator;
class VideoCodec;

class Runtime {
 public:
  Runtime();
  // The last writes are on the disk before the services go.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Definitions, pictures, sounds and videos by name, one object per name for this runtime.
  AssetDatabase& assets() const { return *assets_; }

  // Where asset files come from while the game runs (all here by default).
  AssetPackages& assetPackages() const { return *assetPackages_; }
  // nullptr puts the default back.
  void SetAssetPackages(std::shared_ptr<AssetPackages> packages);

  PictureLoader& pictureLoader() const;
  // nullptr puts the one that reads when a picture is needed back.
  void SetPictureLoader(std::shared_ptr<PictureLoader> loader);
  // What the runtime's pictures hold to find its loader.
  std::weak_ptr<const PictureLoading> pictureLoading() const { return pictureLoading_; }

  // The platform's video decoder, or none (clips cannot play).
  VideoCodec* videoCodec() const { return videoCodec_.get(); }
  void SetVideoCodec(std::shared_ptr<VideoCodec> codec);

  // The per-user folder of the record, preferences and logs (DataFolder::DefaultPath() unless set).
  const std::string& dataFolder() const { return dataFolder_; }
  void SetDataFolder(std::string path);

  FileWriter& fileWriter() const { return *fileWriter_; }
  // The writer in place is flushed first; nullptr puts the synchronous one back.
  void SetFileWriter(std::shared_ptr<FileWriter> writer);

  Preferences& preferences() const { return *preferences_; }

  UtcClock& utcClock() const { return *utcClock_; }
  // nullptr puts the system clock back.
  void SetUtcClock(std::shared_ptr<UtcClock> clock);

  Analytics& analytics() const { return *analytics_; }
  // nullptr puts the file of the data folder back.
  void SetAnalytics(std::shared_ptr<Analytics> analytics);

  Vibrator& vibrator() const { return *vibrator_; }
  // nullptr puts the silent one back.
  void SetVibrator(std::shared_ptr<Vibrator> vibrator);
  // Unique in the process for each vibrator handed to a runtime, so that answers cached about one
  // are asked again of the next.
  uint64_t vibratorStamp() const { return vibratorStamp_; }

  UrlOpener& urlOpener() const { return *urlOpener_; }
  // nullptr puts the recording one back (RecordingUrlOpener: headless runs, tests).
  void SetUrlOpener(std::shared_ptr<UrlOpener> opener);

  // The platform's social service, or none (desktop).
  SocialPlatform* socialPlatform() const { return socialPlatform_.get(); }
  void SetSocialPlatform(std::shared_ptr<SocialPlatform> platform);
  SocialLogin& socialLogin() const { return *socialLogin_; }
  // nullptr puts the one that does nothing back.
  void SetSocialLogin(std::shared_ptr<SocialLogin> login);

  // The ad-mediation service in use, or none; the service that registers itself unregisters
  // itself before it goes.
  AdMediationSdk* adMediationSdk() const { return adMediationSdk_; }
  void SetAdMediationSdk(AdMediationSdk* sdk) { adMediationSdk_ = sdk; }

 private:
  std::shared_ptr<AssetPackages> assetPackages_;
  std::shared_ptr<PictureLoading> pictureLoading_;
  std::shared_ptr<VideoCodec> videoCodec_;
  std::unique_ptr<AssetDatabase> assets_;
  std::string dataFolder_;
  std::shared_ptr<FileWriter> fileWriter_;
  std::unique_ptr<Preferences> preferences_;
  std::shared_ptr<UtcClock> utcClock_;
  std::shared_ptr<Analytics> analytics_;
  std::shared_ptr<Vibrator> vibrator_;
  uint64_t vibratorStamp_ = 0;
  std::shared_ptr<UrlOpener> urlOpener_;
  std::shared_ptr<SocialPlatform> socialPlatform_;
  std::shared_ptr<SocialLogin> socialLogin_;
  AdMediationSdk* adMediationSdk_ = nullptr;
};

}  // namespace Engine
