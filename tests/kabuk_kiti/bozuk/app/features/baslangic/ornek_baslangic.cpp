// Start-up builds the frame and may include it; the check leaves it alone.
#include "features/shell/cerceve/app_shell.h"
