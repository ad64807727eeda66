#pragma once
// A kit file in a sub-folder that includes start-up, for the check's own test.
#  include <features/baslangic/baslangic.h>
