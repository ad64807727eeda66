#include "data/net/ag_tarayici.h"

namespace {

AgTarayici* g_tarayici = nullptr;

} // namespace

AgTarayici::~AgTarayici()
{
    if (g_tarayici == this)
        g_tarayici = nullptr;
}

AgTarayici* AgTarayici::program()
{
    return g_tarayici;
}

void AgTarayici::programAyarla(AgTarayici* t)
{
    g_tarayici = t;
}
