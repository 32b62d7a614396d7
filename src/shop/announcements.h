#pragma once

#include "app/events/event_manager.h"
#include "app/events/events.h"
#include "app/events/game_message_type.h"
#include "services/analytics/analysis_manager.h"

namespace fendrake {

/// Shows a short message, mostly the reason for a refusal.
inline void TellPlayer(GameMessageType message) {
    Dispatch(GameEvent::GameMessage, message);
}

inline Zanvo::AnalysisBase& Analytics() {
    return Zanvo::AnalysisManager::Instance();
}

}  // namespace fendrake
