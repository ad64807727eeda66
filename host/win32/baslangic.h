#pragma once
// Start-up of the host program: the console, the arguments, and the run of
// the window and its message loop.

#include "host_window.h"

#include <string>
#include <vector>

// Opens a console of the program's own and points the standard streams and
// the engine's output at it; nothing happens when no console can be had.
void AttachDebugConsole();
// The program's arguments after its name, as UTF-8, in order.
std::vector<std::string> CommandLineArgs();
// UTF-8 of at most the first 32767 units; empty for no text and for text
// that is not valid UTF-16.
std::string WideToUtf8(const wchar_t* metin);

// Opens the window on the project and runs the message loop until it is
// gone. The exit code: 0 after the window closed, 1 when the window or the
// engine's view could not be made (then no loop runs).
int HostCalistir(const Proje& proje);
