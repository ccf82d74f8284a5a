#pragma once
// Marks the washer's own sprite inside a cleaner's visual, the one an auto cleaner mirrors.
#include "platform/core/Component.h"

class KarcherSprite final : public Engine::ComponentT<KarcherSprite> {};
