#include "gear/figure_builders.h"
