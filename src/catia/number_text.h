#pragma once

// The simulated session still includes the number reading from here.
#include "core/number_text.h"
