#pragma once

// Every set piece, for staging code. docs/art.md shows how a place is put together.
#include "art/sets/airport_furniture.h"
#include "art/sets/airport_hall.h"
#include "art/sets/apron.h"
#include "art/sets/conveyor_belt.h"
#include "art/sets/ground.h"
#include "art/sets/luggage.h"
#include "art/sets/plants.h"
#include "art/sets/police_station.h"
#include "art/sets/signs.h"
#include "art/sets/sky.h"
#include "engine/render/static_merge.h"
