#pragma once

#include "app/app.h"
#include "engine/core/named_enum.h"

namespace fendrake::Volleron {

/// NewEndLess is the chapter challenge.
NAMED_ENUM(GameMode, Level, Endless, NewEndLess);
NAMED_ENUM(GamePhase, Init, BuffSelect, Ready, Gaming, Pause, Complete);

}  // namespace fendrake::Volleron
