#include "engine/ok.h"
#include "profile/profile_store.h"
