/*
 * Hands an effect's path to the one shared SoundManager.
 */
#include "widgets/layout/UiSound.h"

#include "core/sound/SoundManager.h"

void sound::play(std::string_view effect) {
    SoundManager::getInstance().playEffect(effect);
}
