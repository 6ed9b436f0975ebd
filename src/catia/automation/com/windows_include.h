#pragma once

// windows.h with the COM and automation headers (the build defines WIN32_LEAN_AND_MEAN and
// NOMINMAX for every Windows source).
#include <objbase.h>
#include <oleauto.h>
#include <windows.h>
