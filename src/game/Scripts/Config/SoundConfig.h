#pragma once
#include "engine/content/Asset.h"

// The game's sounds and music.
class SoundConfig : public engine::Asset {};
