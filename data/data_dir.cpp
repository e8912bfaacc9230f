/*
 * Works out the data folder afresh on each call; an empty variable counts as unset.
 */
#include "data/data_dir.h"

#include <cstdlib>

namespace skirmish {

std::filesystem::path DataDir() {
  if (const char* env = std::getenv("SKIRMISH_DATA_DIR"); env != nullptr && *env != '\0') {
    return env;
  }
  return SKIRMISH_BUILD_DATA_DIR;
}

}  // namespace skirmish
