/*
 * Builds one run's services with working defaults and lets a backend replace them one at a time.
 * Setters for services returned by reference turn a null pointer into a default, so those getters
 * dereference without a check; the video codec and the social platform are returned as pointers
 * and may be absent. A replaced service goes when its last shared owner lets go, so a reference
 * from a getter should not be kept across the matching setter.
 */
#include "platform/core/Runtime.h"

#include <atomic>

#include "platform/core/Analytics.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/AssetPackages.h"
#include "platform/core/DataFolder.h"
#include "platform/core/FileWriter.h"
#include "platform/core/PictureLoader.h"
#include "platform/core/Preferences.h"
#include "platform/core/SocialPlatform.h"
#include "platform/core/UrlOpener.h"
#include "platform/core/UtcClock.h"
#include "platform/core/Vibrator.h"
#include "platform/core/VideoClip.h"

namespace Engine {

namespace {

// Counts across all runtimes of the process, from 1; the atomic keeps stamps distinct across
// threads. Two new runtimes get 1 and 2, and a new vibrator for the first then gets 3.
uint64_t NextVibratorStamp() {
  static std::atomic<uint64_t> stamps{0};
  return ++stamps;
}

}  // namespace

// Members are built in the order the header declares them, so the asset database receives a
// runtime whose file writer, clock and preferences do not exist yet.
Runtime::Runtime()
    : assetPackages_(std::make_shared<AssetPackages>()),
      pictureLoading_(std::make_shared<PictureLoading>(PictureLoading{std::make_shared<LazyPictureLoader>()})),
      assets_(std::make_unique<AssetDatabase>(*this)),
      dataFolder_(DataFolder::DefaultPath()),
      fileWriter_(std::make_shared<SynchronousFileWriter>()),
      preferences_(std::make_unique<Preferences>(*this)),
      utcClock_(std::make_shared<UtcClock>()),
      analytics_(std::make_shared<AnalyticsFile>(*this)),
      vibrator_(std::make_shared<Vibrator>()),
      vibratorStamp_(NextVibratorStamp()),
      urlOpener_(std::make_shared<RecordingUrlOpener>()),
      socialLogin_(std::make_shared<SocialLogin>()) {}

Runtime::~Runtime() { fileWriter_->Flush(); }

void Runtime::SetAssetPackages(std::shared_ptr<AssetPackages> packages) {
  assetPackages_ = packages ? std::move(packages) : std::make_shared<AssetPackages>();
}

PictureLoader& Runtime::pictureLoader() const { return *pictureLoading_->loader; }

void Runtime::SetPictureLoader(std::shared_ptr<PictureLoader> loader) {
  // Swapped inside the shared PictureLoading, so whoever holds a weak pointer to it finds the new
  // loader.
  pictureLoading_->loader = loader ? std::move(loader) : std::make_shared<LazyPictureLoader>();
}

void Runtime::SetVideoCodec(std::shared_ptr<VideoCodec> codec) { videoCodec_ = std::move(codec); }

void Runtime::SetDataFolder(std::string path) { dataFolder_ = std::move(path); }

void Runtime::SetFileWriter(std::shared_ptr<FileWriter> writer) {
  fileWriter_->Flush();
  fileWriter_ = writer ? std::move(writer) : std::make_shared<SynchronousFileWriter>();
}

void Runtime::SetUtcClock(std::shared_ptr<UtcClock> clock) {
  utcClock_ = clock ? std::move(clock) : std::make_shared<UtcClock>();
}

void Runtime::SetAnalytics(std::shared_ptr<Analytics> analytics) {
  analytics_ = analytics ? std::move(analytics) : std::make_shared<AnalyticsFile>(*this);
}

void Runtime::SetVibrator(std::shared_ptr<Vibrator> vibrator) {
  vibrator_ = vibrator ? std::move(vibrator) : std::make_shared<Vibrator>();
  vibratorStamp_ = NextVibratorStamp();
}

void Runtime::SetUrlOpener(std::shared_ptr<UrlOpener> opener) {
  urlOpener_ = opener ? std::move(opener) : std::make_shared<RecordingUrlOpener>();
}

void Runtime::SetSocialPlatform(std::shared_ptr<SocialPlatform> platform) { socialPlatform_ = std::move(platform); }

void Runtime::SetSocialLogin(std::shared_ptr<SocialLogin> login) {
  socialLogin_ = login ? std::move(login) : std::make_shared<SocialLogin>();
}

}  // namespace Engine
