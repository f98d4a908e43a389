/*
 * Draws for the range types, each passing its two ends to the shared generator as floats or as
 * whole numbers.
 */
#include "QuorlinSDK/Scripts/Utilities/RandomValue.h"

#include "engine/content/Fields.h"

float RandomValue::GetValue() const { return Tyv::Rng().Range(min, max); }

void RandomValue::Describe(engine::Fields<RandomValue>& f) { f("min", &RandomValue::min)("max", &RandomValue::max); }

float Tyv::ValueObject::GetValue() const { return Rng().Range(min, max); }

int Tyv::ValueIntObject::GetValue() const { return Rng().Range(min, max); }
