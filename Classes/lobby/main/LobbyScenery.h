#pragma once

namespace engine {
class Node;
}

/// The graveyard behind the lobby's fighter and buttons, with its stars, bats and fires. It lies at z 0 to 3.
void addLobbyScenery(engine::Node& lobby);
