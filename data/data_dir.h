// Where the shared data files (catalogues, texts) live, for the client and the server alike.
#pragma once

#include <filesystem>

namespace skirmish {

// $SKIRMISH_DATA_DIR when set, else the data folder of the source tree the binary was built from.
std::filesystem::path DataDir();

}  // namespace skirmish
