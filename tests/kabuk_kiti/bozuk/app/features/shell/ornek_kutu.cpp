// A kit file that breaks the kit's rule, for the check's own test: a screen
// and the frame.
#include "features/shell/tema.h"
#include "features/hesap/hesap_screen.h"
#include "data/dare_store.h"
#include "features/shell/cerceve/app_shell.h"
