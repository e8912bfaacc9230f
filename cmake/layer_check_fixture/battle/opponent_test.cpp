#include "skills/shots/shot_templates.h"
