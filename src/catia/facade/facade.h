#pragma once

// The whole typed facade over the automation objects.
#include "catia/facade/facade_application.h"
