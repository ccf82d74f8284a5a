#pragma once
// An invisible graphic that is hit like any other: it draws nothing.
#include "platform/core/ui/Graphic.h"

class UINonDrawingGraphic final : public Engine::ComponentT<UINonDrawingGraphic, Engine::Graphic> {};
