#include "tools/thermal_materials.h"

#include <iterator>

namespace korva {

namespace {

// Source: commonly published coefficients of linear expansion of machine casing materials.
//   name, millionths per inch per °F, millionths per mm per kelvin (the first x 1.8)
constexpr ThermalMaterial kMaterials[] = {
    {"Mild Steel", "6.3", "11.34"}, {"Cast Iron", "5.9", "10.62"}, {"Stainless", "7.4", "13.32"},
    {"Aluminium", "12.6", "22.68"}, {"Bronze", "10.1", "18.18"},   {"Copper", "9.2", "16.56"},
};

}  // namespace

std::span<const ThermalMaterial> ThermalMaterials() { return kMaterials; }

const char* MaterialCoefficient(int material, const UnitsTable& units) {
  if (material < 1 || material > static_cast<int>(std::size(kMaterials))) return nullptr;
  const ThermalMaterial& row = kMaterials[material - 1];
  return row.*units.materialCoefficient;
}

}  // namespace korva
