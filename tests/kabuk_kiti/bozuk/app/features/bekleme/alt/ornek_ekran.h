#pragma once
// A screen file in a sub-folder that includes the frame, for the check's
// own test.
#include "features/shell/tema.h"
#include <features/shell/cerceve/app_shell.h>
