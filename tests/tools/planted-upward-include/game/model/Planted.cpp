// The game model may not reach the player above it.
#include "game/player/StickmanController.h"
