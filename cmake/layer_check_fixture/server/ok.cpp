#include "server/ok.h"

#include "gear/gear_catalogue.h"
#include "profile/stats_string.h"
