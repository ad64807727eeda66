// An operation: it may write the event log through the door.
#include "data/parcalar/islem_kapisi.h"
