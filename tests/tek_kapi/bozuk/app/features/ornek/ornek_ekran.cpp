// A screen that breaks the rule, for the check's own test: it writes the
// event log through the operations' own door.
#include "data/dare_store.h"
#include "data/parcalar/islem_kapisi.h"
