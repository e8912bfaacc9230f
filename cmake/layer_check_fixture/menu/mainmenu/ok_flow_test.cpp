#include "app/testing/shell_world.h"
#include "server/account_store.h"
