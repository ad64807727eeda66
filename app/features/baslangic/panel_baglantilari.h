#pragma once
// The floor's request panel reaches the agent server, the alert and guest
// request operations and the cloud account through small seams of its
// own; start-up links them to this run's objects here.

namespace panel_baglantilari {

// Links the panel to the landed operations and to the program's services
// (looked up at each call: a server may start or stop during the run).
void bagla();
// Back to the stand-ins, when start-up's objects go.
void coz();

} // namespace panel_baglantilari
