#pragma once

// The layer check must refuse this tree: the core reaches up into rendering and into the game.
#include "engine/render/Renderer.h"
#include "game/model/GameModel.h"
