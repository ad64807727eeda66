#pragma once
// What the host's tests share: the stand-in engine loaded as the program
// loads it, its controls, the message pump and a run of the real program.

#include "yedek_motor.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The folder of the test program; the host program and data\app.so are
// beside it.
std::wstring TestKlasoru();

// The stand-in's controls, found in the loaded library.
struct YedekMotor
{
    YedekAyarlar* (*ayarlar)() = nullptr;
    const YedekKayit* (*kayit)() = nullptr;
    void (*sifirla)() = nullptr;
    const void* (*arayuz)(const char*) = nullptr;
};
// Loads data\app.so through the host's own loader once; false when that
// fails.
bool YedekMotoruYukle();
const YedekMotor& Yedek();

// Dispatches this thread's messages until `bitti` says so or the time is
// up; returns what `bitti` said last.
bool MesajlariIsle(int enFazlaMs, const std::function<bool()>& bitti = {});

struct HostSureci
{
    DWORD cikisKodu = 0xFFFFFFFF;
    bool bitti = false;
    // The stand-in's record: key=value lines, the repeated keys in order.
    std::multimap<std::string, std::string> kayit;
    std::vector<std::string> degerler(const std::string& anahtar) const;
    std::string deger(const std::string& anahtar) const;
};

// Starts zelvanto_dare.exe with the arguments (each quoted for the command
// line) and the stand-in's settings in its environment, waits at most 20 s.
HostSureci HostuCalistir(const std::vector<std::wstring>& argumanlar,
                         const std::vector<std::pair<std::wstring, std::wstring>>& ortam);
