#pragma once
// A page of a PDF as pdftoppm draws it in grey, 2 pixels to the point, for the tests that
// check that lines were drawn where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "support/printer_test_files.h"

namespace korva::test {

struct PagePicture {
  int width = 0;
  int height = 0;
  std::string pixels;
  // The darkest pixel within `reach` pixels of the point (x, y), in points.
  int Darkest(double x, double y, int reach = 2) const {
    int darkest = 255;
    const int px = static_cast<int>(x * 2), py = static_cast<int>(y * 2);
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const int cx = px + dx, cy = py + dy;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(pixels[static_cast<std::size_t>(cy * width + cx)])));
      }
    return darkest;
  }
};

inline PagePicture RenderPage(const ScratchFolder& folder, const std::string& pdf, int page = 1) {
  const std::string base = folder / "page";
  const std::string number = std::to_string(page);
  (void)CommandOutput("pdftoppm -gray -r 144 -singlefile -f " + number + " -l " + number + " '" + pdf + "' '" + base + "'");
  std::istringstream in(ReadWholeFile(base + ".pgm"));
  std::string magic;
  int maxValue = 0;
  PagePicture picture;
  in >> magic >> picture.width >> picture.height >> maxValue;
  in.get();
  std::ostringstream rest;
  rest << in.rdbuf();
  picture.pixels = rest.str();
  EXPECT_EQ(magic, "P5");
  EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height));
  return picture;
}

}  // namespace korva::test
