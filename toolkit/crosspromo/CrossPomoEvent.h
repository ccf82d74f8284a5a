#pragma once
// Told after a promoted game's page was opened, with the name of the tapped component's object.
#include <string>

#include "platform/core/Event.h"

namespace Kesta::Toolkit::CrossPromo {

class CrossPomoEvent : public Engine::Event<const std::string&> {};

}  // namespace Kesta::Toolkit::CrossPromo
