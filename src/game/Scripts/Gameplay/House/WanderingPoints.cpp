/*
 * Draws a random goal from the point list on request, keeping no memory of earlier draws here.
 */
#include "Scripts/Gameplay/House/WanderingPoints.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "engine/content/Fields.h"

engine::SceneObject* WanderingPoints::GetRandomPoint() const { return Utils::GetRandom(&points).Get(); }

void WanderingPoints::Describe(engine::Fields<WanderingPoints>& f) { f("points", &WanderingPoints::points); }

ENGINE_REGISTER(WanderingPoints);
