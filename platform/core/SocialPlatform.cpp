/*
 * Keeps one social service and one login for the whole process in function-local statics, which
 * Install replaces and Active and Current read.
 */
#include "platform/core/SocialPlatform.h"

namespace Engine {

namespace {
std::shared_ptr<SocialPlatform>& InstalledPlatform() {
  static std::shared_ptr<SocialPlatform> installed;
  return installed;
}
std::shared_ptr<SocialLogin>& InstalledLogin() {
  static std::shared_ptr<SocialLogin> installed = std::make_shared<SocialLogin>();
  return installed;
}
}  // namespace

SocialPlatform* SocialPlatform::Active() { return InstalledPlatform().get(); }
void SocialPlatform::Install(std::shared_ptr<SocialPlatform> platform) { InstalledPlatform() = std::move(platform); }

SocialLogin& SocialLogin::Current() { return *InstalledLogin(); }
void SocialLogin::Install(std::shared_ptr<SocialLogin> login) {
  // A null login restores the do-nothing default, so Current can dereference without a check.
  InstalledLogin() = login ? std::move(login) : std::make_shared<SocialLogin>();
}

}  // namespace Engine
