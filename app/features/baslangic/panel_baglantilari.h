#pragma once
// The floor's request panel reaches the agent server, the alert and guest
// request operations and the cloud account through small seams of its
// own; start-up links them to this run's objects here and hands them to the
// frame it builds, which hands them to the floor.

#include "features/dare/panel_kaynaklari.h"

namespace panel_baglantilari {

// The panel's sources for this run: the landed operations and the
// program's services (looked up at each call: a server may start or stop
// during the run, and goes with it).
panel_kaynaklari::Kaynaklar kaynaklar();
// Gives the member app's answers the venue's amenities, and passes the
// agent server's own news on to the panel's sources (once the server is
// made).
void bagla();

} // namespace panel_baglantilari
