// The frame may include any screen; the check leaves it alone.
#include "features/hesap/hesap_screen.h"
