#include "profile/profile_store.h"
