#include <gtest/gtest.h>

#include "tavrin/core.h"
