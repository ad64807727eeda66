#pragma once
// The long-lived services start-up makes on the main register, in one
// include for the screens that show them: the PC agent server, the
// secondary-register server, the unbilled-play watch, the cloud link, and
// the TV app and pool-tablet servers that run while their module is on.

#include "data/net/ajan_sunucusu.h"
#include "data/net/bulut.h"
#include "data/net/ek_dare_sunucusu.h"
#include "data/net/kacak_bekcisi.h"
#include "data/net/modullu_servis.h"
#include "data/pool/qor_pool.h"
#include "data/tv/qor_tv.h"
