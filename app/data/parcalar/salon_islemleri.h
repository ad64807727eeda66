#pragma once
// Venue services on the store: appointments with their deposits, the waiting
// list and its small bills, token machines, controllers with their faults and
// tests, and knock-out tournaments with fees and prizes. Each family has its
// own header; this one brings all five for the callers that use several.

#include "data/parcalar/bekleme_islemleri.h"
#include "data/parcalar/jeton_islemleri.h"
#include "data/parcalar/kollar_islemleri.h"
#include "data/parcalar/randevu_islemleri.h"
#include "data/parcalar/turnuva_islemleri.h"
