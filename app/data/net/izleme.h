#pragma once
// The error reporter and the update check live in core/izleme; the screens
// that included them from here keep doing so.

#include "core/izleme.h"
