#pragma once
// The basic text component.
#include "platform/core/ui/TextGraphic.h"

namespace Engine {

class UiText final : public ComponentT<UiText, TextGraphic> {};

}  // namespace Engine
