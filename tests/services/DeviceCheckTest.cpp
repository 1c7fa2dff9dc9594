/*
 * Restarts the engine with one screen size and density after another and compares DeviceCheck's
 * answer with the expected one; dpiFor turns a wanted diagonal in inches into the density to start
 * with.
 */
#include <cmath>

#include "services/DeviceCheck.h"
#include "shell/OwnResourcesTest.h"

namespace {
// The density that makes a screen of these pixels `inches` across its diagonal.
float dpiFor(int w, int h, float inches) { return std::sqrt(float(w) * w + float(h) * h) / inches; }
}  // namespace

class DeviceCheckTest : public OwnResourcesTest {};

TEST_F(DeviceCheckTest, TabletsAreLargeAndNotTooLong) {
  struct Case {
    const char* what;
    int width, height;
    float dpi;
    bool tablet;
  };
  // Size alone does not make a tablet: 2340x1080 at 20 inches is expected to fail, its sides being
  // about 2.17 to 1. Density 0 gives no diagonal, so there the expected answer follows the shape.
  const Case cases[] = {
      {"7-inch 1280x800", 1280, 800, dpiFor(1280, 800, 7.f), true},
      {"6.4-inch 1280x800", 1280, 800, dpiFor(1280, 800, 6.4f), false},
      {"portrait 7-inch 800x1280", 800, 1280, dpiFor(800, 1280, 7.f), true},
      {"10-inch 1920x1200", 1920, 1200, dpiFor(1920, 1200, 10.f), true},
      {"huge 2340x1080 phone shape", 2340, 1080, dpiFor(2340, 1080, 20.f), false},
      {"2400x1080 (quotient 2)", 2400, 1080, dpiFor(2400, 1080, 12.f), false},
      {"density 0, tablet shape", 1280, 800, 0.f, true},
      {"density 0, phone shape", 2340, 1080, 0.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart("", c.width, c.height, c.dpi);
    EXPECT_EQ(DeviceCheck::isTable(engine->app()), c.tablet);
  }
}
