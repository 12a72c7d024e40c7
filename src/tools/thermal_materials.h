#pragma once
// The linear expansion coefficients of machine casing materials (data in
// thermal_materials.cpp).
#include <span>

#include "job/thermal_material.h"
#include "job/units.h"

namespace korva {

// The rows, numbered from 1 as the job keeps them (AlignmentJob::thermalMaterial).
std::span<const ThermalMaterial> ThermalMaterials();

// The coefficient of a row in the job's units; nullptr for 0 or a number no row has.
const char* MaterialCoefficient(int material, const UnitsTable& units);

}  // namespace korva
