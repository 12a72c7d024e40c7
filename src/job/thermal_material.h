#pragma once
// A row of the casing materials' coefficients of linear expansion (the rows in
// tools/thermal_materials.cpp); the units table names the column of its units.

namespace korva {

struct ThermalMaterial {
  const char* name;
  // Millionths per inch per °F, and the same per mm per kelvin (1.8 times as many).
  const char* perFahrenheit;
  const char* perKelvin;
};

}  // namespace korva
