#pragma once
// The linear expansion coefficients of machine casing materials (data in
// thermal_materials.cpp).
#include <span>

namespace korva {

struct ThermalMaterial {
  const char* name;
  // Millionths per inch per °F, and the same per mm per kelvin (1.8 times as many).
  const char* perFahrenheit;
  const char* perKelvin;
};

// The rows, numbered from 1 as the job keeps them (AlignmentJob::thermalMaterial).
std::span<const ThermalMaterial> ThermalMaterials();

// The coefficient of a row in the job's units; nullptr for 0 or a number no row has.
const char* MaterialCoefficient(int material, bool perKelvin);

}  // namespace korva
