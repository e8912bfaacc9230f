#include "app/testing/shell_world.h"
