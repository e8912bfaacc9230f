#include <gtest/gtest.h>

#include "skills/shots/testing/volley_fixture.h"
