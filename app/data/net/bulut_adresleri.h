#pragma once
// The addresses of the cloud's services and the build's keys for them. The
// build gives them (CMake cache values); tests point them at their own fake.

#include <QString>

struct BulutAdresleri
{
    QString kimlik;        // identity REST base; sign-in is "/v1/accounts:signInWithPassword" under it
    QString token;         // secure-token REST base; refresh is "/v1/token" under it
    QString belgeSunucusu; // document store REST address, before "/v1/projects/…"
    QString projeId;
    QString webApiAnahtari;
    QString destekEposta;
    QString hesapServisi; // the maker's account web service, before "/api/hesap"
    QString menuSitesi;   // the guest menu's site

    static BulutAdresleri varsayilan();
};
