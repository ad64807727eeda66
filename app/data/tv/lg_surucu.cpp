#include "data/tv/lg_surucu.h"

void LgSurucu::ac(tv::Sonuc bitince)
{
    agdanUyandir(mac, ip, std::move(bitince));
}
