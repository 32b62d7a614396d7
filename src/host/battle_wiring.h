#pragma once

namespace fendrake {

/// Joins the battle to the application, the tutorial and the services.
void ConnectBattle();

}  // namespace fendrake
