#pragma once

/// Makes the opponent record the intro tutorial's fixed zombie.
void prepareTutorialOpponent();
