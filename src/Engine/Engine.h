#pragma once

// What nearly every game class needs. Physics, UI, animation and the rest are included by name.

#include "Engine/Content/ActionList.h"
#include "Engine/Content/Curve.h"
#include "Engine/Content/Template.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"

// The engine's names are the game's vocabulary, and it uses them bare.
using namespace Engine;
