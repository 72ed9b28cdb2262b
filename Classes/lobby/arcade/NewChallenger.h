#pragma once

#include "engine/scene/Node.h"
#include "lobby/arcade/ArcadeProgress.h"

class FaceOff;
class StagePage;

/// The show that opens a stage: the lights go down and its lock bursts. A boss also gets a banner and an entrance.
void announceNewChallenger(ArcadeStage stage, engine::Node& screen, StagePage& page, FaceOff& faceOff);
