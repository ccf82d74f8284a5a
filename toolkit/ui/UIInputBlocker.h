#pragma once
// Marks an interface element as blocking the game's input behind it (UIUtils::IsInputBlocked).
#include "platform/core/Component.h"

namespace Kesta::Toolkit {

class UIInputBlocker final : public Engine::ComponentT<UIInputBlocker> {};

}  // namespace Kesta::Toolkit
