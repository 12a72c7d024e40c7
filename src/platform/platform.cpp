/*
 * Holds the one Platform, created with null pointers on first use.
 */
#include "platform/platform.h"

namespace korva {

Platform& ThePlatform() {
  static Platform platform;
  return platform;
}

}  // namespace korva
